/*
 * Replaces a page by a redrawn one with chosen annotations burnt in, and carries the others over.
 * flatten() notes the source page's rotation and annotations, has the page redrawn, moves the kept
 * annotations onto the result and sets the rotation last. When a move fails it is undone through
 * restoreAnnotations(), which rebuilds the source page's list. After success the kept annotations
 * sit on the new page and no longer on the old one.
 */
#include "Flatten.h"

#include <algorithm>

namespace PDFOps {

// Clearing the page first is what brings back the order, as the annotations are added one by one.
// One that cannot be added is skipped so that the rest still return.
void restoreAnnotations(const PdfPagePtr& page, const QList<PdfAnnotationPtr>& before)
{
    for (const auto& a : page->annotations())
        page->removeAnnotation(a);
    for (const auto& a : before) {
        try {
            page->addAnnotation(a);
        } catch (const std::exception&) {
        }
    }
}

bool carryAnnotations(const QList<PdfAnnotationPtr>& annotations, const PdfPagePtr& target, const QPointF& shift)
{
    if (!target)
        return false;
    const bool shifted = shift.x() != 0 || shift.y() != 0;
    // The pages they come from, with their lists as they are now.
    QList<std::pair<PdfPagePtr, QList<PdfAnnotationPtr>>> sources;
    // The lists are taken before the first move, once per page. Annotations already on the target
    // stay there, unshifted.
    for (const auto& a : annotations) {
        const PdfPagePtr from = a ? a->page() : nullptr;
        if (from && from != target &&
            std::none_of(sources.begin(), sources.end(), [&](const auto& s) { return s.first == from; }))
            sources.append({from, from->annotations()});
    }
    QList<PdfAnnotationPtr> added, moved;
    try {
        for (const auto& a : annotations) {
            if (!a)
                continue;
            if (const PdfPagePtr from = a->page()) {
                if (from == target)
                    continue;
                from->removeAnnotation(a);
            }
            target->addAnnotation(a);
            added.append(a);
            if (shifted)
                a->translate(shift.x(), shift.y());
            moved.append(a);
        }
        return true;
    } catch (const std::exception&) {
    }
    for (const auto& a : added) {
        try {
            // Only what was shifted is shifted back: an annotation whose translate() threw is in
            // `added` but not in `moved`.
            if (moved.contains(a) && shifted)
                a->translate(-shift.x(), -shift.y());
            if (a->page() == target)
                target->removeAnnotation(a);
        } catch (const std::exception&) {
        }
    }
    for (const auto& [page, before] : sources)
        restoreAnnotations(page, before);
    return false;
}

bool carryAnnotations(const PdfPagePtr& from, const PdfPagePtr& target, const QPointF& shift)
{
    return from && carryAnnotations(from->annotations(), target, shift);
}

PdfPagePtr flatten(const PdfPagePtr& page, const std::function<bool(const PdfAnnotation&)>& bake,
                   const ExtraDrawing& extra)
{
    if (!page)
        return nullptr;
    const QRectF box = page->mediaBox();
    const int rotation = page->rotation();
    const QList<PdfAnnotationPtr> before = page->annotations();
    QList<PdfAnnotationPtr> kept;
    // Without `bake` every annotation is kept.
    for (const auto& a : before)
        if (!bake || !bake(*a))
            kept.append(a);

    // The redraw is unrotated, with the media box moved to the origin; the
    // crop box moves along.
    std::function<void(PdfCanvas&)> draw;
    if (extra) {
        const QRectF newBox(0, 0, box.width(), box.height());
        draw = [&extra, newBox](PdfCanvas& canvas) { extra(canvas, newBox); };
    }
    PdfPagePtr result;
    try {
        result = page->redrawn(bake, draw);
    } catch (const std::exception&) {
        result = nullptr;
    }
    if (!result)
        return nullptr;

    // A media box starting at (10, 20) gives a shift of (-10, -20), so an annotation at (110, 220)
    // lands at (100, 200).
    if (!carryAnnotations(kept, result, -box.topLeft())) {
        restoreAnnotations(page, before);
        page->setRotation(rotation);
        return nullptr;
    }
    result->setRotation(rotation);
    page->setRotation(rotation);
    return result;
}

} // namespace PDFOps
