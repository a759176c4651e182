#include "PageGeometry.h"

int PageGeometry::normalizedRotation(int degrees)
{
    int r = degrees % 360;
    if (r < 0)
        r += 360;
    // Quarter turns only; anything else is rounded down to one, as viewers do.
    return (r / 90) * 90;
}

QSizeF PageGeometry::displaySize(const QRectF& box) const
{
    if (rotation == 90 || rotation == 270)
        return {box.height(), box.width()};
    return box.size();
}

QTransform PageGeometry::userToUpright(const QRectF& box, double scale)
{
    // x' = (x - x0) * s, y' = (y1 - y) * s
    return QTransform(scale, 0, 0, -scale, -box.left() * scale, box.bottom() * scale);
}

QTransform PageGeometry::userToDisplay(const QRectF& box, double scale) const
{
    const QTransform upright = userToUpright(box, scale);
    const double w = box.width() * scale;
    const double h = box.height() * scale;
    QTransform turn;
    switch (rotation) {
    case 90: // clockwise: upright (x, y) -> (h - y, x)
        turn = QTransform(0, 1, -1, 0, h, 0);
        break;
    case 180: turn = QTransform(-1, 0, 0, -1, w, h); break;
    case 270: turn = QTransform(0, -1, 1, 0, 0, w); break;
    default: break;
    }
    return upright * turn;
}

QTransform PageGeometry::displayToUser(const QRectF& box, double scale) const
{
    return userToDisplay(box, scale).inverted();
}
