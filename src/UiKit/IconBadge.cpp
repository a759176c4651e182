/*
 * Paints a rounded, gradient-filled square with a white symbol in its middle. The static painting
 * routine does all the drawing and derives its measures from the rectangle it gets, while the
 * widget only holds the values and passes them on. The setters just schedule a repaint, since
 * neither symbol nor colour affects the size.
 */
#include "IconBadge.h"

#include "Symbol.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

IconBadge::IconBadge(const QString& symbol, const QColor& color, double size, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_color(color), m_size(size)
{
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TranslucentBackground);
}

void IconBadge::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    update();
}

void IconBadge::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize IconBadge::sizeHint() const
{
    // Rounded up so that a fractional size fits: 20.5 gives a 21-pixel widget, with the badge
    // still painted 20.5 wide.
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void IconBadge::paint(QPainter& painter, const QRectF& rect, const QString& symbol, const QColor& color)
{
    // The shorter side counts, so a 40 by 20 rectangle gets a 20-wide badge centred in it.
    const double size = std::min(rect.width(), rect.height());
    const QRectF box(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, size * 0.28, size * 0.28);
    // The colour's gradient: about 15 % lighter at the top, the colour itself
    // at the bottom.
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    // Lightness 0.5 becomes 0.5 + 0.075 + 0.05 = 0.625; the cap matters near white, where 1.0
    // would reach 1.05.
    QColor top = QColor::fromHslF(color.hslHueF(), color.hslSaturationF(),
                                  std::min(1.0f, color.lightnessF() + 0.15f * (1.0f - color.lightnessF()) + 0.05f),
                                  color.alphaF());
    g.setColorAt(0, top);
    g.setColorAt(1, color);
    painter.fillPath(shape, g);
    const double glyph = size * 0.5;
    Symbol::paint(painter, symbol, QRectF(box.center().x() - glyph / 2, box.center().y() - glyph / 2, glyph, glyph),
                  Qt::white, Symbol::Weight::Semibold);
    painter.restore();
}

void IconBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paint(p, QRectF(0, 0, m_size, m_size), m_symbol, m_color);
}
