// The job list: rows and their statuses through a run, stopping, errors,
// the worker thread, lists side by side, a second run on one list, a list
// deleted while its work goes on, and quitting while work runs (in a child
// process, since quitting ends the process).
#include "Tools/Core/JobList.h"
#include "Operations/OpError.h"
#include "support/Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <stdexcept>

namespace {

// What the scripted work does for one item.
enum class Step {
    returnOutput,  // ("ok:<item>", "/out/<item>")
    returnNothing, // ("ok:<item>", no output)
    progressHalf,  // reports 0.5, then returns with output
    throwOpError,  // PDFOps::OpError::open(<item>)
    throwStd,      // std::runtime_error("bozuk")
    throwOther,    // throws an int
    block,         // returns with output once the test opens its gate
};

struct Gate {
    QSemaphore started;
    QSemaphore open;
};

JobList::Work scripted(const QList<Step>& steps, Gate* gate, std::atomic<int>* busy = nullptr,
                       std::atomic<int>* most = nullptr)
{
    return
        [steps, gate, busy, most](const QString& item,
                                  std::function<void(double)> progress) -> std::pair<QString, std::optional<QString>> {
            struct Busy {
                std::atomic<int>* b;
                Busy(std::atomic<int>* b, std::atomic<int>* m) : b(b)
                {
                    if (b) {
                        const int now = ++*b;
                        int seen = m->load();
                        while (now > seen && !m->compare_exchange_weak(seen, now)) {
                        }
                    }
                }
                ~Busy()
                {
                    if (b)
                        --*b;
                }
            } scope(busy, most);
            const int index = item.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).toInt();
            const Step step = steps.value(index, Step::returnOutput);
            const QString name = item.section(QLatin1Char('/'), -1);
            switch (step) {
            case Step::returnOutput: return {QStringLiteral("ok:") + name, QStringLiteral("/out/") + name};
            case Step::returnNothing: return {QStringLiteral("ok:") + name, std::nullopt};
            case Step::progressHalf:
                progress(0.5);
                return {QStringLiteral("ok:") + name, QStringLiteral("/out/") + name};
            case Step::throwOpError: throw PDFOps::OpError::open(name);
            case Step::throwStd: throw std::runtime_error("bozuk");
            case Step::throwOther: throw 42;
            case Step::block:
                gate->started.release();
                gate->open.acquire();
                return {QStringLiteral("ok:") + name, QStringLiteral("/out/") + name};
            }
            return {};
        };
}

// Items "/in/0.pdf", "/in/1.pdf", ...: the work reads its step from the number.
QStringList items(int n, const QString& folder = QStringLiteral("/in"))
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << folder + QLatin1Char('/') + QString::number(i) + QStringLiteral(".pdf");
    return list;
}

// Every status each row went through, in order.
struct History {
    QList<QStringList> rows;
    QStringList running;
    explicit History(JobList& list)
    {
        QObject::connect(&list, &JobList::rowsReset, &list,
                         [this, &list] { rows = QList<QStringList>(list.rows().size()); });
        QObject::connect(&list, &JobList::rowChanged, &list,
                         [this, &list](int i) { rows[i] << describe(list.rows().at(i).status); });
        QObject::connect(&list, &JobList::runningChanged, &list,
                         [this, &list] { running << (list.running() ? "true" : "false"); });
    }
};

QString done(const QString& name) { return QStringLiteral("done(ok:") + name + QLatin1Char(')'); }

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestJobList : public QObject {
    Q_OBJECT

private slots:
    void newListIsIdle();
    void run_data();
    void run();
    void workRunsOffTheGuiThreadOneItemAtATime();
    void twoListsWorkAtTheSameTime();
    void secondRunReplacesTheFirst();
    void deletedListLetsTheWorkFinish();
    void quittingWhileWorkRuns_data();
    void quittingWhileWorkRuns();
};

void TestJobList::newListIsIdle()
{
    JobList list;
    QVERIFY(list.rows().isEmpty());
    QVERIFY(!list.running());
    QVERIFY(!list.cancelled());
    QVERIFY(!list.finished());
}

