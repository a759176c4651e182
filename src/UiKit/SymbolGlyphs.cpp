// The glyph tables of the symbol registry: shapes, marks, arrows and
// controls. Documents, pictures and objects are in the files beside this one.
// Each glyph draws in a 24 × 24 box (see SymbolDrawing.h).
#include "SymbolDrawing.h"

namespace Symbol {

// Defined in the sibling tables and called at the end of registerAll(). They must stay outside the
// unnamed namespace: declared inside it, they would name different, internal functions and the
// link would fail.
void registerDocuments(); // SymbolGlyphsDocuments.cpp
void registerObjects();   // SymbolGlyphsObjects.cpp

namespace {

using namespace draw;

// ---- plain marks ---------------------------------------------------------

void plus(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // The two bars are separate strokes, so a translucent colour would come out denser where they
    // cross. The glyph relies on alpha being applied to the finished symbol, as Symbol.h
    // describes.
    k.stroke(line(5, 12, 19, 12), 2.0);
    k.stroke(line(12, 5, 12, 19), 2.0);
}

void minus(QPainter& p, const QColor& c) { Ink{p, c}.stroke(line(5, 12, 19, 12), 2.0); }

void checkmark(QPainter& p, const QColor& c) { Ink{p, c}.stroke(poly({{5, 12.8}, {9.8, 17.4}, {19, 6.6}}), 2.2); }

void xmark(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(line(6.5, 6.5, 17.5, 17.5), 2.0);
    k.stroke(line(17.5, 6.5, 6.5, 17.5), 2.0);
}

// ---- circles ---------------------------------------------------------------

void ring(QPainter& p, const QColor& c) { Ink{p, c}.stroke(circle(12, 12, 9)); }

// A ring with a dot of radius `dot` in its middle.
void ringAndDot(QPainter& p, const QColor& c, double dot)
{
    Ink k{p, c};
    // At line scale 1 the ring's inner edge lies at 9 - 0.9 = 8.1, so a dot of 5 leaves a gap of
    // 3.1. Thicker lines narrow that gap, because the dot is a fill and does not follow the line
    // scale.
    k.stroke(circle(12, 12, 9));
    k.fill(circle(12, 12, dot));
}

void largecircleFillCircle(QPainter& p, const QColor& c) { ringAndDot(p, c, 5); }

void checkmarkCircleFill(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // Radius 10 rather than 9: a ring stroked 1.8 wide at radius 9 reaches 9.9, so the filled and
    // outlined forms look equally large. The disc has to come before the cut, which erases only
    // ink already present.
    k.fill(circle(12, 12, 10));
    k.cutStroke(poly({{7.3, 12.4}, {10.7, 15.6}, {16.8, 8.7}}), 2.1);
}

void checkmarkCircle(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(circle(12, 12, 9));
    k.stroke(poly({{7.8, 12.4}, {10.8, 15.2}, {16.3, 9.0}}), 1.9);
}

void recordCircle(QPainter& p, const QColor& c) { ringAndDot(p, c, 4.6); }

void recordCircleFill(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // Painted from the outside in: the disc, a hole of radius 7, then a dot of radius 5 inside the
    // hole. This gives a rim 3 wide and a gap of 2, whatever the weight, since no pen is involved.
    k.fill(circle(12, 12, 10));
    k.cut(circle(12, 12, 7.0));
    k.fill(circle(12, 12, 5.0));
}

void stopCircle(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(circle(12, 12, 9));
    k.fill(rrect(8.4, 8.4, 7.2, 7.2, 1.4));
}

// Shared by the outlined and the filled circle. The head's barbs lean back 45 degrees from the
// tip, so a head of 5.0 ends them near (8.5, 13.3) and (15.5, 13.3).
QPainterPath downArrow() { return arrow(12, 6.8, 12, 16.8, 5.0); }

void arrowDownCircle(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(circle(12, 12, 9));
    k.stroke(downArrow(), 1.9);
}

void arrowDownCircleFill(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.fill(circle(12, 12, 10));
    k.cutStroke(downArrow(), 2.0);
}

void clock(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(circle(12, 12, 9));
    // Both hands form one open path, so they meet at the centre in a round join.
    k.stroke(poly({{12, 6.6}, {12, 12}, {15.6, 14.2}}));
}

// The corner radius is half the height of 10, which turns the short sides into half circles.
void capsuleFill(QPainter& p, const QColor& c) { Ink{p, c}.fill(rrect(2.5, 7, 19, 10, 5)); }

// The eight ticks of a spinning progress indicator, fading round the dial.
void progressIndicator(QPainter& p, const QColor& c)
{
    for (int i = 0; i < 8; ++i) {
        QColor t = c;
        // Falls from 1.0 for the first tick to 0.3 for the eighth. setAlphaF() replaces the alpha
        // that came with the colour instead of multiplying it.
        t.setAlphaF(1.0f - 0.1f * float(i));
        // Angles grow counter-clockwise, so subtracting 45 per step starts at the top and runs
        // clockwise; the faintest tick, at -225 degrees, ends up at the upper left.
        const double a = 90 - 45 * i;
        QPainterPath tick;
        tick.moveTo(polar(12, 12, 4.6, a));
        tick.lineTo(polar(12, 12, 9.0, a));
        Ink{p, t}.stroke(tick, 2.2);
    }
}

// ---- warning -------------------------------------------------------------

void exclamationmarkTriangleFill(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    const QPainterPath tri = poly({{12, 3.4}, {21.2, 19.6}, {2.8, 19.6}}, true);
    k.fill(tri);
    // The stroke rounds the corners and pushes each edge out by 1.2 at line scale 1, taking the
    // base from 19.6 to 20.8. It has to precede the knock-outs, or it could paint back over them.
    k.stroke(tri, 2.4);
    k.cutStroke(line(12, 9.2, 12, 13.6), 2.1);
    k.cut(circle(12, 16.6, 1.25));
}

void exclamationmarkTriangle(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(poly({{12, 3.6}, {21, 19.6}, {3, 19.6}}, true));
    // With its round cap the bar ends at 13.6 + 0.95 = 14.55, and the dot begins at 16.5 - 1.15 =
    // 15.35. The gap of 0.8 shrinks as the line scale grows, so there is little room to lengthen
    // the bar.
    k.stroke(line(12, 9.4, 12, 13.6), 1.9);
    k.fill(circle(12, 16.5, 1.15));
}

// ---- arrows --------------------------------------------------------------

void arrowInward(QPainter& p, const QColor& c) { Ink{p, c}.stroke(inwardArrows(), 1.9); }

void arrowInwardCircleFill(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.fill(circle(12, 12, 10));
    // Here the two tips stay 3.6 apart on each axis, against 1.92 in the larger form, so the
    // knocked-out arrows do not run together when a unit is less than a pixel.
    if (small()) {
        // Short shafts and wide heads: what still reads in a few pixels.
        k.cutStroke(arrow(6.2, 6.2, 10.2, 10.2, 3.9), 1.7);
        k.cutStroke(arrow(17.8, 17.8, 13.8, 13.8, 3.9), 1.7);
    } else {
        // Scaling around (12, 12) moves the tips from 10.5 and 13.5 to 11.04 and 12.96, and the
        // tails from 4 and 20 to 6.88 and 17.12, well inside the disc. The line width is applied
        // afterwards and is not reduced by the 0.64.
        k.cutStroke(inwardArrows(0.64), 1.8);
    }
}

void arrowTriangleCirclepath(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    const double r = 7.6;
    // Upper arc from the left over the top to the right, lower arc back;
    // both heads turn clockwise.
    k.stroke(arc(12, 12, r, 168, -128));
    k.stroke(arc(12, 12, r, -12, -128));
    // The upper arc ends at 168 - 128 = 40 degrees and its head sits at 37, just past the end, so
    // the head's base covers the line's round cap. The lower arc and head are the same figures
    // turned by 180 degrees; change both pairs together.
    const QPainterPath h1 = arcHead(12, 12, r, 37, true, 3.0);
    const QPainterPath h2 = arcHead(12, 12, r, 217, true, 3.0);
    k.fillRound(h1, 1.2);
    k.fillRound(h2, 1.2);
}

// A curved arrow over a page, turning counter-clockwise (the left form).
void rotateLeftInto(const Ink& k)
{
    k.stroke(rrect(3.4, 10.6, 12.2, 10.6, 2.4));
    const double cx = 13.6, cy = 12.2, r = 6.6;
    // Ends at -6 + 118 = 112 degrees; the head at 116 continues in the same direction and hides
    // the cap.
    k.stroke(arc(cx, cy, r, -6, 118));
    k.fillRound(arcHead(cx, cy, r, 116, false, 2.9), 1.2);
}

void rotateLeft(QPainter& p, const QColor& c) { rotateLeftInto(Ink{p, c}); }

void rotateRight(QPainter& p, const QColor& c)
{
    p.save();
    // Together with the scale this maps x to 24 - x, so the sheet's left edge at 3.4 lands at
    // 20.6. The painter's state is saved around it because the mirroring would otherwise affect
    // whatever is drawn next.
    p.translate(24, 0);
    p.scale(-1, 1);
    rotateLeftInto(Ink{p, c});
    p.restore();
}

void squareAndArrowUp(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    QPainterPath box;
    // The path is left open along the top, from x = 9 round to x = 15. With caps, the ends reach
    // 9.9 and 14.1, which leaves 1.2 on either side of the arrow's shaft at line scale 1.
    box.moveTo(9, 9.2);
    box.lineTo(7.4, 9.2);
    box.quadTo(5.2, 9.2, 5.2, 11.4);
    box.lineTo(5.2, 18.8);
    box.quadTo(5.2, 21, 7.4, 21);
    box.lineTo(16.6, 21);
    box.quadTo(18.8, 21, 18.8, 18.8);
    box.lineTo(18.8, 11.4);
    box.quadTo(18.8, 9.2, 16.6, 9.2);
    box.lineTo(15, 9.2);
    k.stroke(box);
    k.stroke(arrow(12, 15, 12, 2.8, 4.2));
}

// ---- magnifiers and viewfinders ----------------------------------------

void magnifierInto(const Ink& k)
{
    k.stroke(circle(10.4, 10.4, 6.6));
    // The lens rim crosses the diagonal at about 10.4 + 4.67 = 15.07, so a handle starting at 15.3
    // joins it without poking into the lens.
    k.stroke(line(15.3, 15.3, 20.4, 20.4), 2.5);
}

void magnifyingglass(QPainter& p, const QColor& c) { magnifierInto(Ink{p, c}); }

void plusMagnifyingglass(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    magnifierInto(k);
    // The sign is centred on the lens at 10.4, not on the box at 12.
    k.stroke(line(7.4, 10.4, 13.4, 10.4), 1.7);
    k.stroke(line(10.4, 7.4, 10.4, 13.4), 1.7);
}

void minusMagnifyingglass(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    magnifierInto(k);
    k.stroke(line(7.4, 10.4, 13.4, 10.4), 1.7);
}

void textViewfinder(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    viewfinder(k);
    if (small()) {
        k.stroke(line(7.8, 9.4, 16.2, 9.4), 1.7);
        k.stroke(line(7.8, 14.6, 13.4, 14.6), 1.7);
    } else {
        k.stroke(line(7.8, 8.6, 16.2, 8.6), 1.7);
        k.stroke(line(7.8, 12, 16.2, 12), 1.7);
        k.stroke(line(7.8, 15.4, 12.6, 15.4), 1.7);
    }
}

// ---- eyes ------------------------------------------------------------------

QPainterPath almond()
{
    QPainterPath e;
    e.moveTo(2.4, 12);
    // The control points next to the top and bottom lie level with them, which keeps the lids
    // smooth there; the only corners are at the left and right ends.
    e.cubicTo(5.2, 6.9, 8.4, 5.4, 12, 5.4);
    e.cubicTo(15.6, 5.4, 18.8, 6.9, 21.6, 12);
    e.cubicTo(18.8, 17.1, 15.6, 18.6, 12, 18.6);
    e.cubicTo(8.4, 18.6, 5.2, 17.1, 2.4, 12);
    e.closeSubpath();
    return e;
}

void eyeInto(const Ink& k, bool filled)
{
    if (filled) {
        k.fillRound(almond(), 1.6);
        // Leaves a clear ring 1.5 wide between the lid shape and the pupil, which is painted back
        // into the hole.
        k.cut(circle(12, 12, 4.6));
        k.fill(circle(12, 12, 3.1));
    } else {
        k.stroke(almond());
        k.fill(circle(12, 12, 3.3));
    }
}

void slashInto(const Ink& k)
{
    const QPainterPath slash = line(4.2, 3.4, 19.8, 20.6);
    // The cut is 5.0 wide and the slash 1.9, leaving 1.55 clear on each side; both follow the line
    // scale. The eye must already be drawn, since the cut cannot hold back ink added later.
    k.cutStroke(slash, kLine + 2 * 1.6);
    k.stroke(slash, 1.9);
}

void eye(QPainter& p, const QColor& c) { eyeInto(Ink{p, c}, false); }

void eyeFill(QPainter& p, const QColor& c) { eyeInto(Ink{p, c}, true); }

void eyeSlash(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    eyeInto(k, false);
    slashInto(k);
}

void eyeSlashFill(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    eyeInto(k, true);
    slashInto(k);
}

// ---- interface -------------------------------------------------------------

void sidebarLeft(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(rrect(2.6, 4.2, 18.8, 15.6, 3));
    // The divider ends on the centre lines of the frame, so its round caps disappear into the
    // frame's own stroke.
    k.stroke(line(9.2, 4.2, 9.2, 19.8));
    k.stroke(line(5, 8.2, 6.8, 8.2), 1.5);
    k.stroke(line(5, 11.2, 6.8, 11.2), 1.5);
    k.stroke(line(5, 14.2, 6.8, 14.2), 1.5);
}

// The pointer: its tip at (x, y), `s` times the 16-unit-high base shape.
QPainterPath pointer(double x, double y, double s)
{
    QPainterPath a = poly({{0, 0}, {0, 14.2}, {3.4, 11.0}, {5.7, 16.0}, {7.9, 15.0}, {5.7, 10.1}, {10.2, 10.1}}, true);
    // The tip is the origin of the base shape and scaling is applied before the shift, so the tip
    // lands exactly on (x, y) for any s. At s = 0.68 and y = 11.4 the tail reaches 11.4 + 16 ×
    // 0.68 = 22.28.
    QTransform t;
    t.translate(x, y);
    t.scale(s, s);
    return t.map(a);
}

void cursorarrow(QPainter& p, const QColor& c) { Ink{p, c}.stroke(pointer(7.6, 3.4, 1.06), 1.7); }

void contextualmenuAndCursorarrow(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(rrect(2.6, 2.8, 14.4, 12.4, 2.6));
    k.stroke(line(5.8, 6.8, 13.8, 6.8), 1.6);
    k.stroke(line(5.8, 10.8, 11.0, 10.8), 1.6);
    const QPainterPath arrowShape = pointer(13.2, 11.4, 0.68);
    // Clears 1.3 + 0.9 = 2.2 around the pointer at line scale 1. The rounding stroke below takes
    // back 0.6, so 1.6 remains visible between pointer and menu.
    k.clearAround(arrowShape, 1.3);
    k.fillRound(arrowShape, 1.2);
}

void characterTextbox(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(rrect(2.8, 2.8, 18.4, 18.4, 3.6));
    k.stroke(poly({{7.6, 17.2}, {12, 6.6}, {16.4, 17.2}}), 1.9);
    // At this height the slanted legs are at about x = 9.2 and 14.8, so the crossbar ends on them.
    k.stroke(line(9.3, 13.4, 14.7, 13.4), 1.8);
}

void textformatAbc(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // One width for all three letters. Bowls and stems share the baseline 14.0 + 2.6 = 16.6, and
    // each stem runs through the edge of its bowl: 5.4 + 2.6 = 8.0 and 13.2 - 2.6 = 10.6.
    const double w = 1.7;
    // a: a bowl and its stem
    k.stroke(circle(5.4, 14.0, 2.6), w);
    k.stroke(line(8.0, 11.0, 8.0, 16.6), w);
    // b: a tall stem and its bowl
    k.stroke(line(10.6, 6.4, 10.6, 16.6), w);
    k.stroke(circle(13.2, 14.0, 2.6), w);
    // c: an open bowl
    k.stroke(arc(19.4, 14.0, 2.6, 50, 260), w);
}

void gearshape(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    QPainterPath g;
    const double r0 = 7.0, r1 = 9.6;
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        // Teeth follow each other clockwise. The first is centred on 90 degrees: up from the root
        // at 103, across the top from 98 to 82, and down to the root at 77.
        const double t = 90 - i * 360.0 / teeth;
        const QPointF a = polar(12, 12, r0, t + 13), b = polar(12, 12, r1, t + 8), d = polar(12, 12, r1, t - 8),
                      e = polar(12, 12, r0, t - 13);
        if (i == 0)
            g.moveTo(a);
        else
            g.lineTo(a);
        g.lineTo(b);
        g.lineTo(d);
        g.lineTo(e);
        // The root between this tooth and the next follows the circle.
        const double from = t - 13, to = t - 360.0 / teeth + 13;
        // Sweeps clockwise by 19 degrees, for the first tooth from 77 to 58, which is where the
        // next tooth (centre 45) begins. The last arc comes back round to 103 degrees, the
        // starting point.
        g.arcTo(QRectF(12 - r0, 12 - r0, 2 * r0, 2 * r0), from, to - from);
    }
    g.closeSubpath();
    k.stroke(g, 1.7);
    k.stroke(circle(12, 12, 3.1), 1.7);
}

void globe(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(circle(12, 12, 9));
    // An ellipse 8 wide and 18 high for the meridians, touching the ring at top and bottom;
    // circle() takes a single radius and cannot make it.
    k.stroke(QPainterPath([] {
                 QPainterPath e;
                 e.addEllipse(QRectF(8, 3, 8, 18));
                 return e;
             }()),
             1.6);
    k.stroke(line(3, 12, 21, 12), 1.6);
    if (!small()) {
        k.stroke(line(4.6, 7.6, 19.4, 7.6), 1.4);
        k.stroke(line(4.6, 16.4, 19.4, 16.4), 1.4);
    }
}

void wandAndStars(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(line(3.8, 20.2, 12.6, 11.4), 2.2);
    // Both parts of the wand lie on the diagonal x + y = 24. Their round caps leave only about 0.4
    // between them at line scale 1, so heavier lines close the gap.
    k.stroke(line(14.6, 9.4, 17.0, 7.0), 2.6);
    k.fill(sparkle(18.6, 14.2, 2.6));
    k.fill(sparkle(9.4, 5.4, 2.6));
    k.fill(sparkle(19.6, 3.8, 1.8));
}

void handPointUpLeft(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // Drawn upright around (0, 0), the finger pointing up, the curled
    // fingers' knuckles to its right and the thumb at the lower left; then
    // turned to point up and to the left.
    QPainterPath h;
    h.moveTo(-1.6, 2.6);
    h.lineTo(-1.6, -8.4);
    // Each arc starts where the line before it ends, at the middle of its rectangle's left side:
    // -10.0 + 1.6 = -8.4. If the two disagree, arcTo() adds a connecting line and the finger gets
    // a kink.
    h.arcTo(QRectF(-1.6, -10.0, 3.2, 3.2), 180, -180);
    h.lineTo(1.6, -1.0);
    h.arcTo(QRectF(1.6, -3.0, 3.4, 4.0), 180, -180);
    h.lineTo(5.0, -0.4);
    h.arcTo(QRectF(5.0, -2.2, 3.0, 3.6), 180, -180);
    h.lineTo(8.0, 4.6);
    h.cubicTo(8.0, 8.2, 5.6, 10.0, 2.6, 10.0);
    h.lineTo(0.6, 10.0);
    h.cubicTo(-1.8, 10.0, -3.2, 9.0, -4.4, 7.2);
    h.lineTo(-6.4, 4.0);
    h.cubicTo(-7.2, 2.7, -5.9, 1.4, -4.8, 2.4);
    h.lineTo(-1.6, 4.8);
    QTransform t;
    // Points are scaled first, then turned 28 degrees counter-clockwise, then shifted. The
    // fingertip at (0, -10) ends up near (6.2, 3.4). The pen is applied to the mapped path, so its
    // width is not scaled.
    t.translate(10.8, 12.0);
    t.rotate(-28);
    t.scale(0.98, 0.98);
    k.stroke(t.map(h), 1.6);
}

} // namespace

