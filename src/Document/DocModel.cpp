#include "DocModel.h"

#include "UndoManager.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool sameText(const std::optional<QString>& a, const std::optional<QString>& b)
{
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

} // namespace

DocModel::DocModel(PdfDocumentPtr doc, const QString& url, std::optional<QString> password, QObject* parent)
    : QObject(parent), m_highlightColor(QColor::fromRgbF(1.0, 0.8, 0.0))
{
    m_doc = std::move(doc);
    m_url = url;
    m_password = std::move(password);
}

DocModel::~DocModel() = default;

// --- stored fields ---

void DocModel::setUrl(const QString& url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void DocModel::setDoc(const PdfDocumentPtr& doc)
{
    if (m_doc == doc)
        return;
    m_doc = doc;
    notePageChanged(nullptr);
    noteLayoutChanged();
    emit docChanged();
}

void DocModel::setDirty(bool dirty)
{
    if (m_isDirty != dirty) {
        m_isDirty = dirty;
        emit isDirtyChanged();
    }
    // The window's edited mark follows every write, also of the same value.
    if (DocWindowHost* w = window())
        w->setDocumentEdited(dirty);
}

void DocModel::setSelection(const QSet<int>& selection)
{
    if (m_selection == selection)
        return;
    m_selection = selection;
    emit selectionChanged();
}

void DocModel::setCurrentPage(int page)
{
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

void DocModel::setTool(Tool tool)
{
    if (m_tool != tool) {
        m_tool = tool;
        emit toolChanged();
    }
    // Placing and drawing tools never keep an annotation selected.
    if (m_tool != Tool::select)
        setSelectedAnnotation(nullptr);
}

void DocModel::setSelectedAnnotation(const PdfAnnotationPtr& annotation)
{
    if (m_selectedAnnotation != annotation) {
        m_selectedAnnotation = annotation;
        emit selectedAnnotationChanged();
    }
    if (PageView* view = pdfView()) {
        view->setOutlined(m_selectedAnnotation);
        view->setNeedsDisplay();
    }
}

void DocModel::setShowSidebar(bool show)
{
    if (m_showSidebar == show)
        return;
    m_showSidebar = show;
    emit showSidebarChanged();
}

void DocModel::setMessage(const std::optional<QString>& message)
{
    if (sameText(m_message, message))
        return;
    m_message = message;
    emit messageChanged();
}

void DocModel::setBusy(const std::optional<QString>& busy)
{
    if (sameText(m_busy, busy))
        return;
    m_busy = busy;
    emit busyChanged();
}

void DocModel::setProgress(const std::optional<double>& progress)
{
    // A NaN never equals anything, so writing one always counts as a change.
    if (m_progress.has_value() == progress.has_value() && (!progress || *m_progress == *progress))
        return;
    m_progress = progress;
    emit progressChanged();
}

void DocModel::bumpVersion()
{
    ++m_version;
    emit versionChanged();
}

void DocModel::setHighlightColor(const QColor& color)
{
    if (m_highlightColor == color)
        return;
    m_highlightColor = color;
    emit highlightColorChanged();
}

void DocModel::setWindow(DocWindowHost* window)
{
    QObject* object = window ? window->hostObject() : nullptr;
    if (!object)
        window = nullptr;
    if (this->window() == window)
        return;
    m_window = window;
    m_windowObject = object;
    emit windowChanged();
}

void DocModel::setPdfView(PageView* view)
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

void DocModel::setPassword(const std::optional<QString>& password)
{
    if (sameText(m_password, password))
        return;
    m_password = password;
    emit passwordChanged();
}

// --- derived values ---

QString DocModel::title() const
{
    if (m_url.isEmpty())
        return tr("Adsız");
    const QString name = QFileInfo(m_url).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QList<int> DocModel::targetPages() const
{
    const int count = m_doc ? m_doc->pageCount() : 0;
    QList<int> pages;
    for (int i : m_selection)
        if (i >= 0 && i < count)
            pages.append(i);
    std::sort(pages.begin(), pages.end());
    if (pages.isEmpty())
        pages.append(std::clamp(m_currentPage, 0, std::max(count - 1, 0)));
    return pages;
}

QList<PdfAnnotationPtr> DocModel::allAnnotations() const
{
    QList<PdfAnnotationPtr> all;
    if (!m_doc)
        return all;
    for (int i = 0; i < m_doc->pageCount(); ++i)
        if (auto page = m_doc->page(i))
            all.append(page->annotations());
    return all;
}

int DocModel::redactionCount() const
{
    int n = 0;
    for (const auto& a : allAnnotations())
        if (std::dynamic_pointer_cast<RedactionMark>(a))
            ++n;
    return n;
}

// --- basics ---

void DocModel::markDirty()
{
    setDirty(true);
}

void DocModel::flash(const QString& text)
{
    setMessage(text);
    // A precise timer: coarse ones may fire up to 5% early.
    QTimer::singleShot(toastMilliseconds, Qt::PreciseTimer, this, [this, text] {
        if (m_message && *m_message == text)
            setMessage(std::nullopt);
    });
}

void DocModel::go(int index)
{
    if (!m_doc || !m_doc->page(index))
        return;
    if (PageView* view = pdfView())
        view->goTo(index);
    setCurrentPage(index);
}

QImage DocModel::thumbnail(int index)
{
    PdfPagePtr page = m_doc ? m_doc->page(index) : nullptr;
    if (!page)
        return {};
    if (auto it = m_thumbs.find(page); it != m_thumbs.end())
        return it->second;

    const PageGeometry g = page->geometry();
    const QSizeF size = g.displaySize(g.cropBox);
    double scale = 1.0;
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
    emit thumbsChanged();
    return image;
}

void DocModel::dropThumbnail(const PdfPagePtr& page)
{
    if (page)
        m_thumbs.erase(page);
    emit thumbsChanged();
}

void DocModel::refresh(const PdfPagePtr& page)
{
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

void DocModel::notePageChanged(const PdfPagePtr& page)
{
    if (page)
        m_changes.pages.insert(page->id());
    else
        m_changes.all = true;
    if (!m_deliveryQueued) {
        m_deliveryQueued = true;
        QMetaObject::invokeMethod(this, &DocModel::deliverChanges, Qt::QueuedConnection);
    }
}

void DocModel::noteLayoutChanged()
{
    m_changes.layout = true;
    if (!m_deliveryQueued) {
        m_deliveryQueued = true;
        QMetaObject::invokeMethod(this, &DocModel::deliverChanges, Qt::QueuedConnection);
    }
}

void DocModel::deliverChanges()
{
    m_deliveryQueued = false;
    const PageChanges changes = std::exchange(m_changes, PageChanges{});
    if (!changes.isEmpty())
        emit pagesChanged(changes);
}

void DocModel::failed()
{
    flash(tr("İşlem yapılamadı; belge olduğu gibi kaldı."));
    if (UndoManager* undo = undoManager())
        undo->stepFailed();
}

bool DocModel::hasCachedThumbnail(const PdfPagePtr& page) const
{
    return page && m_thumbs.find(page) != m_thumbs.end();
}

int DocModel::cachedThumbnailCount() const
{
    return int(m_thumbs.size());
}

// --- undo ---

UndoManager* DocModel::undoManager() const
{
    DocWindowHost* w = window();
    return w ? w->undoManager() : nullptr;
}

void DocModel::registerUndo(std::function<void(DocModel&)> step, const QString& name)
{
    UndoManager* undo = undoManager();
    if (!undo)
        return;
    undo->registerUndo<DocModel>(this, std::move(step));
    if (!name.isNull())
        undo->setActionName(name);
}
