// The worker executor: its bounds hold, cancelled and dropped work never
// runs, results for a receiver that is gone are dropped, tasks that wait for
// the tasks they hand over never lock the pool, and the end of the
// application ends the work.

#include "Platform/Executor/Executor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

// Counts tasks running at once and remembers the most there were.
struct Concurrency {
    std::atomic<int> now{0};
    std::atomic<int> most{0};
    void enter()
    {
        const int n = ++now;
        int m = most.load();
        while (n > m && !most.compare_exchange_weak(m, n)) {
        }
    }
    void leave() { --now; }
};

// A gate tasks wait at until it is opened.
struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    int waiting = 0;
    void pass()
    {
        std::unique_lock lock(mutex);
        ++waiting;
        cv.notify_all();
        cv.wait(lock, [&] { return open; });
    }
    bool waitForWaiting(int n, int msecs = 5000)
    {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, std::chrono::milliseconds(msecs), [&] { return waiting >= n; });
    }
    void release()
    {
        std::lock_guard lock(mutex);
        open = true;
        cv.notify_all();
    }
};

// Runs `fn` on a thread of its own and tells whether it ended within
// `msecs` (a deadlock shows as false; the thread is then left behind).
bool endsWithin(std::function<void()> fn, int msecs)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([fn = std::move(fn), done] {
        fn();
        *done = true;
    }).detach();
    QElapsedTimer t;
    t.start();
    while (!*done && t.elapsed() < msecs)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return *done;
}

// Marks its flag when destroyed: shows that a dropped task's captures go.
struct Witness {
    std::shared_ptr<std::atomic<int>> gone;
    explicit Witness(std::shared_ptr<std::atomic<int>> g) : gone(std::move(g)) {}
    Witness(const Witness&) = default;
    Witness(Witness&& o) noexcept : gone(std::move(o.gone)) {}
    ~Witness()
    {
        if (gone)
            ++*gone;
    }
};

} // namespace

class TestExecutor : public QObject {
    Q_OBJECT

private slots:
    void boundsHold_data()
    {
        QTest::addColumn<int>("threads");  // the lane's bound
        QTest::addColumn<int>("cap");      // the group's cap (0: none)
        QTest::addColumn<int>("expected"); // most at once
        QTest::newRow("lane bound") << 3 << 0 << 3;
        QTest::newRow("group cap below it") << 4 << 2 << 2;
        QTest::newRow("cap of one") << 8 << 1 << 1;
        QTest::newRow("one thread") << 1 << 0 << 1;
    }
    void boundsHold()
    {
        QFETCH(int, threads);
        QFETCH(int, cap);
        QFETCH(int, expected);
        Executor executor(threads, 1);
        // The group's tasks on any thread, and those on the lane's own
        // threads (the waiting thread lends itself besides, within the cap).
        Concurrency all, pool;
        std::atomic<int> ran{0};
        {
            TaskGroup group(Executor::Lane::Compute, cap, executor);
            for (int i = 0; i < 40; ++i)
                group.run([&] {
                    const bool worker = Executor::onWorkerThread();
                    all.enter();
                    if (worker)
                        pool.enter();
                    // Stay until the bound is reached (or 2 s went by), so
                    // that a loaded machine, where short tasks seldom
                    // overlap, still shows the most the executor allows.
                    const Concurrency& watched = cap > 0 ? all : pool;
                    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                    while (watched.most.load() < expected && std::chrono::steady_clock::now() < until)
                        std::this_thread::sleep_for(std::chrono::microseconds(200));
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    if (worker)
                        pool.leave();
                    all.leave();
                    ++ran;
                });
            QVERIFY(endsWithin([&] { group.wait(); }, 10000));
        }
        QCOMPARE(ran.load(), 40);
        if (cap > 0) {
            QCOMPARE(all.most.load(), expected);
            QVERIFY(pool.most.load() <= cap);
        } else {
            QCOMPARE(pool.most.load(), expected);
            QVERIFY(all.most.load() <= threads + 1);
        }
        // No more threads are made than the group may use.
        QVERIFY(executor.threadCount(Executor::Lane::Compute) <= (cap > 0 ? cap : threads));
    }

    // Two groups share a lane in turn: a small group's task does not wait
    // for every task of a large one queued before it.
    void groupsTakeTurns()
    {
        Executor executor(1, 1);
        Gate gate;
        std::vector<int> order;
        std::mutex m;
        TaskGroup big(Executor::Lane::Compute, 0, executor);
        TaskGroup small(Executor::Lane::Compute, 0, executor);
        big.run([&] { gate.pass(); });
        QVERIFY(gate.waitForWaiting(1));
        for (int i = 0; i < 5; ++i)
            big.run([&, i] {
                std::lock_guard lock(m);
                order.push_back(i);
            });
        small.run([&] {
            std::lock_guard lock(m);
            order.push_back(100);
        });
        gate.release();
        small.wait();
        big.wait();
        QCOMPARE(order.size(), size_t(6));
        QVERIFY2(std::find(order.begin(), order.end(), 100) - order.begin() <= 1, "the small group waited its turn");
    }

