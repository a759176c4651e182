#pragma once

// Page rendering, black-out and flattening.
#include "Platform/Pdf/Pdf.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>

namespace PDFOps {

// An RGBA picture of the page's media box, turned by its rotation, at `dpi`;
// a null image when the box is empty, the picture would exceed 399,999,999
// pixels, or it cannot be made.
QImage renderImage(const PdfPage& page, double dpi, bool white);

// What a black-out of `mark` (page space) paints: the mark one point
// larger all round.
QRectF blackedOutArea(const QRectF& mark);

// Touching counts as overlapping: what lies on the edge of a black-out goes
// with it. Works for empty (zero-width or zero-height) rectangles too.
bool touches(const QRectF& a, const QRectF& b);

// A new free-standing page: a picture of `page` at `dpi` with every
// rectangle (page space) painted black (blackedOutArea()), the annotations that touch no
// rectangle carried over. nullptr on failure; the source page is then left
// as it was.
PdfPagePtr redact(const PdfPagePtr& page, const QList<QRectF>& rects, double dpi);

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

} // namespace PDFOps
