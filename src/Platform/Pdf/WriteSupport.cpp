#include "WriteSupport.h"

#include "Dedupe.h"
#include "MuPdf.h"

#include <set>
#include <vector>

using namespace mu;

namespace {

std::optional<QByteArray> writeStore(pdf_document* d, const pdf_write_options& opts, QString* error)
{
    fz_buffer* buf = nullptr;
    const char* msg = nullptr;
    const bool ok = attempt(
        [&](fz_context* c) {
            buf = fz_new_buffer(c, 64 * 1024);
            fz_output* out = nullptr;
            fz_var(out);
            fz_try(c)
            {
                out = fz_new_output_with_buffer(c, buf);
                pdf_write_document(c, d, out, &opts);
                fz_close_output(c, out);
            }
            fz_always(c) { fz_drop_output(c, out); }
            fz_catch(c) { fz_rethrow(c); }
        },
        &msg);
    fz_context* c = ctx();
    if (!ok) {
        if (error)
            *error = QString::fromUtf8(msg ? msg : "write failed");
        fz_drop_buffer(c, buf);
        return std::nullopt;
    }
    unsigned char* data = nullptr;
    const size_t len = fz_buffer_storage(c, buf, &data);
    QByteArray result(reinterpret_cast<const char*>(data), qsizetype(len));
    fz_drop_buffer(c, buf);
    return result;
}

// Everything below throws through MuPDF.

bool destinationValid(fz_context* c, pdf_document* d, pdf_obj* dest, const std::set<int>& pages)
{
    if (pdf_is_name(c, dest) || pdf_is_string(c, dest))
        dest = pdf_lookup_dest(c, d, dest);
    if (pdf_is_dict(c, dest))
        dest = pdf_dict_get(c, dest, PDF_NAME(D));
    if (!pdf_is_array(c, dest))
        return true; // nothing that leads to a page
    pdf_obj* page = pdf_array_get(c, dest, 0);
    if (pdf_is_int(c, page))
        return true; // remote destination by number
    return pdf_is_indirect(c, page) && pages.count(pdf_to_num(c, page));
}

// Returns false when the item's target is a page that is gone; the target is
// then removed.
void cleanTarget(fz_context* c, pdf_document* d, pdf_obj* item, const std::set<int>& pages)
{
    if (pdf_obj* dest = pdf_dict_get(c, item, PDF_NAME(Dest)))
        if (!destinationValid(c, d, dest, pages))
            pdf_dict_del(c, item, PDF_NAME(Dest));
    pdf_obj* action = pdf_dict_get(c, item, PDF_NAME(A));
    if (action && pdf_name_eq(c, pdf_dict_get(c, action, PDF_NAME(S)), PDF_NAME(GoTo)))
        if (!destinationValid(c, d, pdf_dict_get(c, action, PDF_NAME(D)), pages))
            pdf_dict_del(c, item, PDF_NAME(A));
}

// What the clean-up passes keep track of. Built by the caller, so that
// nothing with a destructor lives on the stack frames MuPDF may unwind.
struct Sanitizing {
    std::set<int> pages;         // pages in the tree
    std::set<int> annots;        // annotations on those pages
    std::set<int> seen;          // outline items
    std::set<int> fieldsSeen;    // form field nodes
    std::set<int> structureSeen; // structure elements
    std::vector<pdf_obj*> stack;
    std::vector<char> reached; // by object number
    PageWalk walk;
};

// Iterative: a damaged outline may be nested as deep as it has items.
void cleanOutline(fz_context* c, pdf_document* d, pdf_obj* first, Sanitizing& st)
{
    st.stack.clear();
    if (first)
        st.stack.push_back(first);
    while (!st.stack.empty()) {
        pdf_obj* item = st.stack.back();
        st.stack.pop_back();
        for (; item && pdf_is_dict(c, item); item = pdf_dict_get(c, item, PDF_NAME(Next))) {
            const int num = pdf_to_num(c, item);
            if (num && !st.seen.insert(num).second)
                break; // a loop in a damaged outline
            cleanTarget(c, d, item, st.pages);
            if (pdf_obj* kid = pdf_dict_get(c, item, PDF_NAME(First)))
                st.stack.push_back(kid);
        }
    }
}

// Keeps the fields whose widgets are still on a page; returns whether the
// node stays. A node met twice (a loop, or a field listed twice) and nodes
// nested deeper than any real form are dropped: kept, they could hold on to
// a widget of a page that is gone.
bool cleanField(fz_context* c, pdf_obj* field, Sanitizing& st, int depth)
{
    if (depth > 32)
        return false;
    const int num = pdf_to_num(c, field);
    if (num && !st.fieldsSeen.insert(num).second)
        return false;
    pdf_obj* kids = pdf_dict_get(c, field, PDF_NAME(Kids));
    if (pdf_is_array(c, kids) && pdf_array_len(c, kids) > 0) {
        for (int i = pdf_array_len(c, kids) - 1; i >= 0; --i)
            if (!cleanField(c, pdf_array_get(c, kids, i), st, depth + 1))
                pdf_array_delete(c, kids, i);
        return pdf_array_len(c, kids) > 0;
    }
    return st.annots.count(num) > 0;
}

// Whether any structure element refers to a page that is not in the tree.
// Every element is looked at once, however often it is referred to.
bool structureLeavesTree(fz_context* c, pdf_obj* node, Sanitizing& st, int depth)
{
    if (!node || depth > 64)
        return false;
    const int num = pdf_to_num(c, node);
    if (num && !st.structureSeen.insert(num).second)
        return false;
    if (pdf_obj* pg = pdf_dict_gets(c, node, "Pg"))
        if (pdf_is_indirect(c, pg) && !st.pages.count(pdf_to_num(c, pg)))
            return true;
    pdf_obj* kids = pdf_dict_get(c, node, PDF_NAME(K));
    if (pdf_is_array(c, kids)) {
        for (int i = 0; i < pdf_array_len(c, kids); ++i)
            if (pdf_is_dict(c, pdf_array_get(c, kids, i)) &&
                structureLeavesTree(c, pdf_array_get(c, kids, i), st, depth + 1))
                return true;
    } else if (pdf_is_dict(c, kids)) {
        return structureLeavesTree(c, kids, st, depth + 1);
    }
    return false;
}

// Whatever the passes above do not know about (article threads, additional
// actions, chained actions, private keys) may still lead to a page that is
// no longer in the tree, and through it to its content. Every such
// reference, anywhere in the file, is replaced by null.
void cutDetachedPages(fz_context* c, pdf_document* d, Sanitizing& st)
{
    st.reached.assign(size_t(std::max(pdf_xref_len(c, d), 0)) + 1, 0);
    st.stack.clear();
    st.stack.push_back(pdf_trailer(c, d));
    auto follow = [&](pdf_obj* v) -> bool { // false: cut the reference
        if (pdf_is_indirect(c, v)) {
            const int num = pdf_to_num(c, v);
            if (num <= 0 || size_t(num) >= st.reached.size())
                return true;
            if (st.reached[size_t(num)])
                return true;
            pdf_obj* target = pdf_resolve_indirect(c, v);
            if (pdf_is_dict(c, target) && pdf_name_eq(c, pdf_dict_get(c, target, PDF_NAME(Type)), PDF_NAME(Page)) &&
                !st.pages.count(num))
                return false;
            st.reached[size_t(num)] = 1;
            if (pdf_is_dict(c, target) || pdf_is_array(c, target))
                st.stack.push_back(target);
        } else if (pdf_is_dict(c, v) || pdf_is_array(c, v)) {
            st.stack.push_back(v);
        }
        return true;
    };
    while (!st.stack.empty()) {
        pdf_obj* o = st.stack.back();
        st.stack.pop_back();
        if (pdf_is_dict(c, o)) {
            for (int i = 0; i < pdf_dict_len(c, o); ++i)
                if (!follow(pdf_dict_get_val(c, o, i)))
                    pdf_dict_put(c, o, pdf_dict_get_key(c, o, i), PDF_NULL);
        } else if (pdf_is_array(c, o)) {
            for (int i = 0; i < pdf_array_len(c, o); ++i)
                if (!follow(pdf_array_get(c, o, i)))
                    pdf_array_put(c, o, i, PDF_NULL);
        }
    }
}

void sanitize(fz_context* c, pdf_document* d, bool structureChanged, Sanitizing& st)
{
    std::set<int>& pages = st.pages;
    std::set<int>& annots = st.annots;
    // The reopened copy's tree has been checked: one walk finds every page.
    collectPages(c, d, st.walk);
    const int n = int(st.walk.pages.size());
    for (int i = 0; i < n; ++i)
        pages.insert(pdf_to_num(c, st.walk.pages[size_t(i)]));
    for (int i = 0; i < n; ++i) {
        pdf_obj* page = st.walk.pages[size_t(i)];
        pdf_obj* list = pdf_dict_get(c, page, PDF_NAME(Annots));
        for (int k = pdf_array_len(c, list) - 1; k >= 0; --k) {
            pdf_obj* a = pdf_array_get(c, list, k);
            if (pdf_name_eq(c, pdf_dict_get(c, a, PDF_NAME(Subtype)), PDF_NAME(Link))) {
                pdf_obj* dest = pdf_dict_get(c, a, PDF_NAME(Dest));
                pdf_obj* action = pdf_dict_get(c, a, PDF_NAME(A));
                bool valid = true;
                if (dest)
                    valid = destinationValid(c, d, dest, pages);
                else if (action && pdf_name_eq(c, pdf_dict_get(c, action, PDF_NAME(S)), PDF_NAME(GoTo)))
                    valid = destinationValid(c, d, pdf_dict_get(c, action, PDF_NAME(D)), pages);
                if (!valid) {
                    pdf_array_delete(c, list, k);
                    continue;
                }
            }
            // Pop-ups whose parent is gone.
            pdf_obj* parent = pdf_dict_get(c, a, PDF_NAME(Parent));
            if (pdf_name_eq(c, pdf_dict_get(c, a, PDF_NAME(Subtype)), PDF_NAME(Popup)) && parent &&
                pdf_dict_get(c, parent, PDF_NAME(P)) &&
                !pages.count(pdf_to_num(c, pdf_dict_get(c, parent, PDF_NAME(P)))))
                pdf_dict_del(c, a, PDF_NAME(Parent));
            annots.insert(pdf_to_num(c, a));
        }
    }

    pdf_obj* root = pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root));
    cleanOutline(c, d, pdf_dict_getl(c, root, PDF_NAME(Outlines), PDF_NAME(First), NULL), st);
    if (pdf_obj* open = pdf_dict_gets(c, root, "OpenAction")) {
        bool valid = true;
        if (pdf_is_array(c, open))
            valid = destinationValid(c, d, open, pages);
        else if (pdf_is_dict(c, open) && pdf_name_eq(c, pdf_dict_get(c, open, PDF_NAME(S)), PDF_NAME(GoTo)))
            valid = destinationValid(c, d, pdf_dict_get(c, open, PDF_NAME(D)), pages);
        if (!valid)
            pdf_dict_dels(c, root, "OpenAction");
    }

    // Named destinations: rebuild the tables without the ones that lead to
    // pages that are gone.
    pdf_obj* oldDests = pdf_dict_get(c, root, PDF_NAME(Dests));
    for (int i = pdf_dict_len(c, oldDests) - 1; i >= 0; --i)
        if (!destinationValid(c, d, pdf_dict_get_val(c, oldDests, i), pages))
            pdf_dict_del(c, oldDests, pdf_dict_get_key(c, oldDests, i));
    pdf_obj* names = pdf_dict_get(c, root, PDF_NAME(Names));
    if (pdf_dict_get(c, names, PDF_NAME(Dests))) {
        pdf_obj* flat = pdf_load_name_tree(c, d, PDF_NAME(Dests));
        fz_try(c)
        {
            bool changed = false;
            for (int i = pdf_dict_len(c, flat) - 1; i >= 0; --i)
                if (!destinationValid(c, d, pdf_dict_get_val(c, flat, i), pages)) {
                    pdf_dict_del(c, flat, pdf_dict_get_key(c, flat, i));
                    changed = true;
                }
            if (changed) {
                pdf_sort_dict(c, flat);
                pdf_obj* arr = pdf_new_array(c, d, 2 * pdf_dict_len(c, flat));
                fz_try(c)
                {
                    for (int i = 0; i < pdf_dict_len(c, flat); ++i) {
                        pdf_array_push_drop(c, arr,
                                            pdf_new_text_string(c, pdf_to_name(c, pdf_dict_get_key(c, flat, i))));
                        pdf_array_push(c, arr, pdf_dict_get_val(c, flat, i));
                    }
                    pdf_obj* tree = pdf_dict_put_dict(c, names, PDF_NAME(Dests), 1);
                    pdf_dict_put(c, tree, PDF_NAME(Names), arr);
                }
                fz_always(c) { pdf_drop_obj(c, arr); }
                fz_catch(c) { fz_rethrow(c); }
            }
        }
        fz_always(c) { pdf_drop_obj(c, flat); }
        fz_catch(c) { fz_rethrow(c); }
    }

    // Form fields whose widgets left the document.
    pdf_obj* fields = pdf_dict_getl(c, root, PDF_NAME(AcroForm), PDF_NAME(Fields), NULL);
    for (int i = pdf_array_len(c, fields) - 1; i >= 0; --i)
        if (!cleanField(c, pdf_array_get(c, fields, i), st, 0))
            pdf_array_delete(c, fields, i);

    // The logical structure refers to page content by page; once a page was
    // redrawn or removed it describes content that is no longer there (and
    // may quote it, or keep the removed page alive), so it goes.
    if (!structureChanged)
        structureChanged = structureLeavesTree(c, pdf_dict_gets(c, root, "StructTreeRoot"), st, 0);
    if (structureChanged) {
        pdf_dict_dels(c, root, "StructTreeRoot");
        pdf_dict_dels(c, root, "MarkInfo");
        for (int i = 0; i < n; ++i)
            pdf_dict_del(c, st.walk.pages[size_t(i)], PDF_NAME(StructParents));
    }
    cutDetachedPages(c, d, st);
}

} // namespace

