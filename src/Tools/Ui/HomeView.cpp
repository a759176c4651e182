/*
 * Builds the start window's content and routes what the user picks there. Clicks on a tile, the
 * drop zone or a recent row end in WindowRegistry, as do dropped files, and nothing happens while
 * it has no instance. The outer view alone handles drags and passes just the highlight on to the
 * zone, so files can be dropped anywhere on the view. Tiles are made once, while the recent rows
 * are thrown away and made again whenever RecentDocuments reports a change. A layout of its own
 * wraps the tiles by width, with one routine for measuring and placing.
 */
#include "HomeView.h"

#include "AppMark.h"
#include "Controls.h"
#include "LoadUrls.h"
#include "ToolColors.h"

#include "Document/RecentDocuments.h"
#include "Operations/Convert.h"
#include "UiKit/Divider.h"
#include "UiKit/IconBadge.h"
#include "UiKit/Labels.h"
#include "UiKit/Symbol.h"
#include "UiKit/SymbolView.h"
#include "UiKit/Theme.h"
#include "UiKit/Tray.h"
#include "Workbench/WindowRegistry.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Children that only show things: the button under them takes the clicks.
void passClicks(QWidget* w) { w->setAttribute(Qt::WA_TransparentForMouseEvents); }

LeadingLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new LeadingLabel(text, parent, false);
    l->setFont(Theme::font(15, QFont::Bold));
    return l;
}

// The provider is static, so it is built once, at the first call. An icon can be non-null and
// still offer no size, which would leave the row with an empty picture; both cases fall back to
// the drawn symbol.
QIcon fileIcon(const QString& path)
{
    static QFileIconProvider provider;
    const QIcon icon = provider.icon(QFileInfo(path));
    if (!icon.isNull() && !icon.availableSizes().isEmpty())
        return icon;
    return Symbol::icon(QStringLiteral("doc.text"), 20, Theme::secondary());
}

} // namespace

// --- ToolTile ---

ToolTile::ToolTile(ToolKind kind, QWidget* parent)
    : QAbstractButton(parent), m_kind(kind), m_title(new LeadingLabel(ToolKinds::title(kind), this)),
      m_detail(new LeadingLabel(ToolKinds::detail(kind), this))
{
    setObjectName(QStringLiteral("toolTile.") + ToolKinds::rawValue(kind));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(ToolKinds::title(kind));
    setMinimumHeight(minimumTileHeight);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred, QSizePolicy::PushButton));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    auto* badge = new IconBadge(ToolKinds::symbol(kind), ToolKinds::color(kind), 36, this);
    passClicks(badge);
    layout->addWidget(badge, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->setContentsMargins(0, 0, 0, 0);
    m_title->setFont(Theme::font(13.5, QFont::DemiBold));
    m_detail->setFont(Theme::font(11.5));
    Theme::setTextColor(m_detail, Theme::secondary(palette()));
    passClicks(m_title);
    passClicks(m_detail);
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    // A row is as high as its tallest tile, so a shorter tile gets spare height. The stretch takes
    // it up and keeps the title level with the top of the badge.
    texts->addStretch(1);
    layout->addLayout(texts, 1);

    connect(this, &QAbstractButton::clicked, this, [this] {
        if (WindowRegistry* r = WindowRegistry::instance())
            r->showTool(m_kind, nullptr, {});
    });
}

void ToolTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 14, 14);
    // isDown counts beside hover because a press from the keyboard comes without the pointer over
    // the tile.
    p.fillPath(shape, Theme::primary(m_hover || isDown() ? 0.08 : 0.045, palette()));
    if (hasFocus()) {
        p.setPen(QPen(Theme::withAlpha(Theme::blue(), 0.6), 2));
        p.drawPath(shape);
    }
}

void ToolTile::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ToolTile::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// --- DropZone ---

DropZone::DropZone(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("dropZone"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 30, 20, 30);
    layout->setSpacing(10);
    auto* symbol = new SymbolView(QStringLiteral("doc.viewfinder"), 38, Theme::blue(), this);
    symbol->setWeight(Symbol::Weight::Light);
    passClicks(symbol);
    layout->addWidget(symbol, 0, Qt::AlignHCenter);
    auto* title = new QLabel(tr("PDF'i buraya bırak ya da açmak için tıkla"), this);
    title->setObjectName(QStringLiteral("dropTitle"));
    title->setFont(Theme::font(15, QFont::DemiBold));
    auto* note =
        new QLabel(tr("Resim bırakırsan PDF'e çevrilir. Her şey bu bilgisayarda kalır; internet gerekmez."), this);
    note->setObjectName(QStringLiteral("dropNote"));
    note->setFont(Theme::font(12));
    Theme::setTextColor(note, Theme::secondary(palette()));
    for (QLabel* l : {title, note}) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        passClicks(l);
        layout->addWidget(l);
    }
    setAccessibleName(title->text());
    connect(this, &QAbstractButton::clicked, this, [] {
        if (WindowRegistry* r = WindowRegistry::instance())
            r->openPanel();
    });
}

