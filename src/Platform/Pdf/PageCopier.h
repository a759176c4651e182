// Internal: copies pages between MuPDF documents.
#pragma once

#include "MuPdf.h"

#include <vector>

namespace mu {

// Copies a batch of pages from one document into another. Each copy takes
// its content, resources, boxes, rotation, transparency group and
// annotations. Widgets become fields of the target's form. Links and pop-ups
// that point at pages of the batch are pointed at the copies; links to pages
// outside the batch are dropped, so nothing of another page is pulled along.
//
// All calls throw through MuPDF (use inside mu::check / fz_try).
class PageCopier {
public:
    PageCopier(fz_context* c, pdf_document* src, pdf_document* dst);
    ~PageCopier();

    // Copies one page dictionary; returns a new indirect page object in the
    // target (not yet in its page tree). The /Annots of the copy follow the
    // source's order, minus the dropped links; annotationMap() tells which
    // source annotation became which copy.
    pdf_obj* copy(pdf_obj* srcPage);
    // Points links and destinations between copied pages at the copies.
    void finish();

    struct AnnotPair { pdf_obj* src; pdf_obj* dst; };
    const std::vector<AnnotPair>& annotationMap() const { return m_annots; }

private:
    pdf_obj* copyAnnotation(pdf_obj* annot, pdf_obj* newPage);
    pdf_obj* destinationPage(pdf_obj* dest);
    void addField(pdf_obj* widget);

    fz_context* m_ctx;
    pdf_document* m_src;
    pdf_document* m_dst;
    pdf_graft_map* m_map;
    struct PagePair { int srcNum; pdf_obj* dst; };
    std::vector<PagePair> m_pages;
    struct Pending { pdf_obj* annot; pdf_obj* srcDest; bool inAction; };
    std::vector<Pending> m_links;
    struct PendingPopup { pdf_obj* annot; int srcPopupNum; };
    std::vector<PendingPopup> m_popups;
    std::vector<AnnotPair> m_annots;
};

// Page-level keys carried by a copy (inheritable ones are looked up through
// the page tree).
void copyPageKeys(fz_context* c, pdf_graft_map* map, pdf_obj* srcPage, pdf_obj* dstPage);

} // namespace mu
