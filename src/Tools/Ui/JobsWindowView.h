#pragma once

#include "Tools/Core/JobList.h"

#include <QWidget>

#include <functional>
#include <memory>

class Spinner;
class JobRows;
class QLabel;
class QPushButton;
class QScrollArea;

// The content of a jobs window: the mark and the job's title (with a
// spinner while it runs), the job rows in a scroll area of 60 to 260
// points, and the buttons: "Durdur" while the job runs, which stops it
// before its next file, and "Kapat", which closes the window without
// stopping anything. The view holds the job list; a job outlives its
// window.
class JobsWindowView : public QWidget {
    Q_OBJECT
public:
    JobsWindowView(const QString& title, std::shared_ptr<JobList> jobs, std::function<void()> close,
                   QWidget* parent = nullptr);

    JobList* jobs() const { return m_jobs.get(); }
    QString title() const { return m_title; }
    JobRows* rows() const { return m_rows; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QPushButton* stopButton() const { return m_stop; }
    QPushButton* closeButton() const { return m_close; }
    Spinner* spinner() const { return m_spinner; }

    static constexpr int viewWidth = 480;
    static constexpr int minRowsHeight = 60;
    static constexpr int maxRowsHeight = 260;

signals:
    // The view changed its height (rows came, a text wrapped).
    void fitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void fit();
    void scheduleFit();

    QString m_title;
    std::shared_ptr<JobList> m_jobs;
    std::function<void()> m_closeAction;
    Spinner* m_spinner;
    JobRows* m_rows;
    QScrollArea* m_scroll;
    QPushButton* m_stop;
    QPushButton* m_close;
    bool m_fitPending = false;
};

class QDialog;

// A jobs window: the view in a dialog (so that Return presses "Kapat"),
// sized to the view; the job is started at once.
QDialog* makeJobsWindow(const QString& title, const QStringList& items, JobWork work, std::function<void()> close);
