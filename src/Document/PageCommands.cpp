// Page commands of the document model: rotate, delete, move, insert.

#include "DocModel.h"
#include "Prompts.h"

#include "Operations/Convert.h"
#include "Operations/OpError.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Distinct indexes, in first-seen order.
QList<int> distinct(const QList<int>& indexes)
{
    QList<int> out;
    QSet<int> seen;
    for (int i : indexes)
        if (!seen.contains(i)) {
            seen.insert(i);
            out.append(i);
        }
    return out;
}

// Distinct indexes, ascending.
QList<int> sortedDistinct(const QList<int>& indexes)
{
    QList<int> out = indexes;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

void DocModel::rotate(const QList<int>& indexes, int degrees)
{
    if (indexes.isEmpty() || !m_doc)
        return;
    // A page listed twice turns once.
    const QList<int> list = distinct(indexes);
    for (int i : list) {
        PdfPagePtr page = m_doc->page(i);
        if (!page)
            continue;
        page->setRotation(((page->rotation() + degrees) % 360 + 360) % 360);
        dropThumbnail(page);
    }
    registerUndo([list, degrees](DocModel& m) { m.rotate(list, -degrees); }, tr("Döndür"));
    markDirty();
    bumpVersion();
    if (PageView* view = pdfView())
        view->layoutDocumentView();
}

void DocModel::deletePages(const QList<int>& indexes)
{
    if (!m_doc)
        return;
    // A page listed twice is one page: [0, 0] must not take pages 0 and 1.
    const QList<int> list = sortedDistinct(indexes);
    if (list.isEmpty())
        return;
    const int count = m_doc->pageCount();
    const auto existing = std::count_if(list.begin(), list.end(), [count](int i) { return i >= 0 && i < count; });
    if (existing >= count) {
        flash(tr("Belgede en az bir sayfa kalmalı."));
        return;
    }
    // Highest index first, so the lower ones stay valid.
    RemovedPages record;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!m_doc->page(*it))
            continue;
        if (PdfPagePtr page = m_doc->removePage(*it))
            record.append({*it, page});
    }
    registerUndo([record](DocModel& m) { m.reinsert(record); }, tr("Sayfa Sil"));
    // An annotation on a page that is gone cannot stay selected.
    if (m_selectedAnnotation) {
        const PdfPagePtr on = m_selectedAnnotation->page();
        if (on && std::any_of(record.begin(), record.end(), [&](const RemovedPage& r) { return r.page == on; }))
            setSelectedAnnotation(nullptr);
    }
    setSelection({});
    const int last = m_doc->pageCount() - 1;
    if (m_currentPage > last)
        setCurrentPage(last);
    markDirty();
    bumpVersion();
}

void DocModel::reinsert(const RemovedPages& record)
{
    if (!m_doc)
        return;
    // Lowest index first.
    for (auto it = record.rbegin(); it != record.rend(); ++it)
        m_doc->insertPage(it->page, std::min(it->index, m_doc->pageCount()));
    QList<int> indexes;
    for (const auto& r : record)
        indexes.append(r.index);
    registerUndo([indexes](DocModel& m) { m.deletePages(indexes); });
    setSelection(QSet<int>(indexes.begin(), indexes.end()));
    markDirty();
    bumpVersion();
}

DocModel::PageOrder DocModel::currentOrder() const
{
    return m_doc ? PageOrder(m_doc->pages()) : PageOrder();
}

void DocModel::move(const QList<int>& indexes, int to)
{
    if (!m_doc)
        return;
    const QList<int> list = sortedDistinct(indexes);
    if (list.isEmpty())
        return;
    const PageOrder order = currentOrder();
    const int count = int(order.size());
    PageOrder moving;
    QSet<int> listed;
    int before = 0; // listed pages in front of the target
    for (int i : list) {
        if (i < 0 || i >= count)
            continue;
        moving.append(order[i]);
        listed.insert(i);
        if (i < to)
            ++before;
    }
    PageOrder staying;
    for (int i = 0; i < count; ++i)
        if (!listed.contains(i))
            staying.append(order[i]);
    const int at = std::clamp(to - before, 0, int(staying.size()));
    PageOrder moved = staying;
    for (int k = 0; k < moving.size(); ++k)
        moved.insert(at + k, moving[k]);
    if (moved == order)
        return;

    apply(moved);
    registerUndo([order](DocModel& m) { m.restore(order); }, tr("Sayfa Taşı"));
    QSet<int> selected;
    for (int k = 0; k < moving.size(); ++k)
        selected.insert(at + k);
    setSelection(selected);
    markDirty();
    bumpVersion();
}

