#include "DocView.h"

#include "Chips.h"
#include "DocModel.h"
#include "TopBar.h"

#include "Canvas/CanvasBinding.h"
#include "Canvas/PageCanvas.h"
#include "Sidebar/PageSidebar.h"
#include "Sidebar/Thumbnails.h"

#include "UiKit/BusyOverlay.h"
#include "UiKit/Divider.h"
#include "UiKit/Refresh.h"
#include "UiKit/Theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

#include <algorithm>
#include <utility>

namespace {

enum Bits : quint32 {
    SidebarBit = 1u << 0,
    AnnotationBit = 1u << 1,
    ToolBit = 1u << 2,
    VersionBit = 1u << 3,
    MessageBit = 1u << 4,
    BusyBit = 1u << 5,
    TitleBit = 1u << 6,
    AllBits = 0xffu,
};

// A motion of no duration: sets the value at once (and stops a running one).
Anim::Spec instant() { return {QEasingCurve(), 0}; }

// Takes the user's input away from one window while a worker holds its
// document (a save): keys, shortcuts, clicks, the wheel, menus and drops
// meant for anything in it are dropped, as an event loop that excludes
// user input would, while it keeps being painted.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: break;
        default: return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !m_window || widget->window() != m_window)
            return false;
        // An accepted override keeps the key from becoming a shortcut.
        event->accept();
        return true;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

