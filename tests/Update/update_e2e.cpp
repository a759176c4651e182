// End to end: the test build of the application, installed as 1.0.0 in a
// temporary apps folder, finds a signed 9.9.9 on a loopback TLS server,
// downloads it, checks it, quits; the swap script puts 9.9.9 in place and
// starts it, and the new instance finds itself up to date. A corrupted
// archive or bundle leaves the installed one byte for byte as it was.

#include "UpdateTestSupport.h"

#include "App/ProcessSupport.h"
#include "Update/Core/Seal.h"
#include "Update/Core/Updater.h"

#include "support/Isolation.h"
#include "support/Screens.h"

#include <csignal>

using namespace upd;

namespace {

// Plays one update through from outside the application and judges it by what the processes leave
// behind: the lines of a probe file, the server's request log, process ids and the bundle on disk.
// Each data row runs the one test method; its fault says where the release is damaged and which of
// the two endings is checked. The release has to be built in order: version and marker, then the
// seal over them, then the archive, then the feed that describes the archive. The server and the
// settings file must be ready before the application starts.
bool setPlistVersion(const QString& bundle, const QString& version)
{
    // The value is the first string element after the key. The 8 is the length of "<string>": with
    // open at 100 and close at 113 the value starts at 108 and has 113 - 100 - 8 = 5 bytes, as
    // "1.0.0" does. A missing key makes `at` -1, which is refused below whatever the later
    // searches found.
    QByteArray plist = readFile(bundle + "/Contents/Info.plist");
    const QByteArray key = "<key>CFBundleShortVersionString</key>";
    const qsizetype at = plist.indexOf(key);
    const qsizetype open = plist.indexOf("<string>", at);
    const qsizetype close = plist.indexOf("</string>", open);
    if (at < 0 || open < 0 || close < 0)
        return false;
    plist.replace(open + 8, close - open - 8, version.toUtf8());
    return writeFile(bundle + "/Contents/Info.plist", plist);
}

// Signal 0 delivers nothing and only asks whether the process exists. The pid must be positive,
// since kill takes 0 and negative numbers as process groups.
bool alive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

} // namespace

class TestUpdateEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void update_data()
    {
        QTest::addColumn<QString>("fault");
        // The text is compared with the probe's line word for word, so the rows with a fault have
        // to run in the language their message is written in.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("language");
        QTest::newRow("update") << ""
                                << ""
                                << "tr";
        QTest::newRow("update in Arabic") << ""
                                          << ""
                                          << "ar";
        QTest::newRow("hash mismatch") << "hash"
                                       << "İndirilen dosya bozuk; güncelleme yapılmadı."
                                       << "tr";
        QTest::newRow("broken seal") << "seal"
                                     << "Kurulum adımı başarısız (mühür denetimi)."
                                     << "tr";
    }
    void update()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(QString, language);
        proc::Home home;
        const QString t = home.dir.path();
        const QString apps = t + "/apps";
        const QString installed = apps + "/Kivora.app";
        // The program lies in Contents/Linux, so two folders up from there is the bundle itself.
        const QString source = QFileInfo(QStringLiteral(KIVORA_TESTING_BINARY)).absolutePath() + "/../..";
        QVERIFY(QDir().mkpath(apps));
        QVERIFY(QDir().mkpath(t + "/tmp"));
        // The target does not exist yet, so cp creates it as the bundle; into an existing folder
        // it would copy the bundle one level deeper.
        QCOMPARE(run("cp", {"-a", QDir::cleanPath(source), installed}), 0);
        // Without debugging data the copies, digests and archive are a third.
        if (!QStandardPaths::findExecutable("strip").isEmpty())
            run("strip", {"--strip-debug", installed + "/Contents/Linux/kivora"});
        QVERIFY(setPlistVersion(installed, "1.0.0"));

        // The release: the same build as 9.9.9 with a marker, sealed, zipped, signed.
        const QString stage = t + "/stage";
        QVERIFY(QDir().mkpath(stage));
        QCOMPARE(run("cp", {"-a", installed, stage + "/Kivora.app"}), 0);
        QVERIFY(setPlistVersion(stage + "/Kivora.app", "9.9.9"));
        QVERIFY(writeFile(stage + "/Kivora.app/Contents/Resources/marker-9.9.9", "yeni"));
        // Sealed last, once the version and the marker have their final content.
        QVERIFY(seal(stage + "/Kivora.app"));
        // Changed after sealing but before zipping: the feed is made from this very archive, so
        // the archive matches the feed and only the seal can give the damage away.
        if (fault == "seal")
            QVERIFY(writeFile(stage + "/Kivora.app/Contents/Resources/marker-9.9.9", "YENI"));
        // Run inside the stage folder with a relative name, so that Kivora.app is the top of the
        // archive. The y keeps symbolic links as links and the 0 stores without compressing.
        QCOMPARE(run("zip", {"-qry0", stage + "/Kivora.zip", "Kivora.app"}, nullptr, stage), 0);

        Server server;
        QVERIFY(server.ok());
        QCOMPARE(
            run(releaseTool(), {"feed", stage + "/Kivora.zip", "9.9.9", server.url("/Kivora.zip"), testKey(), "not"}),
            0);
        QByteArray feed = readFile(stage + "/surum.json");
        // The feed was made from the archive as it was before this extra byte, and is served
        // unchanged.
        if (fault == "hash")
            QVERIFY(writeFile(stage + "/Kivora.zip", readFile(stage + "/Kivora.zip") + "x"));
        QVERIFY(server.put("/surum.json", feed));
        QVERIFY(server.put("/Kivora.zip", readFile(stage + "/Kivora.zip")));

        // Taken after the last change to the installed copy and before the application starts; the
        // rows with a fault compare against it.
        const auto before = Seal::listing(installed);
        QVERIFY(before);
        QVERIFY(writeFile(t + "/config/" KIVORA_APP_ID ".conf",
                          "[General]\nguncellemeOtomatik=true\nguncellemeAdresi=" + server.url("/surum.json").toUtf8() +
                              "\nAppleLanguages=" + language.toUtf8() + "\n"));
        // TMPDIR lies in the test's own folder, so the checks for leftover kivora-guncelleme-*
        // folders see this run's and no others.
        QProcessEnvironment env = home.environment();
        env.insert("TMPDIR", t + "/tmp");
        env.insert("KIVORA_TEST_UPDATE_CA", server.certPath);
        env.insert("KIVORA_TEST_UPDATE_PROBE", t + "/probe");
        env.insert("KIVORA_TEST_UPDATE_DELAY_MS", "100");
        // The banner's faces for review, one folder per language.
        const QString pictures = screens::folder() + "/update-e2e-" + language;
        // The old pictures go first, otherwise the check for them at the end could pass on files
        // from an earlier run.
        if (screens::enabled() && fault.isEmpty()) {
            QDir(pictures).removeRecursively();
            QVERIFY(QDir().mkpath(pictures));
            env.insert("KIVORA_TEST_UPDATE_SCREENS", pictures);
        }
        QProcess old;
        old.setProcessEnvironment(env);
        old.setWorkingDirectory(t);
        old.start(installed + "/Contents/Linux/kivora", {});
        QVERIFY(old.waitForStarted());
        const QString channel = home.channel(KIVORA_APP_ID);
        // Reads the file anew on each call, so it can be polled; skipping empty parts drops the
        // one after the last newline.
        const auto probe = [&] { return QString::fromUtf8(readFile(t + "/probe")).split('\n', Qt::SkipEmptyParts); };

        if (!fault.isEmpty()) {
            QVERIFY2(waitFor([&] { return probe().contains("failed " + message); }, 60000),
                     qPrintable(probe().join('|')));
            // A failed update must not end the application. It is stopped only after this check,
            // and before the bundle is compared.
            QVERIFY(old.state() == QProcess::Running);
            proc::stop(&old);
            QCOMPARE(Seal::listing(installed), before);
            QVERIFY(!QFile::exists(installed + ".eski"));
            QCOMPARE(QDir(t + "/tmp").entryList({"kivora-guncelleme-*"}, QDir::Dirs), QStringList());
            return;
        }

        // The old instance quits by itself once the swap script runs;
        // reaping it lets the script see that it ended.
        QVERIFY2(old.waitForFinished(60000), qPrintable(probe().join('|')));
        QCOMPARE(old.exitCode(), 0);
        // The old instance found 9.9.9 and so has no reason to write this line; it comes from the
        // new one, which writes to the same probe file.
        QVERIFY2(waitFor([&] { return probe().count("upToDate") == 1; }, 60000), qPrintable(probe().join('|')));
        const qint64 next = proc::waitForAnswer(channel, 30000).value("pid").toInteger();
        QVERIFY(next > 0);
        QVERIFY(next != old.processId());
        QTest::qWait(300); // time for a second install to start, if it would
        // The first four lines are the old instance's, the last two the new one's. A second round
        // of installing would add lines and fail the comparison.
        QCOMPARE(probe(),
                 QStringList({"checking", "available 9.9.9", "downloading", "installing", "checking", "upToDate"}));
        if (screens::enabled()) {
            for (const char* face : {"available", "downloading", "installing"})
                QVERIFY2(QFile::exists(pictures + "/" + face + ".png"), face);
        }
        ::kill(pid_t(next), SIGTERM);
        // The swap script started this instance, not a QProcess here, so it is ended by signal and
        // watched by its pid.
        QVERIFY(waitFor([&] { return !alive(next); }, 10000));

        QCOMPARE(readFile(installed + "/Contents/Resources/marker-9.9.9"), QByteArray("yeni"));
        QVERIFY(readFile(installed + "/Contents/Info.plist").contains("<string>9.9.9</string>"));
        QVERIFY(Seal::verify(installed, testPublicKey()));
        QVERIFY(!QFile::exists(installed + ".eski"));
        QCOMPARE(QDir(t + "/tmp").entryList({"kivora-guncelleme-*"}, QDir::Dirs), QStringList());
        // The feed, the archive, then the new instance's feed: no second download.
        const QStringList log = server.log();
        QCOMPARE(log.size(), 3);
        QCOMPARE(log[0], "GET /surum.json Kivora/1.0.0");
        QVERIFY(log[1].startsWith("GET /Kivora.zip"));
        QCOMPARE(log[2], "GET /surum.json Kivora/9.9.9");
    }
};

KIVORA_TEST_MAIN(TestUpdateEndToEnd)
#include "update_e2e.moc"
