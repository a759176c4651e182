#pragma once

#include "DocWindowHost.h"
#include "PageView.h"
#include "Tool.h"

#include "Platform/Pdf/Pdf.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class UndoManager;
class QPrinter;
class QWidget;

namespace PDFOps {
struct Watermark;
}

// What changed for the views of a document since they last heard (see
// DocModel::pagesChanged()): the pages whose picture changed, by id, and
// whether pages came, went, moved or changed size or turn.
struct PageChanges {
    QSet<quint64> pages;      // PdfPage::id() of each page to draw again
    bool all = false;         // every page
    bool layout = false;      // the page list or a page's size or turn
    bool isEmpty() const { return pages.isEmpty() && !all && !layout; }
};
Q_DECLARE_METATYPE(PageChanges)

// The model of one open document and of the window that shows it: the PDF
// document, page selection and current page, active tool and selected
// annotation, toast, busy state, a change counter for views, the highlight
// colour, weak links to the window and the page view, the password that
// unlocked the document, and a thumbnail cache.
//
// Every stored field has a property with a change signal; a write publishes
// only when the value really changes, while in-place changes of `version`
// and of the thumbnail cache always publish. Undoable commands register
// their inverse with the window's undo manager. Main thread only.
class DocModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(PdfDocumentPtr doc READ doc WRITE setDoc NOTIFY docChanged)
    Q_PROPERTY(bool isDirty READ isDirty WRITE setDirty NOTIFY isDirtyChanged)
    Q_PROPERTY(QSet<int> selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(Tool tool READ tool WRITE setTool NOTIFY toolChanged)
    Q_PROPERTY(PdfAnnotationPtr selectedAnnotation READ selectedAnnotation WRITE setSelectedAnnotation NOTIFY
                   selectedAnnotationChanged)
    Q_PROPERTY(bool showSidebar READ showSidebar WRITE setShowSidebar NOTIFY showSidebarChanged)
    Q_PROPERTY(std::optional<QString> message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(std::optional<QString> busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(std::optional<double> progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(int version READ version NOTIFY versionChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(QObject* window READ windowObject NOTIFY windowChanged)
    Q_PROPERTY(QObject* pdfView READ pdfViewObject NOTIFY pdfViewChanged)
    Q_PROPERTY(std::optional<QString> password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString title READ title NOTIFY urlChanged)
    Q_PROPERTY(QList<int> targetPages READ targetPages)
    Q_PROPERTY(int redactionCount READ redactionCount NOTIFY versionChanged)

public:
    // How long a toast shows, on a monotonic clock.
    static constexpr int toastMilliseconds = 2600;
    // Edge of the box thumbnails are fitted into, in points.
    static constexpr int thumbnailWidth = 240;
    static constexpr int thumbnailHeight = 320;

    // `url`: the file the document came from (empty: none); `password`: the
    // one that unlocked it (none when it was not locked).
    DocModel(PdfDocumentPtr doc, const QString& url = {}, std::optional<QString> password = std::nullopt,
             QObject* parent = nullptr);
    ~DocModel() override;

    // --- stored fields ---
    QString url() const { return m_url; }
    void setUrl(const QString& url);
    PdfDocumentPtr doc() const { return m_doc; }
    void setDoc(const PdfDocumentPtr& doc);
    bool isDirty() const { return m_isDirty; }
    // Also sets the window's edited mark to `dirty`, every time.
    void setDirty(bool dirty);
    QSet<int> selection() const { return m_selection; }
    void setSelection(const QSet<int>& selection);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    Tool tool() const { return m_tool; }
    // Choosing any tool but `select` drops the selected annotation (also when
    // the tool does not change).
    void setTool(Tool tool);
    PdfAnnotationPtr selectedAnnotation() const { return m_selectedAnnotation; }
    // Also outlines it in the page view and redraws the view.
    void setSelectedAnnotation(const PdfAnnotationPtr& annotation);
    bool showSidebar() const { return m_showSidebar; }
    void setShowSidebar(bool show);
    std::optional<QString> message() const { return m_message; }
    void setMessage(const std::optional<QString>& message);
    std::optional<QString> busy() const { return m_busy; }
    void setBusy(const std::optional<QString>& busy);
    std::optional<double> progress() const { return m_progress; }
    void setProgress(const std::optional<double>& progress);
    int version() const { return m_version; }
    void bumpVersion();
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor& color);
    DocWindowHost* window() const { return m_windowObject ? m_window : nullptr; }
    void setWindow(DocWindowHost* window);
    PageView* pdfView() const { return m_pdfViewObject ? m_pdfView : nullptr; }
    void setPdfView(PageView* view);
    std::optional<QString> password() const { return m_password; }
    void setPassword(const std::optional<QString>& password);

    // --- derived values ---
    // The file name without its last extension; "Adsız" without a file.
    QString title() const;
    // The selected pages that exist, ascending; else the current page
    // (clamped); never empty.
    QList<int> targetPages() const;
    // Every page's annotations, page 0 first.
    QList<PdfAnnotationPtr> allAnnotations() const;
    // Black-out marks not yet baked.
    int redactionCount() const;

    // --- basics ---
    // Sets the dirty flag and, always, the window's edited mark.
    void markDirty();
    // Shows `text` as the toast; it goes 2.6 s later unless another text has
    // replaced it by then. Every call has its own timer; none is cancelled.
    void flash(const QString& text);
    // Shows the page and makes it current; nothing for an index without a page.
    void go(int index);
    // The page's thumbnail (cached per page object); null without a page.
    QImage thumbnail(int index);
    // Drops the cached thumbnail of `page` (every one for nullptr), then
    // raises `version`.
    void refresh(const PdfPagePtr& page = nullptr);
    bool hasCachedThumbnail(const PdfPagePtr& page) const;
    int cachedThumbnailCount() const;

    // --- page commands (undoable) ---
    // Turns each listed page by `degrees` (90 or -90).
    void rotate(const QList<int>& indexes, int degrees);
    // Removes the listed pages; refused when no page would remain.
    void deletePages(const QList<int>& indexes);
    // Moves the listed pages, in ascending order, into the gap before the page
    // that had index `to` (the page count: the end).
    void move(const QList<int>& indexes, int to);
    // Inserts the pages of PDF and image files, in order, from `at`.
    void insert(const QStringList& paths, int at);
    // Asks for files and inserts them after the last target page.
    void insertFromPanel();

    // --- annotation commands ---
    void add(const PdfAnnotationPtr& annotation, const PdfPagePtr& page);
    void remove(const PdfAnnotationPtr& annotation);
    // One highlight per line and page of the selection, each undoable.
    void highlight(const PdfSelection& selection);
    // Scales the selected annotation around its centre; free text with its
    // font, so that its lines stay as they were.
    void resizeSelected(double factor);
    // Moves an annotation by `by` (page space) as one undo step, "Taşı";
    // its undo moves it back and marks the document dirty (no redo).
    void moveAnnotation(const PdfAnnotationPtr& annotation, const QPointF& by);
    // Moves it without an undo step or a dirty mark: a step of a drag, which
    // ends with moveAnnotation() of the whole way from where it began.
    void dragAnnotation(const PdfAnnotationPtr& annotation, const QPointF& by);
    // Sets the text of a note or free text (also an empty one) as one undo
    // step without a name, which puts the old text back and marks the
    // document dirty (no redo). Free text gets the box its new text needs
    // (its top left corner kept), the undo its old box.
    void setContents(const PdfAnnotationPtr& annotation, const QString& text);
    // Where placed and edited free text wraps its lines, in points.
    static constexpr double freeTextWrapWidth = 360;

    // --- form filling (no undo) ---
    // Fill in a field of `page` as PdfPage does, marking the document dirty;
    // false when the field took nothing.
    bool setFieldText(const PdfPagePtr& page, const PdfFormField& field, const QString& text);
    bool toggleField(const PdfPagePtr& page, const PdfFormField& field);
    bool chooseField(const PdfPagePtr& page, const PdfFormField& field, const QString& item);

    // --- refreshing views ---
    // Notes a change of the page's picture (every page for nullptr), or of
    // the page list; views hear of everything noted in one event-loop turn
    // through one pagesChanged(). The commands note their own changes.
    void notePageChanged(const PdfPagePtr& page);
    void noteLayoutChanged();

    // --- saving ---
    // Saves the document to `path`: with pending black-out marks only after
    // the user confirms (a sheet on the window), then bakes and writes.
    // `done`, when given, runs exactly once with the outcome (false when the
    // user declined); the file is written whether or not it is given.
    void write(const QString& path, std::function<void(bool)> done = {});
    // Bakes, then writes; on success the document is clean, has `path` as
    // its file and no undo history. False on failure, after an alert.
    bool commit(const QString& path);
    // Makes pending marks final (each marked page becomes a black-out
    // picture with a recognised text layer) and burns signature stamps into
    // the pages without marks. A black-out that fails replaces nothing and
    // returns false, the marks staying pending. Between pages the window is
    // repainted and shows the progress.
    bool bake();
    // A save (bake and write) is under way.
    bool isSaving() const;
    // The toast shown when pages with pending marks leave the document
    // unbaked (extracted, exported): the marks become final only on saving.
    static QString pendingMarksNotice();

    // --- taking the document out ---
    // Writes the listed pages (sorted, each once) to a new file the user
    // names; the document itself is not changed.
    void extract(const QList<int>& pages);
    // Offers the document's file to other programs (saving it first when it
    // has changes), in a menu below `anchor` or on the window.
    void share(QWidget* anchor = nullptr);
    // The print dialog; each page scaled to fit the paper, turned to suit
    // it, with its annotations.
    void print();
    // Asks for a file and saves there; `done` gets false on a cancel.
    void saveAs(std::function<void(bool)> done = {});
    // Draws the pages `printer` asks for (its range, copies and order).
    static void printPages(const PdfDocument& doc, QPrinter& printer);

    // --- text recognition and watermark ---
    // Recognises the text of the scanned pages in the background (on a
    // copy) and swaps the recognised pages in; ignored while busy.
    void runOCR();
    // Stops a running recognition; the document stays as it is.
    void cancelOCR();
    // Stamps a watermark on every page (no undo step). The undo history
    // stays: its steps act on the stamped pages in the places of the pages
    // they knew.
    void applyWatermark(const PDFOps::Watermark& mark);

signals:
    void urlChanged();
    void docChanged();
    void isDirtyChanged();
    void selectionChanged();
    void currentPageChanged();
    void toolChanged();
    void selectedAnnotationChanged();
    void showSidebarChanged();
    void messageChanged();
    void busyChanged();
    void progressChanged();
    void versionChanged();
    void highlightColorChanged();
    void windowChanged();
    void pdfViewChanged();
    void passwordChanged();
    void thumbsChanged();
    // Once per event-loop turn in which something was noted (queued after
    // the changes): what to draw again. Views redraw on this rather than on
    // every versionChanged().
    void pagesChanged(const PageChanges& changes);

private:
    struct RemovedPage {
        int index;
        PdfPagePtr page;
    };
    using RemovedPages = QList<RemovedPage>;
    using PageOrder = QList<PdfPagePtr>;

    QObject* windowObject() const { return m_windowObject.data(); }
    QObject* pdfViewObject() const { return m_pdfViewObject.data(); }
    UndoManager* undoManager() const;
    // Registers `step` on the window's undo manager (when there is one) and
    // names it when `name` is not null.
    void registerUndo(std::function<void(DocModel&)> step, const QString& name = {});
    void dropThumbnail(const PdfPagePtr& page);
    void reinsert(const RemovedPages& record);
    PageOrder currentOrder() const;
    // False (and the old order back) when the layer failed.
    bool apply(const PageOrder& order);
    void reorder(const PageOrder& order);
    void restore(const PageOrder& order);
    void putBack(const RemovedPages& record);
    // Pages redrawn in their place (the watermark): undo steps that hold
    // the page as it was act on the page that took its place. `shift` is
    // how far the new page's space lies from the old one's.
    struct Successor {
        std::weak_ptr<PdfPage> from, to;
        QPointF shift;
    };
    std::vector<Successor> m_successors;
    // The page that stands for `page` now: `page` itself unless it left the
    // document by being redrawn; `shift` (when given) gets the shift from
    // its space to the one of the page returned.
    PdfPagePtr successor(const PdfPagePtr& page, QPointF* shift = nullptr) const;
    // Notes the pages of the document that are no longer those of `before`
    // (with their media-box origins) as redrawn in place.
    void noteRedrawn(const QList<std::pair<PdfPagePtr, QPointF>>& before);
    QList<PdfPagePtr> pagesOf(const QString& path);
    // A command failed inside the PDF layer: the document was put back as it
    // was; says so, and keeps an undo or redo step that was running on its
    // stack.
    void failed();
    void deliverChanges();

    // Saving and background recognition (Saving.cpp, DocOCR.cpp).
    struct Work;
    struct OcrRun;
    std::shared_ptr<Work> m_work;
    Work& work();
    QWidget* sheetParent() const;
    void finishOCR(const std::shared_ptr<OcrRun>& run);

    QString m_url;
    PdfDocumentPtr m_doc;
    bool m_isDirty = false;
    QSet<int> m_selection;
    int m_currentPage = 0;
    Tool m_tool = Tool::select;
    PdfAnnotationPtr m_selectedAnnotation;
    bool m_showSidebar = true;
    std::optional<QString> m_message;
    std::optional<QString> m_busy;
    std::optional<double> m_progress;
    int m_version = 0;
    QColor m_highlightColor;
    QPointer<QObject> m_windowObject;
    DocWindowHost* m_window = nullptr;
    QPointer<QObject> m_pdfViewObject;
    PageView* m_pdfView = nullptr;
    std::optional<QString> m_password;
    std::map<std::weak_ptr<PdfPage>, QImage, std::owner_less<std::weak_ptr<PdfPage>>> m_thumbs;
    PageChanges m_changes;            // noted, not yet delivered
    bool m_deliveryQueued = false;
};
