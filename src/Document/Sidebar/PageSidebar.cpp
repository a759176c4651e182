/*
 * Shows a document's pages as a scrolling list of thumbnails and turns clicks, menus, drags and
 * drops into calls on the DocModel. ThumbList hands its mouse and drag events to PageSidebar,
 * which finds the cell under the pointer with hitAt() and acts on the model. The model's signals
 * come back through the coalescer, pagesChanged() and the row model, and lead to repaints,
 * scrolling and picture requests. The drop target is shared state: row heights, painting and hit
 * testing all read it, so a change to it has to lay the rows out again.
 */
#include "PageSidebar.h"

#include "PageListModel.h"
#include "ThumbCell.h"
#include "Thumbnails.h"

#include "Document/BarButton.h"
#include "Document/DocModel.h"
#include "Document/DocView.h"

#include "Platform/Pdf/PdfPage.h"

#include "UiKit/Anim.h"
#include "UiKit/Divider.h"
#include "UiKit/Refresh.h"
#include "UiKit/Theme.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

enum Bits : quint32 {
    SelectionBit = 1u << 0, // what shows as selected
    FollowBit = 1u << 1,    // the current page moved
};

// Pages drawn beyond the visible ones, on each side.
constexpr int marginRows = 2;
// During a drag, this close to the top or bottom edge the list scrolls.
constexpr int edgeMargin = 24;
// One step of 14 pixels every 40 ms gives 25 steps a second, or about 350 pixels a second.
constexpr int autoScrollStep = 14;
constexpr int autoScrollInterval = 40;

// A menu whose destructive entries read in red.
class SidebarMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        // The base class fills the option, palette included, so the red has to be set after it. A
        // disabled destructive entry keeps its usual colour.
        QMenu::initStyleOption(option, action);
        if (action && action->property("destructive").toBool() && action->isEnabled())
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                option->palette.setColor(role, Theme::red());
    }
};

