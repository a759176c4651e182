/*
 * Holds a tool window's state and turns its buttons, drops and file pickers into changes of that
 * state. After construction the state changes through edit, which recounts the batch folder when
 * needed and then refreshes the widgets. A run is handed to the tool's unit, which can call back
 * into loadSource and startJobs; what it throws becomes the error text in the state. Signals of
 * the job list and the document go through the coalescer, and they too end in refresh.
 */
#include "ToolPanel.h"
#include "ToolPanelUi.h"
#include "LoadUrls.h"
#include "Units/ToolUnit.h"

#include "Tools/Core/CompressSettings.h"
#include "Tools/Core/JobList.h"
#include "Tools/Core/Sources.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Operations/PDFOps.h"
#include "Platform/Defaults/Defaults.h"
#include "UiKit/Refresh.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

// --- state ---

ToolState ToolState::initial()
{
    ToolState s;
    // Assigns only the watermark part of the state, which is a base of it; the other fields keep
    // their default values.
    static_cast<WatermarkOptions&>(s) = WatermarkOptions::initial();
    return s;
}

namespace {

// Names the source of a change for the coalescer. The panel's callback ignores the bits and
// refreshes everything, whichever was set.
enum Bits : quint32 { JobsBit = 1, SettingsBit = 2 };

} // namespace

// `model` may be null, which makes a free-standing window. build must come before the first
// refresh, which writes to the widgets without checking the common ones for null.
ToolPanel::ToolPanel(ToolKind kind, DocModel* model, const QStringList& files, std::function<void()> close,
                     QWidget* parent, Defaults* defaults)
    : QWidget(parent), m_kind(kind), m_unit(ToolUnits::make(kind)), m_model(model), m_close(std::move(close)),
      m_defaults(defaults ? defaults : &Defaults::shared()), m_jobs(new JobList(this)), m_state(ToolState::initial()),
      m_ui(std::make_unique<Ui>()), m_coalescer(new Coalescer([this](quint32) { refresh(); }, this))
{
    m_state.files = files;
    setAcceptDrops(true);
    build();
    m_coalescer->watch(m_jobs, &JobList::rowsReset, JobsBit);
    m_coalescer->watch(m_jobs, &JobList::rowChanged, JobsBit);
    m_coalescer->watch(m_jobs, &JobList::runningChanged, JobsBit);
    m_coalescer->watch(m_jobs, &JobList::finishedChanged, JobsBit);
    // The settings are shared, so a change may come from another window; keys that the panel does
    // not show are ignored.
    connect(m_defaults, &Defaults::changed, this, [this](const QString& key) {
        if (key == CompressSettings::levelKey || key == CompressSettings::grayKey)
            refresh();
    });
    if (m_model) {
        m_coalescer->watch(m_model.data(), &DocModel::versionChanged, SettingsBit);
        m_coalescer->watch(m_model.data(), &DocModel::docChanged, SettingsBit);
        m_coalescer->watch(m_model.data(), &DocModel::urlChanged, SettingsBit);
    }
    recountBatch();
    refresh();
}

ToolPanel::~ToolPanel()
{
    // A run under way goes on and writes its results; nothing reports back.
    m_jobs->setCancelled(true);
}

DocModel* ToolPanel::model() const { return m_model; }

// Compares the folder and the sub-folder switch before and after `change`, so the folder is read
// again only when one of them differs. The count must be new before refresh shows it. A change
// that leaves the state equal still refreshes.
void ToolPanel::edit(const std::function<void(ToolState&)>& change)
{
    const std::optional<QString> folder = m_state.batchFolder;
    const bool subfolders = m_state.subfolders;
    change(m_state);
    if (folder != m_state.batchFolder || subfolders != m_state.subfolders)
        recountBatch();
    refresh();
}

QString ToolPanel::levelRaw() const { return CompressSettings::levelRaw(*m_defaults); }

void ToolPanel::setLevelRaw(const QString& raw) { CompressSettings::setLevelRaw(*m_defaults, raw); }

bool ToolPanel::gray() const { return CompressSettings::gray(*m_defaults); }

void ToolPanel::setGray(bool gray) { CompressSettings::setGray(*m_defaults, gray); }

// --- running ---

QString ToolPanel::runTitle() const { return m_unit->runTitle(); }

bool ToolPanel::canRun() const { return m_unit->canRun(*this); }

void ToolPanel::run()
{
    // Reached through the run button; Return can arrive before the button
    // shows a change of the fields, so the conditions are checked again.
    if (!canRun() || m_jobs->running())
        return;
    // Removes the message of an earlier run, so that an error shown afterwards belongs to this
    // one.
    edit([](ToolState& s) { s.error.reset(); });
    try {
        m_unit->run(*this);
    } catch (const PDFOps::Error& e) {
        // The library's own errors carry a description made for display, so they are caught ahead
        // of the general case.
        setError(e.description());
    } catch (const std::exception& e) {
        setError(QString::fromLocal8Bit(e.what()));
    }
}

// Throws when the file cannot be opened or the password prompt is dismissed; run shows the
// message. An empty file list gives an empty path.
PdfDocumentPtr ToolPanel::loadSource() const
{
    if (m_model)
        return m_model->doc();
    const QString path = m_state.files.value(0);
    // Opened first only to learn whether a password is needed; the document returned comes from
    // the load below.
    PdfDocumentPtr probe = PdfDocument::open(path);
    if (!probe)
        throw PDFOps::OpError::open(PDFOps::fileName(path));
    std::optional<QString> password;
    if (probe->isLocked()) {
        // Asked once; a wrong answer is reported, not asked again.
        password = PasswordPrompt::ask(path, false);
        if (!password)
            throw PDFOps::OpError::locked(PDFOps::fileName(path));
    }
    return PDFOps::load(path, password);
}

