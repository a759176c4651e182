// Images to PDF pages and PDF pages to image files.

#include "Operations/Convert.h"
#include "Operations/Files.h"
#include "Operations/OpError.h"
#include "Operations/Render.h"
#include "OpsTestSupport.h"
#include "Platform/Image/ImageReader.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using PDFOps::ImageFormat;
using PDFOps::OpError;

namespace {

// --- picture files made here ---

void le16(QByteArray& b, int v)
{
    // Low byte first: 0x0112 becomes 12 01. Bits above the lowest 16 are dropped without notice.
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}
void le32(QByteArray& b, quint32 v)
{
    // Shifts by 0, 8, 16 and 24, so the lowest byte is appended first.
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}
void put32(QByteArray& b, qsizetype at, quint32 v)
{
    // Overwrites four bytes in place and does not make room for them, so callers must have
    // appended a placeholder at this offset with le32 first.
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

// A baseline uncompressed RGB TIFF with one page per picture.
QByteArray multiPageTiff(const QList<QImage>& pages)
{
    // The explicit length keeps the zero byte, which would otherwise end the C string after three
    // characters.
    QByteArray out("II*\0", 4);
    // Offset of the four-byte field that must point at the next page directory. It starts in the
    // file header and moves to the end of each directory, so the pages form a chain. With a first
    // page of 60 × 40, its pixels fill bytes 8 to 7207, the sample sizes 7208 to 7213, and the
    // field at offset 4 is patched to 7214.
    qsizetype link = out.size();
    le32(out, 0);
    for (const QImage& page : pages) {
        const QImage img = page.convertToFormat(QImage::Format_RGB888);
        const int w = img.width(), h = img.height();
        const quint32 dataAt = quint32(out.size());
        // Rows are copied one at a time because QImage pads scan lines to a multiple of four
        // bytes. A row 30 pixels wide has 90 bytes of colour but takes 92 in memory, and the
        // padding must not reach the file.
        for (int y = 0; y < h; ++y)
            out.append(reinterpret_cast<const char*>(img.constScanLine(y)), w * 3);
        // TIFF wants directories and out-of-line values at even offsets. An odd number of pixel
        // bytes gets one filler byte.
        if (out.size() % 2)
            out.append('\0');
        // Three 16-bit sample sizes take six bytes and do not fit the four-byte value field of a
        // directory entry, so they are stored here and entry 258 holds their offset.
        const quint32 bpsAt = quint32(out.size());
        le16(out, 8);
        le16(out, 8);
        le16(out, 8);
        // The directory starts at the current end, so the link is patched here, after the sample
        // sizes and before the entry count.
        put32(out, link, quint32(out.size()));
        struct Entry {
            int tag, type;
            quint32 count, value;
        };
        // The entries must stay in ascending tag order. Type 3 is a 16-bit value and type 4 a
        // 32-bit one. Rows per strip equals the height, so the whole picture is one strip of w * h
        // * 3 bytes, 7200 for 60 × 40.
        const Entry entries[] = {{256, 4, 1, quint32(w)}, {257, 4, 1, quint32(h)}, {258, 3, 3, bpsAt},
                                 {259, 3, 1, 1},          {262, 3, 1, 2},          {273, 4, 1, dataAt},
                                 {277, 3, 1, 3},          {278, 4, 1, quint32(h)}, {279, 4, 1, quint32(w * h * 3)},
                                 {284, 3, 1, 1}};
        le16(out, int(std::size(entries)));
        for (const Entry& e : entries) {
            le16(out, e.tag);
            le16(out, e.type);
            le32(out, e.count);
            // A single 16-bit value sits in the first two bytes of the field and is padded with
            // zeros. Entry 258 is also type 3, but its count of 3 sends it to the other branch,
            // where the value is an offset.
            if (e.type == 3 && e.count == 1) {
                le16(out, int(e.value));
                le16(out, 0);
            } else {
                le32(out, e.value);
            }
        }
        // The zero after the entries means that no directory follows. If another page comes, the
        // next pass overwrites it with that page's directory offset.
        link = out.size();
        le32(out, 0);
    }
    return out;
}

// A GIF with one full-size frame per picture (at most 256 colours in all),
// LZW-coded with 9-bit codes and a clear code every 254 pixels.
QByteArray multiFrameGif(const QList<QImage>& frames)
{
    // One palette serves all frames. Colours get their index in order of first appearance, so red,
    // green and blue frames use 0, 1 and 2.
    QList<QRgb> palette;
    auto indexOf = [&](QRgb c) {
        c |= 0xff000000u;
        qsizetype i = palette.indexOf(c);
        if (i < 0) {
            palette.append(c);
            i = palette.size() - 1;
        }
        // Once the table is full, further colours all fall on entry 255 and would show wrongly,
        // hence the limit of 256 colours for the input.
        return int(qMin<qsizetype>(i, 255));
    };
    // All frames are indexed before any output, because the colour table comes ahead of the frames
    // in the file and must be complete by then.
    QList<QByteArray> indexed;
    for (const QImage& f : frames) {
        const QImage img = f.convertToFormat(QImage::Format_RGB32);
        QByteArray px;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                px.append(char(indexOf(img.pixel(x, y))));
        indexed.append(px);
    }
    // The first frame's size is written for every frame, so the list must not be empty and the
    // pictures must all have the same size.
    const int w = frames.first().width(), h = frames.first().height();
    QByteArray out("GIF89a");
    le16(out, w);
    le16(out, h);
    // The flags announce a global colour table of 256 entries, so the loop below must write
    // exactly 256 triples. Unused entries are black.
    out.append(char(0xF7));
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // The length is given because the block contains zero bytes. Its loop count of 0 means repeat
    // for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QByteArray& px : indexed) {
        // The frame delay is 10 hundredths of a second, low byte first. No colour is marked
        // transparent.
        out.append("\x21\xF9\x04\x04\x0A\x00\x00\x00", 8);
        out.append(char(0x2C));
        le16(out, 0);
        le16(out, 0);
        le16(out, w);
        le16(out, h);
        out.append('\0');
        // A minimum code size of 8 makes 256 the clear code and 257 the end code, and codes start
        // at 9 bits.
        out.append(char(8));
        QByteArray bits;
        quint32 acc = 0;
        int nbits = 0;
        // Packs 9-bit codes from the lowest bit upwards. The first code, 256, emits byte 00 and
        // leaves a single 1 bit. A following code 0 then emits 01 and leaves two bits. Fewer than
        // 8 bits are pending after each call.
        auto code = [&](int c) {
            acc |= quint32(c) << nbits;
            nbits += 9;
            while (nbits >= 8) {
                bits.append(char(acc & 0xff));
                acc >>= 8;
                nbits -= 8;
            }
        };
        code(256);
        for (qsizetype i = 0; i < px.size(); ++i) {
            // Each pixel is sent as its plain code, yet a decoder still adds a table entry for
            // every code after the first. 254 pixels add entries 258 to 510, so the table is
            // cleared before it reaches 512, where codes would grow to 10 bits. The test for zero
            // avoids a second clear code right at the start.
            if (i && i % 254 == 0)
                code(256);
            code(uchar(px[i]));
        }
        code(257);
        // The end code usually stops in the middle of a byte. Without this flush its last bits
        // would be lost.
        if (nbits)
            bits.append(char(acc & 0xff));
        // A block's length is a single byte, so the data is cut into pieces of at most 255 bytes
        // and closed by a zero length. A 60 × 40 frame packs into 2713 bytes: ten full blocks and
        // one of 163.
        for (qsizetype i = 0; i < bits.size(); i += 255) {
            const int n = int(qMin<qsizetype>(255, bits.size() - i));
            out.append(char(n));
            out.append(bits.mid(i, n));
        }
        out.append('\0');
    }
    out.append(char(0x3B));
    return out;
}

// JPEG bytes with an EXIF orientation tag (6: the camera was turned a
// quarter clockwise; viewers turn the picture a quarter clockwise).
QByteArray jpegWithOrientation(const QImage& img, int orientation)
{
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "jpeg", 95);
    // The EXIF block is a small TIFF file of its own: a header pointing to offset 8, then one
    // directory with a single 16-bit entry, padded to four bytes, and a zero link to end the
    // chain.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    le16(tiff, 1);
    le16(tiff, 0x0112);
    le16(tiff, 3);
    le32(tiff, 1);
    le16(tiff, orientation);
    le16(tiff, 0);
    le32(tiff, 0);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray seg;
    seg.append(char(0xFF));
    seg.append(char(0xE1));
    // The segment length counts its own two bytes but not the FF E1 marker. The payload is 6 + 26
    // = 32 bytes, so 34 is written, high byte first, unlike the TIFF fields.
    const int len = int(payload.size()) + 2;
    seg.append(char(len >> 8));
    seg.append(char(len & 0xff));
    // The segment goes straight after the two-byte start marker, ahead of everything the encoder
    // wrote.
    return jpeg.left(2) + seg + payload + jpeg.mid(2);
}

