#include "Render.h"

#include <QPainter>

#include <cmath>

namespace PDFOps {

namespace {

constexpr qint64 kMaxPixels = 399'999'999;

// Touching counts as overlapping: what lies on the edge of a black-out goes
// with it. Works for empty (zero-width or zero-height) rectangles too.
bool touches(const QRectF& a, const QRectF& b)
{
    const QRectF x = a.normalized(), y = b.normalized();
    return x.left() <= y.right() && y.left() <= x.right() && x.top() <= y.bottom() && y.top() <= x.bottom();
}

// Puts the page's annotations back as `before` lists them, in that order.
void restoreAnnotations(const PdfPagePtr& page, const QList<PdfAnnotationPtr>& before)
{
    for (const auto& a : page->annotations())
        page->removeAnnotation(a);
    for (const auto& a : before) {
        try {
            page->addAnnotation(a);
        } catch (const std::exception&) {
        }
    }
}

// Moves `kept` from wherever they are onto `target`, shifted by (dx, dy).
// Throws when an annotation cannot be carried.
void carry(const QList<PdfAnnotationPtr>& kept, const PdfPagePtr& target, double dx, double dy)
{
    for (const auto& a : kept) {
        if (auto from = a->page())
            from->removeAnnotation(a);
        target->addAnnotation(a);
        if (dx != 0 || dy != 0)
            a->translate(dx, dy);
    }
}

// Takes carried annotations back off `target` onto `source`, unshifted.
void carryBack(const QList<PdfAnnotationPtr>& kept, const PdfPagePtr& target, double dx, double dy)
{
    for (const auto& a : kept) {
        if (a->page() == target) {
            a->translate(-dx, -dy);
            target->removeAnnotation(a);
        }
    }
}

} // namespace

QImage renderImage(const PdfPage& page, double dpi, bool white)
{
    PdfRenderOptions o;
    o.scale = dpi / 72.0;
    o.white = white;
    o.annotations = true;
    o.rotate = true;
    o.box = PdfRenderOptions::Media;
    return page.render(o, kMaxPixels);
}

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

    auto fail = [&]() -> PdfPagePtr {
        restoreAnnotations(page, before);
        page->setRotation(rotation);
        return nullptr;
    };

    const double scale = dpi / 72.0;
    const double wd = std::trunc(box.width() * scale), hd = std::trunc(box.height() * scale);
    if (!(wd >= 1 && hd >= 1) || wd * hd > double(kMaxPixels))
        return fail();

    PdfRenderOptions o;
    o.scale = scale;
    o.white = true;
    o.annotations = false;
    o.rotate = false;
    o.cropped = true; // what the crop box hides is not burnt into the picture
    o.box = PdfRenderOptions::Media;
    QImage image = page->render(o, kMaxPixels);
    if (image.isNull())
        return fail();
    // The renderer rounds the size up or down; the picture keeps the whole
    // pixels only, as far as the bottom of the page.
    const int w = int(wd), h = int(hd);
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
        p.setRenderHint(QPainter::Antialiasing, false);
        // Page space onto the picture, as the renderer placed it.
        p.setTransform(QTransform(scale, 0, 0, -scale, -box.left() * scale, box.bottom() * scale - top));
        for (const QRectF& r : rects) {
            const QRectF grown = r.normalized().adjusted(-1, -1, 1, 1);
            if (!grown.isEmpty())
                p.fillRect(grown, Qt::black);
        }
    }

    PdfPagePtr result = PdfPage::fromImage(image, QRectF(0, 0, box.width(), box.height()), 0.9, true);
    if (!result)
        return fail();
    if (crop != box)
        result->setCropBox(crop.translated(-box.topLeft()));

    try {
        carry(kept, result, -box.left(), -box.top());
    } catch (const std::exception&) {
        carryBack(kept, result, -box.left(), -box.top());
        return fail();
    }
    result->setRotation(rotation);
    page->setRotation(rotation);
    return result;
}

PdfPagePtr flatten(const PdfPagePtr& page, const std::function<bool(const PdfAnnotation&)>& bake,
                   const ExtraDrawing& extra)
{
    if (!page)
        return nullptr;
    const QRectF box = page->mediaBox();
    const int rotation = page->rotation();
    const QList<PdfAnnotationPtr> before = page->annotations();
    QList<PdfAnnotationPtr> kept;
    for (const auto& a : before)
        if (!bake || !bake(*a))
            kept.append(a);

    // The redraw is unrotated, with the media box moved to the origin; the
    // crop box moves along.
    std::function<void(PdfCanvas&)> draw;
    if (extra) {
        const QRectF newBox(0, 0, box.width(), box.height());
        draw = [&extra, newBox](PdfCanvas& canvas) { extra(canvas, newBox); };
    }
    PdfPagePtr result;
    try {
        result = page->redrawn(bake, draw);
    } catch (const std::exception&) {
        result = nullptr;
    }
    if (!result)
        return nullptr;

    try {
        carry(kept, result, -box.left(), -box.top());
    } catch (const std::exception&) {
        carryBack(kept, result, -box.left(), -box.top());
        restoreAnnotations(page, before);
        page->setRotation(rotation);
        return nullptr;
    }
    result->setRotation(rotation);
    page->setRotation(rotation);
    return result;
}

} // namespace PDFOps