    void cancellation()
    {
        Executor executor(2, 1);
        TaskGroup group(Executor::Lane::Compute, 1, executor);
        Gate gate;
        std::atomic<int> ran{0};
        std::atomic<bool> sawCancel{false};
        auto gone = std::make_shared<std::atomic<int>>(0);
        const CancelToken token = group.token();
        group.run([&, token] {
            ++ran;
            gate.pass();
            sawCancel = token.isCancelled();
        });
        QVERIFY(gate.waitForWaiting(1));
        for (int i = 0; i < 10; ++i)
            group.run([&, w = Witness(gone)] { ++ran; });
        QCOMPARE(group.pending(), 11);
        group.cancel();
        QCOMPARE(gone->load(), 10); // the queued ones went without running
        QVERIFY(group.token().isCancelled());
        QVERIFY(token.poller()());
        group.run([&] { ++ran; }); // too late: dropped
        gate.release();
        group.wait();
        QCOMPARE(ran.load(), 1);
        QVERIFY(sawCancel.load());
        QCOMPARE(group.pending(), 0);

        // Discarding the queue leaves the token alone.
        TaskGroup other(Executor::Lane::Compute, 1, executor);
        Gate gate2;
        other.run([&] { gate2.pass(); });
        QVERIFY(gate2.waitForWaiting(1));
        other.run([&] { ++ran; });
        other.discardQueued();
        QVERIFY(!other.token().isCancelled());
        gate2.release();
        other.wait();
        other.run([&] { ++ran; });
        other.wait();
        QCOMPARE(ran.load(), 2);
    }

    // A task that throws ends like one that returns.
    void throwingTask()
    {
        Executor executor(1, 1);
        TaskGroup group(Executor::Lane::Compute, 0, executor);
        std::atomic<int> ran{0};
        group.run([] { throw std::runtime_error("x"); });
        group.run([&] { ++ran; });
        group.wait();
        QCOMPARE(ran.load(), 1);
    }

    void resultsForGoneReceiversAreDropped()
    {
        Executor executor(2, 1);
        auto* kept = new QObject;
        auto* leaving = new QObject;
        const QPointer<QObject> keptPtr(kept), leavingPtr(leaving);
        std::atomic<int> keptGot{0}, leavingGot{0};
        {
            TaskGroup group(Executor::Lane::Compute, 0, executor);
            for (int i = 0; i < 20; ++i)
                group.run([&] {
                    postToGui(keptPtr, [&](QObject&) { ++keptGot; });
                    postToGui(leavingPtr, [&](QObject&) { ++leavingGot; });
                });
            group.wait();
        }
        // Gone before the results come in, and gone before they are sent.
        delete leaving;
        TaskGroup late(Executor::Lane::Compute, 0, executor);
        late.run([&] { postToGui(leavingPtr, [&](QObject&) { ++leavingGot; }); });
        late.wait();
        QTRY_COMPARE(keptGot.load(), 20);
        QCoreApplication::processEvents();
        QCOMPARE(leavingGot.load(), 0);
        delete kept;
    }

    // Results arrive on the GUI thread, in the order one thread sent them.
    void resultsArriveInOrderOnTheGuiThread()
    {
        Executor executor(1, 1);
        QObject receiver;
        const QPointer<QObject> ptr(&receiver);
        QList<int> got;
        bool onGui = true;
        TaskGroup group(Executor::Lane::Compute, 0, executor);
        group.run([&] {
            for (int i = 0; i < 50; ++i)
                postToGui(ptr, [&, i](QObject&) {
                    got.append(i);
                    onGui = onGui && QThread::currentThread() == QCoreApplication::instance()->thread();
                });
        });
        group.wait();
        QTRY_COMPARE(got.size(), 50);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(got[i], i);
        QVERIFY(onGui);
    }

