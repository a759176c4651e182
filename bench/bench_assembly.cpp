// Driver for bench/assembly-compare.sh: runs merge and PDF-to-images the
// way the tools do, and makes generated inputs.
//
//   bench_assembly merge OUT IN...            PDFOps::merge, prints seconds
//   bench_assembly topng IN FOLDER DPI [jpeg] PDFOps::pdfToImages, prints seconds
//   bench_assembly make-inputs FOLDER N PAGES N generated PDFs of PAGES pages
//
// Without arguments it prints the usage and exits 0 (run-all runs it so).

#include "Operations/PDFOps.h"

#include "../tests/Platform/RawPdf.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <cstdio>
#include <zlib.h>

namespace {

// Packs bytes into a zlib stream, the form /FlateDecode reads. compressBound gives the largest
// size the result can reach, so the buffer is big enough before the packing starts; the answer is
// empty when zlib reports an error.
QByteArray deflate(const QByteArray& in)
{
    uLongf len = compressBound(uLong(in.size()));
    QByteArray out(qsizetype(len), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(in.constData()),
                  uLong(in.size()), 6) != Z_OK)
        return {};
    // compress2 has put the real length into len; without this cut the unused, uninitialised tail
    // would end up in the PDF stream.
    out.resize(qsizetype(len));
    return out;
}

// A document like an office export: pages of text in two fonts, one photo
// shared by all pages and a small picture of each page's own, a link from
// every page to the first and a form field on the first.
QByteArray makeInput(int seed, int pages)
{
    QRandomGenerator rng{quint32(seed)};
    rawpdf::Builder b;
    // Numbers are reserved before the bodies exist because pages name the tree as their parent
    // while the tree lists the pages; set() fills both in at the end.
    const int catalog = b.reserve();
    const int tree = b.reserve();
    const int f1 = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int f2 = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Times-Bold /Encoding /WinAnsiEncoding >>");

    QImage photo(800, 600, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the picture is encoded below.
        QPainter p(&photo);
        QLinearGradient g(0, 0, 800, 600);
        // The hue follows the seed, so documents differ in their photo: seed 10 gives 370 % 360 =
        // 10 here and 910 % 360 = 190 for the other end.
        g.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 200, 230));
        g.setColorAt(1, QColor::fromHsv(seed * 91 % 360, 180, 90));
        p.fillRect(photo.rect(), g);
        for (int i = 0; i < 60; ++i) {
            p.setBrush(QColor::fromRgb(rng.generate()));
            p.drawEllipse(QPointF(rng.bounded(800), rng.bounded(600)), rng.bounded(10, 80), rng.bounded(10, 80));
        }
    }
    QByteArray jpeg;
    {
        QBuffer buf(&jpeg);
        buf.open(QIODevice::WriteOnly);
        photo.save(&buf, "jpeg", 85);
    }
    // The JPEG bytes go in as they are, as /DCTDecode expects; width and height here must match
    // the QImage above.
    const int image = b.stream("/Type /XObject /Subtype /Image /Width 800 /Height 600 /ColorSpace /DeviceRGB "
                               "/BitsPerComponent 8 /Filter /DCTDecode",
                               jpeg);
    // All page numbers are taken up front, since the field and every link point at the first page.
    // That needs `pages` to be at least 1.
    QList<int> pageNums;
    for (int i = 0; i < pages; ++i)
        pageNums << b.reserve();
    // The seed is part of the field's name (seed 3 gives "ad3"), so the fields of different inputs
    // do not share a name when merged.
    const int field =
        b.add("<< /Type /Annot /Subtype /Widget /FT /Tx /T (ad" + QByteArray::number(seed) +
              ") /V (deger) /Rect [72 60 272 80] /DA (/Helv 10 Tf 0 g) /P " + rawpdf::ref(pageNums[0]) + " >>");
    static const char* const words[] = {"lorem", "ipsum", "dolor", "sit",     "amet",   "consectetur", "adipiscing",
                                        "elit",  "sed",   "do",    "eiusmod", "tempor", "incididunt",  "labore"};
    QByteArray kids;
    for (int i = 0; i < pages; ++i) {
        QByteArray text = "BT /F2 18 Tf 72 790 Td (Belge " + QByteArray::number(seed) + " sayfa " +
                          QByteArray::number(i + 1) + ") Tj ET\nBT /F1 10 Tf 72 760 Td 12 TL\n";
        // The ' operator steps down by the leading of 12 and then shows its string, so the first
        // line stands at 748 and the 45th at 760 - 45 * 12 = 220.
        for (int line = 0; line < 45; ++line) {
            QByteArray l;
            // Whole words are added until 85 characters are reached, so a line may run a little
            // over. The words hold no brackets or backslashes and need no escaping.
            while (l.size() < 85)
                l += QByteArray(words[rng.bounded(int(std::size(words)))]) + " ";
            text += "(" + l + ") '\n";
        }
        text += "ET\nq 240 0 0 180 300 80 cm /Im Do Q\nq 60 0 0 60 72 100 cm /Own Do Q\n";
        // Random pixels hardly compress, and they differ from page to page, so no two pages can
        // share this picture.
        QByteArray own(32 * 32 * 3, Qt::Uninitialized);
        for (char& ch : own)
            ch = char(rng.bounded(256));
        const int small = b.stream("/Type /XObject /Subtype /Image /Width 32 /Height 32 /ColorSpace /DeviceRGB "
                                   "/BitsPerComponent 8 /Filter /FlateDecode",
                                   deflate(own));
        const int content = b.stream("/Filter /FlateDecode", deflate(text));
        const int link = b.add("<< /Type /Annot /Subtype /Link /Rect [72 30 172 50] /Border [0 0 0] /Dest [" +
                               rawpdf::ref(pageNums[0]) + " /Fit] >>");
        QByteArray annots = rawpdf::ref(link);
        // The field's widget hangs on the first page alone, the page its /P entry names.
        if (i == 0)
            annots += " " + rawpdf::ref(field);
        b.set(pageNums[i], "<< /Type /Page /Parent " + rawpdf::ref(tree) +
                               " /MediaBox [0 0 595 842] /Resources << /Font << /F1 " + rawpdf::ref(f1) + " /F2 " +
                               rawpdf::ref(f2) + " /Helv " + rawpdf::ref(f1) + " >> /XObject << /Im " +
                               rawpdf::ref(image) + " /Own " + rawpdf::ref(small) + " >> >> /Contents " +
                               rawpdf::ref(content) + " /Annots [" + annots + "] >>");
        kids += rawpdf::ref(pageNums[i]) + " ";
    }
    // The tree comes after the loop because only then is the list of kids complete.
    b.set(tree, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + rawpdf::ref(tree) + " /AcroForm << /Fields [" + rawpdf::ref(field) +
                       "] /DR << /Font << /Helv " + rawpdf::ref(f1) + " >> >> >> >>");
    return b.build(catalog);
}

