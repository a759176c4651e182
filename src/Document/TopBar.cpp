/*
 * Builds the bar above the page canvas and keeps it in step with the document model. Clicks go to
 * the model, to the document actions or to the window registry, and do not touch the look of the
 * buttons themselves. Model signals come back as change bits through the coalescer, and refresh()
 * reads the current state for the parts those bits name. The two button classes here do their own
 * painting and leave the keyboard focus where it is.
 */
#include "TopBar.h"

#include "DocActions.h"
#include "DocModel.h"

#include "Signatures/Signatures.h"
#include "UiKit/Anim.h"
#include "UiKit/Refresh.h"
#include "UiKit/Symbol.h"
#include "UiKit/Theme.h"
#include "UiKit/Tray.h"
#include "Workbench/ToolKind.h"
#include "Workbench/WindowRegistry.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Change bits of the bar's refresh.
enum Bits : quint32 {
    // A bit names a part of the bar to bring up to date, not a signal: one signal may raise
    // several bits, and several signals may raise the same one.
    TitleBit = 1u << 0,   // url
    DirtyBit = 1u << 1,   // isDirty
    CounterBit = 1u << 2, // currentPage, doc, version (page count)
    ToolBit = 1u << 3,    // tool
    SaveBit = 1u << 4,    // isDirty, url
    // Covers the five bits above and leaves three spare, so a new bit up to 1u << 7 is part of the
    // first full refresh without a change here.
    AllBits = 0xffu,
};

// The orange unsaved-changes dot.
class Dot : public QWidget {
public:
    explicit Dot(QWidget* parent) : QWidget(parent) { setFixedSize(6, 6); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Without a pen the circle is filled right out to the widget's 6 x 6 edge, with no outline
        // around it.
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::orange());
        p.drawEllipse(QRectF(rect()));
    }
};

QString symbolOf(Tool tool)
{
    switch (tool) {
    case Tool::select: return QStringLiteral("cursorarrow");
    case Tool::highlight: return QStringLiteral("highlighter");
    case Tool::note: return QStringLiteral("note.text");
    case Tool::text: return QStringLiteral("character.textbox");
    case Tool::sign: return QStringLiteral("signature");
    case Tool::redact: return QStringLiteral("eye.slash");
    }
    return {};
}

} // namespace

// --- ProminentButton ---

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Inside a dialog a push button can become the one that Enter presses. Both settings are
    // turned off so that this one acts only when it is pressed itself.
    setAutoDefault(false);
    setDefault(false);
    setFont(Theme::font(12, QFont::DemiBold));
    // Never takes the keyboard focus from the canvas (its keys edit the
    // selected annotation).
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// With the fixed size policy this is the exact size in a layout: a text 40 wide gives 58 x 22. It
// measures with the widget's font, which paintEvent() uses as well.
QSize ProminentButton::sizeHint() const { return {fontMetrics().horizontalAdvance(text()) + 2 * 9, 22}; }

void ProminentButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a unit is taken off each side, so that the smoothed edge of the shape stays inside the
    // widget and is not cut off.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, 6, 6);
    QColor fill = Theme::blue();
    QColor ink = Qt::white;
    // Disabled is tested first, so a button that is switched off while held down is drawn as
    // disabled and not as pressed.
    if (!isEnabled()) {
        fill = Theme::primary(0.08, palette());
        ink = Theme::primary(0.32, palette());
    } else if (isDown()) {
        // A factor of 118 divides the brightness by 1.18, leaving about 85 percent of it.
        fill = fill.darker(118);
    }
    p.fillPath(shape, fill);
    p.setPen(ink);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

// --- ToolsMenu ---

