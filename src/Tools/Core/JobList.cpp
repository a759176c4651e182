#include "JobList.h"

#include "Operations/OpError.h"
#include "Platform/Executor/Executor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>

struct JobList::RunToken {
    std::atomic<bool> cancel{false};
};

namespace {

// The task of some list's run.
struct Worker {
    std::shared_ptr<JobList::RunToken> token;
};

// Every worker of the process, for quitting. Made once and never destroyed:
// workers left running at the end of the process may still look at it.
struct Registry {
    std::mutex mutex;
    std::condition_variable ended;
    std::list<std::shared_ptr<Worker>> workers;
    std::atomic<bool> stopping{false};
    bool closed = false; // the application is going: nothing is posted any more
    bool hooked = false;
    std::atomic<int> quitWait{8000};
};

Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}

// Runs `fn` on the list in the GUI thread, later, unless the list is gone by
// then. Calls made from one thread arrive in the order they were made.
template <class F>
void post(const QPointer<JobList>& list, F fn)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (r.closed)
        return;
    postToGui(list, std::move(fn));
}

// Takes a run off the registry when its task goes, whether it ran or was
// dropped unrun by the end of the application.
struct Leave {
    std::shared_ptr<Worker> worker;
    ~Leave()
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        r.workers.remove(worker);
        r.ended.notify_all();
    }
};

void onAppGone()
{
    JobList::stopAll(registry().quitWait.load());
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.closed = true;
}

// Quitting stops every run and waits for the workers a bounded time, both
// when the event loop ends and when the application object goes.
void hookQuit()
{
    Registry& r = registry();
    {
        std::lock_guard lock(r.mutex);
        if (r.hooked)
            return;
        r.hooked = true;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                         [] { JobList::stopAll(registry().quitWait.load()); });
    qAddPostRoutine(onAppGone);
}

QString failureText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const PDFOps::Error& e) {
        return e.description();
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!text.isEmpty())
            return text;
    } catch (...) {
    }
    return QCoreApplication::translate("JobList", "Beklenmeyen bir hata oluştu.");
}

} // namespace

JobList::JobList(QObject* parent) : QObject(parent), m_itemLock(std::make_shared<std::mutex>()) {}

JobList::~JobList() = default;

void JobList::setRows(const QList<Row>& rows)
{
    m_rows = rows;
    emit rowsReset();
    updateFinished();
}

void JobList::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
    updateFinished();
}

void JobList::setCancelled(bool cancelled)
{
    if (m_token)
        m_token->cancel = cancelled;
    if (m_cancelled == cancelled)
        return;
    m_cancelled = cancelled;
    emit cancelledChanged();
}

bool JobList::finished() const
{
    if (m_running || m_rows.isEmpty())
        return false;
    for (const Row& row : m_rows)
        if (std::holds_alternative<Waiting>(row.status))
            return false;
    return true;
}

void JobList::updateFinished()
{
    const bool now = finished();
    if (now == m_finished)
        return;
    m_finished = now;
    emit finishedChanged();
}

void JobList::set(const QUuid& id, const Status& status, const std::optional<QString>& output)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        if (row.id != id)
            continue;
        row.status = status;
        if (output)
            row.output = output;
        emit rowChanged(i);
        updateFinished();
        return;
    }
}

void JobList::endRun(int generation)
{
    // A run that a newer one replaced leaves `running` to the newer one.
    if (generation == m_generation)
        setRunning(false);
}

void JobList::run(const QStringList& items, Work work)
{
    // The executor is made first, so that its end comes after the runs are
    // told to stop (the last hook added is called first).
    Executor::shared();
    hookQuit();

    // The previous run, if still going, stops before its next item; its
    // remaining updates find none of its rows.
    if (m_token)
        m_token->cancel = true;
    auto token = std::make_shared<RunToken>();
    m_token = token;
    const int generation = ++m_generation;

    QList<Row> rows;
    QList<QUuid> ids;
    rows.reserve(items.size());
    for (const QString& item : items) {
        Row row;
        row.id = QUuid::createUuid();
        const qsizetype slash = item.lastIndexOf(QLatin1Char('/'));
        row.name = slash >= 0 && slash + 1 < item.size() ? item.mid(slash + 1) : item;
        rows.append(row);
        ids.append(row.id);
    }
    m_rows = rows;
    emit rowsReset();
    setCancelled(false);
    if (!m_running) {
        m_running = true;
        emit runningChanged();
    }
    updateFinished();

    Registry& reg = registry();
    auto worker = std::make_shared<Worker>();
    worker->token = token;

    const QPointer<JobList> list(this);
    auto leave = std::make_shared<Leave>();
    leave->worker = worker;
    auto body = [items, ids, work = std::move(work), token, itemLock = m_itemLock, list, generation, leave]() mutable {
        for (int i = 0; i < items.size(); ++i) {
            // A replaced run stops here, before waiting for the item lock
            // that the run replacing it may hold for a long item.
            if (token->cancel.load())
                break;
            std::unique_lock lock(*itemLock);
            if (token->cancel.load())
                break;
            const QUuid id = ids[i];
            post(list, [id](JobList& l) { l.set(id, Running{0}, std::nullopt); });
            auto progress = [list, id](double p) {
                post(list, [id, p](JobList& l) { l.set(id, Running{p}, std::nullopt); });
            };
            try {
                auto [message, output] = work(items[i], progress);
                post(list, [id, message = std::move(message), output = std::move(output)](JobList& l) {
                    l.set(id, Done{message}, output);
                });
            } catch (...) {
                const QString text = failureText(std::current_exception());
                post(list, [id, text](JobList& l) { l.set(id, Failed{text}, std::nullopt); });
            }
        }
        // What the work holds (document copies among it) goes on this thread.
        work = nullptr;
        post(list, [generation](JobList& l) { l.endRun(generation); });
        leave.reset(); // the run is over
    };

    {
        std::lock_guard lock(reg.mutex);
        reg.workers.push_back(worker);
        if (reg.stopping)
            token->cancel = true;
    }
    Executor::shared().post(Executor::Lane::Jobs, std::move(body));
}

bool JobList::stopAll(int msecs)
{
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    r.stopping = true;
    for (const auto& w : r.workers)
        w->token->cancel = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(msecs, 0));
    r.ended.wait_until(lock, deadline, [&] { return r.workers.empty(); });
    return r.workers.empty();
}

bool JobList::shuttingDown() { return registry().stopping.load(); }

int JobList::activeWorkers()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return int(r.workers.size());
}

int JobList::quitWaitMilliseconds() { return registry().quitWait.load(); }

void JobList::setQuitWaitMilliseconds(int msecs) { registry().quitWait = msecs; }

QString describe(const JobList::Status& status)
{
    return std::visit(
        [](const auto& s) -> QString {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, JobList::Waiting>)
                return QStringLiteral("waiting");
            else if constexpr (std::is_same_v<T, JobList::Running>)
                return QStringLiteral("running(%1)").arg(s.progress);
            else if constexpr (std::is_same_v<T, JobList::Done>)
                return QStringLiteral("done(%1)").arg(s.message);
            else
                return QStringLiteral("failed(%1)").arg(s.message);
        },
        status);
}
