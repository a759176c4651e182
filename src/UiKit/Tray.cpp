/*
 * Paints a rounded background over the widget's whole rectangle, taking the colour from the
 * current palette at each paint.
 */
#include "Tray.h"

#include "Theme.h"

#include <QPainter>
#include <QPainterPath>

Tray::Tray(double radius, double tint, QWidget* parent) : QWidget(parent), m_radius(radius), m_tint(tint) {}

void Tray::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    p.fillPath(shape, Theme::primary(m_tint, palette()));
}
