/*
 * Lets one process per folder own a lock and a local socket, while later ones hand it their
 * requests as length-prefixed JSON. The owner calls claim(), after which accept() checks each
 * peer's user and serve() reads one message, answers it and passes it on. The other side uses
 * deliver(), with a payload prepared by the LaunchRequest functions. Lock and socket sit in the
 * folder chosen by folderFor(), so both sides must name the same one.
 */
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const char* socketName = "kanal";
const char* lockName = "kilit";

// Reads one framed message from `socket` (blocking, with a deadline).
// Used by the sender only; the server reads without blocking.
QJsonObject readFrame(QLocalSocket& socket, int timeoutMs)
{
    // One clock covers the whole frame, so a peer that trickles bytes can't stretch the deadline.
    QElapsedTimer clock;
    clock.start();
    QByteArray buffer;
    while (clock.elapsed() < timeoutMs) {
        if (buffer.size() >= 4) {
            const quint32 len = qFromBigEndian<quint32>(buffer.constData());
            // Checked before waiting for the body, so a huge announced length is refused without
            // collecting it.
            if (len > SingleInstance::maxMessage)
                return {};
            if (buffer.size() >= qsizetype(4 + len)) {
                const QJsonDocument doc = QJsonDocument::fromJson(buffer.mid(4, len));
                return doc.isObject() ? doc.object() : QJsonObject();
            }
        }
        if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
            return {};
        // Kept at 1 ms or more: a negative timeout would make Qt wait without limit.
        if (!socket.waitForReadyRead(int(std::max<qint64>(1, timeoutMs - clock.elapsed()))))
            if (socket.bytesAvailable() == 0)
                continue;
        buffer += socket.readAll();
    }
    return {};
}

bool ownPrivateFolder(const QString& path)
{
    // lstat looks at the entry itself, so a symbolic link fails the directory test below instead
    // of being followed. A folder just created is looked up again and passes the same checks as an
    // old one.
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0) {
        if (errno != ENOENT || ::mkdir(p.constData(), 0700) != 0)
            return false;
        if (::lstat(p.constData(), &st) != 0)
            return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // Drops access for group and others: 0755 & 0077 gives 0055, so such a folder is set to 0700.
    if ((st.st_mode & 0077) != 0 && ::chmod(p.constData(), 0700) != 0)
        return false;
    return true;
}

} // namespace

InstanceLock::InstanceLock(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QString path = folder + QLatin1Char('/') + QLatin1String(lockName);
    // The lock belongs to the open descriptor. Without O_CLOEXEC a started program would inherit
    // it and could keep the lock after this process ends.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        // Reset so that the destructor doesn't close this number again, which by then may stand
        // for another file.
        m_fd = -1;
    }
}

InstanceLock::~InstanceLock()
{
    // Closing releases the lock, and the kernel does the same after a crash. The file itself
    // stays; its presence alone means nothing.
    if (m_fd >= 0)
        ::close(m_fd);
}

SingleInstance::SingleInstance(const QString& folder, QObject* parent) : QObject(parent), m_folder(folder) {}

SingleInstance::~SingleInstance()
{
    // Only the process that listens removes the socket file; one whose claim failed would
    // otherwise cut off the owner. The lock member is still held at this point.
    if (m_server) {
        m_server->close();
        QFile::remove(socketPath());
    }
}

QString SingleInstance::folderFor(const QString& appId, QString* unusable)
{
    // With a usable runtime directory the result is <runtime>/<appId>; otherwise, for user 1000,
    // it is <temp>/kivora-1000/<appId>. On failure the result is empty and `unusable` names the
    // folder that was refused.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QString base;
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime)).isDir()) {
        base = QString::fromLocal8Bit(runtime);
    } else {
        // No runtime directory: a folder of our own in the shared temporary
        // directory, checked to be ours and not a link.
        const QString mine = QDir::tempPath() + QStringLiteral("/kivora-%1").arg(::getuid());
        if (!ownPrivateFolder(mine)) {
            if (unusable)
                *unusable = mine;
            return {};
        }
        base = mine;
    }
    const QString folder = base + QLatin1Char('/') + appId;
    if (ownPrivateFolder(folder))
        return folder;
    if (unusable)
        *unusable = folder;
    return {};
}

QString SingleInstance::socketPath() const { return m_folder + QLatin1Char('/') + QLatin1String(socketName); }

bool SingleInstance::claim(std::unique_ptr<InstanceLock> taken)
{
    if (m_server)
        return true;
    if (m_folder.isEmpty())
        return false;
    // A lock the caller already holds is taken over; opening the file a second time would conflict
    // with it, even within one process.
    m_lock = taken && taken->held() ? std::move(taken) : std::make_unique<InstanceLock>(m_folder);
    if (!m_lock->held()) {
        m_lock.reset();
        return false;
    }
    // We hold the lock: a socket file left behind belongs to a dead process.
    QFile::remove(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath())) {
        delete m_server;
        m_server = nullptr;
        // Given back so that another process can claim the folder.
        m_lock.reset();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

bool SingleInstance::peerIsOurs(qintptr fd)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    // The kernel supplies these credentials, so the peer can't state a different user in its
    // message.
    if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return false;
    return cred.uid == ::getuid();
}

QByteArray SingleInstance::frame(const QJsonObject& message)
{
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    QByteArray out(4, '\0');
    // Four bytes of big-endian length, then the JSON: an empty object `{}` travels as 00 00 00 02
    // 7B 7D.
    qToBigEndian<quint32>(quint32(body.size()), out.data());
    return out + body;
}

void SingleInstance::accept()
{
    // Several connections may be pending by the time this runs, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsOurs(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        serve(socket);
    }
}

