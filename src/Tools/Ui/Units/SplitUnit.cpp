/*
 * Splits one document into several PDFs in one folder, by typed page ranges or after every so many
 * pages. The controls of both modes are built together and refreshOptions() shows only those of
 * the mode in the panel's state, so switching modes does not lose what the other one held. run()
 * turns the state into page groups, which needs the source's page count, and starts the work on
 * the folder.
 */
#include "SplitUnit.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/ToolPanel.h"

#include "Tools/Core/Naming.h"
#include "Tools/Core/ToolWorks.h"

#include "Operations/PDFOps.h"
#include "UiKit/Theme.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace ToolControls;

QColor SplitUnit::color() const { return Theme::orange(); }

void SplitUnit::buildOptions(ToolPanel& panel, QVBoxLayout* column)
{
    ToolPanel* p = &panel;
    // The position of a label is the value stored as splitMode, so the order here must match the
    // tests for 0 in refreshOptions() and run().
    m_mode = new Segmented({tr("Sayfa aralıkları"), tr("Her N sayfada bir")}, p);
    addNamed(column, m_mode, "splitMode");
    QObject::connect(m_mode, &Segmented::changed, p, [p](int v) { p->edit([&](ToolState& s) { s.splitMode = v; }); });
    m_ranges = field(tr("Örnek: 1-3, 5, 8-"), p);
    addNamed(column, m_ranges, "ranges");
    QObject::connect(m_ranges, &QLineEdit::textEdited, p,
                     [p](const QString& t) { p->edit([&](ToolState& s) { s.ranges = t; }); });
    m_rangesNote =
        note(tr("Virgülle ayrılan her parça ayrı bir PDF olur. “8-” sekizinci sayfadan sona kadar demek."), p);
    addNamed(column, m_rangesNote, "rangesNote");
    m_everyN = new QSpinBox(p);
    m_everyN->setObjectName(QStringLiteral("everyN"));
    m_everyN->setRange(1, 500);
    m_everyN->setFont(Theme::font(13));
    // "Her %1 sayfada yeni dosya": the number stands inside the text.
    const QStringList around = tr("Her %1 sayfada yeni dosya").split(QStringLiteral("%1"));
    // The Turkish text gives the prefix "Her " and the suffix " sayfada yeni dosya". value()
    // returns an empty string past the end, so a translation without %1 leaves the suffix empty
    // instead of reading outside the list.
    m_everyN->setPrefix(around.value(0));
    m_everyN->setSuffix(around.value(1));
    m_everyN->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The row holds the spin box at its fixed size, and the stretch after it takes up the
    // remaining width.
    auto* stepper = new QWidget(p);
    auto* h = new QHBoxLayout(stepper);
    h->setContentsMargins(0, 0, 0, 0);
    m_everyN->setParent(stepper);
    h->addWidget(m_everyN);
    h->addStretch(1);
    addNamed(column, stepper, "everyNRow");
    QObject::connect(m_everyN, &QSpinBox::valueChanged, p,
                     [p](int v) { p->edit([&](ToolState& s) { s.everyN = v; }); });
}

void SplitUnit::refreshOptions(const ToolPanel& panel)
{
    const ToolState& s = panel.state();
    m_mode->setValue(s.splitMode);
    setText(m_ranges, s.ranges);
    m_ranges->setVisible(s.splitMode == 0);
    m_rangesNote->setVisible(s.splitMode == 0);
    // The parent is the row made in buildOptions(). Hiding it takes the whole row away, so the
    // spin box has to stay a direct child of that row.
    m_everyN->parentWidget()->setVisible(s.splitMode != 0);
    if (m_everyN->value() != s.everyN) {
        // valueChanged is sent for setValue() as well, so without the blocker showing the state
        // would come back as an edit.
        const QSignalBlocker block(m_everyN);
        m_everyN->setValue(s.everyN);
    }
}

QString SplitUnit::runTitle() const { return tr("Böl"); }

bool SplitUnit::canRun(const ToolPanel& panel) const { return panel.model() || panel.state().files.size() == 1; }

void SplitUnit::run(ToolPanel& panel)
{
    const ToolState& s = panel.state();
    const PdfDocumentPtr source = panel.loadSource();
    // The page count closes open ranges: "8-" in a document of 10 pages means pages 8 to 10.
    const int pages = source->pageCount();
    const QList<PDFOps::PageGroup> groups =
        s.splitMode == 0 ? PDFOps::parseRanges(s.ranges, pages) : PDFOps::chunks(s.everyN, pages);
    const QString name = resultBase(panel);
    const QString folder = PDFOps::unique(QDir(panel.outputFolderHint()).filePath(Naming::partsFolder(name)));
    panel.startJobs({folder}, ToolWorks::split(source, name, groups), true);
}