QImage solid(int w, int h, QColor c, QImage::Format format = QImage::Format_RGB32)
{
    // A new QImage has undefined pixels until it is filled. Pass a format with alpha when the
    // colour is transparent, as the default has none.
    QImage img(w, h, format);
    img.fill(c);
    return img;
}

// A picture with a blue block in its top-left quarter on red, so that
// turning and mirroring show.
QImage marked(int w, int h)
{
    QImage img = solid(w, h, Qt::red);
    QPainter p(&img);
    // For 300 × 200 the block covers 100 × 50 pixels. Probes in the tests must stay well inside it
    // or well outside.
    p.fillRect(0, 0, w / 3, h / 4, Qt::blue);
    return img;
}

// The bounding box (in pixels) of the pixels that are clearly not white.
QRect inkBox(const QImage& image)
{
    // One channel below 200 is enough to count as ink, so pure red and pure blue do. The box
    // starts out null and uniting it with a pixel gives that pixel, so an all-white picture
    // returns an empty box.
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Page sizes are stored as single-precision numbers.
bool sameSize(const QSizeF& a, const QSizeF& b)
{
    return std::abs(a.width() - b.width()) < 0.01 && std::abs(a.height() - b.height()) < 0.01;
}

bool near(QColor a, QColor b, int tolerance = 40)
{
    // The tolerance applies to each channel separately and includes its limit. Alpha is not
    // compared. The default leaves room for JPEG loss.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// A PDF whose page i is (400 + 10 i) × 300 points, white, labelled.
QString sizedPages(const QString& path, int count)
{
    // The differing widths let a test tell from an output file which page it came from: page 0 is
    // 400 points wide, page 39 is 790.
    fixtures::Document fixture;
    for (int i = 0; i < count; ++i) {
        fixtures::Page p;
        p.label = QString::number(i + 1);
        p.mediaBox = QRectF(0, 0, 400 + 10 * i, 300);
        fixture.pages << p;
    }
    return fixtures::write(fixture, path);
}

} // namespace

// Qt Test runs the private slots one by one, and a slot with a matching _data function once per
// row. All tests write into one temporary folder that goes away with the object, so file names
// must not clash between tests unless overwriting does no harm.
class TestConvert : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counter behind names that must be unique, shared by freshFolder and imagePageGeometry.
    int m_serial = 0;
    QString path(const QString& name) { return m_dir.filePath(name); }
    // Gives each call an empty folder. Leftovers from another test would make pdfToImages choose
    // numbered names.
    QString freshFolder()
    {
        const QString f = m_dir.filePath(QStringLiteral("out-%1").arg(++m_serial));
        QDir().mkpath(f);
        return f;
    }

private slots:
    // Runs before the other tests. If it fails, Qt Test skips them all.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // For JPEG the raw value is "jpeg" but the extension is "jpg". Parsing takes only the raw
    // value in exact case, so "jpg" and "PNG" give nothing. The list of types is compared with its
    // order.
    void formatsAndTypes()
    {
        QCOMPARE(PDFOps::rawValue(ImageFormat::png), QStringLiteral("png"));
        QCOMPARE(PDFOps::rawValue(ImageFormat::jpeg), QStringLiteral("jpeg"));
        QCOMPARE(PDFOps::fileExtension(ImageFormat::png), QStringLiteral("png"));
        QCOMPARE(PDFOps::fileExtension(ImageFormat::jpeg), QStringLiteral("jpg"));
        QCOMPARE(PDFOps::imageFormat("png"), std::optional(ImageFormat::png));
        QCOMPARE(PDFOps::imageFormat("jpeg"), std::optional(ImageFormat::jpeg));
        QVERIFY(!PDFOps::imageFormat("jpg"));
        QVERIFY(!PDFOps::imageFormat("PNG"));
        QCOMPARE(PDFOps::imageTypes, QStringList({"image/jpeg", "image/png", "image/heic", "image/heif", "image/tiff",
                                                  "image/bmp", "image/gif", "image/webp", "image/*"}));
    }

    void isImageFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("image");
        for (const char* n : {"a.jpg", "a.JPG", "a.jpeg", "a.png", "a.heic", "a.HEIC", "a.heif", "a.tif", "a.TIF",
                              "a.TIFF", "a.gif", "a.bmp", "a.webp", "Fotoğraf İZMİR.JPG", "/bir/yer/a.b.png"})
            QTest::newRow(n) << QString::fromUtf8(n) << true;
        // Only the last suffix counts, and a name that is nothing but a suffix, such as ".png", is
        // not a picture.
        for (const char* n : {"a.pdf", "a.PDF", "a.txt", "a", "a.", ".png", "a.docx", "klasör/a"})
            QTest::newRow(n) << QString::fromUtf8(n) << false;
    }
    void isImageFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, image);
        // Case is folded the same way in every locale.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        const bool result = PDFOps::isImageFile(name);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the Turkish locale set for later tests.
        QLocale::setDefault(before);
        QCOMPARE(result, image);
    }

    // Natural size (150 dpi) and A4 fitting of single pictures.
    void imagePageGeometry_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<bool>("a4");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<QRectF>("picture"); // page space, y down
        // Natural size is pixels × 72 / 150, so 3000 pixels make 1440 points.
        QTest::newRow("photo") << QSize(3000, 2000) << false << QSizeF(1440, 960) << QRectF(0, 0, 1440, 960);
        // A picture wider than tall gets a landscape page. The scale is the smaller of 842 / 3000
        // and 595 / 2000, giving 842 × 561.33 points, centred with about 16.8 points above and
        // below.
        QTest::newRow("photo on A4") << QSize(3000, 2000) << true << QSizeF(842, 595)
                                     << QRectF(0, (595 - 561.33) / 2, 842, 561.33);
        // On A4 a small picture is not enlarged: it is drawn at one point per pixel and centred,
        // so 100 pixels take 100 points here but 48 at natural size.
        QTest::newRow("icon on A4") << QSize(100, 100) << true << QSizeF(595, 842) << QRectF(247.5, 371, 100, 100);
        QTest::newRow("icon") << QSize(100, 100) << false << QSizeF(48, 48) << QRectF(0, 0, 48, 48);
        QTest::newRow("tall on A4") << QSize(1000, 3000) << true << QSizeF(595, 842)
                                    << QRectF((595 - 280.67) / 2, 0, 280.67, 842);
        // A square picture goes on a portrait page.
        QTest::newRow("square on A4") << QSize(2000, 2000) << true << QSizeF(595, 842)
                                      << QRectF(0, (842 - 595) / 2.0, 595, 595);
    }
    void imagePageGeometry()
    {
        QFETCH(QSize, pixels);
        QFETCH(bool, a4);
        QFETCH(QSizeF, page);
        QFETCH(QRectF, picture);
        // Rows of equal pixel size share this PNG and simply rewrite it. The PDFs get a serial
        // number instead, since their content depends on the A4 flag too.
        const QString png = path(QStringLiteral("geo-%1x%2.png").arg(pixels.width()).arg(pixels.height()));
        QVERIFY(solid(pixels.width(), pixels.height(), Qt::red).save(png));
        const QList<PdfPagePtr> pages = PDFOps::imagePages(png, a4);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0]->mediaBox().size(), page);
        const QString out = path(QStringLiteral("geo-%1.pdf").arg(++m_serial));
        PDFOps::imagesToPDF({png}, a4, out);
        QVERIFY(tools::qpdfCheck(out));
        QCOMPARE(tools::pageSizes(out), QList<QSizeF>{page});
        // Where the picture sits, seen by an independent renderer at 72 dpi.
        const tools::Result r = tools::run("pdftoppm", {"-r", "72", "-png", "-singlefile", out, out});
        QCOMPARE(r.exitCode, 0);
        // At 72 dpi a pixel is a point, so the ink box compares directly with the expected
        // rectangle. The small tolerance covers edges that fall inside a pixel, such as 16.83.
        // pdftoppm adds ".png" to the output name it is given.
        const QRect ink = inkBox(QImage(out + ".png"));
        QVERIFY2(
            std::abs(ink.left() - picture.left()) <= 1.5 && std::abs(ink.top() - picture.top()) <= 1.5 &&
                std::abs(ink.width() - picture.width()) <= 2 && std::abs(ink.height() - picture.height()) <= 2,
            qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    }

    void sidewaysPhotoStandsUpright()
    {
        const QString jpg = path("yan.jpg");
        // Stored 300 × 200 with the blue block top-left; the tag says to
        // turn it a quarter clockwise: upright it is 200 × 300 with the
        // block top-right.
        QVERIFY(tools::writeFile(jpg, jpegWithOrientation(marked(300, 200), 6)));
        const QList<PdfPagePtr> pages = PDFOps::imagePages(jpg, false);
        QCOMPARE(pages.size(), 1);
        QVERIFY(sameSize(pages[0]->mediaBox().size(), QSizeF(96, 144)));
        // Rendering at 150 dpi undoes the 72 / 150 scaling, so a page pixel matches a picture
        // pixel. The other tests that probe colours rely on this too.
        const QImage shown = PDFOps::renderImage(*pages[0], 150, true);
        QCOMPARE(shown.size(), QSize(200, 300));
        // Upright, the block covers x from 150 to 199 and y from 0 to 99. The probes would fail if
        // the block were still at the left or had ended up at the bottom.
        QVERIFY(near(shown.pixelColor(190, 10), Qt::blue));
        QVERIFY(near(shown.pixelColor(10, 10), Qt::red));
        QVERIFY(near(shown.pixelColor(190, 290), Qt::red));
        // On A4: a portrait page.
        QVERIFY(sameSize(PDFOps::imagePages(jpg, true)[0]->mediaBox().size(), QSizeF(595, 842)));
    }

    // Every frame of a multi-frame file becomes a page, in order.
    void frames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QSize>>("sizes");
        // Three different sizes show that each page takes its own frame's size. The GIF frames
        // share one size, so there only the colour shows the order.
        const QList<QImage> three = {solid(60, 40, Qt::red), solid(90, 40, Qt::green), solid(30, 60, Qt::blue)};
        QTest::newRow("three-page TIFF") << "uc.tif" << multiPageTiff(three)
                                         << QList<QSize>{{60, 40}, {90, 40}, {30, 60}};
        QTest::newRow("three-frame GIF") << "uc.gif"
                                         << multiFrameGif({solid(60, 40, Qt::red), solid(60, 40, Qt::green),
                                                           solid(60, 40, Qt::blue)})
                                         << QList<QSize>{{60, 40}, {60, 40}, {60, 40}};
        QTest::newRow("one-page TIFF") << "bir.tif" << multiPageTiff({solid(60, 40, Qt::red)})
                                       << QList<QSize>{{60, 40}};
    }
    void frames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QSize>, sizes);
        const QString file = path(name);
        QVERIFY(tools::writeFile(file, bytes));
        const QList<PdfPagePtr> pages = PDFOps::imagePages(file, false);
        // Must come before the loop: the sizes and colours are indexed by page, and there are just
        // three colours.
        QCOMPARE(pages.size(), sizes.size());
        const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY(sameSize(pages[i]->mediaBox().size(), QSizeF(sizes[i]) * 72.0 / 150.0));
            const QImage shown = PDFOps::renderImage(*pages[i], 150, true);
            QVERIFY2(near(shown.pixelColor(shown.width() / 2, shown.height() / 2), colours[i]),
                     qPrintable(QStringLiteral("frame %1").arg(i)));
        }
    }

    // Formats through Qt's plugins (and a PNG with transparency, which
    // stays transparent over white).
    void formats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("PNG") << "r.png" << QByteArray("png");
        QTest::newRow("JPEG") << "r.jpeg" << QByteArray("jpeg");
        QTest::newRow("BMP") << "r.bmp" << QByteArray("bmp");
        QTest::newRow("WebP") << "r.webp" << QByteArray("webp");
        QTest::newRow("TIFF by Qt") << "r.tiff" << QByteArray("tiff");
        // The bytes are PNG despite the name, so the reader has to go by content.
        QTest::newRow("PNG named .jpg") << "yanlis.jpg" << QByteArray("png");
    }
    void formats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const QString file = path(name);
        // The format is passed explicitly, so the writer does not go by the file name. A missing
        // plugin fails the row with the writer's own message.
        QImageWriter w(file, format);
        QVERIFY2(w.write(marked(150, 100)), qPrintable(w.errorString()));
        const QList<PdfPagePtr> pages = PDFOps::imagePages(file, false);
        QCOMPARE(pages.size(), 1);
        QVERIFY(sameSize(pages[0]->mediaBox().size(), QSizeF(72, 48)));
        const QImage shown = PDFOps::renderImage(*pages[0], 150, true);
        QVERIFY(near(shown.pixelColor(5, 5), Qt::blue));
        QVERIFY(near(shown.pixelColor(140, 90), Qt::red));
    }

    void transparency()
    {
        // The format needs alpha. Transparent is black with zero alpha, so if the alpha were lost
        // on the way the right half would come out black, not white.
        QImage img = solid(100, 100, Qt::transparent, QImage::Format_ARGB32);
        {
            // The inner block ends the painter before the picture is saved.
            QPainter p(&img);
            p.fillRect(0, 0, 50, 100, Qt::red);
        }
        const QString png = path("saydam.png");
        QVERIFY(img.save(png));
        const QImage shown = PDFOps::renderImage(*PDFOps::imagePages(png, false)[0], 150, true);
        QVERIFY(near(shown.pixelColor(10, 50), Qt::red));
        QVERIFY(near(shown.pixelColor(90, 50), Qt::white));
    }

    void heic()
    {
        const QString exe = QStandardPaths::findExecutable("heif-enc");
        // The encoder is an external tool, so the test is skipped on machines without it.
        if (exe.isEmpty())
            QSKIP("heif-enc (libheif-examples) is not installed; no HEIC fixture can be made");
        const QString png1 = path("heic-1.png"), png2 = path("heic-2.png");
        QVERIFY(marked(64, 48).save(png1));
        QVERIFY(solid(32, 64, Qt::green).save(png2));
        const QString one = path("foto.heic"), two = path("iki.HEIC");
        QCOMPARE(tools::run(exe, {"-q", "90", "-o", one, png1}).exitCode, 0);
        QCOMPARE(tools::run(exe, {"-q", "90", "-o", two, png1, png2}).exitCode, 0);
        QVERIFY(PDFOps::isImageFile(one));
        QVERIFY(ImageReader::isHeif(one));
        const QList<PdfPagePtr> pages = PDFOps::imagePages(one, false);
        QCOMPARE(pages.size(), 1);
        QVERIFY(sameSize(pages[0]->mediaBox().size(), QSizeF(64 * 72 / 150.0, 48 * 72 / 150.0)));
        const QImage shown = PDFOps::renderImage(*pages[0], 150, true);
        // A wider tolerance than usual, because the fixture is encoded with loss at quality 90.
        QVERIFY(near(shown.pixelColor(3, 3), Qt::blue, 60));
        QVERIFY(near(shown.pixelColor(60, 44), Qt::red, 60));
        // Every top-level image is a page.
        const QList<PdfPagePtr> both = PDFOps::imagePages(two, false);
        QCOMPARE(both.size(), 2);
        // The second picture has another shape than the first, 15.36 × 30.72 points, so its size
        // proves the order.
        QVERIFY(sameSize(both[1]->mediaBox().size(), QSizeF(32 * 72 / 150.0, 64 * 72 / 150.0)));
    }

    void largePicturesAreLimited()
    {
        const QString png = path("uzun.png");
        QVERIFY(solid(13000, 130, Qt::red).save(png));
        const QList<QImage> frames = ImageReader::frames(png);
        QCOMPARE(frames.size(), 1);
        // The longer side is limited to 12000 pixels and the shape is kept: 130 × 12000 / 13000 =
        // 120.
        QCOMPARE(frames[0].size(), QSize(12000, 120));
        const QList<PdfPagePtr> pages = PDFOps::imagePages(png, false);
        QVERIFY(sameSize(pages[0]->mediaBox().size(), QSizeF(12000 * 72 / 150.0, 120 * 72 / 150.0)));
        // A JPEG is scaled while it is decoded.
        const QString jpg = path("genis.jpg");
        QVERIFY(solid(12800, 200, Qt::blue).save(jpg));
        // The exact height would be 187.5, so the expected size comes from QSize::scaled, with its
        // rounding. Using value(0) gives a null image if nothing was read, which fails the
        // comparison and does not index an empty list.
        QCOMPARE(ImageReader::frames(jpg).value(0).size(), QSize(12800, 200).scaled(12000, 12000, Qt::KeepAspectRatio));
        QCOMPARE(ImageReader::frames(jpg, 1000).value(0).size(),
                 QSize(12800, 200).scaled(1000, 1000, Qt::KeepAspectRatio));
    }

    void notAnImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text named .jpg") << "notlar.jpg" << QByteArray("Bu bir resim değil.\n");
        QTest::newRow("empty .png") << "bos.png" << QByteArray();
        // Only the signature, the length and the name of the first chunk. The explicit size keeps
        // the zero bytes in the literal.
        QTest::newRow("cut PNG") << "yarim.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        QTest::newRow("text named .heic") << "sahte.heic" << QByteArray("ftypheic but not really");
        QTest::newRow("missing") << "yok.png" << QByteArray();
    }
    void notAnImage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString file = path(name);
        // The "empty" and "missing" rows carry the same bytes, so the row's name decides whether a
        // file is made.
        if (QByteArray(QTest::currentDataTag()) != "missing")
            QVERIFY(tools::writeFile(file, bytes));
        QString payload;
        QCOMPARE(codeOf([&] { PDFOps::imagePages(file, true); }, &payload), OpError::Code::Open);
        // The error carries the bare file name, not the full path.
        QCOMPARE(payload, name);
        // Among good pictures it stops the whole run, and nothing is written.
        const QString good = path("iyi.png");
        QVERIFY(solid(10, 10, Qt::red).save(good));
        const QString out = path("hic-" + name + ".pdf");
        // The bad file stands between two good ones, so the run has to fail after a picture that
        // can be read.
        QCOMPARE(codeOf([&] { PDFOps::imagesToPDF({good, file, good}, false, out); }, &payload), OpError::Code::Open);
        QCOMPARE(payload, name);
        QVERIFY(!QFile::exists(out));
    }

    void imagesToPdfInOrder()
    {
        const QString a = path("sira-a.png"), b = path("sira-b.gif"), c = path("sira-c.jpg");
        QVERIFY(solid(300, 150, Qt::red).save(a));
        QVERIFY(tools::writeFile(b, multiFrameGif({solid(150, 300, Qt::green), solid(150, 300, Qt::blue)})));
        QVERIFY(solid(150, 150, Qt::black).save(c));
        const QString out = path("sira.pdf");
        PDFOps::imagesToPDF({a, b, c}, true, out);
        QVERIFY(tools::qpdfCheck(out));
        // The GIF gives two pages, so three files make four. The wide PNG is landscape, the tall
        // frames and the square JPEG portrait.
        QCOMPARE(tools::pageSizes(out), (QList<QSizeF>{{842, 595}, {595, 842}, {595, 842}, {595, 842}}));
        // Pictures only: no fonts, and each picture is one image.
        QCOMPARE(tools::run("pdfimages", {"-list", out}).out.count("\n"), 2 + 4);
        // An empty list is an error of its own kind and leaves no file behind.
        QCOMPARE(codeOf([&] { PDFOps::imagesToPDF({}, false, path("bos.pdf")); }), OpError::Code::Empty);
        QVERIFY(!QFile::exists(path("bos.pdf")));
    }

    // A scan of black text on white stays lossless in one bit per pixel
    // (smaller than its PNG), grey pictures stay grey, colour ones colour.
    void storedEncodings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("bpc");
        QTest::addColumn<QStringList>("encodings");
        QTest::addColumn<bool>("lossless");
        // pdfimages prints "image" for data without a special picture encoding, so this row
        // accepts either form. The drawing below accepts only "ccitt".
        QTest::newRow("1-bit scan") << "mono"
                                    << "gray" << 1 << QStringList{"ccitt", "image"} << true;
        QTest::newRow("1-bit drawing") << "blobs"
                                       << "gray" << 1 << QStringList{"ccitt"} << true;
        QTest::newRow("black and white stored as RGB") << "rgb-bw"
                                                       << "gray" << 1 << QStringList{"ccitt", "image"} << true;
        QTest::newRow("grey photo") << "grey"
                                    << "gray" << 8 << QStringList{"jpeg"} << false;
        QTest::newRow("colour photo") << "colour"
                                      << "rgb" << 8 << QStringList{"jpeg"} << false;
    }
    void storedEncodings()
    {
        QFETCH(QString, kind);
        QFETCH(QString, color);
        QFETCH(int, bpc);
        QFETCH(QStringList, encodings);
        QFETCH(bool, lossless);
        // A letter page at 150 ppi.
        const int w = 1275, h = 1650;
        const bool photo = kind == "grey" || kind == "colour";
        QImage picture(w, h, kind == "colour" ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
        picture.fill(Qt::white);
        {
            QPainter p(&picture);
            if (photo) {
                // The gradient gives the photo kinds many tones, so they cannot be reduced to one
                // bit.
                QLinearGradient g(0, 0, w, h);
                g.setColorAt(0, kind == "grey" ? QColor(30, 30, 30) : QColor(200, 30, 30));
                g.setColorAt(1, kind == "grey" ? QColor(230, 230, 230) : QColor(30, 60, 220));
                p.fillRect(picture.rect(), g);
            }
            // Smoothing is off for the scan kinds. Grey edge pixels would make the picture more
            // than black and white, and the one-bit rows would fail.
            p.setRenderHint(QPainter::Antialiasing, photo);
            p.setRenderHint(QPainter::TextAntialiasing, photo);
            QFont f("DejaVu Sans");
            f.setPixelSize(22);
            if (!photo)
                f.setStyleStrategy(QFont::NoAntialias);
            p.setFont(f);
            p.setPen(photo ? Qt::white : Qt::black);
            for (int line = 0; line < 50; ++line)
                p.drawText(120, 150 + 28 * line,
                           QStringLiteral("Satır %1: Kivora tarama sayfası, ğüşıöç İĞÜŞÖÇ 0123456789").arg(line));
        }
        // The text drawn above is wiped here, so this kind holds only ellipses. The fixed seed
        // repeats the same shapes on each run.
        if (kind == "blobs") {
            // Shapes that never repeat exactly, as on a real scan.
            picture.fill(Qt::white);
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            QRandomGenerator random(19);
            for (int i = 0; i < 3000; ++i)
                p.drawEllipse(
                    QRectF(random.bounded(w), random.bounded(h), 4 + random.bounded(30), 4 + random.bounded(12)));
        }
        // The scans are pure black and white already, so conversion changes only how they are
        // stored. The "rgb-bw" kind is widened to 32 bits to show that the pixels, not the file's
        // format, decide on one bit.
        if (kind == "mono" || kind == "blobs")
            picture = picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
        else if (kind == "rgb-bw")
            picture = picture.convertToFormat(QImage::Format_RGB32);
        const QString png = path("kodlama-" + kind + ".png");
        QVERIFY(picture.save(png));
        const QString out = path("kodlama-" + kind + ".pdf");
        PDFOps::imagesToPDF({png}, false, out);
        QVERIFY(tools::qpdfCheck(out));

        const QList<tools::ListedImage> images = tools::listImages(out);
        QCOMPARE(images.size(), 1);
        QCOMPARE(images[0].color, color);
        QCOMPARE(images[0].bpc, bpc);
        QVERIFY2(encodings.contains(images[0].enc), qPrintable(images[0].enc));
        QCOMPARE(QSize(images[0].width, images[0].height), QSize(w, h));
        if (lossless) {
            // The picture's own bytes (a kilobyte is the file's structure)
            // are no more than its PNG's.
            QVERIFY2(QFileInfo(out).size() < QFileInfo(png).size() + 1024,
                     qPrintable(QStringLiteral("%1 vs %2").arg(QFileInfo(out).size()).arg(QFileInfo(png).size())));
            // Pixel for pixel what the file holds.
            const QImage shown =
                PDFOps::renderImage(*PDFOps::load(out)->page(0), 150, true).convertToFormat(QImage::Format_Grayscale8);
            QCOMPARE(shown.size(), QSize(w, h));
            const QImage expected = picture.convertToFormat(QImage::Format_Grayscale8);
            int differing = 0;
            // A difference of up to 8 levels counts as equal, and not one of the 2,103,750 pixels
            // may go beyond it.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    differing += std::abs(shown.constScanLine(y)[x] - expected.constScanLine(y)[x]) > 8;
            QCOMPARE(differing, 0);
        }
    }

    // --- PDF to images ---

    void fileNames_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("9 pages") << 9 << int(ImageFormat::png)
                                 << QStringList{"Ad-1.png", "Ad-2.png", "Ad-3.png", "Ad-4.png", "Ad-5.png",
                                                "Ad-6.png", "Ad-7.png", "Ad-8.png", "Ad-9.png"};
        QStringList ten;
        // Numbers are padded to the width of the page count: 10 pages give 01 to 10, while 9 pages
        // stay at one digit.
        for (int i = 1; i <= 10; ++i)
            ten << QStringLiteral("Ad-%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        QTest::newRow("10 pages") << 10 << int(ImageFormat::jpeg) << ten;
        QTest::newRow("1 page") << 1 << int(ImageFormat::png) << QStringList{"Ad-1.png"};
    }
    void fileNames()
    {
        QFETCH(int, pages);
        QFETCH(int, format);
        QFETCH(QStringList, names);
        auto doc = PDFOps::load(sizedPages(path(QStringLiteral("n%1.pdf").arg(pages)), pages));
        // Only the outer folder exists. pdfToImages has to create both levels below it.
        const QString folder = freshFolder() + "/alt/klasör";
        QList<double> steps;
        // 36 dpi is half a pixel per point, so page 0 comes out 200 × 150.
        const QStringList files =
            PDFOps::pdfToImages(*doc, "Ad", ImageFormat(format), 36, folder, [&](double f) { steps << f; });
        QStringList got;
        for (const QString& f : files) {
            QCOMPARE(QFileInfo(f).absolutePath(), QFileInfo(folder).absoluteFilePath());
            got << QFileInfo(f).fileName();
        }
        QCOMPARE(got, names);
        QStringList sorted = names;
        sorted.sort();
        // The listing is sorted by name, so it is compared with a sorted copy. Being an exact
        // match, it also shows that no other files were left in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), sorted);
        QCOMPARE(steps.size(), pages);
        for (int i = 0; i < pages; ++i)
            QCOMPARE(steps[i], double(i + 1) / pages);
        // Each file is its own page (page i is 400 + 10 i points wide), in
        // the right format.
        for (int i = 0; i < files.size(); ++i) {
            QImageReader r(files[i]);
            QCOMPARE(r.format(), format == int(ImageFormat::png) ? QByteArray("png") : QByteArray("jpeg"));
            QCOMPARE(r.size(), QSize(qRound((400 + 10 * i) / 2.0), 150));
        }
    }

    void existingNamesGetNumbers()
    {
        auto doc = PDFOps::load(sizedPages(path("var.pdf"), 12));
        const QString folder = freshFolder();
        // Page 1 finds its plain name taken and gets " 2". Page 3 finds both the plain name and "
        // 2" taken and gets " 3". Other pages keep their plain names.
        QVERIFY(tools::writeFile(folder + "/Rapor-01.png", "eski"));
        QVERIFY(tools::writeFile(folder + "/Rapor-03.png", "eski"));
        QVERIFY(tools::writeFile(folder + "/Rapor-03 2.png", "eski"));
        const QStringList files = PDFOps::pdfToImages(*doc, "Rapor", ImageFormat::png, 20, folder);
        QCOMPARE(files.size(), 12);
        QCOMPARE(QFileInfo(files[0]).fileName(), QStringLiteral("Rapor-01 2.png"));
        QCOMPARE(QFileInfo(files[1]).fileName(), QStringLiteral("Rapor-02.png"));
        QCOMPARE(QFileInfo(files[2]).fileName(), QStringLiteral("Rapor-03 3.png"));
        QCOMPARE(QFileInfo(files[11]).fileName(), QStringLiteral("Rapor-12.png"));
        // The earlier file must keep its content, so nothing was overwritten.
        QFile old(folder + "/Rapor-01.png");
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("eski"));
        // Run again: every name is taken now.
        const QStringList again = PDFOps::pdfToImages(*doc, "Rapor", ImageFormat::png, 20, folder);
        QCOMPARE(QFileInfo(again[1]).fileName(), QStringLiteral("Rapor-02 2.png"));
    }

    void resolutionIsRecorded_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("png") << int(ImageFormat::png);
        QTest::newRow("jpeg") << int(ImageFormat::jpeg);
    }
    void resolutionIsRecorded()
    {
        QFETCH(int, format);
        auto doc = PDFOps::load(fixtures::write(fixtures::labelled({"A4"}), path("a4.pdf")));
        const QStringList files = PDFOps::pdfToImages(*doc, "A4", ImageFormat(format), 144, freshFolder());
        QCOMPARE(files.size(), 1);
        const QImage img(files[0]);
        // 595 × 842 points at 144 dpi is two pixels per point.
        QCOMPARE(img.size(), QSize(1190, 1684));
        // The file holds whole dots per metre: 144 dpi is 5669.29, stored as 5669, which converts
        // back to 143.99. Hence the rounding.
        QCOMPARE(qRound(img.dotsPerMeterX() * 0.0254), 144);
        QCOMPARE(qRound(img.dotsPerMeterY() * 0.0254), 144);
        // Rendered on white; the label is there.
        QVERIFY(near(img.pixelColor(5, 5), Qt::white, 2));
        QVERIFY(!inkBox(img).isEmpty());
    }

    // A page that cannot be rendered (too many pixels) is left out without
    // an error and without a progress report; numbering keeps page numbers.
    void unrenderablePagesAreLeftOut()
    {
        fixtures::Document fixture = fixtures::labelled({"1", "2", "3"});
        // 14400 points are 200 inches, so at 150 dpi the page would need 30000 × 30000 pixels.
        fixture.pages[1].mediaBox = QRectF(0, 0, 14400, 14400);
        auto doc = PDFOps::load(fixtures::write(fixture, path("dev.pdf")));
        QList<double> steps;
        const QStringList files =
            PDFOps::pdfToImages(*doc, "Dev", ImageFormat::png, 150, freshFolder(), [&](double f) { steps << f; });
        QCOMPARE(files.size(), 2);
        QCOMPARE(QFileInfo(files[0]).fileName(), QStringLiteral("Dev-1.png"));
        QCOMPARE(QFileInfo(files[1]).fileName(), QStringLiteral("Dev-3.png"));
        // Progress is the page number over the page count, not the number of files written, so 2/3
        // is missing and the last report is still 1.
        QCOMPARE(steps, (QList<double>{1.0 / 3, 1.0}));
    }

    // Many pages (encoded on several threads) still arrive in order, each
    // file holding its own page.
    void manyPagesInOrder()
    {
        auto doc = PDFOps::load(sizedPages(path("cok.pdf"), 40));
        QList<double> steps;
        const QStringList files =
            PDFOps::pdfToImages(*doc, "Cok", ImageFormat::png, 18, freshFolder(), [&](double f) { steps << f; });
        QCOMPARE(files.size(), 40);
        for (int i = 0; i < 40; ++i) {
            QCOMPARE(QFileInfo(files[i]).fileName(), QStringLiteral("Cok-%1.png").arg(i + 1, 2, 10, QLatin1Char('0')));
            // 18 dpi is a quarter pixel per point, so neighbouring pages differ by 2.5 pixels:
            // 100, 103, 105 and so on after rounding. Two swapped pages would show.
            QCOMPARE(QImageReader(files[i]).size().width(), qRound((400 + 10 * i) * 18 / 72.0));
            QCOMPARE(steps[i], double(i + 1) / 40);
        }
    }

    void folderErrors()
    {
        auto doc = PDFOps::load(sizedPages(path("kl.pdf"), 2));
        // A plain file stands where a folder is needed. First a folder is wanted below it, which
        // cannot be created, then the file itself is given as the folder.
        const QString blocker = path("engel");
        QVERIFY(tools::writeFile(blocker, "dosya"));
        try {
            PDFOps::pdfToImages(*doc, "X", ImageFormat::png, 20, blocker + "/alt");
            QFAIL("no error");
        } catch (const PDFOps::FileError& e) {
            QVERIFY(!e.description().isEmpty());
        }
        try {
            PDFOps::pdfToImages(*doc, "X", ImageFormat::png, 20, blocker);
            // Reached only if no exception came. QFAIL returns from the test, so the catch block
            // does not run.
            QFAIL("no error");
        } catch (const PDFOps::FileError& e) {
            QCOMPARE(e.path(), blocker);
        }
    }
};

// Generates main with the application object that painting text needs. The include after it brings
// in the meta-object code, because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestConvert)
#include "tst_convert.moc"