// Accepts the prefix followed by one or more ASCII digits: the prefix with "12" passes, while the
// prefix alone, with "-1" or with "3a" does not.
bool isPayloadText(const QString& text)
{
    const QString prefix = PageSidebar::payloadPrefix();
    if (!text.startsWith(prefix) || text.size() == prefix.size())
        return false;
    for (qsizetype i = prefix.size(); i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

namespace PageSidebarParts {

// Paints the cells and tells the list their heights.
class ThumbDelegate : public QAbstractItemDelegate {
public:
    ThumbDelegate(PageSidebar* sidebar, QObject* parent) : QAbstractItemDelegate(parent), s(sidebar) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Not owned. The delegate is a child of the list, which is itself a child of the sidebar.
    PageSidebar* s;
};

// The list of cells. It leaves the item view's own selection, keys and
// drag and drop alone: clicks, drags and drops go to the sidebar.
class ThumbList : public QListView {
public:
    explicit ThumbList(PageSidebar* sidebar);

    // Both layout calls are protected in the item view. The sidebar needs them from outside, as it
    // measures rows and changes their heights.
    void layoutNow() { executeDelayedItemsLayout(); }
    void layoutLater() { scheduleDelayedItemsLayout(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Qt sends a double click in place of the second press. Without this, the second of two quick
    // clicks would find no press on its release and be lost.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Ignored keys travel on to the parent widget instead of moving the view's current item.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions) override {}
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class ::PageSidebar;
    void over(QDropEvent* event);
    void autoScroll();

    PageSidebar* s;
    struct Press {
        QPoint at;
        // Stays -1 when the press fell on a gap or the tail; such a press starts neither a click
        // nor a drag.
        int cell = -1;
    };
    // Set from a left press until its release or the start of a drag.
    std::optional<Press> m_press;
    QTimer m_autoScroll;
    // The last drag position in the viewport, kept for autoScroll(), which runs from a timer and
    // has no event to ask.
    QPoint m_dragAt;
    // Clears itself when the drag's data is destroyed, which tells autoScroll() to stop.
    QPointer<const QMimeData> m_dragData;
};

} // namespace PageSidebarParts

using namespace PageSidebarParts;

// --- geometry of a row: padding, cell, gap, and after the last the tail ---

namespace {

struct RowParts {
    QRectF cell;
    QRectF tail; // empty but for the last row
};

} // namespace

// Splits a row's rectangle into the parts that can be hit. What is left over, such as the top
// padding and the gap under the cell, belongs to neither part and takes no clicks or drops. The
// sums must agree with rowHeight(), or the parts would drift out of the row.
static RowParts rowParts(const QRect& item, int row, int rows, const QSizeF& thumbnail, bool dropBefore)
{
    RowParts parts;
    const double top = item.top() + (row == 0 ? PageSidebar::topPadding : 0);
    parts.cell = QRectF(item.left(), top, item.width(), ThumbCell::height(thumbnail, dropBefore));
    if (row == rows - 1)
        parts.tail =
            QRectF(item.left(), parts.cell.bottom() + PageSidebar::cellSpacing, item.width(), PageSidebar::tailHeight);
    return parts;
}

static int rowHeight(int row, int rows, const QSizeF& thumbnail, bool dropBefore)
{
    double h = (row == 0 ? PageSidebar::topPadding : 0) + ThumbCell::height(thumbnail, dropBefore);
    // Rounded up, so that a cell 130.2 high gets 131 and the spacing below it is not eaten into.
    h = std::ceil(h) + PageSidebar::cellSpacing;
    // The tail is part of the last row, so indexAt() finds that row there too. A lone row is both
    // first and last and gets the top padding as well as the tail.
    if (row == rows - 1)
        h += PageSidebar::tailHeight + PageSidebar::bottomPadding;
    return int(h);
}

// --- ThumbDelegate ---

QSize ThumbDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int row = index.row();
    // Rows in a list that flows down without wrapping are stretched to the viewport, so the width
    // of 1 does not matter. The height depends on the drop target, and so has to be laid out again
    // when the target moves.
    return QSize(1, rowHeight(row, s->m_rows->rowCount(), s->m_rows->thumbnailSize(row), s->m_dropTarget == row));
}

void ThumbDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    ThumbCell cell;
    cell.index = row;
    cell.selected = s->isSelected(row);
    cell.dropBefore = s->m_dropTarget == row;
    cell.thumbnail = s->m_rows->thumbnailSize(row);
    // The ratio is the one requestPictures() passes to want(), so that the cell looks up what was
    // asked for.
    if (const PdfPagePtr page = s->m_rows->page(row))
        cell.picture = s->m_thumbnails->picture(*page, s->m_list->viewport()->devicePixelRatioF());
    const RowParts parts = rowParts(option.rect, row, s->m_rows->rowCount(), cell.thumbnail, cell.dropBefore);
    cell.paint(*painter, parts.cell, s->palette());
}

// --- ThumbList ---

ThumbList::ThumbList(PageSidebar* sidebar) : QListView(sidebar), s(sidebar)
{
    setObjectName(QStringLiteral("thumbList"));
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setResizeMode(QListView::Adjust);
    // The first and last rows, the drop target and pages of other shapes differ in height, so one
    // row cannot be measured for all.
    setUniformItemSizes(false);
    setSpacing(0); // the gaps are part of the rows, so that they take no drops
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(24);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDragEnabled(false);
    // Has to follow setDragDropMode(), which switches accepting drops off for NoDragDrop.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setMouseTracking(false);
    m_autoScroll.setInterval(autoScrollInterval);
    connect(&m_autoScroll, &QTimer::timeout, this, [this] { autoScroll(); });
}

void ThumbList::mousePressEvent(QMouseEvent* event)
{
    // Other buttons leave m_press as it is, so a right press in the middle of a left one does not
    // cancel it.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const PageSidebar::Hit hit = s->hitAt(event->position().toPoint());
    m_press = Press{event->position().toPoint(), hit.kind == PageSidebar::Hit::Cell ? hit.index : -1};
    event->accept();
}

void ThumbList::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_press || m_press->cell < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    // The distance counts from the press, across plus down: with a threshold of 10, a move of 6
    // right and 5 down makes 11 and starts the drag.
    if ((event->position().toPoint() - m_press->at).manhattanLength() < QApplication::startDragDistance())
        return;
    // Copied out because the press is cleared before startDrag(), which does not return until the
    // drag is over.
    const int cell = m_press->cell;
    // A drag is no click: its release runs no click rule.
    m_press.reset();
    s->startDrag(cell);
}

void ThumbList::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The press ends here whatever the release hits, so a stale one cannot pair with a later
    // release.
    const std::optional<Press> press = std::exchange(m_press, std::nullopt);
    if (!press || press->cell < 0)
        return;
    const PageSidebar::Hit hit = s->hitAt(event->position().toPoint());
    // Press and release must meet the same cell: down on row 3 and up on row 4 does nothing.
    if (hit.kind == PageSidebar::Hit::Cell && hit.index == press->cell)
        s->click(hit.index, event->modifiers());
}

