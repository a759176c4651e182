// What the run button does, tool by tool.
#include "ToolPanel.h"
#include "ToolPanelUi.h"

#include "Tools/Core/JobList.h"
#include "Tools/Core/Naming.h"
#include "Tools/Core/Sources.h"
#include "Tools/Core/ToolWorks.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Operations/PDFOps.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString pdfName(const QString& base) { return base + QStringLiteral(".pdf"); }


// Carries a finished text as a PDFOps::Error, so a check that fails before any job starts reaches
// the error line through the first handler in run(), like a failed PDF operation.
class PreparationError : public PDFOps::Error {
public:
    explicit PreparationError(QString text) : m_text(std::move(text)) {}
    QString description() const override { return m_text; }

private:
    QString m_text;
};

} // namespace

void ToolPanel::run()
{
    // Reached through the run button; Return can arrive before the button
    // shows a change of the fields, so the conditions are checked again.
    if (!canRun() || m_jobs->running())
        return;
    // Cleared before the tool's method is called: a run that starts well leaves no old message
    // behind, and one that throws sets its own afterwards.
    edit([](ToolState& s) { s.error.reset(); });
    try {
        switch (m_kind) {
        case ToolKind::merge: runMerge(); break;
        case ToolKind::split: runSplit(); break;
        case ToolKind::compress: runCompress(); break;
        case ToolKind::imagesToPDF: runImagesToPDF(); break;
        case ToolKind::pdfToImages: runPdfToImages(); break;
        case ToolKind::ocr: runOCR(); break;
        case ToolKind::protect: runProtect(); break;
        case ToolKind::unlock: runUnlock(); break;
        case ToolKind::watermark: runWatermark(); break;
        case ToolKind::redactFind: runRedactFind(); break;
        case ToolKind::batch: runBatch(); break;
        }
    } catch (const PDFOps::Error& e) {
        setError(e.description());
    } catch (const std::exception& e) {
        // Other exceptions bring only the bytes of what(), which are decoded in the system's local
        // encoding.
        setError(QString::fromLocal8Bit(e.what()));
    }
}

// Gives the open document itself when there is a model, otherwise the first chosen file opened
// from disk. It never returns after a failed open or a cancelled password prompt: both throw, and
// run() shows the text.
PdfDocumentPtr ToolPanel::loadSource() const
{
    if (m_model)
        return m_model->doc();
    // value(0) gives an empty string for an empty list, where first() would need at least one
    // entry.
    const QString path = m_state.files.value(0);
    PdfDocumentPtr probe = PdfDocument::open(path);
    if (!probe)
        throw PDFOps::OpError::open(PDFOps::fileName(path));
    // Stays empty for a file that is not locked, so load() below can tell "no password" from one
    // that was typed.
    std::optional<QString> password;
    if (probe->isLocked()) {
        // Asked once; a wrong answer is reported, not asked again.
        password = PasswordPrompt::ask(path, false);
        if (!password)
            throw PDFOps::OpError::locked(PDFOps::fileName(path));
    }
    // The probe only told whether a password is needed; the document handed back is opened again,
    // with the answer.
    return PDFOps::load(path, password);
}

// The common way into the job list. What an item stands for depends on the work: merge, split and
// protect pass the one output path, while compress passes the input files. exportsDocument may be
// true without a model, since the notice about pending redaction marks also needs an open document
// that has some. The notice does not hold the jobs back.
void ToolPanel::startJobs(const QStringList& items, JobWork work, bool exportsDocument)
{
    if (exportsDocument && m_model && m_model->redactionCount() > 0)
        m_model->flash(DocModel::pendingMarksNotice());
    m_jobs->run(items, std::move(work));
    refresh();
}

