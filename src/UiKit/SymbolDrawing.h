#pragma once

// Drawing helpers shared by the glyph tables (not for use outside them).
//
// Conventions: a glyph draws inside a 24 × 24 box, its ink within about
// 2..22 on both axes; lines are 1.8 wide with round caps and joins; ".fill"
// forms fill their shape and knock the inner marks out of it; a badge
// (".badge.plus", a circle drawn over another shape) is separated from what
// lies under it by a 1.5-wide gap. Knock-outs make real holes: the registry
// draws each glyph into a layer of its own, so a hole shows whatever is under
// the symbol.

#include "Symbol.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <initializer_list>

namespace Symbol {

namespace detail {
// Adds a glyph while the tables fill themselves.
void put(const QString& name, Glyph glyph);
}

namespace draw {

constexpr double kLine = 1.8; // the standard line width
constexpr double kGap = 1.5;  // the gap around a badge or an overlapping shape

// The factor the registry applies to every line width of the glyph being
// drawn: the weight asked for, and thicker lines at small sizes so that they
// stay at least about a pixel and a quarter wide.
inline double& lineScale()
{
    thread_local double scale = 1.0;
    return scale;
}

// The side of the glyph being drawn in device pixels: glyphs leave out fine
// detail when they are small.
inline double& sidePx()
{
    thread_local double side = 24.0;
    return side;
}
inline bool small() { return sidePx() < 19.5; }

inline QPointF polar(double cx, double cy, double r, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return {cx + r * std::cos(a), cy - r * std::sin(a)};
}

inline QPainterPath line(double x1, double y1, double x2, double y2)
{
    QPainterPath p;
    p.moveTo(x1, y1);
    p.lineTo(x2, y2);
    return p;
}

inline QPainterPath poly(std::initializer_list<QPointF> points, bool closed = false)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            p.moveTo(pt);
        else
            p.lineTo(pt);
        first = false;
    }
    if (closed)
        p.closeSubpath();
    return p;
}

inline QPainterPath rrect(double x, double y, double w, double h, double r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

inline QPainterPath circle(double cx, double cy, double r)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

// An open arc of radius r around (cx, cy), from `start` degrees turning
// `sweep` degrees (0 = east, positive = counter-clockwise on screen).
inline QPainterPath arc(double cx, double cy, double r, double start, double sweep)
{
    QPainterPath p;
    p.arcMoveTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), start);
    p.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), start, sweep);
    return p;
}

// The outline a pen of width w would draw along `path`, as a fillable shape.
inline QPainterPath outline(const QPainterPath& path, double w = kLine, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker s;
    s.setWidth(w);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(path);
}

inline QPainterPath moved(const QPainterPath& path, double dx, double dy) { return path.translated(dx, dy); }

// `path` turned by `degrees` (clockwise on screen) around (cx, cy).
inline QPainterPath turned(const QPainterPath& path, double degrees, double cx, double cy)
{
    QTransform t;
    t.translate(cx, cy);
    t.rotate(degrees);
    t.translate(-cx, -cy);
    return t.map(path);
}

// `path` scaled by `f` around (cx, cy).
inline QPainterPath scaled(const QPainterPath& path, double f, double cx, double cy)
{
    QTransform t;
    t.translate(cx, cy);
    t.scale(f, f);
    t.translate(-cx, -cy);
    return t.map(path);
}

inline QPainterPath mirrored(const QPainterPath& path) { return QTransform(-1, 0, 0, 1, 24, 0).map(path); }

// The ink of one glyph.
struct Ink {
    QPainter& p;
    QColor c;

