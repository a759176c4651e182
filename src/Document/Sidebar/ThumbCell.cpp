/*
 * Lays out and draws one thumbnail cell. The static height gives the list its row height, and the
 * rectangle methods stack the parts inside the cell using the same constants, so the two must
 * change together. Painting takes its places from those rectangles.
 */
#include "ThumbCell.h"

#include "UiKit/Shadow.h"
#include "UiKit/Theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <cmath>

QFont ThumbCell::labelFont(bool selected) { return Theme::font(labelPoints, selected ? QFont::Bold : QFont::Normal); }

// The taller of the two weights is used, so selecting a page, which turns its number bold, cannot
// change the height of its row.
double ThumbCell::labelHeight()
{
    // Asked for every row when the list lays out: measured once.
    static const double h =
        std::ceil(std::max(QFontMetricsF(labelFont(false)).height(), QFontMetricsF(labelFont(true)).height()));
    return h;
}

// A 124 x 160 thumbnail gives 5 + 160 + 4 + 5 = 174 plus the label height, and 7 more when the
// drop indicator is shown.
double ThumbCell::height(const QSizeF& thumbnail, bool dropBefore)
{
    return padding + (dropBefore ? indicatorHeight + spacing : 0) + thumbnail.height() + spacing + labelHeight() +
           padding;
}

QRectF ThumbCell::indicatorRect(const QRectF& cell) const
{
    if (!dropBefore)
        return {};
    return QRectF(cell.left() + indicatorInset, cell.top() + padding, cell.width() - 2 * indicatorInset,
                  indicatorHeight);
}

QRectF ThumbCell::pictureRect(const QRectF& cell) const
{
    // The indicator pushes the picture down by its height and one spacing, the same 7 points that
    // height() adds.
    const double top = cell.top() + padding + (dropBefore ? indicatorHeight + spacing : 0);
    const double left = std::round(cell.center().x() - thumbnail.width() / 2);
    return QRectF(left, top, thumbnail.width(), thumbnail.height());
}

QRectF ThumbCell::labelRect(const QRectF& cell) const
{
    const QRectF picture = pictureRect(cell);
    return QRectF(cell.left(), picture.bottom() + spacing, cell.width(), labelHeight());
}

void ThumbCell::paint(QPainter& p, const QRectF& cell, const QPalette& palette) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    if (dropBefore) {
        const QRectF bar = indicatorRect(cell);
        QPainterPath capsule;
        capsule.addRoundedRect(bar, bar.height() / 2, bar.height() / 2);
        p.fillPath(capsule, Theme::blue());
    }

    if (!picture.isNull()) {
        const QRectF box = pictureRect(cell);
        Shadow::paint(p, box, 0, Shadow::Style{0.18, 2, QPointF(0, 1)});
        p.fillRect(box, Qt::white);
        // At its own size when it fits the box to the pixel (no resampling),
        // else scaled into it (a stand-in of another scale).
        const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        // Image pixels turned into points: 248 x 320 pixels at ratio 2 are 124 x 160. The
        // tolerance of one point below absorbs the rounding to whole pixels.
        const QSizeF natural = QSizeF(picture.size()) / ratio;
        if (std::abs(natural.width() - box.width()) <= 1 && std::abs(natural.height() - box.height()) <= 1)
            p.drawImage(QRectF(box.topLeft(), natural), picture);
        else
            p.drawImage(box, picture);
        if (selected) {
            QPen ring(Theme::blue(), ringWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            ring.setMiterLimit(10);
            p.setPen(ring);
            p.setBrush(Qt::NoBrush);
            // The ring's line runs 3 outside the picture and is 3 wide, so it reaches 4.5 out and
            // stays within the padding of 5 above.
            p.drawRoundedRect(box.adjusted(-ringOutset, -ringOutset, ringOutset, ringOutset), ringRadius, ringRadius);
        }
    }

    p.setFont(labelFont(selected));
    p.setPen(selected ? Theme::blue() : Theme::secondary(palette));
    p.drawText(labelRect(cell), Qt::AlignHCenter | Qt::AlignTop, QString::number(index + 1));
    p.restore();
}