ToolsMenu::ToolsMenu(DocModel* model, QWidget* parent) : QToolButton(parent), m_model(model)
{
    setObjectName(QStringLiteral("toolsMenu"));
    setToolTip(tr("Araçlar"));
    setAccessibleName(toolTip());
    // A press opens the menu at once. The work is done by the menu's actions, not by a click on
    // the button.
    setPopupMode(QToolButton::InstantPopup);
    // Never takes the keyboard focus from the canvas (its keys edit the
    // selected annotation).
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("toolsMenuPopup"));
    // Adds one entry with its object name and handler. The model is looked at when the entry is
    // chosen, not when the menu is built, so an entry chosen without a model does nothing. The
    // handler is copied into the connection and so outlives this constructor.
    auto add = [this, menu](const QString& title, const char* name, std::function<void(DocModel*)> act) {
        QAction* a = menu->addAction(title);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, act] {
            if (m_model)
                act(m_model);
        });
    };
    // Makes a handler that opens the window of one kind of tool for the model. The kind is
    // captured by value because the handler runs long after this call; without a registry it does
    // nothing.
    auto tool = [](ToolKind kind) {
        return [kind](DocModel* m) {
            if (WindowRegistry* r = WindowRegistry::instance())
                r->showTool(kind, m, {});
        };
    };

    menu->addSection(tr("Sayfalar"));
    add(tr("Başka PDF'ten Sayfa Ekle…"), "insert", [](DocModel* m) { m->insertFromPanel(); });
    // The target pages are read at the moment the entry is chosen, so they follow the selection as
    // it is then.
    add(tr("Seçili Sayfaları Ayrı PDF Olarak Kaydet…"), "extract",
        [](DocModel* m) { DocActions::extract(m, m->targetPages()); });
    add(tr("Böl…"), "split", tool(ToolKind::split));
    menu->addSection(tr("Dönüştür"));
    add(tr("Sıkıştır…"), "compress", tool(ToolKind::compress));
    add(tr("Resim Olarak Dışa Aktar…"), "pdfToImages", tool(ToolKind::pdfToImages));
    // A section without a title, which serves as a mere divider before the tools that follow.
    menu->addSection(QString());
    add(tr("Metni Tanı (OCR)"), "ocr", [](DocModel* m) { DocActions::runOCR(m); });
    add(tr("Form ve İmza…"), "signaturePad", [](DocModel* m) {
        if (WindowRegistry* r = WindowRegistry::instance())
            r->showSignaturePad(m);
    });
    add(tr("Hassas Bilgileri Bul ve Karart…"), "redactFind", tool(ToolKind::redactFind));
    add(tr("Filigran Ekle…"), "watermark", tool(ToolKind::watermark));
    add(tr("Parola Koy…"), "protect", tool(ToolKind::protect));
    menu->addSeparator();
    add(tr("Yazdır…"), "print", [](DocModel* m) { DocActions::print(m); });
    // The button does not take ownership of a menu set this way; the menu is deleted with it
    // because it was created as its child.
    setMenu(menu);
}

QSize ToolsMenu::sizeHint() const { return {30, BarButton::minHeight}; }

void ToolsMenu::paintEvent(QPaintEvent*)
{
    // Drawn as a bar button: no frame, no menu arrow.
    QPainter p(this);
    BarButton::paintBar(p, *this, QRectF(rect()), QStringLiteral("wand.and.stars"), false, isDown());
}

// --- TopBar ---

QList<TopBar::HighlightColor> TopBar::highlightColors()
{
    // The list is made anew on each call, so the names follow the translation in use at that time.
    return {
        {tr("Sarı"), QColor(255, 204, 0)},
        {tr("Yeşil"), QColor(40, 205, 65)},
        {tr("Pembe"), QColor(255, 45, 85)},
        {tr("Mavi"), QColor(89, 173, 196)},
    };
}

