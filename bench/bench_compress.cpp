// Driver for bench/compress-compare.sh: makes the benchmark documents,
// compresses a file at a level and compares two page pictures.
//
//   bench_compress make-scan OUT.pdf        20-page colour scan, 300 dpi
//   bench_compress make-mixed OUT.pdf       20 pages of text with photos
//   bench_compress make-text OUT.pdf        4 pages of text in this system's
//                                           own font, with a watermark
//   bench_compress make-editor OUT.pdf      a blank page with a line of text
//                                           and what an editor keeps for
//                                           itself: 750 KB of page-piece data
//                                           and an XMP thumbnail
//   bench_compress make-pdfx OUT.pdf [ICC]  two small CMYK scans claiming
//                                           PDF/X, with a CMYK output-intent
//                                           profile (ICC, or 390 KB of noise)
//   bench_compress make-masked OUT.pdf      a 781 x 627 photo with a soft
//                                           mask at 300 ppi, and text
//   bench_compress compress IN OUT LEVEL [grey]
//                                           prints: bytes seconds kept
//   bench_compress diff A.png B.png         prints the mean absolute
//                                           difference per channel (0..255)
#include "BenchSupport.h"
#include "Operations/PDFOps.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

namespace {

using benchsupport::line;

// A photo-like picture: smooth colour fields, soft blobs and sensor noise.
QImage photo(int w, int h, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage img(w, h, QImage::Format_RGB888);
    // A soft spot: centre and size in pixels, colour from 0 to 255 per channel.
    struct Blob {
        double x, y, r, cr, cg, cb;
    };
    std::vector<Blob> blobs;
    // Inside braces the draws happen from left to right, so a seed gives the same blobs with every
    // compiler. The size lies between 0.1 and 0.45 of the width.
    for (int i = 0; i < 7; ++i)
        blobs.push_back({rng.bounded(double(w)), rng.bounded(double(h)), (0.1 + rng.bounded(0.35)) * w,
                         rng.bounded(255.0), rng.bounded(255.0), rng.bounded(255.0)});
    const double a = rng.bounded(6.28);
    for (int y = 0; y < h; ++y) {
        // Each row is fetched by itself because QImage pads rows to four bytes: 781 pixels take
        // 2343 bytes but occupy 2344.
        uchar* row = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // Position along a gradient in direction a; dividing by w + h keeps it between -1 and
            // 1 whatever the size of the picture.
            const double t = (std::cos(a) * x + std::sin(a) * y) / (w + h);
            double r = 90 + 120 * t, g = 130 + 60 * std::sin(6 * t), b = 200 - 110 * t;
            for (const Blob& bl : blobs) {
                const double dx = x - bl.x, dy = y - bl.y;
                // A bell curve whose spread is half of r: the weight is 1 at the centre and
                // exp(-2), about 0.14, at distance r, so a blob fades out with no visible edge.
                const double k = std::exp(-(dx * dx + dy * dy) / (2 * bl.r * bl.r / 4));
                // The blobs are mixed in one after the other, so a later one covers the earlier
                // ones where they overlap.
                r = r * (1 - k) + bl.cr * k;
                g = g * (1 - k) + bl.cg * k;
                b = b * (1 - k) + bl.cb * k;
            }
            // Fine texture and noise, as a camera gives.
            const double tex = 10 * std::sin(x * 0.21 + std::sin(y * 0.05) * 3) * std::cos(y * 0.17);
            // From -8 to 8, one value for all three channels, so the grain is in brightness only.
            const int n = int(rng.bounded(17)) - 8;
            // The sum can leave the range of a byte; clamping before the cast keeps a bright 260
            // at 255 instead of wrapping it to 4.
            row[3 * x + 0] = uchar(std::clamp(int(r + tex + n), 0, 255));
            row[3 * x + 1] = uchar(std::clamp(int(g + tex + n), 0, 255));
            row[3 * x + 2] = uchar(std::clamp(int(b + tex + n), 0, 255));
        }
    }
    return img;
}