void DropZone::setHighlighted(bool on)
{
    // Repaints only on a real change of state.
    if (on == m_highlighted)
        return;
    m_highlighted = on;
    update();
}

QColor DropZone::fillColor() const { return Theme::withAlpha(Theme::blue(), m_highlighted ? 0.14 : 0.06); }

QColor DropZone::borderColor() const { return Theme::withAlpha(Theme::blue(), m_highlighted ? 0.8 : 0.35); }

void DropZone::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double line = 1.5;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 16, 16);
    p.fillPath(shape, fillColor());
    // The border lies inside the edge: half a line in.
    QPen pen(borderColor(), line);
    // Qt counts dash lengths in pen widths, so they are divided by the width first: 7 / 1.5 is
    // about 4.67 units, which draws as 7 pixels, with gaps of 5.
    pen.setDashPattern({7 / line, 5 / line});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The radius shrinks by the same 0.75 as the rectangle, to 15.25, so the outer edge of the
    // border follows the 16 curve of the fill.
    p.drawRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), 16 - line / 2, 16 - line / 2);
    if (hasFocus()) {
        p.setPen(QPen(Theme::withAlpha(Theme::blue(), 0.6), 2));
        p.drawPath(shape);
    }
}

// --- TileGridLayout ---

TileGridLayout::TileGridLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(gap);
}

// The layout owns its items but not the tiles inside them, which belong to their parent widget.
// takeAt answers null once the list is empty, and that ends the loop.
TileGridLayout::~TileGridLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

// One gap is added to the width because n columns have only n - 1 gaps between them. A width of
// 612 gives 624 / 208 = 3 columns, 611 still gives 2, and below 404 there is one. The lower bound
// also keeps the divisor in place() from being zero.
int TileGridLayout::columnsFor(int width) { return std::max(1, (width + gap) / (minimumColumn + gap)); }

void TileGridLayout::addItem(QLayoutItem* item)
{
    // addWidget ends here with an item that wraps the widget; the layout owns it from now on.
    // Adding and taking both invalidate, so that sizes worked out for the old set of items are not
    // used again.
    m_items.append(item);
    invalidate();
}

