/*
 * Draws a flat symbol button and repaints it when its look changes. The setters store their value
 * and ask for a repaint or, for the label width, a new layout. On a paint the button passes its
 * state to the static paintBar, which keeps nothing between calls, so other widgets can use it for
 * the same look.
 */
#include "BarButton.h"

#include "UiKit/Symbol.h"
#include "UiKit/Theme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

BarButton::BarButton(const QString& symbol, QWidget* parent) : QAbstractButton(parent), m_symbol(symbol)
{
    // Never takes the keyboard focus from the canvas (its keys edit the
    // selected annotation).
    setFocusPolicy(Qt::NoFocus);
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
    // Without a label width the symbol's 17 plus 10 gives 27, which the minimum lifts to 28; a
    // label width of 40 gives 50.
    return {std::max(minWidth, label + 10), minHeight};
}

void BarButton::setMirroredRightToLeft(bool mirrored)
{
    m_mirrorRtl = mirrored;
    update();
}

void BarButton::paintBar(QPainter& p, const QWidget& w, const QRectF& rect, const QString& symbol, bool active,
                         bool pressed, bool mirrored)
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
    // Checked last, so a disabled button gets the faint ink even while it is active.
    if (!w.isEnabled())
        ink = Theme::primary(0.3, w.palette());
    const QRectF box(rect.center().x() - glyphSize / 2, rect.center().y() - glyphSize / 2, glyphSize, glyphSize);
    if (mirrored) {
        // Flips about the box's centre c: x becomes 2c - x, so the box lands on itself. The
        // translation has to be set before the scaling.
        p.translate(box.center().x() * 2, 0);
        p.scale(-1, 1);
    }
    Symbol::paint(p, symbol, box, ink, Symbol::Weight::Medium);
    p.restore();
}

bool BarButton::event(QEvent* event)
{
    // A symbol says nothing to a screen reader: the hint is its name.
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QAbstractButton::event(event);
}

void BarButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBar(p, *this, QRectF(rect()), m_symbol, m_active, isDown(), m_mirrorRtl && isRightToLeft());
}
