// Writing identical objects once: pictures, fonts and plain objects that
// are equal are stored once; pages, annotations, fields and page contents
// keep objects of their own.

#include "Platform/Pdf/Pdf.h"
#include "Platform/QpdfJson.h"
#include "Platform/RawPdf.h"
#include "support/Tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using rawpdf::ref;

namespace {

using Json = QpdfJson;

// Two documents' worth of the same things: each of the `pages` pages has
// its own copy of the same picture, font, content and square annotation.
QByteArray repeated(int pages)
{
    rawpdf::Builder b;
    // The numbers are taken before the objects exist, because each page names the tree as its
    // /Parent while the tree's /Kids can only be written once the pages have numbers.
    const int catalog = b.reserve();
    const int tree = b.reserve();
    // 64 x 64 pixels of three 8-bit samples make 12288 bytes, which is the length the image
    // dictionary in the loop implies. The bytes are filled once, before the loop, so each page's
    // picture has identical data, and the fixed seed keeps them the same from run to run.
    QByteArray noise(64 * 64 * 3, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (char& ch : noise)
        ch = char(rng.bounded(256));
    QByteArray kids;
    for (int i = 0; i < pages; ++i) {
        // Each pass adds new objects, so four pages give four equal fonts and four equal pictures
        // in the source. A count of one after writing can then only come from merging.
        const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
        const int image = b.stream("/Type /XObject /Subtype /Image /Width 64 /Height 64 /ColorSpace /DeviceRGB "
                                   "/BitsPerComponent 8",
                                   noise);
        const int content = b.stream("", rawpdf::pageContent("AYNI", true));
        // Page and annotation point at each other through /Annots and /P, so the page's number
        // must be known before the annotation is built.
        const int page = b.reserve();
        const int square =
            b.add("<< /Type /Annot /Subtype /Square /Rect [10 10 50 50] /C [1 0 0] /P " + ref(page) + " >>");
        b.set(page, "<< /Type /Page /Parent " + ref(tree) + " /MediaBox [0 0 595 842] /Resources << /Font << /F1 " +
                        ref(font) + " >> /XObject << /Im " + ref(image) + " >> >> /Contents " + ref(content) +
                        " /Annots [" + ref(square) + "] >>");
        kids += ref(page) + " ";
    }
    // /Kids is complete only after the loop, and /Count has to agree with it.
    b.set(tree, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " >>");
    return b.build(catalog);
}

} // namespace

class TestDedupe : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void equalObjectsOnceIdentityKept()
    {
        // The source goes to disk as well, because pdftoppm later draws it by path for comparison
        // with the output.
        const QString src = rawpdf::save(repeated(4), m_dir.filePath("tekrar.pdf"));
        auto doc = PdfDocument::open(src);
        QVERIFY(doc);
        const QString out = m_dir.filePath("out.pdf");
        QVERIFY(doc->write(out));
        QVERIFY(tools::qpdfCheck(out));
        const Json j = Json::load(out);
        QCOMPARE(j.root["pages"].toArray().size(), 4);
        // One picture and one font for all pages.
        QCOMPARE(j.count("/Subtype", "/Image"), 1);
        QCOMPARE(j.count("/Type", "/Font"), 1);
        // A count of one does not show who uses the picture; the first and last page must also
        // give the same value for /Im.
        QCOMPARE(j.page(0)["/Resources"].toObject()["/XObject"].toObject()["/Im"],
                 j.page(3)["/Resources"].toObject()["/XObject"].toObject()["/Im"]);
        // Pages, their contents and their annotations stay their own.
        QSet<QString> contents, annots, pages;
        // A set drops duplicates, so two pages sharing an object would leave fewer than four
        // entries.
        for (int i = 0; i < 4; ++i) {
            pages << j.pageRef(i);
            contents << j.page(i)["/Contents"].toString();
            annots << j.page(i)["/Annots"].toArray().at(0).toString();
        }
        QCOMPARE(pages.size(), 4);
        QCOMPARE(contents.size(), 4);
        QCOMPARE(annots.size(), 4);
        // The annotations differ only in /P. Were they merged, at least three pages would hold a
        // square pointing back at another page.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(j.dict(j.page(i)["/Annots"].toArray().at(0))["/P"].toString(), j.pageRef(i));
        // Drawn the same as the source.
        for (int p : {1, 4}) {
            // pdftoppm counts pages from 1, so 1 and 4 are the first and last. The decoded
            // pictures are compared, not the PNG bytes.
            const auto a = tools::run("pdftoppm", {"-r", "20", "-f", QString::number(p), "-l", QString::number(p),
                                                   "-png", "-singlefile", src, "-"});
            const auto b = tools::run("pdftoppm", {"-r", "20", "-f", QString::number(p), "-l", QString::number(p),
                                                   "-png", "-singlefile", out, "-"});
            QCOMPARE(a.exitCode, 0);
            QCOMPARE(QImage::fromData(a.out), QImage::fromData(b.out));
        }
        // The document itself is untouched by writing.
        QCOMPARE(doc->pageCount(), 4);
        QCOMPARE(doc->page(2)->annotations().size(), 1);
    }

    // Equal pictures that differ in one byte stay two.
    void nearlyEqualStreamsStayApart()
    {
        rawpdf::Builder b;
        const int catalog = b.reserve(), tree = b.reserve();
        // 10 x 100 pixels of three bytes make exactly 3000.
        QByteArray data(3000, 'x');
        const int i1 = b.stream("/Type /XObject /Subtype /Image /Width 10 /Height 100 /ColorSpace /DeviceRGB "
                                "/BitsPerComponent 8",
                                data);
        // The changed byte sits in the middle, while length and dictionary stay equal, so
        // comparing only sizes, or only the start or end of the data, would not tell the two
        // apart.
        data[1500] = 'y';
        const int i2 = b.stream("/Type /XObject /Subtype /Image /Width 10 /Height 100 /ColorSpace /DeviceRGB "
                                "/BitsPerComponent 8",
                                data);
        // Both pictures are drawn, side by side at x = 0 and x = 200, so each one is in use on the
        // page.
        const int content = b.stream("", "q 100 0 0 100 0 0 cm /A Do Q q 100 0 0 100 200 0 cm /B Do Q");
        const int page = b.add("<< /Type /Page /Parent " + ref(tree) +
                               " /MediaBox [0 0 400 200] /Resources << "
                               "/XObject << /A " +
                               ref(i1) + " /B " + ref(i2) + " >> >> /Contents " + ref(content) + " >>");
        b.set(tree, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
        b.set(catalog, "<< /Type /Catalog /Pages " + ref(tree) + " >>");
        auto doc = PdfDocument::open(b.build(catalog));
        QVERIFY(doc);
        const QString out = m_dir.filePath("yakin.pdf");
        QVERIFY(doc->write(out));
        QCOMPARE(Json::load(out).count("/Subtype", "/Image"), 2);
    }
};

QTEST_MAIN(TestDedupe)
#include "tst_dedupe.moc"
