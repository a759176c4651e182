#include "ImageReader.h"

#include "Platform/Modules/Heif/Interface.h"
#include "Platform/Modules/Module.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <memory>
#include <mutex>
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

// --- HEIF through libheif, in the heif module ---

const HeifModule::Calls* heif()
{
    QString error;
    const auto* calls =
        static_cast<const HeifModule::Calls*>(Module::calls(HeifModule::kName, HeifModule::kVersion, &error));
    if (!calls) {
        static std::once_flag once;
        std::call_once(once, [&] { qWarning("%s", qPrintable(error)); });
    }
    return calls;
}

struct HeifFrames {
    const std::function<bool(const QImage&)>& frame;
    int maxSide;
};

bool heifFrame(void* context, const uint8_t* data, int w, int h, int stride, bool alpha)
{
    auto* f = static_cast<HeifFrames*>(context);
    const QImage view(data, w, h, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QImage image = capped(view, f->maxSide);
    if (image.constBits() == view.constBits())
        image = view.copy(); // detach from libheif's buffer
    if (image.isNull())
        return true;
    return f->frame(image);
}

bool readHeif(const QString& path, const std::function<bool(const QImage&)>& frame, int maxSide)
{
    const HeifModule::Calls* calls = heif();
    if (!calls)
        return false;
    HeifFrames frames{frame, maxSide};
    return calls->read(QFile::encodeName(path).constData(), heifFrame, &frames);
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
    // A HEIF file opens with its file-type box; anything else is not one,
    // without loading the module to ask.
    if (head.mid(4, 4) != "ftyp")
        return false;
    const HeifModule::Calls* calls = heif();
    return calls && calls->isHeif(reinterpret_cast<const uint8_t*>(head.constData()), int(head.size()));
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
    readFrames(
        path,
        [&](const QImage& img) {
            out.append(img);
            return true;
        },
        maxSide);
    return out;
}

} // namespace ImageReader
