#pragma once

// One pool of worker threads for every piece of work done off the GUI
// thread.
//
// Work runs in one of two lanes, each with threads of its own and a bound:
//   - Compute: short pieces that keep a core busy (a tile, a page read, a
//     picture encoded). As many threads as there are cores, fewer when
//     memory is short (see computeThreads()).
//   - Jobs: whole jobs that run a while and wait for pieces they hand to
//     Compute (an item of a batch, opening or writing a document).
// Tasks are handed over in groups (TaskGroup). A group may cap how many of
// its tasks run at once; the threads of a lane take the groups' tasks in
// turn, so one large group does not hold back the tiles of another.
//
// Waiting without deadlock: a task may wait for tasks of its own lane or of
// Compute, never for Jobs tasks from Compute. A wait for a group on a worker
// of the group's own lane runs that group's queued tasks meanwhile whenever
// the group's cap leaves room and no worker has taken them, so a task that
// waits for the pieces it handed over always sees them finish, even when
// every thread of the lane is taken. Any other waiter (the GUI thread, a job
// waiting for its Compute pieces, a thread of its own) only blocks: the lane
// has threads of its own for the pieces, and the waiter is free for its own
// work the moment the pieces are done. A group's cap holds for every thread,
// a helping waiter's included.
//
// Threads are made as work needs them and then stay (each keeps its own
// document engine context and fonts); at the application's end the shared
// executor drops queued tasks and waits a little for the running ones.

#include <QCoreApplication>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

// A stop request shared between whoever asks for the work and the work.
// Copies share one flag.
class CancelToken {
public:
    CancelToken();
    void cancel() const;
    bool isCancelled() const;
    // The flag as a function, for work that polls one.
    std::function<bool()> poller() const;

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};

class Executor {
public:
    enum class Lane { Compute, Jobs };

    // The executor of the process, made on first use.
    static Executor& shared();

    // An executor of its own (for tests): at most `compute` and `jobs`
    // threads (0: the default bound).
    explicit Executor(int compute = 0, int jobs = 0);
    // shutdown() without a time limit.
    ~Executor();
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;

    // Threads Compute may have: the cores, at most one per 96 MB of the
    // memory available now, at least one.
    static int computeThreads();
    // Threads Jobs may have: as many as the cores, at least four.
    static int jobThreads();

    int threadLimit(Lane lane) const;
    // Threads made so far, and how many of them run a task now.
    int threadCount(Lane lane) const;
    int busyCount(Lane lane) const;

    // Hands over a task that belongs to no group (nobody waits for it).
    void post(Lane lane, std::function<void()> task);

    // Ends the executor: queued tasks are dropped (and count as ended),
    // every group's token is cancelled, tasks handed over later are dropped,
    // and running tasks are waited for up to `msecs` (-1: as long as they
    // take). True when none is running any more.
    bool shutdown(int msecs = -1);
    bool isShuttingDown() const;

    // Whether the calling thread is a worker of some executor.
    static bool onWorkerThread();

    struct State;

private:
    friend class TaskGroup;
    std::shared_ptr<State> d;
};

// Tasks handed over together, to be waited for or cancelled together. Not
// thread-safe itself except for run(), cancel() and token(): one owner.
class TaskGroup {
public:
    // At most `maxConcurrent` tasks of the group run at once (0: no cap of
    // its own, the lane's bound).
    explicit TaskGroup(Executor::Lane lane = Executor::Lane::Compute, int maxConcurrent = 0,
                       Executor& executor = Executor::shared());
    // cancel(), then wait().
    ~TaskGroup();
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    // Queues a task; dropped at once when the group is cancelled or the
    // executor is ending. A task that throws ends as if it had returned.
    // Tasks may call run() on their own group.
    void run(std::function<void()> task);

    // Drops the queued tasks and sets token(); running tasks are to look at
    // the token and end early.
    void cancel();
    // Drops the queued tasks only; the token stays as it is.
    void discardQueued();

    // Returns once every task handed over has ended or been dropped; on a
    // worker of the group's lane, runs queued ones meanwhile (see the top
    // of this file). Not from one of the group's own tasks.
    void wait();
    // Returns once `done()` holds (looked at whenever a task of the group
    // ends), or every task has ended, helping as wait() does.
    void waitUntil(const std::function<bool()>& done);

    const CancelToken& token() const { return m_token; }
    // Tasks queued or running.
    int pending() const;
    int maxConcurrent() const;

    struct State;

private:
    std::shared_ptr<State> d;
    CancelToken m_token;
    std::shared_ptr<Executor::State> m_executor;
};

namespace ExecutorDetail {
// Queues `fn` on the GUI thread unless the application is gone or ending.
void postToApplication(std::function<void()> fn);
}

// Runs `fn(*receiver)` on the GUI thread, later, unless `receiver` is gone by
// then. `receiver` is to be made on the GUI thread (a QPointer taken there);
// the check happens on the GUI thread, so a receiver deleted at any moment
// is never touched. Calls from one thread arrive in the order made.
template <class T, class F>
void postToGui(const QPointer<T>& receiver, F fn)
{
    ExecutorDetail::postToApplication([receiver, fn = std::move(fn)]() mutable {
        if (T* r = receiver.data())
            fn(*r);
    });
}
