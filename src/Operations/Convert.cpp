#include "Convert.h"

#include "Files.h"
#include "OpError.h"
#include "Render.h"

#include "Platform/Executor/Executor.h"
#include "Platform/Image/ImageReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QMimeDatabase>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace PDFOps {

const QStringList imageTypes = {
    QStringLiteral("image/jpeg"), QStringLiteral("image/png"),  QStringLiteral("image/heic"),
    QStringLiteral("image/heif"), QStringLiteral("image/tiff"), QStringLiteral("image/bmp"),
    QStringLiteral("image/gif"),  QStringLiteral("image/webp"), QStringLiteral("image/*"),
};

QString rawValue(ImageFormat f) { return f == ImageFormat::jpeg ? QStringLiteral("jpeg") : QStringLiteral("png"); }

std::optional<ImageFormat> imageFormat(const QString& raw)
{
    if (raw == QLatin1String("png"))
        return ImageFormat::png;
    if (raw == QLatin1String("jpeg"))
        return ImageFormat::jpeg;
    return std::nullopt;
}

QString fileExtension(ImageFormat f) { return f == ImageFormat::jpeg ? QStringLiteral("jpg") : QStringLiteral("png"); }

namespace {

// Lower case for A-Z only: extensions are looked up the same way in every
// locale (a Turkish one would turn "TIF" into "tıf").
QString asciiLower(QString s)
{
    for (QChar& ch : s)
        if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
            ch = QChar(ch.unicode() + ('a' - 'A'));
    return s;
}

// Pictures are taken as 150 dpi for their natural page size.
constexpr double kImageDpi = 150.0;
constexpr double kImageQuality = 0.85;
constexpr int kJpegQuality = 88;
// zlib level 1 (Qt maps PNG quality q to level (100 - q) * 9 / 91): several
// times faster than the default level, and on rendered pages rarely larger.
constexpr int kPngQuality = 80;

FileError fileSystemError(const QString& path, int err)
{
    return FileError(QString::fromLocal8Bit(std::strerror(err)), path);
}

void makeFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return;
    errno = 0;
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        throw fileSystemError(folder, errno ? errno : (info.exists() ? EEXIST : EACCES));
}

// --- page images ---

struct Encoded {
    bool done = false;
    bool rendered = false; // false: the page gave no picture and is left out
    QByteArray bytes;      // empty when encoding failed
};

QByteArray encode(const QImage& rendered, ImageFormat format, double dpi)
{
    // Rendered on white, so nothing is lost by dropping the alpha channel;
    // three channels also make smaller and faster PNG files.
    QImage img = rendered.convertToFormat(QImage::Format_RGB888);
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format == ImageFormat::jpeg ? QByteArrayLiteral("jpeg") : QByteArrayLiteral("png"));
    writer.setQuality(format == ImageFormat::jpeg ? kJpegQuality : kPngQuality);
    if (!writer.write(img))
        return {};
    return bytes;
}

// Encodes pictures on a few of the executor's threads while the caller
// renders the next pages; results are taken back in page order. The caller
// bounds how many pages are handed over and not yet taken back.
class EncoderPool {
public:
    EncoderPool(int threads, ImageFormat format, double dpi, int pages)
        : m_format(format), m_dpi(dpi), m_results(size_t(pages)), m_tasks(Executor::Lane::Compute, threads)
    {
    }
    ~EncoderPool()
    {
        // The run failed: what is left is not wanted.
        m_tasks.cancel();
        m_tasks.wait();
    }

    // Hands page `index` over (a null image: the page is left out).
    void submit(int index, QImage image)
    {
        if (image.isNull()) {
            std::lock_guard lock(m_mutex);
            m_results[size_t(index)].done = true;
            return;
        }
        m_tasks.run([this, index, image = std::move(image)]() mutable {
            QByteArray bytes = encode(image, m_format, m_dpi);
            image = QImage();
            std::lock_guard lock(m_mutex);
            Encoded& r = m_results[size_t(index)];
            r.rendered = true;
            r.bytes = std::move(bytes);
            r.done = true;
        });
    }

    // Whether page `index` is finished, without waiting.
    bool ready(int index)
    {
        std::lock_guard lock(m_mutex);
        return m_results[size_t(index)].done;
    }

