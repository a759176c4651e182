// Annotations as objects with an identity: taken off and put back (undo),
// carried to other pages and documents, written and read again. The two
// custom kinds must be recognised again wherever they travel.

#include "LayerSupport.h"
#include "Platform/Pdf/Pdf.h"
#include "support/Fixtures.h"

#include <QPainter>
#include <QtTest>

namespace {

// Writes the document, has qpdf check the file and opens that file again, so callers judge what
// was really stored and not the objects in memory. Any failing step logs a warning and gives null,
// except the last open, whose result is passed on as it is. `path` is set only once the check has
// passed. A second call with the same `name` uses the same file, so data-driven tests put their
// row's tag into it.
PdfDocumentPtr reload(const PdfDocument& doc, const QTemporaryDir& dir, const QString& name, QString* path = nullptr)
{
    const QString file = dir.filePath(name + ".pdf");
    QString error;
    if (!doc.write(file, {}, &error)) {
        qWarning("write failed: %s", qPrintable(error));
        return nullptr;
    }
    QString message;
    if (!tools::qpdfCheck(file, &message)) {
        qWarning("qpdf --check: %s", qPrintable(message));
        return nullptr;
    }
    if (path)
        *path = file;
    return PdfDocument::open(file);
}

// Left half red, right half blue; optionally a transparent band at the top.
QImage signature(bool transparent)
{
    // 80 x 40 is the size the tests expect back from image(). With the band, rows 0 to 9 stay
    // fully transparent and the colours begin at row 10; the fill then reaches to row 50 and is
    // clipped at the picture's edge.
    QImage img(80, 40, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(0, transparent ? 10 : 0, 40, 40, QColor(230, 0, 0));
    p.fillRect(40, transparent ? 10 : 0, 40, 40, QColor(0, 0, 230));
    // The painter has to let go of the image before it is returned, since it must not outlive the
    // device it paints on.
    p.end();
    return img;
}

// Gives the one annotation of type T on the page, and null both when there is none and when there
// are several. A kind lost on the way and an annotation doubled on the way therefore fail the same
// QVERIFY.
template <class T>
std::shared_ptr<T> onlyOf(const PdfPagePtr& page)
{
    std::shared_ptr<T> found;
    int n = 0;
    for (const auto& a : page->annotations())
        if (auto t = std::dynamic_pointer_cast<T>(a)) {
            found = t;
            ++n;
        }
    return n == 1 ? found : nullptr;
}

// Builds a one-page file around the given /Annots array. The catalogue, page tree and page take
// the numbers 1 to 3, so extra[0] is object 4, extra[1] object 5 and so on; references inside
// `annots` and `extra` have to follow that numbering.
QByteArray annotPage(const QByteArray& annots, const QList<QByteArray>& extra)
{
    QList<QByteArray> objs{"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 400] /Annots " + annots + " >>"};
    objs += extra;
    return layer::rawPdf(objs);
}

} // namespace

// Each test opens or creates its own documents, so the order of the tests does not matter. They
// share only m_dir, which takes the written files and the renderers' pictures and is removed
// together with the test object.
class TestAnnotations : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Qt Test runs this before the other tests and skips them when it fails, so they can write to
    // m_dir without checking it again.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // What the fixtures carry is recognised by kind.
    void kinds()
    {
        fixtures::Document fixture = fixtures::labelled({"A", "B"});
        fixture.pages[0].note = fixture.pages[0].stamp = fixture.pages[0].formField = true;
        fixture.pages[1].linkToFirstPage = true;
        auto doc = PdfDocument::open(fixtures::build(fixture));
        // QVERIFY returns from the test function on failure, which is what makes it fit to guard
        // the dereferences that follow.
        QVERIFY(doc);
        const auto a = doc->page(0)->annotations();
        // The annotations come in the order of the page's list: note, stamp, form field. The
        // checks by index below rest on that order.
        QCOMPARE(a.size(), 3);
        QCOMPARE(a[0]->kind(), PdfAnnotation::Kind::Text);
        QCOMPARE(a[0]->contents(), QStringLiteral("Not"));
        QCOMPARE(a[1]->kind(), PdfAnnotation::Kind::Stamp);
        QVERIFY(!std::dynamic_pointer_cast<StampAnnotation>(a[1])); // someone else's stamp
        QCOMPARE(a[2]->kind(), PdfAnnotation::Kind::Widget);
        QCOMPARE(doc->page(1)->annotations().value(0)->kind(), PdfAnnotation::Kind::Link);
        // This compares shared pointers, so it holds only while page(0) hands out the same page
        // object on each call and the annotations refer back to that very object.
        for (const auto& x : a)
            QCOMPARE(x->page(), doc->page(0));
        // The same objects every time.
        QCOMPARE(doc->page(0)->annotations(), a);
    }