void ThumbList::contextMenuEvent(QContextMenuEvent* event)
{
    const PageSidebar::Hit hit = s->hitAt(event->pos());
    if (hit.kind != PageSidebar::Hit::Cell) {
        event->ignore();
        return;
    }
    event->accept();
    s->openMenu(hit.index, event->globalPos());
}

// Shared by enter and move events. It updates the drop target, answers the event and decides
// whether the list should scroll by itself.
void ThumbList::over(QDropEvent* event)
{
    Qt::DropAction action = Qt::IgnoreAction;
    const QPoint pos = event->position().toPoint();
    if (s->dragOver(event->mimeData(), pos, event->possibleActions(), action)) {
        event->setDropAction(action);
        event->accept();
    } else {
        event->ignore();
    }
    m_dragAt = pos;
    m_dragData = event->mimeData();
    // In a viewport 500 high, this holds for y below 24 or above 476.
    const bool nearEdge = pos.y() < edgeMargin || pos.y() > viewport()->height() - edgeMargin;
    // Asks for the kind of data and not for a hit, so that scrolling goes on while the pointer is
    // over a gap.
    if (nearEdge && s->dropKind(event->mimeData()) != PageSidebar::DropKind::None) {
        // Starting an active timer again would restart its interval, and a steady stream of moves
        // could keep it from ever firing.
        if (!m_autoScroll.isActive())
            m_autoScroll.start();
    } else {
        m_autoScroll.stop();
    }
}

void ThumbList::dragEnterEvent(QDragEnterEvent* event)
{
    if (s->dropKind(event->mimeData()) == PageSidebar::DropKind::None) {
        event->ignore();
        return;
    }
    over(event);
    // Taken as a whole, so that moves over the gaps still come.
    event->accept();
}

void ThumbList::dragMoveEvent(QDragMoveEvent* event) { over(event); }

void ThumbList::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_autoScroll.stop();
    m_dragData = nullptr;
    // The row that made room for the indicator goes back to its normal height.
    s->setDropTarget(std::nullopt);
    event->accept();
}

void ThumbList::dropEvent(QDropEvent* event)
{
    m_autoScroll.stop();
    m_dragData = nullptr;
    // drop() reports only whether it took the data, so the kind needed for the action is found
    // here.
    const PageSidebar::DropKind kind = s->dropKind(event->mimeData());
    if (!s->drop(event->mimeData(), event->position().toPoint())) {
        event->ignore();
        return;
    }
    Qt::DropAction action = kind == PageSidebar::DropKind::Files ? Qt::CopyAction : Qt::MoveAction;
    // When the source does not allow the preferred action, the one it proposed is reported
    // instead.
    if (!(event->possibleActions() & action))
        action = event->proposedAction();
    event->setDropAction(action);
    event->accept();
}

