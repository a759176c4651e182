#include "PdfDocument.h"

#include "MuPdf.h"
#include "CopyMap.h"
#include "PdfAnnotation.h"
#include "PdfPage.h"
#include "WriteSupport.h"

#include <QFile>
#include <QFileInfo>

using namespace mu;

int PdfAccess::toPdfPermissions(unsigned access)
{
    // Bits 7-8 and 13-32 are set, 1-2 are clear (PDF 32000-1, table 22).
    unsigned p = 0xFFFFF0C0u;
    if (access & (LowQualityPrinting | HighQualityPrinting))
        p |= PDF_PERM_PRINT;
    if (access & HighQualityPrinting)
        p |= PDF_PERM_PRINT_HQ;
    if (access & DocumentChanges)
        p |= PDF_PERM_MODIFY;
    if (access & ContentCopying)
        p |= PDF_PERM_COPY;
    if (access & Commenting)
        p |= PDF_PERM_ANNOTATE;
    if (access & FormFieldEntry)
        p |= PDF_PERM_FORM;
    if (access & ContentAccessibility)
        p |= PDF_PERM_ACCESSIBILITY;
    if (access & DocumentAssembly)
        p |= PDF_PERM_ASSEMBLE;
    return int(p);
}

PdfDocument::~PdfDocument() = default;

PdfDocumentPtr PdfDocument::fromStore(StorePtr store)
{
    if (!store)
        return nullptr;
    PdfDocumentPtr d(new PdfDocument);
    d->m_store = std::move(store);
    return d;
}

PdfDocumentPtr PdfDocument::create() { return fromStore(newStore()); }

PdfDocumentPtr PdfDocument::open(const QString& path) { return fromStore(openStore(path)); }

PdfDocumentPtr PdfDocument::open(const QByteArray& bytes) { return fromStore(openStore(bytes)); }

QString PdfDocument::path() const
{
    ONE_THREAD_AT_A_TIME(m_use);
    return m_store->path;
}

bool PdfDocument::isLocked() const
{
    ONE_THREAD_AT_A_TIME(m_use);
    // Asking MuPDF again after a successful unlock would retry the empty
    // password and spoil the decryption key.
    return m_store->locked;
}

bool PdfDocument::isEncrypted() const
{
    ONE_THREAD_AT_A_TIME(m_use);
    pdf_document* d = m_store->doc;
    int enc = 0;
    enc = d && d->crypt != nullptr;
    return enc != 0;
}

bool PdfDocument::unlock(const QString& password)
{
    ONE_THREAD_AT_A_TIME(m_use);
    if (!isLocked())
        return true;
    // A failed attempt can leave MuPDF's decryption state unusable, so every
    // attempt starts from a freshly opened document.
    // From the bytes read at opening: the file may have changed since.
    StorePtr fresh = m_store->bytes.isEmpty() ? openStore(m_store->path) : openStore(m_store->bytes);
    if (!fresh)
        return false;
    fresh->path = m_store->path;
    const QByteArray pw = password.toUtf8();
    const char* pwc = pw.constData();
    pdf_document* d = fresh->doc;
    int ok = 0;
    attempt([&](fz_context* c) { ok = pdf_authenticate_password(c, d, pwc); });
    if (!ok)
        return false;
    fresh->password = password;
    fresh->locked = false;
    // Objects, and the page tree, could only be read once it was unlocked.
    settle(*fresh);
    if (!checkPageTree(*fresh))
        return false;
    forbidRepair(*fresh);
    m_store = fresh;
    m_pages.clear();
    m_pagesLoaded = false;
    // The page tree could not be read while locked.
    int n = -1;
    attempt([&](fz_context* c) { n = pdf_count_pages(c, d); });
    return n >= 0;
}

QString PdfDocument::password() const
{
    ONE_THREAD_AT_A_TIME(m_use);
    return m_store->password;
}