void TestJobList::run_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("stopDuringSecond");
    QTest::addColumn<QList<QStringList>>("histories");
    QTest::addColumn<QStringList>("outputs"); // "" = none
    QTest::addColumn<bool>("finished");

    const QString r0 = QStringLiteral("running(0)");
    QTest::newRow("no items") << 0 << QList<Step>{} << false << QList<QStringList>{} << QStringList{} << false;

    QTest::newRow("stop while the second of three runs")
        << 3 << QList<Step>{Step::returnOutput, Step::block, Step::returnOutput} << true
        << QList<QStringList>{{r0, done("0.pdf")}, {r0, done("1.pdf")}, {}}
        << QStringList{"/out/0.pdf", "/out/1.pdf", ""} << false;

    QTest::newRow("first throws, second returns")
        << 2 << QList<Step>{Step::throwOpError, Step::returnOutput} << false
        << QList<QStringList>{{r0, "failed(" + PDFOps::OpError::open("0.pdf").description() + ")"}, {r0, done("1.pdf")}}
        << QStringList{"", "/out/1.pdf"} << true;

    QTest::newRow("no output returned") << 1 << QList<Step>{Step::returnNothing} << false
                                        << QList<QStringList>{{r0, done("0.pdf")}} << QStringList{""} << true;

    QTest::newRow("progress then return")
        << 1 << QList<Step>{Step::progressHalf} << false << QList<QStringList>{{r0, "running(0.5)", done("0.pdf")}}
        << QStringList{"/out/0.pdf"} << true;

    QTest::newRow("other exceptions") << 2 << QList<Step>{Step::throwStd, Step::throwOther} << false
                                      << QList<QStringList>{{r0, "failed(bozuk)"},
                                                            {r0, "failed(Beklenmeyen bir hata oluştu.)"}}
                                      << QStringList{"", ""} << true;
}