void ThumbList::autoScroll()
{
    if (!m_dragData) {
        m_autoScroll.stop();
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const int before = bar->value();
    if (m_dragAt.y() < edgeMargin)
        bar->setValue(before - autoScrollStep);
    else if (m_dragAt.y() > viewport()->height() - edgeMargin)
        bar->setValue(before + autoScrollStep);
    // The bar clamps its value, so an unchanged one means that the end is reached or that the
    // pointer has left both edge zones. A later move near an edge starts the timer again.
    if (bar->value() == before) {
        m_autoScroll.stop();
        return;
    }
    Qt::DropAction action = Qt::IgnoreAction;
    // The rows have moved under a resting pointer, so the target is worked out again. There is no
    // event to answer, and the resulting action is dropped.
    s->dragOver(m_dragData, m_dragAt, Qt::CopyAction | Qt::MoveAction, action);
}

void ThumbList::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    s->schedulePictures();
}

void ThumbList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    s->schedulePictures();
}

void ThumbList::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    // visibleRows() is empty while the list is hidden, so requests made before now brought nothing
    // and one is needed here.
    s->schedulePictures();
}

// --- PageSidebar ---

PageSidebar::PageSidebar(DocModel* model, Thumbnails* thumbnails, QWidget* parent)
    : QWidget(parent), m_model(model), m_thumbnails(thumbnails)
{
    setObjectName(QStringLiteral("pageSidebar"));
    // Thumbnails passed in are used as they are; otherwise the sidebar makes its own and owns them
    // as their parent.
    if (!m_thumbnails)
        m_thumbnails = new Thumbnails(this);
    if (m_model) {
        // The signal reports only later changes, so the present state is taken over first.
        m_thumbnails->setPaused(m_model->isHeld());
        connect(m_model, &DocModel::heldChanged, this, [this] { m_thumbnails->setPaused(m_model->isHeld()); });
    }
    // A token no other sidebar has: drags of pages are recognised by it.
    const quint64 a = QRandomGenerator::system()->generate64(), b = QRandomGenerator::system()->generate64();
    m_token = QByteArray::number(a, 16) + QByteArray::number(b, 16);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The rows come before the list and its delegate, which reach them through the sidebar.
    m_rows = new PageListModel(model, this);
    m_list = new ThumbList(this);
    m_list->setItemDelegate(new ThumbDelegate(this, m_list));
    m_list->setModel(m_rows);
    column->addWidget(m_list, 1);

    auto* divider = new Divider(Qt::Horizontal, this);
    divider->setObjectName(QStringLiteral("footDivider"));
    column->addWidget(divider);

    auto* foot = new QWidget(this);
    foot->setObjectName(QStringLiteral("footBar"));
    auto* row = new QHBoxLayout(foot);
    row->setContentsMargins(footPadding, footPadding, footPadding, footPadding);
    row->setSpacing(footSpacing);
    row->addStretch(1);
    // The functions ask for the target pages when a button is clicked, not now, so they act on the
    // selection of that moment.
    const struct {
        const char* symbol;
        QString tip;
        std::function<void(DocModel&)> act;
    } buttons[] = {
        {"rotate.left", QCoreApplication::translate("PageSidebar", "Sola döndür"),
         [](DocModel& m) { m.rotate(m.targetPages(), -90); }},
        {"rotate.right", QCoreApplication::translate("PageSidebar", "Sağa döndür"),
         [](DocModel& m) { m.rotate(m.targetPages(), 90); }},
        {"trash", QCoreApplication::translate("PageSidebar", "Sil"),
         [](DocModel& m) { m.deletePages(m.targetPages()); }},
        {"doc.badge.plus", QCoreApplication::translate("PageSidebar", "Başka PDF'ten sayfa ekle"),
         [](DocModel& m) { m.insertFromPanel(); }},
    };
    for (const auto& b : buttons) {
        auto* button = new BarButton(QString::fromLatin1(b.symbol), foot);
        button->setToolTip(b.tip);
        // Copied, because the connection outlives both the loop's reference and the local table.
        const auto act = b.act;
        connect(button, &QAbstractButton::clicked, this, [this, act] {
            if (m_model)
                act(*m_model);
        });
        row->addWidget(button);
        m_foot.append(button);
    }
    row->addStretch(1);
    column->addWidget(foot);

    m_refresh = new Coalescer([this](quint32 bits) { refresh(bits); }, this);
    if (model) {
        m_refresh->watch(model, &DocModel::selectionChanged, SelectionBit);
        // With an empty selection the current page is the one shown as selected, so its change
        // needs a repaint as well as the scroll.
        m_refresh->watch(model, &DocModel::currentPageChanged, SelectionBit | FollowBit);
        connect(model, &DocModel::pagesChanged, this, &PageSidebar::pagesChanged);
        connect(model, &DocModel::docChanged, this, [this] {
            m_rows->reload();
            schedulePictures();
        });
    }
    // A picture may arrive after its page has left the document; rowOf() then gives -1 and nothing
    // is repainted.
    connect(m_thumbnails, &Thumbnails::ready, this, [this](quint64 page) {
        const int row = m_rows->rowOf(page);
        if (row >= 0)
            m_list->update(m_rows->index(row));
    });
    // Covers the resets that come from apply() as well as from reload(). When a caller also
    // schedules, the queued flag merges the two.
    connect(m_rows, &QAbstractItemModel::modelReset, this, [this] { schedulePictures(); });
}

