// The glyph tables of the symbol registry. Each glyph draws in a 24 × 24 box.
#include "Symbol.h"

#include <QPainter>
#include <QPainterPath>

namespace Symbol {

namespace {

QPen line(const QColor& c, double w = 1.8)
{
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void globe(QPainter& p, const QColor& c)
{
    p.setPen(line(c));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.drawEllipse(QRectF(8, 3, 8, 18));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
}

} // namespace

void registerAll()
{
    add(QStringLiteral("globe"), globe);
}

} // namespace Symbol
