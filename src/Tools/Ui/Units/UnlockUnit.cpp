#include "UnlockUnit.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/ToolPanel.h"

#include "Tools/Core/ToolWorks.h"

#include "UiKit/Theme.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace ToolControls;

QColor UnlockUnit::color() const { return Theme::navy(); }

void UnlockUnit::buildOptions(ToolPanel& panel, QVBoxLayout* column)
{
    ToolPanel* p = &panel;
    m_password = field(tr("Belgenin parolası"), p, true);
    addNamed(column, m_password, "pw1");
    QObject::connect(m_password, &QLineEdit::textEdited, p,
                     [p](const QString& t) { p->edit([&](ToolState& s) { s.pw1 = t; }); });
    addNamed(
        column,
        note(tr("Yalnızca parolasını bildiğin belgeler için. Parolasız kopya “-sifresiz” ekiyle yanına yazılır."), p),
        "note");
}

void UnlockUnit::refreshOptions(const ToolPanel& panel) { setText(m_password, panel.state().pw1); }

QString UnlockUnit::runTitle() const { return tr("Parolayı Kaldır"); }

bool UnlockUnit::canRun(const ToolPanel& panel) const
{
    // Only files are unlocked: the open document alone gives nothing to do.
    return !panel.state().pw1.isEmpty() && panel.state().files.size() == 1;
}

void UnlockUnit::run(ToolPanel& panel)
{
    panel.startJobs(panel.state().files, ToolWorks::unlock(panel.state().pw1), false);
}
