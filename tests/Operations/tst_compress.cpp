// Compression: the levels and their filter properties, the image engine
// (resolution, JPEG, shared images, masks, colour spaces, what is left
// alone), what only editors read, the keep-the-original rule, passwords,
// the grey pass (drawn by MuPDF and poppler) and the temporary files.
#include "Operations/Compress.h"
#include "OpsTestSupport.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <sys/stat.h>
#include <thread>

using namespace PDFOps;

namespace {

using fixtures::RawPdf;

QByteArray flate(const QByteArray& raw)
{
    return qCompress(raw, 6).mid(4); // qCompress puts a 4-byte length before the zlib stream
}

// A photo-like picture: smooth colour with noise, so that JPEG pays off.
QImage photo(int w, int h, quint32 seed = 1)
{
    // The seed makes pictures repeatable: the same seed and size give the same bytes, and another
    // seed gives another picture. Tests use this to make pictures that are equal, or that must not
    // be taken for each other.
    QRandomGenerator rng(seed);
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        uchar* row = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // One value from -10 to 10 is added to all three channels, so the noise changes
            // brightness and hardly hue. Red climbs from 60 to about 210 across the width, green
            // swings between 40 and 200 in waves of about 314 rows, and blue falls from 200 to
            // about 80; the clamp keeps the sum within a byte in any case.
            const int n = int(rng.bounded(21)) - 10;
            row[3 * x] = uchar(std::clamp(60 + 150 * x / w + n, 0, 255));
            row[3 * x + 1] = uchar(std::clamp(int(120 + 80 * std::sin(y * 0.02)) + n, 0, 255));
            row[3 * x + 2] = uchar(std::clamp(200 - 120 * y / h + n, 0, 255));
        }
    }
    return img;
}

QByteArray rgbSamples(const QImage& image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB888);
    QByteArray raw;
    // Copied row by row because QImage pads each row to a multiple of four bytes. A row 5 pixels
    // wide has 15 bytes of samples but takes 16 in memory, and PDF image data has no such padding.
    for (int y = 0; y < img.height(); ++y)
        raw.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 3);
    return raw;
}

QByteArray jpegData(const QImage& image, int quality = 95)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "JPG", quality);
    return out;
}

QByteArray imageDict(int w, int h, const QByteArray& extra)
{
    // Gives the entries without the surrounding brackets, as the stream builders take them. Colour
    // space, depth, filter and masks come through the last argument and must agree with the data
    // passed beside them.
    return "/Type /XObject /Subtype /Image /Width " + QByteArray::number(w) + " /Height " + QByteArray::number(h) +
           " " + extra;
}

using tools::ListedImage;
using tools::listImages;

// The luminance quantiser's first entry of the first JPEG image stream of
// the file: libjpeg's scaling of the standard table gives 13 at quality
// 60, 6 at 80, 19 at 42 and 28 at 28.
int firstQuantiser(const QString& pdf, int object)
{
    // Reads the raw stream, still JPEG-coded, of one object. The marker FF DB is followed by two
    // length bytes and one byte for precision and table number, so the first entry lies 5 bytes
    // after the marker's start. The standard entry is 16: quality 60 scales it by 80 %, and (16 *
    // 80 + 50) / 100 gives 13; quality 28 scales it by 178 % and gives 28. Without a marker the
    // result is -1, which matches no expected value.
    const auto r = tools::run("qpdf", {QStringLiteral("--show-object=%1").arg(object), "--raw-stream-data", pdf});
    const QByteArray& d = r.out;
    for (qsizetype i = 0; i + 5 < d.size(); ++i)
        if (uchar(d[i]) == 0xFF && uchar(d[i + 1]) == 0xDB)
            return uchar(d[i + 5]);
    return -1;
}

QString normalised(const QString& text) { return text.simplified(); }

// A "scan": text on grainy paper, stored as a 300-dpi JPEG page image.
PdfDocumentPtr scanDocument(int pages = 2)
{
    auto doc = PdfDocument::create();
    for (int p = 0; p < pages; ++p) {
        // The page measures 298 by 421 points, so at 300 dpi the picture has roughly 1240 by 1750
        // pixels. That leaves every compression level something to reduce and leaves room for the
        // 1000 by 600 photo drawn below.
        QImage page = fixtures::textImage({"Taranmış belge", QStringLiteral("Sayfa %1").arg(p + 1), "Dilekçe metni"},
                                          300, QSize(298, 421));
        page = page.convertToFormat(QImage::Format_RGB888);
        // The grain only darkens, by 0 to 13 levels, so white paper ends between 242 and 255. The
        // seed depends on the page, which keeps the scans of one document different from each
        // other but equal from run to run.
        QRandomGenerator rng(p + 7);
        for (int y = 0; y < page.height(); ++y) {
            uchar* row = page.scanLine(y);
            for (int x = 0; x < page.width() * 3; ++x)
                row[x] = uchar(std::clamp(int(row[x]) - int(rng.bounded(14)), 0, 255));
        }
        QPainter painter(&page);
        // The photo goes in after the grain, and its seed is the page number, so each page shows a
        // different one.
        painter.drawImage(QRect(100, 700, 1000, 600), photo(500, 300, p));
        painter.end();
        doc->insertPage(PdfPage::fromImage(page, QRectF(0, 0, 298, 421), 0.95, false), p);
    }
    return doc;
}

// Packs `plain` as tightly as qpdf can (object streams, zlib at level 9)
// into `out`: a text-only file compression cannot make smaller.
bool packTightly(const QString& plain, const QString& out)
{
    return tools::run("qpdf", {"--object-streams=generate", "--compression-level=9", "--recompress-flate", plain, out})
               .exitCode == 0;
}

QStringList leftovers(const QString& folder)
{
    // Temporary files are recognised by this prefix alone. If the operation named them otherwise,
    // cleanup() would find nothing to complain of and temporaryCopiesArePrivate() would skip, so
    // prefix and code have to change together.
    return QDir(folder).entryList({"kivora-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

QImage renderFirst(const QString& pdf, double scale = 1)
{
    auto doc = PdfDocument::open(pdf);
    // A file that does not open, or has no page, gives a null image. meanDifference() answers that
    // with a huge number, so the comparison fails instead of crashing.
    if (!doc || doc->pageCount() == 0)
        return {};
    PdfRenderOptions o;
    o.scale = scale;
    return doc->page(0)->render(o).convertToFormat(QImage::Format_RGB888);
}

double meanDifference(const QImage& a, const QImage& b)
{
    // Images of different size cannot be compared pixel by pixel. The result then lies far above
    // every limit in use; otherwise it is the mean difference per channel on a scale of 0 to 255.
    if (a.size() != b.size() || a.isNull())
        return 1e9;
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < a.width() * 3; ++x)
            total += std::abs(int(p[x]) - int(q[x]));
    }
    return total / (double(a.width()) * a.height() * 3);
}

bool isGrey(const QImage& img)
{
    // Looks at every third pixel of every third row and allows the channels to differ by 3 levels.
    // A null image has no pixel to object and counts as grey, so a caller has to rule that out
    // itself.
    for (int y = 0; y < img.height(); y += 3) {
        const uchar* p = img.constScanLine(y);
        for (int x = 0; x < img.width(); x += 3)
            if (std::abs(p[3 * x] - p[3 * x + 1]) > 3 || std::abs(p[3 * x + 1] - p[3 * x + 2]) > 3)
                return false;
    }
    return true;
}

// The first page of `pdf` drawn at `dpi` by MuPDF's (mutool) or poppler's
// (pdftoppm) renderer, in RGB; null when the tool fails or complains of
// colour spaces it cannot draw.
QImage drawnBy(bool poppler, const QString& pdf, int dpi = 36)
{
    // The drawing is put beside the PDF, with a suffix per renderer so that one does not overwrite
    // the other's. The name has no extension yet: pdftoppm adds ".png" itself, while mutool is
    // given the full name.
    const QString png = pdf + (poppler ? "-poppler" : "-mupdf");
    const auto r =
        poppler ? tools::run("pdftoppm",
                             {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", "-singlefile", pdf, png})
                : tools::run("mutool",
                             {"draw", "-q", "-c", "rgb", "-r", QString::number(dpi), "-o", png + ".png", pdf, "1"});
    if (r.exitCode != 0 || r.err.contains("DeviceN"))
        return {};
    return QImage(png + ".png").convertToFormat(QImage::Format_RGB888);
}

// How far `grey` is from the luminance of `colour` (or, with `asColour`,
// from its colours), pixel by pixel: the share of pixels off by more than
// `threshold` and the mean difference.
struct Mismatch {
    // The starting values are the worst possible ones. Images that are missing or differ in size
    // return them unchanged and so fail every limit.
    double off = 1, mean = 255;
    int worst = 255;
    QString text() const
    {
        return QStringLiteral("%1 % of pixels off, mean %2, worst %3").arg(off * 100).arg(mean).arg(worst);
    }
};

// The colour side is reduced with the weights 0.299, 0.587 and 0.114, which add up to 1: pure red
// gives 76, green 150 and blue 29. Of the grey side only the red channel is read, so callers check
// with isGrey() that the channels agree. With asColour the largest difference of the three
// channels counts instead.
Mismatch mismatch(const QImage& colour, const QImage& grey, int threshold = 10, bool asColour = false)
{
    Mismatch m;
    if (colour.isNull() || colour.size() != grey.size())
        return m;
    int off = 0;
    m.worst = 0;
    double total = 0;
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x) {
            const QColor c = colour.pixelColor(x, y), g = grey.pixelColor(x, y);
            int d = 0;
            if (asColour)
                d = std::max(
                    {std::abs(c.red() - g.red()), std::abs(c.green() - g.green()), std::abs(c.blue() - g.blue())});
            else
                d = std::abs(qRound(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()) - g.red());
            total += d;
            m.worst = std::max(m.worst, d);
            // A difference equal to the threshold still passes; only larger ones count as off.
            off += d > threshold;
        }
    const double pixels = double(colour.width()) * colour.height();
    m.off = off / pixels;
    m.mean = total / pixels;
    return m;
}

} // namespace

// Lets colourSpaces_data() and editorData_data() hold a level as a column. The other tables store
// it as an int and cast it back.
Q_DECLARE_METATYPE(PDFOps::CompressLevel)

class TestCompress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after every test function and every row of a data-driven one, so each
    // test below also checks that no temporary file was left, without saying so.
    void cleanup();

    void levels();
    void levelFromRawValue_data();
    void levelFromRawValue();
    void filterProperties_data();
    void filterProperties();
    void filterRefusesOtherProperties();

    void scanAtEachLevel_data();
    void scanAtEachLevel();
    void textOnlyKeepsTheOriginal();
    void existingOutputIsReplaced();
    void sharedImageStaysSharedAtFinestUse();
    void imagesAreNeverEnlarged();
    void imagesInFormsAnnotationsAndPatternsCount();
    void softMaskIsKept();
    void maskedPictures_data();
    void maskedPictures();
    void leftAlone();
    void colourSpaces_data();
    void colourSpaces();
    void textStaysText();
    void copiesOfOneFontBecomeOne();
    void unusedResourcesGo();
    void objectStreams_data();
    void objectStreams();
    void greyPass();
    void greyEverywhere_data();
    void greyEverywhere();
    void greyKeepsLuminance_data();
    void greyKeepsLuminance();
    void greyAnnotations();
    void greyKeepsOperators();
    void editorData_data();
    void editorData();
    void passwords();
    void protectedOriginalStaysProtected();
    void errorsLeaveNoTemporaryFile();
    void temporaryCopiesArePrivate();
    void outputModeIsTheUsual_data();
    void outputModeIsTheUsual();
    void failedFilteredWrite_data();
    void failedFilteredWrite();
    void outputIsNeverTheInput();
    void corpus();

private:
    // Kept apart from the folder of inputs and outputs, so that whatever turns up here was made by
    // the operation and not by a test.
    QTemporaryDir m_tmp; // TMPDIR for the operation's own files
    QTemporaryDir m_dir; // inputs and outputs
};

void TestCompress::temporaryCopiesArePrivate()
{
    // The shared temporary folder holds the document while it is being
    // compressed: other users must not be able to read it. Watched from
    // this thread while the compression runs on another.
    const QString in = m_dir.filePath("gizli-tarama.pdf");
    // Eight pages and the grey pass make the work last long enough for the loop below to catch the
    // temporary copy in most runs. A run where it does not is skipped, not passed.
    QVERIFY(scanDocument(8)->write(in));
    const QString out = m_dir.filePath("gizli-tarama-kucuk.pdf");
    std::atomic<bool> done{false};
    // An exception that leaves a thread function ends the whole program, so the worker swallows
    // it; the missing output file then tells of the failure. The flag is set after the handler, so
    // the loop in this thread ends in either case.
    std::thread worker([&] {
        try {
            compress(in, CompressLevel::balanced, true, std::nullopt, out);
        } catch (...) {
        }
        done = true;
    });
    QSet<QString> seen;
    bool open = false;
    while (!done) {
        for (const QString& name : leftovers(m_tmp.path())) {
            struct stat st {};
            // A file can vanish between the listing and this call, so a failed stat is no finding.
            // Only files whose mode was really read are remembered as seen.
            if (::stat(QFile::encodeName(m_tmp.filePath(name)).constData(), &st) == 0) {
                seen.insert(name);
                // The mask covers all rights of group and others: a mode of 0600 gives 0, while
                // 0644 gives 044 and counts as open.
                if (st.st_mode & 077)
                    open = true;
            }
        }
    }
    // Joined before the first check, because a failing QVERIFY returns from the function, and
    // destroying a thread that is still joinable ends the program.
    worker.join();
    QVERIFY(QFileInfo::exists(out));
    if (seen.isEmpty())
        QSKIP("the compression ended before its temporary copy could be seen");
    QVERIFY2(!open, qPrintable(QStringList(seen.values()).join(", ")));
}

