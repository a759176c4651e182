/*
 * Renders a page's whole media box as displayed, annotations included, within the pixel limit.
 */
#include "Render.h"

namespace PDFOps {

QImage renderImage(const PdfPage& page, double dpi, bool white)
{
    PdfRenderOptions o;
    // A point is 1/72 inch: 144 dpi gives scale 2.
    o.scale = dpi / 72.0;
    o.white = white;
    o.annotations = true;
    o.rotate = true;
    o.box = PdfRenderOptions::Media;
    return page.render(o, maxRenderPixels);
}

} // namespace PDFOps
