// The interface language: the stored override as a new process reads it,
// the layout direction it gives, the picker, and the relaunch.

#include "AppTestSupport.h"
#include "ProcessSupport.h"

#include "App/AppLanguage.h"
#include "App/LanguagePicker.h"
#include "App/QuitPath.h"
#include "Platform/Defaults/Defaults.h"

#include "support/Isolation.h"
#include "support/Screens.h"

#include <QComboBox>
#include <QDirIterator>
#include <QTest>

#include <csignal>
#include <cstdio>

// Checks the interface language by crossing a process border: a slot stores an override with
// AppLanguage::set, then child() starts this same binary with a mode argument, and main() in that
// child prints one value and returns before any test is run. The two processes share state through
// the stored settings, so the write has to come before the child starts. The picker slots stay in
// this process, where scripted prompts and counting stubs stand in for the question, the restart
// and the exit. The last slot copies a real program into an awkward path and relaunches it over
// its channel.
class TestLanguage : public QObject {
    Q_OBJECT

    // Runs this test binary as a child that prints what a new process reads.
    static QString child(const QString& mode, const QString& language = QString())
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_MESSAGES outrank LANG, so values inherited from the caller's shell would
        // colour the child's answer. With both gone and LANG fixed, LANGUAGE is what varies from
        // call to call.
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        env.insert("LANG", "C.UTF-8");
        // Null and empty differ here: QString() removes the variable, while "" would set it to an
        // empty value.
        if (language.isNull())
            env.remove("LANGUAGE");
        else
            env.insert("LANGUAGE", language);
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {mode});
        // A child that fails to start also ends up here. The marker matches no expected value, so
        // the comparison in the calling slot fails with a readable text.
        if (!p.waitForFinished(10000))
            return QStringLiteral("<timeout>");
        // Trimming drops the newline main() prints, so an empty answer compares equal to
        // QString().
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Processes whose program is `path`.
    static int processesOf(const QString& path)
    {
        int n = 0;
        QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            // An entry of /proc that is no process, or whose link can't be read, gives an empty
            // target and is not counted.
            const QString exe = QFile::symLinkTarget(it.next() + QStringLiteral("/exe"));
            if (exe == path)
                ++n;
        }
        return n;
    }

