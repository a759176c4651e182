#include "Executor.h"

#include "SystemMemory.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

// --- CancelToken ---

CancelToken::CancelToken() : m_flag(std::make_shared<std::atomic<bool>>(false)) {}

void CancelToken::cancel() const { m_flag->store(true); }

bool CancelToken::isCancelled() const { return m_flag->load(); }

std::function<bool()> CancelToken::poller() const
{
    return [flag = m_flag] { return flag->load(); };
}

// --- state ---

using Task = std::function<void()>;

struct TaskGroup::State {
    Executor::Lane lane = Executor::Lane::Compute;
    int cap = 0; // 0: none
    std::deque<Task> queue;
    int running = 0;
    int pending = 0;     // queued + running
    int waking = 0;      // workers woken or made for it, not yet looking
    bool listed = false; // in its lane's list of groups with work
    std::condition_variable changed;
    CancelToken token;

    bool eligible() const { return !queue.empty() && (cap <= 0 || running < cap); }
};

namespace {

struct Worker {
    std::condition_variable wake;
    bool woken = false;
    std::shared_ptr<TaskGroup::State> wokenFor;
};

struct LaneState {
    int limit = 1;
    int threads = 0;
    int busy = 0;
    // Groups with queued tasks, taken in turn. A group may stay listed
    // after it lost its work; it is passed over then.
    std::deque<std::shared_ptr<TaskGroup::State>> ready;
    std::vector<Worker*> idle; // the most recently idle last
};

int laneIndex(Executor::Lane lane) { return lane == Executor::Lane::Compute ? 0 : 1; }

// The executor and lane whose worker the calling thread is, if any.
thread_local const void* t_executor = nullptr;
thread_local int t_lane = -1;

} // namespace

struct Executor::State : std::enable_shared_from_this<Executor::State> {
    std::mutex mutex;
    LaneState lanes[2];
    bool stopping = false;
    std::condition_variable quiet; // a task or a thread ended
    std::unordered_set<TaskGroup::State*> groups;
    std::shared_ptr<TaskGroup::State> loose[2];

    LaneState& lane(Executor::Lane l) { return lanes[laneIndex(l)]; }

    // Lists `g` for the workers when it has work it may start; then, unless
    // enough are on their way for what the group may start, an idle worker
    // is woken for it (Wake::Idle), or a new one made when none is idle
    // (Wake::Any).
    enum class Wake { None, Idle, Any };
    void offer(const std::shared_ptr<TaskGroup::State>& g, Wake wake)
    {
        if (!g->eligible())
            return;
        LaneState& l = lane(g->lane);
        if (!g->listed) {
            g->listed = true;
            l.ready.push_back(g);
        }
        if (wake == Wake::None || g->waking >= int(g->queue.size()) || (g->cap > 0 && g->running + g->waking >= g->cap))
            return;
        if (!l.idle.empty()) {
            Worker* w = l.idle.back();
            l.idle.pop_back();
            w->woken = true;
            w->wokenFor = g;
            ++g->waking;
            w->wake.notify_one();
        } else if (wake == Wake::Any && l.threads < l.limit) {
            try {
                std::thread(&State::work, shared_from_this(), g->lane, g).detach();
                ++l.threads;
                ++g->waking;
            } catch (const std::system_error&) {
                // No thread to be had: the running ones and the waiters
                // take the task.
            }
        }
    }

    std::shared_ptr<TaskGroup::State> next(LaneState& l)
    {
        while (!l.ready.empty()) {
            std::shared_ptr<TaskGroup::State> g = std::move(l.ready.front());
            l.ready.pop_front();
            g->listed = false;
            if (g->eligible())
                return g;
        }
        return nullptr;
    }

