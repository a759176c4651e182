#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// Soft shadows painted from a blurred image cached per size, for the many
// places (chips, thumbnails, page edges, cards) where a QGraphicsEffect
// cannot be used: a widget holds one effect, and that one is kept for fades.
namespace Shadow {

struct Style {
    double opacity = 0.15; // of black
    double radius = 6;     // blur radius
    QPointF offset{0, 2};
};

// Paints the shadow of a rounded rectangle `rect` (corner radius
// `cornerRadius`) with `style`. Only the shadow: the shape itself is the
// caller's to fill.
void paint(QPainter& painter, const QRectF& rect, double cornerRadius, const Style& style);

// How far a shadow reaches outside its shape (for widget margins).
double reach(const Style& style);

}
