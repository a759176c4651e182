/*
 * Recognizes text in the open document or, without one, in the listed files. The document comes
 * first: run() leaves the work to the model's own runOCR() and closes the window, so the panel
 * starts jobs only when no document is open. The tool keeps no options, so its column holds just a
 * note.
 */
#include "OcrUnit.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/ToolPanel.h"

#include "Tools/Core/ToolWorks.h"

#include "Document/DocModel.h"

#include <QVBoxLayout>

using namespace ToolControls;

QColor OcrUnit::color() const { return QColor::fromRgbF(0.45f, 0.35f, 0.95f); }

void OcrUnit::buildOptions(ToolPanel& panel, QVBoxLayout* column)
{
    addNamed(column,
             note(tr("Türkçe ve İngilizce metin tanınır. Sayfanın görünüşü değişmez; üstüne görünmez bir metin katmanı "
                     "eklenir. Çıktı “-ocr” ekiyle yanına yazılır."),
                  &panel, 11.5),
             "note");
}

QString OcrUnit::runTitle() const { return tr("Metni Tanı"); }

bool OcrUnit::canRun(const ToolPanel& panel) const { return panel.model() || !panel.state().files.isEmpty(); }

void OcrUnit::run(ToolPanel& panel)
{
    // With a document open, listed files are not touched by this run.
    if (DocModel* model = panel.model()) {
        model->runOCR();
        panel.closeWindow();
        return;
    }
    panel.startJobs(panel.state().files, ToolWorks::recognize(), false);
}
