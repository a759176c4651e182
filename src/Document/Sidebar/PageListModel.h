#pragma once

#include "Platform/Pdf/Pdf.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSizeF>

class DocModel;
struct PageChanges;

// The rows of the page sidebar: one per page of the document, with the size
// its thumbnail takes (from the page's bounds, so that the list knows every
// cell's height without drawing a page). It follows the document as the
// model reports changes: a reset only when pages came, went or moved; a
// layout change when only sizes or turns changed; otherwise just the rows
// whose pages changed.
class PageListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit PageListModel(DocModel* model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    PdfPagePtr page(int row) const;
    // The thumbnail's size in whole points.
    QSizeF thumbnailSize(int row) const;
    // The row of a page, by its id; -1 without it.
    int rowOf(quint64 page) const;

    // Takes in the document's changes (DocModel::pagesChanged()).
    void apply(const PageChanges& changes);
    // Reads the document afresh (a reset).
    void reload();

private:
    void read(QList<PdfPagePtr>& pages, QList<QSizeF>& sizes) const;
    // Makes `pages` and their sizes the rows.
    void take(QList<PdfPagePtr> pages, QList<QSizeF> sizes);

    QPointer<DocModel> m_model;
    QList<PdfPagePtr> m_pages;
    QList<QSizeF> m_sizes;
    QHash<quint64, int> m_rows;
};