    // Every thread of the lane runs a task that waits for pieces it handed
    // over to the same lane: the waiters run the pieces themselves.
    void waitingTasksDoNotLockThePool_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("outerCap");
        QTest::addColumn<int>("innerCap");
        QTest::newRow("one thread") << 1 << 0 << 0;
        QTest::newRow("lane full of waiters") << 2 << 0 << 0;
        QTest::newRow("capped pieces") << 3 << 0 << 1;
        QTest::newRow("capped outer") << 2 << 1 << 2;
    }
    void waitingTasksDoNotLockThePool()
    {
        QFETCH(int, threads);
        QFETCH(int, outerCap);
        QFETCH(int, innerCap);
        Executor executor(threads, 1);
        std::atomic<int> pieces{0};
        auto outer = std::make_shared<TaskGroup>(Executor::Lane::Compute, outerCap, executor);
        for (int i = 0; i < 6; ++i)
            outer->run([&] {
                TaskGroup inner(Executor::Lane::Compute, innerCap, executor);
                for (int j = 0; j < 5; ++j)
                    inner.run([&] {
                        // A piece that itself hands over one more and waits.
                        TaskGroup leaf(Executor::Lane::Compute, 0, executor);
                        leaf.run([&] { ++pieces; });
                        leaf.wait();
                    });
                inner.wait();
            });
        QVERIFY(endsWithin([outer] { outer->wait(); }, 10000));
        QCOMPARE(pieces.load(), 30);
    }

    // A task may hand more tasks to its own group; a wait from outside sees
    // them all. A job waiting for pieces in Compute needs no free Job thread.
    void tasksHandingOverMore()
    {
        Executor executor(2, 1);
        std::atomic<int> ran{0};
        auto group = std::make_shared<TaskGroup>(Executor::Lane::Compute, 0, executor);
        std::function<void(int)> spread = [&](int depth) {
            ++ran;
            if (depth < 4)
                for (int k = 0; k < 2; ++k)
                    group->run([&, depth] { spread(depth + 1); });
        };
        group->run([&] { spread(0); });
        QVERIFY(endsWithin([group] { group->wait(); }, 10000));
        QCOMPARE(ran.load(), 31);

        auto jobs = std::make_shared<TaskGroup>(Executor::Lane::Jobs, 0, executor);
        std::atomic<int> pieces{0};
        for (int i = 0; i < 3; ++i)
            jobs->run([&] {
                TaskGroup pagesOfJob(Executor::Lane::Compute, 2, executor);
                for (int j = 0; j < 4; ++j)
                    pagesOfJob.run([&] { ++pieces; });
                pagesOfJob.wait();
            });
        QVERIFY(endsWithin([jobs] { jobs->wait(); }, 10000));
        QCOMPARE(pieces.load(), 12);
    }

    // waitUntil() returns once its condition holds, with other tasks still
    // queued or running.
    void waitUntilACondition()
    {
        Executor executor(1, 1);
        TaskGroup group(Executor::Lane::Compute, 0, executor);
        Gate gate;
        std::atomic<bool> first{false};
        group.run([&] { first = true; });
        group.run([&] { gate.pass(); });
        group.waitUntil([&] { return first.load(); });
        QVERIFY(first.load());
        QVERIFY(group.pending() >= 1);
        QVERIFY(gate.waitForWaiting(1));
        gate.release();
        group.wait();
    }

    void shutdownEndsTheWork()
    {
        auto gone = std::make_shared<std::atomic<int>>(0);
        std::atomic<bool> stopped{false};
        auto executor = std::make_unique<Executor>(1, 1);
        auto group = std::make_unique<TaskGroup>(Executor::Lane::Compute, 0, *executor);
        const CancelToken token = group->token();
        Gate started;
        group->run([&, token] {
            started.pass();
            while (!token.isCancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped = true;
        });
        started.release();
        QVERIFY(started.waitForWaiting(1));
        for (int i = 0; i < 5; ++i)
            group->run([w = Witness(gone)] {});
        QVERIFY(executor->shutdown(5000));
        QVERIFY(stopped.load());
        QCOMPARE(gone->load(), 5);
        QVERIFY(executor->isShuttingDown());
        // Handed over later: dropped, and nobody waits for it.
        group->run([w = Witness(gone)] {});
        QCOMPARE(gone->load(), 6);
        group->wait();
        group.reset();
        QVERIFY(endsWithin([&] { executor.reset(); }, 5000));
    }

    // The shared executor at the end of a process that still has work
    // running and queued: the process ends at once and cleanly.
    void shutdownAtExit()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-child")});
        QVERIFY(child.waitForFinished(15000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("stopped"));
    }
};

// The child of shutdownAtExit(): work on the shared executor, then the
// application object goes.
static int exitChild(int argc, char** argv)
{
    std::atomic<bool> stopped{false};
    {
        QCoreApplication app(argc, argv);
        Executor& e = Executor::shared();
        static TaskGroup* group = new TaskGroup(Executor::Lane::Compute, 1, e); // left to the end
        const CancelToken token = group->token();
        std::atomic<bool> running{false};
        group->run([&, token] {
            running = true;
            while (!token.isCancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped = true;
        });
        for (int i = 0; i < 100; ++i)
            group->run([] { std::this_thread::sleep_for(std::chrono::seconds(10)); });
        e.post(Executor::Lane::Jobs, [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
        while (!running)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!stopped)
        return 1;
    std::fputs("stopped\n", stdout);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--exit-child") == 0)
        return exitChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestExecutor tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_executor.moc"
