// Glyphs of documents, pages, folders, pictures and stacks.
#include "SymbolDrawing.h"

namespace Symbol {

namespace {

using namespace draw;

// The standard page of the "doc" family.
Page docPage() { return page(4.8, 2.4, 14.4, 19.2, 5.0); }

void textLines(const Ink& k, bool knockOut)
{
    // The overload with the knock-out flag has no default width, so the width must be given.
    const auto l = [&](double x1, double y, double x2) { k.stroke(line(x1, y, x2, y), 1.6, knockOut); };
    l(8.2, 11.0, 15.8);
    l(8.2, 14.4, 15.8);
    l(8.2, 17.8, 12.8);
}

void doc(QPainter& p, const QColor& c) { pageOutline(Ink{p, c}, docPage()); }

// The document page with `content` on it: outlined with the content in
// ink, or filled with the content knocked out.
void docWith(QPainter& p, const QColor& c, bool filled, void (*content)(const Ink&, bool knockOut))
{
    Ink k{p, c};
    if (filled)
        pageFilled(k, docPage());
    else
        pageOutline(k, docPage());
    // Comes after the page because knocked-out content can only erase ink that is already there.
    // The same flag fills the page and turns its content into holes.
    content(k, filled);
}

void docText(QPainter& p, const QColor& c) { docWith(p, c, false, textLines); }

void docTextFill(QPainter& p, const QColor& c) { docWith(p, c, true, textLines); }

// Rich text: a line of text, a small picture with lines beside it, a line.
void richContent(const Ink& k, bool knockOut)
{
    const auto l = [&](double x1, double y, double x2) { k.stroke(line(x1, y, x2, y), 1.5, knockOut); };
    // The block spans x 7.9 to 12.5. The short lines beside it start at 14.4, or 13.65 with their
    // caps at line scale 1, which keeps them separate from it.
    k.fill(rrect(7.9, 11.6, 4.6, 4.4, 0.9), knockOut);
    l(8.2, 8.6, 12.6);
    l(14.4, 12.4, 15.8);
    l(14.4, 15.2, 15.8);
    l(8.2, 18.6, 15.8);
}

void docRichtext(QPainter& p, const QColor& c) { docWith(p, c, false, richContent); }

void docRichtextFill(QPainter& p, const QColor& c) { docWith(p, c, true, richContent); }

void docBadgePlus(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    pageOutline(k, page(3.6, 2.4, 13.4, 18.2, 4.6));
    // The page is smaller and further left than docPage() to make room for the badge, which covers
    // 11.6 to 22.8 on both axes and erases the page's lower right corner.
    plusBadge(k, 17.2, 17.2, 5.6);
}

void docOnDoc(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    pageOutline(k, page(3.0, 2.2, 11.6, 15.0, 3.8));
    const Page front = page(9.4, 6.8, 11.6, 15.0, 3.8);
    // Erases the whole front area, not just its edge, so that no line of the back page shows
    // through the front one. The cut reaches 2.2 outwards at line scale 1 and the outline takes
    // back 0.9, leaving the 1.3 asked for.
    k.clearAround(front.shape, 1.3);
    pageOutline(k, front);
}

void docViewfinder(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    viewfinder(k);
    // Centred in the brackets: 8 to 16 across and 6.6 to 17.4 down.
    pageOutline(k, page(8.0, 6.6, 8.0, 10.8, 2.8, 1.4), 1.6);
}

void lockDoc(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    pageOutline(k, docPage());
    // A closed lock with a filled body, which has no keyhole. The shackle's arc is centred at 13.6
    // - 1.71 = 11.89 and tops out at about 10, below the page's fold.
    padlock(k, 12, 13.6, 6.8, 5.2, 1.9, true, false, 1.5);
}

void noteText(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // A note sheet with its bottom right corner turned up.
    QPainterPath s;
    s.moveTo(5.4, 3.4);
    s.lineTo(18.6, 3.4);
    s.quadTo(21, 3.4, 21, 5.8);
    s.lineTo(21, 14.6);
    s.lineTo(15, 20.6);
    s.lineTo(5.4, 20.6);
    s.quadTo(3, 20.6, 3, 18.2);
    s.lineTo(3, 5.8);
    s.quadTo(3, 3.4, 5.4, 3.4);
    s.closeSubpath();
    k.stroke(s);
    // Starts and ends on the two ends of the sheet's diagonal edge, (15, 20.6) and (21, 14.6);
    // moving one path means moving the other.
    k.stroke(poly({{15, 20.6}, {15, 16.2}, {15.4, 14.6}, {21, 14.6}}));
    k.stroke(line(7, 8.4, 17, 8.4), 1.6);
    k.stroke(line(7, 11.8, 17, 11.8), 1.6);
    // Stops at 11.4 to stay left of the turned-up corner, which begins at x = 15.
    k.stroke(line(7, 15.2, 11.4, 15.2), 1.6);
}

QPainterPath folderShape()
{
    QPainterPath f;
    f.moveTo(2.6, 17.6);
    f.lineTo(2.6, 6.2);
    f.quadTo(2.6, 4.4, 4.4, 4.4);
    // The tab: its top runs to x = 8.6, then slopes down to the body's upper edge at 6.6.
    f.lineTo(8.6, 4.4);
    f.quadTo(9.4, 4.4, 10.0, 5.0);
    f.lineTo(11.4, 6.6);
    f.lineTo(19.6, 6.6);
    f.quadTo(21.4, 6.6, 21.4, 8.4);
    f.lineTo(21.4, 17.6);
    f.quadTo(21.4, 19.6, 19.4, 19.6);
    f.lineTo(4.6, 19.6);
    f.quadTo(2.6, 19.6, 2.6, 17.6);
    f.closeSubpath();
    return f;
}

void folder(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.stroke(folderShape());
    k.stroke(line(2.6, 9.6, 21.4, 9.6));
}

void folderFill(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    k.fillRound(folderShape(), kLine);
    // With its rounding stroke the folder spans 1.7 to 22.3 at line scale 1. Running the cut from
    // 1 to 23 with flat ends splits tab and body across the full width.
    k.cutStrokeFlat(line(1, 9.4, 23, 9.4), 1.3);
}

// ---- pictures ------------------------------------------------------------

void photo(QPainter& p, const QColor& c) { picture(Ink{p, c}, 2.8, 4.4, 18.4, 15.2, false); }

void photoFill(QPainter& p, const QColor& c) { picture(Ink{p, c}, 2.8, 4.4, 18.4, 15.2, true); }

// Two shorter edges above a front shape: the stack behind it.
void stackEdges(const Ink& k, double x, double w, double top)
{
    // The nearer edge is inset by 2.0 and the farther one by 4.4, so the stack appears to recede.
    // Callers put the front shape's top at 8.4 for a top of 2.6, which continues the spacing of
    // about 3.
    k.stroke(line(x + 2.0, top + 2.8, x + w - 2.0, top + 2.8), 1.6);
    k.stroke(line(x + 4.4, top, x + w - 4.4, top), 1.6);
}

void photoStack(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    stackEdges(k, 3, 18, 2.6);
    picture(k, 3, 8.4, 18, 13, false);
}

void photoStackFill(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    stackEdges(k, 3, 18, 2.6);
    picture(k, 3, 8.4, 18, 13, true);
}

void photoOnRectangleAngled(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // Tilted counter-clockwise around its own centre: 2.6 + 7.3 = 9.9 and 3.6 + 5.7 = 9.3.
    k.stroke(turned(rrect(2.6, 3.6, 14.6, 11.4, 2.2), -10, 9.9, 9.3));
    // Must stay the same box as the picture drawn below, or the cleared gap will be uneven.
    const QPainterPath front = rrect(6.2, 8.6, 15.2, 12.2, 2.2);
    k.clearAround(front, 1.3);
    picture(k, 6.2, 8.6, 15.2, 12.2, false);
}

void rectangleStackBadgePlus(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    stackEdges(k, 2.6, 16, 2.6);
    k.stroke(rrect(2.6, 8.4, 16, 11.4, 2.4));
    plusBadge(k, 17.6, 17.4, 5.2);
}

void squareStack3dDownRight(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    const QPainterPath back = rrect(2.8, 2.8, 11.6, 11.6, 2.6);
    const QPainterPath middle = rrect(5.9, 5.9, 11.6, 11.6, 2.6);
    const QPainterPath front = rrect(9.0, 9.0, 12.2, 12.2, 2.8);
    k.stroke(back, 1.6);
    // The squares are drawn from back to front, each clearing its place first; in another order a
    // clear would erase a square that belongs in front. Each is offset by 3.1 from the one behind
    // it.
    k.clearAround(middle, 1.0);
    k.stroke(middle, 1.6);
    k.clearAround(front, 1.0);
    k.stroke(front);
}

void squareOnSquareDashed(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // Ink::stroke() draws solid lines only, so this pen is built by hand and has to apply the line
    // scale itself.
    QPen dashed(c, 1.7 * lineScale());
    // Round caps would add half a line width to both ends of each dash and close the gaps of 0.9.
    dashed.setCapStyle(Qt::FlatCap);
    // Six dashes on each side: 12.4 long, 1.2 on and 0.9 off in line widths.
    dashed.setDashPattern({1.2, 0.9});
    // Like the pattern, the offset counts in line widths, so the dashes grow along with the
    // weight.
    dashed.setDashOffset(0.4);
    p.strokePath(rrect(2.8, 2.8, 12.4, 12.4, 2.6), dashed);
    const QPainterPath front = rrect(8.8, 8.8, 12.4, 12.4, 2.6);
    k.clearAround(front, 1.2);
    k.stroke(front);
}

void display2(QPainter& p, const QColor& c)
{
    Ink k{p, c};
    // The second screen, behind and to the right.
    k.stroke(rrect(8.4, 3.0, 13.0, 9.6, 1.8));
    const QPainterPath front = rrect(2.6, 8.0, 13.0, 9.6, 1.8);
    k.clearAround(front, 1.2);
    k.stroke(front);
    // The stand is centred under the front screen, 2.6 + 6.5 = 9.1, and starts on its lower edge,
    // 8.0 + 9.6 = 17.6. It must follow the clearing, which reaches below that edge and would cut
    // into it.
    k.stroke(line(9.1, 17.6, 9.1, 20.4));
    k.stroke(line(6.2, 20.6, 12.0, 20.6));
}

// ---- charts ----------------------------------------------------------------

void pieInto(const Ink& k, bool filled)
{
    // Chosen so that the pie and its pulled-out slice together span 2.6 to 21.4 on both axes.
    const double cx = 11.2, cy = 12.8, r = 8.6;
    QPainterPath big;
    big.moveTo(cx, cy);
    big.lineTo(polar(cx, cy, r, 90));
    // Runs counter-clockwise from the top over left and bottom to the right, leaving the top right
    // quarter for the slice.
    big.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 90, 270);
    big.closeSubpath();
    // The slice pulled out to the top right.
    const double ox = cx + 1.6, oy = cy - 1.6, rs = r;
    QPainterPath slice;
    slice.moveTo(ox, oy);
    slice.lineTo(polar(ox, oy, rs, 0));
    slice.arcTo(QRectF(ox - rs, oy - rs, 2 * rs, 2 * rs), 0, 90);
    slice.closeSubpath();
    if (filled) {
        // Without a stroke, the slice's offset of 1.6 is itself the visible gap.
        k.fill(big);
        k.fill(slice);
    } else {
        k.stroke(big);
        k.stroke(slice);
    }
}

void chartPie(QPainter& p, const QColor& c) { pieInto(Ink{p, c}, false); }

void chartPieFill(QPainter& p, const QColor& c) { pieInto(Ink{p, c}, true); }

} // namespace

