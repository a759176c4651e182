// One instance per user: a second launch hands its files to the running one
// and ends; a killed instance does not block the next start; only peers of
// our own user are heard, and messages are bounded.

#include "ProcessSupport.h"

#include "App/SingleInstance.h"
#include "Platform/Defaults/Defaults.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Opening.h"
#include "support/Tools.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QDir>
#include <QProcess>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <thread>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class TestSingleInstance : public QObject {
    Q_OBJECT

    QProcess* start(const proc::Home& home, const QStringList& args = {}) { return proc::start(this, home, args); }

    // The test build with a shorter wait for the running instance's answer
    // and prompts that stay up for a while (see main_testing.cpp).
    QProcess* startPatient(const proc::Home& home, const QStringList& args, int handOverMs, int promptMs)
    {
        auto* p = new QProcess(this);
        QProcessEnvironment env = home.environment();
        env.insert("KIVORA_TEST_HANDOVER_MS", QString::number(handOverMs));
        env.insert("KIVORA_TEST_PROMPT_MS", QString::number(promptMs));
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(home.dir.path());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(KIVORA_TESTING_BINARY), args);
        p->waitForStarted();
        return p;
    }

private slots:
    // What a launch hands over: the items (existing files made absolute, URL
    // texts as typed) and, apart, the names that are no regular file.
    void launchRequest_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("items"); // "{dir}" = the working folder
        QTest::addColumn<QStringList>("unreadable");
        QTest::newRow("relative file made absolute")
            << QStringList{"a.pdf"} << QStringList{"{dir}/a.pdf"} << QStringList{};
        QTest::newRow("dots taken out") << QStringList{"./sub/../a.pdf"} << QStringList{"{dir}/a.pdf"} << QStringList{};
        QTest::newRow("a missing file") << QStringList{"yok.pdf"} << QStringList{} << QStringList{"{dir}/yok.pdf"};
        QTest::newRow("an absolute missing path")
            << QStringList{"/nowhere/x.pdf"} << QStringList{} << QStringList{"/nowhere/x.pdf"};
        QTest::newRow("a folder") << QStringList{"sub/"} << QStringList{"{dir}/sub"} << QStringList{"{dir}/sub"};
        QTest::newRow("URL texts kept as typed")
            << QStringList{"kivora://islem?tur=ocr&dosya=%2Fx", "file:///tmp/a%20b.pdf"}
            << QStringList{"kivora://islem?tur=ocr&dosya=%2Fx", "file:///tmp/a%20b.pdf"} << QStringList{};
        QTest::newRow("options and empty text dropped")
            << QStringList{"", "-x", "--open-panel"} << QStringList{} << QStringList{};
    }

    void launchRequest()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, items);
        QFETCH(QStringList, unreadable);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("sub");
        QFile f(dir.filePath("a.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        for (QStringList* list : {&items, &unreadable})
            for (QString& e : *list)
                e.replace("{dir}", dir.path());
        QCOMPARE(LaunchRequest::normalize(args, dir.path()), items);
        QCOMPARE(LaunchRequest::unreadable(args, dir.path()), unreadable);
        // The message carries the unreadable names apart from the items.
        const QJsonObject m = LaunchRequest::message(items, false, false, unreadable);
        QCOMPARE(m.contains(QStringLiteral("unreadable")), !unreadable.isEmpty());
    }

    void startWithoutARuntimeFolderOfOurOwn()
    {
        // No XDG_RUNTIME_DIR, and the temporary folder's kivora-<uid> was
        // made by someone else: the start says so at once and ends.
        proc::Home home;
        QTemporaryDir tmp;
        const QString theirs = tmp.filePath(QStringLiteral("kivora-%1").arg(::getuid()));
        QVERIFY(QDir().mkdir(theirs));
        if (::getuid() == 0)
            QVERIFY(::chown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0);
        else
            QVERIFY(QFile::link(home.dir.path(), theirs + QStringLiteral("-x")) && QDir().rmdir(theirs) &&
                    QFile::rename(theirs + QStringLiteral("-x"), theirs));
        QProcess p;
        QProcessEnvironment env = home.environment();
        env.remove("XDG_RUNTIME_DIR");
        env.insert("TMPDIR", tmp.path());
        env.insert("KIVORA_TEST_PROMPT_MS", "200");
        p.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        p.start(QStringLiteral(KIVORA_TESTING_BINARY), {});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(clock.elapsed() < 6000, "the start waited for an instance that cannot be there");
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(theirs), qPrintable(err));
    }

    void secondLaunchHandsOver()
    {
        proc::Home home;
        const QString pdf = fixtures::write(fixtures::labelled({"A", "B"}), home.dir.filePath("a.pdf"));
        QImage png(20, 20, QImage::Format_RGB32);
        png.fill(Qt::red);
        QVERIFY(png.save(home.dir.filePath("b.png")));
        const QString channel = home.channel(Defaults::appId());

        QProcess* a = start(home);
        QVERIFY(a->waitForStarted());
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), QStringList{"home"});

        // Relative names, resolved against the second launch's folder.
        QProcess* second = start(home, {"a.pdf", "b.png"});
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(proc::kinds(proc::waitForAnswer(channel)), (QStringList{"document", "tool"}), 5000);
        const QJsonArray windows = proc::waitForAnswer(channel).value("windows").toArray();
        QCOMPARE(windows.at(0).toObject().value("file").toString(), pdf);
        QCOMPARE(windows.at(1).toObject().value("title").toString(), QStringLiteral("Resimden PDF'e"));

        // Killed without a chance to clean up: the next start takes over
        // the stale lock and socket.
        const qint64 firstPid = proc::waitForAnswer(channel).value("pid").toInteger();
        ::kill(pid_t(a->processId()), SIGKILL);
        QVERIFY(a->waitForFinished(5000));
        QProcess* b = start(home);
        const QJsonObject answer = proc::waitForAnswer(channel);
        QVERIFY(answer.value("ok").toBool());
        QVERIFY(answer.value("pid").toInteger() != firstPid);
        QCOMPARE(proc::kinds(answer), QStringList{"home"});
        proc::stop(b);
    }

    // A forwarded request whose question stays up longer than the launcher
    // waits: the launcher has its answer at once and ends; the running
    // instance lives on with its edited document and takes the next request.
    void forwardedPromptOutlastsTheLauncher_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("asked");
        QTest::newRow("unreadable file") << QStringList{"bozuk.pdf"} << "alert";
        QTest::newRow("locked file") << QStringList{"kilitli.pdf"} << "password";
        QTest::newRow("open panel") << QStringList{"--open-panel"} << "openFiles";
    }

    void forwardedPromptOutlastsTheLauncher()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, asked);
        const int handOverMs = 700, promptMs = 1500;
        proc::Home home;
        const QString a = fixtures::write(fixtures::labelled({"A"}), home.dir.filePath("a.pdf"));
        fixtures::write(fixtures::labelled({"C"}), home.dir.filePath("c.pdf"));
        tools::writeFile(home.dir.filePath("bozuk.pdf"), "%PDF-1.4 bu bir PDF değil");
        const QString plain = fixtures::write(fixtures::labelled({"K"}), home.dir.filePath("acik.pdf"));
        const tools::Result locked =
            tools::run("qpdf", {"--encrypt", "u", "o", "256", "--", plain, home.dir.filePath("kilitli.pdf")});
        QVERIFY2(locked.exitCode == 0, locked.err.constData());
        const QString channel = home.channel(Defaults::appId());

        QProcess* first = startPatient(home, {a}, handOverMs, promptMs);
        QTRY_COMPARE_WITH_TIMEOUT(proc::kinds(proc::waitForAnswer(channel)), QStringList{"document"}, 10000);
        QVERIFY(proc::ask(channel, {{"query", "edit"}}).value("ok").toBool());

        QElapsedTimer clock;
        clock.start();
        QProcess* second = startPatient(home, args, handOverMs, promptMs);
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        // Answered before the question was (the launcher does not wait for it).
        QVERIFY2(clock.elapsed() < promptMs, qPrintable(QString::number(clock.elapsed())));

        // Until the question went away (or the instance did).
        QElapsedTimer waited;
        waited.start();
        while (first->state() == QProcess::Running && waited.elapsed() < 10000 &&
               !proc::ask(channel, {{"query", "windows"}}, 500).value("asked").toArray().contains(QJsonValue(asked)))
            QTest::qWait(50);
        QVERIFY2(first->state() == QProcess::Running,
                 qPrintable(QString("the instance ended: status %1, code %2")
                                .arg(QString::number(first->exitStatus()), QString::number(first->exitCode()))));
        QVERIFY(proc::ask(channel, {{"query", "windows"}}).value("asked").toArray().contains(QJsonValue(asked)));
        QProcess* third = startPatient(home, {"c.pdf"}, handOverMs, promptMs);
        QVERIFY(third->waitForFinished(10000));
        QCOMPARE(third->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(proc::kinds(proc::waitForAnswer(channel)), (QStringList{"document", "document"}),
                                  5000);
        const QJsonArray windows = proc::waitForAnswer(channel).value("windows").toArray();
        QCOMPARE(windows.at(0).toObject().value("file").toString(), a);
        QVERIFY(windows.at(0).toObject().value("dirty").toBool());
        QVERIFY(!windows.at(1).toObject().value("dirty").toBool());
        QVERIFY(first->state() == QProcess::Running);
        proc::stop(first);
    }

    // Quitting while a file is being read: the instance ends normally, and
    // the document read meanwhile gets no window.
    void quitWhileAFileIsRead()
    {
        proc::Home home;
        const QString channel = home.channel(Defaults::appId());
        opening::SlowFile slow(home.dir.filePath("yavas.pdf"), fixtures::build(fixtures::labelled({"A", "B"})));
        QVERIFY(slow.made());
        QProcess* a = start(home);
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), QStringList{"home"});
        QVERIFY(proc::ask(channel, {{"query", "open"}, {"files", QJsonArray{slow.path()}}}).value("ok").toBool());
        QTRY_VERIFY(slow.beingRead());
        // Being read: no window yet.
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), QStringList{"home"});
        QVERIFY(proc::ask(channel, {{"query", "quit"}}).value("ok").toBool());
        QTest::qWait(200);
        slow.release();
        QVERIFY(a->waitForFinished(10000));
        QCOMPARE(a->exitStatus(), QProcess::NormalExit);
        QCOMPARE(a->exitCode(), 0);
        const QByteArray err = a->readAllStandardError();
        QVERIFY2(!err.contains("QWidget") && !err.contains("QObject"), err.constData());
    }

    // The running instance stopped for longer than a launcher waits: the
    // launcher gives up, and the request it wrote is carried out once.
    void stoppedInstanceTakesTheRequestOnce()
    {
        const int handOverMs = 500;
        proc::Home home;
        tools::writeFile(home.dir.filePath("config/" + Defaults::appId() + ".conf"),
                         "[General]\nguncellemeOtomatik=false\n");
        fixtures::write(fixtures::labelled({"A"}), home.dir.filePath("a.pdf"));
        const QString channel = home.channel(Defaults::appId());
        QProcess* first = startPatient(home, {}, handOverMs, 1);
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), QStringList{"home"});

        ::kill(pid_t(first->processId()), SIGSTOP);
        QProcess* launcher = startPatient(home, {"--job", "sikistir", "a.pdf"}, handOverMs, 1);
        // Long enough for a launcher that tries again to have done so.
        const bool ended = launcher->waitForFinished(3 * handOverMs + 1500);
        ::kill(pid_t(first->processId()), SIGCONT);
        QVERIFY(ended || launcher->waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.dir.filePath("a-kucuk.pdf")), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(proc::kinds(proc::waitForAnswer(channel)), (QStringList{"home", "jobs"}), 5000);
        // A second job would have written its result by now too.
        QTest::qWait(500);
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), (QStringList{"home", "jobs"}));
        QCOMPARE(QDir(home.dir.path()).entryList({"*.pdf"}, QDir::Files), (QStringList{"a-kucuk.pdf", "a.pdf"}));
        proc::stop(first);
    }

    void oversizedAndMalformedMessagesAreDropped()
    {
        QTemporaryDir dir;
        SingleInstance server(dir.path());
        QVERIFY(server.claim());
        QSignalSpy received(&server, &SingleInstance::received);

        for (const QByteArray& raw :
             {QByteArray("\x7f\xff\xff\xff", 4) + QByteArray(64, 'x'),
              QByteArray("\0\0\0\x05", 4) + QByteArray("[1,2]"), QByteArray("\0\0\0\x03", 4) + QByteArray("{{{")}) {
            QLocalSocket s;
            s.connectToServer(server.socketPath());
            QVERIFY(s.waitForConnected(2000));
            s.write(raw);
            s.flush();
            QTRY_COMPARE_WITH_TIMEOUT(s.state(), QLocalSocket::UnconnectedState, 3000);
        }
        QCOMPARE(received.size(), 0);

        // A well-formed one is heard and answered (the sender blocks, so it
        // runs on a thread of its own).
        QJsonObject answer;
        std::thread sender([&] { answer = SingleInstance::send(dir.path(), LaunchRequest::message({}, false, true)); });
        QTRY_COMPARE(received.size(), 1);
        QTest::qWait(100);
        sender.join();
        QVERIFY(answer.value("ok").toBool());
    }

    void secondClaimFailsWhileTheFirstLives()
    {
        QTemporaryDir dir;
        SingleInstance first(dir.path());
        QVERIFY(first.claim());
        SingleInstance second(dir.path());
        QVERIFY(!second.claim());
    }

    void peersOfAnotherUserAreRefused()
    {
        if (::getuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("needs root and setpriv to connect as another user");
        QTemporaryDir dir;
        SingleInstance server(dir.path());
        QVERIFY(server.claim());
        // Open the way on purpose, so that only the peer check stands.
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        ::chmod(QFile::encodeName(server.socketPath()).constData(), 0777);
        QSignalSpy received(&server, &SingleInstance::received);

        QProcess client;
        client.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                                 QCoreApplication::applicationFilePath(), "--client", server.socketPath()});
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QProcess::NotRunning, 8000);
        // Connected and sent, but heard nothing back.
        QCOMPARE(client.exitCode(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(received.size(), 0);
    }
};

// With "--client <socket>": connects, sends a request and exits 0 when the
// other side hung up without an answer, before or after the request (run as
// another user by the test).
int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--client") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        ::strncpy(addr.sun_path, argv[2], sizeof addr.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            return 4;
        const QByteArray frame = SingleInstance::frame(LaunchRequest::message({"/etc/passwd"}, false, false));
        // The server may hang up before the request is written (it checks
        // the peer as soon as it accepts): that is a refusal too.
        ::signal(SIGPIPE, SIG_IGN);
        if (::write(fd, frame.constData(), size_t(frame.size())) != frame.size())
            return errno == EPIPE || errno == ECONNRESET ? 0 : 5;
        char c;
        return ::read(fd, &c, 1) <= 0 ? 0 : 6;
    }
    isolation::setUp();
    QApplication app(argc, argv);
    TestSingleInstance tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_singleinstance.moc"
