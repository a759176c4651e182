#pragma once

// Turning signatures into pictures: the geometry of a drawn stroke, the
// picture of the strokes cut to the ink, and a photographed or scanned
// signature with its paper made transparent. QtGui only.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

namespace SignatureRendering {

using Stroke = QList<QPointF>;

// Pixels per point of a drawn signature's picture.
constexpr int scale = 4;
// Margin kept around the recorded points, in points.
constexpr double margin = 8;

// One stroke: a quadratic curve through the midpoints of successive points,
// each recorded point (but the first and last) its control point, from the
// first point to the last. A single point is a dot (with round caps).
QPainterPath path(const Stroke& points);

// The pen every stroke is drawn with: round caps and joins, miter limit 10.
QPen pen(const QColor& ink, double width);

// The strokes on a transparent picture of the recorded points' bounds grown
// by `margin` on every side, at `scale` pixels per point: the picture's
// device pixel ratio is `scale`, so its size in points is the crop. Null
// when there are no points.
QImage render(const QList<Stroke>& strokes, const QColor& ink, double width);

// The picture with its paper removed and cut exactly to the ink, one point
// per pixel, premultiplied RGBA. Transparent parts of the source count as
// white paper. Each pixel by its luma Y = 30 R + 59 G + 11 B: below 8100
// it stays opaque ink; up to 19099 it fades linearly (alpha
// (200 - Y / 100) * 255 / 120, colour scaled by it); from 19100 on it is
// paper and becomes clear. Null when nothing is left, or the ink is a
// single row or column.
QImage removeWhite(const QImage& image);

}