void ToolPanel::runMerge()
{
    // The open document comes first, then the chosen files in the order shown; this is the order
    // handed to the merge.
    QStringList inputs;
    if (m_model)
        inputs << ToolSources::modelFile(m_model);
    inputs << m_state.files;
    const QString base = m_model ? m_model->title()
                                 : (!m_state.files.isEmpty() ? Naming::baseName(m_state.files.first())
                                                             : Naming::documentName());
    JobWork work = ToolWorks::merge(inputs);
    // The panel can be destroyed while the save panel is up. The guarded pointer then turns null
    // and the callback does nothing, where a captured this would dangle.
    QPointer<ToolPanel> self(this);
    const QString beside = ToolSources::outputSource(m_model, m_state.files);
    const QString suggested = SavePanel::nameBeside(beside, pdfName(base + Naming::mergedSuffix()));
    SavePanel::pdfOrCancel(suggested, nullptr,
                           [self, work](std::optional<QString> out) {
                               // An empty result means that no target was chosen, so no job
                               // starts.
                               if (self && out)
                                   self->startJobs({*out}, work, true);
                           });
}

void ToolPanel::runSplit()
{
    // Loaded here and not in the job, because the page count is needed to turn the options into
    // page groups. A source that cannot be opened thus fails before a folder name is picked.
    const PdfDocumentPtr source = loadSource();
    const int pages = source->pageCount();
    // Mode 0 reads the typed ranges against the page count; any other mode cuts the pages by
    // everyN.
    const QList<PDFOps::PageGroup> groups = m_state.splitMode == 0 ? PDFOps::parseRanges(m_state.ranges, pages)
                                                                    : PDFOps::chunks(m_state.everyN, pages);
    const QString name = m_model ? m_model->title()
                                 : (!m_state.files.isEmpty() ? Naming::baseName(m_state.files.first())
                                                             : Naming::documentName());
    const QString folder = PDFOps::unique(QDir(outputFolderHint()).filePath(Naming::partsFolder(name)));
    startJobs({folder}, ToolWorks::split(source, name, groups), true);
}

void ToolPanel::runCompress()
{
    const QStringList inputs = m_model ? QStringList{ToolSources::modelFile(m_model)} : m_state.files;
    std::optional<QString> naming;
    // Set only for an open document that has a path. For chosen files and for a document without
    // one it stays empty.
    if (m_model && !m_model->url().isEmpty())
        naming = m_model->url();
    const PDFOps::CompressLevel level = PDFOps::compressLevelOrDefault(levelRaw());
    startJobs(inputs, ToolWorks::compress(naming, level, gray()), true);
}

void ToolPanel::runImagesToPDF()
{
    // All the pictures go into one PDF, named after the first of them. The single job item is
    // therefore the output path, and the inputs travel inside the work.
    const QString base = !m_state.files.isEmpty() ? Naming::baseName(m_state.files.first()) : Naming::imagesName();
    JobWork work = ToolWorks::imagesToPDF(m_state.files, m_state.a4);
    QPointer<ToolPanel> self(this);
    const QString suggested = SavePanel::nameBeside(ToolSources::outputSource(m_model, m_state.files), pdfName(base));
    SavePanel::pdfOrCancel(suggested, nullptr,
                           [self, work](std::optional<QString> out) {
                               if (self && out)
                                   self->startJobs({*out}, work, false);
                           });
}

void ToolPanel::runPdfToImages()
{
    // For an open document the one item is the output folder and the pages come from the document
    // in memory. For chosen files the items are the files themselves, and no folder is passed.
    if (m_model) {
        const QString title = m_model->title();
        const QString folder = PDFOps::unique(QDir(outputFolderHint()).filePath(Naming::imagesFolder(title)));
        startJobs({folder}, ToolWorks::pdfToImages(m_model->doc(), title, m_state.imgFormat, m_state.dpi), true);
        return;
    }
    startJobs(m_state.files, ToolWorks::pdfToImagesOfFile(m_state.imgFormat, m_state.dpi), false);
}

void ToolPanel::runOCR()
{
    // An open document is recognised through its model, not through this panel's job list. The
    // close action comes last, and no member is touched after it.
    if (m_model) {
        m_model->runOCR();
        if (m_close)
            m_close();
        return;
    }
    startJobs(m_state.files, ToolWorks::recognize(), false);
}

