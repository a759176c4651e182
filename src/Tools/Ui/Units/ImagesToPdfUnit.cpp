/*
 * Turns the listed files, in list order, into one PDF whose place the user picks, with one switch
 * for A4 pages. The switch writes into the panel's state through edit(), and refreshOptions()
 * shows that state again. run() takes both the files and the switch from the state, not from the
 * checkbox.
 */
#include "ImagesToPdfUnit.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/ToolPanel.h"

#include "Tools/Core/Naming.h"
#include "Tools/Core/ToolWorks.h"

#include "Operations/Convert.h"
#include "UiKit/Theme.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace ToolControls;

QColor ImagesToPdfUnit::color() const { return Theme::teal(); }

QStringList ImagesToPdfUnit::panelTypes() const { return PDFOps::imageTypes; }

QString ImagesToPdfUnit::emptyListText() const { return tr("Resimleri buraya sürükle"); }

void ImagesToPdfUnit::buildOptions(ToolPanel& panel, QVBoxLayout* column)
{
    ToolPanel* p = &panel;
    m_a4 = toggle(tr("A4 sayfaya yerleştir (yatay resimler yatay sayfa)"), p);
    addNamed(column, m_a4, "a4");
    QObject::connect(m_a4, &QCheckBox::toggled, p, [p](bool on) { p->edit([&](ToolState& s) { s.a4 = on; }); });
    addNamed(column, note(tr("Kapalıysa her sayfa resmin kendi boyutunda olur."), p), "note");
}

void ImagesToPdfUnit::refreshOptions(const ToolPanel& panel) { setChecked(m_a4, panel.state().a4); }

QString ImagesToPdfUnit::runTitle() const { return tr("PDF Yap"); }

bool ImagesToPdfUnit::canRun(const ToolPanel& panel) const { return panel.model() || !panel.state().files.isEmpty(); }

void ImagesToPdfUnit::run(ToolPanel& panel)
{
    const ToolState& s = panel.state();
    // The first file names the result: with a.png and b.png listed, the offered name is built from
    // a.png. An empty list has no first(), so it takes a general name instead.
    const QString base = !s.files.isEmpty() ? Naming::baseName(s.files.first()) : Naming::imagesName();
    startIntoChosenPdf(panel, base, ToolWorks::imagesToPDF(s.files, s.a4), false);
}
