#include "DocFlows.h"

#include "Prompts.h"

#include "Operations/Convert.h"

DocFlows::DocFlows(DocModel& model) : m(model) {}

// A save still running stops before it replaces a page (its file is not
// written then, the old one staying whole); one already writing ends its
// write on its worker.
DocFlows::~DocFlows()
{
    if (m_work)
        m_work->saveStop.cancel();
}

DocFlows::Work& DocFlows::work()
{
    if (!m_work)
        m_work = std::make_shared<Work>();
    return *m_work;
}

QWidget* DocFlows::sheetParent() const
{
    DocWindowHost* w = m.window();
    return w ? w->dialogParent() : nullptr;
}

void DocFlows::insertFromPanel()
{
    if (m.isHeld())
        return;
    QStringList types{QStringLiteral("application/pdf")};
    types.append(PDFOps::imageTypes);
    DocWindowHost* w = m.window();
    QPointer<DocModel> self(&m);
    OpenPanel::files(DocModel::tr("Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir."),
                     DocModel::tr("Ekle"), types, w ? w->dialogParent() : nullptr, [self](const QStringList& files) {
                         if (!self || files.isEmpty())
                             return;
                         self->insert(files, self->targetPages().last() + 1);
                     });
}
