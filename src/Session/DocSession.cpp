/*
 * Keeps the state of one open document and tells views what changed in it. Setters compare first
 * and signal only a real change. Page changes take a slower path: notePageChanged() and
 * noteLayoutChanged() gather them in m_changes, and queueDelivery() posts one deliverChanges(),
 * which emits pagesChanged() from the event loop. A hold set by setHeld() stops that delivery and
 * thumbnail rendering until it ends. The window and the page view are weak links looked up at each
 * use, so the session also works with neither.
 */
#include "DocSession.h"

#include "UndoManager.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Two absent texts are equal, while an absent one and an empty string differ. Comparing
// has_value() first is what makes reading *b valid.
bool sameText(const std::optional<QString>& a, const std::optional<QString>& b)
{
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

} // namespace

DocSession::DocSession(PdfDocumentPtr doc, const QString& url, std::optional<QString> password, QObject* parent)
    : QObject(parent), m_highlightColor(QColor::fromRgbF(1.0, 0.8, 0.0))
{
    // Assigned directly rather than through the setters, so construction emits nothing and queues
    // no notice.
    m_doc = std::move(doc);
    m_url = url;
    m_password = std::move(password);
}

DocSession::~DocSession() = default;

// --- stored fields ---

void DocSession::setUrl(const QString& url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void DocSession::setDoc(const PdfDocumentPtr& doc)
{
    if (m_doc == doc)
        return;
    m_doc = doc;
    // Both notices are only queued, so docChanged() reaches its direct listeners before
    // pagesChanged() does.
    notePageChanged(nullptr);
    noteLayoutChanged();
    emit docChanged();
}

void DocSession::setDirty(bool dirty)
{
    if (m_isDirty != dirty) {
        m_isDirty = dirty;
        emit isDirtyChanged();
    }
    // The window's edited mark follows every write, also of the same value.
    if (DocWindowHost* w = window())
        w->setDocumentEdited(dirty);
}

void DocSession::setSelection(const QSet<int>& selection)
{
    if (m_selection == selection)
        return;
    m_selection = selection;
    emit selectionChanged();
}

void DocSession::setCurrentPage(int page)
{
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

void DocSession::setSelectedAnnotation(const PdfAnnotationPtr& annotation)
{
    if (m_selectedAnnotation != annotation) {
        m_selectedAnnotation = annotation;
        emit selectedAnnotationChanged();
    }
    // Runs for an unchanged annotation too, so setting the same one again redraws it after an
    // edit.
    if (PageView* view = pdfView()) {
        view->setOutlined(m_selectedAnnotation);
        view->setNeedsDisplay();
    }
}

void DocSession::setMessage(const std::optional<QString>& message)
{
    if (sameText(m_message, message))
        return;
    m_message = message;
    emit messageChanged();
}

void DocSession::bumpVersion()
{
    ++m_version;
    emit versionChanged();
}

void DocSession::setHighlightColor(const QColor& color)
{
    if (m_highlightColor == color)
        return;
    m_highlightColor = color;
    emit highlightColorChanged();
}

void DocSession::setWindow(DocWindowHost* window)
{
    QObject* object = window ? window->hostObject() : nullptr;
    // Without an object there is nothing to watch for destruction, so such a host counts as no
    // window.
    if (!object)
        window = nullptr;
    if (this->window() == window)
        return;
    // The plain pointer is valid only while m_windowObject is non-null, which window() checks; the
    // two must be set together.
    m_window = window;
    m_windowObject = object;
    emit windowChanged();
}

void DocSession::setPdfView(PageView* view)
{
    QObject* object = view ? view->viewObject() : nullptr;
    if (!object)
        view = nullptr;
    if (pdfView() == view)
        return;
    m_pdfView = view;
    m_pdfViewObject = object;
    emit pdfViewChanged();
}

void DocSession::setPassword(const std::optional<QString>& password)
{
    if (sameText(m_password, password))
        return;
    m_password = password;
    emit passwordChanged();
}

void DocSession::setHeld(bool held)
{
    if (m_held == held)
        return;
    m_held = held;
    emit heldChanged();
    // Changes noted before the hold reach the views once the document is
    // back: they read the document, which a worker has meanwhile.
    if (!held && !m_changes.isEmpty())
        queueDelivery();
}

// --- derived values ---

QString DocSession::title() const
{
    if (m_url.isEmpty())
        return tr("Adsız");
    const QString name = QFileInfo(m_url).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "a.tar.gz" gives "a.tar"; ".notes" has its dot at 0 and "notes" has none (-1), so both stay
    // whole.
    return dot > 0 ? name.left(dot) : name;
}

QList<int> DocSession::targetPages() const
{
    const int count = m_doc ? m_doc->pageCount() : 0;
    QList<int> pages;
    for (int i : m_selection)
        if (i >= 0 && i < count)
            pages.append(i);
    // QSet has no defined order, so the ascending result comes from this sort.
    std::sort(pages.begin(), pages.end());
    // With 5 pages and current page 9 this gives 4. With no pages the inner max keeps the upper
    // bound at 0, so the result is [0] and callers must still check that the page exists.
    if (pages.isEmpty())
        pages.append(std::clamp(m_currentPage, 0, std::max(count - 1, 0)));
    return pages;
}

QList<PdfAnnotationPtr> DocSession::allAnnotations() const
{
    QList<PdfAnnotationPtr> all;
    if (!m_doc)
        return all;
    for (int i = 0; i < m_doc->pageCount(); ++i)
        if (auto page = m_doc->page(i))
            all.append(page->annotations());
    return all;
}

int DocSession::redactionCount() const
{
    int n = 0;
    for (const auto& a : allAnnotations())
        if (std::dynamic_pointer_cast<RedactionMark>(a))
            ++n;
    return n;
}

// --- basics ---

void DocSession::markDirty() { setDirty(true); }

void DocSession::flash(const QString& text)
{
    setMessage(text);
    // A precise timer: coarse ones may fire up to 5% early.
    QTimer::singleShot(toastMilliseconds, Qt::PreciseTimer, this, [this, text] {
        if (m_message && *m_message == text)
            setMessage(std::nullopt);
    });
}

void DocSession::go(int index)
{
    if (!m_doc || !m_doc->page(index))
        return;
    if (PageView* view = pdfView())
        view->goTo(index);
    setCurrentPage(index);
}

QImage DocSession::thumbnail(int index)
{
    // The hold is tested before page() because the lookup itself reads the document.
    PdfPagePtr page = m_doc && !m_held ? m_doc->page(index) : nullptr;
    if (!page)
        return {};
    // Keys compare by ownership, not address, so a new page allocated where a dead one lay cannot
    // pick up its picture.
    if (auto it = m_thumbs.find(page); it != m_thumbs.end())
        return it->second;

    const PageGeometry g = page->geometry();
    const QSizeF size = g.displaySize(g.cropBox);
    double scale = 1.0;
    // The smaller ratio makes both edges fit: 600 x 600 gives min(0.4, 0.53) = 0.4, so 240 x 240.
    // Small pages are enlarged: 120 x 100 gives 2.
    if (size.width() > 0 && size.height() > 0)
        scale = std::min(thumbnailWidth / size.width(), thumbnailHeight / size.height());
    PdfRenderOptions options;
    options.scale = std::isfinite(scale) && scale > 0 ? scale : 1.0;
    options.box = PdfRenderOptions::Crop;
    const QImage image = page->render(options);

    // Entries of pages that no longer exist anywhere go as well.
    for (auto it = m_thumbs.begin(); it != m_thumbs.end();)
        it = it->first.expired() ? m_thumbs.erase(it) : std::next(it);
    m_thumbs[page] = image;
    // Emitted after the image is stored, so a listener that asks for this page again gets the
    // cached one instead of rendering anew.
    emit thumbsChanged();
    return image;
}

void DocSession::dropThumbnail(const PdfPagePtr& page)
{
    if (page)
        m_thumbs.erase(page);
    emit thumbsChanged();
}

void DocSession::refresh(const PdfPagePtr& page)
{
    // The cache is emptied before any signal, or a listener asking for the thumbnail would get the
    // old picture.
    if (page)
        m_thumbs.erase(page);
    else
        m_thumbs.clear();
    emit thumbsChanged();
    notePageChanged(page);
    if (!page)
        noteLayoutChanged(); // pages may have been replaced by others of another size
    bumpVersion();
}

// --- refreshing views ---

void DocSession::notePageChanged(const PdfPagePtr& page)
{
    if (page)
        m_changes.pages.insert(page->id());
    else
        m_changes.all = true;
    queueDelivery();
}

void DocSession::noteLayoutChanged()
{
    m_changes.layout = true;
    queueDelivery();
}

void DocSession::queueDelivery()
{
    if (m_deliveryQueued)
        return;
    // Further notes join the delivery already posted, so a command touching 100 pages causes one
    // pagesChanged().
    m_deliveryQueued = true;
    QMetaObject::invokeMethod(this, &DocSession::deliverChanges, Qt::QueuedConnection);
}

void DocSession::deliverChanges()
{
    // Cleared before the emit, so a change noted by a listener queues a new delivery.
    m_deliveryQueued = false;
    if (m_held)
        return; // kept for the end of the hold (setHeld)
    // Taken out before emitting: what listeners note meanwhile lands in a fresh set and is not
    // lost.
    const PageChanges changes = std::exchange(m_changes, PageChanges{});
    if (!changes.isEmpty())
        emit pagesChanged(changes);
}

void DocSession::failed()
{
    // The toast says the document is unchanged, so callers put it back before calling this.
    flash(tr("İşlem yapılamadı; belge olduğu gibi kaldı."));
    if (UndoManager* undo = undoManager())
        undo->stepFailed();
}

bool DocSession::hasCachedThumbnail(const PdfPagePtr& page) const
{
    return page && m_thumbs.find(page) != m_thumbs.end();
}

int DocSession::cachedThumbnailCount() const { return int(m_thumbs.size()); }

// With no password, pagesOf() shows its locked-file toast and yields no pages.
std::optional<QString> DocSession::askPassword(const QString&) { return std::nullopt; }

// --- undo ---

UndoManager* DocSession::undoManager() const
{
    DocWindowHost* w = window();
    return w ? w->undoManager() : nullptr;
}

void DocSession::registerUndo(std::function<void(DocSession&)> step, const QString& name)
{
    UndoManager* undo = undoManager();
    // Without an undo manager the command still takes effect; it just cannot be undone.
    if (!undo)
        return;
    undo->registerUndo<DocSession>(this, std::move(step));
    // Steps that register their own inverse while running, such as restore(), pass no name, and
    // the action name is then left alone.
    if (!name.isNull())
        undo->setActionName(name);
}
