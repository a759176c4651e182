/*
 * Exports pages as pictures in a chosen format and resolution. Both controls write into the
 * panel's state, and refreshOptions() maps the state back onto them, so run() needs the state
 * alone. An open document goes into one folder named here, while listed files are passed on as the
 * job list themselves.
 */
#include "PdfToImagesUnit.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/ToolPanel.h"

#include "Tools/Core/Naming.h"
#include "Tools/Core/ToolWorks.h"

#include "Document/DocModel.h"
#include "Operations/PDFOps.h"
#include "UiKit/Theme.h"

#include <QComboBox>
#include <QDir>
#include <QVBoxLayout>

using namespace ToolControls;

QColor PdfToImagesUnit::color() const { return Theme::turquoise(); }

void PdfToImagesUnit::buildOptions(ToolPanel& panel, QVBoxLayout* column)
{
    ToolPanel* p = &panel;
    m_format = new Segmented({tr("PNG"), tr("JPEG")}, p);
    m_format->setObjectName(QStringLiteral("imgFormat"));
    addNamed(column, labelled(tr("Biçim"), m_format, p), "imgFormatRow");
    QObject::connect(m_format, &Segmented::changed, p, [p](int v) {
        // The index follows the order of the labels above: 1 is JPEG, everything else PNG.
        // refreshOptions() maps it back the same way, so the two must change together.
        p->edit([&](ToolState& s) { s.imgFormat = v == 1 ? PDFOps::ImageFormat::jpeg : PDFOps::ImageFormat::png; });
    });
    m_dpi = new QComboBox(p);
    m_dpi->setObjectName(QStringLiteral("dpi"));
    m_dpi->setFont(Theme::font(13));
    // Each item carries its dpi as a double, which refreshOptions() looks up: 150.0 in the state
    // finds index 1.
    m_dpi->addItem(tr("72 dpi · ekran"), 72.0);
    m_dpi->addItem(tr("150 dpi · genel"), 150.0);
    m_dpi->addItem(tr("300 dpi · baskı"), 300.0);
    addNamed(column, labelled(tr("Çözünürlük"), m_dpi, p), "dpiRow");
    QComboBox* dpi = m_dpi;
    // activated is sent only when the user chooses an item, not when the index is set from code.
    QObject::connect(dpi, &QComboBox::activated, p,
                     [p, dpi](int i) { p->edit([&](ToolState& s) { s.dpi = dpi->itemData(i).toDouble(); }); });
}

void PdfToImagesUnit::refreshOptions(const ToolPanel& panel)
{
    const ToolState& s = panel.state();
    m_format->setValue(s.imgFormat == PDFOps::ImageFormat::jpeg ? 1 : 0);
    const int i = m_dpi->findData(s.dpi);
    // findData() gives -1 for a dpi that is not in the list, and the selection then stays as it
    // was.
    if (i >= 0 && m_dpi->currentIndex() != i) {
        const QSignalBlocker block(m_dpi);
        m_dpi->setCurrentIndex(i);
    }
}

QString PdfToImagesUnit::runTitle() const { return tr("Dışa Aktar"); }

bool PdfToImagesUnit::canRun(const ToolPanel& panel) const { return panel.model() || !panel.state().files.isEmpty(); }

void PdfToImagesUnit::run(ToolPanel& panel)
{
    const ToolState& s = panel.state();
    if (DocModel* model = panel.model()) {
        const QString title = model->title();
        const QString folder = PDFOps::unique(QDir(panel.outputFolderHint()).filePath(Naming::imagesFolder(title)));
        // One entry, the folder, stands for the whole document; the call below passes one entry
        // for each file.
        panel.startJobs({folder}, ToolWorks::pdfToImages(model->doc(), title, s.imgFormat, s.dpi), true);
        return;
    }
    panel.startJobs(s.files, ToolWorks::pdfToImagesOfFile(s.imgFormat, s.dpi), false);
}