    // Waits for page `index` and takes its result.
    Encoded take(int index)
    {
        m_tasks.waitUntil([&] { return ready(index); });
        std::lock_guard lock(m_mutex);
        Encoded& r = m_results[size_t(index)];
        if (!r.done)
            r.rendered = true; // dropped unencoded (the application is ending): no bytes, a failed write
        Encoded e = std::move(r);
        r.bytes.clear();
        return e;
    }

private:
    const ImageFormat m_format;
    const double m_dpi;
    std::vector<Encoded> m_results;
    std::mutex m_mutex;
    TaskGroup m_tasks;
};

} // namespace

bool isPdfFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

bool isImageFile(const QString& path)
{
    // What follows the last dot of the file name; a leading dot (".png")
    // starts a name, not an extension.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot > 0 ? asciiLower(name.mid(dot + 1)) : QString();
    // A PDF's own extension needs no look into the type database (whose
    // first use reads it whole).
    if (ext.isEmpty() || ext == QLatin1String("pdf"))
        return false;
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(QStringLiteral("x.") + ext, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return false;
    if (type.name() == QLatin1String("application/pdf") || type.inherits(QStringLiteral("application/pdf")))
        return false;
    return type.name().startsWith(QLatin1String("image/"));
}

QList<PdfPagePtr> imagePages(const QString& path, bool a4)
{
    QList<PdfPagePtr> pages;
    const bool readable = ImageReader::readFrames(path, [&](const QImage& frame) {
        const double w = frame.width() * 72.0 / kImageDpi;
        const double h = frame.height() * 72.0 / kImageDpi;
        QRectF box;
        if (a4)
            box = frame.width() > frame.height() ? QRectF(0, 0, 842, 595) : QRectF(0, 0, 595, 842);
        else
            box = QRectF(0, 0, w, h);
        // On A4 the picture keeps one point per pixel unless it has to
        // shrink to fit; on its own page it fills the page exactly.
        if (auto page = PdfPage::fromImage(frame, box, kImageQuality, !a4))
            pages.append(page);
        return true;
    });
    if (!readable || pages.isEmpty())
        throw OpError::open(fileName(path));
    return pages;
}

void imagesToPDF(const QStringList& images, bool a4, const QString& out)
{
    PdfDocumentPtr doc = PdfDocument::create();
    for (const QString& path : images) {
        const QList<PdfPagePtr> pages = imagePages(path, a4);
        doc->insertPages(pages, doc->pageCount());
    }
    if (doc->pageCount() == 0)
        throw OpError::empty();
    write(*doc, out);
}

QStringList pdfToImages(const PdfDocument& doc, const QString& name, ImageFormat format, double dpi,
                        const QString& folder, const std::function<void(double)>& progress)
{
    makeFolder(folder);
    const int count = doc.pageCount();
    QStringList written;
    if (count <= 0)
        return written;
    const int digits = int(QString::number(count).size());
    const QDir dir(folder);

    // Rendering stays on this thread (the document is not to be shared);
    // encoding, the slow part, runs beside it.
    const int lane = Executor::shared().threadLimit(Executor::Lane::Compute);
    const int threads = count > 1 ? std::clamp(lane - 1, 1, 6) : 1;
    EncoderPool pool(threads, format, dpi, count);

    int next = 0; // the next page to hand to the caller, in order
    auto deliver = [&](int index) {
        Encoded e = pool.take(index);
        if (!e.rendered)
            return;
        const int n = index + 1;
        const QString file = name + QLatin1Char('-') + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')) +
                             QLatin1Char('.') + fileExtension(format);
        const QString path = unique(dir.filePath(file));
        if (e.bytes.isEmpty())
            throw OpError::write(fileName(path));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw FileError(f.errorString(), path);
        if (f.write(e.bytes) != e.bytes.size() || !f.flush()) {
            const QString message = f.errorString();
            f.close();
            throw FileError(message, path);
        }
        f.close();
        written.append(path);
        if (progress)
            progress(double(n) / double(count));
    };

    // Pages handed over and not yet written: a few per thread, fewer for
    // big pictures (about 768 MB of pictures at most).
    int window = 2 * threads;
    for (int i = 0; i < count; ++i) {
        QImage image;
        if (const PdfPagePtr page = doc.page(i))
            image = renderImage(*page, dpi, true);
        if (!image.isNull())
            window =
                int(std::clamp<qint64>((qint64(768) << 20) / std::max<qint64>(image.sizeInBytes(), 1), 1, 2 * threads));
        while (i - next >= window)
            deliver(next++);
        pool.submit(i, std::move(image));
        while (next <= i && pool.ready(next))
            deliver(next++);
    }
    while (next < count)
        deliver(next++);
    return written;
}

} // namespace PDFOps
