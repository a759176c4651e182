// The automation hook: each command on a generated three-page document and
// the state it leaves, the gate (test mode and the process's opt-in folder;
// other users' messages dropped; files written only inside the folder), and
// the whole application driven over a private session bus with dbus-send.

#include "AppTestSupport.h"
#include "ProcessSupport.h"

#include "App/TestHook.h"
#include "Platform/Defaults/Defaults.h"
#include "Platform/TestGate/TestGate.h"
#include "Signatures/Signatures.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Tools.h"

#include <QDialog>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace {

// An unreadable or missing file and broken JSON both end as an empty object, so callers can poll
// while an instance is still starting: value("sayfa").toInt() is simply 0 until the first state is
// there.
QJsonObject readState(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Numbers pass through double, so 90 comes out as "90" and a list of turns as "0,90,0". A value
// that is no array gives an empty text, because toArray() is then empty.
QString joined(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& x : v.toArray())
        out.append(x.isString() ? x.toString() : QString::number(x.toDouble()));
    return out.join(QLatin1Char(','));
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share the files, the stored
// signature and the process-wide gate. gateClosed() ends with test mode on and the folder set to
// m_optIn, and the later slots start from there. Keep it ahead of them, and restore that state in
// any slot that changes it.
class TestTestHook : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Written once by initTestCase() and then shared by the rows, so a command that saved over one
    // of these files would change what later rows open.
    QString m_three, m_sensitive, m_optIn;

    // The probe of a row: what it reads after the commands ran.
    static QString probe(const QString& what, apptest::Windows& w)
    {
        // Null once the last window is gone, as after the "kapat" row, whose probe only counts
        // windows. The stamp probe needs an open document.
        DocModel* doc = w.wm->key();
        const QJsonObject s = TestHook::state();
        if (what == QLatin1String("selection")) {
            // The selection holds zero-based page indexes in no promised order, hence the sort
            // before comparing. "sec:1,3" therefore reads back as "0,2".
            QList<int> sel = doc ? doc->selection().values() : QList<int>{};
            std::sort(sel.begin(), sel.end());
            QStringList out;
            for (int i : sel)
                out.append(QString::number(i));
            return out.join(QLatin1Char(','));
        }
        // Reads the first stamp found as "x,y width", for example "200,120 150". An empty text
        // means that no stamp was placed.
        if (what == QLatin1String("stamp")) {
            for (const PdfAnnotationPtr& a : doc->allAnnotations())
                if (dynamic_cast<StampAnnotation*>(a.get()))
                    return QStringLiteral("%1,%2 %3")
                        .arg(a->bounds().x())
                        .arg(a->bounds().y())
                        .arg(a->bounds().width());
            return {};
        }
        if (what == QLatin1String("keys"))
            return s.keys().join(QLatin1Char(','));
        if (what == QLatin1String("windows"))
            return QString::number(w.wm->documentWindows().size());
        // Any other name is taken as a key of the hook's state and turned into text by its JSON
        // type. A missing key and an empty array both read as "", so an expected "" does not tell
        // the two apart.
        const QJsonValue v = s.value(what);
        if (v.isArray())
            return joined(v);
        if (v.isBool())
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        if (v.isDouble())
            return QString::number(v.toDouble());
        return v.toString();
    }

private slots:
    void initTestCase()
    {
        m_three = fixtures::write(fixtures::labelled({"A", "B", "C"}), m_dir.filePath("uc.pdf"));
        fixtures::Document sensitive = fixtures::labelled({"X"});
        // Two separate pieces of personal data, a mail address and an IBAN, which is why the
        // "karart" rows expect exactly two marks.
        sensitive.pages[0].text = QStringLiteral("E-posta: ada@ornek.com.tr\nIBAN: TR33 0006 1005 1978 6457 8413 26");
        m_sensitive = fixtures::write(sensitive, m_dir.filePath("hassas.pdf"));
        // The opt-in folder lies inside m_dir, so "../disari.pdf" points to a folder that exists
        // and can be written. A file missing there shows a refusal and not a failed write.
        m_optIn = m_dir.filePath("deneme");
        QDir().mkpath(m_optIn);
        // The "imza" rows need a stored signature to stamp, and withoutADocumentOnlyFourKeys()
        // counts on there being exactly one.
        QImage ink(300, 100, QImage::Format_ARGB32);
        ink.fill(Qt::black);
        QVERIFY(Signatures::shared().save(ink));
    }

    // Off unless both test mode and the opt-in are there: no state file.
    void gateClosed()
    {
        Defaults& d = Defaults::shared();
        // A state file left in place would make the two checks for its absence fail for the wrong
        // reason.
        QFile::remove(TestHook::stateFile());
        d.setValue(QStringLiteral("testModu"), true);
        TestGate::setFolder(QString()); // this process was given no folder
        TestHook::installIfEnabled();
        QVERIFY(!QFileInfo::exists(TestHook::stateFile()));
        // The other half of the gate: the folder is given now, but test mode is off. Only the
        // third try has both.
        d.setValue(QStringLiteral("testModu"), false);
        TestGate::setFolder(m_optIn);
        TestHook::installIfEnabled();
        QVERIFY(!QFileInfo::exists(TestHook::stateFile()));
        d.setValue(QStringLiteral("testModu"), true);
        TestHook::installIfEnabled();
        QVERIFY(QFileInfo::exists(TestHook::stateFile()));
        // Qt's permission flags are hexadecimal digits, not octal ones: 0x0070 is the group and
        // 0x0007 the others. No bit may be left in either.
        QCOMPARE(QFileInfo(TestHook::stateFile()).permissions() & 0x0077, QFileDevice::Permissions());
        // The process id in the name keeps instances that share a runtime folder from writing over
        // each other's state; endToEnd() builds the same name from the child's id.
        QCOMPARE(TestHook::stateFile(),
                 qEnvironmentVariable("XDG_RUNTIME_DIR") + "/kivora-durum-" + QString::number(::getpid()) + ".json");
    }

    void commands_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("expected");
        const QString three = QStringLiteral("three");
        // The first command moves away from page 1, so that the fall back to it when no number is
        // given can be seen.
        QTest::newRow("sayfa") << three << QStringList{"sayfa:3", "sayfa"} << "gecerli"
                               << "1";
        QTest::newRow("sayfa:2") << three << QStringList{"sayfa:2"} << "gecerli"
                                 << "2";
        // The blank makes " 2" no number. The result is page 1, neither page 2 nor the page 3
        // shown before.
        QTest::newRow("sayfa: not a number") << three << QStringList{"sayfa:3", "sayfa: 2"} << "gecerli"
                                             << "1";
        QTest::newRow("sec:1,3") << three << QStringList{"sec:1,3"} << "selection"
                                 << "0,2";
        // Each part of the list is judged by itself: " 3" is dropped for its blank while "1" still
        // counts.
        QTest::newRow("sec:1, 3") << three << QStringList{"sec:1, 3"} << "selection"
                                  << "0";
        // Pages count from 1 here and the document has three, so 0 and 9 both fall outside and
        // nothing is selected.
        QTest::newRow("sec:0,9") << three << QStringList{"sec:0,9"} << "selection"
                                 << "";
        QTest::newRow("sec empties") << three << QStringList{"sec:1,2", "sec"} << "selection"
                                     << "";
        // Parts that are no number are dropped before the places are given out: "abc" goes, 200
        // moves up to be x, and y takes its default of 120.
        QTest::newRow("imza:abc,200") << three << QStringList{"imza:abc,200"} << "stamp"
                                      << "200,120 150";
        QTest::newRow("imza defaults") << three << QStringList{"imza"} << "stamp"
                                       << "360,120 150";
        // Unlike "abc", these do parse as numbers but are not finite, and then no stamp is placed
        // at all. The next row shows that one such value is enough.
        QTest::newRow("imza:nan,inf") << three << QStringList{"imza:nan,inf"} << "stamp"
                                      << "";
        QTest::newRow("imza:10,-inf") << three << QStringList{"imza:10,-inf"} << "stamp"
                                      << "";
        // 1e999 is too large for a double and counts as no number, not as infinity. It is dropped
        // like "abc", which leaves 5 as x.
        QTest::newRow("imza:1e999,5") << three << QStringList{"imza:1e999,5"} << "stamp"
                                      << "5,120 150";
        // With nothing selected the turn applies to the current page, here the second of three.
        QTest::newRow("sag") << three << QStringList{"sayfa:2", "sag"} << "donmeler"
                             << "0,90,0";
        QTest::newRow("sil") << three << QStringList{"sec:1,2", "sil"} << "sayfa"
                             << "1";
        QTest::newRow("arac") << three << QStringList{"arac:redact"} << "arac"
                              << "redact";
        // Tool names are compared with their case; an unknown one leaves the tool at "select".
        QTest::newRow("arac unknown") << three << QStringList{"arac:Redact"} << "arac"
                                      << "select";
        QTest::newRow("not") << three << QStringList{"not:Merhaba"} << "eklentiler"
                             << "Text:PDFAnnotation";
        QTest::newRow("vurgula") << three << QStringList{"vurgula:A"} << "eklentiler"
                                 << "Highlight:PDFAnnotation";
        // The search minds the case: the page carries "A", so "a" finds nothing and adds no
        // highlight.
        QTest::newRow("vurgula: case") << three << QStringList{"vurgula:a"} << "eklentiler"
                                       << "";
        QTest::newRow("changed") << three << QStringList{"not:x"} << "degisti"
                                 << "true";
        QTest::newRow("karart") << "sensitive" << QStringList{"karart"} << "eklentiler"
                                << "Square:RedactionMark,Square:RedactionMark";
        QTest::newRow("karart count") << "sensitive" << QStringList{"karart"} << "karartma"
                                      << "2";
        // The single page of the other file joins the three that are there.
        QTest::newRow("ekle") << three << QStringList{"ekle:" + m_sensitive} << "sayfa"
                              << "4";
        // The document has unsaved changes, yet the window closes without a question; commands()
        // checks that no prompt came up.
        QTest::newRow("kapat on a changed document") << three << QStringList{"not:x", "kapat"} << "windows"
                                                     << "0";
        // Neither an unknown name nor an empty text does anything: the document stays open on its
        // first page.
        QTest::newRow("unknown command") << three << QStringList{"yok:1", ""} << "gecerli"
                                         << "1";
    }

    void commands()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, commands);
        QFETCH(QString, probe);
        QFETCH(QString, expected);
        // Fresh windows for each row, so pages, turns and marks of one row do not reach the next.
        apptest::Windows w;
        QVERIFY(opening::open(*w.wm, {file == QLatin1String("three") ? m_three : m_sensitive}));
        QVERIFY(w.wm->key());
        for (const QString& c : commands)
            TestHook::run(c);
        apptest::settle();
        // The fetched column is also called probe and hides the method, hence the this->.
        QCOMPARE(this->probe(probe, w), expected);
        QVERIFY(w.prompts.questions.isEmpty()); // nothing asked
        QVERIFY(w.prompts.alerts.isEmpty());
    }

    // "farkli" writes only inside the opt-in folder; a ":" in the path
    // stays (only the first one splits).
    void saveAs_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("written");
        QTest::newRow("inside, with a colon") << "x:y.pdf" << true;
        QTest::newRow("outside") << "../disari.pdf" << false;
        QTest::newRow("through a link") << "bag/a.pdf" << false;
    }

    void saveAs()
    {
        QFETCH(QString, path);
        QFETCH(bool, written);
        TestGate::setFolder(m_optIn);
        // The link leads out of the opt-in folder to its parent. From the second row on it exists
        // already and the call fails, which does no harm, so its result is not checked.
        QFile::link(m_dir.path(), m_optIn + "/bag");
        apptest::Windows w;
        QVERIFY(opening::open(*w.wm, {m_three}));
        // Makes the document changed first; otherwise "degisti" being false after the save would
        // prove nothing.
        TestHook::run("sag");
        // Only the expected path is cleaned. The command gets the raw one, ".." included, so that
        // the hook has to resolve it itself.
        const QString target = QDir::cleanPath(m_optIn + "/" + path);
        TestHook::run("farkli:" + m_optIn + "/" + path);
        // Saving goes on after run() returns, so the file can be looked for only once it is over.
        // After a refusal there is nothing to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(!w.wm->key()->isSaving(), 10000);
        apptest::settle();
        QCOMPARE(QFileInfo::exists(target), written);
        if (written) {
            QVERIFY(tools::qpdfCheck(target));
            QCOMPARE(TestHook::state().value("dosya").toString(), target);
            QCOMPARE(TestHook::state().value("degisti").toBool(), false);
        } else {
            // A refused save leaves the document tied to its old file. The second check looks at
            // the place the link leads to.
            QCOMPARE(TestHook::state().value("dosya").toString(), m_three);
            QVERIFY(!QFileInfo::exists(m_dir.filePath("a.pdf")));
        }
    }

    void withoutADocumentOnlyFourKeys()
    {
        apptest::Windows w;
        // Both commands need a document and there is none: they must pass without effect.
        TestHook::run("sayfa:2");
        TestHook::run("kaydet");
        // QJsonObject returns its keys sorted, so the order of this list is fixed.
        QCOMPARE(TestHook::state().keys(), (QStringList{"hizliEylem", "imzaSayisi", "onPencere", "pencereler"}));
        QCOMPARE(TestHook::state().value("imzaSayisi").toInt(), 1);
        TestHook::dump();
        QFile f(TestHook::stateFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(f.readAll()).object().keys().size(), 4);
    }

    void windowsAndTheirTitles()
    {
        apptest::Windows w;
        QVERIFY(opening::open(*w.wm, {m_three}));
        TestHook::run("not:x"); // dirty: the title's mark stays out
        TestHook::run("baslangic");
        apptest::settle();
        const QStringList titles = TestHook::state().value("pencereler").toVariant().toStringList();
        QVERIFY2(titles.contains(QStringLiteral("uc")), qPrintable(titles.join("|")));
        // "[*]" is Qt's placeholder for the changed mark in a window title; it must not reach the
        // reported titles.
        for (const QString& t : titles)
            QVERIFY(!t.contains(QLatin1String("[*]")));
    }

    // From another user: dropped. Ours: run (after the event loop turns).
    void otherUsersAreDropped()
    {
        apptest::Windows w;
        QVERIFY(opening::open(*w.wm, {m_three}));
        // Any id other than our own will do. The page is checked after settling, since a delivered
        // command runs later and would not have shown yet.
        TestHook::deliver("sayfa:3", ::getuid() + 1);
        apptest::settle();
        QCOMPARE(w.wm->key()->currentPage(), 0);
        TestHook::deliver("sayfa:3", ::getuid());
        apptest::settle();
        // currentPage() counts from 0, so page 3 of the command is 2 here.
        QCOMPARE(w.wm->key()->currentPage(), 2);
    }

    // While a modal dialog is up commands wait, then run in order.
    void queuedWhileModal()
    {
        apptest::Windows w;
        QVERIFY(opening::open(*w.wm, {m_three}));
        QDialog modal;
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        QCOMPARE(QApplication::activeModalWidget(), &modal);
        TestHook::deliver("sayfa:3", ::getuid());
        TestHook::deliver("sag", ::getuid());
        // Time enough for a command that did not wait for the dialog to have run.
        QTest::qWait(300);
        QCOMPARE(w.wm->key()->currentPage(), 0);
        modal.close();
        // The turns prove the order: page 3 is shown first and then turned. The other way round
        // would have turned page 1 and given "90,0,0".
        QTRY_COMPARE_WITH_TIMEOUT(joined(TestHook::state().value("donmeler")), QStringLiteral("0,0,90"), 3000);
        QCOMPARE(w.wm->key()->currentPage(), 2);
    }

    // The real application over a private session bus.
    void endToEnd()
    {
        if (QStandardPaths::findExecutable("dbus-run-session").isEmpty() ||
            QStandardPaths::findExecutable("dbus-send").isEmpty())
            QSKIP("dbus-run-session or dbus-send is missing");
        // One bus for every instance: a session that runs a shell, which
        // writes the bus address and then waits.
        QTemporaryDir bus;
        QProcess session;
        // The path after the script becomes $0 of the shell, which spares quoting it. exec puts
        // sleep in the shell's place, and the bus lasts as long as that process: the test has to
        // be done with it within 60 seconds.
        session.start(
            "dbus-run-session",
            {"--", "sh", "-c", "echo \"$DBUS_SESSION_BUS_ADDRESS\" > \"$0/adres\"; exec sleep 60", bus.path()});
        QVERIFY(session.waitForStarted());
        // The shell creates the file before it writes to it, so its size is awaited and not its
        // mere existence.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(bus.filePath("adres")).size() > 0, 5000);
        QFile a(bus.filePath("adres"));
        a.open(QIODevice::ReadOnly);
        const QString address = QString::fromUtf8(a.readAll()).trimmed();

        // The two halves of the gate reach the child by different ways, test mode through its
        // settings file and the opt-in through --test-dir, so each can be left out alone.
        auto launch = [&](proc::Home& home, bool testMode, bool optIn) {
            tools::writeFile(home.dir.filePath("config/" + Defaults::appId() + ".conf"),
                             QByteArray("[General]\nguncellemeOtomatik=false\ntestModu=") +
                                 (testMode ? "true" : "false") + "\n");
            QDir().mkpath(home.dir.filePath("deneme"));
            auto* p = new QProcess(this);
            QProcessEnvironment env = home.environment();
            env.insert("DBUS_SESSION_BUS_ADDRESS", address);
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QStringList args;
            if (optIn)
                args << "--test-dir" << home.dir.filePath("deneme");
            args << m_three;
            p->start(QStringLiteral(KIVORA_TESTING_BINARY), args);
            return p;
        };
        auto stateOf = [](proc::Home& home, QProcess* p) {
            return readState(home.dir.filePath("runtime/kivora-durum-" + QString::number(p->processId()) + ".json"));
        };
        // A signal goes to everyone listening on the bus, so one call reaches all instances. A
        // failed check in here leaves only the lambda: the test is marked as failed but runs on.
        auto send = [&](const QString& command) {
            QProcess s;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("DBUS_SESSION_BUS_ADDRESS", address);
            s.setProcessEnvironment(env);
            s.start("dbus-send",
                    {"--session", "--type=signal", "/kivora", Defaults::appId() + ".deneme", "string:" + command});
            QVERIFY(s.waitForFinished(5000));
            QCOMPARE(s.exitCode(), 0);
        };

        proc::Home one, two, off, noOptIn;
        QProcess* first = launch(one, true, true);
        QProcess* second = launch(two, true, true);
        QProcess* closed = launch(off, false, true);
        QProcess* unasked = launch(noOptIn, true, false);
        // A failed check returns from the test at once, and this destructor still ends the
        // children. It is declared after the homes and the session and so runs before they are
        // destroyed; the applications are stopped before their bus.
        struct Stop {
            QList<QProcess*> all;
            QProcess* session;
            ~Stop()
            {
                for (QProcess* p : all)
                    proc::stop(p);
                session->kill();
                session->waitForFinished(5000);
            }
        } stopAll{{first, second, closed, unasked}, &session};
        QElapsedTimer clock;
        for (QProcess* p : {first, second, closed, unasked})
            QVERIFY(p->waitForStarted());
        // "sayfa" is the number of pages and "gecerli" the current one, counted from 1. Reaching 3
        // means that the document is open. The first wait is longer, as it covers the start of all
        // four processes.
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(one, first).value("sayfa").toInt(), 3, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(two, second).value("sayfa").toInt(), 3, 10000);
        // The launch sweep of settings windows starts with the first state.
        clock.restart();
        QCOMPARE(stateOf(one, first).value("gecerli").toInt(), 1);
        // Both closed ones are up (they answer on their channel) and wrote nothing.
        for (auto* h : {&off, &noOptIn})
            QVERIFY(!proc::waitForAnswer(h->channel(Defaults::appId())).isEmpty());

        send("sayfa:2");
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(one, first).value("gecerli").toInt(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(two, second).value("gecerli").toInt(), 2, 5000);
        send("sag");
        QTRY_COMPARE_WITH_TIMEOUT(joined(stateOf(one, first).value("donmeler")), QStringLiteral("0,90,0"), 5000);
        // A number instead of a string reads as its text.
        {
            QProcess s;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("DBUS_SESSION_BUS_ADDRESS", address);
            s.setProcessEnvironment(env);
            // "5" is no command and must change nothing; the "sayfa:3" that follows shows that the
            // instance still listens.
            s.start("dbus-send", {"--session", "--type=signal", "/kivora", Defaults::appId() + ".deneme", "int32:5"});
            QVERIFY(s.waitForFinished(5000));
        }
        send("sayfa:3");
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(one, first).value("gecerli").toInt(), 3, 5000);
        send("sec:1,3");
        send("sag");
        // Page 2 was turned before, and now the selected pages 1 and 3 follow. Had the turn gone
        // to the current page, page 3, the first would still be 0.
        QTRY_COMPARE_WITH_TIMEOUT(joined(stateOf(one, first).value("donmeler")), QStringLiteral("90,90,90"), 5000);
        // The settings window, asked for once the launch sweep is over.
        while (clock.elapsed() < 3500)
            QTest::qWait(100);
        send("ayarlar");
        QTRY_VERIFY2_WITH_TIMEOUT(stateOf(one, first).value("pencereler").toVariant().toStringList().contains("Genel"),
                                  qPrintable(joined(stateOf(one, first).value("pencereler"))), 5000);
        for (auto* h : {&off, &noOptIn}) {
            // Looks for any state file, whatever the process id, and does so last, so that neither
            // the start nor any of the signals sent can have made one.
            QDirIterator it(h->dir.filePath("runtime"), {"kivora-durum-*"}, QDir::Files);
            QVERIFY(!it.hasNext());
        }
    }
};

KIVORA_TEST_MAIN(TestTestHook)
#include "tst_testhook.moc"