void TestJobList::run()
{
    QFETCH(int, count);
    QFETCH(QList<Step>, steps);
    QFETCH(bool, stopDuringSecond);
    QFETCH(QList<QStringList>, histories);
    QFETCH(QStringList, outputs);
    QFETCH(bool, finished);

    JobList list;
    History history(list);
    Gate gate;
    list.setCancelled(true); // every run starts with the stop request cleared
    list.run(items(count), scripted(steps, &gate));

    // The rows are there at once, all waiting, named after the files.
    QCOMPARE(list.rows().size(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(list.rows().at(i).name, QString::number(i) + QStringLiteral(".pdf"));
        QCOMPARE(list.rows().at(i).status, JobList::Status(JobList::Waiting{}));
        QVERIFY(!list.rows().at(i).output);
    }
    QVERIFY(list.running());
    QVERIFY(!list.cancelled());
    QVERIFY(!list.finished());

    if (stopDuringSecond) {
        QVERIFY(gate.started.tryAcquire(1, 60000));
        QTRY_COMPARE(list.rows().at(1).status, JobList::Status(JobList::Running{0}));
        list.setCancelled(true);
        gate.open.release();
    }
    QTRY_VERIFY(!list.running());
    QCOMPARE(history.running, QStringList({"true", "false"}));
    QCOMPARE(history.rows, histories);
    for (int i = 0; i < count; ++i) {
        const auto& out = list.rows().at(i).output;
        QCOMPARE(out.value_or(QString()), outputs.at(i));
    }
    QCOMPARE(list.finished(), finished);
    // Nothing arrives after the end.
    QCoreApplication::processEvents();
    QCOMPARE(history.rows, histories);
}

void TestJobList::workRunsOffTheGuiThreadOneItemAtATime()
{
    JobList list;
    std::atomic<int> busy{0}, most{0};
    QList<QThread*> threads;
    QMutex mutex;
    auto inner = scripted({}, nullptr, &busy, &most);
    list.run(items(4), [&, inner](const QString& item, std::function<void(double)> p) {
        {
            QMutexLocker lock(&mutex);
            threads << QThread::currentThread();
        }
        QThread::yieldCurrentThread();
        return inner(item, p);
    });
    QTRY_VERIFY(list.finished());
    QCOMPARE(threads.size(), 4);
    for (QThread* t : threads) {
        QVERIFY(t != QCoreApplication::instance()->thread());
        QCOMPARE(t, threads.first()); // one worker for the whole run
    }
    QCOMPARE(most.load(), 1);
}

void TestJobList::twoListsWorkAtTheSameTime()
{
    // Each list's work waits until the other's has started: lists that
    // queued behind each other would never get there.
    JobList a, b;
    QSemaphore aStarted, bStarted;
    std::atomic<bool> aSawB{false}, bSawA{false};
    a.run(items(1), [&](const QString&, std::function<void(double)> progress) {
        aStarted.release();
        progress(0.25);
        aSawB = bStarted.tryAcquire(1, 60000);
        return std::pair<QString, std::optional<QString>>{QStringLiteral("a"), std::nullopt};
    });
    b.run(items(1), [&](const QString&, std::function<void(double)> progress) {
        bStarted.release();
        progress(0.75);
        bSawA = aStarted.tryAcquire(1, 60000);
        return std::pair<QString, std::optional<QString>>{QStringLiteral("b"), std::nullopt};
    });
    QTRY_VERIFY(!a.running() && !b.running());
    QVERIFY(aSawB);
    QVERIFY(bSawA);
    QCOMPARE(a.rows().at(0).status, JobList::Status(JobList::Done{QStringLiteral("a")}));
    QCOMPARE(b.rows().at(0).status, JobList::Status(JobList::Done{QStringLiteral("b")}));
}

void TestJobList::secondRunReplacesTheFirst()
{
    JobList list;
    History history(list);
    Gate gate;
    std::atomic<int> busy{0}, most{0};
    list.run(items(3, QStringLiteral("/first")),
             scripted({Step::block, Step::returnOutput, Step::returnOutput}, &gate, &busy, &most));
    QVERIFY(gate.started.tryAcquire(1, 60000));
    QTRY_COMPARE(list.rows().at(0).status, JobList::Status(JobList::Running{0}));
    const QUuid firstRow = list.rows().at(0).id;

    Gate second;
    list.run(items(2, QStringLiteral("/second")), scripted({Step::block, Step::returnOutput}, &second, &busy, &most));
    // Replaced at once: new rows, all waiting.
    QCOMPARE(list.rows().size(), 2);
    QVERIFY(list.rows().at(0).id != firstRow);
    for (const auto& row : list.rows())
        QCOMPARE(row.status, JobList::Status(JobList::Waiting{}));
    QVERIFY(list.running());

    // The first run's item ends: its result finds no row, and it neither
    // clears `running` nor goes on to its next items.
    gate.open.release();
    QVERIFY(second.started.tryAcquire(1, 60000));
    QTRY_COMPARE(JobList::activeWorkers(), 1); // the first run's worker has ended
    QCoreApplication::processEvents();
    QTRY_COMPARE(list.rows().at(0).status, JobList::Status(JobList::Running{0}));
    QVERIFY(list.running());
    QCOMPARE(list.rows().at(1).status, JobList::Status(JobList::Waiting{}));

    second.open.release();
    QTRY_VERIFY(!list.running());
    QVERIFY(list.finished());
    QCOMPARE(list.rows().at(0).status, JobList::Status(JobList::Done{QStringLiteral("ok:0.pdf")}));
    QCOMPARE(list.rows().at(0).output, std::optional<QString>(QStringLiteral("/out/0.pdf")));
    QCOMPARE(list.rows().at(1).status, JobList::Status(JobList::Done{QStringLiteral("ok:1.pdf")}));
    QCOMPARE(history.running, QStringList({"true", "false"}));
    // Never two items at once, not even across the two runs.
    QCOMPARE(most.load(), 1);
    QTRY_COMPARE(JobList::activeWorkers(), 0);
}

void TestJobList::deletedListLetsTheWorkFinish()
{
    auto* list = new JobList;
    Gate gate;
    std::atomic<int> after{0};
    auto inner = scripted({Step::block, Step::returnOutput}, &gate);
    list->run(items(2), [&, inner](const QString& item, std::function<void(double)> p) {
        auto r = inner(item, p);
        p(0.9); // reports to a list that is gone
        ++after;
        return r;
    });
    QVERIFY(gate.started.tryAcquire(1, 60000));
    delete list;
    gate.open.release();
    QTRY_COMPARE(after.load(), 2);
    QTRY_COMPARE(JobList::activeWorkers(), 0);
    QCoreApplication::processEvents();
}

// The child process: a run whose first item works page by page until the
// application stops it, or one whose work ignores every stop; the event loop
// is ended once the work has begun.
static int quitChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString mode = qEnvironmentVariable("JOBLIST_QUIT_CHILD");
    const QString folder = qEnvironmentVariable("JOBLIST_QUIT_FOLDER");
    JobList::setQuitWaitMilliseconds(mode == QLatin1String("stuck") ? 300 : 60000);
    JobList list;
    // Left to the end of the process, like the worker waiting on it (held
    // by a static, so the leak checker does not count it).
    static QSemaphore* const neverFreed = new QSemaphore;
    QSemaphore& never = *neverFreed;
    list.run({folder + QStringLiteral("/a.pdf"), folder + QStringLiteral("/b.pdf")},
             [&](const QString& item, std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
                 QMetaObject::invokeMethod(
                     &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
                 if (mode == QLatin1String("stuck")) {
                     never.acquire(); // never returns
                 } else {
                     // A long work that gives up once the application stops.
                     while (!JobList::shuttingDown())
                         QThread::yieldCurrentThread();
                     throw std::runtime_error("stopped");
                 }
                 tools::writeFile(item + QStringLiteral(".out"), "x");
                 return {QString(), std::nullopt};
             });
    const int rc = app.exec();
    // Whatever was still queued is let through, then the application goes.
    QCoreApplication::processEvents();
    const bool second = list.rows().size() == 2 && std::holds_alternative<JobList::Waiting>(list.rows().at(1).status);
    return rc == 0 && second ? 0 : 3;
}

void TestJobList::quittingWhileWorkRuns_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("work that gives up") << "gives-up";
    QTest::newRow("work that never ends") << "stuck";
}

void TestJobList::quittingWhileWorkRuns()
{
    QFETCH(QString, mode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("JOBLIST_QUIT_CHILD"), mode);
    env.insert(QStringLiteral("JOBLIST_QUIT_FOLDER"), dir.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120000));
    // Ended by itself with its own exit code: no abort from a thread object
    // destroyed while running, and the item after the stopped one never began.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("JOBLIST_QUIT_CHILD"))
        return quitChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestJobList test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_joblist.moc"