int usage()
{
    std::printf("usage: bench_assembly merge OUT IN... | topng IN FOLDER DPI [jpeg] | make-inputs FOLDER N PAGES\n"
                "(bench/assembly-compare.sh runs it against qpdf and pdftoppm)\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen by the caller wins; the variable has to be set before QGuiApplication
    // reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    try {
        const QString mode = args[0];
        QElapsedTimer timer;
        if (mode == "merge" && args.size() >= 3) {
            timer.start();
            PDFOps::merge(args.mid(2), args[1]);
            std::printf("%.3f\n", timer.nsecsElapsed() / 1e9);
            return 0;
        }
        if (mode == "topng" && args.size() >= 4) {
            timer.start();
            // Loading lies inside the timed stretch, so the figure covers opening the file as well
            // as drawing it.
            auto doc = PDFOps::load(args[1]);
            // value(4) gives an empty string when the argument is left out, which means PNG.
            const auto format = args.value(4) == "jpeg" ? PDFOps::ImageFormat::jpeg : PDFOps::ImageFormat::png;
            const QStringList files = PDFOps::pdfToImages(*doc, "sayfa", format, args[3].toDouble(), args[2]);
            std::printf("%.3f %lld\n", timer.nsecsElapsed() / 1e9, (long long)files.size());
            return 0;
        }
        if (mode == "make-inputs" && args.size() == 4) {
            QDir().mkpath(args[1]);
            // Seeds and file names both count from 1, padded to three digits: the first file is
            // girdi-001.pdf.
            for (int i = 0; i < args[2].toInt(); ++i)
                rawpdf::save(
                    makeInput(i + 1, args[3].toInt()),
                    QDir(args[1]).filePath(QStringLiteral("girdi-%1.pdf").arg(i + 1, 3, 10, QLatin1Char('0'))));
            return 0;
        }
        // usage() returns 0, so a call with wrong arguments exits with 2 while one without
        // arguments exits with 0.
        return usage() + 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