void TestCompress::outputModeIsTheUsual_data()
{
    // The two rows take different ways to the output: one is written from the compressed copy, the
    // other is a copy of the source. Both must end with the same rights.
    QTest::addColumn<bool>("keptOriginal");
    QTest::newRow("compressed") << false;
    QTest::newRow("original kept") << true;
}

void TestCompress::outputModeIsTheUsual()
{
    // The output is a new file of the user's: readable as the umask says,
    // neither the private mode of the temporary copy nor the source's.
    QFETCH(bool, keptOriginal);
    const QString in = m_dir.filePath(keptOriginal ? "salt-metin.pdf" : "tarama-izin.pdf");
    if (keptOriginal) {
        // Text only, packed as tightly as qpdf can: nothing to gain.
        QVERIFY(packTightly(fixtures::write(fixtures::labelled({"A"}), m_dir.filePath("salt-metin-ham.pdf")), in));
    } else
        QVERIFY(scanDocument(2)->write(in));
    // The source gets mode 0440, which differs both from a private 0600 and from the expected
    // 0644, so whichever mode leaked into the output could be told from the right one.
    QVERIFY(QFile::setPermissions(in, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // A new file starts from 0666, and a umask of 022 leaves 0644. The umask belongs to the whole
    // process, so it is fixed for this one call, whatever the user's own setting, and put back
    // right after it.
    const mode_t old = ::umask(022);
    const QString out = m_dir.filePath(keptOriginal ? "salt-metin-kucuk.pdf" : "tarama-izin-kucuk.pdf");
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    ::umask(old);
    QCOMPARE(r.keptOriginal, keptOriginal);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(out).constData(), &st), 0);
    // The mask 07777 takes in the set-user, set-group and sticky bits too, so none of them may be
    // set either.
    QCOMPARE(st.st_mode & 07777, mode_t(0644));
    QVERIFY(tools::qpdfCheck(out));
}

void TestCompress::initTestCase()
{
    QVERIFY(m_tmp.isValid() && m_dir.isValid());
    // Has to come before the first compression, since the operation takes its temporary folder
    // from the environment.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    // Makes sure that the variable really took effect; otherwise cleanup() would watch an empty
    // folder and find nothing. Canonical paths are compared because the temporary folder may be
    // reached through a symbolic link.
    QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(m_tmp.path()).canonicalPath());
}

void TestCompress::cleanup()
{
    QVERIFY2(leftovers(m_tmp.path()).isEmpty(), qPrintable(leftovers(m_tmp.path()).join(", ")));
}

void TestCompress::levels()
{
    // The order matters, from the finest level to the coarsest: the table below is matched to this
    // list by position.
    QCOMPARE(allCompressLevels(), (QList<CompressLevel>{CompressLevel::high, CompressLevel::balanced,
                                                        CompressLevel::small, CompressLevel::smallest}));
    struct Row {
        const char *raw, *title, *detail;
        double q, r;
    } rows[] = {
        {"high", "Yüksek kalite", "220 dpi · baskıya uygun", 0.8, 220},
        {"balanced", "Dengeli", "150 dpi · e-posta ve e-Devlet yüklemesi için", 0.6, 150},
        {"small", "Küçük", "120 dpi · ekranda okumak için", 0.42, 120},
        {"smallest", "En küçük", "96 dpi · boyut sınırı çok darsa", 0.28, 96},
    };
    // The qualities and resolutions here appear again in filterProperties_data() and, as quantiser
    // values, in scanAtEachLevel_data(). A change to a level has to be made in all three.
    for (int i = 0; i < 4; ++i) {
        const CompressLevel l = allCompressLevels()[i];
        QCOMPARE(rawValue(l), QString::fromUtf8(rows[i].raw));
        QCOMPARE(title(l), QString::fromUtf8(rows[i].title));
        QCOMPARE(detail(l), QString::fromUtf8(rows[i].detail));
        QCOMPARE(jpegQuality(l), rows[i].q);
        QCOMPARE(imageResolution(l), rows[i].r);
    }
    QCOMPARE(QString::fromLatin1(filterOption), QStringLiteral("QuartzFilter"));
}

void TestCompress::levelFromRawValue_data()
{
    QTest::addColumn<QString>("raw");
    // The raw value must match exactly: neither another case nor a leading blank nor the title
    // shown to the user is accepted. Such text gives no level, and compressLevelOrDefault() then
    // falls back to balanced.
    QTest::addColumn<int>("level"); // -1: none
    QTest::newRow("smallest") << "smallest" << int(CompressLevel::smallest);
    QTest::newRow("high") << "high" << int(CompressLevel::high);
    QTest::newRow("Balanced") << "Balanced" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("padded") << " small" << -1;
    QTest::newRow("title") << "Dengeli" << -1;
}

void TestCompress::levelFromRawValue()
{
    QFETCH(QString, raw);
    QFETCH(int, level);
    const auto l = compressLevel(raw);
    if (level < 0) {
        QVERIFY(!l);
        QCOMPARE(compressLevelOrDefault(raw), CompressLevel::balanced);
    } else {
        QVERIFY(l);
        QCOMPARE(int(*l), level);
        QCOMPARE(compressLevelOrDefault(raw), *l);
    }
}

void TestCompress::filterProperties_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("quality");
    QTest::addColumn<double>("resolution");
    QTest::newRow("high") << int(CompressLevel::high) << 0.8 << 220.0;
    QTest::newRow("balanced") << int(CompressLevel::balanced) << 0.6 << 150.0;
    QTest::newRow("small") << int(CompressLevel::small) << 0.42 << 120.0;
    QTest::newRow("smallest") << int(CompressLevel::smallest) << 0.28 << 96.0;
}

void TestCompress::filterProperties()
{
    QFETCH(int, level);
    QFETCH(double, quality);
    QFETCH(double, resolution);
    const QVariantMap p = quartzFilterProperties(CompressLevel(level));
    // QVariantMap keeps its keys sorted, so this list is alphabetical and exact: an additional key
    // fails the test just as a missing one does.
    QCOMPARE(p.keys(), (QStringList{"Domains", "FilterData", "FilterType", "Name"}));
    const QVariantMap domains = p["Domains"].toMap();
    QCOMPARE(domains.size(), 2);
    // Types are checked apart from values here and below because QVariant converts silently: the
    // number 1 or the text "true" would also give true from toBool().
    QCOMPARE(domains["Applications"].metaType().id(), QMetaType::Bool);
    QCOMPARE(domains["Applications"].toBool(), true);
    QCOMPARE(domains["Printing"].toBool(), true);
    QCOMPARE(p["FilterType"].metaType().id(), QMetaType::Int);
    QCOMPARE(p["FilterType"].toInt(), 1);
    QCOMPARE(p["Name"].toString(), QStringLiteral("Kivora"));
    const QVariantMap image = p["FilterData"].toMap()["ColorSettings"].toMap()["ImageSettings"].toMap();
    QCOMPARE(image["Compression Quality"].metaType().id(), QMetaType::Double);
    QCOMPARE(image["Compression Quality"].toDouble(), quality);
    QCOMPARE(image["ImageCompression"].toString(), QStringLiteral("ImageJPEGCompress"));
    const QVariantMap scale = image["ImageScaleSettings"].toMap();
    QCOMPARE(scale.size(), 5);
    QCOMPARE(scale["ImageScaleFactor"].metaType().id(), QMetaType::Double);
    QCOMPARE(scale["ImageScaleFactor"].toDouble(), 0.0);
    QCOMPARE(scale["ImageScaleInterpolate"].metaType().id(), QMetaType::Bool);
    QCOMPARE(scale["ImageScaleInterpolate"].toBool(), true);
    QCOMPARE(scale["ImageResolution"].metaType().id(), QMetaType::Double);
    QCOMPARE(scale["ImageResolution"].toDouble(), resolution);
    QCOMPARE(scale["ImageSizeMax"].metaType().id(), QMetaType::Int);
    QCOMPARE(scale["ImageSizeMax"].toInt(), 0);
    QCOMPARE(scale["ImageSizeMin"].metaType().id(), QMetaType::Int);
    QCOMPARE(scale["ImageSizeMin"].toInt(), 0);
    // Closes the circle: what quartzFilterProperties() produces must be accepted by
    // quartzFilter().
    QVERIFY(quartzFilter(CompressLevel(level)));
}

void TestCompress::filterRefusesOtherProperties()
{
    QVariantMap p = quartzFilterProperties(CompressLevel::balanced);
    // The unchanged properties have to be accepted first; otherwise the refusals below would prove
    // nothing about the one entry each of them alters.
    QVERIFY(quartzFilter(p));
    // toMap() returns a copy, so a change deep inside reaches the result only when every level is
    // written back, from the innermost map outwards. Each call starts from the untouched
    // properties, so the changes do not add up.
    auto edit = [&](const std::function<void(QVariantMap&)>& change) {
        QVariantMap copy = p;
        QVariantMap data = copy["FilterData"].toMap();
        QVariantMap color = data["ColorSettings"].toMap();
        QVariantMap image = color["ImageSettings"].toMap();
        change(image);
        color["ImageSettings"] = image;
        data["ColorSettings"] = color;
        copy["FilterData"] = data;
        return copy;
    };
    QVERIFY(!quartzFilter(edit([](QVariantMap& i) { i["ImageCompression"] = "ImagePNGCompress"; })));
    // The text "0.6" would convert to a valid number, but a quality has to be stored as a number.
    // The next case has the right type and lies above the limit of 1.
    QVERIFY(!quartzFilter(edit([](QVariantMap& i) { i["Compression Quality"] = "0.6"; })));
    QVERIFY(!quartzFilter(edit([](QVariantMap& i) { i["Compression Quality"] = 1.5; })));
    QVERIFY(!quartzFilter(edit([](QVariantMap& i) {
        QVariantMap s = i["ImageScaleSettings"].toMap();
        s["ImageResolution"] = -3.0;
        i["ImageScaleSettings"] = s;
    })));
    QVariantMap noData = p;
    // Properties without the part that holds the image settings do not fall back to defaults; they
    // give no filter.
    noData.remove("FilterData");
    QVERIFY(!quartzFilter(noData));
}

void TestCompress::scanAtEachLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("quantiser");
    // The last column is the first quantiser entry that firstQuantiser() reads back, which proves
    // the JPEG quality from the file itself: 0.8 corresponds to 6 and 0.28 to 28.
    QTest::newRow("high") << int(CompressLevel::high) << 220 << 6;
    QTest::newRow("balanced") << int(CompressLevel::balanced) << 150 << 13;
    QTest::newRow("small") << int(CompressLevel::small) << 120 << 19;
    QTest::newRow("smallest") << int(CompressLevel::smallest) << 96 << 28;
}

void TestCompress::scanAtEachLevel()
{
    QFETCH(int, level);
    QFETCH(int, resolution);
    QFETCH(int, quantiser);
    const QString in = m_dir.filePath("scan.pdf");
    // The scan is the same for every level, so the first row writes it and the others reuse it.
    // The outputs carry the level in their names and stay apart.
    if (!QFile::exists(in))
        QVERIFY(scanDocument()->write(in));
    const QString out = m_dir.filePath(QStringLiteral("scan-%1.pdf").arg(level));
    const CompressResult r = compress(in, CompressLevel(level), false, std::nullopt, out);
    QCOMPARE(r.output, out);
    // The reported sizes must be those on disk, since they are what the result tells about the
    // gain.
    QCOMPARE(r.before, QFileInfo(in).size());
    QCOMPARE(r.after, QFileInfo(out).size());
    QVERIFY(!r.keptOriginal);
    QVERIFY(r.after < r.before);
    QVERIFY(tools::qpdfCheck(out));

    const auto before = listImages(in);
    const auto images = listImages(out);
    QCOMPARE(images.size(), 2);
    for (int i = 0; i < images.size(); ++i) {
        const ListedImage& im = images[i];
        QCOMPARE(im.enc, QStringLiteral("jpeg"));
        QCOMPARE(im.color, QStringLiteral("rgb"));
        // The width in pixels is a whole number, so the resolution cannot be met exactly. One
        // above and two below are allowed, which also catches a picture reduced further than the
        // level asks.
        QVERIFY2(im.xppi <= resolution + 1 && im.yppi <= resolution + 1, qPrintable(QString::number(im.xppi)));
        QVERIFY(im.xppi >= resolution - 2);
        // Entry i is the same picture in both listings, since both follow the page order.
        QVERIFY(im.width < before[i].width);
        QCOMPARE(firstQuantiser(out, im.object), quantiser);
    }
    // Still the same page to the eye.
    QVERIFY(meanDifference(renderFirst(in), renderFirst(out)) < 10);
}

void TestCompress::textOnlyKeepsTheOriginal()
{
    // Text only, its objects already packed as tightly as qpdf can.
    const QString plain = fixtures::write(fixtures::labelled({"A", "B"}), m_dir.filePath("text-plain.pdf"));
    const QString in = m_dir.filePath("text.pdf");
    // Without this step the rewriting alone, with its packed objects, could make the file smaller
    // and the original would not be kept.
    QVERIFY(packTightly(plain, in));
    const QString out = m_dir.filePath("text-kucuk.pdf");
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(r.keptOriginal);
    QCOMPARE(r.after, r.before);
    QFile a(in), b(out);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The output is a byte-for-byte copy of the input and not a rewritten file of the same size.
    QCOMPARE(b.readAll(), a.readAll());
}

