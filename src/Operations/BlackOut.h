#pragma once

// Black-out: pages redrawn as pictures with areas painted black.
#include "Platform/Pdf/Pdf.h"

#include <QList>
#include <QRectF>

namespace PDFOps {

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

} // namespace PDFOps
