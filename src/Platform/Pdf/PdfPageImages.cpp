// What the pictures on a page are like.
#include "PdfPage.h"

#include "MuPdf.h"

#include <algorithm>
#include <cmath>

using namespace mu;

namespace {

// A device that notes the finest resolution of the pictures it is given.
struct ResolutionDevice {
    fz_device super;
    double minArea;       // square points a picture must cover to count
    double finest;
};

void note(fz_device* dev, const fz_image* image, const fz_matrix& ctm)
{
    auto* d = reinterpret_cast<ResolutionDevice*>(dev);
    if (!image || image->w <= 0 || image->h <= 0)
        return;
    // The unit square of the picture spans these two vectors, in points.
    const double lenX = std::hypot(ctm.a, ctm.b);
    const double lenY = std::hypot(ctm.c, ctm.d);
    const double area = std::abs(double(ctm.a) * ctm.d - double(ctm.b) * ctm.c);
    if (lenX < 0.5 || lenY < 0.5 || area < d->minArea)
        return;
    const double ppi = std::max(image->w / (lenX / 72.0), image->h / (lenY / 72.0));
    if (std::isfinite(ppi))
        d->finest = std::max(d->finest, ppi);
}

void fillImage(fz_context*, fz_device* dev, fz_image* img, fz_matrix ctm, float, fz_color_params)
{
    note(dev, img, ctm);
}
void fillImageMask(fz_context*, fz_device* dev, fz_image* img, fz_matrix ctm, fz_colorspace*, const float*, float,
                   fz_color_params)
{
    note(dev, img, ctm);
}
void clipImageMask(fz_context*, fz_device* dev, fz_image* img, fz_matrix ctm, fz_rect)
{
    note(dev, img, ctm);
}

} // namespace

double PdfPage::imageResolution(double share) const
{
    const QRectF box = mediaBox();
    struct Run {
        double minArea;
        double finest = 0;
    } run{std::clamp(share, 0.0, 1.0) * box.width() * box.height()};
    withMuPage(
        [](fz_context* c, pdf_page* page, void* data) {
            auto* r = static_cast<Run*>(data);
            auto* dev = reinterpret_cast<ResolutionDevice*>(fz_new_device_of_size(c, sizeof(ResolutionDevice)));
            dev->super.fill_image = fillImage;
            dev->super.fill_image_mask = fillImageMask;
            dev->super.clip_image_mask = clipImageMask;
            dev->minArea = r->minArea;
            dev->finest = 0;
            fz_try(c)
            {
                pdf_run_page(c, page, &dev->super, fz_identity, nullptr);
                fz_close_device(c, &dev->super);
            }
            fz_always(c)
            {
                r->finest = dev->finest;
                fz_drop_device(c, &dev->super);
            }
            fz_catch(c) { fz_rethrow(c); }
        },
        &run);
    return run.finest;
}