void SingleInstance::serve(QLocalSocket* socket)
{
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Five seconds for the whole message, not per read. The timer is the socket's child and goes
    // with it.
    timer->start(5000);
    // The socket goes away by itself when the peer hangs up (its deletion is
    // posted and may run in any event loop, a prompt's too): it is reached
    // only through the guard, and never after the message was handed on.
    QPointer<QLocalSocket> guard(socket);
    QPointer<QTimer> deadline(timer);
    struct Reading {
        QByteArray buffer;
        bool done = false; // one message per connection
    };
    // Shared because the lambda is copied for the signal and for the queued call below; both
    // copies must see the same buffer and flag.
    auto reading = std::make_shared<Reading>();
    auto consume = [this, guard, deadline, reading] {
        if (!guard || reading->done)
            return;
        QByteArray* buffer = &reading->buffer;
        *buffer += guard->readAll();
        // Too little so far: the bytes stay in the buffer until the next readyRead.
        if (buffer->size() < 4)
            return;
        const quint32 len = qFromBigEndian<quint32>(buffer->constData());
        if (len > maxMessage) {
            reading->done = true;
            guard->abort();
            return;
        }
        if (buffer->size() < qsizetype(4 + len))
            return;
        const QJsonDocument doc = QJsonDocument::fromJson(buffer->mid(4, len));
        reading->done = true;
        if (deadline)
            deadline->stop();
        if (!doc.isObject()) {
            guard->abort();
            return;
        }
        const QJsonObject message = doc.object();
        const bool query = message.contains(QLatin1String("query"));
        QJsonObject answer{{QStringLiteral("ok"), true}};
        // A query is answered with its result, or with "ok" false when no handler is set. For
        // other messages "ok" confirms receipt only, as the request hasn't run yet.
        if (query)
            answer = m_query ? m_query(message) : QJsonObject{{QStringLiteral("ok"), false}};
        guard->write(frame(answer));
        guard->flush();
        guard->disconnectFromServer();
        // What a request asks for may ask the user something, for as long
        // as the user takes: the sender has its answer already, and the
        // request runs from the event loop, apart from this connection.
        if (!query)
            QMetaObject::invokeMethod(
                this, [this, message] { emit received(message); }, Qt::QueuedConnection);
    };
    connect(socket, &QLocalSocket::readyRead, this, consume);
    // Bytes that came before we listened for them.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, consume, Qt::QueuedConnection);
}

SingleInstance::Delivery SingleInstance::deliver(const QString& folder, const QJsonObject& message, int timeoutMs)
{
    Delivery d;
    if (folder.isEmpty())
        return d;
    QLocalSocket socket;
    socket.connectToServer(folder + QLatin1Char('/') + QLatin1String(socketName));
    if (!socket.waitForConnected(timeoutMs))
        return d;
    // The state is moved on before each step, so an early return tells how far the message got.
    // The timeout applies to each wait separately.
    d.state = Delivery::NotWritten;
    const QByteArray bytes = frame(message);
    if (socket.write(bytes) != bytes.size())
        return d;
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs))
            return d;
    // From here the receiver may already be acting on the message, so sending it again could run
    // it twice.
    d.state = Delivery::Unanswered;
    d.answer = readFrame(socket, timeoutMs);
    // An empty object counts as no answer, since readFrame() returns the same for a failure.
    if (!d.answer.isEmpty())
        d.state = Delivery::Answered;
    return d;
}

QJsonObject SingleInstance::send(const QString& folder, const QJsonObject& message, int timeoutMs)
{
    return deliver(folder, message, timeoutMs).answer;
}

namespace LaunchRequest {

namespace {
const QRegularExpression& urlText()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return re;
}
} // namespace

QStringList normalize(const QStringList& arguments, const QString& workingDirectory)
{
    QStringList out;
    const QDir base(workingDirectory);
    for (const QString& arg : arguments) {
        if (arg.isEmpty())
            continue;
        // Resolved against the sender's folder, as the receiver may run in another: "../b.pdf"
        // from /home/u/x becomes /home/u/b.pdf. Existing files go first, so a file named "a:b.pdf"
        // isn't taken for a URL. Whatever is neither is dropped.
        const QFileInfo file(base, arg);
        if (!arg.contains(QLatin1String("://")) && file.exists()) {
            out.append(QDir::cleanPath(file.absoluteFilePath()));
            continue;
        }
        if (urlText().match(arg).hasMatch())
            out.append(arg);
    }
    return out;
}

QStringList unreadable(const QStringList& arguments, const QString& workingDirectory)
{
    QStringList out;
    const QDir base(workingDirectory);
    for (const QString& arg : arguments) {
        // Arguments with a leading dash count as options, not as file names.
        if (arg.isEmpty() || arg.startsWith(QLatin1Char('-')))
            continue;
        const QFileInfo file(base, arg);
        if (file.isFile())
            continue;
        // A URL text (a scheme, no such file) is the URL's business.
        if (!file.exists() && urlText().match(arg).hasMatch())
            continue;
        out.append(QDir::cleanPath(file.absoluteFilePath()));
    }
    return out;
}

QJsonObject message(const QStringList& items, bool openPanel, bool reopen, const QStringList& unreadable)
{
    QJsonObject m{{QStringLiteral("args"), QJsonArray::fromStringList(items)},
                  {QStringLiteral("openPanel"), openPanel},
                  {QStringLiteral("reopen"), reopen}};
    // Present only when there is something to report, so a reader must take a missing key as an
    // empty list.
    if (!unreadable.isEmpty())
        m.insert(QStringLiteral("unreadable"), QJsonArray::fromStringList(unreadable));
    return m;
}

} // namespace LaunchRequest
