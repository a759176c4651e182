// Arbitrary bytes through the PDF layer the way a document window uses a
// file: open, unlock with the empty password, draw a few pages small, read
// their text and annotations, and write the document out again; then move
// a page, copy pages into a new document and write that too.

#pragma once

#include "FuzzSupport.h"

#include "Platform/Pdf/Pdf.h"

#include <QByteArray>
#include <QImage>
#include <QList>

#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

inline int load(const uint8_t* data, size_t size)
{
    const PdfDocumentPtr doc = fuzzsupport::openUnlocked(data, size);
    if (!doc)
        return 0;
    (void)doc->attributes();
    const int pages = std::min(doc->pageCount(), 3);
    for (int i = 0; i < pages; ++i) {
        const PdfPagePtr page = doc->page(i);
        if (!page)
            continue;
        (void)page->geometry();
        PdfRenderOptions o;
        o.scale = 0.25;
        const QImage image = page->render(o, 2'000'000);
        (void)image.isNull();
        const PdfTextPage text = page->textPage();
        (void)text.lineRects(0, int(text.text().size()));
        for (const PdfAnnotationPtr& a : page->annotations()) {
            (void)a->bounds();
            (void)a->kind();
            (void)a->color();
            (void)a->contents();
            (void)a->quadPoints();
            if (const auto stamp = std::dynamic_pointer_cast<StampAnnotation>(a))
                (void)stamp->image();
        }
    }
    (void)doc->data();

    if (doc->pageCount() > 0) {
        const PdfPagePtr first = doc->removePage(0);
        if (first) {
            (void)first->text();
            doc->insertPage(first, doc->pageCount());
        }
        const PdfDocumentPtr other = PdfDocument::create();
        QList<int> indexes;
        for (int i = 0; i < std::min(doc->pageCount(), 2); ++i)
            indexes << i;
        other->insertCopies(*doc, indexes);
        if (const PdfPagePtr copy = other->page(0))
            (void)copy->annotations();
        (void)other->data();
        (void)doc->data();
    }
    return 0;
}

} // namespace fuzzsupport
