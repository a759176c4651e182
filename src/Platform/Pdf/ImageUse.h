// Where pictures are drawn: a device that reports every picture run onto
// it. Speaks MuPDF: not for use outside src/Platform/Pdf.
#pragma once

#include "MuPdf.h"

namespace mu {

// One drawing of a picture (an image, an image mask, or a clip through an
// image mask): the finest resolution along each of its sides, in pixels
// per inch of device space (points when run with fz_identity), and the
// area it covers there, in square units.
struct ImageUse {
    const fz_image* image;
    double ppiX, ppiY;
    double area;
};

// Called for each drawing at least half a unit along both sides (a picture
// drawn smaller does not count, nor one of no size); runs inside MuPDF's frames, and an
// exception it throws is dropped.
using ImageUseFn = void (*)(const ImageUse& use, void* data);

// A device that calls `fn` with `data` for every picture drawn on it.
// Throws through MuPDF.
fz_device* newImageUseDevice(fz_context* c, ImageUseFn fn, void* data);

} // namespace mu
