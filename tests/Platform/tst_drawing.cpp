// Pages as the canvas sees them: ids and revisions that caches key on,
// recordings drawn on other threads, reading that changes nothing, links,
// form fields, the annotation under a point; and the damaged files on which
// putting a page back or reading a page taken out failed.

#include "LayerSupport.h"
#include "Platform/Pdf/Pdf.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <set>
#include <thread>

namespace {

using layer::rawPdf;
using layer::stream;

PdfDocumentPtr labelled(const QStringList& labels)
{
    return PdfDocument::open(fixtures::build(fixtures::labelled(labels)));
}

QImage redSquare()
{
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(QColor(230, 0, 0));
    return img;
}

// One 400x400 page holding `annots` (objects 4 on) and, with `extra`,
// catalogue entries such as /AcroForm.
QByteArray onePage(const QByteArray& annotsArray, const QList<QByteArray>& annotObjects,
                   const QByteArray& catalogExtra = {})
{
    QList<QByteArray> objs{"<< /Type /Catalog /Pages 2 0 R " + catalogExtra + " >>",
                           "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 400] /Annots " + annotsArray + " >>"};
    objs.append(annotObjects);
    return rawPdf(objs);
}

// The text of `mutool show` for one object of a file.
QString show(const QString& pdf, const QString& what)
{
    return QString::fromLatin1(tools::run("mutool", {"show", pdf, what}).out);
}

// PDF text strings as mutool shows them: UTF-16BE in hex.
QString hexUtf16(const QString& s)
{
    QByteArray b = "FEFF";
    for (QChar ch : s)
        b += QByteArray::number(ch.unicode(), 16).rightJustified(4, '0').toUpper();
    return QString::fromLatin1(b);
}

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void idsAreNeverReused()
    {
        std::set<quint64> seen;
        for (int round = 0; round < 3; ++round) {
            auto doc = labelled({"A", "B", "C"});
            for (const auto& p : doc->pages())
                QVERIFY2(seen.insert(p->id()).second, "an id came twice");
            // Copies and pages made afresh are other pages.
            QVERIFY(seen.insert(doc->page(0)->copy()->id()).second);
            QVERIFY(seen.insert(PdfPage::blank(QRectF(0, 0, 100, 100))->id()).second);
        }
        // The same page keeps its id through moves and removal.
        auto doc = labelled({"A", "B", "C"});
        const auto b = doc->page(1);
        const quint64 id = b->id();
        doc->insertPage(doc->removePage(1), 3);
        QCOMPARE(doc->page(2)->id(), id);
    }