PageSidebar::~PageSidebar() = default;

QListView* PageSidebar::list() const { return m_list; }

bool PageSidebar::isSelected(int index) const
{
    if (!m_model)
        return false;
    const QSet<int> selection = m_model->selection();
    // With nothing selected and current page 4, row 4 shows as selected. With {2, 5} selected,
    // rows 2 and 5 do and row 4 does not.
    return selection.contains(index) || (selection.isEmpty() && index == m_model->currentPage());
}

QRect PageSidebar::cellRect(int index) const
{
    const int rows = m_rows->rowCount();
    if (index < 0 || index >= rows)
        return {};
    // A change of heights may still be pending; without this, the rectangle would come from the
    // old layout. The result is in viewport coordinates and moves with scrolling.
    m_list->layoutNow();
    const QRect item = m_list->visualRect(m_rows->index(index));
    return rowParts(item, index, rows, m_rows->thumbnailSize(index), m_dropTarget == index).cell.toAlignedRect();
}

QRect PageSidebar::tailRect() const
{
    const int rows = m_rows->rowCount();
    if (rows == 0)
        return {};
    m_list->layoutNow();
    const QRect item = m_list->visualRect(m_rows->index(rows - 1));
    return rowParts(item, rows - 1, rows, m_rows->thumbnailSize(rows - 1), m_dropTarget == rows - 1)
        .tail.toAlignedRect();
}

// Finds what lies at a point of the viewport. The tail answers with the number of rows, one past
// the last index, so with 5 pages a drop there goes in at 5, the end. An empty list, the padding
// and the gaps give the default Hit.
PageSidebar::Hit PageSidebar::hitAt(const QPoint& pos) const
{
    const int rows = m_rows->rowCount();
    if (rows == 0)
        return {};
    const QModelIndex index = m_list->indexAt(pos);
    if (!index.isValid())
        return {};
    const int row = index.row();
    const RowParts parts =
        rowParts(m_list->visualRect(index), row, rows, m_rows->thumbnailSize(row), m_dropTarget == row);
    if (parts.cell.contains(pos))
        return {Hit::Cell, row};
    if (parts.tail.contains(pos))
        return {Hit::Tail, rows};
    return {};
}

void PageSidebar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The tint shows behind the cells because neither the list nor its viewport fills its
    // background.
    p.fillRect(rect(), Theme::primary(0.025, palette()));
}

// --- clicks ---

