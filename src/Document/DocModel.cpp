#include "DocModel.h"

#include "DocFlows.h"
#include "Prompts.h"

DocModel::DocModel(PdfDocumentPtr doc, const QString& url, std::optional<QString> password, QObject* parent)
    : DocSession(std::move(doc), url, std::move(password), parent), m_flows(std::make_unique<DocFlows>(*this))
{
}

// The flows go first: a recognition still running is stopped while the
// session it reports to is whole.
DocModel::~DocModel() { m_flows.reset(); }

// --- what the window shows ---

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

void DocModel::setShowSidebar(bool show)
{
    if (m_showSidebar == show)
        return;
    m_showSidebar = show;
    emit showSidebarChanged();
}

void DocModel::setBusy(const std::optional<QString>& busy)
{
    if (m_busy.has_value() == busy.has_value() && (!busy || *m_busy == *busy))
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

std::optional<QString> DocModel::askPassword(const QString& path)
{
    // One answer only; a wrong one fails like a cancel.
    return PasswordPrompt::ask(path, false);
}

// --- the flows ---

void DocModel::insertFromPanel() { m_flows->insertFromPanel(); }
void DocModel::write(const QString& path, std::function<void(bool)> done) { m_flows->write(path, std::move(done)); }
void DocModel::commit(const QString& path, std::function<void(bool)> done) { m_flows->commit(path, std::move(done)); }
bool DocModel::isSaving() const { return m_flows->isSaving(); }
void DocModel::whenSaved(std::function<void()> f) { m_flows->whenSaved(std::move(f)); }
void DocModel::saveAs(std::function<void(bool)> done) { m_flows->saveAs(std::move(done)); }
QString DocModel::pendingMarksNotice() { return DocFlows::pendingMarksNotice(); }
void DocModel::extract(const QList<int>& pages) { m_flows->extract(pages); }
void DocModel::share(QWidget* anchor) { m_flows->share(anchor); }
void DocModel::print() { m_flows->print(); }
void DocModel::printPages(const PdfDocument& doc, QPrinter& printer) { DocFlows::printPages(doc, printer); }
void DocModel::runOCR() { m_flows->runOCR(); }
void DocModel::cancelOCR() { m_flows->cancelOCR(); }
void DocModel::applyWatermark(const PDFOps::Watermark& mark) { m_flows->applyWatermark(mark); }
