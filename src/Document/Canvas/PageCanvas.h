#pragma once

#include "Session/PageView.h"

#include "Platform/Pdf/Pdf.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QPointer>
#include <QRectF>

#include <memory>
#include <optional>

class DocModel;
class RedactionMark;
struct PageChanges;

// The large page view of a document window: every page of the document in
// one continuous column (or in pairs), scaled to the width of the view unless
// zoomed, drawn off the GUI thread. Mouse and keys act by the model's tool:
// placing notes, free text and signatures, drawing black-out marks,
// highlighting, and in the select tool selecting, moving, editing and
// deleting the application's annotations, selecting text, following links
// and filling in forms.
//
// Page space is PDF user space (points, y up); view points are the
// viewport's pixels (device-independent). pageToView() and viewToPage() are
// the only conversions between the two.
class PageCanvas : public QAbstractScrollArea, public PageView {
    Q_OBJECT

public:
    enum class DisplayMode { SinglePage, TwoUp }; // both continuous

    // Margins around every page, in view points.
    static constexpr int pageMargin = 8;
    // Zoom steps multiply the scale by the square root of two, within these.
    static constexpr double minimumScale = 0.1;
    static constexpr double maximumScale = 10.0;

    explicit PageCanvas(QWidget* parent = nullptr);
    ~PageCanvas() override;

    // The model whose tool, selection and commands the canvas uses (held
    // weakly). Set by the binding.
    void setModel(DocModel* model);
    DocModel* model() const;
    // The document shown (the model's).
    void setDocument(const PdfDocumentPtr& document);
    PdfDocumentPtr document() const { return m_document; }

    // --- zoom and display mode ---
    double scaleFactor() const { return m_scale; }
    // Sets the scale (1: one point is one view point) and turns automatic
    // scaling off; clamped to minimumScale..maximumScale.
    void setScaleFactor(double scale);
    bool autoScales() const { return m_autoScales; }
    // On: the pages (the widest, or the widest pair) fit the view's width,
    // also after every resize.
    void setAutoScales(bool on);
    void zoomIn();
    void zoomOut();
    DisplayMode displayMode() const { return m_mode; }
    void setDisplayMode(DisplayMode mode);

    // --- text selection and find ---
    PdfSelection currentSelection() const { return m_selection; }
    void setCurrentSelection(const PdfSelection& selection, bool scrollTo) override;
    void setHighlights(const QList<PdfSelection>& matches) override;
    QList<PdfSelection> highlights() const { return m_highlights; }
    // Puts the selected text on the clipboard.
    void copySelection();

    // --- PageView ---
    QObject* viewObject() override { return this; }
    void goTo(int index) override;
    void layoutDocumentView() override;
    void setNeedsDisplay() override;
    void clearSelection() override;
    void setOutlined(const PdfAnnotationPtr& annotation) override;
    PdfAnnotationPtr outlined() const { return m_outlined; }

    // Redraws what `changes` names (the model's pagesChanged()).
    void applyChanges(const PageChanges& changes);
    // While paused the canvas takes no drawing of a page (its document is
    // held by a worker) and shows the tiles it has; it asks for the rest
    // when it goes on.
    void setPaused(bool paused);

    // --- geometry ---
    // The 0-based index of the page under the top third of the view.
    int currentPageIndex() const { return m_currentPage; }
    // Where a page lies, in view points (scrolled); empty without the page.
    QRectF pageRect(int index) const;
    // A point of a page, in view points, and back. viewToPage() takes the
    // nearest page when the point lies between pages; -1 without pages.
    QPointF pageToView(int index, const QPointF& pagePoint) const;
    std::pair<int, QPointF> viewToPage(const QPointF& viewPoint) const;

    // The drag under way, as the tests and the binding see it.
    std::optional<QPointF> dragStart() const { return m_dragStart; }
    PdfPagePtr dragPage() const { return m_dragPage; }
    PdfAnnotationPtr moving() const { return m_moving; }
    std::shared_ptr<RedactionMark> rubber() const { return m_rubber; }

    // Pages waiting for their picture (none: everything shown is drawn).
    int pendingRenders() const;
    // Pages the last paint showed white for want of any picture of them.
    int blankPagesShown() const;

signals:
    // The page under the top third of the view changed (not after goTo(),
    // which sets the model itself).
    void currentPageChanged(int index);
    // A link was clicked.
    void annotationHit();
    // The scale or automatic scaling changed.
    void scaleChanged();
    // A paint showed every page in view from its own pictures (no page
    // white or stood in for).
    void pagesDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Impl;
    friend struct Impl;

    void relayout(bool keepPosition);
    double fittingScale(double width) const;
    QPointF scrollOffset() const;
    void updateCurrentPage();
    // A press (the `clicks`-th in a row) at a view point, by the model's tool.
    void press(const QPointF& view, int clicks);
    // New text for a note or free text, asked for.
    void edit(const PdfAnnotationPtr& annotation);

    // The fields of the drag and the outline; the rest lives in Impl.
    QPointer<DocModel> m_model;
    PdfDocumentPtr m_document;
    std::optional<QPointF> m_dragStart; // page space
    PdfPagePtr m_dragPage;
    PdfAnnotationPtr m_moving;
    std::shared_ptr<RedactionMark> m_rubber;
    PdfAnnotationPtr m_outlined;

    double m_scale = 1.0;
    bool m_autoScales = true;
    DisplayMode m_mode = DisplayMode::SinglePage;
    int m_currentPage = 0;
    PdfSelection m_selection;
    QList<PdfSelection> m_highlights;
    std::unique_ptr<Impl> d;
};
