// Page commands of the document session: rotate, delete, move, insert.

#include "DocSession.h"

#include "Operations/Convert.h"
#include "Operations/OpError.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <stdexcept>
#include <vector>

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

void DocSession::rotate(const QList<int>& indexes, int degrees)
{
    if (m_held)
        return;
    if (indexes.isEmpty() || !m_doc)
        return;
    // A page listed twice turns once.
    const QList<int> list = distinct(indexes);
    QList<std::pair<PdfPagePtr, int>> turned; // page, rotation before
    try {
        for (int i : list) {
            PdfPagePtr page = m_doc->page(i);
            if (!page)
                continue;
            turned.append({page, page->rotation()});
            page->setRotation(((page->rotation() + degrees) % 360 + 360) % 360);
        }
    } catch (const std::exception&) {
        for (const auto& [page, rotation] : turned)
            page->setRotation(rotation);
        failed();
        return;
    }
    for (const auto& t : turned) {
        dropThumbnail(t.first);
        notePageChanged(t.first);
    }
    noteLayoutChanged();
    registerUndo([list, degrees](DocSession& m) { m.rotate(list, -degrees); }, tr("Döndür"));
    markDirty();
    bumpVersion();
    if (PageView* view = pdfView())
        view->layoutDocumentView();
}

void DocSession::deletePages(const QList<int>& indexes)
{
    if (m_held)
        return;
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
    bool ok = true;
    try {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!m_doc->page(*it))
                continue;
            PdfPagePtr page = m_doc->removePage(*it);
            if (!page) {
                ok = false;
                break;
            }
            record.append({*it, page});
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        putBack(record);
        failed();
        return;
    }
    noteLayoutChanged();
    registerUndo([record](DocSession& m) { m.reinsert(record); }, tr("Sayfa Sil"));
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

void DocSession::reinsert(const RemovedPages& record)
{
    if (m_held)
        return;
    if (!m_doc)
        return;
    // Lowest index first.
    try {
        for (auto it = record.rbegin(); it != record.rend(); ++it)
            m_doc->insertPage(it->page, std::min(it->index, m_doc->pageCount()));
    } catch (const std::exception&) {
        // Out again, whatever went in: the pages stay with the undo step.
        for (const auto& r : record)
            if (m_doc->indexOf(r.page.get()) >= 0)
                m_doc->removePage(m_doc->indexOf(r.page.get()));
        failed();
        return;
    }
    for (const auto& r : record)
        if (m_doc->indexOf(r.page.get()) < 0) {
            // Refused without a word: as above.
            for (const auto& q : record)
                if (m_doc->indexOf(q.page.get()) >= 0)
                    m_doc->removePage(m_doc->indexOf(q.page.get()));
            failed();
            return;
        }
    noteLayoutChanged();
    QList<int> indexes;
    for (const auto& r : record)
        indexes.append(r.index);
    registerUndo([indexes](DocSession& m) { m.deletePages(indexes); });
    setSelection(QSet<int>(indexes.begin(), indexes.end()));
    markDirty();
    bumpVersion();
}

void DocSession::putBack(const RemovedPages& record)
{
    if (m_held)
        return;
    for (auto it = record.rbegin(); it != record.rend(); ++it) {
        try {
            m_doc->insertPage(it->page, std::min(it->index, m_doc->pageCount()));
        } catch (const std::exception&) {
        }
    }
}

DocSession::PageOrder DocSession::currentOrder() const { return m_doc ? PageOrder(m_doc->pages()) : PageOrder(); }

void DocSession::move(const QList<int>& indexes, int to)
{
    if (m_held)
        return;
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

    if (!apply(moved)) {
        failed();
        return;
    }
    registerUndo([order](DocSession& m) { m.restore(order); }, tr("Sayfa Taşı"));
    QSet<int> selected;
    for (int k = 0; k < moving.size(); ++k)
        selected.insert(at + k);
    setSelection(selected);
    markDirty();
    bumpVersion();
}

bool DocSession::apply(const PageOrder& order)
{
    const PageOrder before = currentOrder();
    try {
        reorder(order);
    } catch (const std::exception&) {
        try {
            reorder(before);
        } catch (const std::exception&) {
        }
        return false;
    }
    noteLayoutChanged();
    return true;
}

