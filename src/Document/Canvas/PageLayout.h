#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

// Where the pages of a document lie in the page canvas: one continuous
// column, or pairs (0|1, 2|3, ...) in rows. Sizes are the pages' shown
// sizes in points (crop box turned by /Rotate); the result is in view
// points, the content's top-left corner at (0, 0). Every page has `margin`
// free on each side; a page narrower than its column (or pair) is centred.
class PageLayout {
public:
    enum class Mode { SinglePage, TwoUp };

    PageLayout() = default;
    PageLayout(const QList<QSizeF>& pageSizes, Mode mode, double scale, double margin, double viewWidth);

    // The scale at which the widest page (or pair) fills `viewWidth`.
    static double fittingScale(const QList<QSizeF>& pageSizes, Mode mode, double margin, double viewWidth);

    int count() const { return int(m_rects.size()); }
    QRectF pageRect(int index) const { return m_rects.value(index); }
    QSizeF contentSize() const { return m_content; }
    double scale() const { return m_scale; }

    // The page that holds `point` (content coordinates), else the nearest
    // one; -1 without pages.
    int pageAt(const QPointF& point) const;
    // The pages whose rectangle meets `area` (content coordinates), in order.
    QList<int> pagesIn(const QRectF& area) const;

private:
    QList<QRectF> m_rects;
    QList<double> m_rowTop; // top of each row (with its margin), for searching
    QList<int> m_rowFirst;  // first page of each row
    QSizeF m_content;
    double m_scale = 1.0;
};