void TestCompress::existingOutputIsReplaced()
{
    const QString in = m_dir.filePath("scan1.pdf");
    QVERIFY(scanDocument(1)->write(in));
    const QString out = m_dir.filePath("existing.pdf");
    {
        QFile f(out);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The old file is far larger than the result. Written over in place without being cut off,
        // it would keep its tail, and the size on disk would differ from the reported one.
        f.write(QByteArray(5'000'000, 'x'));
    }
    const CompressResult r = compress(in, CompressLevel::small, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    QCOMPARE(QFileInfo(out).size(), r.after);
    QVERIFY(tools::qpdfCheck(out));
    // No hidden file named after the output may remain from replacing it.
    QVERIFY(QDir(m_dir.path()).entryList({".existing.pdf*"}, QDir::Hidden | QDir::Files).isEmpty());
}

void TestCompress::sharedImageStaysSharedAtFinestUse()
{
    // One 1200 x 1200 picture drawn 4 inches wide on page 1 (300 ppi) and 2
    // inches wide on page 2 (600 ppi): it stays one object, reduced to 150
    // ppi where it is drawn finest, so 300 pixels.
    RawPdf pdf;
    const QImage img = photo(1200, 1200);
    // Raw samples packed with zlib, so the test depends neither on JPEG decoding nor on the
    // project's own way of inserting pictures.
    const int im =
        pdf.addStream(imageDict(1200, 1200, "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode"),
                      flate(rgbSamples(img)));
    const QByteArray res = "<< /XObject << /Im0 " + QByteArray::number(im) + " 0 R >> >>";
    const QString in = m_dir.filePath("shared.pdf");
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(pdf.build({{"q 288 0 0 288 72 400 cm /Im0 Do Q", res}, {"q 144 0 0 144 72 400 cm /Im0 Do Q", res}}));
    f.close();

    const QString out = m_dir.filePath("shared-out.pdf");
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    const auto images = listImages(out);
    // The listing has one entry per use and not per object, so a shared picture appears twice with
    // the same object number.
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0].object, images[1].object);
    QCOMPARE(images[0].width, 300);
    QCOMPARE(images[0].height, 300);
    QCOMPARE(images[0].enc, QStringLiteral("jpeg"));
    // The 300 pixels give 150 ppi across the 2 inches of page 2, and only 75 across the 4 inches
    // of page 1. Reducing by the coarser use would have left page 2 with half of what the level
    // promises.
    QVERIFY(images[1].xppi <= 151);
    QVERIFY(images[0].xppi <= 76);
}

void TestCompress::imagesAreNeverEnlarged()
{
    // 400 pixels drawn 4 inches wide: 100 ppi, below every level. The image
    // is re-encoded but keeps its size; one drawn stretched keeps each axis
    // within the resolution.
    RawPdf pdf;
    // Picture A has fewer pixels than the level would allow, so only its coding may change.
    // Scaling it up to 220 ppi would add bytes and no detail.
    const int a = pdf.addStream(imageDict(400, 400, "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode"),
                                flate(rgbSamples(photo(400, 400, 3))));
    const int b = pdf.addStream(imageDict(900, 900, "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode"),
                                flate(rgbSamples(photo(900, 900, 4))));
    const QByteArray res =
        "<< /XObject << /A " + QByteArray::number(a) + " 0 R /B " + QByteArray::number(b) + " 0 R >> >>";
    const QString in = m_dir.filePath("small-images.pdf");
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // B: 900 px over 6 inches across (150 ppi... at high's 220 it stays) and
    // 1.5 inches up (600 ppi).
    f.write(pdf.build({{"q 288 0 0 288 72 400 cm /A Do Q q 432 0 0 108 72 100 cm /B Do Q", res}}));
    f.close();

    const QString out = m_dir.filePath("small-images-out.pdf");
    const CompressResult r = compress(in, CompressLevel::high, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    const auto images = listImages(out);
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0].width, 400);
    QCOMPARE(images[0].height, 400);
    QCOMPARE(images[0].enc, QStringLiteral("jpeg"));
    // Each axis is judged on its own. Across, 900 pixels over 6 inches are 150 ppi, below 220, and
    // stay; upwards, 900 over 1.5 inches are 600 ppi and shrink to 900 * 220 / 600 = 330.
    QCOMPARE(images[1].width, 900);
    QCOMPARE(images[1].height, 900 * 220 / 600);
    QVERIFY(images[1].yppi <= 221);
}

void TestCompress::imagesInFormsAnnotationsAndPatternsCount()
{
    // The same picture is drawn at 300 ppi on the page, but also 8 times
    // smaller inside a form (2400 ppi), an annotation appearance or a tiling
    // pattern: that finest use decides its size.
    const QImage img = photo(600, 600, 9);
    // Variant 0 nests the picture in a form, 1 in a stamp's appearance and 2 in a tiling pattern.
    // The direct use on the page is the same in all three.
    for (int variant = 0; variant < 3; ++variant) {
        RawPdf pdf;
        const int im =
            pdf.addStream(imageDict(600, 600, "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode"),
                          flate(rgbSamples(img)));
        const QByteArray imRef = QByteArray::number(im) + " 0 R";
        // 600 pixels over 144 points, which is 2 inches, make 300 ppi. On its own this use would
        // leave the picture at 300 pixels.
        QByteArray content = "q 144 0 0 144 72 500 cm /Im0 Do Q ";
        QByteArray res = "<< /XObject << /Im0 " + imRef;
        QByteArray extra;
        if (variant == 0) {
            const int form = pdf.addStream(
                "/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Resources << /XObject << /Im0 " + imRef + " >> >>",
                "q 18 0 0 18 0 0 cm /Im0 Do Q");
            res += " /Fm0 " + QByteArray::number(form) + " 0 R";
            content += "q 1 0 0 1 300 300 cm /Fm0 Do Q";
        } else if (variant == 1) {
            const int ap = pdf.addStream(
                "/Type /XObject /Subtype /Form /BBox [0 0 18 18] /Resources << /XObject << /Im0 " + imRef + " >> >>",
                "q 18 0 0 18 0 0 cm /Im0 Do Q");
            // The rectangle has the size of the appearance's box, so the viewer's mapping adds no
            // scaling and the picture is really drawn 18 points wide.
            const int annot =
                pdf.add("<< /Type /Annot /Subtype /Stamp /Name /Kivora /Rect [300 300 318 318] /F 4 /AP << /N " +
                        QByteArray::number(ap) + " 0 R >> >>");
            extra = "/Annots [" + QByteArray::number(annot) + " 0 R]";
        } else {
            const int pat = pdf.addStream("/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 18 18] "
                                          "/XStep 18 /YStep 18 /Resources << /XObject << /Im0 " +
                                              imRef + " >> >>",
                                          "q 18 0 0 18 0 0 cm /Im0 Do Q");
            // Closes the /XObject dictionary, which is still open, and opens /Pattern in its
            // place. The two closing pairs added after the branches therefore fit every variant.
            res += " >> /Pattern << /P0 " + QByteArray::number(pat) + " 0 R";
            content += "/Pattern cs /P0 scn 300 300 36 36 re f";
        }
        res += " >> >>";
        const QString in = m_dir.filePath(QStringLiteral("nested-%1.pdf").arg(variant));
        QFile f(in);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pdf.build({{content, res}}, extra));
        f.close();
        const QString out = m_dir.filePath(QStringLiteral("nested-%1-out.pdf").arg(variant));
        compress(in, CompressLevel::balanced, false, std::nullopt, out);
        QVERIFY(tools::qpdfCheck(out));
        const auto images = listImages(out);
        // The nested use is 18 points or a quarter of an inch wide: at 150 ppi that is 37.5
        // pixels, cut to 37. A result of 300 would mean that only the use on the page was counted.
        QVERIFY(!images.isEmpty());
        // 600 px at 2400 ppi -> 150 ppi: 37 pixels.
        QVERIFY2(images[0].width == 37, qPrintable(QString::number(images[0].width)));
    }
}

void TestCompress::softMaskIsKept()
{
    RawPdf pdf;
    QByteArray alpha;
    // A hard-edged disc: opaque within 350 pixels of the centre and fully transparent outside,
    // corners included.
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 800; ++x)
            alpha.append(char(std::hypot(x - 400, y - 400) < 350 ? 255 : 0));
    const int sm = pdf.addStream(
        imageDict(800, 800, "/ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode"), flate(alpha));
    const int im = pdf.addStream(imageDict(800, 800,
                                           "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /SMask " +
                                               QByteArray::number(sm) + " 0 R"),
                                 flate(rgbSamples(photo(800, 800, 5))));
    const QString in = m_dir.filePath("smask.pdf");
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(pdf.build(
        {{"q 144 0 0 144 72 400 cm /Im0 Do Q", "<< /XObject << /Im0 " + QByteArray::number(im) + " 0 R >> >>"}}));
    f.close();
    const QString out = m_dir.filePath("smask-out.pdf");
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    const auto images = listImages(out);
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0].type, QStringLiteral("image"));
    QCOMPARE(images[0].enc, QStringLiteral("jpeg"));
    // 800 pixels over 2 inches are 400 ppi, which balanced brings down to 300 pixels. The mask is
    // a picture of its own, so the test only asks that it does not grow.
    QCOMPARE(images[0].width, 300);
    QCOMPARE(images[1].type, QStringLiteral("smask"));
    QVERIFY(images[1].width <= 800);
    // The masked-out corners stay white.
    const QImage page = renderFirst(out);
    // The picture's top left corner lies at (72, 544) in page space; with 792 points of height and
    // one pixel a point that is row 248 from the top. Three points further in is still well
    // outside the disc, so the white paper must show through there.
    const QPoint corner(72 + 3, 792 - 400 - 144 + 3);
    QVERIFY(qGray(page.pixel(corner)) > 250);
    QVERIFY(meanDifference(renderFirst(in), page) < 6);
}

// Pictures with transparency are resampled and re-encoded like any other,
// their masks with them, and turned grey with the grey pass: a soft mask
// whose picture was blended with a matte colour, and a picture keyed by a
// colour range (its key becomes a soft mask).
void TestCompress::maskedPictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("grey");
    for (const bool grey : {false, true}) {
        // The suffix only makes the row names differ; the grey flag in the second column is what
        // the test acts on.
        const char* suffix = grey ? ", grey" : "";
        QTest::newRow(qPrintable(QStringLiteral("soft mask with a matte%1").arg(suffix))) << "matte" << grey;
        QTest::newRow(qPrintable(QStringLiteral("colour key%1").arg(suffix))) << "colorkey" << grey;
    }
}

void TestCompress::maskedPictures()
{
    QFETCH(QString, kind);
    QFETCH(bool, grey);
    // A smooth picture, 600 px drawn 2 inches wide (300 ppi), over a red
    // band that shows through where it is transparent.
    const int n = 600;
    QByteArray rgb, alpha;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double d = std::hypot(x - 300, y - 300);
            // Fully opaque up to 240 pixels from the centre, fully transparent from 260 on, and a
            // slope between: at 250 the value is 0.5. The soft rim is where a matte treated
            // wrongly would show as a light or dark ring.
            const double a = std::clamp((260 - d) / 20, 0.0, 1.0); // a disc with a soft rim
            const int c[3] = {40 + 180 * x / n, 200 - 150 * y / n, 90 + 100 * (x + y) / (2 * n)};
            // For the matte each sample is already mixed with white: a value of 100 at half
            // opacity is stored as 178. For the colour key the samples inside the disc are capped
            // at 240, so none of them falls into the key range of 250 to 255.
            for (int k = 0; k < 3; ++k) {
                if (kind == "matte") // blended with white, as the matte says
                    rgb.append(char(qRound(255 + a * (c[k] - 255))));
                else // keyed out: pure white outside the disc
                    rgb.append(char(d < 260 ? std::min(c[k], 240) : 255));
            }
            alpha.append(char(qRound(255 * a)));
        }
    RawPdf pdf;
    QByteArray dict = "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode";
    if (kind == "matte") {
        const int sm = pdf.addStream(imageDict(n, n,
                                               "/ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode "
                                               "/Matte [1 1 1]"),
                                     flate(alpha));
        dict += " /SMask " + QByteArray::number(sm) + " 0 R";
    } else {
        // A pixel vanishes only when all three of its samples lie within 250 to 255, which here is
        // true of the white outside the disc alone.
        dict += " /Mask [250 255 250 255 250 255]";
    }
    const int im = pdf.addStream(imageDict(n, n, dict), flate(rgb));
    const QString in = m_dir.filePath("masked-" + kind + ".pdf");
    QVERIFY(tools::writeFile(in, pdf.build({{"1 0 0 rg 0 430 612 80 re f q 144 0 0 144 72 400 cm /Im0 Do Q",
                                             "<< /XObject << /Im0 " + QByteArray::number(im) + " 0 R >> >>"}})));
    const QString out = m_dir.filePath("masked-" + kind + (grey ? "-grey" : "") + "-out.pdf");
    const CompressResult r = compress(in, CompressLevel::balanced, grey, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
    const auto images = listImages(out);
    // Both kinds end as a picture plus a soft mask. A colour key could not survive JPEG, whose
    // small errors would move samples in and out of the key range.
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0].type, QStringLiteral("image"));
    QCOMPARE(images[0].enc, QStringLiteral("jpeg"));
    QCOMPARE(images[0].width, 300);
    QCOMPARE(images[0].color, grey ? QStringLiteral("gray") : QStringLiteral("rgb"));
    QCOMPARE(images[1].type, QStringLiteral("smask"));
    QVERIFY(images[1].width <= 300);
    // The samples are no longer mixed with the matte colour, and a viewer that still found the
    // entry would take the mixture out a second time. A plain search suffices, because a stream's
    // dictionary cannot be moved into a compressed object stream.
    QVERIFY(!tools::readFile(out).contains("/Matte"));

    for (const bool poppler : {false, true}) {
        const QString name = poppler ? "poppler" : "mupdf";
        const QImage source = drawnBy(poppler, in, 50), shown = drawnBy(poppler, out, 50);
        QVERIFY2(!source.isNull() && !shown.isNull(), qPrintable(name));
        QCOMPARE(isGrey(shown), grey);
        // The grey output is held against the luminance of the source and the colour output
        // against its colours. The threshold of 16 allows for JPEG and resampling.
        const Mismatch m = mismatch(source, shown, 16, !grey);
        QVERIFY2(m.off < 0.01 && m.mean < 2, qPrintable(name + ": " + m.text()));
    }
}

