#pragma once

#include "Workbench/ToolKind.h"

#include <QAbstractButton>
#include <QLayout>
#include <QList>
#include <QStringList>
#include <QWidget>

class ElidedLabel;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// One tool of the start window: its badge, title and one-line description
// on a rounded tile that darkens a little under the pointer. A click opens
// the tool's own window with no files.
class ToolTile : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToolTile(ToolKind kind, QWidget* parent = nullptr);

    ToolKind kind() const { return m_kind; }
    bool hover() const { return m_hover; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* detailLabel() const { return m_detail; }

    static constexpr int minimumTileHeight = 78;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ToolKind m_kind;
    bool m_hover = false;
    QLabel* m_title;
    QLabel* m_detail;
};

// The start window's drop zone: a dashed, rounded field that asks for PDFs;
// a click shows the open panel. It glows while files are dragged over the
// window.
class DropZone : public QAbstractButton {
    Q_OBJECT
public:
    explicit DropZone(QWidget* parent = nullptr);

    bool highlighted() const { return m_highlighted; }
    void setHighlighted(bool on);
    // The fill and border colours of the current state.
    QColor fillColor() const;
    QColor borderColor() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_highlighted = false;
};

// Tiles in as many equal columns as fit: max(1, ⌊(width + 12) / 208⌋), i.e.
// columns of at least 196 with 12 between them, stretched to the width;
// each row as high as its tallest tile.
class TileGridLayout : public QLayout {
    Q_OBJECT
public:
    explicit TileGridLayout(QWidget* parent = nullptr);
    ~TileGridLayout() override;

    static constexpr int minimumColumn = 196;
    static constexpr int gap = 12;
    static int columnsFor(int width);
    // The columns of the last layout.
    int columns() const { return m_columns; }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    int place(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    mutable int m_columns = 1;
};

// One recent document: its icon, name and folder ("~" for the home folder).
class RecentRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit RecentRow(const QString& path, QWidget* parent = nullptr);

    QString path() const { return m_path; }
    ElidedLabel* nameLabel() const { return m_name; }
    ElidedLabel* folderLabel() const { return m_folder; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_path;
    ElidedLabel* m_name;
    ElidedLabel* m_folder;
    bool m_hover = false;
};

// The content of the start window: the mark and name with the update
// banner's place, then in a scrolling column the drop zone, the ten tools
// and up to six recent documents. PDFs dropped on it open as documents;
// pictures dropped without a PDF open the images-to-PDF tool.
class HomeView : public QWidget {
    Q_OBJECT
public:
    explicit HomeView(QWidget* parent = nullptr);

    static constexpr int recentLimit = 6;

    DropZone* dropZone() const { return m_drop; }
    QList<ToolTile*> tiles() const { return m_tiles; }
    TileGridLayout* grid() const { return m_grid; }
    QList<RecentRow*> recentRows() const { return m_recentRows; }
    QLabel* recentHeading() const { return m_recentHeading; }
    QWidget* recentList() const { return m_recentList; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // Where the update banner goes (at most 360 wide).
    QWidget* bannerSlot() const { return m_banner; }
    bool dropping() const { return m_dropping; }

    // The folder of `path` as the list shows it: the home folder and what is
    // inside it begin with "~".
    static QString folderText(const QString& path);

    // What a drop of these files does: PDFs (by extension, any case) open
    // as documents, and so does a drop without pictures (which opens
    // nothing); pictures without a PDF go to the images-to-PDF tool.
    static void dropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setDropping(bool on);
    void fillRecent();

    DropZone* m_drop;
    QList<ToolTile*> m_tiles;
    TileGridLayout* m_grid;
    QLabel* m_recentHeading;
    QWidget* m_recentList;
    QVBoxLayout* m_recentLayout;
    QList<RecentRow*> m_recentRows;
    QScrollArea* m_scroll;
    QWidget* m_banner;
    bool m_dropping = false;
};
