#include "MuPdf.h"

#include <QFile>

#include <mutex>
#include <vector>

namespace mu {
namespace {

std::mutex g_locks[FZ_LOCK_MAX];

void lockFn(void*, int lock) { g_locks[lock].lock(); }
void unlockFn(void*, int lock) { g_locks[lock].unlock(); }

fz_locks_context g_lockContext{nullptr, lockFn, unlockFn};

// What MuPDF may keep of decoded pictures, fonts and the like for reuse, for
// all threads together. Its default (256 MiB) alone would be more than a
// window showing a long document should take.
constexpr size_t kStoreLimit = size_t(64) << 20;

fz_context* baseContext()
{
    static fz_context* base = [] {
        fz_context* c = fz_new_context(nullptr, &g_lockContext, kStoreLimit);
        if (!c)
            throw Error("cannot create a MuPDF context");
        fz_try(c) { fz_register_document_handlers(c); }
        fz_catch(c) {}
        // MuPDF prints warnings about damaged files to stderr; the
        // application reports problems itself.
        fz_set_warning_callback(
            c, [](void*, const char*) {}, nullptr);
        fz_set_error_callback(
            c, [](void*, const char*) {}, nullptr);
        return c;
    }();
    return base;
}

struct ThreadContext {
    fz_context* c = nullptr;
    ~ThreadContext()
    {
        if (c && c != baseContext())
            fz_drop_context(c);
        c = nullptr;
    }
};

} // namespace

fz_context* ctx()
{
    thread_local ThreadContext tc;
    if (!tc.c) {
        tc.c = fz_clone_context(baseContext());
        if (!tc.c)
            throw Error("cannot create a MuPDF context");
        fz_set_warning_callback(
            tc.c, [](void*, const char*) {}, nullptr);
        fz_set_error_callback(
            tc.c, [](void*, const char*) {}, nullptr);
    }
    return tc.c;
}

namespace {

// Takes out of the shared store what it keeps of `d`: its loaded pictures,
// fonts and the like, and the decoded pixels of those pictures, which would
// otherwise stay (up to the store's limit) until newer entries pushed them
// out. MuPDF lets a decoded picture go once nothing but the store holds its
// picture, but it looks for such pictures only when a picture is let go
// through the ordinary path; emptying the store's entries of a document
// does not, so the pictures are held across it and let go after.
void emptyStoreOf(pdf_document* d)
{
    int n = 0;
    attempt([&](fz_context* c) { n = pdf_xref_len(c, d); });
    std::vector<fz_image*> images;
    for (int i = 1; i < n; ++i) {
        fz_image* image = nullptr;
        attempt([&](fz_context* c) {
            pdf_obj* ref = pdf_new_indirect(c, d, i, 0);
            image = static_cast<fz_image*>(pdf_find_item(c, fz_drop_image_imp, ref));
            pdf_drop_obj(c, ref);
        });
        if (image)
            images.push_back(image);
    }
    attempt([&](fz_context* c) { pdf_empty_store(c, d); });
    for (fz_image* image : images)
        attempt([&](fz_context* c) { fz_drop_image(c, image); });
}

} // namespace

Store::~Store()
{
    if (doc) {
        emptyStoreOf(doc);
        fz_context* c = ctx();
        pdf_obj* f1 = cidFont;
        pdf_obj* f2 = boldFont;
        pdf_document* d = doc;
        fz_try(c)
        {
            pdf_drop_obj(c, f1);
            pdf_drop_obj(c, f2);
            pdf_drop_document(c, d);
        }
        fz_catch(c) {}
    }
}

StorePtr newStore()
{
    auto s = std::make_shared<Store>();
    pdf_document* d = nullptr;
    if (!attempt([&](fz_context* c) { d = pdf_create_document(c); }))
        return nullptr;
    s->doc = d;
    forbidRepair(*s);
    return s;
}

bool settle(Store& s)
{
    pdf_document* d = s.doc;
    if (!d)
        return false;
    int before = 0;
    attempt([&](fz_context* c) { before = pdf_was_repaired(c, d); });
    int n = 0;
    attempt([&](fz_context* c) { n = pdf_xref_len(c, d); });
    for (int i = 1; i < n; ++i) {
        attempt([&](fz_context* c) { pdf_drop_obj(c, pdf_load_object(c, d, i)); });
        // A repair may have changed the table's length.
        if ((i & 255) == 0 || i + 1 == n)
            attempt([&](fz_context* c) { n = pdf_xref_len(c, d); });
    }
    int after = 0;
    attempt([&](fz_context* c) { after = pdf_was_repaired(c, d); });
    return after && !before;
}

void forbidRepair(Store& s)
{
    if (s.doc)
        s.doc->repair_attempted = 1;
}

namespace {

// `obj` as an object of `to`, its references to objects of the same numbers
// there. Throws through MuPDF.
pdf_obj* rebound(fz_context* c, pdf_document* to, pdf_obj* obj, int depth)
{
    if (depth > 100)
        fz_throw(c, FZ_ERROR_GENERIC, "object nested too deeply");
    if (pdf_is_indirect(c, obj))
        return pdf_new_indirect(c, to, pdf_to_num(c, obj), pdf_to_gen(c, obj));
    if (pdf_is_dict(c, obj)) {
        const int n = pdf_dict_len(c, obj);
        pdf_obj* out = pdf_new_dict(c, to, n);
        fz_try(c)
        {
            for (int i = 0; i < n; ++i)
                pdf_dict_put_drop(c, out, pdf_dict_get_key(c, obj, i),
                                  rebound(c, to, pdf_dict_get_val(c, obj, i), depth + 1));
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
        pdf_obj* out = pdf_new_array(c, to, n);
        fz_try(c)
        {
            for (int i = 0; i < n; ++i)
                pdf_array_push_drop(c, out, rebound(c, to, pdf_array_get(c, obj, i), depth + 1));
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

void replayObject(fz_context* c, pdf_document* from, pdf_document* to, int num)
{
    const pdf_xref_entry* e = pdf_get_xref_entry_no_null(c, from, num);
    if (e->type != 'n' && e->type != 'o') {
        // Deleted since it was read.
        const pdf_xref_entry* there = pdf_get_xref_entry_no_null(c, to, num);
        if (there->type == 'n' || there->type == 'o')
            pdf_delete_object(c, to, num);
        return;
    }
    pdf_obj* obj = pdf_load_object(c, from, num);
    pdf_obj* copy = nullptr;
    pdf_obj* ref = nullptr;
    fz_buffer* buf = nullptr;
    fz_var(copy);
    fz_var(ref);
    fz_var(buf);
    fz_try(c)
    {
        copy = rebound(c, to, obj, 0);
        pdf_update_object(c, to, num, copy);
        if (pdf_obj_num_is_stream(c, from, num)) {
            // The stream's data as its dictionary describes it (decrypted,
            // still compressed).
            buf = pdf_load_raw_stream_number(c, from, num);
            ref = pdf_new_indirect(c, to, num, 0);
            pdf_update_stream(c, to, ref, buf, 1);
        }
    }
    fz_always(c)
    {
        fz_drop_buffer(c, buf);
        pdf_drop_obj(c, ref);
        pdf_drop_obj(c, copy);
        pdf_drop_obj(c, obj);
    }
    fz_catch(c) { fz_rethrow(c); }
}

} // namespace

bool replayChanges(const Store& from, Store& to)
{
    pdf_document* f = from.doc;
    pdf_document* t = to.doc;
    if (!f || !t)
        return false;
    // A file MuPDF repaired, or changed while opening, is not read into the
    // same objects by every reader of its bytes (seen on damaged files
    // after edits: a copy with another page count): such a document is
    // written out for its copy instead.
    if (!from.intact)
        return false;
    return attempt([&](fz_context* c) {
        // Every change is in MuPDF's incremental section, made on the first
        // change.
        if (!pdf_has_unsaved_changes(c, f))
            return;
        const int n = pdf_xref_len(c, f);
        if (pdf_xref_len(c, t) > n)
            fz_throw(c, FZ_ERROR_GENERIC, "not read from the same bytes");
        while (pdf_xref_len(c, t) < n)
            pdf_create_object(c, t);
        for (int num = 1; num < n; ++num)
            if (pdf_xref_is_incremental(c, f, num))
                replayObject(c, f, t, num);
        // The trailer's references (a new information dictionary, say).
        pdf_obj* ft = pdf_trailer(c, f);
        pdf_obj* tt = pdf_trailer(c, t);
        for (pdf_obj* key : {PDF_NAME(Root), PDF_NAME(Info)}) {
            pdf_obj* v = pdf_dict_get(c, ft, key);
            if (!v)
                pdf_dict_del(c, tt, key);
            else if (pdf_to_num(c, v) != pdf_to_num(c, pdf_dict_get(c, tt, key)))
                pdf_dict_put_drop(c, tt, key, rebound(c, t, v, 0));
        }
    });
}

namespace {
enum class Usable { No, Yes, IntactButEmpty, LostInRepair };

// A document whose page tree cannot be counted is not a usable PDF. A file
// whose damage only shows later (a page tree that leads nowhere) gets one
// full repair before it is given up. An intact file may well have no pages;
// a damaged one from which no page could be recovered is given up.
Usable usable(Store& s, bool& repairedBySettling)
{
    pdf_document* d = s.doc;
    int locked = 0;
    if (!attempt([&](fz_context* c) { locked = pdf_needs_password(c, d); }))
        return Usable::No;
    s.locked = locked != 0;
    if (s.locked)
        return Usable::Yes;
    int before = -1;
    const bool countedBefore = attempt([&](fz_context* c) { before = pdf_count_pages(c, d); });
    const bool repairedNow = settle(s);
    repairedBySettling = repairedNow;
    int n = -1;
    const bool counted = attempt([&](fz_context* c) { n = pdf_count_pages(c, d); });
    if (counted && n > 0)
        return Usable::Yes;
    // A repair that found a table without the pages the file's own one led
    // to: the file is read as it stands, as other readers show it, below.
    if (repairedNow && countedBefore && before > 0)
        return Usable::LostInRepair;
    int repaired = 1;
    attempt([&](fz_context* c) { repaired = pdf_was_repaired(c, d); });
    if (repaired)
        return Usable::No;
    int m = -1;
    if (attempt([&](fz_context* c) {
            pdf_repair_xref(c, d);
            m = pdf_count_pages(c, d);
        }) &&
        m > 0)
        return Usable::Yes;
    // The repair found nothing either: an intact file without pages is
    // fine (opened again, without the repair), anything else is not.
    return counted && n == 0 ? Usable::IntactButEmpty : Usable::No;
}

pdf_document* openDocument(const QByteArray& bytes)
{
    pdf_document* d = nullptr;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const size_t len = size_t(bytes.size());
    bool ok = attempt([&](fz_context* c) {
        fz_stream* stm = fz_open_memory(c, data, len);
        fz_try(c)
        {
            d = pdf_open_document_with_stream(c, stm);
            // Scripts in a file never run here.
            pdf_disable_js(c, d);
        }
        fz_always(c) { fz_drop_stream(c, stm); }
        fz_catch(c) { fz_rethrow(c); }
    });
    return ok ? d : nullptr;
}
} // namespace

namespace {

// The state of one walk over a page tree. Kept outside the frames MuPDF may
// unwind: nothing in them has a destructor.
struct TreeWalk {
    static constexpr int kKeys = 4;
    struct Frame {
        pdf_obj* node;
        int next;
        size_t firstLeaf;
        pdf_obj* inherited[kKeys];
    };
    struct Leaf {
        pdf_obj* page;
        pdf_obj* inherited[kKeys];
    };
    std::vector<char> seen; // by object number
    std::vector<Frame> stack;
    std::vector<Leaf> leaves;
    bool damaged = false;
};

pdf_obj* inheritableKey(int k)
{
    switch (k) {
    case 0: return PDF_NAME(MediaBox);
    case 1: return PDF_NAME(CropBox);
    case 2: return PDF_NAME(Rotate);
    default: return PDF_NAME(Resources);
    }
}

constexpr size_t kMaxTreeDepth = 64;
constexpr size_t kMaxPages = 1'000'000;

// Whether MuPDF takes `kid` for an inner node of the tree.
bool isNode(fz_context* c, pdf_obj* kid)
{
    pdf_obj* type = pdf_dict_get(c, kid, PDF_NAME(Type));
    if (type)
        return pdf_name_eq(c, type, PDF_NAME(Pages));
    return pdf_is_array(c, pdf_dict_get(c, kid, PDF_NAME(Kids))) && !pdf_dict_get(c, kid, PDF_NAME(MediaBox));
}

void walkTree(fz_context* c, pdf_document* d, TreeWalk& w)
{
    pdf_obj* top = pdf_dict_getl(c, pdf_trailer(c, d), PDF_NAME(Root), PDF_NAME(Pages), NULL);
    if (!pdf_is_dict(c, top) || !pdf_is_indirect(c, top)) {
        w.damaged = true;
        return;
    }
    w.seen.assign(size_t(std::max(pdf_xref_len(c, d), 0)) + 1, 0);
    const int topNum = pdf_to_num(c, top);
    if (topNum <= 0 || size_t(topNum) >= w.seen.size()) {
        w.damaged = true;
        return;
    }
    w.seen[size_t(topNum)] = 1;
    if (pdf_dict_get(c, top, PDF_NAME(Parent)))
        w.damaged = true; // the walk up from a page would not stop at the top
    TreeWalk::Frame first{top, 0, 0, {}};
    for (int k = 0; k < TreeWalk::kKeys; ++k)
        first.inherited[k] = pdf_dict_get(c, top, inheritableKey(k));
    w.stack.push_back(first);
    while (!w.stack.empty()) {
        pdf_obj* node = w.stack.back().node;
        pdf_obj* kids = pdf_dict_get(c, node, PDF_NAME(Kids));
        const int at = w.stack.back().next;
        if (at >= pdf_array_len(c, kids)) {
            const size_t below = w.leaves.size() - w.stack.back().firstLeaf;
            if (pdf_dict_get_int(c, node, PDF_NAME(Count)) != int(below))
                w.damaged = true;
            w.stack.pop_back();
            continue;
        }
        w.stack.back().next = at + 1;
        pdf_obj* kid = pdf_array_get(c, kids, at);
        if (!pdf_is_dict(c, kid)) {
            w.damaged = true;
            continue;
        }
        if (pdf_is_indirect(c, kid)) {
            const int num = pdf_to_num(c, kid);
            if (num <= 0 || size_t(num) >= w.seen.size() || w.seen[size_t(num)]) {
                w.damaged = true; // a loop, or a node reached twice
                continue;
            }
            w.seen[size_t(num)] = 1;
        } else {
            w.damaged = true; // pages need objects of their own
        }
        pdf_obj* parent = pdf_dict_get(c, kid, PDF_NAME(Parent));
        if (!pdf_is_indirect(c, parent) || pdf_to_num(c, parent) != pdf_to_num(c, node))
            w.damaged = true;
        pdf_obj* inherited[TreeWalk::kKeys];
        for (int k = 0; k < TreeWalk::kKeys; ++k) {
            pdf_obj* own = pdf_dict_get(c, kid, inheritableKey(k));
            inherited[k] = own ? own : w.stack.back().inherited[k];
        }
        if (isNode(c, kid)) {
            if (w.stack.size() >= kMaxTreeDepth) {
                w.damaged = true;
                continue;
            }
            TreeWalk::Frame f{kid, 0, w.leaves.size(), {}};
            for (int k = 0; k < TreeWalk::kKeys; ++k)
                f.inherited[k] = inherited[k];
            w.stack.push_back(f);
        } else {
            if (w.leaves.size() >= kMaxPages) {
                w.damaged = true;
                break;
            }
            TreeWalk::Leaf leaf{kid, {}};
            for (int k = 0; k < TreeWalk::kKeys; ++k)
                leaf.inherited[k] = inherited[k];
            w.leaves.push_back(leaf);
        }
    }
    if (pdf_count_pages(c, d) != int(w.leaves.size()))
        w.damaged = true;
}

void rebuildTree(fz_context* c, pdf_document* d, TreeWalk& w)
{
    pdf_obj* pages = pdf_add_new_dict(c, d, 3);
    fz_try(c)
    {
        pdf_dict_put(c, pages, PDF_NAME(Type), PDF_NAME(Pages));
        pdf_obj* kids = pdf_dict_put_array(c, pages, PDF_NAME(Kids), int(w.leaves.size()));
        for (const TreeWalk::Leaf& leaf : w.leaves) {
            pdf_obj* page = leaf.page;
            for (int k = 0; k < TreeWalk::kKeys; ++k)
                if (!pdf_dict_get(c, page, inheritableKey(k)) && leaf.inherited[k])
                    pdf_dict_put(c, page, inheritableKey(k), leaf.inherited[k]);
            pdf_dict_put(c, page, PDF_NAME(Type), PDF_NAME(Page));
            pdf_dict_del(c, page, PDF_NAME(Kids));
            pdf_dict_put(c, page, PDF_NAME(Parent), pages);
            if (pdf_is_indirect(c, page)) {
                pdf_array_push(c, kids, page);
            } else {
                pdf_obj* ref = pdf_add_object(c, d, page);
                pdf_array_push_drop(c, kids, ref);
            }
        }
        pdf_dict_put_int(c, pages, PDF_NAME(Count), int(w.leaves.size()));
        // Looked up only now: adding objects may have started a new xref
        // section with a trailer of its own.
        pdf_obj* root = pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root));
        pdf_dict_put(c, root, PDF_NAME(Pages), pages);
    }
    fz_always(c) { pdf_drop_obj(c, pages); }
    fz_catch(c) { fz_rethrow(c); }
}

} // namespace

void collectPages(fz_context* c, pdf_document* d, PageWalk& walk)
{
    walk.pages.clear();
    walk.stack.clear();
    pdf_obj* top = pdf_dict_getl(c, pdf_trailer(c, d), PDF_NAME(Root), PDF_NAME(Pages), NULL);
    if (!pdf_is_dict(c, top))
        return;
    walk.seen.assign(size_t(std::max(pdf_xref_len(c, d), 0)) + 1, 0);
    walk.stack.emplace_back(top, 0);
    while (!walk.stack.empty()) {
        pdf_obj* node = walk.stack.back().first;
        const int at = walk.stack.back().second;
        pdf_obj* kids = pdf_dict_get(c, node, PDF_NAME(Kids));
        if (at >= pdf_array_len(c, kids)) {
            walk.stack.pop_back();
            continue;
        }
        walk.stack.back().second = at + 1;
        pdf_obj* kid = pdf_array_get(c, kids, at);
        const int num = pdf_to_num(c, kid);
        if (!pdf_is_dict(c, kid) || num <= 0 || size_t(num) >= walk.seen.size() || walk.seen[size_t(num)])
            continue; // checkPageTree() leaves none of these
        walk.seen[size_t(num)] = 1;
        if (isNode(c, kid)) {
            if (walk.stack.size() < kMaxTreeDepth)
                walk.stack.emplace_back(kid, 0);
        } else if (walk.pages.size() < kMaxPages) {
            walk.pages.push_back(kid);
        }
    }
}

bool checkPageTree(Store& store)
{
    pdf_document* d = store.doc;
    if (!d || store.locked)
        return true;
    TreeWalk walk;
    if (!attempt([&](fz_context* c) { walkTree(c, d, walk); }))
        walk.damaged = true;
    if (!walk.damaged)
        return true;
    if (walk.leaves.empty())
        return false;
    // The pages that could be reached, in a flat tree of their own.
    return attempt([&](fz_context* c) { rebuildTree(c, d, walk); });
}

StorePtr openStore(const QString& path)
{
    // Read the whole file: the document must not change under us when the
    // file is rewritten, and empty or unreadable files fail here.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return nullptr;
    auto s = openStore(bytes);
    if (s)
        s->path = path;
    return s;
}

StorePtr openStore(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    auto s = std::make_shared<Store>();
    // The store keeps the bytes: MuPDF reads from them for as long as the
    // document lives.
    s->bytes = bytes;
    s->doc = openDocument(s->bytes);
    if (!s->doc)
        return nullptr;
    bool settleRepaired = false;
    switch (usable(*s, settleRepaired)) {
    case Usable::No: return nullptr;
    case Usable::Yes:
        if (checkPageTree(*s)) {
            if (!s->locked) {
                int repaired = 1, changed = 1;
                pdf_document* d = s->doc;
                attempt([&](fz_context* c) {
                    repaired = pdf_was_repaired(c, d);
                    changed = pdf_has_unsaved_changes(c, d);
                });
                s->intact = !repaired && !changed;
                s->repaired = repaired || changed; // a page tree made anew is a repair too
            }
            forbidRepair(*s);
            return s;
        }
        // A repair while settling that left no page tree to straighten out.
        if (!settleRepaired)
            return nullptr;
        break;
    case Usable::IntactButEmpty:
    case Usable::LostInRepair: break;
    }
    // Opened again, this time without a repair: objects that cannot be read
    // are missing, as in any document MuPDF has repaired once.
    pdf_document* repaired = s->doc;
    attempt([&](fz_context* c) { pdf_drop_document(c, repaired); });
    s->doc = openDocument(s->bytes);
    if (!s->doc)
        return nullptr;
    forbidRepair(*s);
    settle(*s);
    s->repaired = true;
    return checkPageTree(*s) ? s : nullptr;
}

QRectF toRect(pdf_obj* arr)
{
    fz_rect r = fz_empty_rect;
    if (!attempt([&](fz_context* c) { r = pdf_to_rect(c, arr); }))
        return {};
    const double x0 = std::min(r.x0, r.x1), x1 = std::max(r.x0, r.x1);
    const double y0 = std::min(r.y0, r.y1), y1 = std::max(r.y0, r.y1);
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

pdf_obj* newRect(fz_context* c, pdf_document* d, const QRectF& r)
{
    fz_rect fr{float(r.left()), float(r.top()), float(r.right()), float(r.bottom())};
    return pdf_new_rect(c, d, fr);
}

fz_buffer* newBuffer(fz_context* c, const QByteArray& bytes)
{
    return fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                          size_t(bytes.size()));
}

pdf_obj* addStream(fz_context* c, pdf_document* d, const void* data, size_t size, pdf_obj* dict, bool compressed)
{
    fz_buffer* buf = fz_new_buffer_from_copied_data(c, static_cast<const unsigned char*>(data), size);
    pdf_obj* ref = nullptr;
    fz_try(c) { ref = pdf_add_stream(c, d, buf, dict, compressed ? 1 : 0); }
    fz_always(c) { fz_drop_buffer(c, buf); }
    fz_catch(c) { fz_rethrow(c); }
    return ref;
}

pdf_obj* newImageDict(fz_context* c, pdf_document* d, int w, int h, int bpc, pdf_obj* colorSpace)
{
    pdf_obj* dict = pdf_new_dict(c, d, 8);
    fz_try(c)
    {
        pdf_dict_put(c, dict, PDF_NAME(Type), PDF_NAME(XObject));
        pdf_dict_put(c, dict, PDF_NAME(Subtype), PDF_NAME(Image));
        pdf_dict_put_int(c, dict, PDF_NAME(Width), w);
        pdf_dict_put_int(c, dict, PDF_NAME(Height), h);
        pdf_dict_put_int(c, dict, PDF_NAME(BitsPerComponent), bpc);
        pdf_dict_put(c, dict, PDF_NAME(ColorSpace), colorSpace);
    }
    fz_catch(c)
    {
        pdf_drop_obj(c, dict);
        fz_rethrow(c);
    }
    return dict;
}

pdf_obj* newFormDict(fz_context* c, pdf_document* d, const fz_rect& bbox, pdf_obj* resources)
{
    pdf_obj* dict = pdf_new_dict(c, d, 6);
    fz_try(c)
    {
        pdf_dict_put(c, dict, PDF_NAME(Type), PDF_NAME(XObject));
        pdf_dict_put(c, dict, PDF_NAME(Subtype), PDF_NAME(Form));
        pdf_dict_put_rect(c, dict, PDF_NAME(BBox), bbox);
        if (resources)
            pdf_dict_put(c, dict, PDF_NAME(Resources), resources);
    }
    fz_catch(c)
    {
        pdf_drop_obj(c, dict);
        fz_rethrow(c);
    }
    return dict;
}

QString toQString(pdf_obj* obj)
{
    const char* s = nullptr;
    if (!attempt([&](fz_context* c) { s = pdf_to_text_string(c, obj); }) || !s)
        return {};
    return QString::fromUtf8(s);
}

QByteArray utf8(const QString& s) { return s.toUtf8(); }

QTransform toQt(const fz_matrix& m) { return QTransform(m.a, m.b, m.c, m.d, m.e, m.f); }

fz_matrix toFz(const QTransform& t)
{
    return fz_make_matrix(float(t.m11()), float(t.m12()), float(t.m21()), float(t.m22()), float(t.dx()), float(t.dy()));
}

pdf_obj* resolved(pdf_obj* o)
{
    pdf_obj* r = nullptr;
    attempt([&](fz_context* c) { r = pdf_resolve_indirect(c, o); });
    return r;
}

int pageRotation(pdf_obj* pageObj)
{
    int rot = 0;
    attempt([&](fz_context* c) { rot = pdf_to_int(c, pdf_dict_get_inheritable(c, pageObj, PDF_NAME(Rotate))); });
    int r = rot % 360;
    if (r < 0)
        r += 360;
    return (r / 90) * 90;
}

QRectF inheritedBox(pdf_obj* pageObj, pdf_obj* key)
{
    pdf_obj* box = nullptr;
    attempt([&](fz_context* c) { box = pdf_dict_get_inheritable(c, pageObj, key); });
    if (!box)
        return {};
    return toRect(box);
}

} // namespace mu