void ToolPanel::runProtect()
{
    // Passwords are measured in UTF-8 bytes, not in letters: 127 plain ASCII letters fit, but 64
    // times "ş" makes 128 bytes and is refused.
    ToolWorks::ProtectOptions options;
    options.password = m_state.pw1;
    options.ownerPassword = m_state.ownerPw;
    options.allowPrint = m_state.allowPrint;
    options.allowCopy = m_state.allowCopy;
    // The file keeps at most 127 bytes of a password and would cut the rest
    // off unnoticed.
    if (options.password.toUtf8().size() > maxPasswordBytes || options.ownerPassword.toUtf8().size() > maxPasswordBytes)
        throw PreparationError(
            tr("Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt sayılır).", nullptr,
               int(maxPasswordBytes))
                .arg(maxPasswordBytes));

    // Comes after the length check, because loading may ask for the source's own password; a new
    // password that is too long is refused before that question.
    const PdfDocumentPtr source = loadSource();
    QString base;
    // Here the name of the document's file goes before its title, which serves only when there is
    // neither a path nor a chosen file.
    if (m_model && !m_model->url().isEmpty())
        base = Naming::baseName(m_model->url());
    else if (!m_state.files.isEmpty())
        base = Naming::baseName(m_state.files.first());
    else if (m_model)
        base = m_model->title();
    else
        base = Naming::documentName();
    // The document as it is now, whatever happens while the panel is up.
    JobWork work = ToolWorks::protect(source, options);
    QPointer<ToolPanel> self(this);
    const QString beside = ToolSources::outputSource(m_model, m_state.files);
    const QString suggested = SavePanel::nameBeside(beside, pdfName(base + Naming::protectedSuffix()));
    SavePanel::pdfOrCancel(suggested, nullptr,
                           [self, work](std::optional<QString> out) {
                               if (self && out)
                                   self->startJobs({*out}, work, true);
                           });
}

// The one password typed in the panel serves for the whole list of files.
void ToolPanel::runUnlock() { startJobs(m_state.files, ToolWorks::unlock(m_state.pw1), false); }

void ToolPanel::runWatermark()
{
    PDFOps::Watermark mark;
    mark.text = m_state.wmText;
    mark.opacity = m_state.wmOpacity;
    mark.fontSize = m_state.wmSize;
    mark.color = m_state.wmColor;
    mark.diagonal = m_state.wmDiagonal;
    // An open document gets the mark through its model and the panel closes; only chosen files go
    // through the job list.
    if (m_model) {
        m_model->applyWatermark(mark);
        if (m_close)
            m_close();
        return;
    }
    startJobs(m_state.files, ToolWorks::watermark(mark), false);
}

// Only adds redaction marks to the open document and starts no job, so the panel stays open to
// show the count.
void ToolPanel::runRedactFind()
{
    if (!m_model || !m_model->doc())
        return;
    // In the order the patterns are declared, so that the marks come in the
    // same order every time.
    QList<PDFOps::Pattern> patterns;
    for (PDFOps::Pattern p : PDFOps::allPatterns())
        if (m_state.patterns.contains(p))
            patterns << p;
    const PdfDocumentPtr doc = m_model->doc();
    const QList<PDFOps::Hit> hits = PDFOps::find(*doc, m_state.findText, patterns);
    // A hit whose page cannot be fetched is passed over, so add() never gets a null page.
    for (const PDFOps::Hit& hit : hits)
        if (PdfPagePtr page = doc->page(hit.page))
            m_model->add(RedactionMark::create(hit.rect), page);
    // Written for zero hits too, so the count of an earlier search does not stay on show.
    edit([&](ToolState& s) { s.found = int(hits.size()); });
    if (!hits.isEmpty())
        m_model->go(hits.first().page);
}

void ToolPanel::runBatch()
{
    // The folder is optional and is dereferenced below, so an unset one ends the run here.
    if (!m_state.batchFolder)
        return;
    const QString folder = *m_state.batchFolder;
    const QStringList list = ToolSources::pdfs(folder, m_state.subfolders);
    const ToolWorks::BatchOp op = m_state.batchOp == 0 ? ToolWorks::BatchOp::compress : ToolWorks::BatchOp::recognize;
    const PDFOps::CompressLevel level = PDFOps::compressLevelOrDefault(levelRaw());
    // The batch reads files from the folder and not the open document, hence false: no notice
    // about pending marks.
    startJobs(list, ToolWorks::batch(folder, ToolSources::resultsRoot(folder), op, level), false);
}