void DocSession::reorder(const PageOrder& order)
{
    if (m_held)
        return;
    // Pages of this document come out and go back in as the same objects,
    // with their annotations and rotation; nothing is copied. Only the pages
    // that have to move do: those outside a longest run that keeps its
    // order, so that moving one page of thousands moves one page.
    const PageOrder before = currentOrder();
    PageOrder pages = order;
    // A page the order does not know (it came in after the order was
    // taken) is kept at the end rather than lost.
    QHash<const PdfPage*, int> target;
    for (int i = 0; i < pages.size(); ++i)
        target.insert(pages[i].get(), i);
    for (const auto& p : before)
        if (!target.contains(p.get())) {
            target.insert(p.get(), int(pages.size()));
            pages.append(p);
        }
    if (pages == before)
        return;
    // Longest increasing run of target positions (patience sorting).
    const int n = int(before.size());
    std::vector<int> tails, tailAt, previous(size_t(n), -1);
    for (int i = 0; i < n; ++i) {
        const int t = target.value(before[i].get());
        auto it = std::lower_bound(tails.begin(), tails.end(), t);
        const size_t k = size_t(it - tails.begin());
        if (it == tails.end()) {
            tails.push_back(t);
            tailAt.push_back(i);
        } else {
            *it = t;
            tailAt[k] = i;
        }
        previous[size_t(i)] = k > 0 ? tailAt[k - 1] : -1;
    }
    std::vector<char> stays(size_t(n), 0);
    for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = previous[size_t(i)])
        stays[size_t(i)] = 1;
    for (int i = n - 1; i >= 0; --i)
        if (!stays[size_t(i)])
            if (!m_doc->removePage(i))
                throw std::runtime_error("page could not be taken out");
    // In target order, each moving page goes straight to its place: all in
    // front of it are there already.
    QSet<const PdfPage*> placed;
    for (int i = 0; i < n; ++i)
        if (stays[size_t(i)])
            placed.insert(before[i].get());
    for (int t = 0; t < pages.size(); ++t)
        if (!placed.contains(pages[t].get()))
            m_doc->insertPage(pages[t], t);
}

PdfPagePtr DocSession::successor(const PdfPagePtr& page, QPointF* shift) const
{
    PdfPagePtr p = page;
    QPointF by;
    if (m_successors.empty()) { // nothing redrawn: every page is itself
        if (shift)
            *shift = by;
        return p;
    }
    // Each step leads to a page that came later; a chain cannot go round.
    for (size_t steps = 0; p && m_doc && m_doc->indexOf(p.get()) < 0 && steps <= m_successors.size(); ++steps) {
        const auto it = std::find_if(m_successors.begin(), m_successors.end(),
                                     [&](const Successor& s) { return s.from.lock() == p; });
        if (it == m_successors.end())
            break;
        const PdfPagePtr next = it->to.lock();
        if (!next)
            break;
        by += it->shift;
        p = next;
    }
    if (shift)
        *shift = by;
    return p;
}

void DocSession::noteRedrawn(const QList<std::pair<PdfPagePtr, QPointF>>& before)
{
    // Entries of pages nobody holds any more lead nowhere.
    m_successors.erase(std::remove_if(m_successors.begin(), m_successors.end(),
                                      [](const Successor& s) { return s.from.expired() || s.to.expired(); }),
                       m_successors.end());
    if (!m_doc)
        return;
    for (int i = 0; i < int(before.size()); ++i) {
        const PdfPagePtr now = m_doc->page(i);
        const auto& [old, origin] = before[i];
        if (old && now && now != old && m_doc->indexOf(old.get()) < 0)
            m_successors.push_back({old, now, -origin});
    }
}

void DocSession::restore(const PageOrder& order)
{
    if (m_held)
        return;
    if (!m_doc)
        return;
    const PageOrder before = currentOrder();
    // Pages redrawn since the order was taken stand in their old places.
    PageOrder wanted;
    for (const PdfPagePtr& p : order)
        wanted.append(successor(p));
    if (!apply(wanted)) {
        failed();
        return;
    }
    registerUndo([before](DocSession& m) { m.restore(before); });
    markDirty();
    bumpVersion();
}

QList<PdfPagePtr> DocSession::pagesOf(const QString& path)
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
        const std::optional<QString> password = askPassword(path);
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

void DocSession::insert(const QStringList& paths, int at)
{
    if (m_held)
        return;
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
        // Out again, whatever went in.
        for (const auto& p : pages)
            if (const int i = m_doc->indexOf(p.get()); i >= 0)
                m_doc->removePage(i);
        failed();
        return;
    }
    noteLayoutChanged();
    QList<int> indexes;
    for (const auto& p : pages) {
        const int i = m_doc->indexOf(p.get());
        if (i >= 0)
            indexes.append(i);
    }
    std::sort(indexes.begin(), indexes.end());
    if (indexes.isEmpty())
        return;
    registerUndo([indexes](DocSession& m) { m.deletePages(indexes); }, tr("Sayfa Ekle"));
    setSelection(QSet<int>(indexes.begin(), indexes.end()));
    markDirty();
    bumpVersion();
    flash(tr("%1 sayfa eklendi", nullptr, int(indexes.size())).arg(indexes.size()));
}
