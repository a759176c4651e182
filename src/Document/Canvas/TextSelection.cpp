/*
 * Turns points into character indexes and pairs of carets into selections over several pages.
 * caretIndex() supplies the index for a Caret, between() joins the text from one caret to the
 * other, and word() and line() widen a single index to a range. Ranges here include their last
 * character, unlike the end positions of Qt's boundary finder.
 */
#include "TextSelection.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace TextSelection {

int caretIndex(const PdfTextPage& text, const QPointF& point)
{
    const int at = text.charIndexAt(point);
    if (at >= 0)
        return at;
    const auto& chars = text.chars();
    // These start at the opposite extremes so that the first real box replaces both.
    double top = -std::numeric_limits<double>::max(), bottom = std::numeric_limits<double>::max();
    int first = -1, last = -1;
    for (int i = 0; i < int(chars.size()); ++i) {
        // Characters without a box have no place on the page and are left out of both the extent
        // and the nearest search.
        if (chars[size_t(i)].box.isNull())
            continue;
        if (first < 0)
            first = i;
        last = i;
        top = std::max(top, chars[size_t(i)].box.bottom()); // page space: y up
        bottom = std::min(bottom, chars[size_t(i)].box.top());
    }
    if (first < 0)
        return -1;
    if (point.y() >= top)
        return first;
    if (point.y() <= bottom)
        return last;
    // Beside the text, level with it: the nearest character.
    int best = first;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = first; i <= last; ++i) {
        const QRectF& b = chars[size_t(i)].box;
        if (b.isNull())
            continue;
        const double dx = std::max({b.left() - point.x(), 0.0, point.x() - b.right()});
        const double dy = std::max({b.top() - point.y(), 0.0, point.y() - b.bottom()});
        // Vertical distance weighs four times as much as horizontal, to stay on the line: a
        // character 30 to the side scores 900 and beats one 10 above or below, which scores 1600.
        const double d = dx * dx + 16 * dy * dy;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

PdfSelection between(const Caret& a, const Caret& b, const std::function<const PdfTextPage&(int)>& textOf,
                     int pageCount)
{
    PdfSelection out;
    if (a.page < 0 || b.page < 0 || a.page >= pageCount || b.page >= pageCount)
        return out;
    Caret from = a, to = b;
    if (std::make_pair(to.page, to.index) < std::make_pair(from.page, from.index))
        std::swap(from, to);
    for (int page = from.page; page <= to.page; ++page) {
        const PdfTextPage& text = textOf(page);
        const int n = int(text.text().size());
        if (n == 0)
            continue;
        // An index of -1 at the start counts from the first character; at the end it makes the
        // range empty, and the page is skipped.
        const int start = page == from.page ? std::max(0, from.index) : 0;
        const int end = page == to.page ? to.index : n - 1;
        if (end < start || end < 0)
            continue;
        // Both ends count, hence the + 1: from 5 to 7 is three characters.
        out.append(text.selection(start, end - start + 1));
    }
    return out;
}

std::pair<int, int> word(const PdfTextPage& text, int index)
{
    const QString& s = text.text();
    if (index < 0 || index >= s.size())
        return {index, index};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, s);
    finder.setPosition(index);
    // On a word's first letter the index is itself the start; stepping back from there would land
    // in what precedes the word.
    int start = finder.isAtBoundary() && (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                    ? index
                    : finder.toPreviousBoundary();
    // toPreviousBoundary() may have moved the finder, so it is set back before looking forward.
    finder.setPosition(index);
    int end = finder.toNextBoundary();
    if (start < 0)
        start = 0;
    if (end < 0)
        end = int(s.size());
    // The boundary lies after the last character. In "hello world", index 7 has boundaries 6 and
    // 11 around it and gives 6 to 10.
    return {start, std::max(start, end - 1)};
}

// Widens in both directions while the neighbours carry the same line number; an index outside the
// text comes back unchanged as both ends.
std::pair<int, int> line(const PdfTextPage& text, int index)
{
    const auto& chars = text.chars();
    if (index < 0 || index >= int(chars.size()))
        return {index, index};
    const int l = chars[size_t(index)].line;
    int start = index, end = index;
    while (start > 0 && chars[size_t(start - 1)].line == l)
        --start;
    while (end + 1 < int(chars.size()) && chars[size_t(end + 1)].line == l)
        ++end;
    return {start, end};
}

}
