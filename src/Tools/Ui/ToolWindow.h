#pragma once

#include "ToolPanel.h"

#include <QDialog>

// The window of one tool: its panel, at the panel's size (which follows the
// content as rows and the error line come and go). Return presses the run
// button while it is enabled; Escape acts as the secondary button (the jobs
// are asked to stop, then the window goes). The window's own close button
// only closes the window: its jobs go on with the files still waiting.
// The window stays within the screen's free area; its lists scroll.
class ToolWindow : public QDialog {
    Q_OBJECT
public:
    ToolWindow(ToolKind kind, DocModel* model, const QStringList& files, std::function<void()> close,
               QWidget* parent = nullptr);
    ToolPanel* panel() const { return m_panel; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_focused = false;
    ToolPanel* m_panel;
    bool m_rejecting = false;
    bool m_fitPending = false;

    // Keeps the window within its screen's free area: the panel no higher
    // than that, the window moved back inside it when it grew past it.
    void fitToScreen();
    void scheduleFit();
};
