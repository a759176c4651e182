/*
 * Renders a rounded rectangle in black into an image, blurs its alpha and keeps the result in a
 * static cache for later paints. Opacity and offset are not part of the cache key because they are
 * applied only when the image is drawn, so styles that differ just in these share one image. The
 * image has the device's pixel ratio and a margin, which the drawing step works out again to place
 * it.
 */
#include "Shadow.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace Shadow {

namespace {

// One pass of a box blur over the alpha channel, along rows (`horizontal`)
// or columns.
void boxBlur(QImage& img, int r, bool horizontal)
{
    if (r <= 0)
        return;
    const int w = img.width(), h = img.height();
    const int lines = horizontal ? h : w, len = horizontal ? w : h;
    // Each line is copied first, because the blurred values overwrite pixels that the sliding
    // window still has to subtract.
    std::vector<int> src(len);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uchar& { return horizontal ? img.scanLine(l)[i * 4 + 3] : img.scanLine(i)[l * 4 + 3]; };
        for (int i = 0; i < len; ++i)
            src[i] = at(i);
        int sum = 0;
        const int span = 2 * r + 1;
        for (int i = -r; i <= r; ++i)
            sum += (i >= 0 && i < len) ? src[i] : 0;
        for (int i = 0; i < len; ++i) {
            // Pixels past the ends count as 0, yet the divisor stays the full span. With r = 1,
            // alphas 0, 0, 255, 255 become 0, 85, 170, 170.
            at(i) = uchar(sum / span);
            const int out = i - r, in = i + r + 1;
            sum += (in < len ? src[in] : 0) - (out >= 0 ? src[out] : 0);
        }
    }
}

struct Key {
    int w, h, corner, blur, dpr;
    bool operator==(const Key&) const = default;
};
size_t qHash(const Key& k, size_t seed = 0)
{
    return ::qHash(QString::asprintf("%d:%d:%d:%d:%d", k.w, k.h, k.corner, k.blur, k.dpr), seed);
}

QCache<Key, QImage>& cache()
{
    static QCache<Key, QImage> c(64 * 1024 * 1024 / 4); // cost = pixels
    return c;
}

// The blurred shape in black at full opacity, with a margin of the blur's
// reach on every side.
const QImage* blurred(const QSizeF& size, double corner, double radius, double dpr)
{
    const Key key{int(std::ceil(size.width())), int(std::ceil(size.height())), int(std::lround(corner * 4)),
                  int(std::lround(radius * 4)), int(std::lround(dpr * 100))};
    if (QImage* hit = cache().object(key))
        return hit;
    // Room for the spread in device pixels: radius 6 at ratio 1 gives 12, while three passes with
    // r = 3 reach 9.
    const int margin = int(std::ceil(radius * 2 * dpr));
    auto* img = new QImage(int(std::ceil(size.width() * dpr)) + 2 * margin,
                           int(std::ceil(size.height() * dpr)) + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    img->fill(Qt::transparent);
    {
        QPainter p(img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(margin, margin, size.width() * dpr, size.height() * dpr), corner * dpr, corner * dpr);
    }
    // Three box blurs approximate a Gaussian of the given radius.
    const int r = std::max(1, int(std::lround(radius * dpr / 2.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(*img, r, true);
        boxBlur(*img, r, false);
    }
    // The blur wrote alpha only: make the colour channels match it (black).
    for (int y = 0; y < img->height(); ++y) {
        uchar* line = img->scanLine(y);
        for (int x = 0; x < img->width(); ++x)
            line[x * 4] = line[x * 4 + 1] = line[x * 4 + 2] = 0;
    }
    img->setDevicePixelRatio(dpr);
    const int cost = img->width() * img->height();
    // The cache takes ownership and at once deletes an image that costs more than its limit. The
    // lookup below then returns null and no shadow is drawn.
    cache().insert(key, img, cost);
    return cache().object(key);
}

} // namespace

double reach(const Style& style)
{
    // One distance serves all sides, so the larger offset counts: radius 6 with offset (0, 2)
    // gives 14.
    return style.radius * 2 + std::max(std::abs(style.offset.x()), std::abs(style.offset.y()));
}

void paint(QPainter& painter, const QRectF& rect, double cornerRadius, const Style& style)
{
    if (rect.isEmpty() || style.opacity <= 0)
        return;
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QImage* img = blurred(rect.size(), cornerRadius, style.radius, dpr);
    if (!img)
        return;
    // The image's margin in logical units, with the same rounding: radius 5 at ratio 1.25 gives 13
    // pixels, so 10.4 units.
    const double margin = std::ceil(style.radius * 2 * dpr) / dpr;
    painter.save();
    painter.setOpacity(painter.opacity() * style.opacity);
    painter.drawImage(rect.topLeft() + style.offset - QPointF(margin, margin), *img);
    painter.restore();
}

} // namespace Shadow