std::optional<QByteArray> snapshot(const PdfDocument& doc, QString* error)
{
    pdf_write_options opts = pdf_default_write_options;
    opts.do_encrypt = PDF_ENCRYPT_KEEP;
    opts.do_garbage = 0;
    return writeStore(doc.store()->doc, opts, error);
}

std::optional<QByteArray> writeDocument(const PdfDocument& doc, const PdfWriteOptions& options, QString* error)
{
    if (doc.isLocked()) {
        // Its content cannot be read, so it cannot be written out either.
        if (error)
            *error = QStringLiteral("the document is locked");
        return std::nullopt;
    }
    QByteArray upw = options.userPassword.value_or(QString()).toUtf8();
    QByteArray opw = options.ownerPassword.value_or(QString()).toUtf8();
    if (upw.size() > 127 || opw.size() > 127) {
        if (error)
            *error = QStringLiteral("password too long");
        return std::nullopt;
    }
    auto first = snapshot(doc, error);
    if (!first)
        return std::nullopt;
    StorePtr out = openStore(*first);
    if (!out) {
        if (error)
            *error = QStringLiteral("cannot reopen the document");
        return std::nullopt;
    }
    {
        const QByteArray pw = doc.store()->password.toUtf8();
        const char* pwc = pw.constData();
        pdf_document* d = out->doc;
        if (out->locked)
            attempt([&](fz_context* c) { pdf_authenticate_password(c, d, pwc); });
        out->locked = false;
    }
    const bool structureChanged = doc.store()->structureChanged;
    pdf_document* d = out->doc;
    const char* msg = nullptr;
    Sanitizing st;
    if (!attempt([&](fz_context* c) { sanitize(c, d, structureChanged, st); }, &msg)) {
        if (error)
            *error = QString::fromUtf8(msg ? msg : "cannot prepare the document");
        return std::nullopt;
    }

    if (!options.filters.empty()) {
        PdfDocumentPtr outgoing = PdfDocument::create();
        outgoing->adoptStore(out);
        for (const auto& f : options.filters)
            if (f && !f->apply(*outgoing)) {
                if (error)
                    *error = QStringLiteral("filter failed");
                return std::nullopt;
            }
        out = outgoing->store();
        d = out->doc;
    }

    pdf_write_options opts = pdf_default_write_options;
    // Identical objects are written once. MuPDF's own pass for that
    // (garbage level 3) compares every pair of objects and takes seconds on
    // large documents; this one takes time in proportion to the size.
    deduplicate(d);
    opts.do_garbage = 2;
    opts.do_compress = 1;
    opts.do_compress_images = 1;
    opts.do_compress_fonts = 1;
    if (!upw.isEmpty() || !opw.isEmpty()) {
        if (opw.isEmpty())
            opw = upw; // nobody gets owner rights without the password
        opts.do_encrypt = PDF_ENCRYPT_AES_256;
        qstrncpy(opts.upwd_utf8, upw.constData(), sizeof opts.upwd_utf8);
        qstrncpy(opts.opwd_utf8, opw.constData(), sizeof opts.opwd_utf8);
        opts.permissions = PdfAccess::toPdfPermissions(options.access.value_or(PdfAccess::All));
    } else {
        opts.do_encrypt = PDF_ENCRYPT_NONE;
    }
    std::optional<QByteArray> written = writeStore(d, opts, error);
    if (written && options.objectStreams && opts.do_encrypt == PDF_ENCRYPT_NONE)
        if (std::optional<QByteArray> packed = packObjectStreams(*written))
            if (packed->size() < written->size())
                written = std::move(packed);
    // What was read from a damaged file is read back once written: the
    // writer can lose what the repair made of such a file (seen: a page
    // tree whose page went missing), and such a result is refused rather
    // than given out as the document.
    if (written && doc.store()->repaired && opts.do_encrypt == PDF_ENCRYPT_NONE) {
        const StorePtr back = openStore(*written);
        int pages = -1, wanted = -2;
        pdf_document* source = doc.store()->doc;
        attempt([&](fz_context* c) { wanted = pdf_count_pages(c, source); });
        if (back && !back->locked) {
            pdf_document* bd = back->doc;
            attempt([&](fz_context* c) { pages = pdf_count_pages(c, bd); });
        }
        if (pages != wanted) {
            if (error)
                *error = QStringLiteral("the written document does not read back");
            return std::nullopt;
        }
    }
    return written;
}