QLayoutItem* TileGridLayout::itemAt(int index) const
{
    // Qt walks a layout by raising the index until it gets null, so an index past the end is an
    // ordinary question.
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* TileGridLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

QSize TileGridLayout::sizeHint() const
{
    // Three columns, the start window's usual width.
    const int w = 3 * minimumColumn + 2 * gap;
    // The width comes to 612, the least at which columnsFor gives three.
    return {w, heightForWidth(w)};
}

// The height is left at 0 because it depends on the width; heightForWidth gives the real one.
QSize TileGridLayout::minimumSize() const { return {minimumColumn, 0}; }

// A dry run: place() never reads the height of the rectangle, so 0 will do.
int TileGridLayout::heightForWidth(int width) const { return place(QRect(0, 0, width, 0), false); }

void TileGridLayout::setGeometry(const QRect& rect)
{
    // The base class records the rectangle that geometry() returns; the tiles are moved after
    // that.
    QLayout::setGeometry(rect);
    place(rect, true);
}

// Measures and places in one routine, so that the height promised by heightForWidth is the height
// setGeometry uses. Without apply no tile moves and m_columns keeps the value of the last real
// layout. The result is the height of all rows with the gaps between them. Contents margins are
// not read here; the constructor sets them to 0.
int TileGridLayout::place(const QRect& rect, bool apply) const
{
    const int columns = columnsFor(rect.width());
    if (apply)
        m_columns = columns;
    // Kept as a fraction so that rounding does not add up across a row. A width of 632 gives 3
    // columns of 202.67: the cells run from 0 to 203, 215 to 417 and 429 to 632, so the last one
    // ends exactly at the edge.
    const double column = (rect.width() - gap * (columns - 1)) / double(columns);
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    int y = rect.y();
    for (int start = 0; start < m_items.size(); start += columns) {
        const int end = std::min<int>(int(m_items.size()), start + columns);
        int rowHeight = 0;
        for (int i = start; i < end; ++i) {
            QLayoutItem* item = m_items[i];
            // Rounded cells can differ by a pixel, 203 or 202 in a width of 632. Measuring at the
            // smaller width keeps a wrapped text from needing a line more than the row has
            // reserved.
            const int w = int(std::floor(column));
            const int h = item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
            // The item's own minimum counts too, since a tile sets a minimum height that its
            // contents may not reach.
            rowHeight = std::max({rowHeight, h, item->minimumSize().height()});
        }
        // Placing waits until the whole row is measured, because each cell gets the height of the
        // tallest.
        if (apply) {
            for (int i = start; i < end; ++i) {
                const int c = i - start;
                const int left = int(std::lround(c * (column + gap)));
                const int right = int(std::lround(c * (column + gap) + column));
                QRect cell(rect.x() + left, y, right - left, rowHeight);
                if (rtl)
                    cell.moveLeft(rect.x() + rect.width() - right);
                m_items[i]->setGeometry(cell);
            }
        }
        y += rowHeight + gap;
    }
    // The loop adds a gap after the last row as well, which is taken off here: rows of 78 and 90
    // leave y at 192, and the height is 180. With no items there is no such gap to remove.
    return m_items.isEmpty() ? 0 : y - gap - rect.y();
}

// --- RecentRow ---

RecentRow::RecentRow(const QString& path, QWidget* parent)
    : QAbstractButton(parent), m_path(path), m_name(new ElidedLabel(QFileInfo(path).fileName(), this)),
      m_folder(new ElidedLabel(HomeView::folderText(path), this))
{
    setObjectName(QStringLiteral("recentRow"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(path);
    setAccessibleName(QFileInfo(path).fileName());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setFixedSize(20, 20);
    icon->setPixmap(fileIcon(path).pixmap(20, 20));
    // QIcon may hand back a smaller pixmap than asked for; scaling still fills the square.
    icon->setScaledContents(true);
    passClicks(icon);
    layout->addWidget(icon);
    m_name->setFont(Theme::font(13));
    // Cutting in the middle keeps both the start of the name and its extension in sight.
    m_name->setElideMode(Qt::ElideMiddle);
    passClicks(m_name);
    layout->addWidget(m_name, 0);
    // The folder stands at the trailing end, shortened first.
    m_folder->setAlignment(Qt::AlignTrailing);
    m_folder->setFont(Theme::font(11));
    m_folder->setColor(Theme::secondary(palette()));
    m_folder->setElideMode(Qt::ElideMiddle);
    // The folder takes the width the name leaves over, so its trailing text ends at the same edge
    // in each row.
    m_folder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    passClicks(m_folder);
    layout->addWidget(m_folder, 1);
    // The name gives way last.
    m_name->setMinimumWidth(std::min(m_name->sizeHint().width(), 160));

    connect(this, &QAbstractButton::clicked, this, [this] {
        if (WindowRegistry* r = WindowRegistry::instance())
            r->open({m_path});
    });
}

void RecentRow::paintEvent(QPaintEvent*)
{
    // At rest nothing is painted, so the panel behind shows through. Keyboard focus gets the same
    // light fill as hover, and a press the darker one.
    if (!m_hover && !isDown() && !hasFocus())
        return;
    QPainter p(this);
    p.fillRect(rect(), Theme::primary(isDown() ? 0.08 : 0.04, palette()));
}

void RecentRow::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void RecentRow::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// --- HomeView ---

HomeView::HomeView(QWidget* parent)
    : QWidget(parent), m_drop(nullptr), m_grid(nullptr), m_recentHeading(nullptr), m_recentList(nullptr),
      m_recentLayout(nullptr), m_scroll(new QScrollArea(this)), m_banner(nullptr)
{
    setObjectName(QStringLiteral("homeView"));
    setMinimumSize(680, 560);
    setAcceptDrops(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Highlight, Theme::blue());
    pal.setColor(QPalette::Link, Theme::blue());
    setPalette(pal);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // The title row.
    auto* title = new QWidget(this);
    title->setObjectName(QStringLiteral("homeTitleRow"));
    title->setFixedHeight(56);
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(18, 0, 18, 0);
    titleLayout->setSpacing(12);
    titleLayout->addWidget(new AppMark(30, title));
    // The product's name is the same in every language.
    auto* name = new QLabel(QStringLiteral("Kivora"), title);
    name->setObjectName(QStringLiteral("productName"));
    name->setFont(Theme::font(20, QFont::Bold));
    titleLayout->addWidget(name);
    // The stretch pushes the banner's place to the trailing end of the row.
    titleLayout->addStretch(1);
    m_banner = new QWidget(title);
    m_banner->setObjectName(QStringLiteral("updateBannerSlot"));
    m_banner->setMaximumWidth(360);
    auto* bannerLayout = new QHBoxLayout(m_banner);
    bannerLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addWidget(m_banner);
    root->addWidget(title);

    // The scrolling column.
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport. That gives the tile grid a width to wrap in
    // and lets the column do without a horizontal scroll bar.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("homeContent"));
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(22);

    m_drop = new DropZone(content);
    column->addWidget(m_drop);

    column->addWidget(heading(tr("Araçlar"), content), 0, Qt::AlignLeft);
    auto* tiles = new QWidget(content);
    tiles->setObjectName(QStringLiteral("toolGrid"));
    m_grid = new TileGridLayout(tiles);
    for (ToolKind kind : ToolKinds::home()) {
        auto* tile = new ToolTile(kind, tiles);
        m_grid->addWidget(tile);
        m_tiles.append(tile);
    }
    column->addWidget(tiles);

    m_recentHeading = heading(tr("Son açılanlar"), content);
    column->addWidget(m_recentHeading, 0, Qt::AlignLeft);
    // The rounded panel the recent rows stand on.
    m_recentList = new Tray(12, 0.04, content);
    m_recentList->setObjectName(QStringLiteral("recentList"));
    m_recentLayout = new QVBoxLayout(m_recentList);
    m_recentLayout->setContentsMargins(0, 0, 0, 0);
    m_recentLayout->setSpacing(0);
    column->addWidget(m_recentList);
    // In a tall window the spare height gathers below the sections instead of spreading between
    // them.
    column->addStretch(1);

    // The scroll area takes ownership of the content, which was made without a parent. The
    // content's layout has to be set before this call.
    m_scroll->setWidget(content);
    root->addWidget(m_scroll, 1);

    // Filled once by hand, because the signal only tells of later changes. The panel and its
    // layout must exist by now.
    fillRecent();
    connect(&RecentDocuments::shared(), &RecentDocuments::changed, this, &HomeView::fillRecent);
}

// absolutePath leaves out the file name: for /data/plans/a.pdf the folder passed on is
// /data/plans.
QString HomeView::folderText(const QString& path) { return ToolControls::shortFolder(QFileInfo(path).absolutePath()); }

void HomeView::fillRecent()
{
    // The row pointers are dropped before the rows themselves are deleted. Pointers taken from
    // recentRows() therefore hold only until the next change of the list.
    m_recentRows.clear();
    while (QLayoutItem* item = m_recentLayout->takeAt(0)) {
        // takeAt merely unhooks the item, and deleting an item does not delete its widget, so both
        // go here. This removes the dividers along with the rows.
        delete item->widget();
        delete item;
    }
    // mid() copes with a list shorter than the limit and returns what there is.
    const QStringList recent = RecentDocuments::urls().mid(0, recentLimit);
    for (const QString& path : recent) {
        auto* row = new RecentRow(path, m_recentList);
        m_recentLayout->addWidget(row);
        // A hairline under the row, inset like the rows' text, so that the
        // last one keeps clear of the rounded corners of the panel.
        m_recentLayout->addWidget(new Divider(Qt::Horizontal, m_recentList, 0.1, 10));
        m_recentRows.append(row);
    }
    // Heading and panel go together when nothing is recent; hidden widgets take no room in the
    // column.
    m_recentHeading->setVisible(!recent.isEmpty());
    m_recentList->setVisible(!recent.isEmpty());
}

// Keeps the view's own flag and the glow of the zone in step, so drag handlers should change
// neither on its own.
void HomeView::setDropping(bool on)
{
    m_dropping = on;
    m_drop->setHighlighted(on);
}

// Qt sends moves and the drop only to a widget that has accepted the enter event, so a drag
// without files ends here and the zone never glows.
void HomeView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!carriesFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setDropping(true);
}

void HomeView::dragMoveEvent(QDragMoveEvent* event)
{
    // Each move is answered anew, by the same test as on entering. The glow stays as
    // dragEnterEvent left it.
    if (carriesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void HomeView::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDropping(false);
    QWidget::dragLeaveEvent(event);
}

void HomeView::dropEvent(QDropEvent* event)
{
    // A drop is not followed by a leave event, so the glow has to be put out here as well.
    setDropping(false);
    event->acceptProposedAction();
    loadURLs(event->mimeData(), this, &HomeView::dropped);
}

void HomeView::dropped(const QStringList& paths)
{
    QStringList pdfs, images;
    for (const QString& path : paths) {
        if (PDFOps::isPdfFile(path))
            pdfs.append(path);
        else if (PDFOps::isImageFile(path))
            images.append(path);
    }
    WindowRegistry* r = WindowRegistry::instance();
    if (!r)
        return;
    // The second half of the test sends a drop of c.txt alone to open() with an empty list, rather
    // than starting the picture tool with no pictures.
    if (!pdfs.isEmpty() || images.isEmpty())
        r->open(pdfs);
    else
        r->showTool(ToolKind::imagesToPDF, nullptr, images);
}
