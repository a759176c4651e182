#pragma once

// Opening documents in the shell's tests: the window registry reads the
// files on a worker and opens their windows afterwards, so a test that looks
// at the windows waits until every open asked for has ended (the registry's
// pendingOpens() and openingEnded()), never for a time.

#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace opening {

// Waits until `registry` has no open under way, at most `timeoutMs`; true
// when none is left.
template <class Registry>
bool settled(Registry& registry, int timeoutMs = 10000)
{
    if (registry.pendingOpens() == 0)
        return true;
    QEventLoop loop;
    QObject::connect(&registry, &Registry::openingEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return registry.pendingOpens() == 0;
}

// Opens `paths` and waits until their windows are there (or their failures
// reported).
template <class Registry>
bool open(Registry& registry, const QStringList& paths, int timeoutMs = 10000)
{
    registry.open(paths);
    return settled(registry, timeoutMs);
}

} // namespace opening

#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace opening {

// A file that takes as long to read as the test wants: a named pipe whose
// reader waits until release() lets `bytes` through (at the latest after 10 s,
// so that a test gone wrong does not hang).
class SlowFile {
public:
    SlowFile(const QString& path, const QByteArray& bytes) : m_path(path)
    {
        QFile::remove(path);
        m_made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        if (m_made)
            m_writer = std::thread([this, bytes] { feed(bytes); });
    }
    ~SlowFile()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = m_ending = true;
            m_wake.notify_all();
        }
        if (m_writer.joinable())
            m_writer.join();
        QFile::remove(m_path);
    }
    SlowFile(const SlowFile&) = delete;
    SlowFile& operator=(const SlowFile&) = delete;

    bool made() const { return m_made; }
    QString path() const { return m_path; }
    // Somebody has opened the file and waits for its bytes.
    bool beingRead() const { return m_reader.load(); }

    void release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_wake.notify_all();
    }

private:
    void feed(const QByteArray& bytes)
    {
        using namespace std::chrono_literals;
        const auto until = std::chrono::steady_clock::now() + 10s;
        // A reader gone early makes the write fail instead of ending the
        // process.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        // Opened as soon as somebody reads.
        const QByteArray name = QFile::encodeName(m_path);
        int fd = -1;
        while ((fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO &&
               std::chrono::steady_clock::now() < until) {
            std::unique_lock lock(m_mutex);
            if (m_wake.wait_for(lock, 2ms, [this] { return m_ending; }))
                return;
        }
        if (fd < 0)
            return;
        m_reader = true;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait_until(lock, until, [this] { return m_released; });
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        for (qsizetype at = 0; at < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
            if (n <= 0)
                break;
            at += n;
        }
        ::close(fd);
    }

    QString m_path;
    bool m_made = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
    bool m_ending = false;
    std::atomic<bool> m_reader{false};
    std::thread m_writer;
};

} // namespace opening
