#include "ImageReader.h"

#include <QFile>
#include <QImageReader>

#include <libheif/heif.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace ImageReader {

namespace {

// Qt refuses to decode pictures above 256 MB by default; a 48-megapixel
// photo needs about 190 MB and a 12000-pixel frame up to 576 MB.
void raiseAllocationLimit()
{
    static const bool once = [] {
        if (QImageReader::allocationLimit() < 2048)
            QImageReader::setAllocationLimit(2048);
        return true;
    }();
    (void)once;
}

QSize limited(const QSize& size, int maxSide)
{
    if (!size.isValid() || maxSide <= 0 || std::max(size.width(), size.height()) <= maxSide)
        return size;
    return size.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage capped(QImage image, int maxSide)
{
    if (image.isNull())
        return image;
    const QSize want = limited(image.size(), maxSide);
    if (want != image.size())
        image = image.scaled(want, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// --- HEIF through libheif ---

struct HeifContext {
    heif_context* ctx = heif_context_alloc();
    ~HeifContext() { heif_context_free(ctx); }
};
struct HeifHandle {
    heif_image_handle* h = nullptr;
    ~HeifHandle() { heif_image_handle_release(h); }
};
struct HeifImage {
    heif_image* img = nullptr;
    ~HeifImage() { heif_image_release(img); }
};

void initHeif()
{
    static const bool once = [] {
        heif_init(nullptr);
        return true;
    }();
    (void)once;
}

bool readHeif(const QString& path, const std::function<bool(const QImage&)>& frame, int maxSide)
{
    initHeif();
    HeifContext context;
    if (!context.ctx)
        return false;
    const QByteArray file = QFile::encodeName(path);
    if (heif_context_read_from_file(context.ctx, file.constData(), nullptr).code != heif_error_Ok)
        return false;
    const int n = heif_context_get_number_of_top_level_images(context.ctx);
    if (n <= 0)
        return false;
    std::vector<heif_item_id> ids(static_cast<size_t>(n));
    const int listed = heif_context_get_list_of_top_level_image_IDs(context.ctx, ids.data(), n);
    for (int i = 0; i < listed; ++i) {
        HeifHandle handle;
        if (heif_context_get_image_handle(context.ctx, ids[size_t(i)], &handle.h).code != heif_error_Ok)
            continue;
        // Decoding has no way to scale down; refuse absurd sizes before
        // the decoder allocates them.
        const qint64 w0 = heif_image_handle_get_width(handle.h), h0 = heif_image_handle_get_height(handle.h);
        if (w0 <= 0 || h0 <= 0 || w0 * h0 > 400'000'000)
            continue;
        const bool alpha = heif_image_handle_has_alpha_channel(handle.h);
        HeifImage decoded;
        // Default options apply the stored rotation and mirroring.
        if (heif_decode_image(handle.h, &decoded.img, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
                .code != heif_error_Ok)
            continue;
        int stride = 0;
        const uint8_t* data = heif_image_get_plane_readonly(decoded.img, heif_channel_interleaved, &stride);
        const int w = heif_image_get_width(decoded.img, heif_channel_interleaved);
        const int h = heif_image_get_height(decoded.img, heif_channel_interleaved);
        if (!data || w <= 0 || h <= 0)
            continue;
        QImage view(data, w, h, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        QImage image = capped(view, maxSide);
        if (image.constBits() == view.constBits())
            image = view.copy(); // detach from libheif's buffer
        if (image.isNull())
            continue;
        if (!frame(image))
            break;
    }
    return true;
}

// --- everything Qt's image plugins read ---

bool readQt(const QString& path, const std::function<bool(const QImage&)>& frame, int maxSide)
{
    raiseAllocationLimit();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return false;
    const int count = std::max(reader.imageCount(), 1);
    // Animations (GIF, WebP) move on with every read; multi-page formats
    // (TIFF) stay on their page until told to jump.
    const bool animated = reader.supportsAnimation();
    for (int i = 0; i < count; ++i) {
        // The size before the orientation is applied, which is also what
        // scaling works on.
        const QSize stored = reader.size();
        const QSize want = limited(stored, maxSide);
        reader.setScaledSize(want != stored ? want : QSize());
        QImage image;
        const bool ok = reader.read(&image);
        if (ok && !image.isNull()) {
            if (!frame(capped(image, maxSide)))
                break;
        } else if (animated) {
            break; // a broken frame: the rest cannot be reached
        }
        if (i + 1 < count && !animated && !reader.jumpToNextImage())
            break;
    }
    return true;
}

} // namespace

bool isHeif(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(64);
    if (head.size() < 12)
        return false;
    const heif_filetype_result r =
        heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()), int(head.size()));
    return r == heif_filetype_yes_supported || r == heif_filetype_yes_unsupported;
}

bool readFrames(const QString& path, const std::function<bool(const QImage&)>& frame, int maxSide)
{
    // A HEIF container libheif cannot take (an AVIF without its decoder)
    // may still suit one of Qt's plugins.
    if (isHeif(path) && readHeif(path, frame, maxSide))
        return true;
    return readQt(path, frame, maxSide);
}

QList<QImage> frames(const QString& path, int maxSide)
{
    QList<QImage> out;
    readFrames(path, [&](const QImage& img) {
        out.append(img);
        return true;
    }, maxSide);
    return out;
}

} // namespace ImageReader