bool PdfDocument::checkPassword(const QString& password) const
{
    ONE_THREAD_AT_A_TIME(m_use);
    if (!isEncrypted())
        return false;
    // On a fresh copy: an attempt may spoil the decryption state.
    StorePtr fresh = m_store->bytes.isEmpty() ? openStore(m_store->path) : openStore(m_store->bytes);
    if (!fresh)
        return false;
    const bool needsPassword = fresh->locked;
    const QByteArray pw = password.toUtf8();
    const char* pwc = pw.constData();
    pdf_document* d = fresh->doc;
    int auth = 0;
    attempt([&](fz_context* c) { auth = pdf_authenticate_password(c, d, pwc); });
    // Bit 2: the user password matched, bit 4: the owner password.
    return (auth & 4) || ((auth & 2) && needsPassword);
}

void PdfDocument::loadPages()
{
    if (m_pagesLoaded)
        return;
    m_pagesLoaded = true;
    m_pages.clear();
    if (isLocked())
        return;
    pdf_document* d = m_store->doc;
    int n = 0;
    if (!attempt([&](fz_context* c) { n = pdf_count_pages(c, d); }))
        return;
    // One walk over the tree; by number only should it disagree.
    PageWalk walk;
    const bool walked = attempt([&](fz_context* c) { collectPages(c, d, walk); }) && int(walk.pages.size()) == n;
    m_pages.reserve(size_t(std::max(n, 0)));
    auto self = const_cast<PdfDocument*>(this)->shared_from_this();
    fz_context* c0 = ctx();
    for (int i = 0; i < n; ++i) {
        pdf_obj* obj = nullptr;
        if (walked)
            obj = pdf_keep_obj(c0, walk.pages[size_t(i)]);
        else
            attempt([&](fz_context* c) { obj = pdf_keep_obj(c, pdf_lookup_page_obj(c, d, i)); });
        if (!obj)
            break;
        auto p = PdfPage::make(m_store, obj);
        p->m_doc = self;
        m_pages.push_back(p);
    }
}

int PdfDocument::pageCount() const
{
    ONE_THREAD_AT_A_TIME(m_use);
    const_cast<PdfDocument*>(this)->loadPages();
    return int(m_pages.size());
}

PdfPagePtr PdfDocument::page(int index) const
{
    ONE_THREAD_AT_A_TIME(m_use);
    const_cast<PdfDocument*>(this)->loadPages();
    if (index < 0 || index >= int(m_pages.size()))
        return nullptr;
    return m_pages[size_t(index)];
}

QList<PdfPagePtr> PdfDocument::pages() const
{
    ONE_THREAD_AT_A_TIME(m_use);
    const_cast<PdfDocument*>(this)->loadPages();
    return QList<PdfPagePtr>(m_pages.begin(), m_pages.end());
}

int PdfDocument::indexOf(const PdfPage* page) const
{
    ONE_THREAD_AT_A_TIME(m_use);
    const_cast<PdfDocument*>(this)->loadPages();
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i].get() == page)
            return int(i);
    return -1;
}

