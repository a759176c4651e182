/*
 * Shows paths as rows and reports what the user does with them. The rows themselves hold the
 * state: setFiles() stores each path and size text in item roles, the delegate paints from those
 * roles, and files() reads the paths back in row order. A drag changes the rows first and then
 * emits reordered(), whereas a delete key only emits removeRequested() and leaves the rows until
 * setFiles() brings a new list. The height follows the number of rows within fixed limits.
 */
#include "FileList.h"

#include "Tools/Core/ToolWorks.h"
#include "UiKit/Theme.h"

#include "Operations/Files.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int sizeRole = Qt::UserRole + 1;

// Paints a row in two passes: the style draws the background, then icon, name and size go on top.
// Boxes are worked out for left to right and mirrored by visualRect(), so one set of sums serves
// both directions.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), FileList::rowHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // The row's background (alternating, selected) as the style draws it.
        const QString name = o.text;
        // The name was saved above; text and icon are emptied so that the style does not draw them
        // a second time.
        o.text.clear();
        o.icon = QIcon();
        const QWidget* w = option.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, p, w);

        const QRect r = option.rect.adjusted(8, 0, -8, 0);
        const Qt::LayoutDirection dir = option.direction;
        const bool selected = option.state & QStyle::State_Selected;
        const QColor text =
            selected ? option.palette.color(QPalette::HighlightedText) : option.palette.color(QPalette::Text);

        // Icon, 18 × 18, at the leading edge.
        const QRect iconBox(r.left(), r.center().y() - 9, 18, 18);
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        icon.paint(p, QStyle::visualRect(dir, option.rect, iconBox));

        // Size at the trailing edge, name in between.
        p->save();
        const QFont small = Theme::font(11);
        const QString size = index.data(sizeRole).toString();
        const int sizeWidth = QFontMetrics(small).horizontalAdvance(size);
        const QRect sizeBox(r.right() - sizeWidth, r.top(), sizeWidth + 1, r.height());
        p->setFont(small);
        p->setPen(selected ? text : Theme::secondary(option.palette));
        p->drawText(QStyle::visualRect(dir, option.rect, sizeBox),
                    Qt::AlignVCenter | Qt::AlignRight | Qt::AlignAbsolute, size);
        // The name gets what the other two leave. In a row 300 wide with a size text of 40, the
        // icon ends at 25, the name starts at 34 and the size at 251, which leaves the name 207
        // pixels.
        const QRect nameBox(iconBox.right() + 9, r.top(), sizeBox.left() - 10 - (iconBox.right() + 9), r.height());
        p->setFont(option.font);
        p->setPen(text);
        // In a very narrow row the sum above can go below zero, hence the lower bound.
        const QString shown = QFontMetrics(option.font).elidedText(name, Qt::ElideMiddle, std::max(nameBox.width(), 0));
        const QRect placed = QStyle::visualRect(dir, option.rect, nameBox);
        const Qt::Alignment lead = dir == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        p->drawText(placed, Qt::AlignVCenter | lead | Qt::AlignAbsolute | Qt::TextSingleLine, shown);
        p->restore();
    }
};

} // namespace

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new RowDelegate(this));
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragEnabled(true);
    // Holds because the delegate gives every row the same height; rows of differing heights would
    // need this off.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(Theme::font(12.5));
    setFixedHeight(heightFor(0));
    connect(model(), &QAbstractItemModel::rowsMoved, this, [this] {
        if (!m_filling)
            emit reordered(files());
    });
}

int FileList::heightFor(int count)
{
    if (count <= 0)
        return 70;
    // Three files give 96; from seven on the sum passes 200 and the list scrolls.
    return std::min(rowHeight * count + 12, 200);
}

void FileList::setFiles(const QStringList& list)
{
    // The order counts in this comparison. Returning early keeps the selection and scroll
    // position, for instance when a reordered list is handed straight back.
    if (list == files())
        return;
    m_filling = true;
    clear();
    // Made on first use and shared by all lists, since it needs a running application.
    static QFileIconProvider icons;
    for (const QString& path : list) {
        auto* item = new QListWidgetItem(PDFOps::fileName(path), this);
        item->setData(pathRole, path);
        item->setData(sizeRole, sizeLabel(PDFOps::fileSize(path)));
        item->setIcon(icons.icon(QFileInfo(path)));
        item->setToolTip(path);
        // Without the drop flag a dragged row lands between rows and not on top of another one.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
    m_filling = false;
    fit();
    viewport()->update();
}

QString FileList::sizeLabel(qint64 bytes)
{
    // First strong isolate: left to right for "16 KB", right to left for
    // a unit written in a right-to-left script.
    return QChar(0x2068) + ToolWorks::sizeText(bytes) + QChar(0x2069);
}

void FileList::setHeightCap(int cap)
{
    if (cap == m_cap)
        return;
    m_cap = cap;
    fit();
}

void FileList::fit()
{
    int h = heightFor(count());
    // The cap never goes below the height of an empty list: ten files with a cap of 150 give 150,
    // with a cap of 50 they give 70.
    if (m_cap > 0)
        h = std::max(std::min(h, m_cap), heightFor(0));
    // The minimum is compared too, because the current height may equal h while the fixed limit is
    // still another.
    if (h != height() || minimumHeight() != h)
        setFixedHeight(h);
}

QStringList FileList::files() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->data(pathRole).toString();
    return out;
}

void FileList::setPlaceholder(const QString& text)
{
    m_placeholder = text;
    viewport()->update();
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        QList<int> rows;
        for (const QModelIndex& i : selectionModel()->selectedRows())
            rows << i.row();
        // The selection comes in no promised order, so receivers get ascending row numbers.
        std::sort(rows.begin(), rows.end());
        if (!rows.isEmpty())
            emit removeRequested(rows);
        // Accepted even with nothing selected, so the key does not travel on to the parent widget.
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FileList::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (count() > 0 || m_placeholder.isEmpty())
        return;
    // The hint is painted on the viewport, after the base class has drawn the empty list.
    QPainter p(viewport());
    p.setFont(Theme::font(12));
    p.setPen(Theme::secondary(palette()));
    p.drawText(viewport()->rect(), Qt::AlignCenter, m_placeholder);
}
