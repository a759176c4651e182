#pragma once

#include "PageGeometry.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <memory>

extern "C" {
typedef struct fz_display_list fz_display_list;
}

struct PdfRenderOptions {
    double scale = 1.0;                   // pixels per point
    bool white = true;                    // opaque white background, else transparent
    bool annotations = true;              // draw the page's annotations
    bool rotate = true;                   // turn by /Rotate, else upright
    bool cropped = true;                  // nothing outside the crop box is drawn
    enum Box { Media, Crop } box = Media; // the area the picture covers
    bool grey = false;                    // an opaque 8-bit grey picture (on white), a quarter of the memory
};

// A recording of drawing in page space (MuPDF's display list). Made on the
// thread that owns the document, played back on any thread, as often as
// needed; copies share the recording.
class PdfDisplayList {
public:
    PdfDisplayList() = default;
    bool isNull() const { return !m_list; }

    // --- for the layer's own use ---
    explicit PdfDisplayList(fz_display_list* list); // takes the reference
    fz_display_list* list() const { return m_list.get(); }

private:
    std::shared_ptr<fz_display_list> m_list;
};

// What it takes to draw one page, without its document: the page's content
// and its annotations (with form widgets) as two recordings, and where the
// page sits. Taken on the document's thread (PdfPage::drawing()); drawn on
// any thread.
struct PdfPageDrawing {
    quint64 page = 0;            // PdfPage::id()
    quint64 revision = 0;        // PdfPage::revision() when it was taken
    quint64 contentRevision = 0; // the revision of the page's own content then
    PageGeometry geometry;
    PdfDisplayList content;
    PdfDisplayList annotations;

    bool isNull() const { return content.isNull(); }

    // A picture of the page, as PdfPage::render() makes it; a null image
    // when it cannot be made (empty box, more than `maxPixels` pixels, out of
    // memory).
    QImage render(const PdfRenderOptions& options, qint64 maxPixels = 399'999'999) const;

    // Draws onto `target` (Format_RGBA8888_Premultiplied, or
    // Format_ARGB32_Premultiplied, which Qt paints fastest; as it is: the
    // caller clears it) with `userToTarget` mapping page space onto its
    // pixels; with `clipToCrop`, nothing outside the crop box. False when
    // the target has another format or MuPDF failed.
    bool draw(QImage& target, const QTransform& userToTarget, bool annotations, bool clipToCrop) const;
};