    // Undo of a removal: the same object comes back, at the end of the list,
    // and nothing of it stays in the file while it is off the page.
    void removeAndAddAgain()
    {
        fixtures::Document fixture = fixtures::labelled({"A"});
        fixture.pages[0].note = fixture.pages[0].stamp = true;
        auto doc = PdfDocument::open(fixtures::build(fixture));
        auto page = doc->page(0);
        const auto before = page->annotations();
        QCOMPARE(before.size(), 2);
        const PdfAnnotationPtr note = before[0];
        // The text is plain ASCII and occurs nowhere else in the test's document, so counting it
        // in the written file tells whether the note is stored there.
        note->setContents(QStringLiteral("Benzersiz-not-metni"));
        // The list in `before` and the pointer `note` keep the object alive while it is off the
        // page. Only its tie to the page is cut, which is why its contents can still be read and
        // it can be added again later.
        page->removeAnnotation(note);
        QVERIFY(!note->page());
        QCOMPARE(page->annotations(), QList<PdfAnnotationPtr>{before[1]});
        QString path;
        auto written = reload(*doc, m_dir, "removed", &path);
        QVERIFY(written);
        QCOMPARE(written->page(0)->annotations().size(), 1);
        // Missing from the page's list is not enough: a note left in the file as an object nobody
        // refers to would still be counted here.
        QCOMPARE(tools::grepCount(path, "Benzersiz-not-metni"), 0);
        // Removing it again, or from a page it is not on, does nothing.
        page->removeAnnotation(note);
        // Null is accepted too and leaves the page as it is.
        doc->page(0)->removeAnnotation(nullptr);

        page->addAnnotation(note);
        QCOMPARE(note->page(), page);
        // The note was first in the list and is now last. Adding appends and does not restore the
        // old position, so [note, stamp] has become [stamp, note]; the reloaded file below must
        // show the same order.
        QCOMPARE(page->annotations(), (QList<PdfAnnotationPtr>{before[1], note}));
        QCOMPARE(note->contents(), QStringLiteral("Benzersiz-not-metni"));
        // Adding it twice does not double it.
        page->addAnnotation(note);
        QCOMPARE(page->annotations().size(), 2);
        auto again = reload(*doc, m_dir, "readded", &path);
        QVERIFY(again);
        const auto after = again->page(0)->annotations();
        QCOMPARE(after.size(), 2);
        QCOMPARE(after[0]->kind(), PdfAnnotation::Kind::Stamp);
        QCOMPARE(after[1]->kind(), PdfAnnotation::Kind::Text);
        QCOMPARE(after[1]->contents(), QStringLiteral("Benzersiz-not-metni"));
        // Exactly one hit: the note is stored once, although it was removed once and added twice.
        QCOMPARE(tools::grepCount(path, "Benzersiz-not-metni"), 1);
        // /P points at the page it is on.
        const layer::QpdfJson j = layer::QpdfJson::load(path);
        const QString pageRef = j.pageRef(0);
        // toArray() on anything but an array gives an empty one, so the size check also fails if
        // /Annots were written as a reference. Without that check the loop over the entries could
        // pass without having looked at anything.
        const QJsonArray annots = j.dict(pageRef)["/Annots"].toArray();
        QCOMPARE(annots.size(), 2);
        for (const auto& ref : annots)
            QCOMPARE(j.dict(ref.toString())["/P"].toString(), pageRef);
    }

    // Carried to another page, here or in another document: the same object
    // with the same properties; the custom kinds stay what they are.
    void move_data()
    {
        QTest::addColumn<bool>("otherDocument");
        QTest::addColumn<QString>("what");
        // Two rows for each of the four kinds, eight in all. The row's text picks the annotation
        // in move(), whose last branch takes anything that is not square, redaction or stamp to
        // mean the note of the fixture.
        for (const char* what : {"square", "redaction", "stamp", "note"}) {
            QTest::addRow("same document, %s", what) << false << QString(what);
            QTest::addRow("other document, %s", what) << true << QString(what);
        }
    }
    void move()
    {
        QFETCH(bool, otherDocument);
        QFETCH(QString, what);
        fixtures::Document fixture = fixtures::labelled({"A", "B"});
        // The note is on the source page in every row. Three rows add a second annotation, making
        // fromCount 2, while the note row moves the fixture's own one, making it 1; after the move
        // 1 or 0 must be left.
        fixture.pages[0].note = true;
        auto doc = PdfDocument::open(fixtures::build(fixture));
        auto other = PdfDocument::open(fixtures::build(fixtures::labelled({"X"})));
        auto from = doc->page(0);
        auto to = otherDocument ? other->page(0) : doc->page(1);

        const QRectF r(100, 150, 120, 60);
        PdfAnnotationPtr a;
        if (what == "square") {
            a = PdfAnnotation::create(PdfAnnotation::Kind::Square, r);
            a->setColor(QColor(0, 128, 255));
            a->setInteriorColor(QColor(255, 255, 0));
            a->setContents(QStringLiteral("Kare ğüşıöç"));
            a->setUserName(QStringLiteral("Ayşe"));
            from->addAnnotation(a);
        } else if (what == "redaction") {
            a = RedactionMark::create(r);
            from->addAnnotation(a);
        } else if (what == "stamp") {
            a = StampAnnotation::create(signature(false), r);
            from->addAnnotation(a);
        } else {
            a = from->annotations().first();
        }
        // The expected values are read after the annotation has been put on its first page,
        // because being added may redraw it and change its box. What is tested is that the move
        // itself changes nothing.
        const QRectF bounds = a->bounds();
        const QString contents = a->contents(), user = a->userName();
        const QColor color = a->color();
        const int fromCount = from->annotations().size();

        // There is no removeAnnotation() before this: adding to a page also has to take the
        // annotation off the page it was on. An annotation is on one page at most, as the checks
        // below confirm for both lists.
        to->addAnnotation(a);
        QCOMPARE(a->page(), to);
        QVERIFY(to->annotations().contains(a));
        QVERIFY(!from->annotations().contains(a));
        QCOMPARE(from->annotations().size(), fromCount - 1);
        QCOMPARE(a->bounds(), bounds);
        QCOMPARE(a->contents(), contents);
        QCOMPARE(a->userName(), user);
        QCOMPARE(a->color(), color);
        if (what == "redaction")
            QVERIFY(std::dynamic_pointer_cast<RedactionMark>(a));
        if (what == "stamp")
            QCOMPARE(std::dynamic_pointer_cast<StampAnnotation>(a)->image().size(), QSize(80, 40));

        // And back again (undo of the move).
        auto back = PdfDocument::open(fixtures::build(fixtures::labelled({"Y"})));
        // Only the document that received the annotation is reloaded here; the source is written
        // and checked separately further down. In the same-document rows both are `doc`, and the
        // annotation is on its second page.
        auto targetDoc = otherDocument ? other : doc;
        QString path;
        auto reread = reload(*targetDoc, m_dir, QStringLiteral("moved-%1").arg(QTest::currentDataTag()), &path);
        QVERIFY(reread);
        auto page = reread->page(otherDocument ? 0 : 1);
        // The target page had no annotations of its own, so one is the whole list and first() is
        // the one that was moved.
        QCOMPARE(page->annotations().size(), 1);
        auto copy = page->annotations().first();
        QCOMPARE(copy->bounds(), bounds);
        QCOMPARE(copy->contents(), contents);
        QCOMPARE(copy->userName(), user);
        // Compared as 8-bit RGB, since a colour read back from a file need not equal the QColor in
        // memory in its exact representation.
        QCOMPARE(copy->color().rgb(), color.rgb());
        if (what == "redaction")
            QVERIFY(std::dynamic_pointer_cast<RedactionMark>(copy));
        if (what == "stamp")
            QVERIFY(std::dynamic_pointer_cast<StampAnnotation>(copy));
        // The source document no longer has it.
        auto source = reload(*doc, m_dir, QStringLiteral("source-%1").arg(QTest::currentDataTag()));
        QCOMPARE(source->page(0)->annotations().size(), fromCount - 1);

        // Adding it to its first page is the whole undo: as on the way out, the page it is on now
        // loses it without being asked.
        from->addAnnotation(a);
        QCOMPARE(a->page(), from);
        QVERIFY(!to->annotations().contains(a));
        QCOMPARE(a->bounds(), bounds);
        QCOMPARE(a->contents(), contents);
    }