void PageSidebar::click(int i, Qt::KeyboardModifiers modifiers)
{
    if (!m_model)
        return;
    QSet<int> selection = m_model->selection();
    // Control stands for the other platform's Command key and is asked
    // first: with Shift it still toggles.
    if (modifiers & Qt::ControlModifier) {
        if (selection.contains(i))
            selection.remove(i);
        else
            selection.insert(i);
        // The anchor moves even when the click took the page out, so the next Shift click counts
        // from here.
        m_anchor = i;
        m_model->setSelection(selection);
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        // The anchor is not moved by Shift, so ranges turn about it: with anchor 3, a click on 6
        // selects 3 to 6, and a next one on 1 selects 1 to 3.
        std::optional<int> start = m_anchor;
        // Without an anchor the lowest selected page serves: 4 for {4, 7}. With nothing selected
        // either, the click counts as a plain one.
        if (!start && !selection.isEmpty())
            start = *std::min_element(selection.begin(), selection.end());
        if (start) {
            QSet<int> range;
            for (int k = std::min(*start, i); k <= std::max(*start, i); ++k)
                range.insert(k);
            m_model->setSelection(range);
            return;
        }
    }
    // Of the three kinds of click, only the plain one also goes to the page.
    m_model->setSelection({i});
    m_anchor = i;
    m_model->go(i);
}

// --- the context menu ---

QMenu* PageSidebar::contextMenu(int index, QWidget* parent)
{
    auto* menu = new SidebarMenu(parent ? parent : this);
    menu->setObjectName(QStringLiteral("pageMenu"));
    if (!m_model)
        return menu;
    // Inside the selection the menu acts on the model's target pages; on another cell it acts on
    // that page alone and leaves the selection as it is. With {1, 2} selected, a menu on 5 gets
    // {5}. The list is fixed now, not when an entry is chosen.
    const QList<int> targets = m_model->selection().contains(index) ? m_model->targetPages() : QList<int>{index};
    // The menu can stay open after the model is gone, so each entry checks this guarded pointer
    // first.
    const QPointer<DocModel> model(m_model);
    menu->addAction(QCoreApplication::translate("PageSidebar", "Sola Döndür"), menu, [model, targets] {
        if (model)
            model->rotate(targets, -90);
    });
    menu->addAction(QCoreApplication::translate("PageSidebar", "Sağa Döndür"), menu, [model, targets] {
        if (model)
            model->rotate(targets, 90);
    });
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("PageSidebar", "Sonrasına PDF Ekle…"), menu, [model, index] {
        if (!model)
            return;
        // insertFromPanel() takes no page, so the clicked one is made the selection beforehand.
        model->setSelection({index});
        model->insertFromPanel();
    });
    menu->addAction(QCoreApplication::translate("PageSidebar", "Ayrı PDF Olarak Kaydet…"), menu, [model, targets] {
        if (model)
            model->extract(targets);
    });
    menu->addSeparator();
    QAction* remove = menu->addAction(QCoreApplication::translate("PageSidebar", "Sil"), menu, [model, targets] {
        if (model)
            model->deletePages(targets);
    });
    // SidebarMenu reads this property to paint the entry in red.
    remove->setProperty("destructive", true);
    return menu;
}

void PageSidebar::openMenu(int index, const QPoint& globalPos)
{
    QMenu* menu = contextMenu(index, this);
    // popup() returns at once, so the menu has to outlive this call and deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

// --- dragging pages ---

QMimeData* PageSidebar::dragPayload(int index) const
{
    // Carries the page's index as text and the sidebar's token under its own format; dropKind()
    // asks for both. The number is only checked for its form, since drop() moves the model's
    // target pages. That is why startDrag() settles the selection first.
    auto* data = new QMimeData;
    data->setText(payloadPrefix() + QString::number(index));
    data->setData(sourceFormat(), m_token);
    return data;
}

void PageSidebar::startDrag(int index)
{
    if (!m_model)
        return;
    // Dragging a page outside the selection drags that page alone; one of
    // the selection drags all of it.
    if (!m_model->selection().contains(index))
        m_model->setSelection({index});
    auto* drag = new QDrag(m_list);
    drag->setMimeData(dragPayload(index));
    if (const PdfPagePtr page = m_rows->page(index)) {
        const double ratio = m_list->viewport()->devicePixelRatioF();
        const QImage picture = m_thumbnails->picture(*page, ratio);
        if (!picture.isNull()) {
            // Scales the picture's own pixels to 60 percent: 200 by 260 becomes 120 by 156.
            QPixmap pixmap =
                QPixmap::fromImage(picture.scaled(picture.size() * 0.6, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(ratio);
            drag->setPixmap(pixmap);
            // The pixmap's size is in device pixels and the hot spot is not, hence the division:
            // 120 by 156 at ratio 2 gives the centre (30, 39).
            drag->setHotSpot(QPoint(int(pixmap.width() / ratio / 2), int(pixmap.height() / ratio / 2)));
        }
    }
    // Blocks until the drag ends. The result is not needed, because drop() does the moving itself.
    drag->exec(Qt::MoveAction);
}

// --- drops ---

PageSidebar::DropKind PageSidebar::dropKind(const QMimeData* data) const
{
    if (!data)
        return DropKind::None;
    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        // One local file is enough, and files win over text in the same data. droppedFiles() later
        // leaves out the other URLs.
        if (std::any_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); }))
            return DropKind::Files;
    }
    // Text moves pages only when it is a page of this very sidebar: text
    // from another program, or pages of another document's sidebar, would
    // otherwise reorder this document's selected pages.
    if (data->hasText() && data->hasFormat(sourceFormat()) && data->data(sourceFormat()) == m_token &&
        isPayloadText(data->text()))
        return DropKind::Pages;
    return DropKind::None;
}