void TestCompress::leftAlone()
{
    // A 1-bit image, a stencil mask, a tiny image that JPEG would make
    // bigger and an image drawn nowhere keep their data.
    RawPdf pdf;
    // One bit a pixel, so a row of 600 pixels takes 75 bytes.
    QByteArray bits;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 75; ++x)
            bits.append(char((x + y / 8) % 2 ? 0xF0 : 0x0F));
    const int bw = pdf.addStream(
        imageDict(600, 600, "/ColorSpace /DeviceGray /BitsPerComponent 1 /Filter /FlateDecode"), flate(bits));
    const int stencil =
        pdf.addStream(imageDict(600, 600, "/ImageMask true /BitsPerComponent 1 /Filter /FlateDecode"), flate(bits));
    // 4 by 4 pixels of 3 bytes are 48 bytes, less than the headers of a JPEG alone.
    const int tiny = pdf.addStream(imageDict(4, 4, "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode"),
                                   flate(QByteArray(48, char(200))));
    const QString in = m_dir.filePath("alone.pdf");
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The two 600-pixel pictures are drawn an inch wide, so they have 600 ppi where the smallest
    // level asks for 96. Their resolution would call for a reduction; it is their kind that keeps
    // them as they are.
    f.write(pdf.build({{"q 72 0 0 72 72 600 cm /A Do Q q 72 0 0 72 200 600 cm 1 0 0 rg /B Do Q "
                        "q 72 0 0 72 300 600 cm /C Do Q",
                        "<< /XObject << /A " + QByteArray::number(bw) + " 0 R /B " + QByteArray::number(stencil) +
                            " 0 R /C " + QByteArray::number(tiny) + " 0 R >> >>"}}));
    f.close();
    const QString out = m_dir.filePath("alone-out.pdf");
    compress(in, CompressLevel::smallest, false, std::nullopt, out);
    const auto before = listImages(in), after = listImages(out);
    QCOMPARE(after.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(after[i].width, before[i].width);
        QCOMPARE(after[i].enc, before[i].enc);
        QCOMPARE(after[i].bpc, before[i].bpc);
    }
    QCOMPARE(after[1].type, QStringLiteral("stencil"));
}

void TestCompress::colourSpaces_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<CompressLevel>("level");
    QTest::newRow("cmyk flate") << "cmyk" << CompressLevel::balanced;
    // At "high", for print: CMYK stays CMYK (as a CMYK JPEG), since viewers
    // that use profiles show a CMYK picture turned RGB in other colours.
    QTest::newRow("cmyk flate, high") << "cmyk" << CompressLevel::high;
    QTest::newRow("cmyk inverted, high") << "cmykinverted" << CompressLevel::high;
    QTest::newRow("rgb jpeg") << "rgbjpeg" << CompressLevel::balanced;
    QTest::newRow("indexed") << "indexed" << CompressLevel::balanced;
    QTest::newRow("gray") << "gray" << CompressLevel::balanced;
    QTest::newRow("icc rgb") << "icc" << CompressLevel::balanced;
    QTest::newRow("16 bit") << "rgb16" << CompressLevel::balanced;
    QTest::newRow("decode array") << "decode" << CompressLevel::balanced;
}

void TestCompress::colourSpaces()
{
    QFETCH(QString, kind);
    QFETCH(CompressLevel, level);
    const int n = 600;
    const QImage img = photo(n, n, 11);
    const QByteArray rgb = rgbSamples(img);
    RawPdf pdf;
    int im = 0;
    QString expectColor = "rgb";
    if (kind == "cmyk" || kind == "cmykinverted") {
        // As Photoshop writes them, the inverted one with a Decode array.
        const bool inverted = kind == "cmykinverted";
        QByteArray cmyk;
        for (qsizetype i = 0; i < rgb.size(); i += 3) {
            // The usual split with full black extraction: black is what the strongest channel
            // lacks, and each ink is the strongest channel minus its own. For 200, 100, 50 this
            // gives black 55, cyan 0, magenta 100 and yellow 150.
            const int r = uchar(rgb[i]), g = uchar(rgb[i + 1]), b = uchar(rgb[i + 2]);
            const int k = 255 - std::max({r, g, b});
            for (int v : {255 - r - k, 255 - g - k, 255 - b - k, k})
                cmyk.append(char(inverted ? 255 - v : v));
        }
        // The inverted variant stores 255 minus each value and a /Decode array that turns it back,
        // so both variants show the same picture. Ignoring the array would show its negative.
        im = pdf.addStream(imageDict(n, n,
                                     QByteArray("/ColorSpace /DeviceCMYK /BitsPerComponent 8 /Filter /FlateDecode") +
                                         (inverted ? " /Decode [1 0 1 0 1 0 1 0]" : "")),
                           flate(cmyk));
        if (level == CompressLevel::high)
            expectColor = "cmyk";
    } else if (kind == "rgbjpeg") {
        // A fine JPEG (Qt writes no CMYK JPEG; CMYK is covered by the flate case).
        im = pdf.addStream(imageDict(n, n, "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode"),
                           jpegData(img, 97));
    } else if (kind == "indexed") {
        QByteArray palette, idx;
        for (int i = 0; i < 256; ++i)
            palette.append(char(i)).append(char(255 - i)).append(char((i * 7) % 256));
        // The index gets a little noise from the global generator, so the file differs from run to
        // run. The checks below rest on tolerances and not on exact bytes.
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                idx.append(char((x / 3 + y / 5 + QRandomGenerator::global()->bounded(3)) % 256));
        im = pdf.addStream(imageDict(n, n,
                                     "/ColorSpace [/Indexed /DeviceRGB 255 <" + palette.toHex() +
                                         ">] /BitsPerComponent 8 /Filter /FlateDecode"),
                           flate(idx));
    } else if (kind == "gray") {
        QByteArray g;
        for (qsizetype i = 0; i < rgb.size(); i += 3)
            g.append(rgb[i + 1]);
        im = pdf.addStream(imageDict(n, n, "/ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode"),
                           flate(g));
        expectColor = "gray";
    } else if (kind == "icc") {
        // The ICC row needs a real profile from the system. Where there is none, the row is
        // skipped and the rest still run.
        QFile icc("/usr/share/color/icc/ghostscript/srgb.icc");
        QByteArray profile;
        if (icc.open(QIODevice::ReadOnly))
            profile = icc.readAll();
        if (profile.isEmpty())
            QSKIP("no sRGB profile on this machine");
        const int p = pdf.addStream("/N 3 /Alternate /DeviceRGB", profile);
        im = pdf.addStream(imageDict(n, n,
                                     "/ColorSpace [/ICCBased " + QByteArray::number(p) +
                                         " 0 R] /BitsPerComponent 8 /Filter /FlateDecode"),
                           flate(rgb));
        expectColor = "icc";
    } else if (kind == "rgb16") {
        QByteArray wide;
        // The high byte comes first and carries the sample; the low byte is a constant half step.
        // Taking the wrong byte of each pair would turn the picture into a flat grey.
        for (char c : rgb)
            wide.append(c).append(char(0x80));
        im = pdf.addStream(imageDict(n, n, "/ColorSpace /DeviceRGB /BitsPerComponent 16 /Filter /FlateDecode"),
                           flate(wide));
    } else if (kind == "decode") {
        QByteArray inverted;
        // The samples are stored inverted and the /Decode array turns them back, so a compressor
        // that drops the array without applying it produces a negative and fails the comparison of
        // the drawings.
        for (char c : rgb)
            inverted.append(char(255 - uchar(c)));
        im = pdf.addStream(
            imageDict(n, n, "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Decode [1 0 1 0 1 0] /Filter /FlateDecode"),
            flate(inverted));
    }
    const QString in = m_dir.filePath("cs-" + kind + ".pdf");
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(pdf.build(
        {{"q 144 0 0 144 72 400 cm /Im0 Do Q", "<< /XObject << /Im0 " + QByteArray::number(im) + " 0 R >> >>"}}));
    f.close();
    const QString out = m_dir.filePath("cs-" + kind + "-out.pdf");
    const CompressResult r = compress(in, level, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    QVERIFY(tools::qpdfCheck(out));
    const auto images = listImages(out);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].enc, QStringLiteral("jpeg"));
    QCOMPARE(images[0].bpc, 8);
    // The picture is drawn 2 inches wide and so has 300 ppi. At balanced 600 * 150 / 300 leaves
    // 300 pixels, at high 600 * 220 / 300 leaves 440.
    QCOMPARE(images[0].width, int(n * imageResolution(level) / 300));
    QCOMPARE(images[0].color, expectColor);
    // Source and output are drawn by the same renderer, so what is measured is the change made by
    // the compression and not the way that renderer treats a colour space.
    const double d = meanDifference(renderFirst(in), renderFirst(out));
    QVERIFY2(d < 6, qPrintable(QString::number(d)));
    if (kind.startsWith("cmyk")) { // poppler turns CMYK into RGB its own way
        const QImage source = drawnBy(true, in, 72), shown = drawnBy(true, out, 72);
        QVERIFY2(!source.isNull() && !shown.isNull(), "poppler");
        const double dp = meanDifference(source, shown);
        QVERIFY2(dp < 6, qPrintable(QStringLiteral("poppler: %1").arg(dp)));
    }
}

void TestCompress::textStaysText()
{
    // Text and a photo on one page: the text comes out unchanged and as
    // text, the photo as JPEG.
    auto blank = PdfPage::blank(QRectF(0, 0, 595, 842));
    auto page = blank->redrawn([](const PdfAnnotation&) { return false; },
                               [](PdfCanvas& canvas) {
                                   canvas.setFillColor(Qt::black);
                                   canvas.showText("Özet: şirket ağı İstanbul", PdfCanvas::Font::Regular, 14,
                                                   QTransform::fromTranslate(60, 780));
                                   // 1500 pixels over 360 points, which is 5 inches, make 300 ppi,
                                   // so the smallest level has to reduce the photo to about 96.
                                   canvas.drawImage(photo(1500, 1000, 2), QRectF(60, 300, 360, 240), 0.95);
                                   canvas.showText("Sonuç bölümü", PdfCanvas::Font::Bold, 12,
                                                   QTransform::fromTranslate(60, 260));
                               });
    auto doc = PdfDocument::create();
    doc->insertPage(page, 0);
    const QString in = m_dir.filePath("mixed.pdf");
    QVERIFY(doc->write(in));
    const QString out = m_dir.filePath("mixed-out.pdf");
    const CompressResult r = compress(in, CompressLevel::smallest, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    // The whole extracted text is compared, line breaks included, so neither the characters nor
    // the positions that decide the lines may change.
    QCOMPARE(tools::pdftotext(out), tools::pdftotext(in));
    QVERIFY(tools::pdftotext(out).contains(QStringLiteral("şirket ağı İstanbul")));
    const auto fonts = tools::run("pdffonts", {out});
    QVERIFY(fonts.out.count('\n') >= 4); // header lines plus the two fonts
    const auto images = listImages(out);
    QCOMPARE(images.size(), 1);
    QVERIFY(images[0].xppi <= 97);
}

void TestCompress::copiesOfOneFontBecomeOne()
{
    // Pages put together from separate files each carry their own copy of
    // the same logo and the same font dictionary: they become one object.
    RawPdf pdf;
    // Compressed once and reused below, so the three picture streams hold identical bytes although
    // they are separate objects.
    const QByteArray logo = flate(rgbSamples(photo(300, 200, 21)));
    QList<std::pair<QByteArray, QByteArray>> pages;
    for (int i = 0; i < 3; ++i) {
        // Each page gets new objects for picture and font. The picture is drawn at 150 ppi, the
        // balanced resolution, so it need not be resampled.
        const int im =
            pdf.addStream(imageDict(300, 200, "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode"), logo);
        const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
        pages.append(
            {"q 144 0 0 96 72 500 cm /Im0 Do Q BT /F1 12 Tf 72 700 Td (Sayfa " + QByteArray::number(i + 1) + ") Tj ET",
             "<< /XObject << /Im0 " + QByteArray::number(im) + " 0 R >> /Font << /F1 " + QByteArray::number(font) +
                 " 0 R >> >>"});
    }
    const QString in = m_dir.filePath("copies.pdf");
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(pdf.build(pages));
    f.close();
    // Counts the distinct font objects that pdffonts reports. The first two lines are headers, and
    // the object number is the second field from the end; counting from the end is needed because
    // font types such as "Type 1" contain a blank.
    auto fontObjects = [](const QString& file) {
        QSet<QString> ids;
        const QStringList lines = QString::fromUtf8(tools::run("pdffonts", {file}).out).split('\n');
        for (int i = 2; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
            if (fields.size() >= 2)
                ids.insert(fields[fields.size() - 2]);
        }
        return ids.size();
    };
    QCOMPARE(fontObjects(in), 3);
    const QString out = m_dir.filePath("copies-out.pdf");
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    QVERIFY(tools::qpdfCheck(out));
    QCOMPARE(fontObjects(out), 1);
    QCOMPARE(tools::pdftotext(out), tools::pdftotext(in));
    const auto images = listImages(out);
    // Three entries, one for each page's use, and all with the same object number.
    QCOMPARE(images.size(), 3);
    QCOMPARE(images[1].object, images[0].object);
    QCOMPARE(images[2].object, images[0].object);
}

// Resources a page lists but no content names go; what a form without
// resources of its own draws with the page's stays.
void TestCompress::unusedResourcesGo()
{
    RawPdf pdf;
    // 600 by 600 pixels of 3 bytes make 1,080,000 bytes, stored without a filter. If the unused
    // picture stayed, it would stand out in the size of the result.
    const QByteArray noise = rgbSamples(photo(600, 600, 5));
    const int unused = pdf.addStream(imageDict(600, 600, "/ColorSpace /DeviceRGB /BitsPerComponent 8"), noise);
    const int used =
        pdf.addStream(imageDict(60, 60, "/ColorSpace /DeviceRGB /BitsPerComponent 8"), rgbSamples(photo(60, 60, 6)));
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int unusedFont = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>");
    // The form has no /Resources of its own, so its /F1 and /Used are looked up in the page's. A
    // search that reads only the page's content would see /Fm0 and throw both away.
    const int form = pdf.addStream("/Type /XObject /Subtype /Form /BBox [0 0 612 792]",
                                   "BT /F1 12 Tf 72 700 Td (Formdaki metin) Tj ET q 100 0 0 100 72 500 cm /Used Do Q");
    const QByteArray res = "<< /XObject << /Used " + QByteArray::number(used) + " 0 R /Unused " +
                           QByteArray::number(unused) + " 0 R /Fm0 " + QByteArray::number(form) +
                           " 0 R >> /Font << /F1 " + QByteArray::number(font) + " 0 R /F2 " +
                           QByteArray::number(unusedFont) + " 0 R >> >>";
    // Both pages refer to this one dictionary. Page 2 uses nothing but the font, so an entry may
    // go only if neither page needs it; trimming by page 2 alone would break page 1.
    const int shared = pdf.add(res);
    const QByteArray ref = QByteArray::number(shared) + " 0 R";
    const QString in = m_dir.filePath("unused.pdf");
    QVERIFY(tools::writeFile(in, pdf.build({{"/Fm0 Do", ref}, {"BT /F1 12 Tf 72 700 Td (Ikinci sayfa) Tj ET", ref}})));
    const QString out = m_dir.filePath("unused-out.pdf");
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    QVERIFY(tools::qpdfCheck(out));
    // The picture in use is 10,800 bytes even uncompressed, so 20,000 leaves room for it and the
    // rest of the file, and none for the unused one.
    QVERIFY2(r.after < 20'000, qPrintable(QString::number(r.after)));
    const auto images = listImages(out);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].width, 60);
    const QString text = tools::pdftotext(out);
    QVERIFY(text.contains("Formdaki metin") && text.contains("Ikinci sayfa"));
    QVERIFY(!tools::run("pdffonts", {out}).out.contains("Courier"));
    QVERIFY(meanDifference(renderFirst(in), renderFirst(out)) < 3);
}