    // RedactionMark and StampAnnotation are themselves again after a write
    // and a reload, after a page copy, and in copies into other documents.
    void customKinds_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("transparent");
        for (const char* route :
             {"reload", "page copy", "insertCopies", "copyPages", "removed and inserted elsewhere"}) {
            // Each route runs with an opaque and with a partly transparent signature, ten rows in
            // all, as the transparency has to survive each way of copying as well as the picture
            // does.
            QTest::addRow("%s", route) << QString(route) << false;
            QTest::addRow("%s, transparent signature", route) << QString(route) << true;
        }
    }
    void customKinds()
    {
        QFETCH(QString, route);
        QFETCH(bool, transparent);
        auto doc = PdfDocument::open(fixtures::build(fixtures::labelled({"A", "B"})));
        auto page = doc->page(0);
        // The two boxes do not overlap, so the pixels probed at the end of the test belong to one
        // annotation each.
        const QRectF markRect(60, 500, 200, 40), stampRect(300, 100, 160, 80);
        page->addAnnotation(RedactionMark::create(markRect));
        page->addAnnotation(StampAnnotation::create(signature(transparent), stampRect));

        PdfPagePtr result;
        // Holds the document that `result` belongs to for as long as the checks run. It stays null
        // for the routes that give a page without a document.
        PdfDocumentPtr keep;
        if (route == "reload") {
            keep = reload(*doc, m_dir, QStringLiteral("custom-%1").arg(QTest::currentDataTag()));
            QVERIFY(keep);
            result = keep->page(0);
        } else if (route == "page copy") {
            result = page->copy();
            QVERIFY(result && !result->document());
            // Its annotations are copies, not the originals.
            QVERIFY(result->annotations().first() != page->annotations().first());
        } else if (route == "insertCopies") {
            keep = PdfDocument::open(fixtures::build(fixtures::labelled({"X"})));
            // The order of the list is the order of the copies: B goes to index 0, A to index 1,
            // and the page X that was there moves to index 2. A carries the annotations, so the
            // page to look at is index 1, both before and after the reload.
            const auto pages = keep->insertCopies(*doc, {1, 0}, 0);
            QCOMPARE(pages.size(), 2);
            QCOMPARE(keep->pageCount(), 3);
            result = keep->page(1);
            QCOMPARE(pages[1], result);
            // The old document is written in full before the assignment replaces it. `result`
            // still points at a page of the old one at this moment and is fetched anew below.
            keep = reload(*keep, m_dir, QStringLiteral("custom-%1").arg(QTest::currentDataTag()));
            QVERIFY(keep);
            result = keep->page(1);
        } else if (route == "copyPages") {
            const auto pages = PdfDocument::copyPages(*doc, {0});
            QCOMPARE(pages.size(), 1);
            result = pages.first();
            QVERIFY(!result->document());
        } else {
            // This route makes no copy: the page object taken out of one document is put into
            // another, and it must then name the new one as its document.
            auto removed = doc->removePage(0);
            keep = PdfDocument::create();
            keep->insertPage(removed, 0);
            QCOMPARE(removed->document(), keep);
            result = removed;
        }
        QVERIFY(result);
        QCOMPARE(result->annotations().size(), 2);
        auto mark = onlyOf<RedactionMark>(result);
        auto stamp = onlyOf<StampAnnotation>(result);
        QVERIFY(mark);
        QVERIFY(stamp);
        QCOMPARE(mark->bounds(), markRect);
        QCOMPARE(stamp->bounds(), stampRect);
        QCOMPARE(mark->page(), result);
        const QImage img = stamp->image();
        QCOMPARE(img.size(), QSize(80, 40));
        // Both points lie on row 30, below the transparent band, one in the middle of each half or
        // near it, so the same checks fit both variants. The limits leave room for small colour
        // changes on the way through the file.
        const QColor left = img.pixelColor(15, 30), right = img.pixelColor(65, 30);
        QVERIFY2(left.red() > 180 && left.blue() < 70, qPrintable(left.name()));
        QVERIFY2(right.blue() > 180 && right.red() < 70, qPrintable(right.name()));
        // Row 3 is inside the band of rows 0 to 9: transparent when the signature has the band,
        // and part of the red half when it does not.
        if (transparent)
            QCOMPARE(img.pixelColor(20, 3).alpha(), 0);
        else
            QCOMPARE(img.pixelColor(20, 3).alpha(), 255);

        // Both draw where they are: the stamp stretched into its bounds.
        const QImage shot = result->render({});
        const QTransform t = result->geometry().userToDisplay(result->mediaBox());
        // In page space y grows upwards, so top() is the lower edge of the box. The point is 30 of
        // 160 from the left and 20 of 80 from the bottom, which in the 80 x 40 picture is x = 15
        // and row 30, the pixel checked above. The right-hand point falls on x = 65 in the same
        // way.
        const QPointF stampLeft = t.map(QPointF(stampRect.left() + 30, stampRect.top() + 20));
        const QPointF stampRight = t.map(QPointF(stampRect.right() - 30, stampRect.top() + 20));
        QVERIFY(layer::isRed(shot.pixelColor(stampLeft.toPoint())) || shot.pixelColor(stampLeft.toPoint()).red() > 180);
        QVERIFY(shot.pixelColor(stampRight.toPoint()).blue() > 180);
        const QColor covered = shot.pixelColor(t.map(markRect.center()).toPoint());
        QVERIFY2(covered.lightness() < 160, qPrintable(covered.name())); // darkened
    }

    // A file may claim anything about a signature stamp's picture: it is
    // read when it is a picture of a sane size, in RGB whatever it was.
    void stampImageFromFile_data()
    {
        QTest::addColumn<QByteArray>("image"); // object 6
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("first");
        // Four bytes make a pixel: ff 00 00 00 is full cyan, in RGB (0, 255, 255), and the second
        // pixel is black. The length is given explicitly because the zero bytes would otherwise
        // end the string.
        QTest::newRow("CMYK") << layer::stream(QByteArray("\xff\x00\x00\x00\x00\x00\x00\xff", 8),
                                               "/Type /XObject /Subtype /Image /Width 2 /Height 1 "
                                               "/ColorSpace /DeviceCMYK /BitsPerComponent 8")
                              << QSize(2, 1) << QColor(0, 255, 255);
        QTest::newRow("grey") << layer::stream(QByteArray("\x80\xff", 2),
                                               "/Type /XObject /Subtype /Image /Width 2 /Height 1 "
                                               "/ColorSpace /DeviceGray /BitsPerComponent 8")
                              << QSize(2, 1) << QColor(128, 128, 128);
        // The dictionary claims 100000 x 100000 pixels of 3 bytes, 30 GB, while the stream holds
        // two bytes. The expected answer is a null image, whose size is (0, 0), without memory
        // being reserved on the strength of the claim.
        QTest::newRow("too large") << layer::stream("xx", "/Type /XObject /Subtype /Image /Width 100000 /Height 100000 "
                                                          "/ColorSpace /DeviceRGB /BitsPerComponent 8")
                                   << QSize(0, 0) << QColor();
        // A form XObject can stand in the same place of the resources as a picture, but has no
        // pixels to read.
        QTest::newRow("not a picture") << layer::stream("0 0 1 1 re f", "/Type /XObject /Subtype /Form /BBox [0 0 1 1]")
                                       << QSize(0, 0) << QColor();
    }
    void stampImageFromFile()
    {
        QFETCH(QByteArray, image);
        QFETCH(QSize, size);
        QFETCH(QColor, first);
        // Object 4 is the stamp, 5 its appearance and 6 the picture drawn by it. The rows differ
        // in object 6 only, and the stamp must be recognised in each of them, so its kind does not
        // depend on whether the picture can be used.
        const QByteArray pdf = annotPage(
            "[4 0 R]",
            {"<< /Type /Annot /Subtype /Stamp /Name /KivoraImza /Rect [10 10 110 60] /AP << /N 5 0 R >> >>",
             layer::stream("q 100 0 0 50 0 0 cm /I Do Q",
                           "/Type /XObject /Subtype /Form /BBox [0 0 100 50] /Resources << /XObject << /I 6 0 R >> >>"),
             image});
        auto doc = PdfDocument::open(pdf);
        QVERIFY(doc);
        auto stamp = onlyOf<StampAnnotation>(doc->page(0));
        QVERIFY(stamp);
        const QImage img = stamp->image();
        QCOMPARE(img.size(), size);
        QCOMPARE(img.isNull(), size.isEmpty());
        if (!size.isEmpty()) {
            const QColor c = img.pixelColor(0, 0);
            // The wide tolerance is for the conversion from CMYK and grey, whose exact result
            // depends on the colour profiles used; it is still narrow enough to tell cyan from
            // white or black.
            QVERIFY2(std::abs(c.red() - first.red()) < 40 && std::abs(c.green() - first.green()) < 40 &&
                         std::abs(c.blue() - first.blue()) < 40,
                     qPrintable(c.name()));
            QCOMPARE(c.alpha(), 255);
        }
        // A picture that image() refuses must not keep the page from being drawn either.
        QVERIFY(!doc->page(0)->render({}).isNull());
    }

    // Properties survive a write, and other readers see them.
    void propertiesRoundTrip()
    {
        auto doc = PdfDocument::open(fixtures::build(fixtures::labelled({"A"})));
        auto page = doc->page(0);
        auto a = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(50, 60, 100, 80));
        // The setters run after the annotation is on the page, so what is written has to be its
        // last state and not the one it was added with.
        page->addAnnotation(a);
        a->setBounds(QRectF(70, 90, 150, 50));
        // The alpha of the colour is the opacity of the annotation: it is stored as /CA, which is
        // read below as 0.5, apart from the three colour components.
        a->setColor(QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.5f));
        a->setInteriorColor(QColor::fromRgbF(1, 0.5f, 0));
        a->setBorder({2.5, true, {3, 2}});
        a->setContents(QStringLiteral("İçerik: ğüşıöç ĞÜŞİÖÇ"));
        a->setUserName(QStringLiteral("Şükrü Çağlar"));
        QString path;
        auto re = reload(*doc, m_dir, "properties", &path);
        QVERIFY(re);
        auto b = re->page(0)->annotations().value(0);
        QVERIFY(b);
        QCOMPARE(b->kind(), PdfAnnotation::Kind::Square);
        QCOMPARE(b->bounds(), QRectF(70, 90, 150, 50));
        const QColor c = b->color();
        // Colours go through decimal numbers in the file and single precision in QColor, so they
        // are compared with a margin and not exactly.
        QVERIFY(std::abs(c.redF() - 0.2) < 0.01 && std::abs(c.greenF() - 0.4) < 0.01 &&
                std::abs(c.blueF() - 0.6) < 0.01);
        QVERIFY(std::abs(c.alphaF() - 0.5) < 0.01);
        const QColor ic = b->interiorColor();
        QVERIFY(std::abs(ic.redF() - 1) < 0.01 && std::abs(ic.greenF() - 0.5) < 0.01 && ic.blueF() < 0.01);
        const PdfBorder border = b->border();
        QCOMPARE(border.width, 2.5);
        QVERIFY(border.dashed);
        QCOMPARE(border.dashPattern, (QVector<double>{3, 2}));
        QCOMPARE(b->contents(), QStringLiteral("İçerik: ğüşıöç ĞÜŞİÖÇ"));
        QCOMPARE(b->userName(), QStringLiteral("Şükrü Çağlar"));
        // qpdf reads the same values.
        const layer::QpdfJson j = layer::QpdfJson::load(path);
        const QJsonObject d = j.dict(j.dict(j.pageRef(0))["/Annots"].toArray().at(0).toString());
        QCOMPARE(d["/Subtype"].toString(), QStringLiteral("/Square"));
        // /Rect holds two corners, not a corner and a size, so its third number is the right edge:
        // 70 + 150 = 220.
        QCOMPARE(d["/Rect"].toArray().at(2).toDouble(), 220.0);
        QVERIFY(std::abs(d["/CA"].toDouble() - 0.5) < 0.001);
        // qpdf's JSON puts "u:" in front of text strings, which tells them apart from names and
        // references.
        QCOMPARE(d["/T"].toString(), QStringLiteral("u:Şükrü Çağlar"));
        // No colour means none is written.
        b->setColor(QColor());
        b->setInteriorColor(QColor());
        QVERIFY(!b->color().isValid());
        QVERIFY(!b->interiorColor().isValid());
        auto third = reload(*re, m_dir, "no-colour");
        QVERIFY(!third->page(0)->annotations().value(0)->color().isValid());
    }

    // translate() moves everything that holds an absolute position.
    void translate_data()
    {
        QTest::addColumn<QByteArray>("annot");
        QTest::addColumn<QByteArray>("key");
        // Each row is one subtype with the key that holds its points. All four share the same box
        // and a pop-up window as object 5, so translate() can check box and window alike for every
        // row.
        QTest::newRow("ink") << QByteArray("<< /Type /Annot /Subtype /Ink /Rect [10 20 110 120] "
                                           "/InkList [[10 20 50 60 110 120] [20 30 40 50]] /Popup 5 0 R >>")
                             << QByteArray("InkList");
        QTest::newRow("highlight") << QByteArray("<< /Type /Annot /Subtype /Highlight /Rect [10 20 110 120] "
                                                 "/QuadPoints [10 120 110 120 10 20 110 20] /Popup 5 0 R >>")
                                   << QByteArray("QuadPoints");
        QTest::newRow("line") << QByteArray("<< /Type /Annot /Subtype /Line /Rect [10 20 110 120] "
                                            "/L [10 20 110 120] /Popup 5 0 R >>")
                              << QByteArray("L");
        QTest::newRow("polygon") << QByteArray("<< /Type /Annot /Subtype /Polygon /Rect [10 20 110 120] "
                                               "/Vertices [10 20 110 20 60 120] /Popup 5 0 R >>")
                                 << QByteArray("Vertices");
    }
    void translate()
    {
        QFETCH(QByteArray, annot);
        QFETCH(QByteArray, key);
        const QByteArray pdf = annotPage(
            "[4 0 R 5 0 R]", {annot, "<< /Type /Annot /Subtype /Popup /Rect [200 200 300 260] /Parent 4 0 R >>"});
        auto doc = PdfDocument::open(pdf);
        QVERIFY(doc);
        auto page = doc->page(0);
        const auto annots = page->annotations();
        QCOMPARE(annots.size(), 2);
        auto a = annots[0];
        QCOMPARE(annots[1]->kind(), PdfAnnotation::Kind::Popup);
        const QList<QPolygonF> quadsBefore = a->quadPoints();
        // The vertical step is negative and moves the annotation down: the corner (10, 20) goes to
        // (25, 12.5). The pop-up is not moved by a call of its own but has to follow through
        // /Popup, from (200, 200) to (215, 192.5), keeping its size.
        a->translate(15, -7.5);
        QCOMPARE(a->bounds(), QRectF(25, 12.5, 100, 100));
        QCOMPARE(annots[1]->bounds(), QRectF(215, 192.5, 100, 60));
        if (key == "QuadPoints") {
            QCOMPARE(a->quadPoints().size(), 1);
            QCOMPARE(a->quadPoints().first(), quadsBefore.first().translated(15, -7.5));
        }
        QString path;
        auto re = reload(*doc, m_dir, QStringLiteral("translate-%1").arg(QTest::currentDataTag()), &path);
        QVERIFY(re);
        const layer::QpdfJson j = layer::QpdfJson::load(path);
        const QJsonArray refs = j.dict(j.pageRef(0))["/Annots"].toArray();
        // The two annotations are told apart by subtype, so the check does not depend on their
        // order in the written array.
        QJsonObject moved, popup;
        for (const auto& r : refs) {
            const QJsonObject d = j.dict(r.toString());
            (d["/Subtype"].toString() == "/Popup" ? popup : moved) = d;
        }
        QCOMPARE(popup["/Rect"].toArray().at(0).toDouble(), 215.0);
        QCOMPARE(popup["/Rect"].toArray().at(1).toDouble(), 192.5);
        // /InkList is an array of strokes, each an array of numbers, while the other keys are flat
        // lists. Flattening one level lets one comparison serve all rows.
        auto flat = [](const QJsonArray& arr) {
            QList<double> out;
            for (const auto& v : arr) {
                if (v.isArray())
                    for (const auto& w : v.toArray())
                        out << w.toDouble();
                else
                    out << v.toDouble();
            }
            return out;
        };
        const QList<double> values = flat(moved["/" + QString::fromLatin1(key)].toArray());
        // Each x grows by 15 and each y falls by 7.5; the second ink stroke, for example, goes
        // from (20, 30) to (35, 22.5). The numbers are multiples of a half, which floating point
        // holds exactly, so they can be compared without a margin.
        QList<double> expected;
        if (key == "InkList")
            expected = {25, 12.5, 65, 52.5, 125, 112.5, 35, 22.5, 55, 42.5};
        else if (key == "QuadPoints")
            expected = {25, 112.5, 125, 112.5, 25, 12.5, 125, 12.5};
        else if (key == "L")
            expected = {25, 12.5, 125, 112.5};
        else
            expected = {25, 12.5, 125, 12.5, 75, 112.5};
        QCOMPARE(values, expected);
    }

    // Resizing maps everything with an absolute position from the old box
    // onto the new one (the annotation chip scales around the centre).
    void resize_data()
    {
        QTest::addColumn<QByteArray>("annot");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QList<double>>("expected");
        // Box [100 100 200 150] scaled by 2 around its centre (150, 125):
        // [50 75 250 175].
        QTest::newRow("ink") << QByteArray("<< /Type /Annot /Subtype /Ink /Rect [100 100 200 150] "
                                           "/InkList [[100 100 150 125 200 150]] >>")
                             << QByteArray("InkList") << QList<double>{50, 75, 150, 125, 250, 175};
        // With the new box, x becomes 50 + 2 * (x - 100) and y becomes 75 + 2 * (y - 100). The
        // edge shared by the two lines lies at y = 125, the centre, and stays there; the end of
        // the shorter line at x = 150 stays as well.
        QTest::newRow("highlight, two lines")
            << QByteArray("<< /Type /Annot /Subtype /Highlight /Rect [100 100 200 150] "
                          "/QuadPoints [100 150 200 150 100 125 200 125 100 125 150 125 100 100 150 100] >>")
            << QByteArray("QuadPoints")
            << QList<double>{50, 175, 250, 175, 50, 125, 250, 125, 50, 125, 150, 125, 50, 75, 150, 75};
        QTest::newRow("line") << QByteArray(
                                     "<< /Type /Annot /Subtype /Line /Rect [100 100 200 150] /L [100 100 200 150] >>")
                              << QByteArray("L") << QList<double>{50, 75, 250, 175};
    }
    void resize()
    {
        QFETCH(QByteArray, annot);
        QFETCH(QByteArray, key);
        QFETCH(QList<double>, expected);
        auto doc = PdfDocument::open(annotPage("[4 0 R]", {annot}));
        QVERIFY(doc);
        auto a = doc->page(0)->annotations().value(0);
        QVERIFY(a);
        const QRectF b = a->bounds();
        const QPointF c = b.center();
        // The new corner is the centre less the full old size: 150 - 100 = 50 and 125 - 50 = 75.
        // With twice the old size, 200 x 100, the centre stays where it was.
        a->setBounds(QRectF(c.x() - b.width(), c.y() - b.height(), 2 * b.width(), 2 * b.height()));
        QCOMPARE(a->bounds(), QRectF(50, 75, 200, 100));
        QString path;
        QVERIFY(reload(*doc, m_dir, QStringLiteral("resize-%1").arg(QTest::currentDataTag()), &path));
        const layer::QpdfJson j = layer::QpdfJson::load(path);
        const QJsonObject d = j.dict(j.dict(j.pageRef(0))["/Annots"].toArray().at(0).toString());
        QList<double> values;
        // Takes the strokes of an ink list apart like the flat lists of the other rows.
        for (const auto& v : d["/" + QString::fromLatin1(key)].toArray()) {
            if (v.isArray())
                for (const auto& w : v.toArray())
                    values << w.toDouble();
            else
                values << v.toDouble();
        }
        QCOMPARE(values, expected);
    }

    // A link carried into another document does not pull the page it leads
    // to (nor anything of that document) along, and leads there again once
    // it is back.
    void linkAcrossDocuments()
    {
        fixtures::Document fixture = fixtures::labelled({"A", "B"});
        // A marker that belongs to the page the link leads to. Finding it in the other document's
        // file would mean that the page was carried along.
        fixture.pages[0].text = "HedefSayfaMetni";
        fixture.pages[1].linkToFirstPage = true;
        auto source = PdfDocument::open(fixtures::build(fixture));
        auto target = PdfDocument::open(fixtures::build(fixtures::labelled({"X"})));
        auto link = source->page(1)->annotations().value(0);
        QVERIFY(link);
        QCOMPARE(link->kind(), PdfAnnotation::Kind::Link);
        target->page(0)->addAnnotation(link);
        QString path;
        QVERIFY(reload(*target, m_dir, "link-carried", &path));
        QCOMPARE(tools::grepCount(path, "HedefSayfaMetni"), 0);
        // The marker alone would not reveal a page brought along without its text, so the pages
        // are counted too.
        QCOMPARE(layer::QpdfJson::load(path).pages().size(), 1);

        source->page(1)->addAnnotation(link);
        QVERIFY(reload(*source, m_dir, "link-back", &path));
        const layer::QpdfJson j = layer::QpdfJson::load(path);
        const QJsonObject d = j.dict(j.dict(j.pageRef(1))["/Annots"].toArray().at(0).toString());
        // The destination has to be the reference of the first page in this newly written file. An
        // equal copy of that page under another number would not pass.
        QCOMPARE(d["/Dest"].toArray().at(0).toString(), j.pageRef(0));
    }

    // A highlight made here gets its appearance from MuPDF once it is on a
    // page, and shows where it is, for MuPDF and for poppler.
    void highlightRenders()
    {
        auto doc = PdfDocument::open(fixtures::build(fixtures::labelled({"A"})));
        auto page = doc->page(0);
        const QRectF r(100, 600, 200, 30);
        auto h = PdfAnnotation::create(PdfAnnotation::Kind::Highlight, r);
        QCOMPARE(h->kind(), PdfAnnotation::Kind::Highlight);
        // A highlight is drawn from its quads, not from its box, so create() has to derive one
        // from the rectangle it is given.
        QCOMPARE(h->quadPoints().size(), 1);
        page->addAnnotation(h);
        // MuPDF's appearance may grow the box around the drawn highlight.
        QVERIFY(h->bounds().contains(r));
        const QTransform t = page->geometry().userToDisplay(page->mediaBox());
        const QImage shot = page->render({});
        QVERIFY2(layer::isYellowish(shot.pixelColor(t.map(r.center()).toPoint())),
                 qPrintable(shot.pixelColor(t.map(r.center()).toPoint()).name()));
        // The highlight reaches 15 above its centre, so a point 60 above is well outside it and
        // must still show the white page.
        QCOMPARE(shot.pixelColor(t.map(r.center() + QPointF(0, 60)).toPoint()), QColor(Qt::white));
        // The same pixel without annotations is white, which proves that the yellow comes from the
        // highlight and not from the page.
        PdfRenderOptions noAnnots;
        noAnnots.annotations = false;
        QCOMPARE(page->render(noAnnots).pixelColor(t.map(r.center()).toPoint()), QColor(Qt::white));

        // Moving it moves the quads and the picture.
        h->setBounds(h->bounds().translated(0, -300));
        QCOMPARE(h->quadPoints().first().boundingRect(), r.translated(0, -300));
        QVERIFY(h->bounds().contains(r.translated(0, -300)));
        const QImage moved = page->render({});
        QCOMPARE(moved.pixelColor(t.map(r.center()).toPoint()), QColor(Qt::white));
        QVERIFY(layer::isYellowish(moved.pixelColor(t.map(r.center() - QPointF(0, 300)).toPoint())));

        QString path;
        QVERIFY(reload(*doc, m_dir, "highlight", &path));
        // At 72 dpi one pixel is one point, so the transform used for the page's own rendering
        // finds the same place in poppler's picture.
        const QImage poppler = layer::popplerRender(m_dir, path, 1, 72, true);
        QVERIFY(layer::isYellowish(poppler.pixelColor(t.map(r.center() - QPointF(0, 300)).toPoint())));
    }

    // Annotations made here and drawn by MuPDF (which then writes /Rect
    // itself) can still be moved and resized on their page, and after being
    // carried to a page of another document: a redrawn page takes over the
    // annotations of the page it replaces that way.
    void madeAnnotationsMove_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("highlight") << int(PdfAnnotation::Kind::Highlight);
        QTest::newRow("underline") << int(PdfAnnotation::Kind::Underline);
        QTest::newRow("note") << int(PdfAnnotation::Kind::Text);
        QTest::newRow("free text") << int(PdfAnnotation::Kind::FreeText);
        QTest::newRow("square") << int(PdfAnnotation::Kind::Square);
    }
    void madeAnnotationsMove()
    {
        QFETCH(int, kind);
        auto doc = PdfDocument::open(fixtures::build(fixtures::labelled({"A"})));
        auto page = doc->page(0);
        const QRectF r(100, 600, 200, 30);
        auto a = PdfAnnotation::create(PdfAnnotation::Kind(kind), r);
        page->addAnnotation(a);
        // The box is read after adding, when MuPDF may already have enlarged it. translate() then
        // has to shift exactly this box; a box that grew again with each move would fail here.
        const QRectF drawn = a->bounds();
        a->translate(10, -20);
        QCOMPARE(a->bounds(), drawn.translated(10, -20));

        // This page belongs to no document yet. The annotation leaves the page of `doc` for it and
        // has to stay movable there, before the page is inserted anywhere.
        auto other = PdfPage::blank(QRectF(0, 0, 595, 842));
        other->addAnnotation(a);
        QCOMPARE(a->page(), other);
        const QRectF there = a->bounds();
        a->translate(-5, 7);
        QCOMPARE(a->bounds(), there.translated(-5, 7));
        // MuPDF may draw it anew and grow the box around the drawing.
        a->setBounds(QRectF(50, 50, 100, 40));
        // Only an overlap is asked for, since the redrawn box may be larger than the one that was
        // set and its exact size differs from kind to kind.
        QVERIFY(a->bounds().intersects(QRectF(50, 50, 100, 40)));

        auto out = PdfDocument::create();
        out->insertPage(other, 0);
        QString path;
        auto re = reload(*out, m_dir, QStringLiteral("made-%1").arg(QTest::currentDataTag()).replace(' ', '-'), &path);
        QVERIFY(re);
        QVERIFY(tools::qpdfCheck(path));
        QCOMPARE(re->page(0)->annotations().size(), 1);
        QCOMPARE(re->page(0)->annotations().first()->kind(), PdfAnnotation::Kind(kind));
    }

    // Free text whose box is too small for its lines (a made one given a
    // small box, one from another program drawn again): the box grows
    // downwards, its top edge and width kept, and every line is shown.
    void freeTextNeverCut_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("made") << false;
        QTest::newRow("from a file") << true;
    }
    void freeTextNeverCut()
    {
        QFETCH(bool, fromFile);
        const QString text = QString::fromUtf8("Birinci satır\nikinci satır şğü\nüçüncü satır öçıİ");
        // At 12 pt the box of height 20 has no room for the three lines. The annotation in the
        // file below has the same box, [100 600 220 620], so both rows share the expectations.
        const QRectF small(100, 600, 120, 20);
        PdfDocumentPtr doc;
        PdfAnnotationPtr a;
        if (fromFile) {
            doc = PdfDocument::open(
                layer::rawPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Annots [4 0 R] >>",
                               "<< /Type /Annot /Subtype /FreeText /Rect [100 600 220 620] /DA (/Helv 12 Tf 0 g) "
                               "/Contents (Eski) >>"}));
            QVERIFY(doc);
            a = doc->page(0)->annotations().value(0);
            QVERIFY(a);
            // New contents alone leave the choice of redrawing to the caller; here it is redraw()
            // that is expected to fit the box to the text. The made annotation gets there through
            // updateAppearance() once it is on a page.
            a->setContents(text);
            a->redraw();
        } else {
            doc = PdfDocument::open(fixtures::build(fixtures::labelled({"A"})));
            a = PdfAnnotation::create(PdfAnnotation::Kind::FreeText, small);
            a->setContents(text);
            a->setFontSize(12);
            doc->page(0)->addAnnotation(a);
            a->updateAppearance();
        }
        const QRectF b = a->bounds();
        const double lineHeight =
            12 * (PdfCanvas::ascender(PdfCanvas::Font::Regular) - PdfCanvas::descender(PdfCanvas::Font::Regular));
        // Three lines at the font's full height plus the padding above and below; the small margin
        // allows for rounding when the box is stored.
        QVERIFY2(b.height() >= 3 * lineHeight + 2 * PdfAnnotation::freeTextPaddingY - 1e-3,
                 qPrintable(QString::number(b.height())));
        // As y grows upwards, top() + height() is the upper edge. It has to stay at 620 while the
        // lower edge moves down, so the text keeps its starting point however many lines it has.
        QCOMPARE(b.top() + b.height(), small.top() + small.height());
        QCOMPARE(b.left(), small.left());
        QCOMPARE(b.width(), small.width());
        QString path;
        auto back = reload(*doc, m_dir, QStringLiteral("never-cut-%1").arg(fromFile), &path);
        QVERIFY(back);
        // Poppler reads the text out of the written file, so the lines must be in what is stored,
        // not just in the box computed here.
        const QString shown = tools::pdftotext(path);
        for (const QString& line : text.split('\n'))
            QVERIFY2(shown.contains(line), qPrintable(shown));
    }

    // A made annotation has a page only once it is added; its own setters
    // work before that.
    void freeStanding()
    {
        auto a = PdfAnnotation::create(PdfAnnotation::Kind::FreeText, QRectF(10, 10, 100, 20));
        QVERIFY(!a->page());
        a->setContents(QStringLiteral("Serbest"));
        a->setFontSize(14);
        QCOMPARE(a->fontSize(), 14.0);
        // With no page to be drawn on, the box stays exactly as set, so equality can be asked for,
        // unlike after setBounds() on a page.
        a->setBounds(QRectF(20, 20, 50, 50));
        QCOMPARE(a->bounds(), QRectF(20, 20, 50, 50));
        a->translate(5, 5);
        QCOMPARE(a->bounds(), QRectF(25, 25, 50, 50));
        auto mark = RedactionMark::create(QRectF(0, 0, 10, 10));
        // A redaction mark is an ordinary square to other programs; it carries a fixed user name,
        // which code that edits marks should leave as it is.
        QCOMPARE(mark->userName(), QString::fromLatin1(RedactionMark::userNameValue));
        QCOMPARE(mark->kind(), PdfAnnotation::Kind::Square);
        auto stamp = StampAnnotation::create(signature(false), QRectF(0, 0, 10, 10));
        QCOMPARE(stamp->kind(), PdfAnnotation::Kind::Stamp);
        QVERIFY(!a->isHidden());
    }
};

QTEST_MAIN(TestAnnotations)
#include "tst_annotations.moc"
