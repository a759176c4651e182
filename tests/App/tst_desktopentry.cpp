// The desktop entry that `make install` writes for the user: valid for
// desktop-file-validate, with our id, the PDF and picture types, the
// kivora: scheme and the "Aç…" action, and seen by the MIME cache; its
// program path quoted only where the format needs it, so that xdg-open on a
// desktop it does not know (which splits Exec at blanks) starts it too.

#include "ProcessSupport.h"

#include "Platform/Defaults/Defaults.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Tools.h"

#include <QProcess>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString bundleBinary = QStringLiteral("/Kivora.app/Contents/Linux/kivora");

// Runs scripts/install-desktop with `env`, for the build's bundle or `bundle`.
bool install(const QProcessEnvironment& env, const QString& bundle = {}, QByteArray* errors = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QStringList args{QStringLiteral(KIVORA_SOURCE_DIR "/scripts/install-desktop"), QStringLiteral(KIVORA_BUILD_DIR)};
    if (!bundle.isEmpty())
        args << bundle;
    p.start("bash", args);
    if (!p.waitForFinished(60000))
        return false;
    if (errors)
        *errors = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The groups of a key file, as key=value texts.
QMap<QString, QMap<QString, QString>> readEntry(const QString& path)
{
    QMap<QString, QMap<QString, QString>> groups;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return groups;
    QString group;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            group = line.mid(1, line.size() - 2);
        else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
            groups[group][line.left(eq)] = line.mid(eq + 1);
    }
    return groups;
}

// An Exec value read back as the desktop entry format reads it: the
// key-file escapes first, then the arguments (double quotes around one,
// with \" \` \$ \\ inside), then %% as %.
QStringList execArguments(const QString& value)
{
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value[++i];
            unescaped += n == QLatin1Char('s')   ? QChar(' ')
                         : n == QLatin1Char('n') ? QChar('\n')
                         : n == QLatin1Char('t') ? QChar('\t')
                         : n == QLatin1Char('r') ? QChar('\r')
                                                 : n;
        } else {
            unescaped += value[i];
        }
    }
    QStringList args;
    QString current;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < unescaped.size())
                current += unescaped[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                current += c;
        } else if (c == QLatin1Char(' ')) {
            if (any)
                args << current;
            current.clear();
            any = false;
        } else if (c == QLatin1Char('"')) {
            quoted = any = true;
        } else {
            current += c;
            any = true;
        }
    }
    if (any)
        args << current;
    for (QString& a : args)
        a.replace(QLatin1String("%%"), QLatin1String("%"));
    return args;
}

} // namespace