void ToolPanel::startJobs(const QStringList& items, JobWork work, bool exportsDocument)
{
    // This is a notice only: the jobs start all the same.
    if (exportsDocument && m_model && m_model->redactionCount() > 0)
        m_model->flash(DocModel::pendingMarksNotice());
    m_jobs->run(items, std::move(work));
    refresh();
}

void ToolPanel::closeWindow()
{
    if (m_close)
        m_close();
}

void ToolPanel::secondary()
{
    // Told to stop before m_close runs, because closing may take the panel with it; nothing here
    // touches a member afterwards.
    m_jobs->setCancelled(true);
    if (m_close)
        m_close();
}

void ToolPanel::setError(const QString& message)
{
    edit([&](ToolState& s) { s.error = message; });
}

// --- sources ---

QString ToolPanel::homeShortened(const QString& path) { return ToolControls::shortFolder(path); }

// Files the tool does not take are dropped silently, and if none is left the state stays as it
// was, including the current choice of a single-file tool.
void ToolPanel::addFiles(const QStringList& paths)
{
    QStringList kept;
    for (const QString& p : paths)
        if (m_unit->takes(p))
            kept << p;
    if (kept.isEmpty())
        return;
    // Said at once, not only when the run fails; the file is listed all
    // the same.
    for (const QString& p : std::as_const(kept)) {
        // A file already listed is not examined again.
        if (m_state.files.contains(p))
            continue;
        const QString problem = m_unit->addedFileProblem(p);
        if (!problem.isEmpty()) {
            setError(problem);
            // The first problem is enough, as the state holds a single error text.
            break;
        }
        if (!m_unit->keepsSeveralFiles())
            break;
    }
    if (m_unit->keepsSeveralFiles()) {
        // The check runs against the growing list, so repeats within one drop are caught too: with
        // a listed, adding b, a, b gives a, b.
        edit([&](ToolState& s) {
            for (const QString& p : std::as_const(kept))
                if (!s.files.contains(p))
                    s.files << p;
        });
    } else {
        edit([&](ToolState& s) { s.files = {kept.first()}; });
    }
}

void ToolPanel::pickFiles()
{
    // The panel may be gone by the time the user answers, so the callback checks a guarded pointer
    // instead of using `this`.
    QPointer<ToolPanel> self(this);
    auto done = [self](const QStringList& chosen) {
        if (self)
            self->addFiles(chosen);
    };
    const QString title = ToolKinds::title(m_kind);
    const QString open = tr("Aç");
    if (m_unit->keepsSeveralFiles())
        OpenPanel::files(title, open, m_unit->panelTypes(), nullptr, done);
    else
        OpenPanel::file(title, open, m_unit->panelTypes(), nullptr, [done](const QString& one) { done({one}); });
}

void ToolPanel::pickFolder()
{
    QPointer<ToolPanel> self(this);
    SavePanel::folder(tr("İçindeki PDF'ler işlenecek klasörü seç"), nullptr, [self](const QString& folder) {
        // Going through edit makes the new folder counted before it is shown.
        if (self)
            self->edit([&](ToolState& s) { s.batchFolder = folder; });
    });
}

void ToolPanel::sortFiles()
{
    // Only file names are compared, not folders. The sort is stable, so files of the same name
    // from different folders keep their order.
    const QCollator collator = ToolSources::nameCollator();
    edit([&](ToolState& s) {
        std::stable_sort(s.files.begin(), s.files.end(), [&](const QString& a, const QString& b) {
            return collator.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
        });
    });
}

void ToolPanel::recountBatch()
{
    // Without a folder the count is 0 and nothing is read from disk.
    m_batchCount = m_state.batchFolder ? int(ToolSources::pdfs(*m_state.batchFolder, m_state.subfolders).size()) : 0;
}

QString ToolPanel::outputFolderHint() const { return ToolSources::outputFolderHint(m_model, m_state.files); }

// --- events ---

bool ToolPanel::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_unit->worksOnFolder() && m_state.batchFolder) {
        // Files may have come or gone while the window was in the background.
        recountBatch();
        refresh();
    }
    return QWidget::event(event);
}

void ToolPanel::dragEnterEvent(QDragEnterEvent* event)
{
    if (!carriesFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The flag is tested first, so a panel already marked is not refreshed for nothing.
    if (!m_state.dropping)
        edit([](ToolState& s) { s.dropping = true; });
}

void ToolPanel::dragMoveEvent(QDragMoveEvent* event)
{
    // Moves arrive in quick succession while dragging, so this only answers the event and leaves
    // the state alone.
    if (!carriesFiles(event->mimeData()))
        event->ignore();
    else
        event->acceptProposedAction();
}

void ToolPanel::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWidget::dragLeaveEvent(event);
    if (m_state.dropping)
        edit([](ToolState& s) { s.dropping = false; });
}

void ToolPanel::dropEvent(QDropEvent* event)
{
    // Qt sends no leave event after a drop, so the highlight has to end here too.
    if (m_state.dropping)
        edit([](ToolState& s) { s.dropping = false; });
    // The files join the sources either way; the drop counts as taken only
    // for a window without a document.
    QPointer<ToolPanel> self(this);
    // The URLs are read from the event now, while its data is still valid; only the paths travel
    // to the later call.
    loadURLs(event->mimeData(), this, [self](const QStringList& paths) {
        if (self)
            self->addFiles(paths);
    });
    if (!m_model)
        event->acceptProposedAction();
    else
        event->ignore();
}
