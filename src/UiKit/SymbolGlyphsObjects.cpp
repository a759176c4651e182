// Glyphs of things: pens, locks, tools, a drop, scissors, a bin.
#include "SymbolDrawing.h"

namespace Symbol {

namespace {

using namespace draw;

// Draws each glyph from fixed coordinates on a grid about 24 units wide, with y growing downwards.
// A glyph function wraps the painter and colour in an Ink, builds its lines and paths, then
// strokes or fills them; later calls land on top of earlier ones. The padlocks share one helper
// and differ only in its arguments, while the shield and the drop come from functions that return
// a path. The glyph functions are private to this file, and registerObjects hands them out by
// name.
void signature(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // A handwritten stroke: a tall loop, a small one, a trailing tail.
    QPainterPath s;
    s.moveTo(3.0, 16.0);
    s.cubicTo(5.0, 13.6, 7.6, 8.0, 8.2, 5.8);
    s.cubicTo(8.8, 3.4, 6.4, 3.6, 6.2, 6.4);
    s.cubicTo(5.9, 10.0, 6.6, 14.6, 8.0, 15.6);
    s.cubicTo(9.6, 16.6, 10.8, 12.2, 12.4, 11.6);
    s.cubicTo(14.0, 11.0, 13.2, 15.4, 14.8, 15.2);
    s.cubicTo(16.2, 15.0, 17.2, 12.8, 18.2, 12.8);
    s.cubicTo(19.0, 12.8, 19.4, 14.0, 21.0, 13.4);
    k.stroke(s, 1.7);
    k.stroke(line(3.2, 20.0, 20.8, 20.0), 1.5);
}

void scissors(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(circle(6.6, 17.6, 3.0));
    k.stroke(circle(17.4, 17.6, 3.0));
    // Blades from the handles up, crossing above the middle.
    k.stroke(line(8.6, 15.2, 16.6, 3.0));
    k.stroke(line(15.4, 15.2, 7.4, 3.0));
    // The blades mirror each other about x = 12 and meet there at y = 15.2 - 12.2 * 3.4 / 8, about
    // 10.0. The dot reaches from 9.7 to 11.7, so it covers the crossing; move it along with the
    // blades.
    k.fill(circle(12, 10.7, 1.0));
}

void trash(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(line(3.6, 6.2, 20.4, 6.2));
    k.stroke(poly({{8.8, 6.2}, {9.2, 3.4}, {14.8, 3.4}, {15.2, 6.2}}));
    // The can is left open at the top because both its ends stand on the lid line at y = 6.2. Its
    // walls lean in by 1.1 on each side, and the two ribs below lean in by 0.3 to match.
    QPainterPath can;
    can.moveTo(5.8, 6.2);
    can.lineTo(6.9, 19.0);
    can.quadTo(7.1, 21.0, 9.1, 21.0);
    can.lineTo(14.9, 21.0);
    can.quadTo(16.9, 21.0, 17.1, 19.0);
    can.lineTo(18.2, 6.2);
    k.stroke(can);
    k.stroke(line(10.0, 9.8, 10.3, 17.4), 1.5);
    k.stroke(line(14.0, 9.8, 13.7, 17.4), 1.5);
}

void highlighter(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // A marker drawn upright, its chisel tip down, then leant to the right.
    QPainterPath body = rrect(-3.4, -9.4, 6.8, 8.8, 1.6);
    // The parts must keep sharing edges: the body ends at -9.4 + 8.8 = -0.6, where the collar
    // starts, and the collar ends at 2.8, where the tip starts.
    QPainterPath collar = poly({{-3.4, -0.6}, {3.4, -0.6}, {2.4, 2.8}, {-2.4, 2.8}}, true);
    QPainterPath tip = poly({{-2.4, 2.8}, {2.4, 2.8}, {2.4, 4.4}, {-1.2, 6.6}, {-2.4, 6.6}}, true);
    QTransform t;
    // QTransform applies the last call first, so the marker turns about its own origin and is then
    // moved. The tip's corner (-2.4, 6.6) lands near (7.3, 13.9); with the calls swapped, the
    // offset itself would be turned as well.
    t.translate(13.4, 10.4);
    t.rotate(40);
    k.stroke(t.map(body), 1.6);
    k.stroke(t.map(collar), 1.6);
    k.fillRound(t.map(tip), 1.2);
    // The ink it leaves.
    k.stroke(line(3.4, 20.8, 10.0, 20.8), 2.0);
}

void lock(QPainter& p, const QColor& c) { padlock(Ink{p, c}, 12, 10.6, 14, 10.4, 3.6, false); }

void lockFill(QPainter& p, const QColor& c) { padlock(Ink{p, c}, 12, 10.6, 14, 10.4, 3.6, true); }

void lockOpen(QPainter& p, const QColor& c) { padlock(Ink{p, c}, 9.8, 10.6, 13.6, 10.4, 3.4, false, true); }

// Runs clockwise from the top point and mirrors itself about x = 12: an x on one side has 24 - x
// on the other, as 19.6 and 4.4. Change both sides together.
QPainterPath shield()
{
    QPainterPath s;
    s.moveTo(12, 2.6);
    s.cubicTo(14.4, 4.2, 17.0, 5.0, 19.6, 5.2);
    s.lineTo(19.6, 11.2);
    s.cubicTo(19.6, 16.0, 16.2, 19.6, 12, 21.4);
    s.cubicTo(7.8, 19.6, 4.4, 16.0, 4.4, 11.2);
    s.lineTo(4.4, 5.2);
    s.cubicTo(7.0, 5.0, 9.6, 4.2, 12, 2.6);
    s.closeSubpath();
    return s;
}

void lockShield(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(shield());
    padlock(k, 12, 11.0, 6.6, 5.0, 1.8, true, false, 1.5);
}

QPainterPath dropShape()
{
    QPainterPath d;
    d.moveTo(12, 2.8);
    d.cubicTo(9.6, 6.4, 5.4, 10.4, 5.4, 14.6);
    d.cubicTo(5.4, 18.5, 8.3, 21.2, 12, 21.2);
    d.cubicTo(15.7, 21.2, 18.6, 18.5, 18.6, 14.6);
    d.cubicTo(18.6, 10.4, 14.4, 6.4, 12, 2.8);
    d.closeSubpath();
    return d;
}

void dropHalffull(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    QPainterPath lower;
    // Only the top edge of this rectangle matters: it is wider than the drop and ends at 25.2,
    // below the drop's bottom at 21.2. The ink level is therefore 13.2, a little under the drop's
    // middle at 12.
    lower.addRect(0, 13.2, 24, 12);
    k.fill(dropShape().intersected(lower));
    k.stroke(dropShape());
}

void wrenchAndScrewdriverFill(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // The screwdriver, from its blade at the top left to its handle.
    k.stroke(line(4.0, 4.0, 12.4, 12.4), 1.9);
    k.stroke(poly({{3.0, 4.8}, {3.6, 3.6}, {4.8, 3.0}}), 1.6);
    k.stroke(line(14.0, 14.0, 19.6, 19.6), 4.6);
    // The wrench across it, its open jaw at the top right.
    QPainterPath wrench = outline(line(4.6, 19.4, 14.2, 9.8), 3.6);
    // The handle ends inside the head's circle, so the union is a single shape without a seam.
    wrench = wrench.united(circle(16.6, 7.4, 4.6));
    // The slot is centred on the head and starts at y = 1.0, above the circle's top at 2.8, so it
    // cuts through the rim and leaves an open jaw once turned about the head's centre.
    QPainterPath jaw = turned(rrect(15.3, 1.0, 2.6, 7.4, 0.6), 45, 16.6, 7.4);
    wrench = wrench.subtracted(jaw);
    // This has to follow the screwdriver, which it acts on, and precede the fill, which puts the
    // wrench on top.
    k.clearAround(wrench, 1.1);
    k.fill(wrench);
}

} // namespace

// A new glyph needs a line here, as no other file can name its function.
void registerObjects()
{
    using detail::put;
    put(QStringLiteral("signature"), signature);
    put(QStringLiteral("scissors"), scissors);
    put(QStringLiteral("trash"), trash);
    put(QStringLiteral("highlighter"), highlighter);
    put(QStringLiteral("lock"), lock);
    put(QStringLiteral("lock.fill"), lockFill);
    put(QStringLiteral("lock.open"), lockOpen);
    put(QStringLiteral("lock.shield"), lockShield);
    put(QStringLiteral("drop.halffull"), dropHalffull);
    put(QStringLiteral("wrench.and.screwdriver.fill"), wrenchAndScrewdriverFill);
}

} // namespace Symbol