namespace {

// The fonts the layer embeds for drawn text (PdfCanvas) are embedded once per
// document. Pages drawn in a document of their own and then copied in
// (redrawn pages: watermark, text layer) would each bring another copy; their
// font entries are pointed at the document's own embedding instead, and the
// copies become unreachable.
void shareLayerFonts(Store& src, Store& dst, const std::vector<pdf_obj*>& srcPages, const std::vector<pdf_obj*>& copies)
{
    if (!src.cidFont && !src.boldFont)
        return;
    const int regular = src.cidFont ? pdf_to_num(ctx(), src.cidFont) : -1;
    const int bold = src.boldFont ? pdf_to_num(ctx(), src.boldFont) : -1;
    for (size_t i = 0; i < srcPages.size() && i < copies.size(); ++i) {
        pdf_obj* from = srcPages[i];
        pdf_obj* to = copies[i];
        if (!to)
            continue;
        attempt([&](fz_context* c) {
            pdf_obj* srcFonts = pdf_dict_get(c, pdf_dict_get_inheritable(c, from, PDF_NAME(Resources)), PDF_NAME(Font));
            pdf_obj* dstFonts = pdf_dict_get(c, pdf_dict_get(c, to, PDF_NAME(Resources)), PDF_NAME(Font));
            if (!pdf_is_dict(c, srcFonts) || !pdf_is_dict(c, dstFonts))
                return;
            for (int k = 0; k < pdf_dict_len(c, srcFonts); ++k) {
                pdf_obj* v = pdf_dict_get_val(c, srcFonts, k);
                const int num = pdf_is_indirect(c, v) ? pdf_to_num(c, v) : 0;
                if (num <= 0 || (num != regular && num != bold))
                    continue;
                pdf_obj*& slot = num == bold ? dst.boldFont : dst.cidFont;
                pdf_obj* key = pdf_dict_get_key(c, srcFonts, k);
                pdf_obj* copied = pdf_dict_get(c, dstFonts, key);
                if (!copied)
                    continue;
                if (!slot)
                    slot = pdf_keep_obj(c, copied); // the first copy serves from now on
                else if (pdf_to_num(c, copied) != pdf_to_num(c, slot))
                    pdf_dict_put(c, dstFonts, key, slot);
            }
        });
    }
}

// Copies `pages` (all from one foreign store) into `dst` as one batch and
// rebinds each page object (and its annotations) to its copy.
void graftInto(const StorePtr& dst, const QList<PdfPagePtr>& pages)
{
    if (pages.isEmpty())
        return;
    const StorePtr src = pages.first()->store();
    std::vector<pdf_obj*> srcObjs;
    for (const auto& p : pages)
        srcObjs.push_back(p->object());
    const bool sameBytes = !src->bytes.isEmpty() && src->bytes.constData() == dst->bytes.constData();
    CopiedPages copied = mu::copyPages(src->doc, dst->doc, srcObjs, sameBytes);
    const std::vector<pdf_obj*>& copies = copied.pages;
    const std::vector<PageCopier::AnnotPair>& map = copied.annotations;
    shareLayerFonts(*src, *dst, srcObjs, copies);
    fz_context* c = ctx();
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const auto& page = pages[i];
        std::vector<pdf_obj*> newAnnots;
        for (pdf_obj* srcAnnot : page->annotationObjects())
            newAnnots.push_back(copiedAnnotation(map, srcAnnot));
        page->rebind(dst, copies[size_t(i)], newAnnots);
        // rebind() keeps its own reference.
        pdf_drop_obj(c, copies[size_t(i)]);
    }
}

} // namespace

void PdfDocument::insertPage(const PdfPagePtr& page, int index)
{
    ONE_THREAD_AT_A_TIME(m_use);
    if (!page)
        return;
    insertPages({page}, index);
}

PdfPagePtr PdfDocument::removePage(int index)
{
    ONE_THREAD_AT_A_TIME(m_use);
    loadPages();
    if (index < 0 || index >= int(m_pages.size()))
        return nullptr;
    PdfPagePtr p = m_pages[size_t(index)];
    pdf_document* d = m_store->doc;
    if (!attempt([&](fz_context* c) { pdf_delete_page(c, d, index); }))
        return nullptr;
    m_pages.erase(m_pages.begin() + index);
    p->m_doc.reset();
    return p;
}

void PdfDocument::exchangePages(int a, int b)
{
    ONE_THREAD_AT_A_TIME(m_use);
    loadPages();
    const int n = int(m_pages.size());
    if (a < 0 || b < 0 || a >= n || b >= n || a == b)
        return;
    if (a > b)
        std::swap(a, b);
    PdfPagePtr pb = removePage(b);
    PdfPagePtr pa = removePage(a);
    insertPage(pb, a);
    insertPage(pa, b);
}

void PdfDocument::insertPages(const QList<PdfPagePtr>& given, int index)
{
    ONE_THREAD_AT_A_TIME(m_use);
    loadPages();
    auto self = shared_from_this();
    // A page goes in once: listed twice it would sit twice in the page tree.
    QList<PdfPagePtr> pages;
    for (const auto& p : given)
        if (p && !pages.contains(p))
            pages.append(p);
    // Take each page out of the document it is in, then copy the ones that
    // live in another store, batch by store so links between them survive.
    QList<PdfPagePtr> foreign;
    for (const auto& p : pages) {
        if (auto owner = p->document())
            owner->removePage(owner->indexOf(p.get()));
        if (p->store() != m_store)
            foreign.append(p);
    }
    while (!foreign.isEmpty()) {
        const StorePtr s = foreign.first()->store();
        QList<PdfPagePtr> batch;
        for (auto it = foreign.begin(); it != foreign.end();) {
            if ((*it)->store() == s) {
                batch.append(*it);
                it = foreign.erase(it);
            } else {
                ++it;
            }
        }
        graftInto(m_store, batch);
    }
    int at = std::clamp(index, 0, int(m_pages.size()));
    pdf_document* d = m_store->doc;
    for (const auto& p : pages) {
        pdf_obj* obj = p->object();
        const int count = int(m_pages.size());
        const int where = at;
        check([&](fz_context* c) { pdf_insert_page(c, d, where >= count ? -1 : where, obj); });
        m_pages.insert(m_pages.begin() + at, p);
        p->m_doc = self;
        ++at;
    }
    // Links carried out of this document lead where they did again, and
    // what could not be drawn outside a page tree is drawn now.
    for (const auto& p : pages)
        for (const auto& a : p->annotations()) {
            a->restoreDestination();
            a->updatePendingAppearance();
        }
}

