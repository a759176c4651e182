#pragma once

// Starting the real application in a home of its own, and asking it what it
// shows through the test-only query on its single-instance channel.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <csignal>
#include <sys/types.h>

namespace proc {

// A private home: HOME and the XDG folders under one temporary folder.
struct Home {
    QTemporaryDir dir;
    Home()
    {
        for (const char* sub : {"home", "config", "data", "cache", "runtime"}) {
            QDir().mkpath(dir.filePath(QString::fromLatin1(sub)));
        }
        QFile::setPermissions(dir.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // No update checks from these launches.
        QFile settings(dir.filePath("config/" KIVORA_APP_ID ".conf"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[General]\nguncellemeOtomatik=false\n");
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.filePath("home"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        env.insert("XDG_CACHE_HOME", dir.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KIVORA_NO_ANIMATION", "1");
        env.remove("LANGUAGE");
        return env;
    }
    QString channel(const QString& appId) const { return dir.filePath("runtime/" + appId + "/kanal"); }
};

// One framed request and its framed answer; empty when nobody answered.
inline QJsonObject ask(const QString& socketPath, const QJsonObject& message, int timeoutMs = 3000)
{
    QLocalSocket s;
    s.connectToServer(socketPath);
    if (!s.waitForConnected(timeoutMs))
        return {};
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    s.write(frame + body);
    s.waitForBytesWritten(timeoutMs);
    QByteArray in;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (in.size() >= 4) {
            const quint32 len = qFromBigEndian<quint32>(in.constData());
            if (in.size() >= qsizetype(4 + len))
                return QJsonDocument::fromJson(in.mid(4, len)).object();
        }
        if (!s.waitForReadyRead(100) && s.state() != QLocalSocket::ConnectedState && !s.bytesAvailable())
            break;
        in += s.readAll();
    }
    return {};
}

// Waits until the instance answers a "windows" query.
inline QJsonObject waitForAnswer(const QString& socketPath, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QJsonObject a = ask(socketPath, {{"query", "windows"}}, 1000);
        if (a.value("ok").toBool())
            return a;
        QThread::msleep(50);
    }
    return {};
}

// The kinds of the visible windows, in the order the application lists them.
inline QStringList kinds(const QJsonObject& answer)
{
    QStringList out;
    for (const QJsonValue& v : answer.value("windows").toArray())
        out.append(v.toObject().value("kind").toString());
    return out;
}

// Starts the test build of the application in `home`, in `folder` (the
// home's own folder unless given); `parent` owns the process.
inline QProcess* start(QObject* parent, const Home& home, const QStringList& args, const QString& folder = {},
                       QProcess::ProcessChannelMode channels = QProcess::SeparateChannels)
{
    auto* p = new QProcess(parent);
    p->setProcessEnvironment(home.environment());
    p->setWorkingDirectory(folder.isEmpty() ? home.dir.path() : folder);
    p->setProcessChannelMode(channels);
    p->start(QStringLiteral(KIVORA_TESTING_BINARY), args);
    return p;
}

// Ends an instance by its process id.
inline void stop(QProcess* p)
{
    if (p->state() != QProcess::NotRunning) {
        ::kill(pid_t(p->processId()), SIGKILL);
        p->waitForFinished(5000);
    }
}

} // namespace proc