    void stroke(const QPainterPath& path, double w = kLine) const
    {
        QPen pen(c, w * lineScale());
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    void strokeFlat(const QPainterPath& path, double w = kLine) const
    {
        QPen pen(c, w * lineScale());
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    void fill(const QPainterPath& path) const { p.fillPath(path, c); }
    // Fills the shape and rounds its corners with a thin stroke of its edge.
    void fillRound(const QPainterPath& path, double w = 1.0) const
    {
        fill(path);
        stroke(path, w);
    }
    // Knocks the area of `path` out of what was drawn so far.
    void cut(const QPainterPath& path) const
    {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.fillPath(path, Qt::black);
        p.restore();
    }
    void cutStroke(const QPainterPath& path, double w = kLine) const { cut(outline(path, w * lineScale())); }
    // The content of a shape: drawn in ink on an outline, knocked out of a
    // filled shape.
    void stroke(const QPainterPath& path, double w, bool knockOut) const
    {
        if (knockOut)
            cutStroke(path, w);
        else
            stroke(path, w);
    }
    void fill(const QPainterPath& path, bool knockOut) const
    {
        if (knockOut)
            cut(path);
        else
            fill(path);
    }
    void cutStrokeFlat(const QPainterPath& path, double w = kLine) const
    {
        cut(outline(path, w * lineScale(), Qt::FlatCap));
    }
    // Clears the area of `shape` and a `gap` around it, so that a shape drawn
    // there next stands apart from what lies behind it.
    void clearAround(const QPainterPath& shape, double gap = kGap) const
    {
        cut(shape);
        cut(outline(shape, 2 * gap + kLine * lineScale()));
    }
};

// ---- parts shared by several glyphs -------------------------------------

// A page with its top right corner folded: the outline (corners rounded by
// r, the folded corner cut) and the fold's triangle.
struct Page {
    QPainterPath shape; // closed outline, the corner cut off
    QPainterPath fold;  // the fold line (open: down, then right)
    QPainterPath flap;  // the folded-over triangle (closed)
};

inline Page page(double x, double y, double w, double h, double f, double r = 2.2)
{
    Page pg;
    QPainterPath& s = pg.shape;
    s.moveTo(x + r, y);
    s.lineTo(x + w - f, y);
    s.lineTo(x + w, y + f);
    s.lineTo(x + w, y + h - r);
    s.quadTo(x + w, y + h, x + w - r, y + h);
    s.lineTo(x + r, y + h);
    s.quadTo(x, y + h, x, y + h - r);
    s.lineTo(x, y + r);
    s.quadTo(x, y, x + r, y);
    s.closeSubpath();
    const double fr = std::min(1.2, f * 0.3);
    pg.fold.moveTo(x + w - f, y);
    pg.fold.lineTo(x + w - f, y + f - fr);
    pg.fold.quadTo(x + w - f, y + f, x + w - f + fr, y + f);
    pg.fold.lineTo(x + w, y + f);
    pg.flap = poly({{x + w - f, y}, {x + w - f, y + f}, {x + w, y + f}}, true);
    return pg;
}

// A page drawn in outline.
inline void pageOutline(const Ink& k, const Page& pg, double w = kLine)
{
    k.stroke(pg.shape, w);
    k.stroke(pg.fold, w);
}

// A page drawn filled: the body filled, the fold shown by a thin gap.
inline void pageFilled(const Ink& k, const Page& pg)
{
    k.fillRound(pg.shape, kLine);
    k.cutStroke(pg.fold, 1.3);
}

// A circle badge with a plus knocked out of it, set apart from what is under
// it.
inline void plusBadge(const Ink& k, double cx, double cy, double r)
{
    const QPainterPath disc = circle(cx, cy, r);
    k.clearAround(disc, 1.3);
    k.fill(disc);
    const double a = r * 0.52;
    k.cutStroke(line(cx - a, cy, cx + a, cy), 1.6);
    k.cutStroke(line(cx, cy - a, cx, cy + a), 1.6);
}

// A landscape picture: frame, sun and hills. `filled` fills the frame and
// knocks sun and hills out of it.
inline void picture(const Ink& k, double x, double y, double w, double h, bool filled, double lw = kLine)
{
    const double r = std::min(w, h) * 0.16;
    const QPainterPath frame = rrect(x, y, w, h, r);
    const QPainterPath sun = circle(x + w * 0.30, y + h * 0.32, std::min(w, h) * 0.11);
    // Hills: a long slope from the left, a smaller one to the right.
    const QPainterPath hills = poly({{x + w * 0.06, y + h * 0.86},
                                     {x + w * 0.40, y + h * 0.50},
                                     {x + w * 0.62, y + h * 0.72},
                                     {x + w * 0.76, y + h * 0.58},
                                     {x + w * 0.96, y + h * 0.80}});
    if (filled) {
        k.fillRound(frame, lw);
        k.cut(sun);
        k.cutStroke(hills, lw * 0.9);
    } else {
        k.stroke(frame, lw);
        k.fill(sun);
        k.stroke(hills, lw * 0.9);
    }
}

// A padlock: body `w` × `h` with its top at `top`, centred on cx, the
// shackle of radius `sr` above it (lifted and to the right when `open`).
inline void padlock(const Ink& k, double cx, double top, double w, double h, double sr, bool filledBody,
                    bool open = false, double lw = kLine)
{
    const QPainterPath body = rrect(cx - w / 2, top, w, h, std::min(w, h) * 0.22);
    QPainterPath shackle;
    const double legs = sr; // the legs stand sr apart from the centre line
    if (!open) {
        const double cyArc = top - sr * 0.9;
        shackle.moveTo(cx - legs, top);
        shackle.lineTo(cx - legs, cyArc);
        shackle.arcTo(QRectF(cx - sr, cyArc - sr, 2 * sr, 2 * sr), 180, -180);
        shackle.lineTo(cx + legs, top);
    } else {
        const double ox = cx + w / 2 - legs * 0.1; // the lifted shackle's left leg
        const double cyArc = top - sr * 1.1;
        shackle.moveTo(ox - legs, top);
        shackle.lineTo(ox - legs, cyArc);
        shackle.arcTo(QRectF(ox - sr, cyArc - sr, 2 * sr, 2 * sr), 180, -180);
        shackle.lineTo(ox + legs, cyArc + sr * 0.55);
    }
    k.stroke(shackle, lw);
    if (filledBody) {
        k.fillRound(body, 1.0);
    } else {
        k.stroke(body, lw);
        k.fill(circle(cx, top + h * 0.48, std::max(1.0, lw * 0.75)));
    }
}

// Corner brackets of a viewfinder around the whole box.
inline void viewfinder(const Ink& k, double lw = kLine)
{
    const double a = 3.0, b = 21.0, l = 5.5, r = 2.4;
    QPainterPath p;
    p.moveTo(a, a + l);
    p.lineTo(a, a + r);
    p.quadTo(a, a, a + r, a);
    p.lineTo(a + l, a);
    p.moveTo(b - l, a);
    p.lineTo(b - r, a);
    p.quadTo(b, a, b, a + r);
    p.lineTo(b, a + l);
    p.moveTo(b, b - l);
    p.lineTo(b, b - r);
    p.quadTo(b, b, b - r, b);
    p.lineTo(b - l, b);
    p.moveTo(a + l, b);
    p.lineTo(a + r, b);
    p.quadTo(a, b, a, b - r);
    p.lineTo(a, b - l);
    k.stroke(p, lw);
}

// A straight arrow from (x1, y1) to (x2, y2) with an open head of `head`
// length at its end.
inline QPainterPath arrow(double x1, double y1, double x2, double y2, double head)
{
    QPainterPath p = line(x1, y1, x2, y2);
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double spread = M_PI / 4;
    p.moveTo(x2 - head * std::cos(a - spread), y2 - head * std::sin(a - spread));
    p.lineTo(x2, y2);
    p.lineTo(x2 - head * std::cos(a + spread), y2 - head * std::sin(a + spread));
    return p;
}

// The two inward arrows of "compress": one from the top left corner, one
// from the bottom right, pointing at the centre; `s` scales them around it.
inline QPainterPath inwardArrows(double s = 1.0)
{
    QPainterPath p;
    p.addPath(arrow(4, 4, 10.5, 10.5, 5.2));
    p.addPath(arrow(20, 20, 13.5, 13.5, 5.2));
    return scaled(p, s, 12, 12);
}

// A triangle head at the end of an arc of radius r around (cx, cy) at angle
// `at` (degrees), pointing along the arc: clockwise or counter-clockwise.
inline QPainterPath arcHead(double cx, double cy, double r, double at, bool clockwise, double size)
{
    const double a = at * M_PI / 180.0;
    const QPointF e(cx + r * std::cos(a), cy - r * std::sin(a));
    // On screen, the tangent towards growing angles is (-sin, -cos).
    QPointF d(-std::sin(a), -std::cos(a));
    if (clockwise)
        d = -d;
    const QPointF n(std::cos(a), -std::sin(a));
    return poly({e + d * size * 1.05, e + n * size, e - n * size}, true);
}

// A four-pointed sparkle of half-size s.
inline QPainterPath sparkle(double cx, double cy, double s)
{
    const double w = s * 0.22;
    QPainterPath p;
    p.moveTo(cx, cy - s);
    p.quadTo(cx + w, cy - w, cx + s, cy);
    p.quadTo(cx + w, cy + w, cx, cy + s);
    p.quadTo(cx - w, cy + w, cx - s, cy);
    p.quadTo(cx - w, cy - w, cx, cy - s);
    p.closeSubpath();
    return p;
}

} // namespace draw
} // namespace Symbol