// Objects go into compressed object streams, except in PDF/A-1 files,
// which may not have them; the output intent PDF/A files rely on stays.
void TestCompress::objectStreams_data()
{
    // The part number goes into the file's XMP as its PDF/A claim; an empty one builds a plain PDF
    // with neither metadata nor output intent.
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<bool>("packed");
    QTest::newRow("not PDF/A") << QByteArray() << true;
    QTest::newRow("PDF/A-1b") << QByteArray("1") << false;
    QTest::newRow("PDF/A-2b") << QByteArray("2") << true;
}

void TestCompress::objectStreams()
{
    QFETCH(QByteArray, part);
    QFETCH(bool, packed);
    RawPdf pdf;
    QByteArray catalogExtra;
    if (!part.isEmpty()) {
        // A filler and not a real profile. The test only looks at whether the output intent
        // survives.
        const int icc = pdf.addStream("/N 3", QByteArray(600, 'p'));
        const QByteArray xmp = "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                               "rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" pdfaid:part=\"" +
                               part + "\" pdfaid:conformance=\"B\"/></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
        const int metadata = pdf.addStream("/Type /Metadata /Subtype /XML", xmp);
        catalogExtra = " /Metadata " + QByteArray::number(metadata) +
                       " 0 R /OutputIntents [<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (sRGB) "
                       "/DestOutputProfile " +
                       QByteArray::number(icc) + " 0 R >>]";
    }
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    QList<std::pair<QByteArray, QByteArray>> pages;
    // Twenty small pages give enough page and font dictionaries for packing to matter. The PDF/A-1
    // file must become smaller as well, though its objects stay unpacked.
    for (int i = 0; i < 20; ++i)
        pages.append({"BT /F1 12 Tf 72 700 Td (Sayfa " + QByteArray::number(i + 1) + ") Tj ET",
                      "<< /Font << /F1 " + QByteArray::number(font) + " 0 R >> >>"});
    const QByteArray bytes = pdf.build(pages, {}, catalogExtra);
    const QString in = m_dir.filePath("objstm-" + part + ".pdf");
    QVERIFY(tools::writeFile(in, bytes));
    QVERIFY(tools::qpdfCheck(in));
    const QString out = m_dir.filePath("objstm-" + part + "-out.pdf");
    const CompressResult r = compress(in, CompressLevel::balanced, false, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    QVERIFY(tools::qpdfCheck(out));
    // qpdf marks each object that lives in an object stream with this phrase, so it tells directly
    // whether any object was packed.
    const QByteArray xref = tools::run("qpdf", {"--show-xref", out}).out;
    QCOMPARE(xref.contains("compressed; stream ="), packed);
    QCOMPARE(tools::pdftotext(out).count("Sayfa"), 20);
    // The output is unfolded first, since a dictionary inside a compressed object stream cannot be
    // found by searching the file's bytes.
    const QByteArray qdf = tools::run("qpdf", {"--qdf", "--object-streams=disable", out, "-"}).out;
    QCOMPARE(qdf.contains("/OutputIntents"), !part.isEmpty());
    QCOMPARE(qdf.contains("pdfaid:part=\"" + part + "\""), !part.isEmpty());
}

void TestCompress::greyPass()
{
    const QString in = m_dir.filePath("grey-in.pdf");
    {
        // The scan tests the pictures; the red rectangle and the red text drawn onto the page test
        // the colours set in its content. Both have to be grey in the end, and the text must
        // remain text.
        auto doc = scanDocument(1);
        // Coloured vector content and text beside the scan.
        auto page = doc->page(0)->redrawn([](const PdfAnnotation&) { return false; },
                                          [](PdfCanvas& canvas) {
                                              canvas.setFillColor(QColor(220, 20, 20));
                                              canvas.fillRect(QRectF(20, 20, 100, 40));
                                              canvas.showText("Kırmızı yazı", PdfCanvas::Font::Regular, 12,
                                                              QTransform::fromTranslate(20, 80));
                                          });
        doc->replacePage(0, page);
        QVERIFY(doc->write(in));
    }
    QVERIFY(grayFilter());
    const QString out = m_dir.filePath("grey-out.pdf");
    const CompressResult r = compress(in, CompressLevel::balanced, true, std::nullopt, out);
    QVERIFY(!r.keptOriginal);
    QVERIFY(tools::qpdfCheck(out));
    const auto images = listImages(out);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].color, QStringLiteral("gray"));
    QCOMPARE(images[0].enc, QStringLiteral("jpeg"));
    QVERIFY(images[0].xppi <= 151);
    QVERIFY(isGrey(renderFirst(out)));
    QVERIFY(tools::pdftotext(out).contains(QStringLiteral("Kırmızı yazı")));
    // The colour result is bigger than the grey one.
    const QString colour = m_dir.filePath("grey-colour.pdf");
    // One channel instead of three must pay off, with the level the same for both files.
    QVERIFY(compress(in, CompressLevel::balanced, false, std::nullopt, colour).after > r.after);
}

// Content the grey pass must reach beyond plain colours and images: what
// `mutool draw -c rgb` shows of the grey file is grey all over, each probe
// with the grey of its colour (BT.601 luma; L* for Lab).
struct GreyProbe {
    QPointF at; // page space
    int grey;   // expected 0..255
};
using GreyProbes = QList<GreyProbe>;
// Needed by the probes column in the table below. The alias is declared because the macro takes a
// type as a single argument.
Q_DECLARE_METATYPE(GreyProbes)

void TestCompress::greyEverywhere_data()
{
    // The probes are points in page space, counted from the bottom left, each with the grey
    // expected there. The test checks them on the source first, so a wrong expectation cannot be
    // mistaken for a fault of the filter.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<GreyProbes>("probes");
    // Blue (29) hatching through an uncoloured pattern beside a red (76) block.
    QTest::newRow("uncoloured tiling pattern")
        << "pattern" << GreyProbes{{{26, 26}, 29}, {{30, 30}, 255}, {{200, 100}, 76}};
    // Red, green, blue, white pixels, each 50 points square.
    const GreyProbes quads{{{75, 575}, 76}, {{125, 575}, 150}, {{75, 525}, 29}, {{125, 525}, 255}};
    QTest::newRow("inline image") << "inline" << quads;
    QTest::newRow("inline image, compressed") << "inline-flate" << quads;
    // The white pixel is keyed out: the green (150) behind it shows.
    QTest::newRow("colour-key masked image")
        << "colorkey" << GreyProbes{{{75, 575}, 76}, {{125, 575}, 150}, {{75, 525}, 29}, {{125, 525}, 150}};
    QTest::newRow("1-bit indexed image") << "indexed1" << GreyProbes{{{75, 550}, 76}, {{125, 550}, 29}};
    // Axial shadings from left to right, probed near both ends: a red and
    // a green in Lab, a spot colour from none to full red, two inks from
    // red to blue.
    QTest::newRow("Lab shading") << "lab" << GreyProbes{{{105, 400}, 70}, {{495, 400}, 205}};
    QTest::newRow("Separation shading") << "separation" << GreyProbes{{{105, 400}, 255}, {{495, 400}, 76}};
    QTest::newRow("DeviceN shading") << "devicen" << GreyProbes{{{105, 400}, 76}, {{495, 400}, 29}};
    QTest::newRow("Lab triangle mesh") << "labmesh" << GreyProbes{{{120, 110}, 85}, {{300, 380}, 119}};
}

void TestCompress::greyEverywhere()
{
    QFETCH(QString, kind);
    QFETCH(GreyProbes, probes);
    RawPdf pdf;
    QByteArray content, resources;
    // Red, green, blue, white.
    const QByteArray quad("\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\xff", 12);
    if (kind == "pattern") {
        // The cell is 8 points wide and painted only in its lower left 4 by 4, with no colour of
        // its own (/PaintType 2); the blue comes from the content. The probe at 26 falls 2 points
        // into a cell and hits the paint, the one at 30 falls 6 points in and hits the paper.
        const int pat = pdf.addStream("/PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 8 8] /XStep 8 /YStep 8 "
                                      "/Resources << >>",
                                      "0 0 4 4 re f");
        resources =
            "<< /ColorSpace << /Cs1 [/Pattern /DeviceRGB] >> /Pattern << /P1 " + QByteArray::number(pat) + " 0 R >> >>";
        content = "/Cs1 cs 0 0 1 /P1 scn 20 20 120 160 re f 1 0 0 rg 160 20 120 160 re f";
    } else if (kind == "inline") {
        // The samples stand in the content stream itself, between ID and EI. They hold zero bytes
        // and bytes above 127, so whoever rewrites the content must treat them as data and not as
        // text.
        content = "q 100 0 0 100 50 500 cm BI /W 2 /H 2 /CS /RGB /BPC 8 ID " + quad + " EI Q";
        resources = "<< >>";
    } else if (kind == "inline-flate") {
        content = "q 100 0 0 100 50 500 cm BI /W 2 /H 2 /CS /RGB /BPC 8 /F /Fl ID " + flate(quad) + " EI Q";
        resources = "<< >>";
    } else if (kind == "colorkey") {
        const int im = pdf.addStream(imageDict(2, 2,
                                               "/ColorSpace /DeviceRGB /BitsPerComponent 8 "
                                               "/Mask [250 255 250 255 250 255]"),
                                     quad);
        // A green square lies behind the picture. Where the white pixel is keyed out, the grey of
        // that green must appear; a lost key would show white instead.
        content = "0 1 0 rg 50 500 100 100 re f q 100 0 0 100 50 500 cm /Im0 Do Q";
        resources = "<< /XObject << /Im0 " + QByteArray::number(im) + " 0 R >> >>";
    } else if (kind == "indexed1") {
        // One bit a pixel, highest bit first: 0x40 begins with the bits 0 and 1, so the left pixel
        // takes palette entry 0, red, and the right one entry 1, blue.
        const int im = pdf.addStream(imageDict(2, 1,
                                               "/ColorSpace [/Indexed /DeviceRGB 1 <FF00000000FF>] "
                                               "/BitsPerComponent 1"),
                                     QByteArray("\x40", 1));
        content = "q 100 0 0 100 50 500 cm /Im0 Do Q";
        resources = "<< /XObject << /Im0 " + QByteArray::number(im) + " 0 R >> >>";
    } else if (kind == "lab" || kind == "separation" || kind == "devicen") {
        QByteArray cs, fn;
        if (kind == "lab") {
            cs = "[/Lab << /WhitePoint [0.9505 1 1.089] /Range [-128 127 -128 127] >>]";
            fn = "<< /FunctionType 2 /Domain [0 1] /C0 [50 80 60] /C1 [90 -50 40] /N 1 >>";
        } else if (kind == "separation") {
            // A spot colour whose full tint is red.
            cs = "[/Separation /Rot /DeviceRGB << /FunctionType 2 /Domain [0 1] /C0 [1 1 1] /C1 [1 0 0] /N 1 >>]";
            fn = "<< /FunctionType 2 /Domain [0 1] /C0 [0] /C1 [1] /N 1 >>";
        } else {
            // Two inks: the first red, the second blue; red to blue.
            const int tint = pdf.addStream("/FunctionType 4 /Domain [0 1 0 1] /Range [0 1 0 1 0 1]", "{ 0 exch }");
            // The tint program "0 exch" slips a zero between the two inks, so the amounts a and b
            // become the RGB colour (a, 0, b): the first ink alone is red and the second alone is
            // blue.
            cs = "[/DeviceN [/Bir /Iki] /DeviceRGB " + QByteArray::number(tint) + " 0 R]";
            fn = "<< /FunctionType 2 /Domain [0 1] /C0 [1 0] /C1 [0 1] /N 1 >>";
        }
        const int sh = pdf.add("<< /ShadingType 2 /ColorSpace " + cs + " /Coords [100 0 500 0] /Function " + fn +
                               " /Extend [true true] >>");
        // The shading extends beyond both ends, so the clip path is what limits it to the
        // rectangle from (100, 300) to (500, 500).
        content = "q 100 300 400 200 re W n /Sh0 sh Q";
        resources = "<< /Shading << /Sh0 " + QByteArray::number(sh) + " 0 R >> >>";
    } else if (kind == "labmesh") {
        // One triangle, all three corners at L* 50 (a, b varying), probed near
        // two of them (renderers blend a mesh differently inside).
        QByteArray data;
        auto vertex = [&](int x, int y, int l, int a, int b) {
            // The flag 0 starts a new triangle. Coordinates follow as 16 bits, high byte first,
            // and /Decode maps 0 to 65535 onto itself, so the numbers are page points. Each colour
            // part takes one byte.
            data.append('\0');
            data.append(char(x >> 8)).append(char(x & 0xff)).append(char(y >> 8)).append(char(y & 0xff));
            data.append(char(l)).append(char(a)).append(char(b));
        };
        vertex(100, 100, 127, 255, 0);
        vertex(500, 100, 127, 0, 255);
        // The neutral corner: 127 of 255 is an L* of about 50, and 128 maps to -128 + 128 = 0 for
        // a and b. That is a mid grey of 119, which the probe near this corner expects.
        vertex(300, 400, 127, 128, 128);
        const int sh = pdf.addStream("/ShadingType 4 /ColorSpace [/Lab << /WhitePoint [0.9505 1 1.089] "
                                     "/Range [-128 127 -128 127] >>] /BitsPerCoordinate 16 /BitsPerComponent 8 "
                                     "/BitsPerFlag 8 /Decode [0 65535 0 65535 0 100 -128 127 -128 127]",
                                     data);
        content = "/Sh0 sh";
        resources = "<< /Shading << /Sh0 " + QByteArray::number(sh) + " 0 R >> >>";
    }
    const QString in = m_dir.filePath("grey-" + kind + ".pdf");
    QVERIFY(tools::writeFile(in, pdf.build({{content, resources}})));
    QVERIFY(tools::qpdfCheck(in));
    // Through the grey filter alone: compression would keep the colour
    // original of a file this small.
    const QString out = m_dir.filePath("grey-" + kind + "-out.pdf");
    PdfWriteOptions options;
    options.filters.push_back(grayFilter());
    write(*load(in), out, options);
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));

    // Drawn by MuPDF's and by poppler's renderer.
    for (const QString& file : {in, out, out}) {
        // Tells the two rounds apart by a side effect: on the first the picture beside the output
        // does not exist yet, so mutool draws it; on the second it does, and poppler takes over.
        // This works because each row has its own file name in a fresh folder.
        const bool poppler = file == out && QFileInfo::exists(out + ".png");
        const QString png = file + (poppler ? "-poppler" : "") + ".png";
        // pdftoppm adds the extension by itself, so the last four characters are taken off.
        const auto r = poppler ? tools::run("pdftoppm", {"-r", "72", "-png", "-singlefile", file, png.chopped(4)})
                               : tools::run("mutool", {"draw", "-q", "-c", "rgb", "-r", "72", "-o", png, file});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QImage shown(png);
        QVERIFY(!shown.isNull());
        shown = shown.convertToFormat(QImage::Format_RGB888);
        if (file == in) {
            QVERIFY2(!isGrey(shown), "the source itself must show colour");
            // The probes hold what the colours' luma is.
            for (const GreyProbe& p : probes) {
                // At 72 dpi a pixel is a point, and rows count from the top while page space
                // counts from the bottom of a page 792 points high.
                const QColor c = shown.pixelColor(int(p.at.x()), int(792 - p.at.y()));
                const int luma = qRound(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue());
                QVERIFY2(std::abs(luma - p.grey) <= 12, qPrintable(QString::number(luma)));
            }
            continue;
        }
        QVERIFY2(isGrey(shown), qPrintable(kind + (poppler ? " (poppler)" : " (mupdf)")));
        for (const GreyProbe& p : probes) {
            const QColor c = shown.pixelColor(int(p.at.x()), int(792 - p.at.y()));
            // The red channel is enough, since isGrey() has just shown that the three channels
            // agree. The tolerance of 12 leaves room for the renderers' own colour conversion.
            QVERIFY2(std::abs(c.red() - p.grey) <= 12, qPrintable(QStringLiteral("(%1, %2): %3, not %4%5")
                                                                      .arg(p.at.x())
                                                                      .arg(p.at.y())
                                                                      .arg(c.red())
                                                                      .arg(p.grey)
                                                                      .arg(poppler ? " (poppler)" : "")));
        }
    }
}

