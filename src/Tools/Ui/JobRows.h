#pragma once

#include "Tools/Core/JobList.h"
#include "UiKit/Tray.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class Spinner;
class ElidedLabel;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class SymbolView;

// One job of a list: its status symbol (or a spinner), its file name, a
// progress bar, its result or error text, and for a finished job with a
// result the buttons that open it, show it in the file manager and, when
// the family's file manager is installed, show it there.
class JobRowLine : public QWidget {
    Q_OBJECT
public:
    explicit JobRowLine(QWidget* parent = nullptr);

    // Shows `row`; `sibling`: whether the family file manager's button may
    // show.
    void setRow(const JobList::Row& row, bool sibling);
    const JobList::Row& row() const { return m_row; }

    // The parts, for the views that host rows and for tests.
    SymbolView* symbol() const { return m_symbol; }
    Spinner* spinner() const { return m_spinner; }
    ElidedLabel* name() const { return m_name; }
    QProgressBar* bar() const { return m_bar; }
    QLabel* message() const { return m_message; }
    QPushButton* openButton() const { return m_open; }
    QToolButton* revealButton() const { return m_reveal; }
    QToolButton* siblingButton() const { return m_sibling; }
    // How many times the line was given a row.
    int updates() const { return m_updates; }

    // Opens a result: PDFs (by their extension, in any case) as documents of
    // the application, anything else with the desktop's program for it.
    static void openOutput(const QString& path);

    static constexpr int barSteps = 1000;

private:
    JobList::Row m_row;
    QWidget* m_status;
    SymbolView* m_symbol;
    Spinner* m_spinner;
    ElidedLabel* m_name;
    QProgressBar* m_bar;
    QLabel* m_message;
    QPushButton* m_open;
    QToolButton* m_reveal;
    QToolButton* m_sibling;
    int m_updates = 0;
};

// The rows of a job list, on one rounded background, each followed by a
// divider. It keeps nothing of its own: a new set of rows rebuilds the
// lines, a changed row updates its line alone. The list is not owned and
// may go before the view.
class JobRows : public Tray {
    Q_OBJECT
public:
    explicit JobRows(JobList& jobs, QWidget* parent = nullptr);

    JobList* jobs() const { return m_jobs; }
    int count() const { return int(m_lines.size()); }
    JobRowLine* line(int index) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Its height follows its width (texts wrap); the height a narrow width
    // would need is no minimum, so a scroll area sizes it by its width.
    QSize minimumSizeHint() const override;

signals:
    // The rows' height may have changed (a row came or went, a text
    // wrapped); hosts that size themselves to the rows listen.
    void contentChanged();

private:
    void rebuild();
    void changed(int index);

    QPointer<JobList> m_jobs;
    QList<JobRowLine*> m_lines;
    QList<QWidget*> m_dividers;
    bool m_sibling = false;
};