    void revisionRaisedByEveryChange_data()
    {
        QTest::addColumn<std::function<void(PdfDocument&, PdfPage&)>>("change");
        auto row = [](const char* name, std::function<void(PdfDocument&, PdfPage&)> f) { QTest::newRow(name) << f; };
        row("rotation", [](PdfDocument&, PdfPage& p) { p.setRotation(90); });
        row("crop box", [](PdfDocument&, PdfPage& p) { p.setCropBox(QRectF(10, 10, 200, 200)); });
        row("annotation added", [](PdfDocument&, PdfPage& p) {
            p.addAnnotation(PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 50, 50)));
        });
        row("annotation removed", [](PdfDocument&, PdfPage& p) { p.removeAnnotation(p.annotations().first()); });
        row("annotation moved", [](PdfDocument&, PdfPage& p) { p.annotations().first()->translate(5, 5); });
        row("annotation resized",
            [](PdfDocument&, PdfPage& p) { p.annotations().first()->setBounds(QRectF(0, 0, 80, 30)); });
        row("annotation colour", [](PdfDocument&, PdfPage& p) { p.annotations().first()->setColor(Qt::green); });
        row("annotation text", [](PdfDocument&, PdfPage& p) { p.annotations().first()->setContents("yeni"); });
        row("note icon", [](PdfDocument&, PdfPage& p) { p.annotations().first()->setIconName("Note"); });
        row("content replaced",
            [](PdfDocument& d, PdfPage& p) { d.replacePage(d.indexOf(&p), PdfPage::blank(QRectF(0, 0, 595, 842))); });
    }

    void revisionRaisedByEveryChange()
    {
        QFETCH(std::function<void(PdfDocument&, PdfPage&)>, change);
        auto doc = labelled({"A"});
        auto page = doc->page(0);
        page->addAnnotation(PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(20, 20, 22, 22)));
        const quint64 id = page->id();
        const quint64 before = page->revision();
        // The page the change lands on (a replacement puts another page
        // object in its place: that one's revision counts, and is new).
        change(*doc, *page);
        const auto now = doc->page(0);
        QVERIFY(now->revision() > before);
        if (now == page)
            QCOMPARE(now->id(), id);
    }

    void readingChangesNothing()
    {
        fixtures::Document fixture = fixtures::labelled({"A", "B"});
        fixture.pages[0].note = fixture.pages[0].stamp = fixture.pages[0].formField = fixture.pages[0].linkToFirstPage =
            true;
        auto doc = PdfDocument::open(fixtures::build(fixture));
        const auto written = doc->data();
        QVERIFY(written);
        auto page = doc->page(0);
        const quint64 rev = page->revision();
        // Everything a view asks, of a page in the document and of one taken
        // out of it (the undo of a deletion holds such pages).
        auto read = [](const PdfPage& p) {
            PdfRenderOptions o;
            o.scale = 0.5;
            QVERIFY(!p.render(o).isNull());
            QVERIFY(p.text().contains("A"));
            (void)p.links();
            (void)p.formFields();
            (void)p.annotationAt(QPointF(100, 100));
            QVERIFY(!p.drawing().isNull());
        };
        read(*page);
        QCOMPARE(page->revision(), rev);
        QCOMPARE(doc->data(), written);

        const auto out = doc->removePage(0);
        const auto afterRemoval = doc->data();
        for (int i = 0; i < 3; ++i)
            read(*out);
        QCOMPARE(doc->data(), afterRemoval);
        QCOMPARE(doc->pageCount(), 1);
        // And it goes back whole.
        doc->insertPage(out, 0);
        QCOMPARE(doc->pageCount(), 2);
        QVERIFY(doc->page(0)->text().contains("A"));
    }

    void drawingOnOtherThreads()
    {
        fixtures::Document fixture = fixtures::labelled({"A", "B"});
        fixture.pages[0].stamp = true;
        fixture.pages[1].rotation = 90;
        fixture.pages[1].cropBox = QRectF(50, 60, 400, 500);
        auto doc = PdfDocument::open(fixtures::build(fixture));
        const auto sig = StampAnnotation::create(redSquare(), QRectF(300, 600, 150, 100));
        doc->page(0)->addAnnotation(sig);
        PdfRenderOptions o;
        o.scale = 0.75;
        o.box = PdfRenderOptions::Crop;
        QList<PdfPageDrawing> drawings;
        QList<QImage> here;
        for (const auto& p : doc->pages()) {
            drawings << p->drawing();
            here << p->render(o);
        }
        // The document goes away; the recordings do not need it.
        doc.reset();
        QList<QImage> there(drawings.size() * 4);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < drawings.size(); ++i)
                    there[t * drawings.size() + i] = drawings[i].render(o);
            });
        for (auto& t : threads)
            t.join();
        for (int t = 0; t < 4; ++t)
            for (int i = 0; i < drawings.size(); ++i) {
                QVERIFY(!there[t * drawings.size() + i].isNull());
                QCOMPARE(there[t * drawings.size() + i], here[i]);
            }
        // Drawn in Qt's own byte order too, the same picture.
        QImage native(here[0].size(), QImage::Format_ARGB32_Premultiplied);
        native.fill(Qt::white);
        QVERIFY(drawings[0].draw(native, drawings[0].geometry.userToDisplay(drawings[0].geometry.cropBox, o.scale),
                                 true, true));
        QCOMPARE(native.convertToFormat(QImage::Format_RGBA8888_Premultiplied), here[0]);
        // Content and annotations are separate recordings.
        PdfRenderOptions bare = o;
        bare.annotations = false;
        const QImage without = drawings[0].render(bare);
        const QRect stamp = drawings[0]
                                .geometry.userToDisplay(drawings[0].geometry.cropBox, o.scale)
                                .mapRect(QRectF(300, 600, 150, 100))
                                .toRect();
        QVERIFY(layer::isRed(here[0].pixelColor(stamp.center())));
        QCOMPARE(without.pixelColor(stamp.center()), QColor(Qt::white));
    }

    void drawingReusesUnchangedContent()
    {
        auto doc = labelled({"A"});
        auto page = doc->page(0);
        const PdfPageDrawing first = page->drawing();
        const auto note = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 50, 50));
        page->addAnnotation(note);
        const PdfPageDrawing second = page->drawing(&first);
        QVERIFY(second.revision > first.revision);
        QCOMPARE(second.content.list(), first.content.list());
        doc->replacePage(0, PdfPage::blank(QRectF(0, 0, 595, 842)));
        const PdfPageDrawing third = doc->page(0)->drawing(&second);
        QVERIFY(third.content.list() != second.content.list());
    }

    void links_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("uri");
        const QByteArray box = "/Type /Annot /Subtype /Link /Rect [10 10 60 30] ";
        QTest::newRow("destination") << "<< " + box + "/Dest [4 0 R /Fit] >>" << 1 << QString();
        QTest::newRow("go to") << "<< " + box + "/A << /S /GoTo /D [3 0 R /XYZ 0 0 0] >> >>" << 0 << QString();
        QTest::newRow("named destination") << "<< " + box + "/Dest (son) >>" << 1 << QString();
        QTest::newRow("next page") << "<< " + box + "/A << /S /Named /N /NextPage >> >>" << 1 << QString();
        QTest::newRow("web") << "<< " + box + "/A << /S /URI /URI (https://ornek.com.tr/a?b=1) >> >>" << -1
                             << "https://ornek.com.tr/a?b=1";
        QTest::newRow("job url") << "<< " + box + "/A << /S /URI /URI (kivora://islem?tur=sikistir) >> >>" << -1
                                 << "kivora://islem?tur=sikistir";
        QTest::newRow("launch") << "<< " + box + "/A << /S /Launch /F (/bin/sh) >> >>" << -1 << "file:/bin/sh";
        QTest::newRow("other file") << "<< " + box + "/A << /S /GoToR /F (b.pdf) /D [0 /Fit] >> >>" << -1
                                    << "file:b.pdf";
        QTest::newRow("script") << "<< " + box + "/A << /S /JavaScript /JS (app.alert(1)) >> >>" << -1 << "javascript:";
        QTest::newRow("nowhere") << "<< " + box + ">>" << -1 << QString();
    }

    void links()
    {
        QFETCH(QByteArray, link);
        QFETCH(int, page);
        QFETCH(QString, uri);
        const QByteArray pdf = rawPdf({"<< /Type /Catalog /Pages 2 0 R /Names << /Dests 6 0 R >> >>",
                                       "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                                       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [5 0 R] >>",
                                       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>", link,
                                       "<< /Names [(son) [4 0 R /Fit]] >>"});
        auto doc = PdfDocument::open(pdf);
        QVERIFY(doc);
        const QList<PdfLink> links = doc->page(0)->links();
        QCOMPARE(links.size(), 1);
        QCOMPARE(links[0].bounds, QRectF(10, 10, 50, 20));
        QCOMPARE(links[0].page, page);
        QCOMPARE(links[0].uri, uri);
        // A link to a page follows the page wherever it goes (a link to
        // "the next page" stays one).
        if (page == 1 && !QByteArray(QTest::currentDataTag()).startsWith("next")) {
            doc->insertPage(PdfPage::blank(QRectF(0, 0, 100, 100)), 1);
            QCOMPARE(doc->page(0)->links().value(0).page, 2);
        }
    }

    void formFilling()
    {
        // A text field, a check box with its two appearances, a choice field.
        const QByteArray on = stream("0 0 1 rg 2 2 10 10 re f", "/Type /XObject /Subtype /Form /BBox [0 0 14 14]");
        const QByteArray off = stream("", "/Type /XObject /Subtype /Form /BBox [0 0 14 14]");
        const QByteArray pdf = onePage(
            "[4 0 R 5 0 R 8 0 R]",
            {"<< /Type /Annot /Subtype /Widget /FT /Tx /T (alan) /Rect [20 300 220 330] /DA (/Helv 12 Tf 0 g) >>",
             "<< /Type /Annot /Subtype /Widget /FT /Btn /T (kutu) /Rect [20 250 34 264] /V /Off /AS /Off "
             "/AP << /N << /Yes 6 0 R /Off 7 0 R >> >> >>",
             on, off,
             "<< /Type /Annot /Subtype /Widget /FT /Ch /Ff 131072 /T (sehir) /Rect [20 200 160 220] "
             "/Opt [(Ankara) (Izmir) (Van)] /V (Ankara) /DA (/Helv 10 Tf 0 g) >>"},
            "/AcroForm << /Fields [4 0 R 5 0 R 8 0 R] /DA (/Helv 0 Tf 0 g) >>");
        auto doc = PdfDocument::open(pdf);
        QVERIFY(doc);
        auto page = doc->page(0);
        const QList<PdfFormField> fields = page->formFields();
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields[0].type, PdfFormField::Type::Text);
        QCOMPARE(fields[0].name, QString("alan"));
        QCOMPARE(fields[0].bounds, QRectF(20, 300, 200, 30));
        QCOMPARE(fields[0].fontSize, 12.0);
        QCOMPARE(fields[1].type, PdfFormField::Type::CheckBox);
        QVERIFY(!fields[1].on);
        QCOMPARE(fields[2].type, PdfFormField::Type::ComboBox);
        QCOMPARE(fields[2].options, QStringList({"Ankara", "Izmir", "Van"}));
        QCOMPARE(fields[2].value, QString("Ankara"));

        const quint64 rev = page->revision();
        QVERIFY(page->setFieldText(fields[0], QString::fromUtf8("Ayşe Öztürk")));
        QVERIFY(page->revision() > rev);
        QVERIFY(page->toggleField(fields[1]));
        QVERIFY(page->chooseField(fields[2], "Van"));
        // Wrong kinds are refused.
        QVERIFY(!page->toggleField(fields[0]));
        QVERIFY(!page->setFieldText(fields[1], "x"));
        const QList<PdfFormField> now = page->formFields();
        QCOMPARE(now[0].value, QString::fromUtf8("Ayşe Öztürk"));
        QVERIFY(now[1].on);
        QCOMPARE(now[2].value, QString("Van"));
        // The ticked box shows its "on" appearance.
        PdfRenderOptions o;
        QVERIFY(layer::isBlue(page->render(o).pixelColor(27, 400 - 257)));

        const QString path = m_dir.filePath("form.pdf");
        QVERIFY(doc->write(path));
        QVERIFY(tools::qpdfCheck(path));
        QVERIFY(show(path, "4").contains("/V <" + hexUtf16(QString::fromUtf8("Ayşe Öztürk")) + ">"));
        // Drawn in a font that has the Turkish letters: the page's text
        // reads them back.
        const QString shown = QString::fromUtf8(tools::run("mutool", {"draw", "-F", "txt", "-o", "-", path, "1"}).out);
        QVERIFY2(shown.contains(QString::fromUtf8("Ayşe Öztürk")), qPrintable(shown));
        const QString box = show(path, "5");
        QVERIFY2(box.contains("/V /Yes") && box.contains("/AS /Yes"), qPrintable(box));
        QVERIFY(show(path, "8").contains("/V (Van)"));
    }

    void fieldsTheReaderDraws()
    {
        // A form that asks the reader to draw its fields: a text field and a
        // check box with a red border and no appearance of their own (as
        // pdfTeX's hyperref writes them). They show on the page, and the
        // file is not changed by drawing them.
        const QByteArray pdf = onePage(
            "[4 0 R 5 0 R]",
            {"<< /Type /Annot /Subtype /Widget /FT /Tx /T (ad) /F 4 /Rect [20 300 220 330] /BS << /W 1 /S /S >> "
             "/MK << /BC [1 0 0] /BG [1 1 1] >> /DA (/Helv 10 Tf 0 g) /V () >>",
             "<< /Type /Annot /Subtype /Widget /FT /Btn /T (kutu) /F 4 /Rect [20 250 34 264] /BS << /W 1 /S /S >> "
             "/MK << /BC [1 0 0] /BG [1 1 1] /CA (4) >> /DA (/ZaDb 10 Tf 0 g) /V /Off /AS /Off "
             "/AP << /N << /Yes << >> >> >> >>"},
            "/AcroForm << /Fields [4 0 R 5 0 R] /DA (/Helv 0 Tf 0 g) /NeedAppearances true >>");
        auto doc = PdfDocument::open(pdf);
        QVERIFY(doc);
        auto page = doc->page(0);
        PdfRenderOptions o;
        const QImage shown = page->render(o);
        const QColor textBorder = shown.pixelColor(120, 400 - 330);
        const QColor boxBorder = shown.pixelColor(20, 400 - 257);
        QVERIFY2(layer::isRed(textBorder), qPrintable(textBorder.name()));
        QVERIFY2(layer::isRed(boxBorder), qPrintable(boxBorder.name()));
        // Drawing wrote nothing for the box.
        const QString drawn = m_dir.filePath("reader-draws-drawn.pdf");
        QVERIFY(doc->write(drawn));
        const QString states = show(drawn, "5/AP/N");
        QVERIFY2(!states.contains("Off"), qPrintable(states));
        // A field filled in: every field gets its appearance, the box too,
        // so that the form need not ask readers to draw them any more. Drawn
        // again at a new revision, it still shows.
        QVERIFY(page->setFieldText(page->formFields().value(0), QStringLiteral("Ali")));
        QVERIFY(layer::isRed(page->render(o).pixelColor(20, 400 - 257)));
        const QString before = m_dir.filePath("reader-draws.pdf");
        QVERIFY(doc->write(before));
        QVERIFY(tools::qpdfCheck(before));
        QVERIFY2(show(before, "5/AP/N").contains("Off"), qPrintable(show(before, "5/AP/N")));
        QCOMPARE(show(before, "Root/AcroForm/NeedAppearances").trimmed(), QStringLiteral("false"));
        QVERIFY(layer::isRed(layer::popplerRender(m_dir, before, 1, 72, false).pixelColor(20, 400 - 257)));
        // Ticked, the box has no appearance of its own for "on" either: one
        // is made, shown, and saved with the file.
        QVERIFY(page->toggleField(page->formFields().value(1)));
        const QImage ticked = page->render(o);
        QVERIFY(layer::isRed(ticked.pixelColor(20, 400 - 257)));
        int dark = 0;
        for (int y = 400 - 262; y <= 400 - 252; ++y)
            for (int x = 22; x <= 32; ++x)
                dark += ticked.pixelColor(x, y).lightness() < 100;
        QVERIFY2(dark > 5, qPrintable(QString::number(dark)));
        const QString after = m_dir.filePath("reader-draws-ticked.pdf");
        QVERIFY(doc->write(after));
        QVERIFY(tools::qpdfCheck(after));
        // Another reader (poppler) draws the tick from the saved file.
        const QImage poppler = layer::popplerRender(m_dir, after, 1, 72, false);
        int popplerDark = 0;
        for (int y = 400 - 262; y <= 400 - 252; ++y)
            for (int x = 22; x <= 32; ++x)
                popplerDark += poppler.pixelColor(x, y).lightness() < 100;
        QVERIFY2(popplerDark > 5, qPrintable(QString::number(popplerDark)));
    }

    // A form that asks the reader to draw its fields, with values typed in
    // (as LibreOffice writes them: an empty appearance, the value in /V):
    // the values show when the page is drawn, as poppler shows them, and
    // drawing changes nothing in the file.
    void storedValuesShow()
    {
        const QByteArray empty = stream("/Tx BMC\nEMC", "/Type /XObject /Subtype /Form /BBox [0 0 200 20]");
        const QByteArray pdf =
            onePage("[4 0 R 5 0 R 7 0 R]",
                    {"<< /Type /Annot /Subtype /Widget /FT /Tx /T (ad) /F 4 /Rect [20 300 220 320] "
                     "/DA (0 0 0 rg /Helv 12 Tf) /V (Alice) /AP << /N 6 0 R >> >>",
                     "<< /Type /Annot /Subtype /Widget /FT /Tx /T (soyad) /F 4 /Rect [20 250 220 270] "
                     "/DA (0 0 0 rg /Helv 12 Tf) /V (Bob) /AP << /N 6 0 R >> >>",
                     empty,
                     "<< /Type /Annot /Subtype /Widget /FT /Tx /T (bos) /F 4 /Rect [20 200 220 220] "
                     "/DA (0 0 0 rg /Helv 12 Tf) /V () /AP << /N 6 0 R >> >>"},
                    "/AcroForm << /Fields [4 0 R 5 0 R 7 0 R] /DA (/Helv 0 Tf 0 g) /NeedAppearances true "
                    "/DR << /Font << /Helv << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >> >>");
        const QString path = layer::save(m_dir, "stored-values.pdf", pdf);
        auto doc = PdfDocument::open(path);
        QVERIFY(doc);
        const auto written = doc->data();
        PdfRenderOptions o;
        const QImage ours = doc->page(0)->render(o);
        const QImage poppler = layer::popplerRender(m_dir, path, 1, 72, false);
        QCOMPARE(ours.size(), poppler.size());
        for (const QRect field : {QRect(20, 80, 200, 20), QRect(20, 130, 200, 20), QRect(20, 180, 200, 20)}) {
            const double inkOurs = layer::inkShare(ours.copy(field));
            const double inkPoppler = layer::inkShare(poppler.copy(field));
            QVERIFY2(std::abs(inkOurs - inkPoppler) <= 0.3 * inkPoppler + 0.005,
                     qPrintable(QStringLiteral("%1 / %2").arg(inkOurs).arg(inkPoppler)));
        }
        QVERIFY(layer::inkShare(ours.copy(QRect(20, 80, 200, 20))) > 0.02);
        QCOMPARE(layer::inkShare(ours.copy(QRect(20, 180, 200, 20))), 0.0);
        QCOMPARE(doc->data(), written);
    }

    // A field filled in reads the same in other readers: the saved file
    // asks no reader to draw its fields again once each has its
    // appearance, and the text's font, named by the field, has its letters.
    void filledFieldsReadAlike_data()
    {
        QTest::addColumn<bool>("readerDraws");
        QTest::newRow("fields drawn by the file") << false;
        QTest::newRow("fields left to the reader") << true;
    }
    void filledFieldsReadAlike()
    {
        QFETCH(bool, readerDraws);
        const QByteArray empty = stream("/Tx BMC\nEMC", "/Type /XObject /Subtype /Form /BBox [0 0 200 20]");
        const QByteArray pdf =
            onePage("[4 0 R 5 0 R 7 0 R]",
                    {"<< /Type /Annot /Subtype /Widget /FT /Tx /T (ad) /F 4 /Rect [20 300 220 320] "
                     "/DA (0 0 0 rg /Helv 12 Tf) /V () /AP << /N 6 0 R >> >>",
                     "<< /Type /Annot /Subtype /Widget /FT /Tx /T (soyad) /F 4 /Rect [20 250 220 270] "
                     "/DA (0 0 0 rg /Helv 12 Tf) /V (Bob) /MK << /BC [1 0 0] >> >>",
                     empty,
                     "<< /Type /Annot /Subtype /Widget /FT /Btn /T (kutu) /F 4 /Rect [20 200 34 214] "
                     "/MK << /BC [1 0 0] /CA (4) >> /DA (/ZaDb 10 Tf 0 g) /V /Off /AS /Off >>"},
                    "/AcroForm << /Fields [4 0 R 5 0 R 7 0 R] /DA (/Helv 0 Tf 0 g) " +
                        QByteArray(readerDraws ? "/NeedAppearances true " : "") +
                        "/DR << /Font << /Helv << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >> >>");
        auto doc = PdfDocument::open(pdf);
        QVERIFY(doc);
        auto page = doc->page(0);
        const QString turkish = QString::fromUtf8("şükrü ığ çöl");
        QVERIFY(page->setFieldText(page->formFields().value(0), turkish));
        const QString path = m_dir.filePath(QStringLiteral("filled-%1.pdf").arg(readerDraws));
        QVERIFY(doc->write(path));
        QString check;
        QVERIFY2(tools::qpdfCheck(path, &check), qPrintable(check));
        const QString asks = show(path, "Root/AcroForm/NeedAppearances").trimmed();
        QVERIFY2(asks != QLatin1String("true"), qPrintable(asks));
        // The font the filled field names is one of the form's, and it is
        // the one its appearance is written in.
        const QString da = show(path, "4/DA");
        static const QRegularExpression fontName(QStringLiteral("/([^ /()]+) [0-9.]+ Tf"));
        const QString name = fontName.match(da).captured(1);
        QVERIFY2(!name.isEmpty() && name != QLatin1String("Helv"), qPrintable(da));
        const QString formFonts = show(path, "Root/AcroForm/DR/Font");
        QVERIFY2(formFonts.contains("/" + name + " "), qPrintable(formFonts));
        const QString shown = tools::pdftotext(path);
        QVERIFY2(shown.contains(turkish), qPrintable(shown));
        if (readerDraws)
            QVERIFY2(shown.contains(QLatin1String("Bob")), qPrintable(shown));
        // poppler draws the fields as MuPDF does: every letter, in the same
        // places.
        const QImage mutool = layer::mutoolRender(m_dir, path, 1, 72);
        const QImage poppler = layer::popplerRender(m_dir, path, 1, 72, false);
        // (The other two fields have no appearance at all: in a form that
        // does not ask for them, that is a damaged file, drawn differently.)
        QList<QRect> fields{QRect(20, 80, 200, 20)};
        if (readerDraws)
            fields << QRect(20, 130, 200, 20) << QRect(20, 186, 14, 14);
        for (const QRect& field : fields) {
            const double inkMutool = layer::inkShare(mutool.copy(field));
            const double inkPoppler = layer::inkShare(poppler.copy(field));
            const double diff = layer::meanDifference(mutool.copy(field), poppler.copy(field));
            QVERIFY2(inkMutool > 0.01 && std::abs(inkMutool - inkPoppler) <= 0.05 * inkMutool && diff < 12,
                     qPrintable(QStringLiteral("%1 / %2, %3 at %4,%5")
                                    .arg(inkMutool)
                                    .arg(inkPoppler)
                                    .arg(diff)
                                    .arg(field.x())
                                    .arg(field.y())));
        }
    }

    // Real forms that ask the reader to draw their fields (LibreOffice's
    // with "Alice" and "Bob" typed in, pdfTeX's): the stored values show,
    // and once a field is filled in, the saved file reads the same in
    // poppler.
    void realForms_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("LibreOffice") << "012-libreoffice-form/libreoffice-form.pdf"
                                     << "Last Name" << QStringList{"Alice", "Bob"};
        QTest::newRow("pdfTeX") << "010-pdflatex-forms/pdflatex-forms.pdf"
                                << "Name" << QStringList{"Submit"};
    }
    void realForms()
    {
        QFETCH(QString, file);
        QFETCH(QString, field);
        QFETCH(QStringList, kept);
        KIVORA_CORPUS_FILE(in, file);
        auto doc = PdfDocument::open(in);
        QVERIFY(doc);
        auto page = doc->page(0);
        PdfRenderOptions o;
        const QImage ours = page->render(o);
        const QImage poppler = layer::popplerRender(m_dir, in, 1, 72, false);
        for (const PdfFormField& f : page->formFields()) {
            if (f.type != PdfFormField::Type::Text || f.value.isEmpty())
                continue;
            const QRect r =
                QRectF(f.bounds.left(), ours.height() - f.bounds.bottom(), f.bounds.width(), f.bounds.height())
                    .toAlignedRect();
            const double inkOurs = layer::inkShare(ours.copy(r)), inkPoppler = layer::inkShare(poppler.copy(r));
            QVERIFY2(inkOurs > 0.02, qPrintable(QStringLiteral("%1: %2").arg(f.name).arg(inkOurs)));
            // (poppler cuts the line of a multi-line box lower than a line
            // off at its top: there it shows less.)
            if (!f.multiline)
                QVERIFY2(std::abs(inkOurs - inkPoppler) <= 0.35 * inkPoppler,
                         qPrintable(QStringLiteral("%1: %2 / %3").arg(f.name).arg(inkOurs).arg(inkPoppler)));
        }
        const QString turkish = QString::fromUtf8("şükrü ığ çöl");
        const QList<PdfFormField> fields = page->formFields();
        const auto target =
            std::find_if(fields.begin(), fields.end(), [&](const PdfFormField& f) { return f.name == field; });
        QVERIFY(target != fields.end());
        QVERIFY(page->setFieldText(*target, turkish));
        const QString out = m_dir.filePath(QFileInfo(file).fileName());
        QVERIFY(doc->write(out));
        QString check;
        QVERIFY2(tools::qpdfCheck(out, &check), qPrintable(check));
        QCOMPARE(show(out, "Root/AcroForm/NeedAppearances").trimmed(), QStringLiteral("false"));
        const QString shown = tools::pdftotext(out);
        kept.append(turkish);
        for (const QString& word : std::as_const(kept))
            QVERIFY2(shown.contains(word), qPrintable(shown));
        const double diff = layer::meanDifference(layer::mutoolRender(m_dir, out, 1, 72),
                                                  layer::popplerRender(m_dir, out, 1, 72, false));
        QVERIFY2(diff < 3, qPrintable(QString::number(diff)));
    }

    void readOnlyFieldsRefuse()
    {
        const QByteArray pdf =
            onePage("[4 0 R]",
                    {"<< /Type /Annot /Subtype /Widget /FT /Tx /Ff 1 /T (sabit) /Rect [20 300 220 330] /V (eski) >>"},
                    "/AcroForm << /Fields [4 0 R] >>");
        auto doc = PdfDocument::open(pdf);
        const auto fields = doc->page(0)->formFields();
        QCOMPARE(fields.size(), 1);
        QVERIFY(fields[0].readOnly);
        QVERIFY(!doc->page(0)->setFieldText(fields[0], "yeni"));
        QCOMPARE(doc->page(0)->formFields()[0].value, QString("eski"));
    }

    void annotationAt()
    {
        auto doc = labelled({"A"});
        auto page = doc->page(0);
        const auto below = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(100, 100, 200, 200));
        const auto above = StampAnnotation::create(redSquare(), QRectF(150, 150, 50, 50));
        page->addAnnotation(below);
        page->addAnnotation(above);
        QCOMPARE(page->annotationAt(QPointF(175, 175)), PdfAnnotationPtr(above));
        QCOMPARE(page->annotationAt(QPointF(120, 120)), below);
        QCOMPARE(page->annotationAt(QPointF(100, 100)), below); // on the edge
        QVERIFY(!page->annotationAt(QPointF(99, 350)));
        page->removeAnnotation(above);
        QCOMPARE(page->annotationAt(QPointF(175, 175)), below);
    }

    void noteIconWritten()
    {
        auto doc = labelled({"A"});
        const auto note = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(90, 190, 22, 22));
        note->setIconName("Comment");
        doc->page(0)->addAnnotation(note);
        QCOMPARE(note->iconName(), QString("Comment"));
        const QString path = m_dir.filePath("note.pdf");
        QVERIFY(doc->write(path));
        const QJsonArray annots =
            layer::QpdfJson::load(path).dict(layer::QpdfJson::load(path).pageRef(0))["/Annots"].toArray();
        QCOMPARE(annots.size(), 1);
        QCOMPARE(layer::QpdfJson::load(path).dict(annots[0].toString())["/Name"].toString(), QString("/Comment"));
    }

    // Files on which the layer failed under fuzzing: putting back a page just
    // taken out threw through the application, and reading a page taken out
    // never came back.
    void damagedFiles_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* name :
             {"reinsert-after-repair.pdf", "reinsert-null-parent.pdf", "text-of-removed-page-hangs.pdf"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void damagedFiles()
    {
        QFETCH(QString, file);
        const QString dir = tools::fuzzRegressionsDir();
        if (dir.isEmpty())
            QSKIP("fuzz regressions folder not found (it lies next to the corpus)");
        const QString path = QDir(dir).filePath(file);
        const QByteArray bytes = tools::readFile(path);
        // As the fuzz target went: open, draw, read, write, then take the
        // first page out, read it, and put it back.
        const PdfDocumentPtr doc = PdfDocument::open(bytes);
        if (!doc)
            return; // refused as unreadable: nothing to lose
        const int count = doc->pageCount();
        for (const auto& p : doc->pages()) {
            PdfRenderOptions o;
            o.scale = 0.25;
            (void)p->render(o, 2'000'000);
            (void)p->textPage();
            (void)p->annotations();
        }
        // Some of these cannot be written at all; putting a page back must
        // not change that either way.
        const bool writable = bool(doc->data());
        if (count == 0)
            return;
        const PdfPagePtr first = doc->removePage(0);
        QVERIFY(first);
        (void)first->text();
        PdfRenderOptions o;
        (void)first->render(o, 2'000'000);
        try {
            doc->insertPage(first, doc->pageCount());
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QCOMPARE(doc->pageCount(), count);
        QCOMPARE(doc->indexOf(first.get()), count - 1);
        QCOMPARE(bool(doc->data()), writable);
        QVERIFY(!first->drawing().isNull());
    }
};

QTEST_GUILESS_MAIN(TestDrawing)
#include "tst_drawing.moc"