// A drawing in colour through the grey filter: MuPDF and poppler each draw
// the grey file as the luminance of what they draw of the colour one, pixel
// for pixel, with no colour left.
void TestCompress::greyKeepsLuminance_data()
{
    // No expected greys are listed here, in contrast to greyEverywhere(): the reference is the
    // renderer's own drawing of the colour file, turned into luminance.
    QTest::addColumn<QString>("kind");
    QTest::newRow("axial RGB shading under a white label") << "axial";
    QTest::newRow("radial RGB shading") << "radial";
    QTest::newRow("function-based RGB shading") << "function";
    QTest::newRow("RGB shading pattern with a stitched function") << "pattern";
    QTest::newRow("RGB triangle mesh") << "triangles";
    QTest::newRow("RGB lattice mesh, 2-bit coordinates") << "lattice";
    QTest::newRow("RGB Coons patch") << "coons";
}

void TestCompress::greyKeepsLuminance()
{
    QFETCH(QString, kind);
    RawPdf pdf;
    QByteArray content, resources;
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const QByteArray fontRes = "/Font << /F1 " + QByteArray::number(font) + " 0 R >>";
    // Packs values of any width into bytes, highest bit first, as mesh data needs. Bits that do
    // not fill a byte wait in the accumulator, and n says how many; nothing flushes them at the
    // end, so the data as a whole has to come out at full bytes. A value must fit its width, or it
    // would spill into the one before it.
    auto bits = [](QByteArray& out, quint64& acc, int& n, quint64 v, int width) {
        acc = (acc << width) | v;
        n += width;
        while (n >= 8) {
            out.append(char((acc >> (n - 8)) & 0xff));
            n -= 8;
        }
    };
    if (kind == "axial" || kind == "radial" || kind == "function") {
        // In the function-based case the program turns x and y into the colour (x * y, y, x): the
        // product is made from copies, rolled to the bottom, and the other two are swapped. At
        // (0.5, 1) that is red 0.5, green 1 and blue 0.5. The matrix stretches the unit square
        // over 400 by 200 points.
        QByteArray sh;
        if (kind == "axial")
            sh = "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [100 0 500 0] /Extend [true true] "
                 "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0.2 1] /N 1 >> >>";
        else if (kind == "radial")
            sh = "<< /ShadingType 3 /ColorSpace /DeviceRGB /Coords [300 400 0 300 400 180] /Extend [true true] "
                 "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 1 0] /C1 [0 0.4 0] /N 1 >> >>";
        else
            sh = "<< /ShadingType 1 /ColorSpace /DeviceRGB /Domain [0 1 0 1] /Matrix [400 0 0 200 100 300] "
                 "/Function " +
                 QByteArray::number(pdf.addStream("/FunctionType 4 /Domain [0 1 0 1] /Range [0 1 0 1 0 1]",
                                                  "{ 2 copy mul 3 1 roll exch }")) +
                 " 0 R >>";
        const int s = pdf.add(sh);
        // The clip is undone before the label is drawn. The label is white by a grey operator
        // already, so it must come out unchanged on top of the converted shading.
        content = "q 100 300 400 200 re W n /Sh0 sh Q BT /F1 28 Tf 1 g 130 390 Td (Etiket) Tj ET";
        resources = "<< /Shading << /Sh0 " + QByteArray::number(s) + " 0 R >> " + fontRes + " >>";
    } else if (kind == "pattern") {
        // As TikZ draws a ball: a radial shading through pieces of colour.
        const int pat =
            pdf.add("<< /PatternType 2 /Matrix [1 0 0 1 300 400] /Shading << /ShadingType 3 /ColorSpace /DeviceRGB "
                    "/Coords [-40 40 0 0 0 150] /Extend [true true] /Function << /FunctionType 3 /Domain [0 1] "
                    "/Bounds [0.3 0.7] /Encode [0 1 0 1 0 1] /Functions ["
                    "<< /FunctionType 2 /Domain [0 1] /C0 [1 1 1] /C1 [0.2 0.5 1] /N 1 >> "
                    "<< /FunctionType 2 /Domain [0 1] /C0 [0.2 0.5 1] /C1 [0 0 0.5] /N 1 >> "
                    "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0.5] /C1 [0 0 0] /N 1 >>] >> >> >>");
        // The square covers 150 points on each side of (300, 400), the point the pattern's matrix
        // moves its centre to, so the outer circle touches the edges and the corners are filled by
        // the extension.
        content = "/Pattern cs /P0 scn 150 250 300 300 re f BT /F1 28 Tf 1 g 250 390 Td (Top) Tj ET";
        resources = "<< /Pattern << /P0 " + QByteArray::number(pat) + " 0 R >> " + fontRes + " >>";
    } else if (kind == "triangles") {
        QByteArray data;
        quint64 acc = 0;
        int n = 0;
        auto vertex = [&](int x, int y, int r, int g, int b) {
            bits(data, acc, n, 0, 8);
            bits(data, acc, n, quint64(x), 16);
            bits(data, acc, n, quint64(y), 16);
            for (int c : {r, g, b})
                bits(data, acc, n, quint64(c), 8);
        };
        // Pure red, green and blue at the corners, so every mixture of the three occurs inside. If
        // the filter converted the corners wrongly, the error would spread over the whole
        // triangle.
        vertex(100, 250, 255, 0, 0);
        vertex(500, 250, 0, 255, 0);
        vertex(300, 600, 0, 0, 255);
        const int s = pdf.addStream("/ShadingType 4 /ColorSpace /DeviceRGB /BitsPerCoordinate 16 /BitsPerComponent 8 "
                                    "/BitsPerFlag 8 /Decode [0 65535 0 65535 0 1 0 1 0 1] /Filter /FlateDecode",
                                    flate(data));
        content = "/Sh0 sh";
        resources = "<< /Shading << /Sh0 " + QByteArray::number(s) + " 0 R >> >>";
    } else if (kind == "lattice") {
        // 3 x 3 vertices on a 2-bit grid with 12-bit colours: 40 bits a
        // vertex.
        QByteArray data;
        quint64 acc = 0;
        int n = 0;
        // Two bits hold 0 to 3, which /Decode spreads over 100 to 550 and 300 to 750 in steps of
        // 150; the columns 0 to 2 thus lie at 100, 250 and 400. Colours go up to 2 * 2047 = 4094,
        // just within 12 bits. At 40 bits a vertex the data ends on a full byte.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                bits(data, acc, n, quint64(col), 2);
                bits(data, acc, n, quint64(row), 2);
                bits(data, acc, n, quint64(col * 2047), 12);
                bits(data, acc, n, quint64(row * 2047), 12);
                bits(data, acc, n, quint64((col + row) % 3 * 2047), 12);
            }
        const int s = pdf.addStream("/ShadingType 5 /ColorSpace /DeviceRGB /BitsPerCoordinate 2 /BitsPerComponent 12 "
                                    "/VerticesPerRow 3 /Decode [100 550 300 750 0 1 0 1 0 1]",
                                    data);
        content = "/Sh0 sh";
        resources = "<< /Shading << /Sh0 " + QByteArray::number(s) + " 0 R >> >>";
    } else if (kind == "coons") {
        QByteArray data;
        quint64 acc = 0;
        int n = 0;
        // The flag 0 starts a patch that shares no edge, so all twelve points and four colours
        // follow it.
        bits(data, acc, n, 0, 8);
        // Twelve points round a square from (100, 300) to (500, 600), bulging out at the top.
        const int pts[12][2] = {{100, 300}, {100, 400}, {100, 500}, {100, 600}, {233, 650}, {366, 650},
                                {500, 600}, {500, 500}, {500, 400}, {500, 300}, {366, 300}, {233, 300}};
        for (const auto& p : pts) {
            bits(data, acc, n, quint64(p[0]), 16);
            bits(data, acc, n, quint64(p[1]), 16);
        }
        // The colours belong to the corners, the points 0, 3, 6 and 9 of the list above, in that
        // order.
        const int colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
        for (const auto& c : colours)
            for (int v : c)
                bits(data, acc, n, quint64(v), 8);
        const int s = pdf.addStream("/ShadingType 6 /ColorSpace /DeviceRGB /BitsPerCoordinate 16 /BitsPerComponent 8 "
                                    "/BitsPerFlag 8 /Decode [0 65535 0 65535 0 1 0 1 0 1]",
                                    data);
        content = "/Sh0 sh";
        resources = "<< /Shading << /Sh0 " + QByteArray::number(s) + " 0 R >> >>";
    }
    const QString in = m_dir.filePath("luma-" + kind + ".pdf");
    QVERIFY(tools::writeFile(in, pdf.build({{content, resources}})));
    QVERIFY(tools::qpdfCheck(in));
    const QString out = m_dir.filePath("luma-" + kind + "-out.pdf");
    PdfWriteOptions options;
    options.filters.push_back(grayFilter());
    write(*load(in), out, options);
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));

    for (const bool poppler : {false, true}) {
        const QString name = poppler ? "poppler" : "mupdf";
        const QImage source = drawnBy(poppler, in), shown = drawnBy(poppler, out);
        QVERIFY2(!source.isNull() && !shown.isNull(), qPrintable(name));
        // A fixture that showed no colour would pass every check on the output, so this is ruled
        // out first.
        QVERIFY2(!isGrey(source), "the source itself must show colour");
        QVERIFY2(isGrey(shown), qPrintable(name));
        const Mismatch m = mismatch(source, shown);
        // At most one pixel in 200 may be off by more than 10 levels. That leaves room for edges,
        // where smoothing and conversion need not round alike, and not for a wrong shade across an
        // area.
        QVERIFY2(m.off < 0.005 && m.mean < 2, qPrintable(name + ": " + m.text()));
    }
}