// Each page is drawn as one picture of 2480 x 3508 pixels, A4 at 300 dpi, and wrapped into a PDF
// page. Returns false when a page cannot be made or the file cannot be written.
bool makeScan(const QString& path)
{
    auto doc = PdfDocument::create();
    const QRectF a4(0, 0, 595, 842);
    for (int p = 0; p < 20; ++p) {
        // Each page has a seed of its own, so the pages differ from each other but come out the
        // same on the next run.
        QRandomGenerator rng(1000 + p);
        QImage page(2480, 3508, QImage::Format_RGB888);
        // Off-white paper with grain.
        for (int y = 0; y < page.height(); ++y) {
            uchar* row = page.scanLine(y);
            // Every channel gets its own value from 240 to 249, so the grain is slightly coloured.
            for (int x = 0; x < page.width() * 3; ++x)
                row[x] = uchar(240 + rng.bounded(10));
        }
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(46);
        painter.setFont(font);
        painter.setPen(QColor(30, 30, 40));
        int y = 300;
        // 22 lines at a step of 70 leave y at 300 + 1540 = 1840. The photo then covers 1880 to
        // 3080 and the blue line stands at 3180, all within the 3508 rows.
        for (int i = 0; i < 22; ++i, y += 70)
            painter.drawText(300, y, line(rng, 9));
        // The photo has half the pixels of the area it is drawn to (940 x 600 on 1880 x 1200), so
        // it carries less detail than the scan's resolution could.
        painter.drawImage(QRect(300, y + 40, 1880, 1200), photo(940, 600, 77 + p));
        painter.setPen(QColor(20, 40, 160));
        painter.drawText(300, y + 1340, line(rng, 6));
        // The painter has to let go of the picture before fromImage() reads it.
        painter.end();
        auto pg = PdfPage::fromImage(page, a4, 0.9, false);
        if (!pg)
            return false;
        doc->insertPage(pg, p);
    }
    return doc->write(path);
}

// Unlike makeScan(), this keeps text as text and places two photos on each page as images of their
// own, so compression meets both kinds of content on one page.
bool makeMixed(const QString& path)
{
    auto doc = PdfDocument::create();
    const QRectF a4(0, 0, 595, 842);
    for (int p = 0; p < 20; ++p) {
        QRandomGenerator rng(5000 + p);
        // The seeds run from 300 and from 600, so with 20 pages no photo is used twice.
        const QImage a = photo(1200, 900, 300 + p), b = photo(1000, 1000, 600 + p);
        auto blank = PdfPage::blank(a4);
        auto pg = blank->redrawn(
            [](const PdfAnnotation&) { return false; },
            [&](PdfCanvas& canvas) {
                canvas.setFillColor(Qt::black);
                // The first 16 lines end at 800 - 15 * 15 = 575, above the photos, whose tops are
                // at 549 and 560. Their lower edges are at 360 and 340, and the second block runs
                // from 320 down to 65.
                double y = 800;
                for (int i = 0; i < 16; ++i, y -= 15)
                    canvas.showText(line(rng, 10), PdfCanvas::Font::Regular, 11, QTransform::fromTranslate(50, y));
                // 1200 pixels over 252 points, which is 3.5 inches, make about 343 ppi; the square
                // photo below has 1000 over 220 points, about 327 ppi.
                canvas.drawImage(a, QRectF(50, 360, 252, 189), 0.92);
                canvas.drawImage(b, QRectF(320, 340, 220, 220), 0.92);
                y = 320;
                for (int i = 0; i < 18; ++i, y -= 15)
                    canvas.showText(line(rng, 10), PdfCanvas::Font::Regular, 11, QTransform::fromTranslate(50, y));
            });
        if (!pg)
            return false;
        doc->insertPage(pg, p);
    }
    return doc->write(path);
}

// Text as this system writes it (recognised scans, notes, watermarks): its
// built-in fonts, embedded whole.
bool makeText(const QString& path)
{
    auto doc = PdfDocument::create();
    const QRectF a4(0, 0, 595, 842);
    for (int p = 0; p < 4; ++p) {
        QRandomGenerator rng(9000 + p);
        auto blank = PdfPage::blank(a4);
        auto pg = blank->redrawn([](const PdfAnnotation&) { return false; },
                                 [&](PdfCanvas& canvas) {
                                     canvas.setFillColor(Qt::black);
                                     double y = 800;
                                     // The 48 lines run from 800 down to 95, which fills the page
                                     // without leaving it.
                                     for (int i = 0; i < 48; ++i, y -= 15)
                                         canvas.showText(line(rng, 10), PdfCanvas::Font::Regular, 11,
                                                         QTransform::fromTranslate(50, y));
                                 });
        if (!pg)
            return false;
        doc->insertPage(pg, p);
    }
    PDFOps::Watermark mark;
    mark.text = QStringLiteral("TASLAK");
    // Added once all pages are in, since it works on the document and not on a single page.
    PDFOps::watermark(*doc, mark);
    return doc->write(path);
}

