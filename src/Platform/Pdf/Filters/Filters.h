#pragma once

// The image filters that compression writes documents through: the
// stand-in for the platform's Quartz filters.
#include "Platform/Pdf/PdfDocument.h"

#include <QVariantMap>

#include <memory>
#include <optional>

namespace PDFOps::compression {

// What a filter's image settings ask for.
struct ImageSettings {
    double quality = 0.6;    // JPEG quality, 0..1
    double resolution = 150; // pixels per inch an image keeps at most; 0: no limit
    double scaleFactor = 0;  // > 0: every image scaled by this instead
    bool interpolate = true; // resample smoothly (box filter) rather than pick pixels
    int sizeMax = 0;         // > 0: no image side longer than this
    int sizeMin = 0;         // > 0: images whose longer side is at most this are not scaled
    bool keepCmyk = false;   // CMYK pictures stay CMYK (CMYK JPEG) rather than turn RGB
};

// Reads the image settings out of a filter property tree ("FilterData" ->
// "ColorSettings" -> "ImageSettings"); nothing when the tree is not one that
// the engine can carry out.
std::optional<ImageSettings> settingsFromProperties(const QVariantMap& properties);

// Re-encodes every image of the outgoing document as JPEG (RGB or grey, or
// CMYK where the settings keep it), resampled to the
// settings' resolution where an image is drawn finer than that (never
// enlarged). An image that would grow is left as it was; bitonal, JBIG2 and
// CCITT images are never touched.
std::shared_ptr<PdfWriteFilter> imageFilter(const ImageSettings& settings);

// Turns images and the colours of page content, form and pattern content
// and shadings into grey tones.
std::shared_ptr<PdfWriteFilter> greyFilter();

// Drops the entries of resource dictionaries (fonts, pictures, graphics
// states, colour spaces, patterns, shadings, properties) that no content
// drawing with them names.
std::shared_ptr<PdfWriteFilter> unusedResourcesFilter();

// Makes the embedded fonts smaller where nothing they draw changes: Type 1
// programs rewritten as CFF, whole TrueType programs cut down to the glyphs
// the document shows (form fields' fonts stay whole).
std::shared_ptr<PdfWriteFilter> fontFilter();

// Takes out what only the editor that made the document reads: page-piece
// data (/PieceInfo: Illustrator's private copy of the artwork, among
// others) and thumbnails kept in XMP metadata; with `dropPdfX`, also a
// PDF/X claim (its output intents, Info and XMP keys), which no longer
// holds once the pictures leave CMYK. A PDF/A output intent stays.
std::shared_ptr<PdfWriteFilter> editorDataFilter(bool dropPdfX);

} // namespace PDFOps::compression
