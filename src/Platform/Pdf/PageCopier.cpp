/*
 * Copies pages, with their annotations and the form fields behind widgets, from one PDF document
 * to another or within the same one. copyPages() makes one PageCopier per batch, calls copy() for
 * each page in turn and finish() once at the end. Object copying goes through graft(), which
 * records source numbers against target numbers in m_map, so a font or image used by several pages
 * is copied once. Links between pages and annotations can point at something copied later in the
 * batch, so copy() notes them in m_dests and m_copied and finish() joins them when all copies
 * exist. Errors travel as MuPDF exceptions up to the attempt() in copyPages().
 */
#include "PageCopier.h"

#include "CopyMap.h"

namespace mu {

namespace {

// An entry that is a reference counts as present even when it leads to nothing, because
// pdf_dict_get() returns references unresolved.
bool hasKey(fz_context* c, pdf_obj* dict, pdf_obj* key) { return pdf_dict_get(c, dict, key) != nullptr; }

// Keys of an annotation that lead to other objects of the document's
// structure; copyAnnotation() deals with each of them itself.
bool structuralAnnotKey(fz_context* c, pdf_obj* key)
{
    // Where these come back: /P in copyAnnotation() itself, /A, /AA and /Dest through copyAction()
    // or m_dests, a widget's /Parent in attachWidget(), and /Popup, /IRT and a pop-up's /Parent in
    // finish(). /Kids and /StructParent are not put back on the annotation.
    static pdf_obj* const keys[] = {PDF_NAME(P),   PDF_NAME(Parent),       PDF_NAME(Popup),
                                    PDF_NAME(IRT), PDF_NAME(StructParent), PDF_NAME(Dest),
                                    PDF_NAME(A),   PDF_NAME(AA),           PDF_NAME(Kids)};
    for (pdf_obj* k : keys)
        if (pdf_name_eq(c, key, k))
            return true;
    return false;
}

} // namespace

PageCopier::PageCopier(fz_context* c, pdf_document* src, pdf_document* dst) : m_ctx(c), m_src(src), m_dst(dst)
{
    // Indexed by source object number. 0 means "not copied yet", which is free for this use
    // because object 0 is never a real object. The table can still grow later, in graft() and
    // copyIndirect().
    m_map.assign(size_t(std::max(pdf_xref_len(c, src), 1)), 0);
}

PageCopier::~PageCopier()
{
    // Each list holds references of its own, taken when the entry was added, so all are dropped
    // here. Entries may be null, such as the link of an action that belongs to no link, and
    // pdf_drop_obj() accepts that. Copied::src is borrowed from the source document and is not
    // dropped.
    fz_context* c = m_ctx;
    for (auto& p : m_pages)
        pdf_drop_obj(c, p.dst);
    for (auto& a : m_copied)
        pdf_drop_obj(c, a.dst);
    for (auto& d : m_dests) {
        pdf_drop_obj(c, d.holder);
        pdf_drop_obj(c, d.key);
        pdf_drop_obj(c, d.srcDest);
        pdf_drop_obj(c, d.link);
    }
    for (auto& f : m_fields)
        pdf_drop_obj(c, f.dst);
    pdf_drop_obj(c, m_form);
}

// --- object copying ---

// Objects a copy must never pull along: pages and the page tree, the
// catalogue, outline items, annotations and form fields. Each of them is
// either handled on its own (the annotations of the copied pages, their
// fields) or left behind.
bool PageCopier::isBarrier(pdf_obj* r)
{
    fz_context* c = m_ctx;
    if (!pdf_is_dict(c, r))
        return false;
    // /Type settles the plain cases. It is optional in annotations and outline items and may be
    // absent elsewhere, so the tests below go by the shape of the dictionary.
    pdf_obj* type = pdf_dict_get(c, r, PDF_NAME(Type));
    static pdf_obj* const types[] = {PDF_NAME(Page), PDF_NAME(Pages), PDF_NAME(Catalog), PDF_NAME(Outlines),
                                     PDF_NAME(Annot)};
    for (pdf_obj* t : types)
        if (pdf_name_eq(c, type, t))
            return true;
    // A /Length marks a stream. Streams are exempt from the annotation and outline tests, since
    // their dictionaries may hold the same keys with another meaning.
    const bool stream = hasKey(c, r, PDF_NAME(Length));
    if (!stream && hasKey(c, r, PDF_NAME(Rect)) && hasKey(c, r, PDF_NAME(Subtype)))
        return true; // an annotation
    // /Kids alone is not enough: nodes of name and number trees have it too, and those may be
    // copied.
    if (hasKey(c, r, PDF_NAME(Kids)) &&
        (hasKey(c, r, PDF_NAME(FT)) || hasKey(c, r, PDF_NAME(T)) || hasKey(c, r, PDF_NAME(Count))))
        return true; // a form field node or a page tree node
    // /Title alone is not enough either. A document information dictionary has a /Title but
    // neither /Parent nor /First.
    if (!stream && hasKey(c, r, PDF_NAME(Title)) && (hasKey(c, r, PDF_NAME(Parent)) || hasKey(c, r, PDF_NAME(First))))
        return true; // an outline item
    return false;
}

pdf_obj* PageCopier::copyIndirect(pdf_obj* ref, int srcNum, bool remember)
{
    // Returns a new reference to the copy, or PDF_NULL for a barrier or a missing object. With
    // `remember` false the copy stays out of the map, so later references to srcNum do not lead to
    // it.
    fz_context* c = m_ctx;
    pdf_obj* target = pdf_resolve_indirect(c, ref);
    if (!target || isBarrier(target))
        return PDF_NULL;
    const int newNum = pdf_create_object(c, m_dst);
    // The number is entered before the contents are copied. An object that leads back to itself
    // then finds its copy in the map; entered afterwards, the recursion through graft() would not
    // end. An unremembered copy ends too, because the inner reference goes through graft(), which
    // does remember.
    if (remember) {
        if (size_t(srcNum) >= m_map.size())
            m_map.resize(size_t(srcNum) + 1, 0);
        m_map[size_t(srcNum)] = newNum;
    }
    pdf_obj* value = graft(target);
    // The target's table takes its own reference to the value, so ours is dropped whether or not
    // this succeeds.
    fz_try(c) { pdf_update_object(c, m_dst, newNum, value); }
    fz_always(c) { pdf_drop_obj(c, value); }
    fz_catch(c) { fz_rethrow(c); }

    pdf_obj* out = pdf_new_indirect(c, m_dst, newNum, 0);
    // graft() has copied only the stream's dictionary; the data follows here. It is loaded still
    // encoded and stored with the compressed flag set, so it keeps matching the /Filter and
    // /DecodeParms that came with the dictionary.
    if (pdf_is_stream(c, ref)) {
        fz_buffer* buf = nullptr;
        fz_var(buf);
        fz_try(c)
        {
            buf = pdf_load_raw_stream_number(c, m_src, srcNum);
            pdf_update_stream(c, m_dst, out, buf, 1);
        }
        fz_always(c) { fz_drop_buffer(c, buf); }
        fz_catch(c)
        {
            pdf_drop_obj(c, out);
            fz_rethrow(c);
        }
    }
    return out;
}

namespace {

// Nothing in `obj` refers to another object.
bool selfContained(fz_context* c, pdf_obj* obj, int depth)
{
    // Nesting deeper than 8 levels is answered with false. That errs on the harmless side:
    // sharedImage() then refuses and the image is copied the ordinary way.
    if (pdf_is_indirect(c, obj) || depth > 8)
        return false;
    if (pdf_is_dict(c, obj)) {
        for (int i = 0, n = pdf_dict_len(c, obj); i < n; ++i)
            if (!selfContained(c, pdf_dict_get_val(c, obj, i), depth + 1))
                return false;
    } else if (pdf_is_array(c, obj)) {
        for (int i = 0, n = pdf_array_len(c, obj); i < n; ++i)
            if (!selfContained(c, pdf_array_get(c, obj, i), depth + 1))
                return false;
    }
    return true;
}

// Object `num` of `d` is no longer as its bytes hold it. (MuPDF puts what
// changes into an incremental section, made on the first change.)
bool changedSinceRead(fz_context* c, pdf_document* d, int num)
{
    // The order counts. Only once there are changes is the newest section the one that holds them;
    // before that it is a section read from the file, and the second test would say nothing about
    // edits.
    return pdf_has_unsaved_changes(c, d) && pdf_xref_is_incremental(c, d, num);
}

} // namespace

// Object `num` of the source is an image as the shared bytes hold it, and
// so is the target's object of that number.
bool PageCopier::sharedImage(pdf_obj* ref, int num)
{
    fz_context* c = m_ctx;
    // With the same bytes behind both documents, the target already has this image under the same
    // number, so a reference does instead of a copy of the data. Within a single document the
    // normal path is taken. A number beyond the target's table cannot be shared.
    if (!m_sameBytes || m_src == m_dst || num >= pdf_xref_len(c, m_dst) || !pdf_is_stream(c, ref))
        return false;
    if (changedSinceRead(c, m_src, num) || changedSinceRead(c, m_dst, num))
        return false;
    // The checks above cover just this one object. An image that refers to others, for instance to
    // a soft mask in /SMask, could reach objects that differ in the target, so it is copied
    // instead.
    pdf_obj* dict = pdf_resolve_indirect(c, ref);
    return pdf_name_eq(c, pdf_dict_get(c, dict, PDF_NAME(Subtype)), PDF_NAME(Image)) && selfContained(c, dict, 0);
}

// A deep copy into the target through the map: every source object is
// copied once; barriers become null.
pdf_obj* PageCopier::graft(pdf_obj* obj)
{
    // Returns a reference the caller owns, or PDF_NULL when nothing is to be copied. PDF_NULL is a
    // constant, so callers compare pointers, and dropping it does no harm.
    fz_context* c = m_ctx;
    if (!obj)
        return PDF_NULL;
    if (pdf_is_indirect(c, obj)) {
        const int num = pdf_to_num(c, obj);
        if (num <= 0)
            return PDF_NULL;
        // Looked up before anything else, so the second and later references to an object all get
        // the copy made for the first.
        if (size_t(num) < m_map.size() && m_map[size_t(num)])
            return pdf_new_indirect(c, m_dst, m_map[size_t(num)], 0);
        if (sharedImage(obj, num)) {
            if (size_t(num) >= m_map.size())
                m_map.resize(size_t(num) + 1, 0);
            // The object stands for itself: image 40 is entered as 40, and the next reference to
            // it is answered by the map without repeating the tests.
            m_map[size_t(num)] = num;
            return pdf_new_indirect(c, m_dst, num, 0);
        }
        return copyIndirect(obj, num, true);
    }
    if (pdf_is_dict(c, obj)) {
        const int n = pdf_dict_len(c, obj);
        pdf_obj* out = pdf_new_dict(c, m_dst, n);
        fz_try(c)
        {
            for (int i = 0; i < n; ++i) {
                pdf_obj* v = graft(pdf_dict_get_val(c, obj, i));
                // In a dictionary a null value means the same as no entry, so the key is left out.
                if (v == PDF_NULL)
                    continue;
                pdf_dict_put_drop(c, out, pdf_dict_get_key(c, obj, i), v);
            }
        }
        fz_catch(c)
        {
            pdf_drop_obj(c, out);
            fz_rethrow(c);
        }
        return out;
    }
    if (pdf_is_array(c, obj)) {
        const int n = pdf_array_len(c, obj);
        pdf_obj* out = pdf_new_array(c, m_dst, n);
        fz_try(c)
        {
            // Arrays keep their nulls, since position carries meaning: an array of three whose
            // second element is a barrier becomes [first null third], not an array of two.
            for (int i = 0; i < n; ++i)
                pdf_array_push_drop(c, out, graft(pdf_array_get(c, obj, i)));
        }
        fz_catch(c)
        {
            pdf_drop_obj(c, out);
            fz_rethrow(c);
        }
        return out;
    }
    return pdf_keep_obj(c, obj); // names, numbers, strings: not bound to a document
}

// A copy of its own of one indirect object (its children go through the
// map as usual).
pdf_obj* PageCopier::graftFresh(pdf_obj* obj)
{
    // Used for appearance streams of repeated pages, where two copies sharing one stream would
    // change together. What the stream refers to, such as its fonts, remains shared through the
    // map.
    fz_context* c = m_ctx;
    if (!pdf_is_indirect(c, obj))
        return graft(obj);
    const int num = pdf_to_num(c, obj);
    if (num <= 0)
        return PDF_NULL;
    return copyIndirect(obj, num, false);
}

// /AP with appearance streams of its own.
pdf_obj* PageCopier::graftAppearance(pdf_obj* ap)
{
    // An entry of /AP is either a stream or a dictionary of streams, one per state. With /N
    // holding /On 5 0 R and /Off 6 0 R, both streams get new objects and the dictionary between
    // them becomes a direct one.
    fz_context* c = m_ctx;
    if (!pdf_is_dict(c, ap))
        return graft(ap);
    const int n = pdf_dict_len(c, ap);
    pdf_obj* out = pdf_new_dict(c, m_dst, n);
    fz_try(c)
    {
        for (int i = 0; i < n; ++i) {
            pdf_obj* v = pdf_dict_get_val(c, ap, i);
            pdf_obj* copied = nullptr;
            if (pdf_is_stream(c, v)) {
                copied = graftFresh(v);
            } else if (pdf_is_dict(c, v)) {
                // Appearance states ("On", "Off", ...).
                const int m = pdf_dict_len(c, v);
                copied = pdf_new_dict(c, m_dst, m);
                for (int k = 0; k < m; ++k) {
                    pdf_obj* s = pdf_dict_get_val(c, v, k);
                    pdf_obj* sc = pdf_is_stream(c, s) ? graftFresh(s) : graft(s);
                    if (sc != PDF_NULL)
                        pdf_dict_put_drop(c, copied, pdf_dict_get_key(c, v, k), sc);
                }
            } else {
                copied = graft(v);
            }
            if (copied != PDF_NULL)
                pdf_dict_put_drop(c, out, pdf_dict_get_key(c, ap, i), copied);
        }
    }
    fz_catch(c)
    {
        pdf_drop_obj(c, out);
        fz_rethrow(c);
    }
    return out;
}

// --- pages and annotations ---

pdf_obj* PageCopier::copy(pdf_obj* srcPage)
{
    fz_context* c = m_ctx;
    // The place this copy will take in m_pages. It tells copies of the same source page apart when
    // finish() resolves links, pop-ups and replies.
    const int instance = int(m_pages.size());
    const int srcNum = pdf_to_num(c, srcPage);
    // Must be worked out before m_firstPage learns of this page below, or each page would count as
    // a repeat. A page that is a direct object has number 0 and is not recognised as one.
    const bool repeat = srcNum && m_firstPage.count(srcNum);

    // The new page gets no /Parent and is not entered in the target's page tree here. The caller
    // receives a reference of its own, besides the one kept in m_pages.
    pdf_obj* page = pdf_add_new_dict(c, m_dst, 12);
    fz_try(c)
    {
        pdf_dict_put(c, page, PDF_NAME(Type), PDF_NAME(Page));
        // A page may take these from its ancestors in the page tree. The ancestors are barriers
        // and do not come along, so the values in force are written into the page itself.
        static pdf_obj* const inheritable[] = {PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(Rotate),
                                               PDF_NAME(Resources)};
        for (pdf_obj* key : inheritable) {
            pdf_obj* v = graft(pdf_dict_get_inheritable(c, srcPage, key));
            if (v != PDF_NULL)
                pdf_dict_put_drop(c, page, key, v);
        }
        // Page keys outside these lists stay behind, /AA and /StructParents among them; /Tabs is
        // taken over just below when it is a name.
        static pdf_obj* const plain[] = {PDF_NAME(Contents), PDF_NAME(BleedBox), PDF_NAME(TrimBox),
                                         PDF_NAME(ArtBox),   PDF_NAME(UserUnit), PDF_NAME(Group)};
        for (pdf_obj* key : plain) {
            pdf_obj* v = pdf_dict_get(c, srcPage, key);
            if (!v)
                continue;
            v = graft(v);
            if (v != PDF_NULL)
                pdf_dict_put_drop(c, page, key, v);
        }
        if (pdf_obj* tabs = pdf_dict_gets(c, srcPage, "Tabs"); pdf_is_name(c, tabs))
            pdf_dict_puts(c, page, "Tabs", tabs);
        m_pages.push_back({srcNum, pdf_keep_obj(c, page)});
        // try_emplace() keeps the first entry: for source pages 5, 5, 7 the number 5 keeps leading
        // to index 0. pageCopyFor() falls back on this for links from other pages.
        if (srcNum)
            m_firstPage.try_emplace(srcNum, m_pages.size() - 1);

        pdf_obj* annots = pdf_dict_get(c, srcPage, PDF_NAME(Annots));
        // The length of a missing /Annots is 0, so such a page gets no array at all.
        const int n = pdf_array_len(c, annots);
        if (n > 0) {
            pdf_obj* out = pdf_dict_put_array(c, page, PDF_NAME(Annots), n);
            for (int i = 0; i < n; ++i) {
                pdf_obj* a = pdf_array_get(c, annots, i);
                if (!pdf_is_dict(c, a))
                    continue;
                pdf_obj* copied = copyAnnotation(a, page, instance, repeat);
                if (copied)
                    pdf_array_push_drop(c, out, copied);
            }
        }
    }
    fz_catch(c)
    {
        pdf_drop_obj(c, page);
        fz_rethrow(c);
    }
    return page;
}

pdf_obj* PageCopier::copyAnnotation(pdf_obj* annot, pdf_obj* newPage, int instance, bool repeat)
{
    // Returns a new reference for the page's /Annots. The annotation is built first from its plain
    // entries; then it is recorded in m_copied, and its actions and form field are dealt with,
    // since these need the finished object to refer to.
    fz_context* c = m_ctx;
    pdf_obj* subtype = pdf_dict_get(c, annot, PDF_NAME(Subtype));
    const bool isLink = pdf_name_eq(c, subtype, PDF_NAME(Link));
    const bool isWidget = pdf_name_eq(c, subtype, PDF_NAME(Widget));
    const bool isPopup = pdf_name_eq(c, subtype, PDF_NAME(Popup));

    pdf_obj* ref = nullptr;
    {
        const int n = pdf_dict_len(c, annot);
        pdf_obj* dict = pdf_new_dict(c, m_dst, n + 1);
        fz_try(c)
        {
            for (int i = 0; i < n; ++i) {
                pdf_obj* key = pdf_dict_get_key(c, annot, i);
                if (structuralAnnotKey(c, key))
                    continue;
                pdf_obj* v = pdf_dict_get_val(c, annot, i);
                // The first copy of a page may share appearances through the map. On a repeated
                // page the map would hand out the first copy's streams, so these are copied
                // afresh.
                v = (repeat && pdf_name_eq(c, key, PDF_NAME(AP))) ? graftAppearance(v) : graft(v);
                if (v != PDF_NULL)
                    pdf_dict_put_drop(c, dict, key, v);
            }
            // removeFromPage() finds the page through this entry, so it has to be right before
            // finish() runs.
            pdf_dict_put(c, dict, PDF_NAME(P), newPage);
            ref = pdf_add_object(c, m_dst, dict);
        }
        fz_always(c) { pdf_drop_obj(c, dict); }
        fz_catch(c) { fz_rethrow(c); }
    }

    fz_try(c)
    {
        Copied cp{};
        cp.src = annot;
        cp.dst = pdf_keep_obj(c, ref);
        // An annotation written directly into /Annots has number 0. It is copied, but no pop-up or
        // reply can be joined to it, as those are found by number.
        cp.srcNum = pdf_is_indirect(c, annot) ? pdf_to_num(c, annot) : 0;
        cp.instance = instance;
        // Kept as source numbers because the other end may not be copied yet; 0 means there is
        // none. /Parent is read for pop-ups only, since in a widget it names the form field
        // instead.
        cp.popupNum = pdf_to_num(c, pdf_dict_get(c, annot, PDF_NAME(Popup)));
        cp.parentNum = isPopup ? pdf_to_num(c, pdf_dict_get(c, annot, PDF_NAME(Parent))) : 0;
        cp.replyToNum = pdf_to_num(c, pdf_dict_get(c, annot, PDF_NAME(IRT)));
        cp.isPopup = isPopup;
        cp.kept = true;
        m_copied.push_back(cp);
        if (cp.srcNum)
            m_copiesOf[cp.srcNum].push_back(m_copied.size() - 1);
        // Keyed by the number in the target, unlike m_copiesOf, so that removeFromPage() can find
        // the record from the copy alone.
        m_copyByNum[pdf_to_num(c, ref)] = m_copied.size() - 1;

        // The link is both the holder of /Dest and the annotation to remove should the page not be
        // copied. finish() writes the entry, so until then the copy has no destination.
        if (isLink)
            if (pdf_obj* dest = pdf_dict_get(c, annot, PDF_NAME(Dest)))
                m_dests.push_back({pdf_keep_obj(c, ref), PDF_NAME(Dest), pdf_keep_obj(c, dest), pdf_keep_obj(c, ref),
                                   instance, false});
        if (pdf_obj* action = pdf_dict_get(c, annot, PDF_NAME(A)))
            copyAction(action, ref, PDF_NAME(A), isLink ? ref : nullptr, instance);
        pdf_obj* aa = pdf_dict_get(c, annot, PDF_NAME(AA));
        if (pdf_is_dict(c, aa)) {
            // No link is passed for these actions: one that leads nowhere costs just its own entry
            // in /AA, not the annotation.
            pdf_obj* aaCopy = pdf_dict_put_dict(c, ref, PDF_NAME(AA), pdf_dict_len(c, aa));
            for (int i = 0; i < pdf_dict_len(c, aa); ++i)
                copyAction(pdf_dict_get_val(c, aa, i), aaCopy, pdf_dict_get_key(c, aa, i), nullptr, instance);
        }
        if (isWidget)
            attachWidget(annot, ref);
    }
    fz_catch(c)
    {
        pdf_drop_obj(c, ref);
        fz_rethrow(c);
    }
    return ref;
}

void PageCopier::copyAction(pdf_obj* action, pdf_obj* holder, pdf_obj* key, pdf_obj* link, int instance)
{
    fz_context* c = m_ctx;
    if (!pdf_is_dict(c, action))
        return;
    pdf_obj* s = pdf_dict_get(c, action, PDF_NAME(S));
    // Put off until finish(), which writes a new action of /S and /D alone, so the chain in /Next
    // is dropped here too. The entry keeps its own references to what it needs.
    if (pdf_name_eq(c, s, PDF_NAME(GoTo))) {
        pdf_obj* d = pdf_dict_get(c, action, PDF_NAME(D));
        m_dests.push_back(
            {pdf_keep_obj(c, holder), pdf_keep_obj(c, key), pdf_keep_obj(c, d), pdf_keep_obj(c, link), instance, true});
        return;
    }
    // Any other action comes along without its chain (/Next may lead
    // anywhere); the fields it names are named by their full names.
    const bool namesFields = pdf_name_eq(c, s, PDF_NAME(ResetForm)) || !strcmp(pdf_to_name(c, s), "SubmitForm");
    const bool hides = !strcmp(pdf_to_name(c, s), "Hide");
    const int n = pdf_dict_len(c, action);
    pdf_obj* out = pdf_new_dict(c, m_dst, n);
    fz_try(c)
    {
        for (int i = 0; i < n; ++i) {
            pdf_obj* k = pdf_dict_get_key(c, action, i);
            if (pdf_name_eq(c, k, PDF_NAME(Next)))
                continue;
            pdf_obj* v = pdf_dict_get_val(c, action, i);
            // The references have to be turned into names before graft() sees them: it treats a
            // widget as a barrier and would leave null in its place.
            if ((namesFields && pdf_name_eq(c, k, PDF_NAME(Fields))) || (hides && pdf_name_eq(c, k, PDF_NAME(T))))
                v = fieldRefsToNames(v);
            else
                v = graft(v);
            if (v != PDF_NULL)
                pdf_dict_put_drop(c, out, k, v);
        }
        pdf_dict_put(c, holder, key, out);
    }
    fz_always(c) { pdf_drop_obj(c, out); }
    fz_catch(c) { fz_rethrow(c); }
}

// Field references (one or an array of them) as fully qualified names,
// which the target understands without the source's field objects.
pdf_obj* PageCopier::fieldRefsToNames(pdf_obj* list)
{
    fz_context* c = m_ctx;
    // Items that are not references to a dictionary, such as names already given as strings, are
    // copied as they are. For a field the name is put together from its ancestors: "city" below
    // "address" gives "address.city". MuPDF allocates that string, so it is freed on both paths.
    auto one = [this, c](pdf_obj* item) -> pdf_obj* {
        if (!pdf_is_indirect(c, item) || !pdf_is_dict(c, item))
            return graft(item);
        char* name = pdf_field_name(c, item);
        pdf_obj* s = nullptr;
        fz_try(c) { s = pdf_new_text_string(c, name ? name : ""); }
        fz_always(c) { fz_free(c, name); }
        fz_catch(c) { fz_rethrow(c); }
        return s;
    };
    if (!pdf_is_array(c, list))
        return one(list);
    const int n = pdf_array_len(c, list);
    pdf_obj* out = pdf_new_array(c, m_dst, n);
    fz_try(c)
    {
        for (int i = 0; i < n; ++i)
            pdf_array_push_drop(c, out, one(pdf_array_get(c, list, i)));
    }
    fz_catch(c)
    {
        pdf_drop_obj(c, out);
        fz_rethrow(c);
    }
    return out;
}

// The target's form, made ready for fields of the source: the source's
// default resources (fonts the fields' appearances name) are added where
// the target lacks them.
pdf_obj* PageCopier::form()
{
    // The merging below happens once per batch; later calls return the kept object. The caller
    // borrows it.
    if (m_form)
        return m_form;
    fz_context* c = m_ctx;
    pdf_obj* root = pdf_dict_get(c, pdf_trailer(c, m_dst), PDF_NAME(Root));
    pdf_obj* form = pdf_dict_get(c, root, PDF_NAME(AcroForm));
    if (!pdf_is_dict(c, form))
        form = pdf_dict_put_dict(c, root, PDF_NAME(AcroForm), 4);
    // attachWidget() appends to /Fields without looking, so the array has to exist from here on.
    if (!pdf_is_array(c, pdf_dict_get(c, form, PDF_NAME(Fields))))
        pdf_dict_put_array(c, form, PDF_NAME(Fields), 4);

    pdf_obj* srcForm = pdf_dict_getl(c, pdf_trailer(c, m_src), PDF_NAME(Root), PDF_NAME(AcroForm), NULL);
    if (pdf_is_dict(c, srcForm) && m_src != m_dst) {
        pdf_obj* srcDr = pdf_dict_get(c, srcForm, PDF_NAME(DR));
        pdf_obj* dr = pdf_dict_get(c, form, PDF_NAME(DR));
        // A target without default resources takes the source's whole. Otherwise only fonts are
        // merged, by name, and the target's own win: if both have /Helv the target's stays, while
        // a font only the source has is added.
        if (pdf_is_dict(c, srcDr) && !pdf_is_dict(c, dr)) {
            pdf_dict_put_drop(c, form, PDF_NAME(DR), graft(srcDr));
        } else if (pdf_is_dict(c, srcDr)) {
            pdf_obj* srcFonts = pdf_dict_get(c, srcDr, PDF_NAME(Font));
            if (pdf_is_dict(c, srcFonts)) {
                pdf_obj* fonts = pdf_dict_get(c, dr, PDF_NAME(Font));
                if (!pdf_is_dict(c, fonts))
                    fonts = pdf_dict_put_dict(c, dr, PDF_NAME(Font), pdf_dict_len(c, srcFonts));
                for (int i = 0; i < pdf_dict_len(c, srcFonts); ++i) {
                    pdf_obj* name = pdf_dict_get_key(c, srcFonts, i);
                    if (!pdf_dict_get(c, fonts, name)) {
                        pdf_obj* f = graft(pdf_dict_get_val(c, srcFonts, i));
                        if (f != PDF_NULL)
                            pdf_dict_put_drop(c, fonts, name, f);
                    }
                }
            }
        }
        if (pdf_obj* da = pdf_dict_get(c, srcForm, PDF_NAME(DA)))
            if (!pdf_dict_get(c, form, PDF_NAME(DA)))
                pdf_dict_put_drop(c, form, PDF_NAME(DA), graft(da));
        // The flag is switched on when the source asks for it and is not cleared when the source
        // does not, as the target's own fields may depend on it.
        if (pdf_to_bool(c, pdf_dict_gets(c, srcForm, "NeedAppearances")))
            pdf_dict_puts(c, form, "NeedAppearances", PDF_TRUE);
    }
    m_form = pdf_keep_obj(c, form);
    return m_form;
}

// Joins a copied widget to copies of its field's ancestors (made once per
// batch, holding only the copied widgets); the top of the chain becomes a
// field of the target's form.
void PageCopier::attachWidget(pdf_obj* srcWidget, pdf_obj* dstWidget)
{
    // Climbs from the widget, copying one ancestor per round. For two radio buttons below field
    // 12, itself below field 9, the first button makes copies of 12 and 9 and puts 9 into /Fields.
    // The second finds 12 already copied, joins its /Kids and is done.
    fz_context* c = m_ctx;
    pdf_obj* child = dstWidget;
    pdf_obj* parent = pdf_dict_get(c, srcWidget, PDF_NAME(Parent));
    // At most 32 ancestors are copied. In a longer chain the last one copied goes into /Fields as
    // the top.
    for (int depth = 0; parent && pdf_is_dict(c, parent) && depth < 32; ++depth) {
        const int num = pdf_to_num(c, parent);
        // An ancestor that is a direct object has number 0, is not looked up and gets a new copy
        // for each widget.
        if (const auto it = m_fieldBySrc.find(num); num && it != m_fieldBySrc.end()) {
            pdf_obj* field = m_fields[it->second].dst;
            pdf_dict_put(c, child, PDF_NAME(Parent), field);
            pdf_array_push(c, pdf_dict_get(c, field, PDF_NAME(Kids)), child);
            return;
        }
        const int n = pdf_dict_len(c, parent);
        pdf_obj* node = pdf_add_new_dict(c, m_dst, n + 1);
        // Recorded before the entries are copied, so the destructor releases the node even if one
        // of them throws.
        m_fields.push_back({num, node}); // owns the reference
        if (num)
            m_fieldBySrc[num] = m_fields.size() - 1;
        for (int i = 0; i < n; ++i) {
            pdf_obj* key = pdf_dict_get_key(c, parent, i);
            // /Kids would bring in widgets of pages that are not copied, so it is built anew from
            // those that are. /Parent is set in the next round, when that ancestor has its copy.
            if (pdf_name_eq(c, key, PDF_NAME(Kids)) || pdf_name_eq(c, key, PDF_NAME(Parent)) ||
                pdf_name_eq(c, key, PDF_NAME(P)))
                continue;
            pdf_obj* v = graft(pdf_dict_get_val(c, parent, i));
            if (v != PDF_NULL)
                pdf_dict_put_drop(c, node, key, v);
        }
        pdf_obj* kids = pdf_dict_put_array(c, node, PDF_NAME(Kids), 2);
        pdf_array_push(c, kids, child);
        pdf_dict_put(c, child, PDF_NAME(Parent), node);
        child = node;
        parent = pdf_dict_get(c, parent, PDF_NAME(Parent));
    }
    // Also reached at once by a widget without a /Parent, which is a whole field by itself.
    pdf_array_push(c, pdf_dict_get(c, form(), PDF_NAME(Fields)), child);
}

// --- finishing the batch ---

// The source page a destination leads to (nullptr: none, or not a page of
// this document); `array` receives the explicit destination.
pdf_obj* PageCopier::destinationPage(pdf_obj* dest, pdf_obj** array)
{
    // A destination may be a name, a string, a dictionary with the array in /D, or the array
    // itself; these steps reduce them all to the array. `*array` may be set even when no page is
    // returned, so the result has to be tested first.
    fz_context* c = m_ctx;
    *array = nullptr;
    if (pdf_is_name(c, dest) || pdf_is_string(c, dest)) {
        // Names are looked up in the catalogue's /Dests, strings in the name
        // tree (MuPDF's own lookup ignores the tree when both exist).
        pdf_obj* dests = pdf_dict_getl(c, pdf_trailer(c, m_src), PDF_NAME(Root), PDF_NAME(Dests), NULL);
        pdf_obj* found = nullptr;
        if (pdf_is_name(c, dest)) {
            found = pdf_dict_get(c, dests, dest);
        } else {
            found = pdf_lookup_name(c, m_src, PDF_NAME(Dests), dest);
            if (!found && pdf_is_dict(c, dests))
                found = pdf_dict_gets(c, dests, pdf_to_str_buf(c, dest));
        }
        dest = found;
    }
    if (pdf_is_dict(c, dest))
        dest = pdf_dict_get(c, dest, PDF_NAME(D));
    if (!pdf_is_array(c, dest) || pdf_array_len(c, dest) < 1)
        return nullptr;
    *array = dest;
    // Not checked for being a page: a reference to something else has no entry among the copied
    // pages, and pageCopyFor() returns nullptr for it.
    pdf_obj* first = pdf_array_get(c, dest, 0);
    if (pdf_is_indirect(c, first))
        return first;
    if (pdf_is_int(c, first)) {
        // Some writers give a local destination as a page number.
        const int n = pdf_to_int(c, first);
        // Page numbers here count from 0, so in a document of 10 pages 0 to 9 are accepted.
        if (n >= 0 && n < pdf_count_pages(c, m_src))
            return pdf_lookup_page_obj(c, m_src, n);
    }
    return nullptr;
}

pdf_obj* PageCopier::pageCopyFor(int srcNum, int instance)
{
    // If page 5 is copied twice, as instances 0 and 1, a link on instance 1 to page 5 stays on
    // instance 1, while a link to it from a copy of page 7 goes to instance 0. The result is
    // borrowed.
    if (!srcNum)
        return nullptr;
    // A link to its own page leads to its own copy.
    if (instance >= 0 && size_t(instance) < m_pages.size() && m_pages[size_t(instance)].srcNum == srcNum)
        return m_pages[size_t(instance)].dst;
    const auto it = m_firstPage.find(srcNum);
    return it == m_firstPage.end() ? nullptr : m_pages[it->second].dst;
}

pdf_obj* PageCopier::annotCopyFor(int srcNum, int instance)
{
    // Prefers the copy on the same page copy, so that on a repeated page each note gets its own
    // pop-up. Failing that, the first copy still kept is taken. Removed copies are passed over, so
    // nothing is joined to them.
    if (!srcNum)
        return nullptr;
    const auto it = m_copiesOf.find(srcNum);
    if (it == m_copiesOf.end())
        return nullptr;
    pdf_obj* any = nullptr;
    for (size_t i : it->second) {
        const Copied& a = m_copied[i];
        if (!a.kept)
            continue;
        if (a.instance == instance)
            return a.dst;
        if (!any)
            any = a.dst;
    }
    return any;
}

void PageCopier::removeFromPage(pdf_obj* annot)
{
    fz_context* c = m_ctx;
    const int num = pdf_to_num(c, annot);
    pdf_obj* annots = pdf_dict_get(c, pdf_dict_get(c, annot, PDF_NAME(P)), PDF_NAME(Annots));
    // Runs backwards because deleting an element moves the later ones down.
    for (int i = pdf_array_len(c, annots) - 1; i >= 0; --i)
        if (pdf_to_num(c, pdf_array_get(c, annots, i)) == num)
            pdf_array_delete(c, annots, i);
    const auto it = m_copyByNum.find(num);
    // Only the page's entry is gone; the object remains in the document. Clearing the flag keeps
    // it out of the joins in finish() and out of the annotation map.
    if (it != m_copyByNum.end())
        m_copied[it->second].kept = false;
}

void PageCopier::finish()
{
    // To be called after the last copy(), since a page copied later would look like one left
    // behind. Destinations come first: they may remove links, and the joins below must already see
    // those as removed.
    fz_context* c = m_ctx;

    for (const auto& d : m_dests) {
        pdf_obj* arr = nullptr;
        pdf_obj* target = destinationPage(d.srcDest, &arr);
        pdf_obj* page = target ? pageCopyFor(pdf_to_num(c, target), d.instance) : nullptr;
        if (!page) {
            // Leads to a page that is not copied: a link goes, any other
            // annotation just loses the action.
            if (d.link)
                removeFromPage(d.link);
            else
                pdf_dict_del(c, d.holder, d.key);
            continue;
        }
        const int n = pdf_array_len(c, arr);
        pdf_obj* nd = pdf_new_array(c, m_dst, n);
        pdf_obj* action = nullptr;
        fz_var(action);
        fz_try(c)
        {
            // Only the first element changes, the view that follows is kept: [12 0 R /XYZ 0 700
            // null] becomes the new page followed by /XYZ 0 700 null. A destination given by page
            // number becomes a reference here as well.
            pdf_array_push(c, nd, page);
            for (int i = 1; i < n; ++i)
                pdf_array_push_drop(c, nd, graft(pdf_array_get(c, arr, i)));
            // Restores the form it was found in: a GoTo action around the array, or the bare array
            // for a link's /Dest.
            if (d.asAction) {
                action = pdf_new_dict(c, m_dst, 2);
                pdf_dict_put(c, action, PDF_NAME(S), PDF_NAME(GoTo));
                pdf_dict_put(c, action, PDF_NAME(D), nd);
                pdf_dict_put(c, d.holder, d.key, action);
            } else {
                pdf_dict_put(c, d.holder, d.key, nd);
            }
        }
        fz_always(c)
        {
            pdf_drop_obj(c, nd);
            pdf_drop_obj(c, action);
        }
        fz_catch(c) { fz_rethrow(c); }
    }

    // Pop-ups and replies: joined again when both ends were copied.
    for (size_t i = 0; i < m_copied.size(); ++i) {
        const Copied& a = m_copied[i];
        if (!a.kept)
            continue;
        // The copy has no /Popup or /IRT so far. When the other end was not copied the entry stays
        // absent, and a reply becomes an annotation standing on its own.
        if (a.popupNum)
            if (pdf_obj* popup = annotCopyFor(a.popupNum, a.instance))
                pdf_dict_put(c, a.dst, PDF_NAME(Popup), popup);
        if (a.replyToNum)
            if (pdf_obj* to = annotCopyFor(a.replyToNum, a.instance))
                pdf_dict_put(c, a.dst, PDF_NAME(IRT), to);
        // A pop-up that names no parent in the source is left on the page as it is.
        if (a.isPopup && a.parentNum) {
            if (pdf_obj* parent = annotCopyFor(a.parentNum, a.instance))
                pdf_dict_put(c, a.dst, PDF_NAME(Parent), parent);
            else
                removeFromPage(a.dst); // the pop-up of something left behind
        }
    }

    // Built last, so that links and pop-ups removed above are not reported as copied.
    m_annotMap.clear();
    for (const auto& a : m_copied)
        if (a.kept)
            m_annotMap.push_back({a.src, a.dst});
}

CopiedPages copyPages(pdf_document* src, pdf_document* dst, const std::vector<pdf_obj*>& pages, bool sameBytes)
{
    CopiedPages out;
    // Sized beforehand so that the body merely fills in pointers. After an error the entries not
    // reached are still null, which the clean-up below can drop like the rest.
    out.pages.assign(pages.size(), nullptr);
    // Held outside the body because an error leaves it by longjmp, which runs no destructors. The
    // copier is deleted on both paths, and only after its annotation map has been read.
    PageCopier* copier = nullptr;
    const char* msg = nullptr;
    const bool ok = attempt(
        [&](fz_context* c) {
            copier = new PageCopier(c, src, dst);
            // Has to be set before the first page: images copied earlier would be in the map
            // already and would not be shared.
            copier->setSameBytes(sameBytes);
            for (size_t i = 0; i < pages.size(); ++i)
                out.pages[i] = copier->copy(pages[i]);
            copier->finish();
        },
        &msg);
    if (ok && copier)
        out.annotations = copier->annotationMap();
    delete copier;
    if (!ok) {
        fz_context* c = ctx();
        // On success these references belong to the caller; on failure they are given back here.
        // Objects already added to the target stay in its table.
        for (pdf_obj* p : out.pages)
            pdf_drop_obj(c, p);
        throw Error(msg ? msg : "cannot copy pages");
    }
    return out;
}

} // namespace mu
