/*
 * Wraps one page dictionary of a MuPDF document: it makes pages, moves and copies them between
 * stores, extracts their text and records them as display lists. A page holds one reference to its
 * dictionary and the store of that document, and both are replaced together in rebind().
 * Annotations are read from /Annots on first use; from then on the wrapper list and the array are
 * changed side by side. Edits go through touch(), whose revision numbers let drawing() reuse
 * recorded content. MuPDF calls run in attempt(), which reports failure as false, or in check(),
 * which throws.
 */
#include "PdfPage.h"

#include "MuPdf.h"
#include "CopyMap.h"
#include "PdfAnnotation.h"
#include "PdfCanvas.h"
#include "PdfDocument.h"
#include "PdfText.h"

#include <cmath>
#include <set>
#include <limits>

using namespace mu;

namespace {

// A one-page document holding `pageObj` (already in `store`) in its tree.
void addToTree(const StorePtr& store, pdf_obj* pageObj)
{
    pdf_document* d = store->doc;
    // Position -1 appends to the page tree. A failure leaves as an exception.
    check([&](fz_context* c) { pdf_insert_page(c, d, -1, pageObj); });
}

// Makes a page dictionary in `store` from content and resources.
pdf_obj* makePage(fz_context* c, pdf_document* d, const QRectF& media, const QByteArray& content, pdf_obj* resources)
{
    // Runs inside the caller's error frame: the buffer is dropped on success and failure, and an
    // error travels on to the caller.
    fz_buffer* buf = newBuffer(c, content);
    pdf_obj* page = nullptr;
    fz_try(c)
    {
        // fz_rect takes corners, not a size: a box at (10, 20) of 100 x 50 becomes {10, 20, 110,
        // 70}.
        fz_rect r{float(media.left()), float(media.top()), float(media.right()), float(media.bottom())};
        // The new page object is not in the page tree yet; the caller gets a reference to it and
        // decides where it goes.
        page = pdf_add_page(c, d, r, 0, resources, buf);
    }
    fz_always(c) { fz_drop_buffer(c, buf); }
    fz_catch(c) { fz_rethrow(c); }
    return page;
}

} // namespace

// The content revision starts equal to the revision. It copies m_revision, so m_revision has to be
// declared before it in the class.
PdfPage::PdfPage() : m_id(nextPageId()), m_revision(nextRevision()), m_contentRevision(m_revision) {}

PdfPage::~PdfPage()
{
    // Dropped in the body, while m_store is still a live member, so the document outlives this
    // reference to one of its objects.
    if (m_obj) {
        fz_context* c = ctx();
        pdf_drop_obj(c, m_obj);
    }
}

// The caller hands over a reference of its own and must not drop it afterwards, unlike with
// rebind(), which keeps a new one. The page belongs to no PdfDocument until setDocument() is
// called, so index() is -1 till then.
PdfPagePtr PdfPage::make(StorePtr store, pdf_obj* obj)
{
    PdfPagePtr p(new PdfPage);
    p->m_store = std::move(store);
    p->m_obj = obj; // takes the reference
    return p;
}

PdfPagePtr PdfPage::blank(const QRectF& mediaBox)
{
    StorePtr s = newStore();
    if (!s || mediaBox.isEmpty())
        return nullptr;
    pdf_obj* page = nullptr;
    pdf_document* d = s->doc;
    if (!attempt([&](fz_context* c) {
            pdf_obj* res = pdf_new_dict(c, d, 1);
            fz_try(c) { page = makePage(c, d, mediaBox, QByteArray(), res); }
            // The page refers to the resources by now, so the local reference goes whether or not
            // makePage() succeeded.
            fz_always(c) { pdf_drop_obj(c, res); }
            fz_catch(c) { fz_rethrow(c); }
        }))
        return nullptr;
    addToTree(s, page);
    return make(s, page);
}

