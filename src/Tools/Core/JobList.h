#pragma once

#include "Workbench/WindowRegistry.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <mutex>
#include <optional>
#include <variant>

// The list of file jobs a jobs window or a tool window shows. run() makes one
// row per item and hands the items, one at a time and in order, to a work
// function in one task of the executor's job lane; each row's progress, result text,
// output file or error comes back to the list through queued calls, so the
// list itself is only ever read and written on the GUI thread.
//
// Stopping is coarse: `cancelled` is looked at before each item starts; the
// item under way runs to its end. A new run replaces the rows and stops the
// previous run the same way; the previous run's late results find no row of
// theirs and are dropped, and only the newest run clears `running`. A list
// may be deleted while its worker runs: the work goes on, its updates are
// dropped.
class JobList final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool cancelled READ cancelled WRITE setCancelled NOTIFY cancelledChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)

public:
    using Work = JobWork;

    struct Waiting {
        bool operator==(const Waiting&) const = default;
    };
    struct Running {
        double progress = 0; // 0..1
        bool operator==(const Running&) const = default;
    };
    struct Done {
        QString message;
        bool operator==(const Done&) const = default;
    };
    struct Failed {
        QString message;
        bool operator==(const Failed&) const = default;
    };
    using Status = std::variant<Waiting, Running, Done, Failed>;

    struct Row {
        QUuid id;
        QString name; // the item's file name
        Status status = Waiting{};
        std::optional<QString> output; // the result file, once there is one
        bool operator==(const Row&) const = default;
    };

    explicit JobList(QObject* parent = nullptr);
    ~JobList() override;

    const QList<Row>& rows() const { return m_rows; }
    // Replaces the rows as they are (views' tests set statuses this way).
    void setRows(const QList<Row>& rows);
    bool running() const { return m_running; }
    void setRunning(bool running);
    bool cancelled() const { return m_cancelled; }
    // Also tells the current run, which stops before its next item.
    void setCancelled(bool cancelled);
    // Not running, at least one row, and no row still waiting.
    bool finished() const;

    // One row per item (named after its file name), then the work on each
    // item in turn on a new worker thread. Returns at once. The work may
    // throw: the row fails with the error's text and the next item follows.
    void run(const QStringList& items, Work work);

    // Every run of every list is told to stop; then waits up to `msecs` for
    // the workers to end. True when none is left. Workers still busy after
    // that are left to the end of the process and report nothing any more.
    // Called when the application is about to quit.
    static bool stopAll(int msecs);
    // True once stopAll() has been called: long works give up early and
    // write nothing.
    static bool shuttingDown();
    // Workers whose run has not ended yet, in the whole process.
    static int activeWorkers();
    // How long quitting waits for workers, in milliseconds.
    static int quitWaitMilliseconds();
    static void setQuitWaitMilliseconds(int msecs);

    // The stop request of one run, shared with its worker.
    struct RunToken;

signals:
    void rowsReset();
    void rowChanged(int index);
    void runningChanged();
    void cancelledChanged();
    void finishedChanged();

private:
    void set(const QUuid& id, const Status& status, const std::optional<QString>& output);
    void endRun(int generation);
    void updateFinished();

    QList<Row> m_rows;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_finished = false;
    int m_generation = 0;
    std::shared_ptr<RunToken> m_token;
    // Held by a worker while it works on an item, so that a new run's first
    // item waits for the item an earlier run still has under way.
    std::shared_ptr<std::mutex> m_itemLock;
};

// Text of a row status, for diagnostics and tests.
QString describe(const JobList::Status& status);
