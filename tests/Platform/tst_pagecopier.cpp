// Copying pages between documents: what a copied page keeps (annotations,
// form fields, links among the copied pages) and what it must not pull
// along (other pages, their text, their fields). Results are judged by qpdf
// and poppler.

#include "Platform/Pdf/MuPdf.h"
#include "Platform/Pdf/Pdf.h"
#include "Platform/QpdfJson.h"
#include "Platform/RawPdf.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using rawpdf::ref;

namespace {

// `qpdf --json=2` of a file, with the lookups the checks below need.
struct Json : QpdfJson {
    static Json load(const QString& pdf)
    {
        Json j;
        static_cast<QpdfJson&>(j) = QpdfJson::load(pdf);
        return j;
    }
    int pageIndex(const QString& ref) const
    {
        for (int i = 0; i < pageCount(); ++i)
            if (pageRef(i) == ref)
                return i;
        return -1;
    }
    QJsonArray annots(int page) const { return dict(pageRef(page))["/Annots"].toArray(); }
    QStringList subtypes(int page) const
    {
        QStringList out;
        for (const QJsonValue& a : annots(page))
            out << dict(a)["/Subtype"].toString();
        return out;
    }
    // The annotations of a page with the given subtype.
    QList<QJsonObject> annotsOf(int page, const QString& subtype) const
    {
        QList<QJsonObject> out;
        for (const QJsonValue& a : annots(page))
            if (dict(a)["/Subtype"].toString() == subtype)
                out << dict(a);
        return out;
    }
    QStringList annotRefs(int page, const QString& subtype) const
    {
        QStringList out;
        for (const QJsonValue& a : annots(page))
            if (dict(a)["/Subtype"].toString() == subtype)
                out << a.toString();
        return out;
    }
    // The page index a link or GoTo action leads to; -1: none, -2: a
    // reference to something that is not a page of the file.
    int target(const QJsonObject& annot) const
    {
        QJsonValue dest = annot["/Dest"];
        if (dest.isUndefined()) {
            const QJsonObject a = dict(annot["/A"]);
            if (a["/S"].toString() != "/GoTo")
                return -1;
            dest = a["/D"];
        }
        const QJsonArray arr = dest.isArray() ? dest.toArray() : dict(dest)["/D"].toArray();
        if (arr.isEmpty())
            return -1;
        const int i = pageIndex(arr.at(0).toString());
        return i < 0 ? -2 : i;
    }
    // Full names of the terminal fields and the page each widget is on.
    QMultiMap<QString, int> fields() const
    {
        QMultiMap<QString, int> out;
        for (const QJsonValue& f : root["acroform"].toObject()["fields"].toArray())
            out.insert(f.toObject()["fullname"].toString(), f.toObject()["pageposfrom1"].toInt() - 1);
        return out;
    }
    // How many objects of the file are pages (reachable or not).
    int pageObjects() const
    {
        int n = 0;
        for (auto it = objects.begin(); it != objects.end(); ++it) {
            if (!it.key().startsWith("obj:"))
                continue;
            const QJsonObject o = it.value().toObject();
            const QJsonObject d =
                o.contains("stream") ? o["stream"].toObject()["dict"].toObject() : o["value"].toObject();
            if (d["/Type"].toString() == "/Page")
                ++n;
        }
        return n;
    }
};

// Five pages, SAYFA-A … SAYFA-E, with every kind of reference between
// pages that a copy has to deal with:
//  A: link to B (explicit), link to D (GoTo, named destination in the name
//     tree), link to E (old-style named destination), a web link, a link to
//     itself, a note with its pop-up, a push button whose action goes to D,
//     the widget "ad" of the field "kisi" (whose other widget is on B), two
//     radio buttons of "secim", a stamp;
//  B: the widget "soyad" of "kisi", a link back to A, a reply to A's note;
//  C: a square whose odd keys refer to D and E;
//  D, E: text only.
// An outline item leads to E.
QByteArray richPdf()
{
    rawpdf::Builder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    int P[5];
    for (int& p : P)
        p = b.reserve();
    const int ap = b.stream("/Type /XObject /Subtype /Form /BBox [0 0 20 20]", "0 0 1 rg 0 0 20 20 re f");

    const int l1 = b.add("<< /Type /Annot /Subtype /Link /Rect [72 600 172 620] /Border [0 0 0] /Dest [" + ref(P[1]) +
                         " /Fit] >>");
    const int l2 = b.add("<< /Type /Annot /Subtype /Link /Rect [72 570 172 590] /Border [0 0 0] "
                         "/A << /S /GoTo /D (hedefD) >> >>");
    const int l3 = b.add("<< /Type /Annot /Subtype /Link /Rect [72 540 172 560] /Border [0 0 0] /Dest /eskiE >>");
    const int l4 = b.add("<< /Type /Annot /Subtype /Link /Rect [72 510 172 530] /Border [0 0 0] "
                         "/A << /S /URI /URI (https://example.com/) >> >>");
    const int l5 = b.add("<< /Type /Annot /Subtype /Link /Rect [72 480 172 500] /Border [0 0 0] /Dest [" + ref(P[0]) +
                         " /XYZ 0 800 0] >>");
    const int note = b.reserve();
    const int popup = b.reserve();
    b.set(note, "<< /Type /Annot /Subtype /Text /Rect [300 700 320 720] /Contents (Not) /NM (not-1) /P " + ref(P[0]) +
                    " /Popup " + ref(popup) + " >>");
    b.set(popup,
          "<< /Type /Annot /Subtype /Popup /Rect [320 600 470 700] /Parent " + ref(note) + " /P " + ref(P[0]) + " >>");
    const int button = b.add("<< /Type /Annot /Subtype /Widget /FT /Btn /Ff 65536 /T (git) /Rect [72 400 152 430] "
                             "/AP << /N " +
                             ref(ap) + " >> /A << /S /GoTo /D [" + ref(P[3]) + " /Fit] >> /P " + ref(P[0]) + " >>");
    const int kisi = b.reserve(), ad = b.reserve(), soyad = b.reserve();
    b.set(kisi, "<< /T (kisi) /FT /Tx /DA (/Helv 12 Tf 0 g) /Kids [" + ref(ad) + " " + ref(soyad) + "] >>");
    b.set(ad, "<< /Type /Annot /Subtype /Widget /Parent " + ref(kisi) + " /T (ad) /V (Ali) /Rect [72 300 272 320] /P " +
                  ref(P[0]) + " >>");
    b.set(soyad, "<< /Type /Annot /Subtype /Widget /Parent " + ref(kisi) +
                     " /T (soyad) /V (Veli) /Rect [72 300 272 320] /P " + ref(P[1]) + " >>");
    const int secim = b.reserve(), r1 = b.reserve(), r2 = b.reserve();
    b.set(secim, "<< /FT /Btn /Ff 49152 /T (secim) /V /bir /Kids [" + ref(r1) + " " + ref(r2) + "] >>");
    b.set(r1, "<< /Type /Annot /Subtype /Widget /Parent " + ref(secim) +
                  " /Rect [72 250 92 270] /AS /bir /AP << /N << /bir " + ref(ap) + " /Off " + ref(ap) + " >> >> /P " +
                  ref(P[0]) + " >>");
    b.set(r2, "<< /Type /Annot /Subtype /Widget /Parent " + ref(secim) +
                  " /Rect [102 250 122 270] /AS /Off /AP << /N << /iki " + ref(ap) + " /Off " + ref(ap) + " >> >> /P " +
                  ref(P[0]) + " >>");
    const int stamp =
        b.add("<< /Type /Annot /Subtype /Stamp /Name /Onay /Rect [400 400 440 440] /AP << /N " + ref(ap) + " >> >>");
    const int back = b.add("<< /Type /Annot /Subtype /Link /Rect [72 600 172 620] /Border [0 0 0] /Dest [" + ref(P[0]) +
                           " /Fit] >>");
    const int reply =
        b.add("<< /Type /Annot /Subtype /Text /Rect [300 700 320 720] /Contents (Cevap) /IRT " + ref(note) + " >>");
    const int square = b.add("<< /Type /Annot /Subtype /Square /Rect [100 100 200 200] /C [1 0 0] /Foo " + ref(P[3]) +
                             " /Bar << /Baz [" + ref(P[4]) + "] >> >>");

    const QList<QList<int>> annots = {
        {l1, l2, l3, l4, l5, note, popup, button, ad, r1, r2, stamp}, {soyad, back, reply}, {square}, {}, {}};
    QByteArray kids;
    for (int i = 0; i < 5; ++i) {
        const int content = b.stream("", rawpdf::pageContent("SAYFA-" + QByteArray(1, char('A' + i))));
        QByteArray list;
        for (int a : annots[i])
            list += ref(a) + " ";
        b.set(P[i], "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 595 842] /Resources << /Font << /F1 " +
                        ref(font) + " >> >> /Contents " + ref(content) +
                        (list.isEmpty() ? QByteArray() : " /Annots [" + list + "]") + " >>");
        kids += ref(P[i]) + " ";
    }
    b.set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count 5 >>");
    const int outlines = b.reserve(), item = b.reserve();
    b.set(outlines, "<< /Type /Outlines /First " + ref(item) + " /Last " + ref(item) + " /Count 1 >>");
    b.set(item, "<< /Title (Son) /Parent " + ref(outlines) + " /Dest [" + ref(P[4]) + " /Fit] >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " /Outlines " + ref(outlines) +
                       " /AcroForm << /Fields [" + ref(button) + " " + ref(kisi) + " " + ref(secim) +
                       "] /DR << /Font << /Helv " + ref(font) +
                       " >> >> /DA (/Helv 0 Tf 0 g) /NeedAppearances true >>"
                       " /Names << /Dests << /Names [(hedefD) [" +
                       ref(P[3]) + " /Fit]] >> >> /Dests << /eskiE [" + ref(P[4]) + " /Fit] >> >>");
    return b.build(catalog);
}

QStringList labelsIn(const QString& text)
{
    QStringList out;
    for (char c = 'A'; c <= 'E'; ++c)
        if (text.contains(QStringLiteral("SAYFA-") + QLatin1Char(c)))
            out << QString(QLatin1Char(c));
    return out;
}

} // namespace

