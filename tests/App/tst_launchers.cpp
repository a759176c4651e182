// The file-manager actions as files: what install() writes for KDE, GNOME
// Files and Nemo, what remove() deletes (only those files, whatever the
// record says), and that each launcher starts the program with the chosen
// files exactly as they are named, from a program path full of shell and
// desktop-entry specials. The launchers are run for real: the GNOME script
// with sh, the KDE and Nemo command lines through GIO.

#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "AppTestSupport.h"
#include "ProcessSupport.h"

#include "App/QuickActions.h"
#include "Platform/Defaults/Defaults.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Tools.h"

#include <QDirIterator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

namespace {

const QString namesKey = QStringLiteral("hizliEylemAdlari");

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QStringList expectedNames()
{
    return {QStringLiteral("Kivora ile Birleştir.workflow"), QStringLiteral("Kivora ile Sıkıştır.workflow"),
            QStringLiteral("Kivora ile Metni Tanı (OCR).workflow")};
}

// Every file under the data folder, relative to it.
QStringList filesUnder(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(root).relativeFilePath(it.next()));
    out.sort();
    return out;
}

// Gives one title a "/" (as some language might).
class SlashTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "QuickActions" && QString::fromUtf8(source) == QStringLiteral("Kivora ile Sıkıştır"))
            return QStringLiteral("Kivora ile Sıkıştır/Küçült");
        return {};
    }
};

// A key of a group of a desktop file, as GLib reads it.
QString keyOf(const QString& file, const char* group, const char* key)
{
    GKeyFile* kf = g_key_file_new();
    QString out;
    if (g_key_file_load_from_file(kf, QFile::encodeName(file).constData(), G_KEY_FILE_NONE, nullptr)) {
        if (gchar* v = g_key_file_get_string(kf, group, key, nullptr)) {
            out = QString::fromUtf8(v);
            g_free(v);
        }
    }
    g_key_file_free(kf);
    return out;
}

// Launches `exec` (an Exec value as written in the file, escapes and all)
// as an application entry through GIO, with `files`.
// `argvFile` reaches the program as $KIVORA_ARGV through the launch's own
// environment: setting it in this process would race with GLib's threads.
bool launchThroughGio(const QString& execAsWritten, const QStringList& files, const QString& scratch,
                      const QString& argvFile)
{
    const QString entry = scratch + QStringLiteral("/copy.desktop");
    QFile f(entry);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write("[Desktop Entry]\nType=Application\nName=copy\nExec=");
    f.write(execAsWritten.toUtf8());
    f.write("\n");
    f.close();
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(entry).constData());
    if (!info)
        return false;
    GList* list = nullptr;
    for (const QString& p : files)
        list = g_list_append(list, g_file_new_for_path(QFile::encodeName(p).constData()));
    GAppLaunchContext* context = g_app_launch_context_new();
    g_app_launch_context_setenv(context, "KIVORA_ARGV", QFile::encodeName(argvFile).constData());
    GError* error = nullptr;
    const gboolean ok = g_app_info_launch(G_APP_INFO(info), list, context, &error);
    g_object_unref(context);
    if (error) {
        qWarning("%s", error->message);
        g_error_free(error);
    }
    g_list_free_full(list, g_object_unref);
    g_object_unref(info);
    return ok;
}

// The Exec line as it stands in the file (not unescaped).
QString rawExec(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    return {};
}