    void work(Executor::Lane laneId, std::shared_ptr<TaskGroup::State> madeFor)
    {
        t_executor = this;
        t_lane = laneIndex(laneId);
        LaneState& l = lane(laneId);
        Worker self;
        self.wokenFor = std::move(madeFor);
        std::unique_lock lock(mutex);
        for (;;) {
            if (self.wokenFor) {
                --self.wokenFor->waking;
                self.wokenFor.reset();
            }
            std::shared_ptr<TaskGroup::State> g = next(l);
            if (!g) {
                if (stopping)
                    break;
                self.woken = false;
                l.idle.push_back(&self);
                self.wake.wait(lock, [&] { return self.woken || stopping; });
                if (!self.woken)
                    l.idle.erase(std::remove(l.idle.begin(), l.idle.end(), &self), l.idle.end());
                continue;
            }
            Task task = std::move(g->queue.front());
            g->queue.pop_front();
            ++g->running;
            ++l.busy;
            // The group's next task goes to the back of the turn.
            offer(g, Wake::None);
            lock.unlock();
            try {
                task();
            } catch (...) {
            }
            task = nullptr; // what the task held goes before it counts as ended
            lock.lock();
            --l.busy;
            finish(*g);
            // This worker looks next; an idle one helps when it is not
            // this group's turn.
            offer(g, Wake::Idle);
        }
        --l.threads;
        quiet.notify_all();
    }

    void finish(TaskGroup::State& g)
    {
        --g.running;
        --g.pending;
        g.changed.notify_all();
        quiet.notify_all();
    }

    // Takes the queued tasks of `g` out; they are destroyed by the caller,
    // outside the lock.
    std::deque<Task> drop(TaskGroup::State& g)
    {
        std::deque<Task> dropped;
        dropped.swap(g.queue);
        g.pending -= int(dropped.size());
        g.changed.notify_all();
        quiet.notify_all();
        return dropped;
    }

    std::shared_ptr<TaskGroup::State> makeGroup(Executor::Lane laneId, int cap)
    {
        auto g = std::make_shared<TaskGroup::State>();
        g->lane = laneId;
        g->cap = std::max(0, cap);
        std::lock_guard lock(mutex);
        groups.insert(g.get());
        if (stopping)
            g->token.cancel();
        return g;
    }

    void enqueue(const std::shared_ptr<TaskGroup::State>& g, Task task)
    {
        std::unique_lock lock(mutex);
        if (stopping || g->token.isCancelled()) {
            lock.unlock();
            return; // `task` goes here, outside the lock
        }
        g->queue.push_back(std::move(task));
        ++g->pending;
        offer(g, Wake::Any);
    }

    void waitFor(const std::shared_ptr<TaskGroup::State>& g, const std::function<bool()>& done)
    {
        // Only a worker of the group's own lane holds a thread the group
        // may need; any other waiter leaves the work to the workers (and
        // goes on with its own as soon as it may).
        const bool help = t_executor == this && t_lane == laneIndex(g->lane);
        std::unique_lock lock(mutex);
        for (;;) {
            if (g->pending == 0)
                return;
            if (done && done()) {
                // What the waiter leaves goes to the workers.
                offer(g, Wake::Any);
                return;
            }
            if (help && g->eligible()) {
                // Nobody has taken it: the waiter runs it.
                Task task = std::move(g->queue.front());
                g->queue.pop_front();
                ++g->running;
                lock.unlock();
                try {
                    task();
                } catch (...) {
                }
                task = nullptr;
                lock.lock();
                finish(*g);
                offer(g, Wake::None);
                continue;
            }
            g->changed.wait(lock);
        }
    }
};

// --- Executor ---

int Executor::computeThreads()
{
    constexpr double kPerThread = 96.0 * 1024 * 1024;
    const int cores = std::max(1, QThread::idealThreadCount());
    const double memory = SystemMemory::available();
    if (memory <= 0)
        return cores;
    return std::clamp(int(memory / kPerThread), 1, cores);
}

int Executor::jobThreads() { return std::max(4, QThread::idealThreadCount()); }

namespace {

void shutdownShared() { Executor::shared().shutdown(2000); }
void hookApplicationPosting();

} // namespace

Executor& Executor::shared()
{
    // Never destroyed: its threads are detached and may outlive main().
    static Executor* e = new Executor;
    static std::atomic<bool> hooked{false};
    if (!hooked.load() && QCoreApplication::instance() && !hooked.exchange(true)) {
        qAddPostRoutine(shutdownShared);
        hookApplicationPosting();
    }
    return *e;
}

Executor::Executor(int compute, int jobs) : d(std::make_shared<State>())
{
    d->lanes[0].limit = compute > 0 ? compute : computeThreads();
    d->lanes[1].limit = jobs > 0 ? jobs : jobThreads();
    d->loose[0] = d->makeGroup(Lane::Compute, 0);
    d->loose[1] = d->makeGroup(Lane::Jobs, 0);
}