// The glyph functions are local to this file, so a glyph can be reached by name only through its
// line here.
void registerAll()
{
    using detail::put;
    put(QStringLiteral("plus"), plus);
    put(QStringLiteral("minus"), minus);
    put(QStringLiteral("checkmark"), checkmark);
    put(QStringLiteral("xmark"), xmark);
    // The glyph is ring(); circle() is the path helper from SymbolDrawing.h.
    put(QStringLiteral("circle"), ring);
    put(QStringLiteral("largecircle.fill.circle"), largecircleFillCircle);
    put(QStringLiteral("checkmark.circle"), checkmarkCircle);
    put(QStringLiteral("checkmark.circle.fill"), checkmarkCircleFill);
    put(QStringLiteral("record.circle"), recordCircle);
    put(QStringLiteral("record.circle.fill"), recordCircleFill);
    put(QStringLiteral("stop.circle"), stopCircle);
    put(QStringLiteral("arrow.down.circle"), arrowDownCircle);
    put(QStringLiteral("arrow.down.circle.fill"), arrowDownCircleFill);
    put(QStringLiteral("clock"), clock);
    put(QStringLiteral("capsule.fill"), capsuleFill);
    put(QStringLiteral("progress.indicator"), progressIndicator);
    put(QStringLiteral("exclamationmark.triangle"), exclamationmarkTriangle);
    put(QStringLiteral("exclamationmark.triangle.fill"), exclamationmarkTriangleFill);
    put(QStringLiteral("arrow.down.right.and.arrow.up.left"), arrowInward);
    put(QStringLiteral("arrow.down.right.and.arrow.up.left.circle.fill"), arrowInwardCircleFill);
    put(QStringLiteral("arrow.triangle.2.circlepath"), arrowTriangleCirclepath);
    put(QStringLiteral("rotate.left"), rotateLeft);
    put(QStringLiteral("rotate.right"), rotateRight);
    put(QStringLiteral("square.and.arrow.up"), squareAndArrowUp);
    put(QStringLiteral("magnifyingglass"), magnifyingglass);
    put(QStringLiteral("plus.magnifyingglass"), plusMagnifyingglass);
    put(QStringLiteral("minus.magnifyingglass"), minusMagnifyingglass);
    put(QStringLiteral("text.viewfinder"), textViewfinder);
    put(QStringLiteral("eye"), eye);
    put(QStringLiteral("eye.fill"), eyeFill);
    put(QStringLiteral("eye.slash"), eyeSlash);
    put(QStringLiteral("eye.slash.fill"), eyeSlashFill);
    put(QStringLiteral("sidebar.left"), sidebarLeft);
    put(QStringLiteral("cursorarrow"), cursorarrow);
    put(QStringLiteral("contextualmenu.and.cursorarrow"), contextualmenuAndCursorarrow);
    put(QStringLiteral("character.textbox"), characterTextbox);
    put(QStringLiteral("textformat.abc"), textformatAbc);
    put(QStringLiteral("gearshape"), gearshape);
    put(QStringLiteral("globe"), globe);
    put(QStringLiteral("wand.and.stars"), wandAndStars);
    put(QStringLiteral("hand.point.up.left"), handPointUpLeft);
    registerDocuments();
    registerObjects();
}

} // namespace Symbol