// Called by registerAll(), which declares it by hand, so the signature here and the declaration
// there must match.
void registerDocuments()
{
    using detail::put;
    put(QStringLiteral("doc"), doc);
    put(QStringLiteral("doc.text"), docText);
    put(QStringLiteral("doc.text.fill"), docTextFill);
    put(QStringLiteral("doc.richtext"), docRichtext);
    put(QStringLiteral("doc.richtext.fill"), docRichtextFill);
    put(QStringLiteral("doc.badge.plus"), docBadgePlus);
    put(QStringLiteral("doc.on.doc"), docOnDoc);
    put(QStringLiteral("doc.viewfinder"), docViewfinder);
    put(QStringLiteral("lock.doc"), lockDoc);
    put(QStringLiteral("note.text"), noteText);
    put(QStringLiteral("folder"), folder);
    put(QStringLiteral("folder.fill"), folderFill);
    put(QStringLiteral("photo"), photo);
    put(QStringLiteral("photo.fill"), photoFill);
    put(QStringLiteral("photo.stack"), photoStack);
    put(QStringLiteral("photo.stack.fill"), photoStackFill);
    put(QStringLiteral("photo.on.rectangle.angled"), photoOnRectangleAngled);
    put(QStringLiteral("rectangle.stack.badge.plus"), rectangleStackBadgePlus);
    put(QStringLiteral("square.stack.3d.down.right"), squareStack3dDownRight);
    put(QStringLiteral("square.on.square.dashed"), squareOnSquareDashed);
    put(QStringLiteral("display.2"), display2);
    put(QStringLiteral("chart.pie"), chartPie);
    put(QStringLiteral("chart.pie.fill"), chartPieFill);
}

} // namespace Symbol
