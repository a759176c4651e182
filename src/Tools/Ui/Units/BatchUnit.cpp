/*
 * Builds the batch controls, keeps them in step with the panel and starts the run over a folder.
 * The controls are only a view: a user's choice goes out through the panel, the operation into its
 * state and the level into the stored setting, and refreshOptions() writes both back.
 * buildOptions() must come first, as it creates the widgets that refreshOptions() uses without a
 * check.
 */
#include "BatchUnit.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/ToolPanel.h"

#include "Tools/Core/Sources.h"
#include "Tools/Core/ToolWorks.h"

#include "UiKit/Theme.h"

#include <QComboBox>
#include <QVBoxLayout>

using namespace ToolControls;

QColor BatchUnit::color() const { return QColor::fromRgbF(0.35f, 0.40f, 0.50f); }

void BatchUnit::buildOptions(ToolPanel& panel, QVBoxLayout* column)
{
    ToolPanel* p = &panel;
    m_op = new Segmented({tr("Sıkıştır"), tr("Metni tanı (OCR)")}, p);
    m_op->setObjectName(QStringLiteral("batchOp"));
    addNamed(column, labelled(tr("İşlem"), m_op, p), "batchOpRow");
    QObject::connect(m_op, &Segmented::changed, p, [p](int v) { p->edit([&](ToolState& s) { s.batchOp = v; }); });
    m_level = new QComboBox(p);
    m_level->setObjectName(QStringLiteral("batchLevel"));
    m_level->setFont(Theme::font(13));
    // The raw value rides along as item data, so the stored level is found again whatever the
    // language of the titles.
    for (PDFOps::CompressLevel level : PDFOps::allCompressLevels())
        m_level->addItem(PDFOps::title(level), PDFOps::rawValue(level));
    m_levelRow = labelled(tr("Seviye"), m_level, p);
    addNamed(column, m_levelRow, "batchLevelRow");
    QComboBox* levels = m_level;
    // activated is sent only for a user's choice, so setting the index in refreshOptions() does
    // not write the setting again.
    QObject::connect(levels, &QComboBox::activated, p,
                     [p, levels](int i) { p->setLevelRaw(levels->itemData(i).toString()); });
}

void BatchUnit::refreshOptions(const ToolPanel& panel)
{
    const ToolState& s = panel.state();
    m_op->setValue(s.batchOp);
    // Recognition has no level, so the row shows for operation 0 alone.
    m_levelRow->setVisible(s.batchOp == 0);
    // An unknown stored value becomes the default level before the search. Should the list lack
    // it, findData() gives -1 and the selection stays as it is.
    const int i = m_level->findData(PDFOps::rawValue(PDFOps::compressLevelOrDefault(panel.levelRaw())));
    if (i >= 0 && m_level->currentIndex() != i) {
        const QSignalBlocker block(m_level);
        m_level->setCurrentIndex(i);
    }
}

QString BatchUnit::runTitle() const { return tr("Başlat"); }

bool BatchUnit::canRun(const ToolPanel& panel) const { return panel.state().batchFolder && panel.batchCount() > 0; }

void BatchUnit::run(ToolPanel& panel)
{
    const ToolState& s = panel.state();
    if (!s.batchFolder)
        return;
    const QString folder = *s.batchFolder;
    // The folder is listed anew at the start, so the jobs follow its content at that moment and
    // not the count shown earlier.
    const QStringList list = ToolSources::pdfs(folder, s.subfolders);
    const ToolWorks::BatchOp op = s.batchOp == 0 ? ToolWorks::BatchOp::compress : ToolWorks::BatchOp::recognize;
    const PDFOps::CompressLevel level = PDFOps::compressLevelOrDefault(panel.levelRaw());
    panel.startJobs(list, ToolWorks::batch(folder, ToolSources::resultsRoot(folder), op, level), false);
}
