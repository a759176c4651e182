#include "ToolWindow.h"

#include "Workbench/ToolKind.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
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

void ToolWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    scheduleFit();
}

void ToolWindow::scheduleFit()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_fitPending = false;
        fitToScreen();
    });
}

void ToolWindow::fitToScreen()
{
    const QScreen* s = screen();
    if (!s || !isVisible())
        return;
    const QRect area = s->availableGeometry();
    const QRect frame = frameGeometry();
    // The window manager's frame (none offscreen) counts against the area.
    const int decoration = frame.height() - height();
    m_panel->setHeightLimit(std::max(200, area.height() - decoration));
    // Moved back inside (Wayland places windows itself and ignores it), at
    // the height the panel takes now.
    QLayout* l = m_panel->layout();
    const int h = l->hasHeightForWidth() ? l->totalHeightForWidth(m_panel->width()) : l->totalSizeHint().height();
    QRect wanted(frame.topLeft(), QSize(frame.width(), decoration + h));
    if (wanted.bottom() > area.bottom())
        wanted.moveBottom(area.bottom());
    if (wanted.right() > area.right())
        wanted.moveRight(area.right());
    if (wanted.top() < area.top())
        wanted.moveTop(area.top());
    if (wanted.left() < area.left())
        wanted.moveLeft(area.left());
    if (wanted.topLeft() != frame.topLeft())
        move(wanted.topLeft());
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    // QDialog answers a close with reject(): here without the secondary
    // action, which would cancel the jobs.
    const bool outer = !m_rejecting;
    m_rejecting = true;
    QDialog::closeEvent(event);
    if (outer)
        m_rejecting = false;
}

void ToolWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    scheduleFit();
    if (m_focused)
        return;
    m_focused = true;
    // The first field to type in, else the run button: the file list would
    // otherwise take the focus and show its first file as if chosen.
    for (QLineEdit* field : m_panel->findChildren<QLineEdit*>())
        if (field->isVisibleTo(m_panel) && field->isEnabled() &&
            !qobject_cast<QAbstractSpinBox*>(field->parentWidget())) {
            field->setFocus(Qt::OtherFocusReason);
            return;
        }
    if (auto* run = m_panel->findChild<QPushButton*>(QStringLiteral("run")))
        run->setFocus(Qt::OtherFocusReason);
}