// The operators of content that do not set a colour come out of the grey
// pass as they went in, in the same order; colours become grey ones.
void TestCompress::greyKeepsOperators()
{
    RawPdf pdf;
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int gs = pdf.add("<< /Type /ExtGState /LW 2 /CA 0.5 /ca 0.5 /BM /Multiply /OP true /op true /OPM 1 >>");
    // The form sets a colour in a stream of its own. It takes no part in the comparison of
    // operators, which reads the page's content, but the drawing at the end covers it.
    const int form =
        pdf.addStream("/Type /XObject /Subtype /Form /BBox [0 0 50 50] /Resources << >>", "0 0 1 rg 0 0 50 50 re f");
    const int sh = pdf.add("<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] /Function << "
                           "/FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >>");
    const QByteArray resources = "<< /Font << /F1 " + QByteArray::number(font) + " 0 R >> /ExtGState << /GS0 " +
                                 QByteArray::number(gs) + " 0 R >> /XObject << /Fm0 " + QByteArray::number(form) +
                                 " 0 R >> /Shading << /Sh0 " + QByteArray::number(sh) + " 0 R >> >>";
    // The content runs through the operators for graphics state, paths, painting, clipping, text,
    // marked content, forms and shadings. Apart from the two colour operators rg and RG, each must
    // come back unchanged and in its place.
    const QByteArray content =
        "q 2 w 1 j 1 J 4 M [3 1] 0 d /Perceptual ri 1 i /GS0 gs 1 0 0 1 5 5 cm\n"
        "1 0 0 rg 0 0 1 RG 10 10 m 50 10 l 60 20 70 30 80 10 c 90 20 100 10 v 110 20 120 10 y h S\n"
        "10 40 30 30 re s 10 80 30 30 re f 10 120 30 30 re F 10 160 30 30 re f* 10 200 30 30 re B\n"
        "10 240 30 30 re B* 10 280 30 30 re b 10 320 30 30 re b* 10 360 30 30 re n\n"
        "q 50 50 100 100 re W n 50 50 100 100 re W* n Q\n"
        "BT /F1 12 Tf 1 Tc 2 Tw 90 Tz 14 TL 0 Tr 1 Ts 100 600 Td 0 -14 TD 1 0 0 1 100 500 Tm T*\n"
        "(a) Tj [(b) -20 (c)] TJ (d) ' 1 2 (e) \" ET\n"
        "/Tag MP /Tag << /A 1 >> DP /Tag BMC EMC /Tag << /A 2 >> BDC EMC BX EX\n"
        "q 200 200 cm /Fm0 Do Q q 300 0 0 100 200 400 cm /Sh0 sh Q Q\n";
    const QString in = m_dir.filePath("operators.pdf");
    QVERIFY(tools::writeFile(in, pdf.build({{content, resources}})));
    QVERIFY(tools::qpdfCheck(in));
    const QString out = m_dir.filePath("operators-out.pdf");
    PdfWriteOptions options;
    options.filters.push_back(grayFilter());
    write(*load(in), out, options);
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));

    // The operators of a content stream, without their operands.
    auto operatorsOf = [](const QByteArray& data) {
        // A small tokenizer, enough for the content above. It knows no inline images, whose binary
        // data it would read as words, so none may be added to that content.
        static const QByteArray delimiters(" \t\r\n\f()<>[]{}/%");
        QList<QByteArray> ops;
        for (qsizetype i = 0; i < data.size();) {
            if (data[i] == '(') { // a string, with its nested brackets and escapes
                // Brackets may nest inside a string, so the depth is counted, and the character
                // after a backslash is skipped so that an escaped bracket does not count. The loop
                // stops on the closing bracket and the step after it moves past.
                for (int depth = 0; i < data.size(); ++i) {
                    if (data[i] == '\\')
                        ++i;
                    else if (data[i] == '(')
                        ++depth;
                    else if (data[i] == ')' && --depth == 0)
                        break;
                }
                ++i;
            } else if (data[i] == '<' && i + 1 < data.size() && data[i + 1] != '<') { // a hex string
                // Without a closing bracket indexOf() returns -1, which makes i zero; the scan
                // then ends instead of starting over.
                i = data.indexOf('>', i) + 1;
                if (i == 0)
                    break;
            } else if (delimiters.contains(data[i])) {
                ++i;
                // A name is passed over as a whole, so that "Tag" or "F1" is not taken for an
                // operator.
                if (data[i - 1] == '/') // a name
                    while (i < data.size() && !delimiters.contains(data[i]))
                        ++i;
            } else {
                qsizetype end = i;
                while (end < data.size() && !delimiters.contains(data[end]))
                    ++end;
                const QByteArray word = data.mid(i, end - i);
                bool number = false;
                word.toDouble(&number);
                // What is neither a number nor a boolean must be an operator. The text operators '
                // and " pass as well, since they are not among the delimiters.
                if (!number && word != "true" && word != "false")
                    ops.append(word);
                i = end;
            }
        }
        return ops;
    };
    // Finds the number of the first content stream in qpdf's page listing and returns that stream
    // decoded. If the listing does not match, the result is empty and the comparison with the
    // expected operators fails.
    auto pageContent = [](const QString& pdf) {
        const QByteArray pages = tools::run("qpdf", {"--show-pages", pdf}).out;
        const QRegularExpressionMatch m = QRegularExpression("content:\\s*\\n\\s*(\\d+) 0 R").match(pages);
        if (!m.hasMatch())
            return QByteArray();
        return tools::run("qpdf", {"--show-object=" + m.captured(1), "--filtered-stream-data", pdf}).out;
    };
    QList<QByteArray> expected = operatorsOf(content);
    // The only change allowed: the RGB operators for filling and stroking become their grey
    // counterparts, one for one, so the lists keep the same length.
    for (QByteArray& op : expected)
        op = op == "rg" ? "g" : op == "RG" ? "G" : op;
    const QList<QByteArray> written = operatorsOf(pageContent(out));
    QCOMPARE(written, expected);
    QVERIFY(isGrey(renderFirst(out)));
}

// Annotations that readers draw from their colours (no appearance of their
// own, or a link's border) and form fields' colours come out grey too.
void TestCompress::greyAnnotations()
{
    RawPdf pdf;
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    // None of these has an appearance stream, so a viewer draws them from /C, /IC and /DA.
    // Converting content streams alone would leave them in colour.
    const QList<QByteArray> annots = {
        "<< /Type /Annot /Subtype /Square /Rect [72 400 272 600] /C [1 0 0] /IC [0 0 1] /BS << /W 6 >> /F 4 >>",
        "<< /Type /Annot /Subtype /Circle /Rect [300 400 500 600] /C [0.2 0.1 0.4] /IC [1 0.3 0.1] /BS << /W 6 >> /F 4 "
        ">>",
        "<< /Type /Annot /Subtype /Link /Rect [72 300 272 350] /C [0 0.8 0] /Border [0 0 4] "
        "/A << /S /URI /URI (https://example.org) >> >>",
        "<< /Type /Annot /Subtype /Highlight /Rect [70 690 350 725] /C [1 0.8 0] /F 4 "
        "/QuadPoints [70 725 350 725 70 690 350 690] >>",
        "<< /Type /Annot /Subtype /FreeText /Rect [300 200 540 260] /F 4 /Contents (Not) "
        "/DA (/Helv 24 Tf 0.9 0.1 0.1 rg) /C [0.6 0.9 1] >>",
    };
    QByteArray refs;
    for (const QByteArray& a : annots)
        refs += QByteArray::number(pdf.add(a)) + " 0 R ";
    // The form's default appearance names blue. No field uses it here, so it is checked in the
    // file's text below and not in the drawing.
    const QByteArray acroForm =
        "/AcroForm << /DR << /Font << /Helv " + QByteArray::number(font) + " 0 R >> >> /DA (/Helv 0 Tf 0 0 1 rg) >>";
    const QString in = m_dir.filePath("annots.pdf");
    QVERIFY(tools::writeFile(in, pdf.build({{"BT /F1 24 Tf 72 700 Td (Vurgulu satir) Tj ET",
                                             "<< /Font << /F1 " + QByteArray::number(font) + " 0 R >> >>"}},
                                           "/Annots [" + refs + "]", acroForm)));
    const QString out = m_dir.filePath("annots-out.pdf");
    PdfWriteOptions options;
    options.filters.push_back(grayFilter());
    write(*load(in), out, options);
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
    // Every colour array and default appearance names a grey (as RGB, the
    // one colour space every reader takes for annotations).
    const QByteArray qdf = tools::run("qpdf", {"--qdf", "--object-streams=disable", out, "-"}).out;
    // Matches the colour keys only when an array follows directly, so function entries such as /C0
    // are not taken for them.
    static const QRegularExpression colourArray(R"(/(C|IC|BC|BG)\s*\[\s*([^\]]*)\])");
    auto it = colourArray.globalMatch(QString::fromLatin1(qdf));
    int arrays = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        const QStringList v = m.captured(2).simplified().split(' ', Qt::SkipEmptyParts);
        QCOMPARE(v.size(), 3);
        QVERIFY2(v[0] == v[1] && v[1] == v[2], qPrintable(m.captured(0)));
        ++arrays;
    }
    // Square and circle have two arrays each and link, highlight and free text one each, seven in
    // all. The count makes sure that the loop had something to check and that no array was simply
    // dropped.
    QVERIFY(arrays >= 7);
    // A default appearance ends with its colour operator before the closing bracket, so these
    // endings would betray an RGB or CMYK colour left in one.
    QVERIFY(!qdf.contains(" rg)") && !qdf.contains(" k)"));
    for (const bool poppler : {false, true}) {
        const QString name = poppler ? "poppler" : "mupdf";
        const QImage source = drawnBy(poppler, in, 50), shown = drawnBy(poppler, out, 50);
        QVERIFY2(!source.isNull() && !shown.isNull(), qPrintable(name));
        QVERIFY2(!isGrey(source), "the source itself must show colour");
        QVERIFY2(isGrey(shown), qPrintable(name));
        const Mismatch m = mismatch(source, shown, 16);
        QVERIFY2(m.off < 0.01 && m.mean < 2, qPrintable(name + ": " + m.text()));
    }
}

// Data that no reader shows goes below "high": editors' private copies of
// the artwork (/PieceInfo), thumbnails in XMP, and a PDF/X claim (its
// output intent, Info and XMP keys) whose CMYK pictures turn RGB. At
// "high" all of it stays, and PDF/A files keep their output intent and
// CMYK pictures at every level.
void TestCompress::editorData_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<CompressLevel>("level");
    for (const char* kind : {"pieceinfo", "thumbnail", "pdfx", "pdfa"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, balanced").arg(kind))) << kind << CompressLevel::balanced;
        QTest::newRow(qPrintable(QStringLiteral("%1, high").arg(kind))) << kind << CompressLevel::high;
    }
}