// The page gets a store of its own and shows the picture as its only content. Null for a null
// image, an empty box or any failure on the way.
PdfPagePtr PdfPage::fromImage(const QImage& image, const QRectF& mediaBox, double quality, bool upscale)
{
    if (image.isNull() || mediaBox.isEmpty())
        return nullptr;
    StorePtr s = newStore();
    if (!s)
        return nullptr;
    // Fit the picture into the box, keeping its proportions, centred.
    const double iw = image.width(), ih = image.height();
    // The smaller ratio fits both sides: a picture of 1224 x 792 in a box of 612 x 792 gives
    // min(0.5, 1) = 0.5, so it is drawn 612 x 396 with 198 left free above and below.
    double scale = std::min(mediaBox.width() / iw, mediaBox.height() / ih);
    // Without upscaling one pixel takes at most one unit: a picture of 100 x 100 in the same box
    // stays 100 x 100 instead of growing to 612.
    if (!upscale)
        scale = std::min(scale, 1.0);
    const double w = iw * scale, h = ih * scale;
    const QRectF target(mediaBox.center().x() - w / 2, mediaBox.center().y() - h / 2, w, h);
    try {
        PdfCanvas canvas(s->doc, s.get());
        canvas.drawImage(image, target, quality);
        pdf_obj* res = canvas.resources();
        pdf_obj* page = nullptr;
        pdf_document* d = s->doc;
        const QByteArray content = canvas.content();
        check([&](fz_context* c) { page = makePage(c, d, mediaBox, content, res); });
        addToTree(s, page);
        return make(s, page);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The link is weak: a page does not keep its document alive, and the result is null for a
// free-standing page or once the document is gone.
PdfDocumentPtr PdfPage::document() const { return m_doc.lock(); }

// The position in the PdfDocument's own list, as opposed to storeIndex(), which asks the page tree
// of the store. It is -1 without a document.
int PdfPage::index() const
{
    auto d = m_doc.lock();
    return d ? d->indexOf(this) : -1;
}

void PdfPage::setDocument(const PdfDocumentPtr& doc) { m_doc = doc; }

PageGeometry PdfPage::geometry() const
{
    PageGeometry g;
    g.mediaBox = inheritedBox(m_obj, PDF_NAME(MediaBox));
    // No usable media box (missing, empty, degenerate): Letter, as MuPDF and
    // other readers take it.
    if (g.mediaBox.isEmpty() || !std::isfinite(g.mediaBox.width()) || !std::isfinite(g.mediaBox.height()))
        g.mediaBox = QRectF(0, 0, 612, 792);
    // A crop box counts only where it overlaps the media box: one from (-10, -10) to (600, 800) on
    // a Letter page becomes (0, 0) to (600, 792). A missing one, or one wholly outside, gives the
    // media box, so the result is not empty.
    QRectF crop = inheritedBox(m_obj, PDF_NAME(CropBox));
    g.cropBox = crop.isNull() ? g.mediaBox : crop.intersected(g.mediaBox);
    if (g.cropBox.isEmpty())
        g.cropBox = g.mediaBox;
    g.rotation = pageRotation(m_obj);
    return g;
}

QRectF PdfPage::mediaBox() const { return geometry().mediaBox; }
QRectF PdfPage::cropBox() const { return geometry().cropBox; }
int PdfPage::rotation() const { return pageRotation(m_obj); }

void PdfPage::setCropBox(const QRectF& box)
{
    // A box with negative width or height is turned the right way round first; only one that is
    // still empty removes the entry. After a removal a crop box inherited from the page tree
    // applies, or else the media box. The box is stored unclipped, as geometry() does the
    // clipping.
    const QRectF b = box.normalized();
    const bool remove = b.isEmpty();
    pdf_obj* obj = m_obj;
    attempt([&](fz_context* c) {
        if (remove) {
            pdf_dict_del(c, obj, PDF_NAME(CropBox));
            return;
        }
        fz_rect r{float(b.left()), float(b.top()), float(b.right()), float(b.bottom())};
        pdf_dict_put_rect(c, obj, PDF_NAME(CropBox), r);
    });
    touch();
}

void PdfPage::setRotation(int degrees)
{
    const int r = PageGeometry::normalizedRotation(degrees);
    pdf_obj* obj = m_obj;
    // Written on the page itself, where it overrides a rotation inherited from the page tree.
    attempt([&](fz_context* c) { pdf_dict_put_int(c, obj, PDF_NAME(Rotate), r); });
    touch();
}

// The position in the store's page tree, or -1 when the page is not in it or MuPDF fails. If a
// free-standing page with object number 12 is reported as number 0 while the first page of the
// tree is object 4, the numbers differ and the result is -1.
int PdfPage::storeIndex() const
{
    int n = -1;
    pdf_document* d = m_store->doc;
    pdf_obj* obj = m_obj;
    attempt([&](fz_context* c) {
        n = pdf_lookup_page_number(c, d, obj);
        // A page outside the tree (no /Parent) is reported as number 0:
        // only a number that leads back to this very page counts.
        if (n >= 0 && pdf_to_num(c, pdf_lookup_page_obj(c, d, n)) != pdf_to_num(c, obj))
            n = -1;
    });
    return n;
}

// Gives the page a one-page document of its own while this PdfPage, its id and its annotation
// wrappers stay the same for whoever holds them. It throws on failure, and since rebind() comes
// after the steps that can fail, the page is then still bound to its old store.
void PdfPage::moveToHolder()
{
    StorePtr holder = newStore();
    if (!holder)
        throw Error("out of memory");
    // Held for the whole call, so the old document outlives the old page object that rebind()
    // drops.
    const StorePtr src = m_store;
    pdf_obj* srcObj = m_obj;
    CopiedPages copied = mu::copyPages(src->doc, holder->doc, {srcObj});
    pdf_obj* copy = copied.pages.front();
    const std::vector<PageCopier::AnnotPair>& map = copied.annotations;
    std::vector<pdf_obj*> annots;
    // One entry per loaded annotation, in the order of m_annots, because rebind() pairs the two by
    // index. An annotation the copy left out has a null entry.
    for (pdf_obj* a : annotationObjects())
        annots.push_back(copiedAnnotation(map, a));
    try {
        addToTree(holder, copy);
    } catch (...) {
        pdf_drop_obj(ctx(), copy);
        throw;
    }
    rebind(holder, copy, annots);
    pdf_drop_obj(ctx(), copy); // rebind() keeps its own reference
    // The copy is not a page of the former document, so the link to it must go as well.
    m_doc.reset();
}

// withMuPage() needs a page that is in a page tree, and one fresh from redrawn() is not. A page
// already in a tree stays where it is; otherwise the move replaces the store and the objects, so
// pointers fetched earlier must be fetched again.
void PdfPage::makeLoadable()
{
    if (storeIndex() < 0)
        moveToHolder();
}

// `annotObjs` runs parallel to m_annots and matters only when the annotations are loaded;
// otherwise they are read later from the new dictionary.
void PdfPage::rebind(StorePtr store, pdf_obj* obj, const std::vector<pdf_obj*>& annotObjs)
{
    fz_context* c = ctx();
    pdf_obj* old = m_obj;
    // The new object is kept before the old one is dropped, so passing the object the page already
    // has does no harm.
    m_obj = pdf_keep_obj(c, obj);
    m_store = std::move(store);
    pdf_drop_obj(c, old);
    // The content revision changes too, so a drawing recorded from the old object is not reused.
    touch(true);
    if (m_annotsLoaded) {
        std::vector<PdfAnnotationPtr> kept;
        // With objects {A, null, C} the first and third wrappers are moved to the new store, and
        // the second loses its page and leaves the list.
        for (size_t i = 0; i < m_annots.size(); ++i) {
            if (i < annotObjs.size() && annotObjs[i]) {
                m_annots[i]->rebind(m_store, annotObjs[i]);
                kept.push_back(m_annots[i]);
            } else {
                m_annots[i]->m_page.reset(); // dropped by the copy (a link to nowhere)
            }
        }
        m_annots = kept;
    }
}

// Borrowed pointers in the order of m_annots, for callers that match results by index; they are
// not to be dropped.
std::vector<pdf_obj*> PdfPage::annotationObjects() const
{
    std::vector<pdf_obj*> v;
    if (!m_annotsLoaded) {
        // Not loaded yet: nothing to rebind, the objects are read afresh.
        return v;
    }
    for (const auto& a : m_annots)
        v.push_back(a->object());
    return v;
}

// Fills the wrapper list once. Although const, it may write to the document, as inline annotations
// are turned into indirect objects.
void PdfPage::loadAnnotations() const
{
    if (m_annotsLoaded)
        return;
    // Set before reading, so a failure is not retried on every call; the annotations collected up
    // to that point are still wrapped below.
    m_annotsLoaded = true;
    std::vector<pdf_obj*> objs;
    pdf_obj* page = m_obj;
    pdf_document* d = m_store->doc;
    attempt([&](fz_context* c) {
        pdf_obj* arr = pdf_dict_get(c, page, PDF_NAME(Annots));
        const int n = pdf_array_len(c, arr);
        for (int i = 0; i < n; ++i) {
            pdf_obj* a = pdf_array_get(c, arr, i);
            if (!pdf_is_dict(c, a))
                continue;
            if (!pdf_is_indirect(c, a)) {
                // Annotations written inline get an object of their own, so
                // that they have an identity.
                pdf_obj* ref = pdf_add_object(c, d, a);
                // The array takes over the reference, so the pointer is read back from the array
                // as a borrowed one.
                pdf_array_put_drop(c, arr, i, ref);
                a = pdf_array_get(c, arr, i);
            }
            // Each object is held here until its wrapper exists, and released right after.
            objs.push_back(pdf_keep_obj(c, a));
        }
    });
    // Needs the page to be owned by a shared pointer, as one from make() is; shared_from_this()
    // throws otherwise.
    auto self = std::const_pointer_cast<PdfPage>(shared_from_this());
    fz_context* c = ctx();
    for (pdf_obj* o : objs) {
        auto a = PdfAnnotation::wrap(m_store, o);
        pdf_drop_obj(c, o);
        a->m_page = self;
        m_annots.push_back(a);
    }
}

QList<PdfAnnotationPtr> PdfPage::annotations() const
{
    loadAnnotations();
    // A copy of the list, so a caller may add or remove annotations while looping over it.
    return QList<PdfAnnotationPtr>(m_annots.begin(), m_annots.end());
}

// Moves the annotation to the end of this page. It leaves its previous page first, as an
// annotation has one page at most, and is copied when that page lives in another store. A failed
// copy or insertion throws, and by then the annotation has already left its old page.
void PdfPage::addAnnotation(const PdfAnnotationPtr& annotation)
{
    if (!annotation)
        return;
    // Loading has to come before the insertion: a later first load would find the new entry in
    // /Annots and wrap it a second time.
    loadAnnotations();
    if (auto other = annotation->page()) {
        if (other.get() == this)
            return;
        other->removeAnnotation(annotation);
    }
    if (annotation->store() != m_store) {
        // Copy the dictionary (and its appearance) into this page's document.
        const StorePtr src = annotation->store();
        pdf_obj* srcObj = annotation->object();
        pdf_document* dst = m_store->doc;
        pdf_obj* ref = nullptr;
        pdf_obj* destKey = nullptr;
        pdf_obj* destValue = nullptr;
        auto copyIn = [&](fz_context* c) {
            // Entries are deleted from this copy only, so the source dictionary stays whole.
            pdf_obj* shallow = pdf_copy_dict(c, srcObj);
            pdf_obj* grafted = nullptr;
            pdf_graft_map* map = nullptr;
            // MuPDF errors leave by longjmp; fz_var() makes sure fz_always sees the values
            // assigned inside the block.
            fz_var(grafted);
            fz_var(map);
            fz_try(c)
            {
                // These entries lead to the old page, to another annotation and to a parent
                // object. Grafting follows references, so leaving them in would copy those objects
                // too.
                pdf_dict_del(c, shallow, PDF_NAME(P));
                pdf_dict_del(c, shallow, PDF_NAME(Popup));
                pdf_dict_del(c, shallow, PDF_NAME(Parent));
                // A destination leads to a page of the source document:
                // copying it would pull that page (its content, the page
                // tree) along. It stays behind (see leaveDestination()).
                pdf_obj* action = pdf_dict_get(c, srcObj, PDF_NAME(A));
                if (pdf_obj* dest = pdf_dict_get(c, srcObj, PDF_NAME(Dest))) {
                    destKey = PDF_NAME(Dest);
                    // This reference outlives the copying: it is dropped when the copy fails and
                    // passed to leaveDestination() when it succeeds. Actions other than GoTo, such
                    // as a web link, stay in the dictionary and are copied along.
                    destValue = pdf_keep_obj(c, dest);
                    pdf_dict_del(c, shallow, PDF_NAME(Dest));
                } else if (action && pdf_name_eq(c, pdf_dict_get(c, action, PDF_NAME(S)), PDF_NAME(GoTo))) {
                    destKey = PDF_NAME(A);
                    destValue = pdf_keep_obj(c, action);
                    pdf_dict_del(c, shallow, PDF_NAME(A));
                }
                // The map remembers what has been copied, so an object reached twice, such as a
                // font used by two appearance streams, arrives once.
                map = pdf_new_graft_map(c, dst);
                grafted = pdf_graft_mapped_object(c, map, shallow);
                // Gives the copy an object number in this document; removeAnnotation() finds its
                // entry by that number.
                ref = pdf_add_object(c, dst, grafted);
            }
            fz_always(c)
            {
                pdf_drop_graft_map(c, map);
                pdf_drop_obj(c, grafted);
                pdf_drop_obj(c, shallow);
            }
            fz_catch(c) { fz_rethrow(c); }
        };
        try {
            check(copyIn);
        } catch (...) {
            pdf_drop_obj(ctx(), destValue);
            throw;
        }
        annotation->rebind(m_store, ref);
        pdf_drop_obj(ctx(), ref);
        if (destValue)
            annotation->leaveDestination(src, destKey, destValue);
    }
    annotation->restoreDestination();
    pdf_obj* page = m_obj;
    pdf_obj* a = annotation->object();
    pdf_document* d = m_store->doc;
    // The file's array comes first and the wrapper list after it: if this throws, m_annots is
    // still as it was.
    check([&](fz_context* c) {
        pdf_obj* arr = pdf_dict_get(c, page, PDF_NAME(Annots));
        if (!pdf_is_array(c, arr))
            arr = pdf_dict_put_array(c, page, PDF_NAME(Annots), 4);
        pdf_array_push(c, arr, a);
        pdf_dict_put(c, a, PDF_NAME(P), page);
        (void)d;
    });
    m_annots.push_back(annotation);
    annotation->m_page = std::const_pointer_cast<PdfPage>(shared_from_this());
    touch();
    // Comes last, when the annotation already has its new store, object and page.
    if (annotation->m_synthesise)
        annotation->updateAppearance();
}

// Takes the annotation off the page but leaves the wrapper and its object intact, so it can be
// added again here or elsewhere. Nothing happens, and no revision is used up, when it is not on
// this page.
void PdfPage::removeAnnotation(const PdfAnnotationPtr& annotation)
{
    if (!annotation)
        return;
    loadAnnotations();
    auto it = std::find(m_annots.begin(), m_annots.end(), annotation);
    if (it == m_annots.end())
        return;
    pdf_obj* page = m_obj;
    const int num = pdf_to_num(ctx(), annotation->object());
    attempt([&](fz_context* c) {
        pdf_obj* arr = pdf_dict_get(c, page, PDF_NAME(Annots));
        // Compared by object number, and counted down because a deletion shifts what follows: in
        // [5, 7, 7] removing 7 deletes index 2, then index 1. An entry listed twice thus goes
        // completely.
        for (int i = pdf_array_len(c, arr) - 1; i >= 0; --i)
            if (pdf_to_num(c, pdf_array_get(c, arr, i)) == num)
                pdf_array_delete(c, arr, i);
    });
    m_annots.erase(it);
    annotation->m_page.reset();
    touch();
}

// An independent page with its own id in its own one-page document; it belongs to no PdfDocument,
// and its annotations are wrapped afresh on first use. Null when copying fails.
PdfPagePtr PdfPage::copy() const
{
    StorePtr holder = newStore();
    if (!holder)
        return nullptr;
    const StorePtr src = m_store;
    pdf_obj* srcObj = m_obj;
    pdf_obj* obj = nullptr;
    try {
        obj = mu::copyPages(src->doc, holder->doc, {srcObj}).pages.front();
    } catch (const Error&) {
        return nullptr;
    }
    pdf_document* hd = holder->doc;
    if (!attempt([&](fz_context* c) { pdf_insert_page(c, hd, -1, obj); })) {
        pdf_drop_obj(ctx(), obj);
        return nullptr;
    }
    return make(holder, obj);
}

// Loads the page for the length of one callback. `fn` must not keep the page it is given, as it is
// dropped on return. False when the page is in no tree, or when loading or `fn` raises a MuPDF
// error.
bool PdfPage::withMuPage(void (*fn)(fz_context*, pdf_page*, void*), void* data) const
{
    // Only a page in the tree can be loaded. One outside it is never put in
    // for a moment: that would change the document, and on damaged trees
    // MuPDF's insertion does not come back.
    const int at = storeIndex();
    if (at < 0)
        return false;
    pdf_document* d = m_store->doc;
    return attempt([&](fz_context* c) {
        pdf_page* p = pdf_load_page(c, d, at);
        fz_try(c) { fn(c, p, data); }
        fz_always(c) { fz_drop_page(c, &p->super); }
        fz_catch(c) { fz_rethrow(c); }
    });
}

// With both numbers at 5 and 6 next, touch(false) leaves 6 and 5: drawing() then keeps the
// recorded content and only records the annotations again. touch(true) leaves 6 and 6, and the
// content is recorded anew as well.
void PdfPage::touch(bool content)
{
    m_revision = nextRevision();
    if (content)
        m_contentRevision = m_revision;
}

// Runs the content through MuPDF's text device, joins split lines and then feeds the characters to
// the result one UTF-16 unit at a time. A failure gives an empty text page that still knows its
// page.
PdfTextPage PdfPage::textPage() const
{
    PdfTextPage result;
    auto self = std::const_pointer_cast<PdfPage>(shared_from_this());
    result.setPage(self);
    fz_stext_page* stext = nullptr;
    fz_matrix pageCtm = fz_identity;
    pdf_document* d = m_store->doc;
    pdf_obj* obj = m_obj;
    // Straight from the page object, as drawing does: the page need not be
    // in a page tree, and nothing is changed.
    const bool ok = attempt([&](fz_context* c) {
        fz_rect bounds;
        pdf_page_obj_transform(c, obj, &bounds, &pageCtm);
        // Text anywhere on the media box, not only inside the crop box.
        fz_rect media =
            fz_transform_rect(pdf_to_rect(c, pdf_dict_get_inheritable(c, obj, PDF_NAME(MediaBox))), pageCtm);
        stext = fz_new_stext_page(c, media);
        fz_device* dev = nullptr;
        fz_var(dev);
        fz_try(c)
        {
            fz_stext_options opts{};
            // Ligatures stay single characters, as drawn, and white space keeps its own characters
            // instead of all becoming plain spaces.
            opts.flags = FZ_STEXT_PRESERVE_LIGATURES | FZ_STEXT_PRESERVE_WHITESPACE;
            dev = fz_new_stext_device(c, stext, &opts);
            runPageContents(c, d, obj, dev, pageCtm);
            // Closing flushes what the device still holds; dropping it alone does not finish the
            // text.
            fz_close_device(c, dev);
        }
        fz_always(c) { fz_drop_device(c, dev); }
        fz_catch(c)
        {
            fz_drop_stext_page(c, stext);
            stext = nullptr;
            fz_rethrow(c);
        }
    });
    if (!ok || !stext)
        return result;

    // MuPDF reports positions in its transformed page space; the inverse brings them back to the
    // space of the page dictionary, where boxes and annotation rectangles are given.
    const QTransform toUser = toQt(pageCtm).inverted();
    // Lines in reading order; MuPDF sometimes splits one visual line in two,
    // so lines on the same baseline that follow each other are joined.
    struct Glyph {
        char32_t c;
        QRectF box;
        QLineF baseline;
        double size = 0;
    };
    struct Line {
        QList<Glyph> chars;
        // Baseline and height are in MuPDF's transformed space, for comparing lines with each
        // other, while the box is in page space.
        double baseline;
        double height;
        QRectF box;
    };
    std::vector<Line> lines;
    for (fz_stext_block* b = stext->first_block; b; b = b->next) {
        if (b->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line* l = b->u.t.first_line; l; l = l->next) {
            Line line;
            line.baseline = 0;
            line.height = 0;
            for (fz_stext_char* ch = l->first_char; ch; ch = ch->next) {
                fz_rect r = fz_rect_from_quad(ch->quad);
                const QRectF box = toUser.mapRect(QRectF(QPointF(r.x0, r.y0), QPointF(r.x1, r.y1)));
                const QPointF origin(ch->origin.x, ch->origin.y);
                // The lower edge of the glyph's quad as a vector, so the baseline keeps the
                // direction of slanted or turned text, which a plain rectangle would lose.
                const QPointF advance(ch->quad.lr.x - ch->quad.ll.x, ch->quad.lr.y - ch->quad.ll.y);
                line.chars.append({char32_t(ch->c), box, toUser.map(QLineF(origin, origin + advance)), ch->size});
                line.baseline = ch->origin.y;
                line.height = std::max<double>(line.height, r.y1 - r.y0);
                line.box |= box;
            }
            // A line without characters would otherwise break the first() and last() calls below.
            if (line.chars.isEmpty())
                continue;
            if (!lines.empty()) {
                Line& prev = lines.back();
                // The tolerance grows with the text: at height 12 it is 3, so baselines at 100 and
                // 102 count as one line and 100 and 104 do not.
                const bool sameBaseline = std::abs(prev.baseline - line.baseline) < 0.25 * std::max(1.0, line.height);
                // Only text running left to right is joined, and only across a moderate gap: at
                // height 12 the next piece may start up to 1 before the end of the previous one
                // and less than 36 after it. Columns further apart stay separate lines.
                const bool follows = l->dir.x > 0.99 && line.box.left() >= prev.box.right() - 1 &&
                                     line.box.left() - prev.box.right() < 3 * std::max(1.0, line.height);
                if (sameBaseline && follows) {
                    // The space put between two pieces has no box, baseline or size, as nothing
                    // was drawn there.
                    if (prev.chars.last().c != U' ' && line.chars.first().c != U' ')
                        prev.chars.append({U' ', QRectF(), QLineF(), 0});
                    prev.chars.append(line.chars);
                    prev.box |= line.box;
                    continue;
                }
            }
            lines.push_back(line);
        }
    }
    fz_drop_stext_page(ctx(), stext);

    for (size_t li = 0; li < lines.size(); ++li) {
        if (li > 0) {
            // Line breaks go between lines only, so the text has none at its end. Being in no
            // line, they carry index -1 and an empty box.
            result.appendChar(QLatin1Char('\n'), QRectF(), -1);
        }
        result.newLine();
        for (const Glyph& g : lines[li].chars) {
            const char32_t cp = g.c;
            if (QChar::requiresSurrogates(cp)) {
                // Both halves of a surrogate pair get the same box, so an index into the UTF-16
                // text is also an index into the boxes: U+1D400 takes two units and two entries.
                result.appendChar(QChar(QChar::highSurrogate(cp)), g.box, int(li), g.baseline, g.size);
                result.appendChar(QChar(QChar::lowSurrogate(cp)), g.box, int(li), g.baseline, g.size);
            } else {
                result.appendChar(QChar(char16_t(cp)), g.box, int(li), g.baseline, g.size);
            }
        }
    }
    return result;
}

QString PdfPage::text() const { return textPage().text(); }

// Content and annotations are recorded apart. The content of `previous` is reused when page,
// content revision and media box all match, the media box because the list was recorded for it;
// the annotations are recorded on each call.
PdfPageDrawing PdfPage::drawing(const PdfPageDrawing* previous) const
{
    PdfPageDrawing out;
    out.page = m_id;
    out.revision = m_revision;
    out.contentRevision = m_contentRevision;
    out.geometry = geometry();
    const QRectF media = out.geometry.mediaBox;
    if (previous && previous->page == m_id && previous->contentRevision == m_contentRevision &&
        !previous->content.isNull() && previous->geometry.mediaBox == media) {
        out.content = previous->content;
    } else {
        pdf_document* d = m_store->doc;
        pdf_obj* obj = m_obj;
        fz_display_list* list = nullptr;
        if (attempt([&](fz_context* c) { list = recordPageContents(c, d, obj, media); }))
            out.content = PdfDisplayList(list);
    }
    // Without content there is nothing to lay annotations over, so the drawing stays empty.
    if (out.content.isNull())
        return out;
    out.annotations = PdfDisplayList(recordAnnotations());
    return out;
}

// Returns a list the caller owns, or null when no annotation is to be drawn or the recording
// fails.
fz_display_list* PdfPage::recordAnnotations() const
{
    loadAnnotations();
    // The annotations in the order MuPDF draws them: the others first, then
    // the form widgets.
    std::vector<pdf_obj*> shown;
    std::vector<pdf_obj*> widgets;
    // The drawn annotations without an appearance stream. While this is empty, the costly loading
    // of the page below is skipped.
    std::set<pdf_obj*> lacking;
    for (const auto& a : m_annots) {
        pdf_obj* o = a->object();
        int drawn = 0, widget = 0, none = 0;
        attempt([&](fz_context* c) {
            drawn = annotationIsDrawn(c, o);
            widget = pdf_name_eq(c, pdf_dict_get(c, o, PDF_NAME(Subtype)), PDF_NAME(Widget));
            none = drawn && !annotationAppearance(c, o);
        });
        if (!drawn)
            continue;
        (widget ? widgets : shown).push_back(o);
        if (none)
            lacking.insert(o);
    }
    shown.insert(shown.end(), widgets.begin(), widgets.end());
    if (shown.empty())
        return nullptr;
    const QRectF media = geometry().mediaBox;
    // What has no appearance of its own gets the one MuPDF makes when it
    // loads the page (notes, highlights and fields from other programs).
    // Some of those MuPDF writes into the file; the others (the fields of a
    // form that asks the reader to draw them) live only with the loaded
    // page, so they are recorded while it is loaded.
    struct Synthesis {
        const std::vector<pdf_obj*>* shown;
        const std::set<pdf_obj*>* lacking;
        QRectF media;
        bool update;
        // Parallel to `shown`: a drawing for the annotation at that index, or null when it has
        // none prepared. The lists are owned here and dropped at the end.
        std::vector<fz_display_list*> ready;
    } synthesis{&shown, &lacking, media, m_synthesisedAt != m_revision, storedValueDrawings(shown, media)};
    if (!lacking.empty()) {
        // The written ones once per revision (the canvas and the sidebar
        // each ask for the same drawing).
        m_synthesisedAt = m_revision;
        withMuPage(
            [](fz_context* c, pdf_page* p, void* data) {
                auto* s = static_cast<Synthesis*>(data);
                // May add appearance streams to the annotations, which is why the loop below looks
                // for an appearance again instead of relying on `lacking` alone.
                if (s->update)
                    pdf_update_page(c, p);
                for (size_t i = 0; i < s->shown->size(); ++i) {
                    pdf_obj* o = (*s->shown)[i];
                    if (s->ready[i] || !s->lacking->count(o) || annotationAppearance(c, o))
                        continue;
                    // Each annotation has its own error frame, so one that cannot be drawn is left
                    // out without stopping the others.
                    fz_try(c) { s->ready[i] = recordLoadedAppearance(c, p, o, s->media); }
                    fz_catch(c) { s->ready[i] = nullptr; }
                }
            },
            &synthesis);
    }
    pdf_document* d = m_store->doc;
    pdf_obj* page = m_obj;
    fz_display_list* list = nullptr;
    pdf_obj** objs = shown.data();
    const size_t count = shown.size();
    fz_display_list* const* ready = synthesis.ready.data();
    attempt([&](fz_context* c) { list = recordPageAnnotations(c, d, page, media, objs, count, ready); });
    // The prepared lists are released even when the recording failed; dropping a null entry does
    // nothing.
    attempt([&](fz_context* c) {
        for (fz_display_list* l : synthesis.ready)
            fz_drop_display_list(c, l);
    });
    return list;
}

// Records the whole page for this one picture. To render repeatedly, keep a drawing() and render
// from that.
QImage PdfPage::render(const PdfRenderOptions& o, qint64 maxPixels) const { return drawing().render(o, maxPixels); }

namespace {

// The matrix that maps an appearance stream's bounding box (after its own
// /Matrix) onto the annotation's rectangle.
fz_matrix appearanceToRect(fz_context* c, pdf_obj* ap, const fz_rect& rect)
{
    // For a box of 0 0 100 50, no matrix and a rectangle of 10 20 60 45, both scales are 0.5: the
    // corner (100, 50) goes to (50, 25) and then, moved by (10, 20), to (60, 45).
    fz_rect bbox = pdf_dict_get_rect(c, ap, PDF_NAME(BBox));
    fz_matrix matrix = pdf_dict_get_matrix(c, ap, PDF_NAME(Matrix));
    fz_rect tb = fz_transform_rect(bbox, matrix);
    const float w = tb.x1 - tb.x0, h = tb.y1 - tb.y0;
    // A box without width or height would divide by zero; that direction is left unscaled.
    const float sx = w != 0 ? (rect.x1 - rect.x0) / w : 1;
    const float sy = h != 0 ? (rect.y1 - rect.y0) / h : 1;
    // fz_concat() applies its left matrix first: move to the origin, scale, then move to the
    // rectangle.
    return fz_concat(fz_translate(-tb.x0, -tb.y0), fz_concat(fz_scale(sx, sy), fz_translate(rect.x0, rect.y0)));
}

// /N is either the stream itself or a dictionary of states, such as those of a check box, from
// which /AS picks one. Null when the chosen state has no stream. The result is borrowed from the
// annotation.
pdf_obj* normalAppearance(fz_context* c, pdf_obj* annot)
{
    pdf_obj* n = pdf_dict_getl(c, annot, PDF_NAME(AP), PDF_NAME(N), NULL);
    if (pdf_is_stream(c, n))
        return n;
    if (pdf_is_dict(c, n)) {
        pdf_obj* as = pdf_dict_get(c, annot, PDF_NAME(AS));
        pdf_obj* s = pdf_dict_get(c, n, as);
        if (pdf_is_stream(c, s))
            return s;
    }
    return nullptr;
}

} // namespace

// Builds a new page showing the old content, then the annotations `bake` accepts, then what
// `extra` draws. This page is unchanged. The new one has its origin at (0, 0), no annotations of
// its own and rotation 0, so anything else to be carried over is up to the caller. Null on
// failure.
PdfPagePtr PdfPage::redrawn(const std::function<bool(const PdfAnnotation&)>& bake,
                            const std::function<void(PdfCanvas&)>& extra) const
{
    const PageGeometry g = geometry();
    const QRectF media = g.mediaBox;
    if (media.isEmpty())
        return nullptr;
    // The new page is made in this page's own document, outside its page
    // tree: the old content keeps using the document's fonts, pictures and
    // other resources instead of bringing copies of them, and a redrawn page
    // put in place of the old one costs only its new content. Until it is put
    // somewhere it is free-standing (in no document's page list).
    const StorePtr out = m_store;
    QList<PdfAnnotationPtr> baked;
    if (bake)
        for (const auto& a : annotations())
            if (!a->isHidden() && bake(*a))
                baked.append(a);

    try {
        PdfCanvas canvas(out->doc, out.get());
        const StorePtr src = m_store;
        pdf_obj* srcPage = m_obj;
        pdf_document* dst = out->doc;
        pdf_obj* group = nullptr;
        QByteArray original;
        std::vector<pdf_obj*> bakedAps;
        std::vector<fz_matrix> bakedMatrices;
        std::vector<float> bakedAlpha;
        std::vector<pdf_obj*> bakedObjs;
        for (const auto& a : baked)
            bakedObjs.push_back(a->object());
        // Sized beforehand, so the MuPDF block only assigns elements and allocates no C++ memory
        // that a longjmp could leave behind. All these vectors share the index of `baked`.
        bakedAps.assign(bakedObjs.size(), nullptr);
        bakedMatrices.assign(bakedObjs.size(), fz_identity);
        bakedAlpha.assign(bakedObjs.size(), 1.0f);
        pdf_obj* form = nullptr;
        check([&](fz_context* c) {
            // Direct objects get a copy of their own; indirect ones are shared.
            auto share = [](fz_context* c, pdf_obj* o) {
                // Either way the caller gets a reference of its own to drop.
                return pdf_is_indirect(c, o) ? pdf_keep_obj(c, o) : pdf_deep_copy_obj(c, o);
            };
            fz_buffer* contents = nullptr;
            fz_var(contents);
            fz_try(c)
            {
                // The old content as one form XObject, resources and group along.
                contents = fz_new_buffer(c, 1024);
                pdf_obj* cs = pdf_dict_get(c, srcPage, PDF_NAME(Contents));
                if (pdf_is_array(c, cs)) {
                    for (int i = 0; i < pdf_array_len(c, cs); ++i) {
                        fz_buffer* part = pdf_load_stream(c, pdf_array_get(c, cs, i));
                        fz_append_buffer(c, contents, part);
                        // Keeps the last token of one stream apart from the first of the next: "Q"
                        // followed by "q" would otherwise read as "Qq".
                        fz_append_byte(c, contents, '\n');
                        fz_drop_buffer(c, part);
                    }
                } else if (pdf_is_stream(c, cs)) {
                    fz_buffer* part = pdf_load_stream(c, cs);
                    fz_append_buffer(c, contents, part);
                    fz_drop_buffer(c, part);
                }
                fz_rect mb{float(media.left()), float(media.top()), float(media.right()), float(media.bottom())};
                pdf_obj* dict = newFormDict(c, dst, mb, nullptr);
                fz_try(c)
                {
                    // Resources may sit on a parent in the page tree. The form is outside that
                    // tree and inherits nothing, so it needs them directly.
                    if (pdf_obj* res = pdf_dict_get_inheritable(c, srcPage, PDF_NAME(Resources)))
                        pdf_dict_put_drop(c, dict, PDF_NAME(Resources), share(c, res));
                    if (pdf_obj* grp = pdf_dict_get(c, srcPage, PDF_NAME(Group))) {
                        // Used for the form here and for the new page below, so the reference is
                        // held until both have it.
                        group = share(c, grp);
                        pdf_dict_put(c, dict, PDF_NAME(Group), group);
                    }
                    // The 0 marks the data as uncompressed, which it is: pdf_load_stream() has
                    // already decoded the parts.
                    form = pdf_add_stream(c, dst, contents, dict, 0);
                }
                fz_always(c) { pdf_drop_obj(c, dict); }
                fz_catch(c) { fz_rethrow(c); }

                for (size_t i = 0; i < bakedObjs.size(); ++i) {
                    pdf_obj* ap = normalAppearance(c, bakedObjs[i]);
                    // An annotation without a usable appearance keeps its null entry and is
                    // skipped when drawing.
                    if (!ap)
                        continue;
                    fz_rect rect = pdf_dict_get_rect(c, bakedObjs[i], PDF_NAME(Rect));
                    bakedMatrices[i] = appearanceToRect(c, ap, rect);
                    if (pdf_obj* ca = pdf_dict_get(c, bakedObjs[i], PDF_NAME(CA)))
                        bakedAlpha[i] = pdf_to_real(c, ca);
                    bakedAps[i] = share(c, ap);
                }
            }
            fz_always(c) { fz_drop_buffer(c, contents); }
            fz_catch(c) { fz_rethrow(c); }
        });

        // New page space = old page space shifted so the media box starts at
        // the origin.
        const QTransform shift = QTransform::fromTranslate(-media.left(), -media.top());
        // With a media box starting at (10, 20) the shift is (-10, -20), so the old lower left
        // corner lands on (0, 0).
        canvas.save();
        canvas.concat(shift);
        canvas.raw("/" + canvas.addXObject(form) + " Do\n");
        canvas.restore();
        fz_context* c = ctx();
        pdf_drop_obj(c, form);
        for (size_t i = 0; i < bakedAps.size(); ++i) {
            if (!bakedAps[i])
                continue;
            canvas.save();
            canvas.concat(shift);
            // The matrix added last acts first on the appearance: it is fitted to its rectangle in
            // old page space, and then the shift takes it to the new one.
            canvas.concat(toQt(bakedMatrices[i]));
            // The annotation's opacity is not part of its appearance stream, so it is set around
            // it, for strokes and fills alike.
            if (bakedAlpha[i] < 1.0f)
                canvas.raw("/" + canvas.addExtGState(bakedAlpha[i], bakedAlpha[i]) + " gs\n");
            canvas.raw("/" + canvas.addXObject(bakedAps[i]) + " Do\n");
            canvas.restore();
            pdf_drop_obj(c, bakedAps[i]);
        }
        if (extra) {
            canvas.save();
            // Called without the shift: `extra` draws in new page space, on top of everything
            // else.
            extra(canvas);
            canvas.restore();
        }

        // Fetched after all drawing, when each form and graphics state used in the content has
        // been registered.
        pdf_obj* res = canvas.resources();
        const QByteArray content = canvas.content();
        const QRectF newMedia(0, 0, media.width(), media.height());
        // The crop box moves along with the content: with the media box at (10, 20), a crop box at
        // (20, 30) starts at (10, 10).
        const QRectF newCrop = g.cropBox.translated(-media.topLeft());
        const bool hasCrop = g.cropBox != media;
        pdf_obj* page = nullptr;
        check([&](fz_context* c) {
            page = makePage(c, dst, newMedia, content, res);
            if (hasCrop) {
                fz_rect cr{float(newCrop.left()), float(newCrop.top()), float(newCrop.right()),
                           float(newCrop.bottom())};
                pdf_dict_put_rect(c, page, PDF_NAME(CropBox), cr);
            }
            if (group)
                pdf_dict_put(c, page, PDF_NAME(Group), group);
        });
        pdf_drop_obj(c, group);
        // The page is in no tree yet, so storeIndex() gives -1 and makeLoadable() is needed before
        // MuPDF can load it.
        return make(out, page);
    } catch (const std::exception&) {
        return nullptr;
    }
}
