/*
 * Keeps a snapshot of the document's pages, their rounded thumbnail sizes and a map from page id
 * to row. read() fills plain lists without touching the rows, and take() installs them, so a
 * caller can compare or announce the change in between. The getters answer from the snapshot
 * alone, which changes only through apply() and reload().
 */
#include "PageListModel.h"

#include "Thumbnails.h"

#include "Document/DocModel.h"

#include "Platform/Pdf/PdfDocument.h"
#include "Platform/Pdf/PdfPage.h"

#include <cmath>
#include <utility>

PageListModel::PageListModel(DocModel* model, QObject* parent) : QAbstractListModel(parent), m_model(model)
{
    QList<PdfPagePtr> pages;
    QList<QSizeF> sizes;
    read(pages, sizes);
    take(std::move(pages), std::move(sizes));
}

int PageListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_pages.size()); }

QVariant PageListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pages.size())
        return {};
    if (role == Qt::DisplayRole)
        return QString::number(index.row() + 1);
    return {};
}

PdfPagePtr PageListModel::page(int row) const { return row >= 0 && row < m_pages.size() ? m_pages[row] : nullptr; }

QSizeF PageListModel::thumbnailSize(int row) const
{
    return row >= 0 && row < m_sizes.size() ? m_sizes[row] : QSizeF();
}

int PageListModel::rowOf(quint64 page) const { return m_rows.value(page, -1); }

void PageListModel::read(QList<PdfPagePtr>& pages, QList<QSizeF>& sizes) const
{
    pages.clear();
    sizes.clear();
    const PdfDocumentPtr doc = m_model ? m_model->doc() : nullptr;
    if (!doc)
        return;
    pages = doc->pages();
    sizes.reserve(pages.size());
    for (const auto& p : pages) {
        const QSizeF fitted = Thumbnails::fittedSize(p->geometry());
        // A fitted size of 119.6 by 84.4 is kept as 120 by 84.
        sizes.append(QSizeF(std::round(fitted.width()), std::round(fitted.height())));
    }
}

void PageListModel::take(QList<PdfPagePtr> pages, QList<QSizeF> sizes)
{
    m_pages = std::move(pages);
    m_sizes = std::move(sizes);
    m_rows.clear();
    for (int i = 0; i < m_pages.size(); ++i)
        m_rows.insert(m_pages[i]->id(), i);
}

void PageListModel::reload()
{
    QList<PdfPagePtr> pages;
    QList<QSizeF> sizes;
    read(pages, sizes);
    // The views must be told before the rows change, so take() runs only between the two reset
    // calls.
    beginResetModel();
    take(std::move(pages), std::move(sizes));
    endResetModel();
}

void PageListModel::apply(const PageChanges& changes)
{
    if (changes.layout || changes.all) {
        QList<PdfPagePtr> pages;
        QList<QSizeF> sizes;
        read(pages, sizes);
        // The comparison covers order too: two swapped pages lead to a reset.
        if (pages != m_pages) {
            // Read once: the reset takes what was just read.
            beginResetModel();
            take(std::move(pages), std::move(sizes));
            endResetModel();
            return;
        }
        if (sizes != m_sizes) {
            emit layoutAboutToBeChanged();
            // m_rows stays right here, because the same pages stand in the same order.
            m_sizes = sizes;
            emit layoutChanged();
        }
    }
    // Without rows the last index below would be row -1.
    if (m_pages.isEmpty())
        return;
    if (changes.all) {
        emit dataChanged(index(0), index(int(m_pages.size()) - 1));
        return;
    }
    // An id that has no row is skipped. These rows are reported even after a layout change above.
    for (quint64 id : changes.pages)
        if (const int row = rowOf(id); row >= 0)
            emit dataChanged(index(row), index(row));
}
