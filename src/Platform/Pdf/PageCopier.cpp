#include "PageCopier.h"

namespace mu {

void copyPageKeys(fz_context* c, pdf_graft_map* map, pdf_obj* srcPage, pdf_obj* dstPage)
{
    static pdf_obj* const inheritable[] = {PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(Rotate),
                                           PDF_NAME(Resources)};
    for (pdf_obj* key : inheritable) {
        pdf_obj* v = pdf_dict_get_inheritable(c, srcPage, key);
        if (v)
            pdf_dict_put_drop(c, dstPage, key, pdf_graft_mapped_object(c, map, v));
    }
    static pdf_obj* const plain[] = {PDF_NAME(Contents), PDF_NAME(BleedBox), PDF_NAME(TrimBox),
                                     PDF_NAME(ArtBox), PDF_NAME(UserUnit), PDF_NAME(Group)};
    for (pdf_obj* key : plain) {
        pdf_obj* v = pdf_dict_get(c, srcPage, key);
        if (v)
            pdf_dict_put_drop(c, dstPage, key, pdf_graft_mapped_object(c, map, v));
    }
}

PageCopier::PageCopier(fz_context* c, pdf_document* src, pdf_document* dst)
    : m_ctx(c), m_src(src), m_dst(dst), m_map(pdf_new_graft_map(c, dst))
{
}

PageCopier::~PageCopier()
{
    fz_context* c = m_ctx;
    pdf_graft_map* map = m_map;
    fz_try(c) { pdf_drop_graft_map(c, map); }
    fz_catch(c) {}
    for (auto& p : m_pages)
        pdf_drop_obj(c, p.dst);
    for (auto& l : m_links)
        pdf_drop_obj(c, l.annot);
    for (auto& p : m_popups)
        pdf_drop_obj(c, p.annot);
}

pdf_obj* PageCopier::copy(pdf_obj* srcPage)
{
    fz_context* c = m_ctx;
    pdf_obj* page = pdf_add_new_dict(c, m_dst, 8);
    pdf_dict_put(c, page, PDF_NAME(Type), PDF_NAME(Page));
    copyPageKeys(c, m_map, srcPage, page);
    m_pages.push_back({pdf_to_num(c, srcPage), pdf_keep_obj(c, page)});

    pdf_obj* annots = pdf_dict_get(c, srcPage, PDF_NAME(Annots));
    const int n = pdf_array_len(c, annots);
    if (n > 0) {
        pdf_obj* out = pdf_dict_put_array(c, page, PDF_NAME(Annots), n);
        for (int i = 0; i < n; ++i) {
            pdf_obj* a = pdf_array_get(c, annots, i);
            if (!pdf_is_dict(c, a))
                continue;
            pdf_obj* copied = copyAnnotation(a, page);
            if (copied) {
                pdf_array_push(c, out, copied);
                m_annots.push_back({a, copied});
                pdf_drop_obj(c, copied);
            }
        }
    }
    return page;
}

pdf_obj* PageCopier::destinationPage(pdf_obj* dest)
{
    fz_context* c = m_ctx;
    if (pdf_is_name(c, dest) || pdf_is_string(c, dest))
        dest = pdf_lookup_dest(c, m_src, dest);
    if (pdf_is_dict(c, dest))
        dest = pdf_dict_get(c, dest, PDF_NAME(D));
    if (!pdf_is_array(c, dest))
        return nullptr;
    return pdf_array_get(c, dest, 0);
}

pdf_obj* PageCopier::copyAnnotation(pdf_obj* annot, pdf_obj* newPage)
{
    fz_context* c = m_ctx;
    pdf_obj* subtype = pdf_dict_get(c, annot, PDF_NAME(Subtype));

    // A shallow copy without the keys that lead to other pages or to the
    // source's form and structure trees; the rest is grafted.
    pdf_obj* shallow = pdf_copy_dict(c, annot);
    pdf_obj* srcDest = nullptr;
    bool inAction = false;
    int popupNum = 0;
    fz_try(c)
    {
        pdf_dict_del(c, shallow, PDF_NAME(P));
        pdf_dict_del(c, shallow, PDF_NAME(StructParent));
        pdf_dict_del(c, shallow, PDF_NAME(Parent));
        if (pdf_obj* popup = pdf_dict_get(c, annot, PDF_NAME(Popup)))
            popupNum = pdf_to_num(c, popup);
        pdf_dict_del(c, shallow, PDF_NAME(Popup));

        if (pdf_name_eq(c, subtype, PDF_NAME(Widget))) {
            // Fold the inherited field attributes into the widget so that it
            // stands as a field of its own in the target.
            static pdf_obj* const fieldKeys[] = {PDF_NAME(FT), PDF_NAME(V), PDF_NAME(DV), PDF_NAME(Ff),
                                                 PDF_NAME(DA), PDF_NAME(Q), PDF_NAME(Opt), PDF_NAME(MaxLen)};
            for (pdf_obj* key : fieldKeys)
                if (!pdf_dict_get(c, shallow, key))
                    if (pdf_obj* v = pdf_dict_get_inheritable(c, annot, key))
                        pdf_dict_put(c, shallow, key, v);
            if (pdf_dict_get(c, annot, PDF_NAME(Parent))) {
                char buf[512];
                const char* full = pdf_field_name(c, annot);
                fz_strlcpy(buf, full ? full : "", sizeof buf);
                fz_free(c, (void*)full);
                pdf_dict_put_text_string(c, shallow, PDF_NAME(T), buf);
            }
        }

        pdf_obj* dest = pdf_dict_get(c, annot, PDF_NAME(Dest));
        pdf_obj* action = pdf_dict_get(c, annot, PDF_NAME(A));
        if (dest) {
            srcDest = dest;
            pdf_dict_del(c, shallow, PDF_NAME(Dest));
        } else if (action && pdf_name_eq(c, pdf_dict_get(c, action, PDF_NAME(S)), PDF_NAME(GoTo))) {
            srcDest = pdf_dict_get(c, action, PDF_NAME(D));
            inAction = true;
            pdf_dict_del(c, shallow, PDF_NAME(A));
        } else if (action) {
            // Other actions come along, but not their chains.
            pdf_obj* a = pdf_copy_dict(c, action);
            pdf_dict_del(c, a, PDF_NAME(Next));
            pdf_dict_put_drop(c, shallow, PDF_NAME(A), a);
        }
    }
    fz_catch(c)
    {
        pdf_drop_obj(c, shallow);
        fz_rethrow(c);
    }

    // A link to a page elsewhere in the document goes unless that page is
    // copied too; the decision is taken in finish().
    pdf_obj* grafted = nullptr;
    fz_try(c)
    {
        grafted = pdf_graft_mapped_object(c, m_map, shallow);
    }
    fz_always(c) { pdf_drop_obj(c, shallow); }
    fz_catch(c) { fz_rethrow(c); }

    pdf_obj* ref = pdf_add_object_drop(c, m_dst, grafted);
    pdf_dict_put(c, ref, PDF_NAME(P), newPage);
    if (srcDest) {
        pdf_obj* targetPage = destinationPage(srcDest);
        if (!targetPage || !pdf_is_indirect(c, targetPage)) {
            // A destination outside this document's pages (or broken): the
            // link does nothing in the copy.
            pdf_drop_obj(c, ref);
            return nullptr;
        }
        m_links.push_back({pdf_keep_obj(c, ref), srcDest, inAction});
    }
    if (popupNum)
        m_popups.push_back({pdf_keep_obj(c, ref), popupNum});
    if (pdf_name_eq(c, subtype, PDF_NAME(Widget)))
        addField(ref);
    return ref;
}

void PageCopier::addField(pdf_obj* widget)
{
    fz_context* c = m_ctx;
    pdf_obj* root = pdf_dict_get(c, pdf_trailer(c, m_dst), PDF_NAME(Root));
    pdf_obj* form = pdf_dict_get(c, root, PDF_NAME(AcroForm));
    if (!form) {
        form = pdf_dict_put_dict(c, root, PDF_NAME(AcroForm), 4);
        // Default appearance resources so that fields can be redrawn.
        pdf_obj* srcForm = pdf_dict_getl(c, pdf_trailer(c, m_src), PDF_NAME(Root), PDF_NAME(AcroForm), NULL);
        if (pdf_obj* dr = pdf_dict_get(c, srcForm, PDF_NAME(DR)))
            pdf_dict_put_drop(c, form, PDF_NAME(DR), pdf_graft_mapped_object(c, m_map, dr));
        if (pdf_obj* da = pdf_dict_get(c, srcForm, PDF_NAME(DA)))
            pdf_dict_put_drop(c, form, PDF_NAME(DA), pdf_graft_mapped_object(c, m_map, da));
        if (pdf_obj* na = pdf_dict_gets(c, srcForm, "NeedAppearances"))
            pdf_dict_puts(c, form, "NeedAppearances", na);
    }
    pdf_obj* fields = pdf_dict_get(c, form, PDF_NAME(Fields));
    if (!fields)
        fields = pdf_dict_put_array(c, form, PDF_NAME(Fields), 4);
    pdf_array_push(c, fields, widget);
}

void PageCopier::finish()
{
    fz_context* c = m_ctx;
    auto copyOf = [&](int srcNum) -> pdf_obj* {
        for (auto& p : m_pages)
            if (p.srcNum == srcNum)
                return p.dst;
        return nullptr;
    };

    for (auto& link : m_links) {
        pdf_obj* targetPage = destinationPage(link.srcDest);
        pdf_obj* copyPage = targetPage ? copyOf(pdf_to_num(c, targetPage)) : nullptr;
        pdf_obj* page = pdf_dict_get(c, link.annot, PDF_NAME(P));
        if (!copyPage) {
            // Drop the link from the copy's annotations.
            pdf_obj* annots = pdf_dict_get(c, page, PDF_NAME(Annots));
            for (int i = pdf_array_len(c, annots) - 1; i >= 0; --i)
                if (pdf_to_num(c, pdf_array_get(c, annots, i)) == pdf_to_num(c, link.annot))
                    pdf_array_delete(c, annots, i);
            for (auto it = m_annots.begin(); it != m_annots.end(); ++it)
                if (pdf_to_num(c, it->dst) == pdf_to_num(c, link.annot)) {
                    m_annots.erase(it);
                    break;
                }
            continue;
        }
        // Rebuild the destination array around the copied page.
        pdf_obj* d = link.srcDest;
        if (pdf_is_name(c, d) || pdf_is_string(c, d))
            d = pdf_lookup_dest(c, m_src, d);
        if (pdf_is_dict(c, d))
            d = pdf_dict_get(c, d, PDF_NAME(D));
        const int n = pdf_array_len(c, d);
        pdf_obj* nd = pdf_new_array(c, m_dst, n);
        fz_try(c)
        {
            pdf_array_push(c, nd, copyPage);
            for (int i = 1; i < n; ++i)
                pdf_array_push(c, nd, pdf_array_get(c, d, i)); // names and numbers only
            if (link.inAction) {
                pdf_obj* a = pdf_dict_put_dict(c, link.annot, PDF_NAME(A), 2);
                pdf_dict_put(c, a, PDF_NAME(S), PDF_NAME(GoTo));
                pdf_dict_put(c, a, PDF_NAME(D), nd);
            } else {
                pdf_dict_put(c, link.annot, PDF_NAME(Dest), nd);
            }
        }
        fz_always(c) { pdf_drop_obj(c, nd); }
        fz_catch(c) { fz_rethrow(c); }
    }

    // Pop-ups: reconnect parent and pop-up when both were copied.
    for (auto& p : m_popups) {
        pdf_obj* popupCopy = nullptr;
        for (auto& a : m_annots)
            if (pdf_to_num(c, a.src) == p.srcPopupNum)
                popupCopy = a.dst;
        if (popupCopy) {
            pdf_dict_put(c, p.annot, PDF_NAME(Popup), popupCopy);
            pdf_dict_put(c, popupCopy, PDF_NAME(Parent), p.annot);
        }
    }
}

} // namespace mu
