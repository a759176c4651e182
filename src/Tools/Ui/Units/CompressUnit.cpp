/*
 * Offers the compression levels as a column of rows with a grey switch, and starts the compression
 * of the open document or the chosen files. Both options are read from and written to the panel's
 * stored settings, never kept here. A click only stores the level; the row gets its mark when
 * refreshOptions() compares the rows with the setting. buildOptions() has to run before that,
 * since it fills the map and creates the switch.
 */
#include "CompressUnit.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/ToolPanel.h"

#include "Tools/Core/Sources.h"
#include "Tools/Core/ToolWorks.h"

#include "Document/DocModel.h"
#include "UiKit/Theme.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace ToolControls;

QColor CompressUnit::color() const { return Theme::green(); }

void CompressUnit::buildOptions(ToolPanel& panel, QVBoxLayout* column)
{
    ToolPanel* p = &panel;
    auto* rows = new QWidget(p);
    auto* v = new QVBoxLayout(rows);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    for (PDFOps::CompressLevel level : PDFOps::allCompressLevels()) {
        auto* row = new LevelRow(PDFOps::title(level), PDFOps::detail(level), rows);
        row->setObjectName(QStringLiteral("level.") + PDFOps::rawValue(level));
        m_levels.insert(level, row);
        v->addWidget(row);
        // The level is captured by value, as the loop variable is gone by the time of a click.
        // With the panel as context, the connection ends when the panel does.
        QObject::connect(row, &QAbstractButton::clicked, p, [p, level] { p->setLevelRaw(PDFOps::rawValue(level)); });
    }
    addNamed(column, rows, "levels");
    m_gray = toggle(tr("Gri tonlamaya çevir (daha küçük)"), p);
    addNamed(column, m_gray, "gray");
    QObject::connect(m_gray, &QCheckBox::toggled, p, [p](bool on) { p->setGray(on); });
    addNamed(column,
             note(tr("Metin ve çizimler vektör kalır, yalnız resimler küçülür. Sonuç büyük çıkarsa özgün dosya aynen "
                     "korunur. Çıktı “-kucuk” ekiyle yanına yazılır."),
                  p),
             "note");
}

void CompressUnit::refreshOptions(const ToolPanel& panel)
{
    const PDFOps::CompressLevel current = PDFOps::compressLevelOrDefault(panel.levelRaw());
    // Each row is told yes or no, so the row chosen before loses its mark in the same pass.
    for (auto it = m_levels.cbegin(); it != m_levels.cend(); ++it)
        it.value()->setCurrent(it.key() == current);
    setChecked(m_gray, panel.gray());
}

QString CompressUnit::runTitle() const { return tr("Sıkıştır"); }

bool CompressUnit::canRun(const ToolPanel& panel) const { return panel.model() || !panel.state().files.isEmpty(); }

void CompressUnit::run(ToolPanel& panel)
{
    DocModel* model = panel.model();
    // An open document takes precedence: the chosen files are then left out, not added to it.
    const QStringList inputs = model ? QStringList{ToolSources::modelFile(model)} : panel.state().files;
    std::optional<QString> naming;
    // An empty path is not passed on as a name; naming then stays unset, as it does for chosen
    // files.
    if (model && !model->url().isEmpty())
        naming = model->url();
    const PDFOps::CompressLevel level = PDFOps::compressLevelOrDefault(panel.levelRaw());
    panel.startJobs(inputs, ToolWorks::compress(naming, level, panel.gray()), true);
}
