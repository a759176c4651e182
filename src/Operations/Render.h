#pragma once

// Page rendering.
#include "Platform/Pdf/Pdf.h"

#include <QImage>

namespace PDFOps {

// The most pixels a picture of a page may have.
constexpr qint64 maxRenderPixels = 399'999'999;

// An RGBA picture of the page's media box, turned by its rotation, at `dpi`;
// a null image when the box is empty, the picture would exceed 399,999,999
// pixels, or it cannot be made.
QImage renderImage(const PdfPage& page, double dpi, bool white);

} // namespace PDFOps
