// What the pictures on a page are like.
#include "PdfPage.h"

#include "ImageUse.h"
#include "MuPdf.h"

#include <algorithm>
#include <cmath>

using namespace mu;

// Draws the page into a device that reports each picture's use instead of painting it, and keeps
// the highest resolution reported. If the page cannot be loaded, nothing is reported and the
// result is 0.
double PdfPage::imageResolution(double share) const
{
    const QRectF box = mediaBox();
    struct Run {
        double minArea; // square points a picture must cover to count
        // A share of 0.5 on a 612 by 792 box asks for 242352 square points.
        double finest = 0;
    } run{std::clamp(share, 0.0, 1.0) * box.width() * box.height()};
    withMuPage(
        [](fz_context* c, pdf_page* page, void* data) {
            auto* r = static_cast<Run*>(data);
            fz_device* dev = newImageUseDevice(
                c,
                [](const ImageUse& use, void* data) {
                    auto* r = static_cast<Run*>(data);
                    if (use.image->w <= 0 || use.image->h <= 0 || use.area < r->minArea)
                        return;
                    // A picture stretched unevenly counts by its denser axis. Infinite values are
                    // left out, as one would win over every real resolution.
                    const double ppi = std::max(use.ppiX, use.ppiY);
                    if (std::isfinite(ppi))
                        r->finest = std::max(r->finest, ppi);
                },
                r);
            fz_try(c)
            {
                pdf_run_page(c, page, dev, fz_identity, nullptr);
                fz_close_device(c, dev);
            }
            fz_always(c) { fz_drop_device(c, dev); }
            fz_catch(c) { fz_rethrow(c); }
        },
        &run);
    return run.finest;
}