TopBar::TopBar(DocModel* model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("topBar"));
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    // No room is kept for window buttons: the desktop draws the window's
    // decorations outside of it.

    m_sidebar = new BarButton(QStringLiteral("sidebar.left"), this);
    // The panel in the symbol is on the side the sidebar opens.
    m_sidebar->setMirroredRightToLeft(true);
    m_sidebar->setObjectName(QStringLiteral("sidebarToggle"));
    m_sidebar->setToolTip(tr("Sayfa kenar çubuğu"));
    // The flag is read when the click comes, so the button also toggles correctly after the
    // sidebar was shown or hidden by other means. The change is made inside the animation call.
    connect(m_sidebar, &QAbstractButton::clicked, this,
            [this] { Anim::with(Anim::easeInOut(), [this] { m_model->setShowSidebar(!m_model->showSidebar()); }); });
    row->addWidget(m_sidebar);

    m_titleBlock = new QWidget(this);
    m_titleBlock->setObjectName(QStringLiteral("titleBlock"));
    // Keeps some room for the title and the page counter when the window is narrow, where the
    // labels shorten their text.
    m_titleBlock->setMinimumWidth(titleMinWidth);
    m_titleBlock->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* block = new QVBoxLayout(m_titleBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(5);
    m_title = new ElidedLabel({}, m_titleBlock);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setElideMode(Qt::ElideRight);
    m_title->setShortest(QStringLiteral("…"));
    m_title->setFont(Theme::font(13, QFont::DemiBold));
    titleRow->addWidget(m_title);
    m_dot = new Dot(m_titleBlock);
    m_dot->setObjectName(QStringLiteral("dirtyDot"));
    m_dot->setToolTip(tr("Kaydedilmemiş değişiklik var"));
    // Hidden until the full refresh at the end of the constructor reads the model's state.
    m_dot->hide();
    titleRow->addWidget(m_dot, 0, Qt::AlignVCenter);
    // Takes up the rest of the row, so that the dot stays right after a short title and does not
    // drift to the far edge.
    titleRow->addStretch(1);
    block->addLayout(titleRow);
    m_counter = new ElidedLabel({}, m_titleBlock);
    m_counter->setObjectName(QStringLiteral("pageCounter"));
    m_counter->setElideMode(Qt::ElideRight);
    m_counter->setShortest(QStringLiteral("…"));
    m_counter->setFont(Theme::font(10.5));
    Theme::setTextColor(m_counter, Theme::secondary(palette()));
    block->addWidget(m_counter);
    row->addWidget(m_titleBlock, 0, Qt::AlignVCenter);

    // This spacer and its twin after the tool group take up the spare width on both sides, which
    // keeps the group between the title and the zoom buttons. Each keeps at least 8.
    row->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));

    // The rounded tray behind the tool buttons.
    auto* group = new Tray(9, 0.06, this);
    group->setObjectName(QStringLiteral("toolGroup"));
    auto* tools = new QHBoxLayout(group);
    tools->setContentsMargins(3, 3, 3, 3);
    tools->setSpacing(2);
    for (Tool t : allTools()) {
        auto* b = new BarButton(symbolOf(t), group);
        b->setObjectName(QStringLiteral("tool.") + rawValue(t));
        b->setLabelWidth(18);
        b->setToolTip(title(t));
        // Without this policy the button would not emit customContextMenuRequested, and a right
        // click would never reach the handler below.
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QAbstractButton::clicked, this, [this, t] { toolClicked(t); });
        connect(b, &QWidget::customContextMenuRequested, this, [this, t, b](const QPoint& at) {
            // Only the highlight and signature tools have a menu. For the others contextMenu()
            // returns null and a right click does nothing.
            if (QMenu* menu = contextMenu(t, b)) {
                // A new menu is made for each right click as a child of the button. Unless it is
                // deleted on closing, the menus would pile up for as long as the button lives.
                // popup() returns at once, so the menu cannot be deleted right after it.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(b->mapToGlobal(at));
            }
        });
        tools->addWidget(b);
        // Kept by tool, so that refresh() can set the active look of each button from the model.
        m_tools.insert(t, b);
    }
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(group, 0, Qt::AlignVCenter);

    row->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));

    m_zoomOut = new BarButton(QStringLiteral("minus.magnifyingglass"), this);
    m_zoomOut->setObjectName(QStringLiteral("zoomOut"));
    m_zoomOut->setToolTip(tr("Uzaklaştır"));
    connect(m_zoomOut, &QAbstractButton::clicked, this, [this] { DocActions::zoomOut(m_model); });
    row->addWidget(m_zoomOut);
    m_zoomIn = new BarButton(QStringLiteral("plus.magnifyingglass"), this);
    m_zoomIn->setObjectName(QStringLiteral("zoomIn"));
    m_zoomIn->setToolTip(tr("Yakınlaştır"));
    connect(m_zoomIn, &QAbstractButton::clicked, this, [this] { DocActions::zoomIn(m_model); });
    row->addWidget(m_zoomIn);

    m_toolsMenu = new ToolsMenu(model, this);
    row->addWidget(m_toolsMenu);

    m_share = new BarButton(QStringLiteral("square.and.arrow.up"), this);
    m_share->setObjectName(QStringLiteral("share"));
    m_share->setToolTip(tr("Paylaş"));
    // The button itself is where the share menu opens.
    connect(m_share, &QAbstractButton::clicked, this, [this] { DocActions::share(m_model, m_share); });
    row->addWidget(m_share);

    m_save = new ProminentButton(tr("Kaydet"), this);
    m_save->setObjectName(QStringLiteral("save"));
    connect(m_save, &QAbstractButton::clicked, this, [this] { DocActions::saveDocument(m_model); });
    row->addWidget(m_save);

    // Set up after the widgets, since refresh() uses the labels, the dot, the tool buttons and the
    // save button without checking them.
    m_refresh = new Coalescer([this](quint32 bits) { refresh(bits); }, this);
    // The address counts for the save button too: a document that has none can be saved even when
    // nothing was changed.
    m_refresh->watch(model, &DocModel::urlChanged, TitleBit | SaveBit);
    m_refresh->watch(model, &DocModel::isDirtyChanged, DirtyBit | SaveBit);
    m_refresh->watch(model, &DocModel::currentPageChanged, CounterBit);
    m_refresh->watch(model, &DocModel::docChanged, CounterBit);
    m_refresh->watch(model, &DocModel::versionChanged, CounterBit);
    // refresh() skips the counter while the document is held. This signal brings it up to date on
    // release; without it, changes made meanwhile could stay unseen until the next page or
    // document signal.
    m_refresh->watch(model, &DocModel::heldChanged, CounterBit);
    m_refresh->watch(model, &DocModel::toolChanged, ToolBit);
    // The signals report only later changes, so the first state is read directly. It has to come
    // last, when everything it fills in exists.
    refresh(AllBits);
}

