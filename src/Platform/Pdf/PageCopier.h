// Internal: copies pages between MuPDF documents.
#pragma once

#include "MuPdf.h"

#include <unordered_map>
#include <vector>

namespace mu {

// Copies a batch of pages from one document into another (or into the same
// one). Each copy takes its content, resources, boxes, rotation,
// transparency group and annotations. Objects shared by several pages of the
// batch (fonts, images) are copied once.
//
// Nothing of a page outside the batch comes along: every reference that
// leads to a page, the page tree, the catalogue, the outline, or another
// annotation or form field is either re-pointed at its copy or left out.
// In detail:
//  - links and GoTo actions (also named destinations) that point at pages
//    of the batch are pointed at the copies; links to other pages are
//    dropped, other annotations only lose such an action;
//  - widgets bring their field hierarchy (a copied parent field holds only
//    the copied widgets) and become fields of the target's form;
//  - pop-ups and replies are joined to the copies of their parents; a
//    pop-up whose parent is not copied is dropped;
//  - a page copied twice gets annotations (and appearance streams) of its
//    own, so that editing one copy leaves the other as it was.
//
// All calls throw through MuPDF (use inside mu::check / fz_try).
class PageCopier {
public:
    PageCopier(fz_context* c, pdf_document* src, pdf_document* dst);
    ~PageCopier();
    PageCopier(const PageCopier&) = delete;
    PageCopier& operator=(const PageCopier&) = delete;

    // Copies one page dictionary; returns a new indirect page object in the
    // target (not yet in its page tree), owned by the caller.
    pdf_obj* copy(pdf_obj* srcPage);
    // Points links, destinations, pop-ups and replies between copied pages
    // at the copies and drops the rest. Call once, after the last copy().
    void finish();

    // The two documents were read from the same bytes (a copy of a document
    // that was unchanged when it was made, and that document). An image that
    // neither changed since, and that refers to nothing else, is then the
    // same object in both: the target's own is used instead of a second copy
    // of its data. Call before the first copy().
    void setSameBytes(bool same) { m_sameBytes = same; }

    // Which source annotation (the entry of the source page's /Annots)
    // became which copy, in copy order; dropped annotations are not listed.
    // Complete after finish().
    struct AnnotPair {
        pdf_obj* src;
        pdf_obj* dst;
    };
    const std::vector<AnnotPair>& annotationMap() const { return m_annotMap; }

private:
    pdf_obj* graft(pdf_obj* obj);
    pdf_obj* graftFresh(pdf_obj* obj);
    pdf_obj* graftAppearance(pdf_obj* ap);
    pdf_obj* copyIndirect(pdf_obj* ref, int srcNum, bool remember);
    bool isBarrier(pdf_obj* resolved);
    pdf_obj* copyAnnotation(pdf_obj* annot, pdf_obj* newPage, int instance, bool repeat);
    void copyAction(pdf_obj* action, pdf_obj* holder, pdf_obj* key, pdf_obj* link, int instance);
    pdf_obj* fieldRefsToNames(pdf_obj* list);
    void attachWidget(pdf_obj* srcWidget, pdf_obj* dstWidget);
    pdf_obj* form();
    pdf_obj* destinationPage(pdf_obj* dest, pdf_obj** array);
    pdf_obj* pageCopyFor(int srcNum, int instance);
    pdf_obj* annotCopyFor(int srcNum, int instance);
    void removeFromPage(pdf_obj* annot);

    bool sharedImage(pdf_obj* ref, int num);

    fz_context* m_ctx;
    pdf_document* m_src;
    pdf_document* m_dst;
    bool m_sameBytes = false;
    std::vector<int> m_map; // target object number by source number

    struct PagePair {
        int srcNum;
        pdf_obj* dst;
    };
    std::vector<PagePair> m_pages;

    struct Copied {
        pdf_obj* src;   // entry of the source /Annots
        pdf_obj* dst;   // the copy (kept)
        int srcNum;     // 0 for a direct annotation
        int instance;   // which copy() made it
        int popupNum;   // source /Popup
        int parentNum;  // source /Parent of a pop-up
        int replyToNum; // source /IRT
        bool isPopup;
        bool kept;
    };
    std::vector<Copied> m_copied;
    // Lookups into m_pages and m_copied (indexes), so that large batches
    // stay linear.
    std::unordered_map<int, size_t> m_firstPage;             // by source page number
    std::unordered_map<int, std::vector<size_t>> m_copiesOf; // by source annotation number
    std::unordered_map<int, size_t> m_copyByNum;             // by copy's number

    // A destination to re-point once every page is copied: holder[key] gets
    // the new destination (as a GoTo action when asAction) or goes; when
    // there is no target and `link` is set, the link annotation goes.
    struct PendingDest {
        pdf_obj* holder;
        pdf_obj* key;
        pdf_obj* srcDest;
        pdf_obj* link;
        int instance;
        bool asAction;
    };
    std::vector<PendingDest> m_dests;

    struct FieldPair {
        int srcNum;
        pdf_obj* dst;
    };
    std::vector<FieldPair> m_fields; // copied non-terminal fields
    std::unordered_map<int, size_t> m_fieldBySrc;
    pdf_obj* m_form = nullptr; // the target's /AcroForm, once prepared

    std::vector<AnnotPair> m_annotMap;
};

} // namespace mu
