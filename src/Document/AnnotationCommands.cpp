// Annotation commands of the document model: add, remove, highlight, resize.

#include "DocModel.h"

#include <cmath>

void DocModel::add(const PdfAnnotationPtr& annotation, const PdfPagePtr& page)
{
    if (!annotation || !page)
        return;
    page->addAnnotation(annotation);
    // add() and remove() are each other's inverse, and each registers the other. An undo therefore
    // runs through the same steps, including the dirty mark and the thumbnail, and registers its
    // own reversal.
    registerUndo([annotation](DocModel& m) { m.remove(annotation); });
    markDirty();
    dropThumbnail(page);
    bumpVersion();
}

void DocModel::remove(const PdfAnnotationPtr& annotation)
{
    if (!annotation)
        return;
    // Read before the removal and held by the undo step, which needs it to put the annotation
    // back.
    const PdfPagePtr page = annotation->page();
    if (!page)
        return;
    page->removeAnnotation(annotation);
    // Otherwise resizeSelected() could go on changing an annotation that is no longer on a page.
    if (m_selectedAnnotation == annotation)
        setSelectedAnnotation(nullptr);
    registerUndo([annotation, page](DocModel& m) { m.add(annotation, page); });
    markDirty();
    dropThumbnail(page);
    bumpVersion();
}

void DocModel::highlight(const PdfSelection& selection)
{
    QColor color = m_highlightColor;
    color.setAlphaF(0.45f);
    for (const PdfSelection& line : selection.selectionsByLine()) {
        for (const PdfPagePtr& page : line.pages()) {
            const QRectF bounds = line.bounds(page.get());
            // Written as a negation so that a NaN width is skipped too, along with slivers up to
            // 0.5 wide.
            if (!(bounds.width() > 0.5))
                continue;
            PdfAnnotationPtr a = PdfAnnotation::create(PdfAnnotation::Kind::Highlight, bounds);
            a->setColor(color);
            add(a, page);
        }
    }
    if (PageView* view = pdfView())
        view->clearSelection();
}

void DocModel::resizeSelected(double factor)
{
    const PdfAnnotationPtr a = m_selectedAnnotation;
    // A factor that is not a positive number would write a degenerate or
    // unreadable rectangle into the file.
    if (!a || !std::isfinite(factor) || factor <= 0)
        return;
    const QRectF old = a->bounds();
    const QPointF c = old.center();
    // Scaling is about the centre: 100 by 40 at (50, 50) with factor 1.5 becomes 150 by 60 at (25,
    // 40).
    const double w = old.width() * factor, h = old.height() * factor;
    a->setBounds(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
    registerUndo([a, old](DocModel& m) {
        a->setBounds(old);
        m.markDirty();
    });
    markDirty();
    if (PageView* view = pdfView())
        view->setNeedsDisplay();
}