void PageSidebar::setDropTarget(std::optional<int> target)
{
    // Called for every move of a drag; without this check each one would lay out and repaint the
    // list.
    if (m_dropTarget == target)
        return;
    const std::optional<int> before = std::exchange(m_dropTarget, target);
    // The cell showing the indicator is taller: the rows move.
    const int rows = m_rows->rowCount();
    // A target on the tail equals the row count and makes no cell taller. With 5 rows, going from
    // no target to 5 only repaints, while going from 2 to 5 shrinks row 2 and needs a layout.
    if ((before && *before < rows) || (target && *target < rows))
        m_list->layoutLater();
    m_list->viewport()->update();
}

bool PageSidebar::dragOver(const QMimeData* data, const QPoint& pos, Qt::DropActions possible, Qt::DropAction& action)
{
    const DropKind kind = dropKind(data);
    // Tested with the heights now on screen, before the target below changes them.
    const Hit hit = kind == DropKind::None ? Hit{} : hitAt(pos);
    if (hit.kind == Hit::None) {
        // Between cells or outside them: no target.
        setDropTarget(std::nullopt);
        return false;
    }
    setDropTarget(hit.index);
    action = kind == DropKind::Files ? Qt::CopyAction : Qt::MoveAction;
    // Falls back to an action the source does allow: copy first, then move, then link. When the
    // function returns false, the caller's action is left untouched.
    if (!(possible & action))
        action = (possible & Qt::CopyAction)   ? Qt::CopyAction
                 : (possible & Qt::MoveAction) ? Qt::MoveAction
                                               : Qt::LinkAction;
    return true;
}

bool PageSidebar::drop(const QMimeData* data, const QPoint& pos)
{
    const DropKind kind = dropKind(data);
    const Hit hit = kind == DropKind::None ? Hit{} : hitAt(pos);
    // Cleared only after the hit test, since the test needs the target's taller cell to match what
    // the user saw.
    setDropTarget(std::nullopt);
    if (hit.kind == Hit::None || !m_model)
        return false;
    const int at = hit.index;
    DocModel* model = m_model;
    // The model changes after the drop has returned.
    if (kind == DropKind::Pages) {
        // Read now, because the selection could change before the queued call runs. The model is
        // the call's context, so the call is dropped if the model is destroyed first.
        const QList<int> pages = model->targetPages();
        QMetaObject::invokeMethod(
            model, [model, pages, at] { model->move(pages, at); }, Qt::QueuedConnection);
    } else {
        // The paths are copied out now, since the drag's data need not live until the queued call.
        const QStringList files = droppedFiles(data->urls());
        QMetaObject::invokeMethod(
            model, [model, files, at] { model->insert(files, at); }, Qt::QueuedConnection);
    }
    return true;
}

