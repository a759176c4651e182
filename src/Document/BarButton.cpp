#include "BarButton.h"

#include "UiKit/Symbol.h"
#include "UiKit/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

BarButton::BarButton(const QString& symbol, QWidget* parent) : QAbstractButton(parent), m_symbol(symbol)
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover, false);
}

void BarButton::setSymbol(const QString& symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    update();
}

void BarButton::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    update();
}

void BarButton::setLabelWidth(int width)
{
    m_labelWidth = width;
    updateGeometry();
}

QSize BarButton::sizeHint() const
{
    // The label with a little room on each side, never below the minimum.
    const int label = m_labelWidth > 0 ? m_labelWidth : int(std::ceil(glyphSize));
    return {std::max(minWidth, label + 10), minHeight};
}

void BarButton::paintBar(QPainter& p, const QWidget& w, const QRectF& rect, const QString& symbol, bool active,
                         bool pressed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill;
    if (active)
        fill = Theme::blue();
    else if (pressed)
        fill = Theme::primary(0.12, w.palette());
    if (fill.isValid()) {
        QPainterPath shape;
        shape.addRoundedRect(rect, radius, radius);
        p.fillPath(shape, fill);
    }
    QColor ink = active ? QColor(Qt::white) : Theme::primary(0.85, w.palette());
    if (!w.isEnabled())
        ink = Theme::primary(0.3, w.palette());
    const QRectF box(rect.center().x() - glyphSize / 2, rect.center().y() - glyphSize / 2, glyphSize, glyphSize);
    Symbol::paint(p, symbol, box, ink, Symbol::Weight::Medium);
    if (w.hasFocus() && !active) {
        // Keyboard focus: a thin accent ring (the mouse never gives focus).
        p.setPen(QPen(Theme::withAlpha(Theme::blue(), 0.7), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    }
    p.restore();
}

void BarButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBar(p, *this, QRectF(rect()), m_symbol, m_active, isDown());
}
