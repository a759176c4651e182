#include "Watermark.h"

#include "Flatten.h"

#include <cmath>

namespace PDFOps {

void drawWatermark(const Watermark& mark, const QRectF& rect, PdfCanvas& canvas)
{
    constexpr auto font = PdfCanvas::Font::Bold;
    QColor color = mark.color.isValid() ? mark.color.toRgb() : QColor(Qt::black);
    color.setAlphaF(float(std::clamp(mark.opacity, 0.0, 1.0)));
    const double size = mark.fontSize;
    const double w = PdfCanvas::textWidth(mark.text, font, size);
    const double descent = PdfCanvas::descender(font) * size; // negative
    const double h = (PdfCanvas::ascender(font) * size) - descent;

    // The text's box (advance width by ascender to descender) centred on
    // the rectangle's centre; the baseline sits the descent above its
    // bottom edge.
    QTransform tm = QTransform::fromTranslate(-w / 2, -h / 2 - descent);
    if (mark.diagonal)
        tm *= QTransform().rotateRadians(std::atan2(rect.height(), rect.width()));
    tm *= QTransform::fromTranslate(rect.center().x(), rect.center().y());

    canvas.save();
    canvas.setFillColor(color);
    canvas.showText(mark.text, font, size, tm);
    canvas.restore();
}

void watermark(PdfDocument& doc, const Watermark& mark)
{
    const auto noBake = [](const PdfAnnotation&) { return false; };
    const ExtraDrawing draw = [&mark](PdfCanvas& canvas, const QRectF& box) { drawWatermark(mark, box, canvas); };
    const int n = doc.pageCount();
    for (int i = 0; i < n; ++i) {
        PdfPagePtr page = doc.page(i);
        if (!page)
            continue;
        const QRectF box = page->mediaBox();
        const QList<PdfAnnotationPtr> before = page->annotations();
        // Links stay in this document while the page is redrawn elsewhere:
        // carried through another document they would lose the page they
        // lead to. They go onto the page once it is back in its place.
        QList<PdfAnnotationPtr> links;
        for (const auto& a : before)
            if (a->kind() == PdfAnnotation::Kind::Link) {
                links.append(a);
                page->removeAnnotation(a);
            }
        auto putBack = [&](const PdfPagePtr& p) {
            for (const auto& a : p->annotations())
                p->removeAnnotation(a);
            for (const auto& a : before) {
                try {
                    p->addAnnotation(a);
                } catch (const std::exception&) {
                }
            }
        };

        PdfPagePtr stamped = flatten(page, noBake, draw);
        if (!stamped) {
            putBack(page);
            continue;
        }
        // In the page's place, so that bookmarks and links to it still lead
        // there. (Nobody else holding the old page spares the layer a copy.)
        page.reset();
        bool placed = false;
        try {
            placed = doc.replacePage(i, stamped);
        } catch (const std::exception&) {
            placed = false;
        }
        if (!placed) {
            // The page stays as it was, annotations back where they were.
            if ((page = doc.page(i))) {
                carryAnnotations(stamped, page, box.topLeft());
                putBack(page);
            }
            continue;
        }
        // One by one: a link that cannot be carried does not keep the others
        // off the page.
        for (const auto& a : links)
            carryAnnotations(QList<PdfAnnotationPtr>{a}, stamped, -box.topLeft());
    }
}

} // namespace PDFOps
