/*
 * Turns character ranges and pairs of points into selected text and rectangles. Characters are
 * appended one at a time with their box and line number. Two points are first mapped to character
 * indices, then the range between them is cut into one run per line. Each run becomes a selection
 * entry that refers weakly to its page, so a selection does not keep pages alive.
 */
#include "PdfText.h"

#include "PdfPage.h"

#include <cmath>

QString PdfSelection::string() const
{
    QStringList parts;
    for (const auto& l : m_lines)
        parts << l.text;
    return parts.join(QLatin1Char('\n'));
}

QList<PdfSelection> PdfSelection::selectionsByLine() const
{
    QList<PdfSelection> out;
    for (const auto& l : m_lines) {
        PdfSelection s;
        s.append(l);
        out.append(s);
    }
    return out;
}

QList<PdfPagePtr> PdfSelection::pages() const
{
    // Pages come in order of first appearance, each once; lines whose page no longer exists are
    // skipped.
    QList<PdfPagePtr> out;
    for (const auto& l : m_lines)
        if (auto p = l.page.lock())
            if (!out.contains(p))
                out.append(p);
    return out;
}

QRectF PdfSelection::bounds(const PdfPage* page) const
{
    QRectF r;
    for (const auto& l : m_lines)
        if (l.page.lock().get() == page)
            r |= l.bounds;
    return r;
}

void PdfTextPage::appendChar(QChar c, const QRectF& box, int line, const QLineF& baseline, double size)
{
    // Text and positions must grow together: the other methods use one index for both.
    m_text.append(c);
    m_chars.push_back({box, line, baseline, size});
}

QList<QRectF> PdfTextPage::lineRects(int start, int length) const
{
    QList<QRectF> out;
    // The end is computed from the start as given, so a start of -2 with length 5 covers
    // characters 0 to 2.
    const int end = std::min<int>(start + length, int(m_chars.size()));
    int currentLine = -2;
    QRectF current;
    for (int i = std::max(0, start); i < end; ++i) {
        const Char& ch = m_chars[size_t(i)];
        if (ch.line < 0 || ch.box.isNull())
            continue;
        if (ch.line != currentLine) {
            if (!current.isNull())
                out.append(current);
            current = QRectF();
            currentLine = ch.line;
        }
        current |= ch.box;
    }
    if (!current.isNull())
        out.append(current);
    return out;
}

PdfSelection PdfTextPage::selection(int start, int length) const
{
    PdfSelection sel;
    const int end = std::min<int>(start + length, int(m_chars.size()));
    int i = std::max(0, start);
    while (i < end) {
        // One run per line.
        while (i < end && m_chars[size_t(i)].line < 0)
            ++i;
        if (i >= end)
            break;
        const int line = m_chars[size_t(i)].line;
        int j = i;
        QRectF box;
        while (j < end && (m_chars[size_t(j)].line == line)) {
            box |= m_chars[size_t(j)].box;
            ++j;
        }
        // The run's text includes characters without a box, such as spaces, as long as they carry
        // the line's number. A run with no box at all is dropped.
        if (!box.isNull())
            sel.append(PdfSelection::Line{m_page, box, m_text.mid(i, j - i)});
        i = j;
    }
    return sel;
}

int PdfTextPage::charIndexAt(const QPointF& p) const
{
    // The line whose vertical extent holds the point (or is nearest), then
    // the character on it nearest horizontally.
    int bestLine = -1;
    double bestDist = 1e18;
    // Indexed by line number, so every number given to appendChar must be below the line count.
    std::vector<QRectF> lineBoxes{size_t(m_lineCount)};
    for (const auto& ch : m_chars)
        if (ch.line >= 0 && !ch.box.isNull())
            lineBoxes[size_t(ch.line)] |= ch.box;
    for (int l = 0; l < m_lineCount; ++l) {
        const QRectF& b = lineBoxes[size_t(l)];
        if (b.isNull())
            continue;
        double dy = p.y() < b.top() ? b.top() - p.y() : (p.y() > b.bottom() ? p.y() - b.bottom() : 0);
        double dx = p.x() < b.left() ? b.left() - p.x() : (p.x() > b.right() ? p.x() - b.right() : 0);
        const double d = dy * 4 + dx;
        if (d < bestDist) {
            bestDist = d;
            bestLine = l;
        }
    }
    if (bestLine < 0 || bestDist > 200)
        return -1;
    int best = -1;
    double bestX = 1e18;
    for (size_t i = 0; i < m_chars.size(); ++i) {
        const Char& ch = m_chars[i];
        if (ch.line != bestLine || ch.box.isNull())
            continue;
        const double dx = std::abs(ch.box.center().x() - p.x());
        if (dx < bestX) {
            bestX = dx;
            best = int(i);
        }
    }
    return best;
}

PdfSelection PdfTextPage::selection(const QPointF& from, const QPointF& to) const
{
    int a = charIndexAt(from), b = charIndexAt(to);
    if (a < 0 || b < 0)
        return {};
    // Dragging backwards selects the same text. Both end characters are included: indices 7 and 3
    // become start 3, length 5.
    if (a > b)
        std::swap(a, b);
    return selection(a, b - a + 1);
}