namespace DocViewParts {

// --- SidebarSlot ---

SidebarSlot::SidebarSlot(QWidget* parent) : QWidget(parent), m_divider(new Divider(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("sidebarSlot"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFixedWidth(0);
}

int SidebarSlot::fullWidth() const { return DocView::sidebarWidth + 1; }

void SidebarSlot::setSlotWidth(int width)
{
    m_width = std::clamp(width, 0, fullWidth());
    setFixedWidth(m_width);
    place();
}

void SidebarSlot::setSidebar(QWidget* sidebar)
{
    if (m_sidebar == sidebar)
        return;
    delete m_sidebar.data();
    m_sidebar = sidebar;
    if (sidebar) {
        sidebar->setParent(this);
        sidebar->show();
    }
    place();
}

void SidebarSlot::place()
{
    // The sidebar keeps its width while the slot slides; it stays attached
    // to the canvas side, so it moves in from the window's leading edge.
    const int w = width(), h = height();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int sidebarX = rtl ? 1 : w - fullWidth();
    const int dividerX = rtl ? w - fullWidth() + DocView::sidebarWidth : w - 1;
    if (m_sidebar)
        m_sidebar->setGeometry(rtl ? w - fullWidth() + 1 : sidebarX, 0, DocView::sidebarWidth, h);
    m_divider->setGeometry(rtl ? 0 : dividerX, 0, 1, h);
    m_divider->setVisible(w > 0);
}

void SidebarSlot::resizeEvent(QResizeEvent*) { place(); }

void SidebarSlot::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        place();
    QWidget::changeEvent(event);
}

// --- CanvasArea ---

CanvasArea::CanvasArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("canvasArea"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CanvasArea::setCanvas(QWidget* canvas)
{
    m_canvas = canvas;
    canvas->setParent(this);
    canvas->setGeometry(rect());
    canvas->lower();
}

void CanvasArea::resizeEvent(QResizeEvent*)
{
    if (m_canvas)
        m_canvas->setGeometry(rect());
    if (m_overlay)
        m_overlay->setGeometry(rect());
    if (m_onResize)
        m_onResize();
}

} // namespace DocViewParts

using namespace DocViewParts;

// --- DocView ---

DocView::DocView(DocModel* model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("docView"));
    setMinimumSize(minimumWidth, minimumHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Highlight, Theme::blue());
    setPalette(pal);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topBar = new TopBar(model, this);
    column->addWidget(m_topBar);
    column->addWidget(new Divider(Qt::Horizontal, this));

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_slot = new SidebarSlot(body);
    row->addWidget(m_slot);
    m_area = new CanvasArea(body);
    row->addWidget(m_area, 1);
    column->addWidget(body, 1);

    // Stacking order, bottom up: the canvas, the chips (each just above its
    // shadow), the busy overlay.
    m_area->setCanvas(makeCanvas());
    m_annotationChip = new AnnotationChip(model, m_area);
    m_hintChip = new HintChip([this] { m_model->setTool(Tool::select); }, m_area);
    m_redactionChip = new RedactionChip(model, m_area);
    m_toast = new Toast(m_area);
    for (Chip* c : {static_cast<Chip*>(m_annotationChip), static_cast<Chip*>(m_hintChip),
                    static_cast<Chip*>(m_redactionChip), static_cast<Chip*>(m_toast)}) {
        c->hide();
        m_chips.append(ChipState{c, false, false, {}});
    }
    m_busy = new BusyOverlay(m_area);
    m_busy->hide();
    m_area->setOverlay(m_busy);
    m_area->setOnResize([this] { placeChips(false); });

    m_refresh = new Coalescer([this](quint32 bits) { refresh(bits); }, this);
    // The motion of a sidebar toggle is the one current when it happens
    // (the top bar's button animates, the menu bar's command does not).
    connect(model, &DocModel::showSidebarChanged, this, [this] {
        m_sidebarMotion = Anim::current();
        m_refresh->mark(SidebarBit);
    });
    m_refresh->watch(model, &DocModel::selectedAnnotationChanged, AnnotationBit);
    m_refresh->watch(model, &DocModel::toolChanged, ToolBit);
    m_refresh->watch(model, &DocModel::versionChanged, VersionBit);
    m_refresh->watch(model, &DocModel::docChanged, VersionBit);
    m_refresh->watch(model, &DocModel::messageChanged, MessageBit);
    // At once, not on the next refresh: no input queued meanwhile may reach
    // a held document.
    connect(model, &DocModel::heldChanged, this, [this] {
        delete std::exchange(m_inputHold, nullptr);
        if (m_model->isHeld())
            m_inputHold = new InputHold(window());
        else if (const quint32 waiting = std::exchange(m_heldBits, 0))
            m_refresh->mark(waiting);
    });
    m_refresh->watch(model, &DocModel::busyChanged, BusyBit);
    m_refresh->watch(model, &DocModel::progressChanged, BusyBit);
    m_refresh->watch(model, &DocModel::urlChanged, TitleBit);
    refresh(AllBits & ~TitleBit);
}

DocView::~DocView() { delete m_inputHold; }

QWidget* DocView::sidebar() const { return m_slot->sidebar(); }

QWidget* DocView::sidebarSlot() const { return m_slot; }

QWidget* DocView::canvasArea() const { return m_area; }

QWidget* DocView::canvas() const { return m_area->canvas(); }

QList<Chip*> DocView::chips() const
{
    QList<Chip*> out;
    for (const ChipState& s : m_chips)
        if (s.present)
            out.append(s.chip);
    return out;
}

QWidget* DocView::makeSidebar()
{
    // Made afresh on every show; the pictures of the pages stay with the
    // window, so that showing it again draws nothing twice.
    if (!m_thumbnails)
        m_thumbnails = new Thumbnails(this);
    return new PageSidebar(m_model, m_thumbnails);
}

QWidget* DocView::makeCanvas()
{
    // The binding makes the canvas, links it as the model's page view and
    // keeps it showing the model's pages.
    auto* binding = new CanvasBinding(m_model, m_area);
    binding->setParent(this);
    PageCanvas* canvas = binding->canvas();
    canvas->setObjectName(QStringLiteral("canvas"));
    return canvas;
}

void DocView::refresh(quint32 bits)
{
    if (bits & SidebarBit) {
        setSidebarShown(m_model->showSidebar(), m_sidebarMotion);
        m_sidebarMotion.reset();
    }
    // The chips count the marks in the document: while a worker has it,
    // they wait for it to come back.
    constexpr quint32 chipBits = AnnotationBit | ToolBit | VersionBit | MessageBit;
    if (m_model->isHeld() && (bits & chipBits)) {
        m_heldBits |= bits & chipBits;
        bits &= ~chipBits;
    }
    if (bits & chipBits)
        // Only a new message or a new tool moves the chips with the spring.
        updateChips((bits & (MessageBit | ToolBit)) && Anim::enabled());
    if (bits & BusyBit) {
        if (const std::optional<QString> busy = m_model->busy()) {
            m_busy->setText(*busy);
            m_busy->setProgress(m_model->progress());
            m_busy->setGeometry(m_area->rect());
            m_busy->raise();
            m_busy->show();
        } else {
            m_busy->hide();
        }
    }
    if (bits & TitleBit)
        if (DocWindowHost* w = m_model->window()) {
            w->setTitle(m_model->title());
            w->setRepresentedFile(m_model->url());
        }
}

void DocView::setSidebarShown(bool shown, std::optional<Anim::Spec> motion)
{
    const int target = shown ? m_slot->fullWidth() : 0;
    if (shown)
        // A new sidebar each time: its drop target and anchor start afresh.
        m_slot->setSidebar(makeSidebar());
    QVariantAnimation* a = Anim::animate(m_slot, "slotWidth", target, motion ? *motion : instant());
    if (shown)
        return;
    QPointer<SidebarSlot> slot(m_slot);
    auto drop = [this, slot] {
        if (slot && !m_model->showSidebar())
            slot->setSidebar(nullptr);
    };
    if (a)
        connect(a, &QAbstractAnimation::finished, this, drop);
    else
        drop();
}

void DocView::updateChips(bool animated)
{
    const PdfAnnotationPtr selected = m_model->selectedAnnotation();
    if (selected)
        m_annotationChip->setAnnotation(selected);
    const Tool tool = m_model->tool();
    if (tool != Tool::select)
        m_hintChip->setText(hint(tool));
    const int marks = m_model->redactionCount();
    if (marks >= 1)
        m_redactionChip->setCount(marks);
    const std::optional<QString> message = m_model->message();
    if (message)
        m_toast->setText(*message);

    const bool present[] = {bool(selected), tool != Tool::select, marks >= 1, bool(message)};
    for (int i = 0; i < m_chips.size(); ++i)
        setPresent(m_chips[i], present[i], animated);
    placeChips(animated);
}

void DocView::setPresent(ChipState& s, bool present, bool animated)
{
    if (s.present == present)
        return;
    s.present = present;
    Chip* chip = s.chip;
    // A chip on its way out takes no more clicks (its annotation may be
    // gone or no longer selected).
    chip->setAttribute(Qt::WA_TransparentForMouseEvents, !present);
    const Anim::Spec motion = animated ? Anim::spring() : instant();
    if (present) {
        if (!chip->isVisible()) {
            // Placed by placeChips(); fading in.
            s.entering = true;
            chip->fade()->setOpacity(animated ? 0.0 : 1.0);
            chip->show();
        }
        Anim::animate(chip->fade(), "opacity", 1.0, motion);
        return;
    }
    // Out: a fade (the toast also sinks below the area), then hidden.
    QVariantAnimation* a = Anim::animate(chip->fade(), "opacity", 0.0, motion);
    if (chip == m_toast)
        s.move = Anim::animate(chip, "pos", QPoint(chip->x(), m_area->height()), motion);
    QPointer<Chip> guard(chip);
    auto hideIt = [this, guard] {
        for (const ChipState& st : std::as_const(m_chips))
            if (st.chip == guard && !st.present)
                guard->hide();
    };
    if (a)
        connect(a, &QAbstractAnimation::finished, this, hideIt);
    else
        hideIt();
}

void DocView::placeChips(bool animated)
{
    const int w = m_area->width(), h = m_area->height();
    const int room = std::max(0, w - 2 * chipBottom);
    int bottom = h - chipBottom;
    for (int i = int(m_chips.size()) - 1; i >= 0; --i) {
        ChipState& s = m_chips[i];
        if (!s.present)
            continue;
        const QSize size = s.chip->sizeForWidth(room);
        const int top = bottom - size.height();
        const QPoint target((w - size.width()) / 2, top);
        bottom = top - chipSpacing;

        s.chip->resize(size);
        if (s.entering) {
            // A chip fades in where it stands; the toast also rises from
            // below the area.
            s.entering = false;
            s.chip->move(animated && s.chip == m_toast ? QPoint(target.x(), h) : target);
            if (!(animated && s.chip == m_toast))
                continue;
        }
        if (animated) {
            s.move = Anim::animate(s.chip, "pos", target, Anim::spring());
        } else if (s.move && s.move->state() != QAbstractAnimation::Stopped) {
            // Moving already: carry on, towards where it now belongs.
            s.move = Anim::animate(s.chip, "pos", target, Anim::spring());
        } else {
            s.chip->move(target);
        }
    }
}
