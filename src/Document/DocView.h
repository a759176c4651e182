#pragma once

#include "UiKit/Anim.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AnnotationChip;
class BusyOverlay;
class Chip;
class Coalescer;
class DocModel;
class Divider;
class HintChip;
class QVariantAnimation;
class RedactionChip;
class Thumbnails;
class Toast;
class TopBar;

namespace DocViewParts {

// The page sidebar's place beside the canvas: the sidebar at its own width
// and a divider on the canvas side, shown through a width that slides
// between 0 and the full width.
class SidebarSlot : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int slotWidth READ slotWidth WRITE setSlotWidth)
public:
    explicit SidebarSlot(QWidget* parent = nullptr);
    int slotWidth() const { return m_width; }
    void setSlotWidth(int width);
    QWidget* sidebar() const { return m_sidebar; }
    // Replaces the sidebar (deleting the old one); nullptr leaves none.
    void setSidebar(QWidget* sidebar);
    // The sidebar and its divider.
    int fullWidth() const;

protected:
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    void place();

    QPointer<QWidget> m_sidebar;
    Divider* m_divider;
    int m_width = 0;
};

// The canvas with the chips and the busy overlay over it. Its children
// are placed by hand: the canvas and the overlay fill it, the chips are
// placed by the view.
class CanvasArea : public QWidget {
    Q_OBJECT
public:
    explicit CanvasArea(QWidget* parent = nullptr);
    void setCanvas(QWidget* canvas);
    QWidget* canvas() const { return m_canvas; }
    void setOverlay(QWidget* overlay) { m_overlay = overlay; }
    void setOnResize(std::function<void()> f) { m_onResize = std::move(f); }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QPointer<QWidget> m_canvas;
    QPointer<QWidget> m_overlay;
    std::function<void()> m_onResize;
};

} // namespace DocViewParts

// The whole content of a document window: the top bar, a divider and the
// body, which holds the page sidebar (while shown) beside the canvas area.
// Over the canvas float the chips (the selected annotation, the tool hint,
// pending black-out areas, the toast) stacked at the bottom centre, and
// the busy overlay while a long operation runs. Everything follows the
// model through one coalesced refresh per event-loop turn; the only write
// is the hint chip's "Bitti", which returns to the select tool.
class DocView : public QWidget {
    Q_OBJECT
public:
    explicit DocView(DocModel* model, QWidget* parent = nullptr);
    ~DocView() override;

    static constexpr int minimumWidth = 640;
    static constexpr int minimumHeight = 440;
    static constexpr int sidebarWidth = 176;
    static constexpr int chipSpacing = 8;
    static constexpr int chipBottom = 16;

    DocModel* model() const { return m_model; }
    TopBar* topBar() const { return m_topBar; }
    // The page sidebar; nullptr while hidden.
    QWidget* sidebar() const;
    QWidget* sidebarSlot() const;
    QWidget* canvasArea() const;
    QWidget* canvas() const;
    BusyOverlay* busyOverlay() const { return m_busy; }
    AnnotationChip* annotationChip() const { return m_annotationChip; }
    HintChip* hintChip() const { return m_hintChip; }
    RedactionChip* redactionChip() const { return m_redactionChip; }
    Toast* toast() const { return m_toast; }
    // The chips present, top to bottom (those fading out are left out).
    QList<Chip*> chips() const;

private:
    struct ChipState {
        Chip* chip = nullptr;
        bool present = false;
        bool entering = false; // shown, not yet placed
        QPointer<QVariantAnimation> move;
    };

    void refresh(quint32 bits);
    void updateChips(bool animated);
    void placeChips(bool animated);
    void setPresent(ChipState& state, bool present, bool animated);
    void setSidebarShown(bool shown, std::optional<Anim::Spec> motion);
    QWidget* makeSidebar();
    QWidget* makeCanvas();

    DocModel* m_model;
    Coalescer* m_refresh;
    quint32 m_heldBits = 0; // refreshes waiting for a held document
    TopBar* m_topBar;
    DocViewParts::SidebarSlot* m_slot;
    DocViewParts::CanvasArea* m_area;
    AnnotationChip* m_annotationChip;
    HintChip* m_hintChip;
    RedactionChip* m_redactionChip;
    Toast* m_toast;
    BusyOverlay* m_busy;
    QList<ChipState> m_chips; // top to bottom
    std::optional<Anim::Spec> m_sidebarMotion;
    Thumbnails* m_thumbnails = nullptr; // made with the first sidebar
    QObject* m_inputHold = nullptr;     // while the document is held
};
