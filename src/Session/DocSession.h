#pragma once

#include "DocWindowHost.h"
#include "PageView.h"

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

// What changed for the views of a document since they last heard (see
// DocSession::pagesChanged()): the pages whose picture changed, by id, and
// whether pages came, went, moved or changed size or turn.
struct PageChanges {
    QSet<quint64> pages; // PdfPage::id() of each page to draw again
    bool all = false;    // every page
    bool layout = false; // the page list or a page's size or turn
    bool isEmpty() const { return pages.isEmpty() && !all && !layout; }
};
Q_DECLARE_METATYPE(PageChanges)

// One open document as the windows and the tools work on it, without any
// window of its own: the PDF document, the file it came from and the
// password that unlocked it, the dirty flag, page selection and current
// page, the selected annotation, the toast, the highlight colour, a change
// counter for views, weak links to the window and the page view, and a
// thumbnail cache; every page, annotation and form command, undoable ones
// registering their inverse with the window's undo manager; and the change
// notices views redraw on. The document model (Document/DocModel.h) adds
// what the window shows besides and the flows that ask the user.
//
// Every stored field has a property with a change signal; a write publishes
// only when the value really changes, while in-place changes of `version`
// and of the thumbnail cache always publish. Main thread only.
class DocSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(PdfDocumentPtr doc READ doc WRITE setDoc NOTIFY docChanged)
    Q_PROPERTY(bool isDirty READ isDirty WRITE setDirty NOTIFY isDirtyChanged)
    Q_PROPERTY(QSet<int> selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(PdfAnnotationPtr selectedAnnotation READ selectedAnnotation WRITE setSelectedAnnotation NOTIFY
                   selectedAnnotationChanged)
    Q_PROPERTY(std::optional<QString> message READ message WRITE setMessage NOTIFY messageChanged)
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
    DocSession(PdfDocumentPtr doc, const QString& url = {}, std::optional<QString> password = std::nullopt,
               QObject* parent = nullptr);
    ~DocSession() override;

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
    PdfAnnotationPtr selectedAnnotation() const { return m_selectedAnnotation; }
    // Also outlines it in the page view and redraws the view.
    void setSelectedAnnotation(const PdfAnnotationPtr& annotation);
    std::optional<QString> message() const { return m_message; }
    void setMessage(const std::optional<QString>& message);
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
    // The document is in the hands of work off the GUI thread (a save): no
    // command touches it meanwhile (each one does nothing, a form field
    // takes nothing, a thumbnail not made yet is null), nor should a view.
    bool isHeld() const { return m_held; }
    void setHeld(bool held);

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

signals:
    void urlChanged();
    void docChanged();
    void isDirtyChanged();
    void selectionChanged();
    void currentPageChanged();
    void selectedAnnotationChanged();
    void messageChanged();
    void versionChanged();
    void highlightColorChanged();
    void windowChanged();
    void pdfViewChanged();
    void passwordChanged();
    void heldChanged();
    void thumbsChanged();
    // Once per event-loop turn in which something was noted (queued after
    // the changes): what to draw again. Views redraw on this rather than on
    // every versionChanged().
    void pagesChanged(const PageChanges& changes);

protected:
    // The password of a locked file whose pages are inserted; none: the
    // file is not inserted. Windowless sessions have none to offer.
    virtual std::optional<QString> askPassword(const QString& path);
    UndoManager* undoManager() const;
    // Notes the pages of the document that are no longer those of `before`
    // (with their media-box origins) as redrawn in place.
    void noteRedrawn(const QList<std::pair<PdfPagePtr, QPointF>>& before);

private:
    struct RemovedPage {
        int index;
        PdfPagePtr page;
    };
    using RemovedPages = QList<RemovedPage>;
    using PageOrder = QList<PdfPagePtr>;

    QObject* windowObject() const { return m_windowObject.data(); }
    QObject* pdfViewObject() const { return m_pdfViewObject.data(); }
    // Registers `step` on the window's undo manager (when there is one) and
    // names it when `name` is not null.
    void registerUndo(std::function<void(DocSession&)> step, const QString& name = {});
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
    QList<PdfPagePtr> pagesOf(const QString& path);
    // A command failed inside the PDF layer: the document was put back as it
    // was; says so, and keeps an undo or redo step that was running on its
    // stack.
    void failed();
    void queueDelivery();
    void deliverChanges();

    QString m_url;
    PdfDocumentPtr m_doc;
    bool m_isDirty = false;
    QSet<int> m_selection;
    int m_currentPage = 0;
    PdfAnnotationPtr m_selectedAnnotation;
    std::optional<QString> m_message;
    int m_version = 0;
    QColor m_highlightColor;
    QPointer<QObject> m_windowObject;
    DocWindowHost* m_window = nullptr;
    QPointer<QObject> m_pdfViewObject;
    PageView* m_pdfView = nullptr;
    std::optional<QString> m_password;
    bool m_held = false;
    std::map<std::weak_ptr<PdfPage>, QImage, std::owner_less<std::weak_ptr<PdfPage>>> m_thumbs;
    PageChanges m_changes; // noted, not yet delivered
    bool m_deliveryQueued = false;
};