void TestCompress::editorData()
{
    QFETCH(QString, kind);
    QFETCH(CompressLevel, level);
    const bool high = level == CompressLevel::high;
    QRandomGenerator rng(42);
    // Random bytes do not compress, so data that stays behind keeps its full weight in the size of
    // the result.
    auto noise = [&](int bytes) {
        QByteArray b(bytes, Qt::Uninitialized);
        for (char& c : b)
            c = char(rng.bounded(256));
        return b;
    };
    RawPdf pdf;
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    QByteArray content = "BT /F1 18 Tf 72 720 Td (Yalnizca metin) Tj ET";
    QByteArray res = "/Font << /F1 " + QByteArray::number(font) + " 0 R >>";
    QByteArray pageKeys, catalogKeys;
    QByteArray xmpBody = "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Afis</rdf:li></rdf:Alt></dc:title>";
    QByteArray xmpAttributes;
    if (kind == "pieceinfo") {
        // The private data hangs two references below the /PieceInfo entry. Removing the key is
        // not enough: the 300,000 bytes behind it must no longer be written either, which the size
        // limit further down checks.
        const int priv = pdf.addStream("", noise(300000));
        const int holder = pdf.add("<< /AIPrivateData1 " + QByteArray::number(priv) + " 0 R /NumBlock 1 >>");
        const QByteArray piece = "/PieceInfo << /Illustrator << /LastModified (D:20240101000000Z) /Private " +
                                 QByteArray::number(holder) + " 0 R >> >>";
        pageKeys = piece + " /LastModified (D:20240101000000Z)";
        // Page and catalog carry the same entry, so clearing it in only one place would still keep
        // the data alive through the other.
        catalogKeys = piece;
    } else if (kind == "thumbnail") {
        xmpBody += "<xmp:Thumbnails><rdf:Alt><rdf:li rdf:parseType=\"Resource\"><xmpGImg:format>JPEG</xmpGImg:format>"
                   "<xmpGImg:image>" +
                   noise(150000).toBase64() + "</xmpGImg:image></rdf:li></rdf:Alt></xmp:Thumbnails>";
    } else {
        // A CMYK picture at 300 ppi under an output intent with its profile.
        QByteArray cmyk;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x)
                cmyk.append(char(x * 255 / 600)).append(char(y * 255 / 600)).append(char(60)).append(char(20));
        const int im = pdf.addStream(
            imageDict(600, 600, "/ColorSpace /DeviceCMYK /BitsPerComponent 8 /Filter /FlateDecode"), flate(cmyk));
        content += " q 144 0 0 144 72 400 cm /Im0 Do Q";
        res += " /XObject << /Im0 " + QByteArray::number(im) + " 0 R >>";
        const int profile = pdf.addStream("/N 4", noise(200000));
        const QByteArray subtype = kind == "pdfx" ? "/GTS_PDFX" : "/GTS_PDFA1";
        catalogKeys = "/OutputIntents [<< /Type /OutputIntent /S " + subtype +
                      " /OutputConditionIdentifier (FOGRA39) /DestOutputProfile " + QByteArray::number(profile) +
                      " 0 R >>]";
        // The claim appears in both forms XMP allows, as an attribute of the description and as
        // elements of their own. Below "high" both have to go, because the search afterwards
        // accepts no remaining trace.
        if (kind == "pdfx") {
            xmpAttributes = " pdfx:GTS_PDFXVersion=\"PDF/X-1:2001\"";
            xmpBody += "<pdfxid:GTS_PDFXVersion>PDF/X-1a:2001</pdfxid:GTS_PDFXVersion>"
                       "<pdfx:GTS_PDFXConformance>PDF/X-1a:2001</pdfx:GTS_PDFXConformance>";
        } else {
            xmpBody += "<pdfaid:part>2</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance>";
        }
    }
    const QByteArray xmp =
        "<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
        "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
        "xmlns:xmpGImg=\"http://ns.adobe.com/xap/1.0/g/img/\" "
        "xmlns:pdfx=\"http://ns.adobe.com/pdfx/1.3/\" xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\" "
        "xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"" +
        xmpAttributes + ">" + xmpBody + "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
    const int meta = pdf.addStream("/Type /Metadata /Subtype /XML", xmp);
    // Added to the catalog keys set above, which must stay: they hold the output intent or the
    // private data of the row.
    catalogKeys += " /Metadata " + QByteArray::number(meta) + " 0 R";
    const QString in = m_dir.filePath("editor-" + kind + ".pdf");
    QVERIFY(tools::writeFile(in, pdf.build({{content, "<< " + res + " >>"}}, pageKeys, catalogKeys)));

    const QString out = m_dir.filePath("editor-" + kind + "-" + rawValue(level) + ".pdf");
    const CompressResult r = compress(in, level, false, std::nullopt, out);
    QString message;
    QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
    QCOMPARE(normalised(tools::pdftotext(out)), normalised(tools::pdftotext(in)));
    const QByteArray qdf = tools::run("qpdf", {"--qdf", "--object-streams=disable", out, "-"}).out;
    // The title shares its XMP packet with the parts that go, so it shows that the packet was
    // edited and not thrown away.
    QVERIFY(qdf.contains("Afis")); // the rest of the metadata stays
    if (kind == "pieceinfo") {
        QCOMPARE(qdf.contains("/PieceInfo"), high);
        QCOMPARE(qdf.contains("/AIPrivateData1"), high);
        if (!high)
            QVERIFY2(r.after < 20000, qPrintable(QString::number(r.after)));
    } else if (kind == "thumbnail") {
        QCOMPARE(qdf.contains("Thumbnails"), high);
        QCOMPARE(qdf.contains("xmpGImg:image"), high);
    } else {
        // The claim and the colour space stand or fall together. An output intent describes CMYK
        // inks, so where it stays the picture has to stay CMYK, and where the picture turns RGB
        // the claim would no longer be true.
        const bool keepsClaim = high || kind == "pdfa";
        QCOMPARE(qdf.contains("/OutputIntents"), keepsClaim);
        QCOMPARE(qdf.contains("GTS_PDFX"), kind == "pdfx" && high);
        QCOMPARE(qdf.contains("pdfaid:part"), kind == "pdfa");
        const auto images = listImages(out);
        QCOMPARE(images.size(), 1);
        QCOMPARE(images[0].color, keepsClaim ? QStringLiteral("cmyk") : QStringLiteral("rgb"));
    }
}

void TestCompress::passwords()
{
    const QString in = m_dir.filePath("locked-scan.pdf");
    PdfWriteOptions lock;
    lock.userPassword = QStringLiteral("gizli şifre");
    // The file is written with the password directly, so the test needs no outside tool to lock
    // it.
    QVERIFY(scanDocument(1)->write(in, lock));
    const QString out = m_dir.filePath("locked-out.pdf");

    // No password and a wrong one are different errors, since a user has to be asked in the first
    // case and told in the second. Neither attempt may leave an output file.
    try {
        compress(in, CompressLevel::balanced, false, std::nullopt, out);
        QFAIL("no error");
    } catch (const OpError& e) {
        QCOMPARE(e.code(), OpError::Code::Locked);
    }
    try {
        compress(in, CompressLevel::balanced, false, QStringLiteral("yanlış"), out);
        QFAIL("no error");
    } catch (const OpError& e) {
        QCOMPARE(e.code(), OpError::Code::WrongPassword);
    }
    QVERIFY(!QFile::exists(out));

    const CompressResult r = compress(in, CompressLevel::balanced, false, QStringLiteral("gizli şifre"), out);
    QVERIFY(!r.keptOriginal);
    // A compressed result comes out without encryption, in contrast to an original that is kept,
    // as protectedOriginalStaysProtected() shows.
    QVERIFY(tools::pdfinfo(out).contains(QRegularExpression("Encrypted:\\s+no")));
}

// A protected file that compression cannot make smaller is copied as it
// is: the copy keeps its passwords and permissions.
void TestCompress::protectedOriginalStaysProtected()
{
    // The grey copy of a coarse JPEG (one that names its decoding, so it is
    // decoded and stored again in grey, finely) is bigger than the colour
    // original: nothing is gained.
    RawPdf pdf;
    QImage noise(400, 400, QImage::Format_RGB888);
    QRandomGenerator rng(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb(int(rng.bounded(256)), int(rng.bounded(256)), int(rng.bounded(256))));
    // 400 pixels over 4 inches are 100 ppi, below the balanced 150, so there are no pixels to
    // save. Noise coded at quality 10 is already small, and coding it anew at a higher quality
    // makes it grow.
    const int im = pdf.addStream(imageDict(400, 400,
                                           "/ColorSpace /DeviceRGB /BitsPerComponent 8 "
                                           "/Decode [0 1 0 1 0 1] /Filter /DCTDecode"),
                                 jpegData(noise, 10));
    const QString plain = m_dir.filePath("korumasiz.pdf");
    QVERIFY(tools::writeFile(plain, pdf.build({{"q 288 0 0 288 72 400 cm /Im0 Do Q",
                                                "<< /XObject << /Im0 " + QByteArray::number(im) + " 0 R >> >>"}})));
    const QString in = m_dir.filePath("korumali.pdf");
    QCOMPARE(tools::run("qpdf", {"--encrypt", "açılış", "sahip", "256", "--print=full", "--modify=none", "--extract=n",
                                 "--annotate=n", "--form=n", "--assemble=n", "--", plain, in})
                 .exitCode,
             0);
    const QString out = m_dir.filePath("korumali-kucuk.pdf");
    const CompressResult r = compress(in, CompressLevel::balanced, true, QStringLiteral("açılış"), out);
    QVERIFY(r.keptOriginal);
    // Equal bytes mean that the encryption was copied along. The checks that follow confirm it
    // from outside: the file still asks for its password, opens with it, and reports the same
    // permissions.
    QCOMPARE(tools::readFile(out), tools::readFile(in));
    QCOMPARE(codeOf([&] { load(out); }), OpError::Code::Locked);
    QCOMPARE(load(out, QStringLiteral("açılış"))->pageCount(), 1);
    const auto shown = tools::run("qpdf", {"--show-encryption", "--password=açılış", out});
    QVERIFY2(shown.out.contains("R = 6") && shown.out.contains("extract for any purpose: not allowed") &&
                 shown.out.contains("print high resolution: allowed"),
             shown.out.constData());
}

void TestCompress::errorsLeaveNoTemporaryFile()
{
    const QString in = m_dir.filePath("scan-err.pdf");
    QVERIFY(scanDocument(1)->write(in));
    // The output folder does not exist: the final copy fails.
    try {
        // The compression itself succeeds, and only the last step, putting the result into place,
        // fails. At that point the temporary copy exists and has to be removed although an
        // exception is on its way out.
        compress(in, CompressLevel::balanced, true, std::nullopt, m_dir.filePath("missing/folder/out.pdf"));
        QFAIL("no error");
    } catch (const FileError& e) {
        QVERIFY(!e.description().isEmpty());
    }
    // Checked here as well as in cleanup(), so that a leftover can be traced to the first failure
    // and not to the second.
    QVERIFY(leftovers(m_tmp.path()).isEmpty());

    // Not a PDF: nothing is written at all.
    const QString junk = m_dir.filePath("junk.pdf");
    QFile f(junk);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a pdf at all");
    f.close();
    try {
        compress(junk, CompressLevel::balanced, false, std::nullopt, m_dir.filePath("junk-out.pdf"));
        QFAIL("no error");
    } catch (const OpError& e) {
        QCOMPARE(e.code(), OpError::Code::Open);
        // The payload is the bare file name without its folder, as the message shows it to the
        // user.
        QCOMPARE(e.payload(), QStringLiteral("junk.pdf"));
    }
    QVERIFY(!QFile::exists(m_dir.filePath("junk-out.pdf")));
    QVERIFY(leftovers(m_tmp.path()).isEmpty());
}

// The filtered copy cannot be written (the temporary folder is gone, or
// takes no files): the write error names the output, an existing output
// stays as it was, and nothing lands anywhere else.
void TestCompress::failedFilteredWrite_data()
{
    QTest::addColumn<QString>("folder");
    // This folder is never created. The second row names one that exists but accepts no new files,
    // even from root, so that both ways of failing are covered.
    QTest::newRow("temporary folder gone") << m_dir.filePath("silinmiş klasör");
    QTest::newRow("temporary folder takes no files") << QStringLiteral("/proc");
}

void TestCompress::failedFilteredWrite()
{
    QFETCH(QString, folder);
    const QString in = m_dir.filePath("scan-tmp.pdf");
    QVERIFY(scanDocument(1)->write(in));
    const QString out = m_dir.filePath("önceki çıktı.pdf");
    QVERIFY(tools::writeFile(out, "önceki"));
    // A fallback from an unusable temporary folder to the working directory would go unnoticed
    // otherwise, so its files are listed before and after.
    const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden);
    // Kept so that it can be restored on both ways out: after the call, and in the handler before
    // QFAIL returns. Later tests, and cleanup(), depend on the right folder.
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(folder));
    QString payload, text;
    OpError::Code code{};
    try {
        code = codeOf([&] { compress(in, CompressLevel::balanced, true, std::nullopt, out); }, &payload, &text);
    } catch (const std::exception& e) {
        qputenv("TMPDIR", tmp);
        QFAIL(e.what());
    }
    qputenv("TMPDIR", tmp);
    QCOMPARE(code, OpError::Code::Write);
    // The error names the file the user asked for. The temporary file, where the writing really
    // failed, means nothing to them.
    QCOMPARE(payload, QStringLiteral("önceki çıktı.pdf"));
    QCOMPARE(text, QStringLiteral("“önceki çıktı.pdf” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol."));
    QCOMPARE(tools::readFile(out), QByteArray("önceki"));
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), before);
}

void TestCompress::outputIsNeverTheInput()
{
    const QString in = m_dir.filePath("self.pdf");
    QVERIFY(scanDocument(1)->write(in));
    QFile f(in);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    f.close();
    // The second spelling differs as text but leads to the same file, so comparing the two path
    // strings would not be enough to notice it.
    for (const QString& out : {in, m_dir.filePath("./self.pdf")}) {
        try {
            compress(in, CompressLevel::balanced, false, std::nullopt, out);
            QFAIL("no error");
        } catch (const OpError& e) {
            QCOMPARE(e.code(), OpError::Code::Write);
            QCOMPARE(e.payload(), QStringLiteral("self.pdf"));
        }
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Read again after both attempts: the refusal has to come before the input is opened for
    // writing.
    QCOMPARE(f.readAll(), original);
}

void TestCompress::corpus()
{
    KIVORA_REQUIRE_CORPUS();
    QDirIterator it(tools::corpusDir(), {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        const QString in = it.next();
        // Files whose path contains "password" are opened with the one password that the corpus
        // uses for them; all others are opened without.
        const std::optional<QString> password =
            in.contains("password") ? std::optional<QString>(QStringLiteral("openpassword")) : std::nullopt;
        const QString out = m_dir.filePath("corpus-" + it.fileInfo().fileName());
        try {
            // Opened once on its own to tell a file the engine cannot read, which is passed over,
            // from one that compress() fails on, which is an error.
            load(in, password);
        } catch (const OpError& e) {
            // A file the engine cannot open at all is refused before anything
            // is written; that is load's business.
            QCOMPARE(e.code(), OpError::Code::Open);
            QVERIFY(!QFile::exists(out));
            continue;
        }
        // Two runs for each file, in colour at balanced and in grey at the smallest level. The
        // second replaces the output of the first.
        for (bool grey : {false, true}) {
            CompressResult r;
            try {
                r = compress(in, grey ? CompressLevel::smallest : CompressLevel::balanced, grey, password, out);
            } catch (const Error& e) {
                QFAIL(qPrintable(in + ": " + e.description()));
            }
            QString message;
            // A kept original is a copy of the corpus file, and any damage qpdf finds in it was
            // there before, so only rewritten files are checked.
            QVERIFY2(r.keptOriginal || tools::qpdfCheck(out, &message), qPrintable(in + ": " + message));
            if (!r.keptOriginal) {
                const QStringList pw = password ? QStringList{"-upw", *password} : QStringList{};
                // The password goes to the source alone, since a compressed output has none.
                // Blanks are evened out before the comparison, because the two files need not
                // break lines alike.
                const auto a = tools::run("pdftotext", pw + QStringList{in, "-"});
                const auto b = tools::run("pdftotext", {out, "-"});
                QVERIFY2(normalised(QString::fromUtf8(a.out)) == normalised(QString::fromUtf8(b.out)), qPrintable(in));
            }
        }
        ++count;
    }
    // Counts the files that were opened and compressed, so an empty or unreadable corpus cannot
    // pass for a successful run.
    QVERIFY(count > 10);
}

QTEST_MAIN(TestCompress)
#include "tst_compress.moc"
