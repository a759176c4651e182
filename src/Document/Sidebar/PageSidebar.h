#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <optional>

class BarButton;
class Coalescer;
class DocModel;
class PageListModel;
class QListView;
class QMenu;
class QMimeData;
class Thumbnails;
struct PageChanges;

namespace PageSidebarParts {
class ThumbDelegate;
class ThumbList;
}

// The column of page thumbnails beside the canvas: one cell per page, the
// current page followed, clicks turned into selection and navigation, a
// context menu per page, four page buttons at its foot, and drags of pages
// and drops of pages and files. Everything it changes goes through the
// document model's commands; it keeps only the drop target and the anchor
// of a Shift-click range, both absent when it is made.
//
// A cell counts as selected when the selection holds its page, or when the
// selection is empty and it is the current page.
class PageSidebar : public QWidget {
    Q_OBJECT

public:
    // Above the first cell and below the area after the last.
    static constexpr int topPadding = 10;
    static constexpr int bottomPadding = 10;
    // Between cells (not a drop target).
    static constexpr int cellSpacing = 4;
    // The area after the last cell where a drop appends.
    static constexpr int tailHeight = 40;
    static constexpr int footPadding = 6;
    static constexpr int footSpacing = 4;

    // What a dragged page carries: this prefix and the page's 0-based index.
    static QString payloadPrefix() { return QStringLiteral("kivora-sayfa:"); }
    // The format that names the sidebar a drag of pages came from.
    static QString sourceFormat() { return QStringLiteral("application/x-kivora-sayfa-kaynagi"); }

    // `thumbnails`: pictures shared with earlier sidebars of the window (not
    // owned); without one the sidebar keeps its own.
    explicit PageSidebar(DocModel* model, Thumbnails* thumbnails = nullptr, QWidget* parent = nullptr);
    ~PageSidebar() override;

    DocModel* model() const { return m_model; }
    QListView* list() const;
    PageListModel* rows() const { return m_rows; }
    Thumbnails* thumbnails() const { return m_thumbnails; }
    // Rotate left, rotate right, delete, insert.
    QList<BarButton*> footButtons() const { return m_foot; }

    std::optional<int> dropTarget() const { return m_dropTarget; }
    std::optional<int> anchor() const { return m_anchor; }
    void setAnchor(std::optional<int> anchor) { m_anchor = anchor; }
    bool isSelected(int index) const;

    // Where the cell of a page lies in the list's viewport (empty without
    // the page); the area after the last cell.
    QRect cellRect(int index) const;
    QRect tailRect() const;

    // The context menu of the cell of page `index`, its targets fixed now.
    QMenu* contextMenu(int index, QWidget* parent = nullptr);
    // What a drag of page `index` from this sidebar carries.
    QMimeData* dragPayload(int index) const;
    // The local files among dropped URLs, ordered by file name in code-point
    // order (equal names keep their order).
    static QStringList droppedFiles(const QList<QUrl>& urls);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class PageSidebarParts::ThumbDelegate;
    friend class PageSidebarParts::ThumbList;
    enum class DropKind { None, Pages, Files };
    struct Hit {
        enum Kind { None, Cell, Tail } kind = None;
        int index = -1; // the page, or the page count for the tail
    };

    Hit hitAt(const QPoint& viewportPos) const;
    DropKind dropKind(const QMimeData* data) const;
    void setDropTarget(std::optional<int> target);
    void click(int index, Qt::KeyboardModifiers modifiers);
    void startDrag(int index);
    void openMenu(int index, const QPoint& globalPos);
    // Drop events, in the list's viewport coordinates; true when taken.
    bool dragOver(const QMimeData* data, const QPoint& pos, Qt::DropActions possible, Qt::DropAction& action);
    bool drop(const QMimeData* data, const QPoint& pos);

    void refresh(quint32 bits);
    void follow(int page);
    void pagesChanged(const PageChanges& changes);
    void requestPictures();
    void schedulePictures();
    QList<int> visibleRows() const;

    QPointer<DocModel> m_model;
    Thumbnails* m_thumbnails;
    PageSidebarParts::ThumbList* m_list;
    PageListModel* m_rows;
    QList<BarButton*> m_foot;
    Coalescer* m_refresh;
    std::optional<int> m_dropTarget;
    std::optional<int> m_anchor;
    QByteArray m_token; // names drags from this sidebar
    bool m_picturesQueued = false;
};
