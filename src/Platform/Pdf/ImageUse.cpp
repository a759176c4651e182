/*
 * Hooks MuPDF's three picture callbacks so that running a page on the device turns each picture's
 * matrix into a resolution and an area for the caller's function.
 */
#include "ImageUse.h"

#include <cmath>

namespace mu {

namespace {

struct ImageUseDevice {
    // Must stay first: note() casts the fz_device pointer back to this struct.
    fz_device super;
    ImageUseFn fn;
    void* data;
};

void note(fz_device* dev, const fz_image* image, const fz_matrix& ctm)
{
    if (!image)
        return;
    // The unit square of the picture spans these two vectors.
    const double lenX = std::hypot(ctm.a, ctm.b);
    const double lenY = std::hypot(ctm.c, ctm.d);
    // Also keeps the divisions below from dividing by zero.
    if (lenX < 0.5 || lenY < 0.5)
        return;
    // 600 pixels across 144 units give 600 / (144 / 72) = 300 per inch; the determinant gives the
    // area even when rotated or skewed.
    const ImageUse use{image, image->w / (lenX / 72.0), image->h / (lenY / 72.0),
                       std::abs(double(ctm.a) * ctm.d - double(ctm.b) * ctm.c)};
    auto* d = reinterpret_cast<ImageUseDevice*>(dev);
    try {
        d->fn(use, d->data);
    } catch (...) {
    }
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

void clipImageMask(fz_context*, fz_device* dev, fz_image* img, fz_matrix ctm, fz_rect) { note(dev, img, ctm); }

} // namespace

fz_device* newImageUseDevice(fz_context* c, ImageUseFn fn, void* data)
{
    // The memory comes zeroed, so callbacks not set here stay null and MuPDF skips them.
    auto* dev = reinterpret_cast<ImageUseDevice*>(fz_new_device_of_size(c, sizeof(ImageUseDevice)));
    dev->super.fill_image = fillImage;
    dev->super.fill_image_mask = fillImageMask;
    dev->super.clip_image_mask = clipImageMask;
    dev->fn = fn;
    dev->data = data;
    return &dev->super;
}

} // namespace mu