// Returns the local files' paths ordered by file name alone, whatever folders they come from.
QStringList PageSidebar::droppedFiles(const QList<QUrl>& urls)
{
    struct Entry {
        QByteArray key;
        QString path;
    };
    QList<Entry> entries;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // Code-point order: UTF-8 bytes compare as code points do (UTF-16
        // units would not, beyond the basic plane).
        entries.append({QFileInfo(path).fileName().normalized(QString::NormalizationForm_C).toUtf8(), path});
    }
    // Plain byte order puts "10.pdf" before "2.pdf" and "B.pdf" before "a.pdf". Being stable, the
    // sort keeps files of the same name in the order they were dropped.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    QStringList out;
    for (const Entry& e : entries)
        out.append(e.path);
    return out;
}

// --- following the document ---

void PageSidebar::refresh(quint32 bits)
{
    // Being selected is not part of the row model's data, so no dataChanged comes for it and the
    // viewport is repainted instead.
    if (bits & SelectionBit)
        m_list->viewport()->update();
    if ((bits & FollowBit) && m_model)
        follow(m_model->currentPage());
}

void PageSidebar::follow(int page)
{
    // Empty for a page outside the rows, in which case the list stays where it is.
    const QRect cell = cellRect(page);
    if (cell.isEmpty())
        return;
    QScrollBar* bar = m_list->verticalScrollBar();
    // The bar's value turns the viewport position into one in the whole list: a centre at 300 with
    // the bar at 400 lies at 700. In a viewport 500 high the target is then 700 - 250 = 450. The
    // clamp matters for the first and last pages, which cannot be centred.
    const int centre = cell.center().y() + bar->value();
    const int target = std::clamp(centre - m_list->viewport()->height() / 2, bar->minimum(), bar->maximum());
    if (target != bar->value())
        Anim::animate(bar, "value", target, Anim::easeInOut());
}

void PageSidebar::pagesChanged(const PageChanges& changes)
{
    // Pictures of pages that left stay cached (an undo brings the pages
    // back) until the cache's budget lets them go.
    m_rows->apply(changes);
    // Needed besides the modelReset connection, as changed sizes or contents cause no reset.
    schedulePictures();
}

// Gathers any number of calls into one request, run from the event loop once the present handler
// has finished.
void PageSidebar::schedulePictures()
{
    if (m_picturesQueued)
        return;
    m_picturesQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { requestPictures(); }, Qt::QueuedConnection);
}

QList<int> PageSidebar::visibleRows() const
{
    const int rows = m_rows->rowCount();
    QWidget* vp = m_list->viewport();
    if (rows == 0 || !m_list->isVisible() || vp->height() <= 0)
        return {};
    // Pending heights have to be settled before the rows are looked up by position.
    m_list->layoutNow();
    const int x = vp->width() / 2;
    const QModelIndex top = m_list->indexAt(QPoint(x, 0));
    const QModelIndex bottom = m_list->indexAt(QPoint(x, vp->height() - 1));
    // No row at the bottom edge means that the rows end above it: 3 short rows in a tall viewport
    // give 0 to 2.
    const int first = top.isValid() ? top.row() : 0;
    const int last = bottom.isValid() ? bottom.row() : rows - 1;
    QList<int> out;
    for (int r = first; r <= last; ++r)
        out.append(r);
    return out;
}

void PageSidebar::requestPictures()
{
    // Cleared before the early return, or an empty result would block every later request.
    m_picturesQueued = false;
    const QList<int> visible = visibleRows();
    if (visible.isEmpty())
        return;
    const int rows = m_rows->rowCount();
    QList<PdfPagePtr> pages;
    for (int r : visible)
        pages.append(m_rows->page(r));
    // The visible pages come first, then the margin outward, below before above. With rows 4 to 6
    // visible in a long list, the order is 4, 5, 6, 7, 3, 8, 2.
    for (int k = 1; k <= marginRows; ++k) {
        if (visible.last() + k < rows)
            pages.append(m_rows->page(visible.last() + k));
        if (visible.first() - k >= 0)
            pages.append(m_rows->page(visible.first() - k));
    }
    m_thumbnails->want(pages, m_list->viewport()->devicePixelRatioF());
}
