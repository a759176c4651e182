/*
 * Holds what the tools share: defaults for a unit that takes only PDFs and has no options, and two
 * helpers for naming and starting a run. takes() and panelTypes() both follow takesImages(), so
 * one override widens both. startIntoChosenPdf() asks for the path first and starts the work from
 * the callback.
 */
#include "ToolUnit.h"

#include "Tools/Ui/ToolPanel.h"

#include "Tools/Core/Naming.h"
#include "Tools/Core/Sources.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Operations/Convert.h"

#include <QPointer>

bool ToolUnit::takes(const QString& path) const
{
    if (PDFOps::isPdfFile(path))
        return true;
    return takesImages() && PDFOps::isImageFile(path);
}

QString ToolUnit::addedFileProblem(const QString&) const { return {}; }

QStringList ToolUnit::panelTypes() const
{
    const QString pdf = QStringLiteral("application/pdf");
    return takesImages() ? QStringList{pdf} + PDFOps::imageTypes : QStringList{pdf};
}

QString ToolUnit::emptyListText() const { return tr("PDF'leri buraya sürükle"); }

void ToolUnit::buildOptions(ToolPanel&, QVBoxLayout*) {}

void ToolUnit::refreshOptions(const ToolPanel&) {}

void ToolUnit::startIntoChosenPdf(ToolPanel& panel, const QString& name, JobWork work, bool exportsDocument)
{
    // The panel may be gone when the answer arrives. The QPointer is null then, and the callback
    // does nothing; it does nothing either when no path was chosen.
    QPointer<ToolPanel> self(&panel);
    const QString beside = ToolSources::outputSource(panel.model(), panel.state().files);
    const QString suggested = SavePanel::nameBeside(beside, name + QStringLiteral(".pdf"));
    SavePanel::pdfOrCancel(suggested, nullptr, [self, work, exportsDocument](std::optional<QString> out) {
        if (self && out)
            self->startJobs({*out}, work, exportsDocument);
    });
}

QString ToolUnit::resultBase(const ToolPanel& panel)
{
    // An open document names the result even when files are listed.
    if (const DocModel* model = panel.model())
        return model->title();
    const QStringList& files = panel.state().files;
    return !files.isEmpty() ? Naming::baseName(files.first()) : Naming::documentName();
}
