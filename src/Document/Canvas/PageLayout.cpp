/*
 * Places pages in rows of one or two and answers which page lies at a point or in an area. The
 * constructor does all the placing, and the lookups then only read the stored rectangles. Row r
 * owns the pages from m_rowFirst[r] up to the next row's first, and m_rowTop holds the rows' tops
 * in ascending order, which the binary searches in pageAt() and pagesIn() depend on.
 * fittingScale() runs before a layout exists and has to count margins the way the constructor
 * does.
 */
#include "PageLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int perRow(PageLayout::Mode mode) { return mode == PageLayout::Mode::TwoUp ? 2 : 1; }

} // namespace

// Margins are not scaled, so they come off the view's width before dividing. Two pages 600 wide
// with margin 10 in a view of 640 leave 640 - 40 = 600 for 1200 points, a scale of 0.5; the
// constructor then gets 2 * (300 + 20) = 640 again.
double PageLayout::fittingScale(const QList<QSizeF>& sizes, Mode mode, double margin, double viewWidth)
{
    const int n = perRow(mode);
    double widest = 0;
    for (int i = 0; i < sizes.size(); i += n) {
        double row = 0;
        for (int k = i; k < std::min<int>(i + n, int(sizes.size())); ++k)
            row += std::max(0.0, sizes[k].width());
        widest = std::max(widest, row);
    }
    // A single page in TwoUp mode has one column's margins, not two; the inner max keeps the count
    // at 1 for an empty list.
    const int columns = std::min<int>(n, std::max<int>(1, int(sizes.size())));
    const double room = viewWidth - 2 * margin * columns;
    // Written as negations so that NaN also ends here. Without pages, or with margins that use up
    // the view, the scale falls back to 1.
    if (!(widest > 0) || !(room > 0))
        return 1.0;
    return room / widest;
}

PageLayout::PageLayout(const QList<QSizeF>& sizes, Mode mode, double scale, double margin, double viewWidth)
    : m_scale(scale)
{
    const int n = perRow(mode);
    // The widest row decides the content's width; the view's width, when
    // larger, centres everything in it.
    double widest = 0;
    for (int i = 0; i < sizes.size(); i += n) {
        double row = 0;
        for (int k = i; k < std::min<int>(i + n, int(sizes.size())); ++k)
            row += sizes[k].width() * scale + 2 * margin;
        widest = std::max(widest, row);
    }
    const double width = std::max(widest, viewWidth);
    double y = 0;
    m_rects.reserve(sizes.size());
    for (int i = 0; i < sizes.size(); i += n) {
        const int last = std::min<int>(i + n, int(sizes.size()));
        double rowWidth = 0, rowHeight = 0;
        for (int k = i; k < last; ++k) {
            rowWidth += sizes[k].width() * scale + 2 * margin;
            rowHeight = std::max(rowHeight, sizes[k].height() * scale + 2 * margin);
        }
        // The top is noted before y moves on, so it includes the row's upper margin and rows touch
        // without gaps.
        m_rowTop.append(y);
        m_rowFirst.append(i);
        double x = (width - rowWidth) / 2;
        for (int k = i; k < last; ++k) {
            const double w = sizes[k].width() * scale, h = sizes[k].height() * scale;
            // Pages of a pair meet in the middle; each is centred in its row
            // vertically.
            m_rects.append(QRectF(x + margin, y + (rowHeight - h) / 2, w, h));
            x += w + 2 * margin;
        }
        y += rowHeight;
    }
    m_content = QSizeF(width, y);
}

// Squared distance to each rectangle decides, 0 for a point inside it. On a tie the lower index
// stays, because only a strictly smaller distance replaces it.
int PageLayout::pageAt(const QPointF& p) const
{
    if (m_rects.isEmpty())
        return -1;
    // The row by its top, then the nearest page of that row and its
    // neighbours (a point in a margin belongs to the nearest page).
    const auto it = std::upper_bound(m_rowTop.begin(), m_rowTop.end(), p.y());
    // upper_bound finds the first row that starts below the point, so the one before it holds the
    // point. With tops 0, 100, 250 and y = 120 it gives index 2, hence row 1; a point above the
    // content is clamped to row 0.
    const int row = std::max(0, int(it - m_rowTop.begin()) - 1);
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (int r = std::max(0, row - 1); r <= std::min<int>(row + 1, int(m_rowTop.size()) - 1); ++r) {
        const int first = m_rowFirst[r];
        const int end = r + 1 < m_rowFirst.size() ? m_rowFirst[r + 1] : int(m_rects.size());
        for (int i = first; i < end; ++i) {
            const QRectF& rect = m_rects[i];
            const double dx = std::max({rect.left() - p.x(), 0.0, p.x() - rect.right()});
            const double dy = std::max({rect.top() - p.y(), 0.0, p.y() - rect.bottom()});
            const double d = dx * dx + dy * dy;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
    }
    return best;
}

QList<int> PageLayout::pagesIn(const QRectF& area) const
{
    QList<int> out;
    if (m_rects.isEmpty())
        return out;
    const auto it = std::upper_bound(m_rowTop.begin(), m_rowTop.end(), area.top());
    int row = std::max(0, int(it - m_rowTop.begin()) - 1);
    // Rows before this one end at or above the area's top, so they can be skipped. The row test is
    // coarse; intersects() then drops pages of which only the margin is touched.
    for (; row < m_rowTop.size() && m_rowTop[row] <= area.bottom(); ++row) {
        const int first = m_rowFirst[row];
        const int end = row + 1 < m_rowFirst.size() ? m_rowFirst[row + 1] : int(m_rects.size());
        for (int i = first; i < end; ++i)
            if (m_rects[i].intersects(area))
                out.append(i);
    }
    return out;
}
