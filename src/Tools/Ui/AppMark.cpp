/*
 * Draws the mark as a gradient square with a glyph on top, either as a widget of fixed size or,
 * through the static paint(), into a rectangle of some other painter.
 */
#include "AppMark.h"

#include "UiKit/Symbol.h"
#include "UiKit/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

AppMark::AppMark(double size, QWidget* parent) : QWidget(parent), m_size(size)
{
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TranslucentBackground);
}

QSize AppMark::sizeHint() const
{
    // Rounded up so that a fractional mark is not cut: 22.5 gives a widget 23 pixels wide.
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void AppMark::paint(QPainter& painter, const QRectF& rect, Qt::LayoutDirection direction)
{
    const double size = std::min(rect.width(), rect.height());
    // The largest centred square: a 60 by 40 rectangle gets a 40 by 40 mark, 10 in from the left.
    const QRectF box(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, size * 0.26, size * 0.26);
    const bool rtl = direction == Qt::RightToLeft;
    // Swapping the corners keeps navy on the leading side in a right-to-left layout.
    QLinearGradient g(rtl ? box.topRight() : box.topLeft(), rtl ? box.bottomLeft() : box.bottomRight());
    g.setColorAt(0, Theme::navy());
    g.setColorAt(1, Theme::blue());
    painter.fillPath(shape, g);
    const double glyph = size * 0.5;
    Symbol::paint(painter, QStringLiteral("doc.text.fill"),
                  QRectF(box.center().x() - glyph / 2, box.center().y() - glyph / 2, glyph, glyph), Qt::white,
                  Symbol::Weight::Semibold);
    painter.restore();
}

void AppMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paint(p, QRectF(0, 0, m_size, m_size), layoutDirection());
}