private slots:
    void storedOverrideInANewProcess_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("hasKey");
        QTest::newRow("German") << "de"
                                << "de"
                                << "yes";
        QTest::newRow("simplified Chinese") << "zh-Hans"
                                            << "zh-Hans"
                                            << "yes";
        QTest::newRow("system language removes the key") << ""
                                                         << ""
                                                         << "no";
    }

    void storedOverrideInANewProcess()
    {
        QFETCH(QString, code);
        QFETCH(QString, current);
        QFETCH(QString, hasKey);
        // Another language is stored first so that the second call has something to replace. In
        // the row with the empty code, "ru" must disappear; with nothing stored before, "no" would
        // prove nothing.
        AppLanguage::set(QStringLiteral("ru"));
        AppLanguage::set(code);
        // No sync() is called in between: what set() stored must already be visible to another
        // process.
        QCOMPARE(child("--current"), current);
        QCOMPARE(child("--has-key"), hasKey);
    }

    void emptyListStoredReadsAsSystem()
    {
        // Written directly through Defaults, because set() with an empty code removes the key.
        // Here the key exists and holds a list with no entries.
        Defaults::shared().setValue(QStringLiteral("AppleLanguages"), QStringList());
        Defaults::shared().sync();
        QCOMPARE(child("--current"), QString());
        AppLanguage::set(QString());
    }

    void direction_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("language"); // LANGUAGE; null: unset
        QTest::addColumn<QString>("direction");
        QTest::newRow("Arabic chosen") << "ar" << QString() << "rtl";
        QTest::newRow("German chosen") << "de" << QString() << "ltr";
        // An empty stored value leaves the choice to LANGUAGE, a list split by colons in order of
        // preference: "ar" comes before "en", so the result is "rtl".
        QTest::newRow("Arabic system language") << ""
                                                << "ar:en"
                                                << "rtl";
        QTest::newRow("a language we do not offer") << ""
                                                    << "fr"
                                                    << "ltr";
        QTest::newRow("no system languages") << "" << QString() << "ltr";
        // LANGUAGE=ar alone would give "rtl", so "ltr" shows that the stored "tr" was used.
        QTest::newRow("chosen wins over the system") << "tr"
                                                     << "ar"
                                                     << "ltr";
    }

    void direction()
    {
        QFETCH(QString, stored);
        QFETCH(QString, language);
        QFETCH(QString, direction);
        AppLanguage::set(stored);
        QCOMPARE(child("--direction", language), direction);
        AppLanguage::set(QString());
    }

    void preferredFallsBackToTurkish()
    {
        AppLanguage::set(QString());
        // Three cases of matching: "fr" has no match and gives "tr", "zh_CN" maps to a script
        // code, and "de_AT:en" drops the region and takes its first entry.
        QCOMPARE(child("--preferred", "fr"), QStringLiteral("tr"));
        QCOMPARE(child("--preferred", "zh_CN"), QStringLiteral("zh-Hans"));
        QCOMPARE(child("--preferred", "de_AT:en"), QStringLiteral("de"));
    }

    void picker()
    {
        apptest::ScriptedPrompts prompts;
        ScopedPrompts scoped(&prompts);
        // The stubs below capture both counters by reference, so they must be replaced before this
        // slot returns.
        int successors = 0, exits = 0;
        QuitPath::setSuccessorStarter([&] {
            ++successors;
            return true;
        });
        QuitPath::setExitFunction([&](int) { ++exits; });
        AppLanguage::set(QString());

        LanguagePicker picker;
        picker.resize(500, picker.sizeHint().height());
        QCOMPARE(picker.picker()->itemText(0), QStringLiteral("Sistem dili"));
        QCOMPARE(picker.picker()->count(), 9);
        QCOMPARE(picker.picker()->currentIndex(), 0);
        QCOMPARE(picker.picker()->width(), 170);
        screens::save(&picker, QStringLiteral("language-picker"));

        // English, then "Sonra": stored, asked once, nothing restarts.
        prompts.answers = {1};
        // The answer is queued beforehand because the question comes while the index changes,
        // without a turn of the event loop. Answer 1 stores the choice but leaves successors at 0.
        picker.picker()->setCurrentIndex(picker.picker()->findData(QStringLiteral("en")));
        QCOMPARE(Defaults::shared().strictStringList(QStringLiteral("AppleLanguages")), QStringList{"en"});
        QCOMPARE(prompts.questionMessages(), QStringList{"Yeni dil, Kivora yeniden açılınca geçerli olur."});
        QCOMPARE(successors, 0);
        // The same entry again asks nothing.
        picker.picker()->setCurrentIndex(picker.picker()->findData(QStringLiteral("en")));
        // QComboBox signals no change when the index stays the same, so the running total is still
        // 1. The next real change makes it 2.
        QCOMPARE(prompts.questionMessages().size(), 1);
        // The system language, then "Şimdi Yeniden Aç": the key goes, and
        // the quit path ends this process and starts the next.
        prompts.answers = {0};
        picker.picker()->setCurrentIndex(0);
        QVERIFY(!Defaults::shared().contains(QStringLiteral("AppleLanguages")));
        QCOMPARE(prompts.questionMessages().size(), 2);
        QCOMPARE(successors, 1);
        // The exit function is a counter here, so the slot carries on after the "exit".
        QCOMPARE(exits, 1);

        // A quit that the user cancels starts nothing.
        QuitPath::setWalker([](std::function<void(bool)> answer) { answer(false); });
        AppLanguage::relaunch();
        // Both counters keep their value from the step before; a 2 would mean the cancelled quit
        // went on.
        QCOMPARE(successors, 1);
        QCOMPARE(exits, 1);
        QuitPath::setWalker({});
        QuitPath::setSuccessorStarter({});
        QuitPath::setExitFunction([](int c) { QCoreApplication::exit(c); });
    }

    void pickerRightToLeft()
    {
        LanguagePicker picker;
        picker.setLayoutDirection(Qt::RightToLeft);
        picker.resize(500, picker.sizeHint().height());
        picker.show();
        // Showing the widget and running pending events puts the mirrored layout in place before
        // its geometry is read. At a width of 500, the pop-up's right edge must lie below 250.
        QCoreApplication::processEvents();
        // Mirrored: the badge at the right, the pop-up at the left.
        QVERIFY(picker.picker()->geometry().right() < picker.width() / 2);
        screens::save(&picker, QStringLiteral("language-picker-rtl"));
    }

    void relaunchFromAPathWithSpaces()
    {
        proc::Home home;
        // A blank and an apostrophe would each split or break a command line that was pasted
        // together without quoting.
        const QString folder = home.dir.filePath("dir with space/it's here");
        QVERIFY(QDir().mkpath(folder));
        // Running a private copy lets processesOf() count this slot's processes without picking up
        // others started from the original binary.
        const QString copy = folder + "/kivora-testing";
        QVERIFY(QFile::copy(QStringLiteral(KIVORA_TESTING_BINARY), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(QStringLiteral(KIVORA_TESTING_BINARY))));
        const QString channel = home.channel(Defaults::appId());

        QProcess first;
        first.setProcessEnvironment(home.environment());
        first.start(copy, {});
        QVERIFY(first.waitForStarted());
        const qint64 firstPid = proc::waitForAnswer(channel).value("pid").toInteger();
        QVERIFY(firstPid > 0);
        QVERIFY(proc::ask(channel, {{"query", "relaunch"}}).value("ok").toBool());
        // Both processes use the same channel, so the first must be gone before the next answer is
        // awaited; otherwise the reply could still be the old one's.
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitCode(), 0);
        const QJsonObject answer = proc::waitForAnswer(channel);
        const qint64 next = answer.value("pid").toInteger();
        QVERIFY(next > 0);
        QVERIFY(next != firstPid);
        // Exactly one is left: the first has ended and a single successor runs. No QProcess here
        // owns that successor, so it is killed by its pid.
        QCOMPARE(processesOf(copy), 1);
        ::kill(pid_t(next), SIGKILL);
    }
};

int main(int argc, char** argv)
{
    // A single argument with two dashes selects child mode. This branch returns before
    // isolation::setUp(), so the child keeps the environment its parent passed on.
    if (argc == 2 && argv[1][0] == '-' && argv[1][1] == '-') {
        // A child that reads the settings as a new process would.
        QCoreApplication app(argc, argv);
        const QByteArray mode(argv[1]);
        QString out;
        if (mode == "--current")
            out = AppLanguage::current();
        else if (mode == "--has-key")
            out = Defaults::shared().contains(QStringLiteral("AppleLanguages")) ? "yes" : "no";
        else if (mode == "--direction")
            out = UIDirection::current() == Qt::RightToLeft ? "rtl" : "ltr";
        else if (mode == "--preferred")
            out = AppLanguage::preferred();
        else
            return 2;
        std::printf("%s\n", out.toUtf8().constData());
        return 0;
    }
    isolation::setUp();
    QApplication app(argc, argv);
    TestLanguage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_language.moc"
