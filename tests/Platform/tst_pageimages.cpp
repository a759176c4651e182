// How finely the pictures of a page are drawn, and what is kept of them
// once drawn.

#include "Platform/Pdf/Pdf.h"
#include "Platform/RawPdf.h"
#include "support/MuPdfStore.h"

#include <QtTest>

using rawpdf::ref;

namespace {

// A page of 400 x 300 points with an `w` x `h` grey picture drawn by `cm`,
// and a second one (the logo) when `logo` is set.
QByteArray pageWith(int w, int h, const QByteArray& cm, const QByteArray& logoCm = {}, bool stencil = false)
{
    rawpdf::Builder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const QByteArray kind = stencil ? "/ImageMask true" : "/ColorSpace /DeviceGray";
    const int image = b.stream("/Type /XObject /Subtype /Image /Width " + QByteArray::number(w) + " /Height " +
                                   QByteArray::number(h) + " " + kind + " /BitsPerComponent 8",
                               QByteArray(qsizetype(w) * h, '\x80'));
    const int logo = b.stream("/Type /XObject /Subtype /Image /Width 500 /Height 500 /ColorSpace /DeviceGray "
                              "/BitsPerComponent 8",
                              QByteArray(500 * 500, '\x40'));
    QByteArray content = "q " + cm + " cm /Im Do Q\n";
    if (!logoCm.isEmpty())
        content += "q " + logoCm + " cm /Logo Do Q\n";
    const int contents = b.stream("", content);
    const int page =
        b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 400 300] /Resources << /XObject << /Im " +
              ref(image) + " /Logo " + ref(logo) + " >> >> /Contents " + ref(contents) + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
    return b.build(catalog);
}

} // namespace

class TestPageImages : public QObject {
    Q_OBJECT

private slots:
    void resolution_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("expected");
        // 800 pixels over 400 points: 144 ppi.
        QTest::newRow("whole page") << pageWith(800, 600, "400 0 0 300 0 0") << 0.05 << 144.0;
        QTest::newRow("stencil mask") << pageWith(800, 600, "400 0 0 300 0 0", {}, true) << 0.05 << 144.0;
        QTest::newRow("squeezed across: the finer axis") << pageWith(800, 300, "400 0 0 300 0 0") << 0.05 << 144.0;
        QTest::newRow("turned a quarter") << pageWith(600, 800, "0 300 -400 0 400 0") << 0.05 << 144.0;
        // A 500-pixel logo half an inch wide (1000 ppi) on the same page.
        QTest::newRow("small logo does not count")
            << pageWith(800, 600, "400 0 0 300 0 0", "36 0 0 36 10 10") << 0.05 << 144.0;
        QTest::newRow("unless every picture counts")
            << pageWith(800, 600, "400 0 0 300 0 0", "36 0 0 36 10 10") << 0.0 << 1000.0;
        QTest::newRow("no picture big enough") << pageWith(80, 60, "40 0 0 30 0 0") << 0.05 << 0.0;
    }
    void resolution()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(double, share);
        QFETCH(double, expected);
        auto doc = PdfDocument::open(pdf);
        QVERIFY(doc);
        QVERIFY2(qAbs(doc->page(0)->imageResolution(share) - expected) < 0.5,
                 qPrintable(QString::number(doc->page(0)->imageResolution(share))));
    }

    // A document that goes takes out of the shared store what was kept of
    // its pictures for drawing them again: the pictures and their decoded
    // pixels (9 MB here), which would otherwise stay until newer entries
    // pushed them out. Recognition draws a copy of every page it reads.
    void decodedPicturesGoWithTheirDocument_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::newRow("a page's copy") << true;
        QTest::newRow("the document") << false;
    }
    void decodedPicturesGoWithTheirDocument()
    {
        QFETCH(bool, copy);
        const qint64 before = mupdfstore::bytes();
        QVERIFY(before >= 0);
        auto doc = PdfDocument::open(pageWith(3000, 3000, "400 0 0 300 0 0"));
        QVERIFY(doc);
        {
            PdfPagePtr page = copy ? doc->page(0)->copy() : doc->page(0);
            QVERIFY(page);
            QVERIFY(page->imageResolution(0.05) > 0);
            PdfRenderOptions o;
            o.scale = 8; // 3200 x 2400: every pixel of the picture is decoded
            o.grey = true;
            QVERIFY(!page->render(o).isNull());
            QVERIFY2(mupdfstore::bytes() - before >= 9'000'000,
                     qPrintable(QString::number(mupdfstore::bytes() - before)));
            if (!copy)
                doc.reset();
        }
        QVERIFY2(mupdfstore::bytes() - before < 100'000, qPrintable(QString::number(mupdfstore::bytes() - before)));
    }
};

QTEST_MAIN(TestPageImages)
#include "tst_pageimages.moc"