// A PDF of the given object bodies (object 1 the catalogue, 2 the page
// tree), with its cross-reference table.
bool writeRaw(const QString& path, const QList<QByteArray>& objects)
{
    // The four bytes above 127 in the second line mark the file as binary for programs that move
    // it about.
    QByteArray out = "%PDF-1.6\n%\xe2\xe3\xcf\xd3\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object's number is written, because the table must point
        // at that number. The header is 15 bytes long, so object 1 starts at 15.
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    // The table has one entry more than there are objects: entry 0 heads the list of free numbers.
    // /Size in the trailer counts it too.
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Readers find an entry by its place, so each must be exactly 20 bytes, the space before the
    // line break included: offset 15 becomes "0000000015 00000 n ".
    for (qsizetype o : offsets)
        out += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    // /Info names the last object, so every caller has to put its information dictionary at the
    // end of the list.
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R /Info " +
           QByteArray::number(objects.size()) + " 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    QFile f(path);
    // True only when every byte was taken by the file.
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

// Makes the body of a stream object. /Length counts the data alone, without the line break before
// "endstream"; a filter named in `dict` must already have been applied to the data.
QByteArray rawStream(const QByteArray& dict, const QByteArray& data)
{
    return "<< " + dict + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// qCompress puts the unpacked size in four bytes before the zlib stream; /FlateDecode expects the
// bare stream, so they are cut off.
QByteArray zlib(const QByteArray& raw) { return qCompress(raw, 9).mid(4); }

// Random bytes that deflate can hardly shrink, so a stream made from them keeps about its stated
// size in the file. The seed makes them the same on each run.
QByteArray noise(int bytes, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray b(bytes, Qt::Uninitialized);
    for (char& c : b)
        c = char(rng.bounded(256));
    return b;
}

// Wraps XMP properties in a packet with the namespaces used here. `attributes` is put straight
// into the open rdf:Description tag, so it must be empty or begin with a space; `body` becomes the
// element's content.
QByteArray xmpPacket(const QByteArray& attributes, const QByteArray& body)
{
    return "<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
           "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:xmpGImg=\"http://ns.adobe.com/xap/1.0/g/img/\" "
           "xmlns:pdfx=\"http://ns.adobe.com/pdfx/1.3/\" xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\"" +
           attributes + ">" + body + "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
}

// As Illustrator saves a page: its private copy of the artwork beside it.
bool makeEditor(const QString& path)
{
    QByteArray thumb;
    QBuffer buf(&thumb);
    buf.open(QIODevice::WriteOnly);
    // The size must agree with the width and height written into the XMP below.
    photo(256, 256, 3).save(&buf, "JPG", 90);
    const QByteArray xmp =
        xmpPacket("", "<xmp:CreatorTool>Adobe Illustrator</xmp:CreatorTool><xmp:Thumbnails>"
                      "<rdf:Alt><rdf:li rdf:parseType=\"Resource\"><xmpGImg:width>256</xmpGImg:width>"
                      "<xmpGImg:format>JPEG</xmpGImg:format><xmpGImg:image>" +
                          thumb.toBase64() + "</xmpGImg:image></rdf:li></rdf:Alt></xmp:Thumbnails>");
    // The page reaches the private data through this entry alone; nothing it draws refers to
    // objects 7 to 10.
    const QByteArray piece = "/PieceInfo << /Illustrator << /LastModified (D:20240101000000Z) /Private 7 0 R >> >>";
    // An object's number is its place in this list, so putting one in between shifts every
    // reference after it. Object 7 leads to the streams 8 to 10, whose noise adds up to 750,000
    // bytes, and 11 is the information dictionary.
    return writeRaw(
        path,
        {
            "<< /Type /Catalog /Pages 2 0 R /Metadata 6 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> "
            ">> " +
                piece + " /LastModified (D:20240101000000Z) >>",
            rawStream("", "BT /F1 14 Tf 72 770 Td (Bos sayfa) Tj ET"),
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
            rawStream("/Type /Metadata /Subtype /XML", xmp),
            "<< /AIMetaData 8 0 R /AIPrivateData1 9 0 R /AIPrivateData2 10 0 R /NumBlock 2 /ContainerVersion 11 >>",
            rawStream("", "%!PS-Adobe-3.0\n%%Creator: Adobe Illustrator(R) 24.0\n"),
            rawStream("/Filter /FlateDecode", zlib(noise(400000, 1))),
            rawStream("/Filter /FlateDecode", zlib(noise(350000, 2))),
            "<< /Producer (Adobe PDF library 15.00) /Creator (Adobe Illustrator 24.0) >>",
        });
}

// Turns the photo into four bytes a pixel by plain arithmetic, without a colour profile, and
// without the padding of the picture's rows.
QByteArray cmykScan(int w, int h, quint32 seed)
{
    const QImage img = photo(w, h, seed);
    QByteArray cmyk;
    cmyk.reserve(qsizetype(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const uchar* row = img.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int r = row[3 * x], g = row[3 * x + 1], b = row[3 * x + 2];
            // Black takes what the brightest channel lacks, and the others hold the rest: (200,
            // 150, 100) gives k = 55 and c, m, y = 0, 50, 100. No value can fall below 0, since
            // none of r, g, b exceeds the largest.
            const int k = 255 - std::max({r, g, b});
            cmyk.append(char(255 - r - k)).append(char(255 - g - k)).append(char(255 - b - k)).append(char(k));
        }
    }
    return cmyk;
}

// Two small scans in CMYK, printed to PDF/X with the printer's profile.
bool makePdfX(const QString& path, const QString& profilePath)
{
    QByteArray profile;
    QFile icc(profilePath);
    if (!profilePath.isEmpty() && icc.open(QIODevice::ReadOnly))
        profile = icc.readAll();
    // Covers no path given, a file that cannot be opened and an empty one alike, so the output
    // intent always has data to point at.
    if (profile.isEmpty())
        profile = noise(390000, 5);
    // The attribute begins with a space because xmpPacket() puts it right behind the last
    // namespace.
    const QByteArray xmp = xmpPacket(" pdfx:GTS_PDFXVersion=\"PDF/X-1:2001\"",
                                     "<pdfxid:GTS_PDFXVersion>PDF/X-1a:2001</pdfxid:GTS_PDFXVersion>"
                                     "<pdfx:GTS_PDFXConformance>PDF/X-1a:2001</pdfx:GTS_PDFXConformance>");
    // Five fixed objects come first, and each page then adds three, which is why /Kids can name 6
    // and 9 before the pages exist. More pages or another fixed object would change /Kids, and
    // more pages /Count too.
    QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R /Metadata 3 0 R /OutputIntents [<< /Type /OutputIntent /S /GTS_PDFX "
        "/OutputConditionIdentifier (FOGRA39) /RegistryName (http://www.color.org) /DestOutputProfile 4 0 R >>] >>",
        "<< /Type /Pages /Kids [6 0 R 9 0 R] /Count 2 >>",
        rawStream("/Type /Metadata /Subtype /XML", xmp),
        rawStream("/N 4 /Alternate /DeviceCMYK", profile),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    for (int p = 0; p < 2; ++p) {
        // The page's own number; its content and picture follow directly. The first page is 6 with
        // content 7 and picture 8, the second 9 with 10 and 11.
        const int page = int(objects.size()) + 1;
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 420 298] /TrimBox [0 0 420 298] /Contents " +
                       QByteArray::number(page + 1) + " 0 R /Resources << /Font << /F1 5 0 R >> /XObject << /Im0 " +
                       QByteArray::number(page + 2) + " 0 R >> >> >>";
        objects << rawStream("", "q 300 0 0 200 20 60 cm /Im0 Do Q BT /F1 12 Tf 20 30 Td (Tarama " +
                                     QByteArray::number(p + 1) + ") Tj ET");
        // 625 pixels over 300 points give 150 ppi. The size stands both in this dictionary and in
        // the cmykScan() call, and the two must agree.
        objects << rawStream("/Type /XObject /Subtype /Image /Width 625 /Height 417 /ColorSpace /DeviceCMYK "
                             "/BitsPerComponent 8 /Filter /FlateDecode",
                             zlib(cmykScan(625, 417, 40 + quint32(p))));
    }
    // Appended last because writeRaw() takes the last object as /Info.
    objects << "<< /Producer (Kivora bench) /GTS_PDFXVersion (PDF/X-1:2001) /GTS_PDFXConformance (PDF/X-1a:2001) "
               "/Trapped /False >>";
    return writeRaw(path, objects);
}

// A photo cut out with a soft mask (as pdfTeX embeds a PNG with alpha),
// drawn at 300 ppi, with a caption.
bool makeMasked(const QString& path)
{
    // The image and mask dictionaries below repeat these two numbers as text, so they have to
    // change together.
    const int w = 781, h = 627;
    const QImage img = photo(w, h, 9);
    QByteArray rgb, alpha;
    rgb.reserve(qsizetype(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // Copies w * 3 bytes of each row and leaves out its padding, which would shift every
        // following row in the PDF image.
        rgb.append(reinterpret_cast<const char*>(img.constScanLine(y)), w * 3);
        for (int x = 0; x < w; ++x) {
            // Distance from the centre measured in half-widths and half-heights: 0 in the middle,
            // 1 where the ellipse touches the picture's edges.
            const double d = std::hypot((x - w / 2.0) / (w / 2.0), (y - h / 2.0) / (h / 2.0));
            // Opaque up to d = 0.975, then a narrow soft rim: d = 0.99 gives 0.01 * 40 * 255 =
            // 102, and from d = 1 outwards, corners included, the picture is clear.
            alpha.append(char(std::clamp(int((1.0 - d) * 40 * 255), 0, 255)));
        }
    }
    // Numbers follow the places in this list again: the picture is 6 and names its mask as 7. 781
    // pixels over 187.4 points make the 300 ppi.
    return writeRaw(
        path,
        {
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> "
            "/XObject << /Im0 6 0 R >> >> >>",
            rawStream("", "q 187.4 0 0 150.5 72 500 cm /Im0 Do Q BT /F1 12 Tf 72 470 Td (Maskeli resim) Tj ET"),
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
            rawStream(
                "/Type /XObject /Subtype /Image /Width 781 /Height 627 /ColorSpace /DeviceRGB /BitsPerComponent 8 "
                "/Filter /FlateDecode /SMask 7 0 R",
                zlib(rgb)),
            rawStream(
                "/Type /XObject /Subtype /Image /Width 781 /Height 627 /ColorSpace /DeviceGray /BitsPerComponent 8 "
                "/Filter /FlateDecode",
                zlib(alpha)),
            "<< /Producer (Kivora bench) >>",
        });
}

// Compares two pictures byte by byte and prints the average difference: 0.000 for equal ones,
// 3.000 when every channel is off by 3. Returns 2 when either cannot be read, so no figure is
// printed.
int diff(const QString& a, const QString& b)
{
    QImage x(a), y(b);
    if (x.isNull() || y.isNull())
        return 2;
    x = x.convertToFormat(QImage::Format_RGB888);
    // The second picture is brought to the first one's size, so both have the same rows and
    // columns to walk through; the first argument sets the scale of the comparison.
    y = y.convertToFormat(QImage::Format_RGB888).scaled(x.size());
    double total = 0;
    for (int r = 0; r < x.height(); ++r) {
        const uchar* p = x.constScanLine(r);
        const uchar* q = y.constScanLine(r);
        for (int i = 0; i < x.width() * 3; ++i)
            total += std::abs(int(p[i]) - int(q[i]));
    }
    // The product starts from a double, so large pictures do not overflow an int.
    std::printf("%.3f\n", total / (double(x.width()) * x.height() * 3));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QGuiApplication, which picks its platform when made; fonts and painting
    // then work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("make-scan"))
        return makeScan(args[2]) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("make-mixed"))
        return makeMixed(args[2]) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("make-text"))
        return makeText(args[2]) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("make-editor"))
        return makeEditor(args[2]) ? 0 : 1;
    // The profile is optional; an empty path makes makePdfX() use noise in its place.
    if (args.size() >= 3 && args[1] == QLatin1String("make-pdfx"))
        return makePdfX(args[2], args.size() >= 4 ? args[3] : QString()) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("make-masked"))
        return makeMasked(args[2]) ? 0 : 1;
    if (args.size() >= 4 && args[1] == QLatin1String("diff"))
        return diff(args[2], args[3]);
    if (args.size() >= 5 && args[1] == QLatin1String("compress")) {
        // An unknown level ends with 2, as wrong usage does, before any file is touched.
        const auto level = PDFOps::compressLevel(args[4]);
        if (!level)
            return 2;
        const bool grey = args.size() >= 6 && args[5] == QLatin1String("grey");
        try {
            QElapsedTimer t;
            t.start();
            const auto r = PDFOps::compress(args[2], *level, grey, std::nullopt, args[3]);
            // The clock is read after compress() has returned, so the time covers the whole call.
            std::printf("%lld %.3f %d\n", (long long)r.after, t.nsecsElapsed() / 1e9, r.keptOriginal ? 1 : 0);
        } catch (const PDFOps::Error& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: see the top of bench_compress.cpp\n");
    return 2;
}
