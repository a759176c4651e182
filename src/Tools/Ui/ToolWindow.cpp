#include "ToolWindow.h"

#include "Document/ToolKind.h"

#include <QVBoxLayout>

ToolWindow::ToolWindow(ToolKind kind, DocModel* model, const QStringList& files, std::function<void()> close,
                       QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("toolWindow"));
    setWindowTitle(ToolKinds::title(kind));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_panel = new ToolPanel(kind, model, files, std::move(close), this);
    layout->addWidget(m_panel);
}

void ToolWindow::reject()
{
    if (m_rejecting) {
        // The close action closed the window: it ends here.
        QDialog::reject();
        return;
    }
    m_rejecting = true;
    m_panel->secondary();
    m_rejecting = false;
    if (isVisible())
        QDialog::reject();
}