class TestDesktopEntry : public QObject {
    Q_OBJECT

private slots:
    void installedEntry()
    {
        QTemporaryDir data;
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data.path());
        install.setProcessEnvironment(env);
        install.start("bash",
                      {QStringLiteral(KIVORA_SOURCE_DIR "/scripts/install-desktop"), QStringLiteral(KIVORA_BUILD_DIR)});
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        const QString entry = data.filePath("applications/" + Defaults::appId() + ".desktop");
        QVERIFY(QFile::exists(entry));
        QVERIFY(QFile::exists(data.filePath("icons/hicolor/scalable/apps/" + Defaults::appId() + ".svg")));
        if (!QStandardPaths::findExecutable("desktop-file-validate").isEmpty()) {
            QProcess validate;
            validate.start("desktop-file-validate", {entry});
            QVERIFY(validate.waitForFinished(30000));
            QCOMPARE(QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError()), QString());
            QCOMPARE(validate.exitCode(), 0);
        }

        // The key file, read as the desktop reads it: groups of key=value.
        QMap<QString, QMap<QString, QString>> groups;
        {
            QFile f(entry);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QString group;
            for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
                if (line.startsWith(QLatin1Char('[')))
                    group = line.mid(1, line.size() - 2);
                else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
                    groups[group][line.left(eq)] = line.mid(eq + 1);
            }
        }
        const auto& main = groups.value("Desktop Entry");
        // The build's path holds none of the characters the format reserves:
        // written as it is.
        QCOMPARE(main.value("Exec"), QStringLiteral(KIVORA_BUILD_DIR "/Kivora.app/Contents/Linux/kivora %U"));
        const QStringList types = main.value("MimeType").split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const char* t : {"application/pdf", "image/jpeg", "image/png", "image/heic", "image/tiff", "image/webp",
                              "x-scheme-handler/kivora"})
            QVERIFY2(types.contains(QString::fromLatin1(t)), t);
        QCOMPARE(main.value("X-ZMT-Version"), QStringLiteral(KIVORA_VERSION));
        QCOMPARE(main.value("Actions"), QStringLiteral("open;"));
        const auto& action = groups.value("Desktop Action open");
        QCOMPARE(action.value("Name"), QStringLiteral("Aç…"));
        QCOMPARE(action.value("Exec"),
                 QStringLiteral(KIVORA_BUILD_DIR "/Kivora.app/Contents/Linux/kivora --open-panel"));

        // The MIME cache knows us as a PDF handler.
        const QString cache = data.filePath("applications/mimeinfo.cache");
        if (QFile::exists(cache)) {
            QFile f(cache);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            QVERIFY(text.contains(QStringLiteral("application/pdf=") + Defaults::appId() + ".desktop"));
        }
    }

    // A bundle in folders with blanks and the other characters the format
    // reserves: quoted, and read back as the path; otherwise as it is.
    void execQuoting_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("quoted");
        QTest::newRow("plain") << "duz" << false;
        QTest::newRow("percent, not reserved") << "yüzde%50" << false;
        QTest::newRow("equals, not reserved") << "a=b" << false;
        QTest::newRow("blank") << "iki kelime" << true;
        QTest::newRow("dollar and double quote") << "a$b\"c" << true;
        QTest::newRow("backslash") << "ters\\eğik" << true;
        QTest::newRow("apostrophe and backtick") << "Ali'nin `x`" << true;
        QTest::newRow("hash and parentheses") << "#(1)" << true;
        QTest::newRow("tilde") << "~eski" << true;
    }

    void execQuoting()
    {
        QFETCH(QString, folder);
        QFETCH(bool, quoted);
        QTemporaryDir root, data;
        const QString bundle = root.filePath(folder + "/Kivora.app");
        const QString binary = bundle + "/Contents/Linux/kivora";
        QVERIFY(QDir().mkpath(bundle + "/Contents/Linux"));
        QVERIFY(tools::writeFile(binary, "#!/bin/sh\nexit 0\n"));
        QVERIFY(QFile::setPermissions(binary, QFile::permissions(binary) | QFileDevice::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data.path());
        QByteArray errors;
        QVERIFY2(install(env, bundle, &errors), errors.constData());
        const auto groups = readEntry(data.filePath("applications/" + Defaults::appId() + ".desktop"));
        const QString exec = groups.value("Desktop Entry").value("Exec");
        QCOMPARE(exec.startsWith(QLatin1Char('"')), quoted);
        QCOMPARE(execArguments(exec), (QStringList{binary, "%U"}));
        QCOMPARE(execArguments(groups.value("Desktop Action open").value("Exec")),
                 (QStringList{binary, "--open-panel"}));
    }

    // xdg-open on a desktop it does not recognise looks the PDF handler up
    // itself and runs Exec split at blanks: the installed entry starts
    // Kivora, which hands the file to the running instance.
    void xdgOpenOnAnUnknownDesktop()
    {
        if (QStandardPaths::findExecutable("xdg-open").isEmpty())
            QSKIP("xdg-open is not installed");
        proc::Home home;
        tools::writeFile(home.dir.filePath("config/" + Defaults::appId() + ".conf"),
                         "[General]\nguncellemeOtomatik=false\n");
        const QString pdf = fixtures::write(fixtures::labelled({"A"}), home.dir.filePath("home/x.pdf"));
        QProcessEnvironment env = home.environment();
        QVERIFY(install(env));
        tools::writeFile(home.dir.filePath("config/mimeapps.list"),
                         "[Default Applications]\napplication/pdf=" + Defaults::appId().toUtf8() + ".desktop\n");
        const QString channel = home.channel(Defaults::appId());
        QProcess* first = proc::start(this, home, {});
        QVERIFY(first->waitForStarted());
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), QStringList{"home"});

        for (const char* name :
             {"DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID",
              "LXQT_SESSION_CONFIG", "DESKTOP", "WAYLAND_DISPLAY", "BROWSER", "DBUS_SESSION_BUS_ADDRESS"})
            env.remove(QString::fromLatin1(name));
        env.insert("XDG_CURRENT_DESKTOP", "X-Generic");
        env.insert("DISPLAY", ":99"); // the generic way is taken only with a display
        QProcess open;
        open.setProcessEnvironment(env);
        open.setWorkingDirectory(home.dir.filePath("home"));
        open.start("xdg-open", {"x.pdf"});
        QVERIFY(open.waitForFinished(20000));
        QVERIFY2(open.exitCode() == 0, open.readAllStandardError().constData());
        QTRY_COMPARE_WITH_TIMEOUT(proc::kinds(proc::waitForAnswer(channel)), (QStringList{"document"}), 10000);
        QCOMPARE(proc::waitForAnswer(channel).value("windows").toArray().at(0).toObject().value("file").toString(),
                 pdf);
        proc::stop(first);
    }
};

KIVORA_TEST_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