void DocModel::apply(const PageOrder& order)
{
    // Pages of this document come out and go back in as the same objects,
    // with their annotations and rotation; nothing is copied. Only the run
    // between the unchanged head and tail is taken out and put back.
    const PageOrder before = currentOrder();
    PageOrder pages = order;
    // A page the order does not know (it came in after the order was
    // taken) is kept at the end rather than lost.
    QSet<const PdfPage*> known;
    for (const auto& p : order)
        known.insert(p.get());
    for (const auto& p : before)
        if (!known.contains(p.get()))
            pages.append(p);
    const int n = int(before.size()), m = int(pages.size());
    int head = 0;
    while (head < n && head < m && before[head] == pages[head])
        ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head && before[n - 1 - tail] == pages[m - 1 - tail])
        ++tail;
    for (int i = n - tail - 1; i >= head; --i)
        m_doc->removePage(i);
    if (m - head - tail > 0)
        m_doc->insertPages(pages.mid(head, m - head - tail), head);
}

void DocModel::restore(const PageOrder& order)
{
    if (!m_doc)
        return;
    const PageOrder before = currentOrder();
    apply(order);
    registerUndo([before](DocModel& m) { m.restore(before); });
    markDirty();
    bumpVersion();
}

QList<PdfPagePtr> DocModel::pagesOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (PDFOps::isImageFile(path)) {
        try {
            return PDFOps::imagePages(path, false);
        } catch (const PDFOps::Error& e) {
            flash(e.description());
        } catch (const std::exception&) {
            flash(PDFOps::OpError::open(name).description());
        }
        return {};
    }
    PdfDocumentPtr source = PdfDocument::open(path);
    if (!source) {
        flash(PDFOps::OpError::open(name).description());
        return {};
    }
    if (source->isLocked()) {
        // One answer only; a wrong one fails like a cancel.
        const std::optional<QString> password = PasswordPrompt::ask(path, false);
        if (!password || !source->unlock(*password) || source->isLocked()) {
            flash(PDFOps::OpError::locked(name).description());
            return {};
        }
    }
    QList<int> all;
    for (int i = 0; i < source->pageCount(); ++i)
        all.append(i);
    try {
        return PdfDocument::copyPages(*source, all);
    } catch (const std::exception&) {
    }
    // The batch failed: copy page by page and skip the ones that fail.
    QList<PdfPagePtr> pages;
    for (int i : all) {
        try {
            pages.append(PdfDocument::copyPages(*source, {i}));
        } catch (const std::exception&) {
        }
    }
    return pages;
}

void DocModel::insert(const QStringList& paths, int at)
{
    if (!m_doc)
        return;
    QList<PdfPagePtr> pages;
    for (const QString& path : paths)
        pages.append(pagesOf(path));
    if (pages.isEmpty())
        return;
    const int position = std::clamp(at, 0, m_doc->pageCount());
    try {
        m_doc->insertPages(pages, position);
    } catch (const std::exception&) {
        // Whatever went in stays in and is listed below.
    }
    QList<int> indexes;
    for (const auto& p : pages) {
        const int i = m_doc->indexOf(p.get());
        if (i >= 0)
            indexes.append(i);
    }
    std::sort(indexes.begin(), indexes.end());
    if (indexes.isEmpty())
        return;
    registerUndo([indexes](DocModel& m) { m.deletePages(indexes); }, tr("Sayfa Ekle"));
    setSelection(QSet<int>(indexes.begin(), indexes.end()));
    markDirty();
    bumpVersion();
    flash(tr("%1 sayfa eklendi").arg(indexes.size()));
}

void DocModel::insertFromPanel()
{
    QStringList types{QStringLiteral("application/pdf")};
    types.append(PDFOps::imageTypes);
    DocWindowHost* w = window();
    QPointer<DocModel> self(this);
    OpenPanel::files(tr("Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir."), tr("Ekle"), types,
                     w ? w->dialogParent() : nullptr, [self](const QStringList& files) {
                         if (!self || files.isEmpty())
                             return;
                         self->insert(files, self->targetPages().last() + 1);
                     });
}