bool PdfDocument::replacePage(int index, const PdfPagePtr& replacement)
{
    ONE_THREAD_AT_A_TIME(m_use);
    loadPages();
    if (index < 0 || index >= int(m_pages.size()) || !replacement)
        return false;
    PdfPagePtr old = m_pages[size_t(index)];
    if (old == replacement)
        return true;
    if (auto owner = replacement->document()) {
        if (owner.get() == this)
            return false;
        owner->removePage(owner->indexOf(replacement.get()));
    }
    if (replacement->store() != m_store)
        graftInto(m_store, {replacement});

    fz_context* c = ctx();
    pdf_document* d = m_store->doc;
    pdf_obj* target = pdf_keep_obj(c, old->m_obj);
    pdf_obj* source = replacement->object();
    pdf_obj* keeper = nullptr;
    // The page dictionary is rewritten in place, so that everything pointing
    // at the page (bookmarks, links, named destinations) shows the new
    // content. The old page object (an undo step may hold it) moves to a
    // shallow copy of the old dictionary in the same document: the same
    // content, resources and annotations, its links still valid, ready to
    // be put back.
    const bool ok = attempt([&](fz_context* c) {
        static pdf_obj* const inheritable[] = {PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(Rotate),
                                               PDF_NAME(Resources)};
        keeper = pdf_add_object_drop(c, d, pdf_copy_dict(c, target));
        for (pdf_obj* key : inheritable)
            if (!pdf_dict_get(c, keeper, key))
                if (pdf_obj* v = pdf_dict_get_inheritable(c, target, key))
                    pdf_dict_put(c, keeper, key, v);
        pdf_obj* oldAnnots = pdf_dict_get(c, keeper, PDF_NAME(Annots));
        for (int i = 0; i < pdf_array_len(c, oldAnnots); ++i)
            if (pdf_is_dict(c, pdf_array_get(c, oldAnnots, i)))
                pdf_dict_put(c, pdf_array_get(c, oldAnnots, i), PDF_NAME(P), keeper);

        pdf_obj* inherited[4] = {nullptr, nullptr, nullptr, nullptr};
        for (int k = 0; k < 4; ++k)
            inherited[k] = pdf_dict_get_inheritable(c, source, inheritable[k]);
        for (int i = pdf_dict_len(c, target) - 1; i >= 0; --i) {
            pdf_obj* key = pdf_dict_get_key(c, target, i);
            if (!pdf_name_eq(c, key, PDF_NAME(Type)) && !pdf_name_eq(c, key, PDF_NAME(Parent)))
                pdf_dict_del(c, target, key);
        }
        for (int i = 0; i < pdf_dict_len(c, source); ++i) {
            pdf_obj* key = pdf_dict_get_key(c, source, i);
            if (pdf_name_eq(c, key, PDF_NAME(Type)) || pdf_name_eq(c, key, PDF_NAME(Parent)))
                continue;
            pdf_dict_put(c, target, key, pdf_dict_get_val(c, source, i));
        }
        for (int k = 0; k < 4; ++k)
            if (inherited[k] && !pdf_dict_get(c, target, inheritable[k]))
                pdf_dict_put(c, target, inheritable[k], inherited[k]);
        // Whatever the new page does not set must not be inherited from the
        // page tree the old one sits in.
        if (!pdf_dict_get(c, target, PDF_NAME(MediaBox)))
            pdf_dict_put_rect(c, target, PDF_NAME(MediaBox), fz_make_rect(0, 0, 612, 792));
        if (!pdf_dict_get(c, target, PDF_NAME(CropBox)) && pdf_dict_get_inheritable(c, target, PDF_NAME(CropBox)))
            pdf_dict_put(c, target, PDF_NAME(CropBox), pdf_dict_get(c, target, PDF_NAME(MediaBox)));
        if (!pdf_dict_get(c, target, PDF_NAME(Resources)))
            pdf_dict_put_dict(c, target, PDF_NAME(Resources), 0);
        if (!pdf_dict_get(c, target, PDF_NAME(Rotate)))
            pdf_dict_put_int(c, target, PDF_NAME(Rotate), 0);
        pdf_obj* annots = pdf_dict_get(c, target, PDF_NAME(Annots));
        for (int i = 0; i < pdf_array_len(c, annots); ++i)
            if (pdf_is_dict(c, pdf_array_get(c, annots, i)))
                pdf_dict_put(c, pdf_array_get(c, annots, i), PDF_NAME(P), target);
    });
    if (ok) {
        old->rebind(m_store, keeper, old->annotationObjects());
        old->m_doc.reset();
        replacement->rebind(m_store, target, replacement->annotationObjects());
        replacement->m_doc = shared_from_this();
        m_pages[size_t(index)] = replacement;
        for (const auto& a : replacement->annotations())
            a->restoreDestination();
        m_store->structureChanged = true;
    }
    pdf_drop_obj(c, keeper);
    pdf_drop_obj(c, target);
    return ok;
}

