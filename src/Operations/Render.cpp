#include "Render.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace PDFOps {

bool touches(const QRectF& a, const QRectF& b)
{
    const QRectF x = a.normalized(), y = b.normalized();
    return x.left() <= y.right() && y.left() <= x.right() && x.top() <= y.bottom() && y.top() <= x.bottom();
}

QRectF blackedOutArea(const QRectF& mark) { return mark.normalized().adjusted(-1, -1, 1, 1); }

namespace {

constexpr qint64 kMaxPixels = 399'999'999;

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

} // namespace

bool carryAnnotations(const QList<PdfAnnotationPtr>& annotations, const PdfPagePtr& target, const QPointF& shift)
{
    if (!target)
        return false;
    const bool shifted = shift.x() != 0 || shift.y() != 0;
    // The pages they come from, with their lists as they are now.
    QList<std::pair<PdfPagePtr, QList<PdfAnnotationPtr>>> sources;
    for (const auto& a : annotations) {
        const PdfPagePtr from = a ? a->page() : nullptr;
        if (from && from != target &&
            std::none_of(sources.begin(), sources.end(), [&](const auto& s) { return s.first == from; }))
            sources.append({from, from->annotations()});
    }
    QList<PdfAnnotationPtr> added, moved;
    try {
        for (const auto& a : annotations) {
            if (!a)
                continue;
            if (const PdfPagePtr from = a->page()) {
                if (from == target)
                    continue;
                from->removeAnnotation(a);
            }
            target->addAnnotation(a);
            added.append(a);
            if (shifted)
                a->translate(shift.x(), shift.y());
            moved.append(a);
        }
        return true;
    } catch (const std::exception&) {
    }
    for (const auto& a : added) {
        try {
            if (moved.contains(a) && shifted)
                a->translate(-shift.x(), -shift.y());
            if (a->page() == target)
                target->removeAnnotation(a);
        } catch (const std::exception&) {
        }
    }
    for (const auto& [page, before] : sources)
        restoreAnnotations(page, before);
    return false;
}

bool carryAnnotations(const PdfPagePtr& from, const PdfPagePtr& target, const QPointF& shift)
{
    return from && carryAnnotations(from->annotations(), target, shift);
}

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
            const QRectF grown = blackedOutArea(r);
            if (!grown.isEmpty())
                p.fillRect(grown, Qt::black);
        }
    }

    PdfPagePtr result = PdfPage::fromImage(image, QRectF(0, 0, box.width(), box.height()), 0.9, true);
    if (!result)
        return fail();
    if (crop != box)
        result->setCropBox(crop.translated(-box.topLeft()));

    if (!carryAnnotations(kept, result, -box.topLeft()))
        return fail();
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

    if (!carryAnnotations(kept, result, -box.topLeft())) {
        restoreAnnotations(page, before);
        page->setRotation(rotation);
        return nullptr;
    }
    result->setRotation(rotation);
    page->setRotation(rotation);
    return result;
}

} // namespace PDFOps
