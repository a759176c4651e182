// The desktop layer: showing files through the file manager's D-Bus
// interface (a stand-in service on a private session bus), and web
// addresses only of the schemes that are safe to hand on.

#include "Platform/Workspace/Workspace.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>
#include <vector>

namespace {

// The freedesktop file manager interface, as a file manager offers it.
class FileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
    QString startup;

public slots:
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString& startupId)
    {
        shown = uris;
        startup = startupId;
    }
};

} // namespace

class TestWorkspace : public QObject {
    Q_OBJECT

private slots:
    void revealThroughTheFileManager()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("no session bus (run under dbus-run-session)");
        FileManager fm;
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fm,
                                   QDBusConnection::ExportScriptableSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a b #1 ç.pdf"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The call blocks, and our own service must answer it: run it on
        // the bus from a second connection's point of view by letting the
        // event loop turn while it waits.
        bool ok = false;
        QMetaObject::invokeMethod(
            this, [&] { ok = DesktopWorkspace().reveal({file}); }, Qt::QueuedConnection);
        QTRY_VERIFY(!fm.shown.isEmpty());
        QCOMPARE(fm.shown, QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
        QTRY_VERIFY(ok);
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    }

    void onlySafeSchemesAreOpened_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("kivora") << "kivora://islem?tur=sikistir&dosya=/etc/passwd";
        QTest::newRow("file") << "file:///bin/sh";
        QTest::newRow("javascript") << "javascript:alert(1)";
        QTest::newRow("smb") << "smb://host/share";
    }

    void onlySafeSchemesAreOpened()
    {
        QFETCH(QString, url);
        QVERIFY(!DesktopWorkspace().openUrl(QUrl(url)));
    }
};

// Runs itself on a private session bus of its own, so that no desktop
// session (nor its file manager) is touched.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("KIVORA_PRIVATE_BUS")) {
        const QByteArray runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).toLocal8Bit();
        if (!runner.isEmpty()) {
            qputenv("KIVORA_PRIVATE_BUS", "1");
            std::vector<char*> args{const_cast<char*>(runner.constData()), const_cast<char*>("--")};
            for (int i = 0; i < argc; ++i)
                args.push_back(argv[i]);
            args.push_back(nullptr);
            ::execv(runner.constData(), args.data());
        }
    }
    QCoreApplication app(argc, argv);
    TestWorkspace tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_workspace.moc"