class TestPageCopier : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_rich;
    int m_serial = 0;

    QString outPath() { return m_dir.filePath(QStringLiteral("out-%1.pdf").arg(++m_serial)); }

    // Writes `doc` and checks it with qpdf.
    QString written(const PdfDocument& doc)
    {
        const QString path = outPath();
        QString err;
        if (!doc.write(path, {}, &err))
            qWarning("write failed: %s", qPrintable(err));
        QString msg;
        if (!tools::qpdfCheck(path, &msg))
            qWarning("qpdf --check: %s", qPrintable(msg));
        return path;
    }

    PdfDocumentPtr rich()
    {
        auto doc = PdfDocument::open(m_rich);
        if (!doc)
            qFatal("fixture does not open");
        return doc;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_rich = rawpdf::save(richPdf(), m_dir.filePath("rich.pdf"));
        QVERIFY2(tools::qpdfCheck(m_rich), "the fixture itself must be sound");
        QCOMPARE(labelsIn(tools::pdftotext(m_rich)), QStringList({"A", "B", "C", "D", "E"}));
    }

    // Which pages come along, what text the result holds, and that nothing
    // of the other pages is pulled in, for several selections.
    void onlyTheCopiedPages_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QStringList>("labels"); // in page order
        QTest::newRow("A B") << QList<int>{0, 1} << QStringList{"A", "B"};
        QTest::newRow("A") << QList<int>{0} << QStringList{"A"};
        QTest::newRow("B") << QList<int>{1} << QStringList{"B"};
        QTest::newRow("C with odd references") << QList<int>{2} << QStringList{"C"};
        QTest::newRow("D A") << QList<int>{3, 0} << QStringList{"D", "A"};
        QTest::newRow("E C A") << QList<int>{4, 2, 0} << QStringList{"E", "C", "A"};
    }
    void onlyTheCopiedPages()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(QStringList, labels);
        auto src = rich();
        auto dst = PdfDocument::create();
        const QList<PdfPagePtr> copies = dst->insertCopies(*src, indexes);
        QCOMPARE(copies.size(), indexes.size());
        QCOMPARE(dst->pageCount(), indexes.size());
        const QString out = written(*dst);
        QVERIFY(tools::qpdfCheck(out));
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(labelsIn(tools::pdftotext(out, i + 1, i + 1)), QStringList{labels[i]});
        // Not even unreachable: the file holds no trace of the others.
        for (char c = 'A'; c <= 'E'; ++c) {
            const QString label = QString(QLatin1Char(c));
            const int expected = labels.contains(label) ? 1 : 0;
            QCOMPARE(tools::grepCount(out, "SAYFA-" + label.toLatin1()) > 0 ? 1 : 0, expected);
        }
        const Json j = Json::load(out);
        QCOMPARE(j.pageCount(), indexes.size());
        QCOMPARE(j.pageObjects(), indexes.size());
        QVERIFY(j.root["outlines"].toArray().isEmpty());
        // The source is untouched.
        QCOMPARE(src->pageCount(), 5);
    }

    void linksAmongCopiedPagesSurvive()
    {
        auto dst = PdfDocument::create();
        dst->insertCopies(*rich(), {0, 1});
        const Json j = Json::load(written(*dst));
        // Link to D (named) and to E (old-style name) go; to B, the web link
        // and the link to itself stay.
        const QList<QJsonObject> links = j.annotsOf(0, "/Link");
        QCOMPARE(links.size(), 3);
        QCOMPARE(j.target(links[0]), 1);
        QCOMPARE(dict(links[1]["/A"], j)["/URI"].toString(), QStringLiteral("u:https://example.com/"));
        QCOMPARE(j.target(links[2]), 0);
        // B's link back to A.
        const QList<QJsonObject> back = j.annotsOf(1, "/Link");
        QCOMPARE(back.size(), 1);
        QCOMPARE(j.target(back[0]), 0);
        // The push button stays, without its action to D.
        const QList<QJsonObject> widgets = j.annotsOf(0, "/Widget");
        QCOMPARE(widgets.size(), 4);
        QVERIFY(!widgets[0].contains("/A"));
        QCOMPARE(widgets[0]["/T"].toString(), QStringLiteral("u:git"));
        // Every remaining annotation points at its own page.
        for (int p = 0; p < 2; ++p)
            for (const QJsonValue& a : j.annots(p))
                QCOMPARE(j.dict(a)["/P"].toString(), j.pageRef(p));
    }

    void namedDestinationsBecomeExplicit()
    {
        auto dst = PdfDocument::create();
        dst->insertCopies(*rich(), {3, 0, 4});
        const Json j = Json::load(written(*dst));
        // On the copy of A (page 1): the links to D (named) and to E (old
        // name) lead to their copies, the one to B goes.
        const QList<QJsonObject> links = j.annotsOf(1, "/Link");
        QCOMPARE(links.size(), 4);
        QCOMPARE(j.target(links[0]), 0);
        QCOMPARE(j.target(links[1]), 2);
        QCOMPARE(j.target(links[3]), 1);
        QCOMPARE(links[0]["/A"].toObject()["/D"].toArray().at(1).toString(), QStringLiteral("/Fit"));
        // The button's GoTo action leads to the copy of D.
        QCOMPARE(j.target(j.annotsOf(1, "/Widget")[0]), 0);
        // Named destinations of the source are not needed and not copied.
        QVERIFY(!j.dict(j.root["qpdf"].toArray().at(1).toObject()["trailer"].toObject()["value"].toObject()["/Root"])
                     .contains("/Dests"));
    }

    void popupsAndReplies()
    {
        auto dst = PdfDocument::create();
        dst->insertCopies(*rich(), {0, 1});
        const Json j = Json::load(written(*dst));
        const QString noteRef = j.annotRefs(0, "/Text").value(0);
        const QString popupRef = j.annotRefs(0, "/Popup").value(0);
        QVERIFY(!noteRef.isEmpty() && !popupRef.isEmpty());
        QCOMPARE(j.dict(noteRef)["/Popup"].toString(), popupRef);
        QCOMPARE(j.dict(popupRef)["/Parent"].toString(), noteRef);
        QCOMPARE(j.annotsOf(1, "/Text").value(0)["/IRT"].toString(), noteRef);

        // Without A the reply loses its thread (and does not drag A in).
        auto onlyB = PdfDocument::create();
        onlyB->insertCopies(*rich(), {1});
        const QString out = written(*onlyB);
        const Json k = Json::load(out);
        QCOMPARE(k.annotsOf(0, "/Text").size(), 1);
        QVERIFY(!k.annotsOf(0, "/Text")[0].contains("/IRT"));
        QCOMPARE(tools::grepCount(out, "SAYFA-A"), 0);
    }

    void fieldsKeepTheirHierarchy_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QStringList>("fields"); // sorted full names, one per widget
        QTest::newRow("A B") << QList<int>{0, 1} << QStringList{"git", "kisi.ad", "kisi.soyad", "secim", "secim"};
        QTest::newRow("A") << QList<int>{0} << QStringList{"git", "kisi.ad", "secim", "secim"};
        QTest::newRow("B") << QList<int>{1} << QStringList{"kisi.soyad"};
        QTest::newRow("C") << QList<int>{2} << QStringList{};
    }
    void fieldsKeepTheirHierarchy()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(QStringList, fields);
        auto dst = PdfDocument::create();
        dst->insertCopies(*rich(), indexes);
        const QString out = written(*dst);
        const Json j = Json::load(out);
        QStringList names = j.fields().keys();
        names.sort();
        QCOMPARE(names, fields);
        if (fields.isEmpty())
            return;
        // One "kisi" and one "secim" at the top, holding only copied widgets.
        const QJsonArray top =
            j.dict(j.dict(j.root["qpdf"].toArray().at(1).toObject()["trailer"].toObject()["value"].toObject()["/Root"])
                       ["/AcroForm"])["/Fields"]
                .toArray();
        QStringList topNames;
        for (const QJsonValue& f : top)
            topNames << j.dict(f)["/T"].toString();
        for (const QString& n : {QStringLiteral("u:kisi"), QStringLiteral("u:secim")})
            QVERIFY(topNames.count(n) <= 1);
        // The radio group still works as one: a value and its two buttons.
        if (fields.contains("secim")) {
            for (const QJsonValue& f : top)
                if (j.dict(f)["/T"].toString() == "u:secim") {
                    QCOMPARE(j.dict(f)["/V"].toString(), QStringLiteral("/bir"));
                    QCOMPARE(j.dict(f)["/Kids"].toArray().size(), 2);
                }
        }
        // The widgets' default font came along with the form.
        QVERIFY(j.dict(j.dict(j.root["qpdf"].toArray().at(1).toObject()["trailer"].toObject()["value"].toObject()
                                  ["/Root"])["/AcroForm"])
                    .contains("/DR"));
    }

    void samePageTwiceInOneBatch()
    {
        auto dst = PdfDocument::create();
        const QList<PdfPagePtr> copies = dst->insertCopies(*rich(), {0, 0});
        QCOMPARE(copies.size(), 2);
        const QString out = written(*dst);
        const Json j = Json::load(out);
        QCOMPARE(j.pageCount(), 2);
        QCOMPARE(j.subtypes(0), j.subtypes(1));
        // The links to B, D and E go, as those pages are not copied.
        QCOMPARE(j.subtypes(0).size(), 9);
        // Each copy has annotations of its own, with appearance streams of
        // their own, its pop-up joined to its own note, its self-link to
        // itself.
        const QStringList refs0 = j.annotRefs(0, "/Widget") + j.annotRefs(0, "/Stamp");
        const QStringList refs1 = j.annotRefs(1, "/Widget") + j.annotRefs(1, "/Stamp");
        QCOMPARE(refs0.size(), 5);
        for (const QString& r : refs1)
            QVERIFY(!refs0.contains(r));
        QVERIFY(j.annotsOf(0, "/Stamp")[0]["/AP"].toObject()["/N"].toString() !=
                j.annotsOf(1, "/Stamp")[0]["/AP"].toObject()["/N"].toString());
        for (int p = 0; p < 2; ++p) {
            const QString note = j.annotRefs(p, "/Text").value(0);
            const QString popup = j.annotRefs(p, "/Popup").value(0);
            QCOMPARE(j.dict(note)["/Popup"].toString(), popup);
            QCOMPARE(j.dict(popup)["/Parent"].toString(), note);
            QCOMPARE(j.target(j.annotsOf(p, "/Link").last()), p);
            for (const QJsonValue& a : j.annots(p))
                QCOMPARE(j.dict(a)["/P"].toString(), j.pageRef(p));
        }
        // The page content itself is stored once.
        QCOMPARE(j.dict(j.pageRef(0))["/Contents"].toString(), j.dict(j.pageRef(1))["/Contents"].toString());

        // Editing one copy leaves the other as it was.
        auto noteOf = [](const PdfPagePtr& page) -> PdfAnnotationPtr {
            for (const auto& a : page->annotations())
                if (a->kind() == PdfAnnotation::Kind::Text)
                    return a;
            return nullptr;
        };
        QVERIFY(noteOf(copies[0]) && noteOf(copies[1]));
        noteOf(copies[0])->setContents(QStringLiteral("Değişti"));
        QCOMPARE(noteOf(copies[1])->contents(), QStringLiteral("Not"));
        QCOMPARE(noteOf(copies[0])->contents(), QStringLiteral("Değişti"));
    }

    void mergingADocumentWithItselfTwice()
    {
        auto src = rich();
        auto dst = PdfDocument::create();
        QList<int> all{0, 1, 2, 3, 4};
        dst->insertCopies(*src, all);
        dst->insertCopies(*src, all);
        QCOMPARE(dst->pageCount(), 10);
        const QString out = written(*dst);
        QVERIFY(tools::qpdfCheck(out));
        const Json j = Json::load(out);
        QCOMPARE(j.pageCount(), 10);
        // Each half's links lead into the same half.
        for (int half = 0; half < 2; ++half) {
            const int base = 5 * half;
            const QList<QJsonObject> links = j.annotsOf(base, "/Link");
            QCOMPARE(links.size(), 5);
            QCOMPARE(j.target(links[0]), base + 1);
            QCOMPARE(j.target(links[1]), base + 3);
            QCOMPARE(j.target(links[2]), base + 4);
            QCOMPARE(j.target(links[4]), base + 0);
            QCOMPARE(j.target(j.annotsOf(base + 1, "/Link")[0]), base + 0);
            QCOMPARE(j.target(j.annotsOf(base, "/Widget")[0]), base + 3);
        }
        // Every widget of both halves (four on A, one on B) is a field of
        // the form.
        QCOMPARE(j.fields().size(), 10);
        QCOMPARE(tools::pdftotext(out).count("SAYFA-A"), 2);
    }

    void copyIntoTheSameDocument()
    {
        auto doc = rich();
        const QList<PdfPagePtr> copies = doc->insertCopies(*doc, {0, 1});
        QCOMPARE(copies.size(), 2);
        QCOMPARE(doc->pageCount(), 7);
        const QString out = written(*doc);
        QVERIFY(tools::qpdfCheck(out));
        const Json j = Json::load(out);
        QCOMPARE(j.pageCount(), 7);
        QCOMPARE(j.subtypes(5), j.subtypes(0).mid(0, 1) + j.subtypes(0).mid(3)); // the links to D and E go
        QCOMPARE(j.target(j.annotsOf(5, "/Link")[0]), 6);
        QCOMPARE(j.target(j.annotsOf(6, "/Link")[0]), 5);
        // The originals are unchanged.
        QCOMPARE(j.annotsOf(0, "/Link").size(), 5);
        QCOMPARE(labelsIn(tools::pdftotext(out, 6, 7)), QStringList({"A", "B"}));
    }

    // A page of a copy (which shares the document's bytes) goes back into
    // the document with the document's own image when neither side changed
    // that image; a changed image brings its own.
    void imagesOfSharedBytes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("same");
        QTest::newRow("unchanged") << "" << true;
        QTest::newRow("image changed in the copy") << "copy" << false;
        QTest::newRow("image changed in the document") << "document" << false;
        QTest::newRow("another page changed before the copy") << "before" << true;
    }
    void imagesOfSharedBytes()
    {
        QFETCH(QString, change);
        QFETCH(bool, same);
        const QString source = m_dir.filePath("scans.pdf");
        QVERIFY(tools::writeFile(source,
                                 fixtures::imagePdf({fixtures::photo(300, 200), fixtures::photo(200, 300, 2)}, 72)));
        PdfDocumentPtr doc = PdfDocument::open(source);
        QVERIFY(doc);
        fz_context* c = mu::ctx();
        auto imageOf = [c](const PdfPagePtr& page) {
            pdf_obj* xobjects = pdf_dict_getl(c, page->object(), PDF_NAME(Resources), PDF_NAME(XObject), nullptr);
            return pdf_dict_len(c, xobjects) == 1 ? pdf_dict_get_val(c, xobjects, 0) : nullptr;
        };
        const int image = pdf_to_num(c, imageOf(doc->page(0)));
        QVERIFY(image > 0);
        auto touch = [c, imageOf](const PdfPagePtr& page) {
            pdf_dict_put_bool(c, pdf_resolve_indirect(c, imageOf(page)), PDF_NAME(Interpolate), 1);
        };
        if (change == "before")
            doc->page(1)->setRotation(90);
        PdfDocumentPtr copy = doc->copy();
        QVERIFY(copy);
        // The recognition's kind of change: something added to the page.
        copy->page(0)->addAnnotation(PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(10, 10, 20, 20)));
        copy->page(0)->setRotation(180);
        if (change == "copy")
            touch(copy->page(0));
        if (change == "document")
            touch(doc->page(0));

        QVERIFY(doc->replacePage(0, copy->page(0)));
        const int now = pdf_to_num(c, imageOf(doc->page(0)));
        QCOMPARE(now == image, same);
        QCOMPARE(doc->page(0)->rotation(), 180);
        const QString out = written(*doc);
        QVERIFY(tools::qpdfCheck(out));
        const tools::Result list = tools::run("pdfimages", {"-list", out});
        QCOMPARE(QString::fromUtf8(list.out).split('\n').filter("image").size(), 2);
        // The new page shows the copy's image as the copy had it.
        QCOMPARE(bool(pdf_dict_get_bool(c, pdf_resolve_indirect(c, imageOf(doc->page(0))), PDF_NAME(Interpolate))),
                 change == "copy");
    }

    // Moving page objects between documents (insertPages) and free-standing
    // copies go through the same copier; the page objects and their
    // annotation objects keep their identity.
    void movedPagesKeepTheirAnnotations()
    {
        auto src = rich();
        PdfPagePtr a = src->page(0), b = src->page(1);
        const QList<PdfAnnotationPtr> before = a->annotations();
        QCOMPARE(before.size(), 12);
        auto dst = PdfDocument::create();
        dst->insertPages({a, b}, 0);
        QCOMPARE(src->pageCount(), 3);
        QCOMPARE(dst->pageCount(), 2);
        QCOMPARE(dst->page(0), a);
        const QList<PdfAnnotationPtr> after = a->annotations();
        QCOMPARE(after.size(), 10); // the links to D and E went
        for (const auto& x : after)
            QVERIFY(before.contains(x));
        int orphans = 0;
        for (const auto& x : before)
            if (!x->page())
                ++orphans;
        QCOMPARE(orphans, 2);
        const QString out = written(*dst);
        const Json j = Json::load(out);
        QCOMPARE(j.target(j.annotsOf(0, "/Link")[0]), 1);
        QCOMPARE(j.target(j.annotsOf(1, "/Link")[0]), 0);
        QCOMPARE(labelsIn(tools::pdftotext(out)), QStringList({"A", "B"}));
    }

    void freeStandingCopies()
    {
        auto src = rich();
        const QList<PdfPagePtr> free = PdfDocument::copyPages(*src, {1, 0});
        QCOMPARE(free.size(), 2);
        QVERIFY(!free[0]->document());
        QCOMPARE(free[0]->text().trimmed(), QStringLiteral("SAYFA-B"));
        QCOMPARE(free[1]->annotations().size(), 10);
        PdfPagePtr single = src->page(2)->copy();
        QVERIFY(single);
        QCOMPARE(single->annotations().size(), 1);
        auto dst = PdfDocument::create();
        dst->insertPages(free, 0);
        dst->insertPage(single, 2);
        const QString out = written(*dst);
        QVERIFY(tools::qpdfCheck(out));
        QCOMPARE(labelsIn(tools::pdftotext(out)), QStringList({"A", "B", "C"}));
        QCOMPARE(tools::grepCount(out, "SAYFA-D"), 0);
    }

    // The fixtures' own annotations (note, stamp, form field, link) of an
    // encrypted source survive a copy into a plain document.
    void encryptedSource()
    {
        fixtures::Document fixture = fixtures::labelled({"Bir", "İki", "Üç"});
        fixture.pages[0].note = fixture.pages[0].stamp = fixture.pages[0].formField = true;
        fixture.pages[2].linkToFirstPage = true;
        fixture.userPassword = QStringLiteral("şifre");
        const QString path = fixtures::write(fixture, m_dir.filePath("locked.pdf"));
        auto src = PdfDocument::open(path);
        QVERIFY(src && src->isLocked());
        QVERIFY(src->unlock(QStringLiteral("şifre")));
        auto dst = PdfDocument::create();
        dst->insertCopies(*src, {2, 0});
        const QString out = written(*dst);
        QVERIFY(tools::qpdfCheck(out));
        const Json j = Json::load(out);
        QCOMPARE(j.target(j.annotsOf(0, "/Link")[0]), 1);
        QCOMPARE(j.subtypes(1).size(), 3);
        QCOMPARE(j.fields().size(), 1);
        QVERIFY(tools::pdftotext(out).contains("Bir"));
    }

private:
    static QJsonObject dict(const QJsonValue& v, const Json& j) { return j.dict(v); }
};

QTEST_MAIN(TestPageCopier)
#include "tst_pagecopier.moc"
