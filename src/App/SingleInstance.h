#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// The claim of the one instance: an exclusive lock on a file of its folder,
// held while the file is open. The system lets go of it when the process
// ends however it ends, so no lock is ever left behind by a dead instance;
// the file itself stays (removing it would let a second instance lock a new
// file while the first still holds the old one). Nothing is written, so
// taking it costs no disk write. Needs no application object.
class InstanceLock {
public:
    // Tries to take the lock of `folder` (see SingleInstance::folderFor()).
    explicit InstanceLock(const QString& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// One running instance per user: the first process takes a lock file in a
// private folder of the user's runtime directory and listens on a local
// socket beside it; later processes hand their arguments over and exit.
//
// Messages are a 4-byte big-endian length followed by a JSON object, at most
// 1 MiB; a connection must deliver its message within a few seconds. Only
// peers of our own user id are heard (checked with SO_PEERCRED).
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxMessage = 1 << 20;

    // `folder`: where the lock and the socket live (see folderFor()).
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The private folder for an application id: $XDG_RUNTIME_DIR/<id>, or
    // without a runtime directory a folder of our own under the temporary
    // directory, named with the user id. Created with mode 0700; a folder
    // that is not ours, or a symbolic link, is refused (empty result).
    // Empty when no such folder can be ours; `unusable` then names the one
    // that is not (made by another user, a link, not a folder).
    static QString folderFor(const QString& appId, QString* unusable = nullptr);

    // Tries to become the first instance: takes the lock (a lock left by a
    // process that died is taken over), removes a stale socket and listens.
    // False when another live instance holds the lock. `taken`: the lock,
    // taken earlier, when it is held.
    bool claim(std::unique_ptr<InstanceLock> taken = nullptr);
    bool isPrimary() const { return m_server != nullptr; }
    QString socketPath() const;

    // How far a message got: not connected, connected but not (wholly)
    // written, written but not answered in time, answered. A message that
    // was written may still be read later by a slow first instance: only
    // one that was not written may be sent again.
    struct Delivery {
        enum State { NotConnected, NotWritten, Unanswered, Answered } state = NotConnected;
        QJsonObject answer; // empty unless answered
        bool written() const { return state == Unanswered || state == Answered; }
    };
    // Sends `message` to the first instance and waits for its answer.
    static Delivery deliver(const QString& folder, const QJsonObject& message, int timeoutMs = 5000);
    // The answer object of deliver(), or an empty object when nobody answered.
    static QJsonObject send(const QString& folder, const QJsonObject& message, int timeoutMs = 5000);

    // Answers a message: {"ok": true} as soon as it is read whole, then
    // received() is emitted from the event loop. Queries (messages with "query") go to the query handler
    // when one is installed (test builds only).
    using QueryHandler = std::function<QJsonObject(const QJsonObject& message)>;
    void setQueryHandler(QueryHandler handler) { m_query = std::move(handler); }

    // Whether the peer on a connected local socket runs under our user id.
    static bool peerIsOurs(qintptr socketDescriptor);

    // Framing.
    static QByteArray frame(const QJsonObject& message);

signals:
    void received(const QJsonObject& message);

private:
    void accept();
    void serve(QLocalSocket* socket);

    QString m_folder;
    std::unique_ptr<InstanceLock> m_lock;
    QLocalServer* m_server = nullptr;
    QueryHandler m_query;
};

// What a launch asks of the running instance, built from the command line:
// files made absolute (resolved against the launcher's working directory),
// URL texts kept as typed, anything else dropped.
namespace LaunchRequest {
QStringList normalize(const QStringList& arguments, const QString& workingDirectory);
// The paths the user named that are no regular file (missing, a folder), made
// absolute: the running instance says it cannot open them.
QStringList unreadable(const QStringList& arguments, const QString& workingDirectory);
// The message; "unreadable" is left out when there are none.
QJsonObject message(const QStringList& items, bool openPanel, bool reopen, const QStringList& unreadable = {});
}