QString readText(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList readArgv(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<none>")};
    QStringList out;
    for (const QByteArray& a : f.readAll().split('\0'))
        out.append(QString::fromUtf8(a));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

class TestLaunchers : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;

    static QStringList launcherFiles()
    {
        QStringList all;
        for (const QString& n : expectedNames())
            all += *QuickActions::launcherFiles(n);
        return all;
    }

private slots:
    void init()
    {
        QDir(dataHome()).removeRecursively();
        QDir().mkpath(dataHome());
        Defaults::shared().remove(namesKey);
    }

    void installedState()
    {
        QVERIFY(!QuickActions::isInstalled());
        QVERIFY(QuickActions::install(QStringLiteral("/opt/kivora/kivora")));
        QCOMPARE(Defaults::shared().stringList(namesKey), expectedNames());
        QVERIFY(QuickActions::isInstalled());
        const QString stem = QStringLiteral("Kivora ile Birleştir");
        QCOMPARE(filesUnder(dataHome()).size(), 9);
        const QString kio = dataHome() + "/kio/servicemenus/" + stem + ".desktop";
        const QString script = dataHome() + "/nautilus/scripts/" + stem;
        const QString nemo = dataHome() + "/nemo/actions/" + stem + ".nemo_action";
        QCOMPARE(QuickActions::launcherFiles(stem + ".workflow"), (QStringList{kio, script, nemo}));
        for (const QString& f : {kio, script})
            QVERIFY2(QFileInfo(f).permissions() & QFileDevice::ExeOwner, qPrintable(f));
        QCOMPARE(keyOf(kio, "Desktop Entry", "Type"), QStringLiteral("Service"));
        QCOMPARE(keyOf(kio, "Desktop Entry", "MimeType"), QStringLiteral("application/pdf;"));
        QCOMPARE(keyOf(kio, "Desktop Entry", "Actions"), QStringLiteral("kivora-birlestir;"));
        QCOMPARE(keyOf(kio, "Desktop Action kivora-birlestir", "Name"), stem);
        QCOMPARE(keyOf(kio, "Desktop Action kivora-birlestir", "Exec"),
                 QStringLiteral("\"/opt/kivora/kivora\" --job birlestir -- %F"));
        QCOMPARE(keyOf(nemo, "Nemo Action", "Selection"), QStringLiteral("notnone"));
        QCOMPARE(keyOf(nemo, "Nemo Action", "Extensions"), QStringLiteral("pdf;"));
        QCOMPARE(keyOf(nemo, "Nemo Action", "Name"), stem);
        QCOMPARE(readText(script), QStringLiteral("#!/bin/sh\nexec '/opt/kivora/kivora' --job birlestir -- \"$@\"\n"));

        // Every written desktop file is valid.
        const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (!validate.isEmpty()) {
            for (const QString& f : launcherFiles()) {
                if (!f.endsWith(QLatin1String(".desktop")))
                    continue;
                QProcess p;
                p.setProcessChannelMode(QProcess::MergedChannels);
                p.start(validate, {f});
                QVERIFY(p.waitForFinished(10000));
                // KDE's service menus are of type "Service", for which the
                // validator knows no MimeType or Actions keys; anything else
                // it reports is a fault.
                QStringList complaints;
                for (const QString& line : QString::fromUtf8(p.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    if (!line.contains(QLatin1String("the type is \"Service\" while this key is only valid for type "
                                                     "\"Application\"")))
                        complaints.append(line);
                QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n'))));
            }
        }

        // One file gone: not installed; installing again restores it.
        QVERIFY(QFile::remove(nemo));
        QVERIFY(!QuickActions::isInstalled());
        QVERIFY(QuickActions::install(QStringLiteral("/opt/kivora/kivora")));
        QVERIFY(QuickActions::isInstalled());
        // Removing with a file missing removes the rest and records nothing.
        QVERIFY(QFile::remove(script));
        QuickActions::remove();
        QCOMPARE(filesUnder(dataHome()), QStringList{});
        QVERIFY(Defaults::shared().contains(namesKey));
        QCOMPARE(Defaults::shared().stringList(namesKey), QStringList{});
        QVERIFY(!QuickActions::isInstalled());
        // The folders themselves stay.
        QVERIFY(QFileInfo(dataHome() + "/nautilus/scripts").isDir());
    }

    void staleUnlistedFilesAreTakenOver()
    {
        const QString kio = dataHome() + "/kio/servicemenus/Kivora ile Sıkıştır.desktop";
        tools::writeFile(kio, "eski");
        // A link in the way is replaced, not followed.
        QDir().mkpath(dataHome() + "/nemo/actions");
        QVERIFY(
            QFile::link(m_scratch.filePath("target"), dataHome() + "/nemo/actions/Kivora ile Sıkıştır.nemo_action"));
        QVERIFY(QuickActions::install(QStringLiteral("/k")));
        QVERIFY(readText(kio).contains(QLatin1String("--job sikistir")));
        QVERIFY(!QFileInfo::exists(m_scratch.filePath("target")));
        QVERIFY(!QFileInfo(dataHome() + "/nemo/actions/Kivora ile Sıkıştır.nemo_action").isSymLink());
        QCOMPARE(Defaults::shared().stringList(namesKey), expectedNames());
    }

    void aFolderInTheWayLeavesThatActionOut()
    {
        QDir().mkpath(dataHome() + "/nautilus/scripts/Kivora ile Sıkıştır/inner");
        QVERIFY(!QuickActions::install(QStringLiteral("/k")));
        QCOMPARE(Defaults::shared().stringList(namesKey), (QStringList{expectedNames()[0], expectedNames()[2]}));
        QVERIFY(QuickActions::isInstalled()); // what is recorded is all there
        QuickActions::remove();
        QVERIFY(QFileInfo(dataHome() + "/nautilus/scripts/Kivora ile Sıkıştır/inner").isDir());
    }

    void titleWithASlash()
    {
        SlashTranslator t;
        QCoreApplication::installTranslator(&t);
        QVERIFY(QuickActions::install(QStringLiteral("/k")));
        QCoreApplication::removeTranslator(&t);
        const QString name = QStringLiteral("Kivora ile Sıkıştır-Küçült.workflow");
        QCOMPARE(Defaults::shared().stringList(namesKey).value(1), name);
        const QString kio = dataHome() + "/kio/servicemenus/Kivora ile Sıkıştır-Küçült.desktop";
        QVERIFY(QFileInfo::exists(kio));
        QCOMPARE(keyOf(kio, "Desktop Action kivora-sikistir", "Name"), QStringLiteral("Kivora ile Sıkıştır/Küçült"));
        QVERIFY(QFileInfo::exists(dataHome() + "/nautilus/scripts/Kivora ile Sıkıştır-Küçült"));
        QVERIFY(QuickActions::isInstalled());
    }

    // A record changed by hand: only the three known files of valid names
    // are ever deleted; nothing else in or around the folders.
    void tamperedRecordDeletesNothingElse()
    {
        const QStringList keep = {"kio/servicemenus/other.desktop",
                                  "nautilus/scripts/mine",
                                  "nemo/actions/x.nemo_action",
                                  "kio/servicemenus/.desktop",
                                  "nemo/actions/.nemo_action",
                                  "nautilus/other/a",
                                  "kio/a.desktop",
                                  "outside.desktop"};
        for (const QString& k : keep) {
            QDir().mkpath(QFileInfo(dataHome() + "/" + k).absolutePath());
            tools::writeFile(dataHome() + "/" + k, "x");
        }
        tools::writeFile(m_scratch.filePath("home-file"), "x");
        Defaults::shared().setValue(namesKey,
                                    QStringList{"", ".", "..", "a/b", "..workflow", "...workflow", ".workflow",
                                                "../other.workflow", "mine", "../../outside.workflow", "x"});
        QVERIFY(!QuickActions::isInstalled());
        QuickActions::remove();
        QStringList expected = keep;
        expected.sort();
        QCOMPARE(filesUnder(dataHome()), expected);
        QVERIFY(QFileInfo::exists(m_scratch.filePath("home-file")));
        for (const char* name : {"", ".", "..", "a/b", ".workflow", "..workflow", "x/.workflow", "mine"})
            QVERIFY2(!QuickActions::launcherFiles(QString::fromUtf8(name)), name);
    }

    // The launchers hand the files over verbatim, from a program whose path
    // has blanks, quotes, $, % and '.
    void argumentsArriveVerbatim_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes, backquotes, backslash") << "re\"c `b`\\n";
        QTest::newRow("percent signs") << "kivora %F %%u";
    }

    void argumentsArriveVerbatim()
    {
        QFETCH(QString, name);
        const QString folder = m_scratch.filePath(QStringLiteral("dir with space/it's $x"));
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QLatin1Char('/') + name;
        const QString out = m_scratch.filePath(QStringLiteral("argv"));
        tools::writeFile(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$KIVORA_ARGV\"\n");
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(QuickActions::install(program));

        const QString docs = m_scratch.filePath(QStringLiteral("Belgeler ve $HOME"));
        QDir().mkpath(docs);
        const QStringList files = {docs + QStringLiteral("/a b.pdf"), docs + QStringLiteral("/x&y$(id)'\".pdf")};
        for (const QString& f : files)
            tools::writeFile(f, "%PDF-1.4");
        const QStringList expected = QStringList{"--job", "birlestir", "--"} + files;

        const QStringList launchers = *QuickActions::launcherFiles(expectedNames()[0]);
        // GNOME Files: the script, as Nautilus runs it.
        QFile::remove(out);
        QProcess sh;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KIVORA_ARGV"), out);
        sh.setProcessEnvironment(env);
        sh.start(QStringLiteral("/bin/sh"), QStringList{launchers[1]} + files);
        QVERIFY(sh.waitForFinished(10000));
        QCOMPARE(readArgv(out), expected);
        // KDE and Nemo: the Exec line through GIO's own parser.
        for (const QString& f : {launchers[0], launchers[2]}) {
            QFile::remove(out);
            QVERIFY(launchThroughGio(rawExec(f), files, m_scratch.path(), out));
            QTRY_COMPARE_WITH_TIMEOUT(readArgv(out), expected, 10000);
        }
    }

    // A new user's first start writes the launchers for this very binary;
    // the GNOME script merges two PDFs from a folder with blanks in it.
    void firstLaunchThenMergeFromTheScript()
    {
        proc::Home home;
        tools::writeFile(home.dir.filePath("config/" + Defaults::appId() + ".conf"),
                         "[General]\nguncellemeOtomatik=false\n");
        QProcess* app = proc::start(this, home, {}, {}, QProcess::ForwardedErrorChannel);
        QVERIFY(app->waitForStarted());
        const QString channel = home.channel(Defaults::appId());
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), QStringList{"home"});
        const QString data = home.dir.filePath("data");
        for (const QString& n : expectedNames()) {
            const QString stem = n.chopped(9);
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data + "/nemo/actions/" + stem + ".nemo_action"), 5000);
            QVERIFY(QFileInfo::exists(data + "/kio/servicemenus/" + stem + ".desktop"));
            QVERIFY(QFileInfo::exists(data + "/nautilus/scripts/" + stem));
        }
        const QSettings stored(home.dir.filePath("config/" + Defaults::appId() + ".conf"), QSettings::IniFormat);
        QVERIFY(stored.value("hizliEylemSoruldu").toBool());

        const QString docs = home.dir.filePath("home/Taranan Belgeler");
        QDir().mkpath(docs);
        fixtures::write(fixtures::labelled({"B"}), docs + "/b 2.pdf");
        fixtures::write(fixtures::labelled({"A"}), docs + "/a 1.pdf");
        QProcess sh;
        sh.setProcessEnvironment(home.environment());
        sh.setWorkingDirectory(docs);
        sh.start("/bin/sh", {data + "/nautilus/scripts/Kivora ile Birleştir", docs + "/b 2.pdf", docs + "/a 1.pdf"});
        QVERIFY(sh.waitForFinished(10000));
        QCOMPARE(sh.exitCode(), 0);
        const QString merged = docs + "/a 1-birlesik.pdf";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(merged), 30000);
        QVERIFY(tools::qpdfCheck(merged));
        QCOMPARE(tools::pageTexts(merged), (QStringList{"A", "B"}));
        proc::stop(app);
    }
};

KIVORA_TEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
