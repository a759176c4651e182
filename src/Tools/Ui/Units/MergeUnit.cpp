/*
 * Joins the open document, if there is one, and the listed files into one PDF at a path the user
 * picks. addedFileProblem() reports a locked PDF while the list is being filled, and run() builds
 * the inputs in the order they are merged.
 */
#include "MergeUnit.h"

#include "Tools/Ui/ToolPanel.h"

#include "Document/DocModel.h"
#include "Tools/Core/Naming.h"
#include "Tools/Core/Sources.h"
#include "Tools/Core/ToolWorks.h"

#include "Operations/OpError.h"
#include "Operations/PDFOps.h"

#include "UiKit/Theme.h"

QColor MergeUnit::color() const { return Theme::blue(); }

QString MergeUnit::addedFileProblem(const QString& path) const
{
    if (!PDFOps::isPdfFile(path))
        return {};
    const PdfDocumentPtr doc = PdfDocument::open(path);
    // A file that does not open at all gives no message here; only one that opens locked does.
    if (doc && doc->isLocked())
        return PDFOps::OpError::locked(PDFOps::fileName(path)).description();
    return {};
}

QString MergeUnit::runTitle() const { return tr("Birleştir"); }

bool MergeUnit::canRun(const ToolPanel& panel) const
{
    const qsizetype n = panel.state().files.size();
    // A merge needs two inputs: two files, or one file plus the open document.
    return n >= 2 || (n == 1 && panel.model());
}

void MergeUnit::run(ToolPanel& panel)
{
    QStringList inputs;
    if (panel.model())
        inputs << ToolSources::modelFile(panel.model());
    inputs << panel.state().files;
    startIntoChosenPdf(panel, resultBase(panel) + Naming::mergedSuffix(), ToolWorks::merge(inputs), true);
}