QList<PdfPagePtr> PdfDocument::insertCopies(const PdfDocument& source, const QList<int>& indexes, int at)
{
    ONE_THREAD_AT_A_TIME(m_use);
    ONE_THREAD_AT_A_TIME(source.m_use);
    QList<PdfPagePtr> pages;
    for (int i : indexes)
        if (auto p = source.page(i))
            pages.append(p);
    if (pages.isEmpty())
        return {};
    loadPages();
    const StorePtr src = source.m_store;
    std::vector<pdf_obj*> srcObjs;
    for (const auto& p : pages)
        srcObjs.push_back(p->object());
    pdf_document* dst = m_store->doc;
    const std::vector<pdf_obj*> copies = mu::copyPages(src->doc, dst, srcObjs).pages;
    auto self = shared_from_this();
    int where = at < 0 ? int(m_pages.size()) : std::clamp(at, 0, int(m_pages.size()));
    QList<PdfPagePtr> result;
    for (pdf_obj* obj : copies) {
        const int count = int(m_pages.size());
        const int w = where;
        check([&](fz_context* c) { pdf_insert_page(c, dst, w >= count ? -1 : w, obj); });
        auto p = PdfPage::make(m_store, obj);
        p->m_doc = self;
        m_pages.insert(m_pages.begin() + where, p);
        result.append(p);
        ++where;
    }
    return result;
}

QList<PdfPagePtr> PdfDocument::copyPages(const PdfDocument& source, const QList<int>& indexes)
{
    ONE_THREAD_AT_A_TIME(source.m_use);
    auto holder = create();
    if (!holder)
        return {};
    QList<PdfPagePtr> pages = holder->insertCopies(source, indexes, -1);
    // The pages stay in the holder's store (and its page tree) but belong to
    // no document.
    for (const auto& p : pages)
        p->m_doc.reset();
    return pages;
}

PdfAttributes PdfDocument::attributes() const
{
    ONE_THREAD_AT_A_TIME(m_use);
    PdfAttributes a;
    pdf_document* d = m_store->doc;
    pdf_obj* info = nullptr;
    attempt([&](fz_context* c) { info = pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Info)); });
    if (!info)
        return a;
    int n = 0;
    attempt([&](fz_context* c) { n = pdf_is_dict(c, info) ? pdf_dict_len(c, info) : 0; });
    for (int i = 0; i < n; ++i) {
        pdf_obj* key = nullptr;
        pdf_obj* val = nullptr;
        const char* name = nullptr;
        attempt([&](fz_context* c) {
            key = pdf_dict_get_key(c, info, i);
            val = pdf_dict_get_val(c, info, i);
            name = pdf_to_name(c, key);
        });
        if (!name || !*name)
            continue;
        int isString = 0;
        attempt([&](fz_context* c) { isString = pdf_is_string(c, val); });
        if (isString)
            a.entries.insert(QString::fromLatin1(name), toQString(val));
    }
    return a;
}

