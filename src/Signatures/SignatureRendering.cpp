/*
 * Draws recorded strokes into a picture and cuts photographed ink out of its paper. For drawn
 * signatures, render measures the points, sizes the image from them and strokes each path with the
 * shared pen. removeWhite is a separate route that works on a copy of its source, pixel by pixel.
 * Nothing is kept between calls, and a null image is the answer when there is nothing to show.
 */
#include "SignatureRendering.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace SignatureRendering {

QPainterPath path(const Stroke& points)
{
    QPainterPath p;
    if (points.isEmpty())
        return p;
    p.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF& a = points[i - 1];
        const QPointF& b = points[i];
        // The control point is the previous point and the curve ends halfway to the next. For
        // (0,0), (10,0), (10,10) the curves end at (5,0) and (10,5), and the closing line below
        // reaches (10,10).
        p.quadTo(a, QPointF((a.x() + b.x()) * 0.5, (a.y() + b.y()) * 0.5));
    }
    p.lineTo(points.last());
    // QPainterPath drops segments of length zero, which a round cap would
    // show as a dot: keep one a thousandth of a point long.
    if (p.elementCount() == 1)
        p.lineTo(points.last() + QPointF(1e-3, 0));
    return p;
}

QPen pen(const QColor& ink, double width)
{
    QPen p(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setMiterLimit(10);
    return p;
}

QImage render(const QList<Stroke>& strokes, const QColor& ink, double width)
{
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    bool any = false;
    for (const Stroke& s : strokes)
        for (const QPointF& p : s) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
            any = true;
        }
    // Without a point the bounds are still infinite and could not become a pixel size.
    if (!any)
        return {};
    const QRectF crop(minX - margin, minY - margin, maxX - minX + 2 * margin, maxY - minY + 2 * margin);
    // Rounding up keeps the last partial pixel: points spanning 10.1 give a crop of 26.1 points,
    // 104.4 pixels, so 105.
    const int w = int(std::ceil(crop.width() * scale)), h = int(std::ceil(crop.height() * scale));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    // Set before the painter opens, so that painting below is in points rather than pixels.
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-crop.topLeft());
    painter.setPen(pen(ink, width));
    painter.setBrush(Qt::NoBrush);
    for (const Stroke& s : strokes)
        painter.drawPath(path(s));
    painter.end();
    return image;
}

QImage removeWhite(const QImage& source)
{
    if (source.isNull())
        return {};
    // This format fixes the byte order as R, G, B, A on any machine, which the indexing below
    // relies on.
    QImage work = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (work.isNull())
        return {};
    work.setDevicePixelRatio(1);
    const int w = work.width(), h = work.height();
    int minX = w, maxX = 0, minY = h, maxY = 0;
    for (int y = 0; y < h; ++y) {
        uchar* px = work.scanLine(y);
        for (int x = 0; x < w; ++x, px += 4) {
            // Onto white paper first: premultiplied colour over white is
            // c + (255 - alpha). A clear pixel is paper, not black ink.
            const int lift = 255 - px[3];
            // Premultiplied colour does not exceed alpha, so each sum stays within 0 to 255.
            const int r = px[0] + lift, g = px[1] + lift, b = px[2] + lift;
            const int luma = 30 * r + 59 * g + 11 * b;
            if (luma >= 19100) {
                px[0] = px[1] = px[2] = px[3] = 0;
                continue;
            }
            if (luma < 8100) {
                px[0] = uchar(r);
                px[1] = uchar(g);
                px[2] = uchar(b);
                px[3] = 255;
            } else {
                // A grey of 150 has luma 15000: alpha is 50 * 255 / 120 = 106 and the colour
                // becomes 62.
                const int a = ((200 - luma / 100) * 255) / 120;
                px[0] = uchar(r * a / 255);
                px[1] = uchar(g * a / 255);
                px[2] = uchar(b * a / 255);
                px[3] = uchar(a);
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // With no ink found the bounds keep their starting values, minX = w and maxX = 0, and end here
    // too.
    if (minX >= maxX || minY >= maxY)
        return {};
    return work.copy(QRect(minX, minY, maxX - minX + 1, maxY - minY + 1));
}

}
