#pragma once

// Family fixtures: desktop entries of sibling applications whose program is
// a recorder script (it appends each argument it gets to a file), written
// into the XDG folders the test process was started with, and a recording
// stand-in for the family's desktop service.

#include "ZMTOrtak/ZMTWorkspace.h"

#include "support/Isolation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <optional>

namespace zmt {

// The folders CTest gave this test (see CMakeLists.txt).
inline QString xdgRoot() { return qEnvironmentVariable("ZMT_TEST_XDG"); }
inline QString dataHome() { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications"); }
// The first and second folder of XDG_DATA_DIRS.
inline QString dataDir(int i)
{
    return qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':')).value(i) + QStringLiteral("/applications");
}

// Empties the fixture folders (a run must not see the last run's entries).
inline void resetFolders()
{
    QDir(xdgRoot()).removeRecursively();
    for (const QString& d : {dataHome(), dataDir(0), dataDir(1)})
        QDir().mkpath(d);
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
}

// A script that appends each of its arguments, one per line, to `log`.
inline QString recorder(const QString& log)
{
    const QString path = xdgRoot() + QStringLiteral("/recorder.sh");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + QFile::encodeName(log) + "'; done\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Writes `<folder>/<id>.desktop`; `version` none: no X-ZMT-Version key.
inline QString entry(const QString& folder, const QString& id, const QString& exec,
                     const std::optional<QString>& version, const QByteArray& extra = {})
{
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + id + QStringLiteral(".desktop");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    QByteArray text = "[Desktop Entry]\nType=Application\nName=Sibling\nExec=" + exec.toUtf8() + "\n";
    if (version)
        text += "X-ZMT-Version=" + version->toUtf8() + "\n";
    text += extra;
    f.write(text);
    return path;
}

inline QStringList recorded(const QString& log)
{
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The desktop service with entries given by the test and calls recorded.
class RecordingWorkspace : public ZMTWorkspace {
public:
    QHash<QString, QString> entries;  // id → path
    QHash<QString, QString> versions; // path → version
    QStringList calls;
    bool defaultTakes = true;

    std::optional<QString> konum(const QString& id) override
    {
        const auto it = entries.constFind(id);
        return it == entries.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    std::optional<QString> surum(const QString& path) override
    {
        const auto it = versions.constFind(path);
        return it == versions.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    bool acUygulamaIle(const QString& path, const QUrl& url) override
    {
        calls << QStringLiteral("app %1 %2").arg(path, QString::fromUtf8(url.toEncoded()));
        return true;
    }
    bool acVarsayilan(const QUrl& url) override
    {
        calls << QStringLiteral("default ") + QString::fromUtf8(url.toEncoded());
        return defaultTakes;
    }
    bool uygulamaAc(const QString& path) override
    {
        calls << QStringLiteral("launch ") + path;
        return true;
    }
    QIcon ikon(const QString&) override { return {}; }
};

} // namespace zmt

// Like KIVORA_TEST_MAIN, but the XDG data and configuration folders CTest
// set for the family's fixtures are kept.
#define ZMT_TEST_MAIN(TestObject)                                                                                      \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        const QByteArray keep[] = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME")};                              \
        isolation::setUp();                                                                                            \
        if (!keep[0].isEmpty())                                                                                        \
            qputenv("XDG_DATA_HOME", keep[0]);                                                                         \
        if (!keep[1].isEmpty())                                                                                        \
            qputenv("XDG_CONFIG_HOME", keep[1]);                                                                       \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