void PdfDocument::setAttributes(const PdfAttributes& attributes)
{
    ONE_THREAD_AT_A_TIME(m_use);
    pdf_document* d = m_store->doc;
    std::vector<std::pair<QByteArray, QByteArray>> kv;
    for (auto it = attributes.entries.begin(); it != attributes.entries.end(); ++it)
        if (!it.key().isEmpty())
            kv.emplace_back(it.key().toLatin1(), it.value().toUtf8());
    attempt([&](fz_context* c) {
        pdf_obj* info = pdf_add_new_dict(c, d, int(kv.size()));
        fz_try(c)
        {
            for (auto& e : kv)
                pdf_dict_puts_drop(c, info, e.first.constData(), pdf_new_text_string(c, e.second.constData()));
            // Only now: adding an object may start a new xref section with
            // a trailer of its own, leaving an earlier pointer stale.
            pdf_dict_put(c, pdf_trailer(c, d), PDF_NAME(Info), info);
        }
        fz_always(c) { pdf_drop_obj(c, info); }
        fz_catch(c) { fz_rethrow(c); }
    });
}

QString PdfDocument::text() const
{
    ONE_THREAD_AT_A_TIME(m_use);
    QStringList parts;
    for (const auto& p : pages())
        parts << p->text();
    return parts.join(QLatin1Char('\n'));
}

void PdfDocument::adoptStore(StorePtr store)
{
    ONE_THREAD_AT_A_TIME(m_use);
    m_store = std::move(store);
    m_pages.clear();
    m_pagesLoaded = false;
}

PdfDocumentPtr PdfDocument::copy() const
{
    ONE_THREAD_AT_A_TIME(m_use);
    if (isLocked()) {
        // Nothing can be read yet: the copy is the same locked file.
        StorePtr s = m_store->bytes.isEmpty() ? openStore(m_store->path) : openStore(m_store->bytes);
        if (s)
            s->path = m_store->path;
        return fromStore(s);
    }
    auto unlocked = [this](const QByteArray& bytes) {
        StorePtr s = openStore(bytes);
        if (s && s->locked) {
            const QByteArray pw = m_store->password.toUtf8();
            const char* pwc = pw.constData();
            pdf_document* d = s->doc;
            attempt([&](fz_context* c) { pdf_authenticate_password(c, d, pwc); });
            s->locked = false;
            settle(*s);
            forbidRepair(*s);
        }
        return s;
    };
    // The copy reads the bytes the document was read from, shared, and what
    // changed since is changed in it too: no second serialisation of the
    // document is held beside the first. A document made here (no bytes),
    // or one whose changes cannot be carried over, is written out instead.
    StorePtr s = m_store->bytes.isEmpty() ? nullptr : unlocked(m_store->bytes);
    if (s && !replayChanges(*m_store, *s))
        s = nullptr;
    if (!s) {
        QString err;
        const std::optional<QByteArray> bytes = snapshot(*this, &err);
        if (!bytes)
            return nullptr;
        s = unlocked(*bytes);
        if (!s)
            return nullptr;
    }
    s->password = m_store->password;
    s->path = m_store->path;
    s->structureChanged = m_store->structureChanged;
    // What the repair made of a damaged file is in its copy too.
    s->repaired = s->repaired || m_store->repaired;
    return fromStore(s);
}

bool PdfDocument::write(const QString& path, const PdfWriteOptions& options, QString* error) const
{
    ONE_THREAD_AT_A_TIME(m_use);
    auto bytes = data(options, error);
    if (!bytes)
        return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (f.write(*bytes) != bytes->size() || !f.flush()) {
        if (error)
            *error = f.errorString();
        f.close();
        return false;
    }
    f.close();
    return f.error() == QFileDevice::NoError;
}

std::optional<QByteArray> PdfDocument::data(const PdfWriteOptions& options, QString* error) const
{
    ONE_THREAD_AT_A_TIME(m_use);
    return writeDocument(*this, options, error);
}