Executor::~Executor()
{
    shutdown(-1);
    // Every thread has left its loop; what remains of the state goes with
    // the last of them.
    std::unique_lock lock(d->mutex);
    d->quiet.wait(lock, [&] { return d->lanes[0].threads == 0 && d->lanes[1].threads == 0; });
}

int Executor::threadLimit(Lane lane) const
{
    std::lock_guard lock(d->mutex);
    return d->lane(lane).limit;
}

int Executor::threadCount(Lane lane) const
{
    std::lock_guard lock(d->mutex);
    return d->lane(lane).threads;
}

int Executor::busyCount(Lane lane) const
{
    std::lock_guard lock(d->mutex);
    return d->lane(lane).busy;
}

void Executor::post(Lane lane, std::function<void()> task) { d->enqueue(d->loose[laneIndex(lane)], std::move(task)); }

bool Executor::shutdown(int msecs)
{
    std::vector<std::deque<Task>> dropped;
    std::unique_lock lock(d->mutex);
    d->stopping = true;
    for (TaskGroup::State* g : d->groups) {
        g->token.cancel();
        dropped.push_back(d->drop(*g));
    }
    for (LaneState& l : d->lanes) {
        l.ready.clear();
        for (Worker* w : l.idle)
            w->wake.notify_one();
    }
    lock.unlock();
    dropped.clear();
    lock.lock();
    auto quiet = [&] { return d->lanes[0].busy == 0 && d->lanes[1].busy == 0; };
    if (msecs < 0) {
        d->quiet.wait(lock, quiet);
        return true;
    }
    return d->quiet.wait_for(lock, std::chrono::milliseconds(msecs), quiet);
}

bool Executor::isShuttingDown() const
{
    std::lock_guard lock(d->mutex);
    return d->stopping;
}

bool Executor::onWorkerThread() { return t_executor != nullptr; }

// --- TaskGroup ---

TaskGroup::TaskGroup(Executor::Lane lane, int maxConcurrent, Executor& executor)
    : d(executor.d->makeGroup(lane, maxConcurrent)), m_token(d->token), m_executor(executor.d)
{
}

TaskGroup::~TaskGroup()
{
    cancel();
    wait();
    std::lock_guard lock(m_executor->mutex);
    m_executor->groups.erase(d.get());
}

void TaskGroup::run(std::function<void()> task) { m_executor->enqueue(d, std::move(task)); }

void TaskGroup::cancel()
{
    m_token.cancel();
    discardQueued();
}

void TaskGroup::discardQueued()
{
    std::unique_lock lock(m_executor->mutex);
    std::deque<Task> dropped = m_executor->drop(*d);
    lock.unlock();
}

void TaskGroup::wait() { m_executor->waitFor(d, {}); }

void TaskGroup::waitUntil(const std::function<bool()>& done) { m_executor->waitFor(d, done); }

int TaskGroup::pending() const
{
    std::lock_guard lock(m_executor->mutex);
    return d->pending;
}

int TaskGroup::maxConcurrent() const { return d->cap; }

// --- posting back ---

namespace {

struct AppPosting {
    std::mutex mutex;
    bool closed = false;
    bool hooked = false;
};

AppPosting& appPosting()
{
    static AppPosting* p = new AppPosting; // looked at by threads that may outlive main()
    return *p;
}

void closeApplicationPosting()
{
    AppPosting& p = appPosting();
    std::lock_guard lock(p.mutex);
    p.closed = true;
}

// Called with the lock held.
void hookLocked(AppPosting& p)
{
    if (!p.hooked) {
        p.hooked = true;
        qAddPostRoutine(closeApplicationPosting);
    }
}

void hookApplicationPosting()
{
    AppPosting& p = appPosting();
    std::lock_guard lock(p.mutex);
    hookLocked(p);
}

} // namespace

void ExecutorDetail::postToApplication(std::function<void()> fn)
{
    AppPosting& p = appPosting();
    std::unique_lock lock(p.mutex);
    QCoreApplication* app = QCoreApplication::instance();
    if (p.closed || !app) {
        lock.unlock();
        return;
    }
    hookLocked(p);
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}