// Returns a new menu for the tool, or null when the tool has none. The menu belongs to the given
// parent; a caller that passes none has to delete it.
QMenu* TopBar::contextMenu(Tool tool, QWidget* parent)
{
    if (tool == Tool::highlight) {
        auto* menu = new QMenu(parent);
        menu->setObjectName(QStringLiteral("highlightColors"));
        // Built afresh each time; no entry is marked as the current one.
        for (const HighlightColor& c : highlightColors()) {
            QAction* a = menu->addAction(c.title);
            // Copied because the list in the loop is a temporary: it is gone by the time an entry
            // is chosen, and a reference into it would dangle.
            const QColor color = c.color;
            connect(a, &QAction::triggered, this, [this, color] {
                // The colour is set before the tool, so that it is already in place when the
                // highlighter becomes active. The tool is set directly and not through
                // toolClicked(), which would turn an active highlighter off.
                m_model->setHighlightColor(color);
                m_model->setTool(Tool::highlight);
            });
        }
        return menu;
    }
    if (tool == Tool::sign) {
        auto* menu = new QMenu(parent);
        menu->setObjectName(QStringLiteral("signatureMenu"));
        QAction* a = menu->addAction(tr("İmzaları Yönet…"));
        connect(a, &QAction::triggered, this, [this] {
            if (WindowRegistry* r = WindowRegistry::instance())
                r->showSignaturePad(m_model);
        });
        return menu;
    }
    return nullptr;
}

void TopBar::toolClicked(Tool tool)
{
    if (tool == Tool::sign && Signatures::shared().items().isEmpty()) {
        // Nothing to place yet: the pad first; the tool stays as it is.
        if (WindowRegistry* r = WindowRegistry::instance())
            r->showSignaturePad(m_model);
        return;
    }
    // A click on the active tool goes back to selecting: with the note tool active, its button
    // leads to select, while any other button switches straight to its own tool. The look of the
    // buttons changes later, through toolChanged and ToolBit.
    m_model->setTool(m_model->tool() == tool ? Tool::select : tool);
}

// Reads the model's present state and not what the signals carried, so several changes handled in
// one call still end in the right result.
void TopBar::refresh(quint32 bits)
{
    // The labels cut their text; the tooltip shows it whole.
    if (bits & TitleBit) {
        m_title->setText(m_model->title());
        m_title->setToolTip(m_title->text());
    }
    if (bits & DirtyBit)
        m_dot->setVisible(m_model->isDirty());
    // A held document is a worker's: the counter waits for it to come back.
    if ((bits & CounterBit) && !m_model->isHeld()) {
        // Without a document the count is 0. The page index counts from 0 and is shown from 1, so
        // index 2 in a document of ten pages reads as 3 / 10.
        const int count = m_model->doc() ? m_model->doc()->pageCount() : 0;
        m_counter->setText(
            tr("Sayfa %1 / %2").arg(QString::number(m_model->currentPage() + 1), QString::number(count)));
        m_counter->setToolTip(m_counter->text());
    }
    // Goes through all the tool buttons, because the one that was active before has to be switched
    // off as well.
    if (bits & ToolBit)
        for (auto it = m_tools.cbegin(); it != m_tools.cend(); ++it)
            it.value()->setActive(m_model->tool() == it.key());
    if (bits & SaveBit)
        // Nothing to save only when the file on disk is the document.
        m_save->setEnabled(m_model->isDirty() || m_model->url().isEmpty());
}

void TopBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills the whole bar with the window colour of the palette in use, so a change of palette
    // shows at the next paint.
    p.fillRect(rect(), palette().color(QPalette::Window));
}
