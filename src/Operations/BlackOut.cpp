/*
 * Makes a picture of a page in which the marked areas are black, and a new page from that picture.
 * redact() strips the source page of rotation and annotations, renders it, paints over the pixels
 * and wraps the image in a page. Annotations clear of the marks are then carried to the new page,
 * shifted to its origin.
 */
#include "BlackOut.h"

#include "Flatten.h"
#include "Render.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace PDFOps {

// The comparison includes the edges, so a right edge at 100 touches a left edge at 100;
// QRectF::intersects() would say no.
bool touches(const QRectF& a, const QRectF& b)
{
    const QRectF x = a.normalized(), y = b.normalized();
    return x.left() <= y.right() && y.left() <= x.right() && x.top() <= y.bottom() && y.top() <= x.bottom();
}

QRectF blackedOutArea(const QRectF& mark) { return mark.normalized().adjusted(-1, -1, 1, 1); }

PdfPagePtr redact(const PdfPagePtr& page, const QList<QRectF>& rects, double dpi)
{
    if (!page || !(dpi > 0) || !std::isfinite(dpi))
        return nullptr;
    const QRectF box = page->mediaBox();
    const QRectF crop = page->cropBox();
    const int rotation = page->rotation();
    const QList<PdfAnnotationPtr> before = page->annotations();

    QList<PdfAnnotationPtr> kept;
    for (const auto& a : before) {
        // Redaction marks are dropped wherever they lie, even clear of `rects`.
        if (std::dynamic_pointer_cast<RedactionMark>(a))
            continue;
        const QRectF b = a->bounds();
        bool covered = false;
        for (const QRectF& r : rects)
            if (touches(b, r)) {
                covered = true;
                break;
            }
        if (!covered)
            kept.append(a);
    }

    // Nothing but the page content goes into the picture.
    page->setRotation(0);
    for (const auto& a : before)
        page->removeAnnotation(a);

    // The page is already changed, so each failure return from here on goes through this to undo
    // it.
    auto fail = [&]() -> PdfPagePtr {
        restoreAnnotations(page, before);
        page->setRotation(rotation);
        return nullptr;
    };

    const double scale = dpi / 72.0;
    const double wd = std::trunc(box.width() * scale), hd = std::trunc(box.height() * scale);
    if (!(wd >= 1 && hd >= 1) || wd * hd > double(maxRenderPixels))
        return fail();

    PdfRenderOptions o;
    o.scale = scale;
    o.white = true;
    o.annotations = false;
    o.rotate = false;
    o.cropped = true; // what the crop box hides is not burnt into the picture
    o.box = PdfRenderOptions::Media;
    QImage image = page->render(o, maxRenderPixels);
    if (image.isNull())
        return fail();
    // The renderer rounds the size up or down; the picture keeps the whole
    // pixels only, as far as the bottom of the page.
    const int w = int(wd), h = int(hd);
    // If 1753 rows are wanted and the renderer gave 1754, top is 1: the first row is cut and the
    // transform below shifts by the same row.
    const int top = std::max(0, image.height() - h);
    if (image.width() != w || image.height() != h) {
        image = image.copy(0, top, w, h);
        if (image.isNull())
            return fail();
    }

    {
        QPainter p(&image);
        if (!p.isActive())
            return fail();
        // Without smoothing a pixel is either painted fully black or left alone, with no blended
        // edge.
        p.setRenderHint(QPainter::Antialiasing, false);
        // Page space onto the picture, as the renderer placed it.
        p.setTransform(QTransform(scale, 0, 0, -scale, -box.left() * scale, box.bottom() * scale - top));
        for (const QRectF& r : rects) {
            const QRectF grown = blackedOutArea(r);
            if (!grown.isEmpty())
                p.fillRect(grown, Qt::black);
        }
    }

    PdfPagePtr result = PdfPage::fromImage(image, QRectF(0, 0, box.width(), box.height()), 0.9, true);
    if (!result)
        return fail();
    // The new page starts at (0, 0): with the media box at (10, 20), a crop box at (30, 50) moves
    // to (20, 30).
    if (crop != box)
        result->setCropBox(crop.translated(-box.topLeft()));

    if (!carryAnnotations(kept, result, -box.topLeft()))
        return fail();
    result->setRotation(rotation);
    page->setRotation(rotation);
    return result;
}

} // namespace PDFOps
