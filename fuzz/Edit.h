// Arbitrary bytes through what the application does to an open document:
// delete a page and undo it (take it out, put it back), move pages, turn a
// page, add and remove annotations (black-out marks, signature stamps,
// notes), black out and flatten a page, copy pages into another document,
// take covered text out of the metadata and the annotations' texts, and
// write, including the compression's passes (grey, unused resources, fonts,
// object streams). A page taken out and put back must come back; a document
// written must open again with the same number of pages. Anything else the
// layer refuses (it throws) is the caller's to report, as the document
// model does.

#pragma once

#include "FuzzSupport.h"

#include "Operations/BlackOut.h"
#include "Operations/Compress.h"
#include "Operations/Flatten.h"
#include "Operations/Leftovers.h"
#include "Platform/Pdf/Filters/Filters.h"
#include "Platform/Pdf/Pdf.h"

#include <QByteArray>
#include <QImage>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <exception>

namespace fuzzsupport {

namespace editing {

template <class F>
void tolerate(F&& step)
{
    try {
        step();
    } catch (const std::exception&) {
        // A refusal the application reports; the document must stay usable.
    }
}

// Written bytes open again, with as many pages.
inline void checkWritten(const PdfDocument& doc, const PdfWriteOptions& options)
{
    std::optional<QByteArray> bytes;
    tolerate([&] { bytes = doc.data(options); });
    if (!bytes)
        return;
    const PdfDocumentPtr back = PdfDocument::open(*bytes);
    if (!back)
        fail("a written document does not open");
    if (!back->isLocked() && back->pageCount() != doc.pageCount())
        fail("a written document has another number of pages");
}

} // namespace editing

inline int edit(const uint8_t* data, size_t size)
{
    using namespace editing;
    const PdfDocumentPtr doc = fuzzsupport::openUnlocked(data, size);
    if (!doc)
        return 0;
    const int count = doc->pageCount();
    if (count <= 0) {
        checkWritten(*doc, {});
        return 0;
    }
    // Which page each step works on, from the input itself.
    const int pick = int(size % 7);
    const int last = count - 1;
    const int at = std::min(pick, last);

    // Delete and undo.
    {
        const PdfPagePtr page = doc->page(at);
        PdfPagePtr taken;
        tolerate([&] { taken = doc->removePage(at); });
        if (taken) {
            (void)taken->text();
            tolerate([&] { doc->insertPage(taken, at); });
            if (doc->pageCount() != count || doc->page(at) != page)
                fail("a page taken out did not go back");
        }
    }
    // Move: the last page to the front and back again.
    if (count > 1) {
        tolerate([&] {
            if (const PdfPagePtr p = doc->removePage(last))
                doc->insertPage(p, 0);
        });
        tolerate([&] { doc->exchangePages(0, std::min(1, last)); });
        if (doc->pageCount() != count)
            fail("moving pages changed their number");
    }
    // Turn.
    if (const PdfPagePtr page = doc->page(at)) {
        tolerate([&] { page->setRotation(page->rotation() + 90); });
        // Annotations: marks, a stamp and a note added; one of the file's own
        // and the note removed again.
        const QRectF box = page->mediaBox();
        const QRectF r(box.left() + box.width() / 4, box.top() + box.height() / 4, box.width() / 3, box.height() / 5);
        QImage signature(8, 4, QImage::Format_ARGB32);
        signature.fill(QColor(0, 0, 160, 200));
        tolerate([&] {
            page->addAnnotation(RedactionMark::create(r));
            page->addAnnotation(StampAnnotation::create(signature, r.translated(5, 5)));
            auto note = PdfAnnotation::create(PdfAnnotation::Kind::Text, r.adjusted(0, 0, -r.width() / 2, 0));
            page->addAnnotation(note);
            const QList<PdfAnnotationPtr> all = page->annotations();
            if (!all.isEmpty())
                page->removeAnnotation(all.first());
            page->removeAnnotation(note);
        });
        for (const PdfAnnotationPtr& a : page->annotations()) {
            (void)a->bounds();
            (void)a->contents();
        }
        PdfRenderOptions o;
        o.scale = 0.1;
        (void)page->render(o, 1'000'000);
        (void)page->imageResolution(0.05);
    }
    // Black-out of one page and flattening of another, as saving does.
    QStringList removed;
    tolerate([&] {
        const PdfPagePtr page = doc->page(at);
        if (!page)
            return;
        QList<QRectF> rects;
        for (const PdfAnnotationPtr& a : page->annotations())
            if (std::dynamic_pointer_cast<RedactionMark>(a))
                rects << a->bounds();
        const QStringList covered = PDFOps::coveredTexts(*page, rects);
        if (const PdfPagePtr black = PDFOps::redact(page, rects, 9))
            if (doc->replacePage(at, black))
                removed << covered;
    });
    tolerate([&] {
        const int other = count > 1 ? (at + 1) % count : at;
        if (const PdfPagePtr page = doc->page(other))
            if (const PdfPagePtr flat = PDFOps::flatten(
                    page, [](const PdfAnnotation& a) { return dynamic_cast<const StampAnnotation*>(&a) != nullptr; }))
                doc->replacePage(other, flat);
    });
    removed << QStringLiteral("Gizli") << QStringLiteral("TR12 3456");
    tolerate([&] { PDFOps::removeFromMetadata(*doc, removed); });
    tolerate([&] { PDFOps::removeFromAnnotations(*doc, removed); });
    if (doc->pageCount() != count)
        fail("black-out or flattening changed the number of pages");

    // Copy into another document.
    tolerate([&] {
        const PdfDocumentPtr other = PdfDocument::create();
        QList<int> indexes{0, last};
        other->insertCopies(*doc, indexes);
        for (const PdfPagePtr& p : other->pages())
            (void)p->annotations();
        checkWritten(*other, {});
    });

    // The copy background work is given: the edited document as it is now.
    tolerate([&] {
        const PdfDocumentPtr copy = doc->copy();
        if (!copy)
            return;
        if (copy->pageCount() != doc->pageCount())
            fail("a copy has another number of pages");
        const PdfPagePtr mine = doc->page(at), its = copy->page(at);
        if (mine && its && mine->text() != its->text())
            fail("a copy reads another text");
        checkWritten(*copy, {});
    });

    // Write, plain and through the compression's passes.
    checkWritten(*doc, {});
    PdfWriteOptions compressed;
    compressed.filters.push_back(PDFOps::compression::unusedResourcesFilter());
    compressed.filters.push_back(PDFOps::compression::greyFilter());
    compressed.filters.push_back(PDFOps::compression::fontFilter());
    compressed.objectStreams = true;
    checkWritten(*doc, compressed);
    return 0;
}

} // namespace fuzzsupport
