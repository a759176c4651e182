#pragma once

// Flattening: pages redrawn with annotations burnt in, and the annotations
// a redrawn page takes over.
#include "Platform/Pdf/Pdf.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>

namespace PDFOps {

// The page redrawn with the annotations for which `bake` is true burnt into
// its content and `extra` drawn over it (given the canvas and the media box
// in the new page's space). nullptr on failure.
using ExtraDrawing = std::function<void(PdfCanvas&, const QRectF& box)>;
PdfPagePtr flatten(const PdfPagePtr& page, const std::function<bool(const PdfAnnotation&)>& bake,
                   const ExtraDrawing& extra = {});

// Moves `annotations`, in order, from the pages that hold them (if any) onto
// `target`, each shifted by `shift` (page space): how a redrawn page takes
// over the annotations of the page it stands in for. All or nothing: when
// one cannot be moved, those moved go back unshifted, every page they came
// from gets its former annotations back in their former order, and false is
// returned.
bool carryAnnotations(const QList<PdfAnnotationPtr>& annotations, const PdfPagePtr& target, const QPointF& shift);
// Every annotation of `from`, the same way.
bool carryAnnotations(const PdfPagePtr& from, const PdfPagePtr& target, const QPointF& shift);

// Puts the page's annotations back as `before` lists them, in that order
// (what a failed redraw leaves the source page with).
void restoreAnnotations(const PdfPagePtr& page, const QList<PdfAnnotationPtr>& before);

} // namespace PDFOps
