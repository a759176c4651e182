// The other desktop's Quick Action bundle as property lists: the key
// counts of the workflow's dictionaries, fresh UUIDs as the only difference
// between two builds, escaped XML that Python's plistlib reads, and the
// script's request URL.

#include "App/QuickActionBundle.h"
#include "Platform/Defaults/Defaults.h"

#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using QuickActions::Action;

// Builds the bundle's dictionaries in memory, encodes them as XML property lists and checks both
// forms. info() and workflow() give plain variant maps, which plist() turns into bytes, or into an
// empty result when a value has no property list form. The tests share no state and can run in any
// order. readByPlistlib() alone writes files and starts a process: it puts both lists in a
// temporary folder and has Python load them.
class TestQuickActionBundle : public QObject {
    Q_OBJECT

private slots:
    void keyCounts()
    {
        const QVariantMap w = QuickActionBundle::workflow(Action::birlestir);
        QCOMPARE(w.size(), 6);
        // A missing key gives an empty map here, so a renamed key shows up as a wrong count;
        // first() however needs at least one entry in "actions".
        const QVariantMap action = w.value("actions").toList().first().toMap().value("action").toMap();
        QCOMPARE(action.size(), 24);
        const QVariantMap arguments = action.value("arguments").toMap();
        QCOMPARE(arguments.size(), 5);
        for (const QVariant& a : arguments)
            QCOMPARE(a.toMap().size(), 5);
        QCOMPARE(w.value("workflowMetaData").toMap().size(), 14);
        const QVariantMap service =
            QuickActionBundle::info("Kivora ile Birleştir").value("NSServices").toList().first().toMap();
        QCOMPARE(service.size(), 6);
        QCOMPARE(service.value("NSMenuItem").toMap().value("default").toString(),
                 QStringLiteral("Kivora ile Birleştir"));
    }

    void twoBuildsDifferInTheirUuidsOnly()
    {
        const QByteArray a = *QuickActionBundle::plist(QuickActionBundle::workflow(Action::ocr));
        const QByteArray b = *QuickActionBundle::plist(QuickActionBundle::workflow(Action::ocr));
        QVERIFY(a != b);
        // Upper case without braces: a UUID in lower case would not match, and both the count and
        // the masking below would fail.
        const QRegularExpression uuid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
        QCOMPARE(QString::fromUtf8(a).count(uuid), 3);
        QCOMPARE(QString::fromUtf8(a).replace(uuid, "U"), QString::fromUtf8(b).replace(uuid, "U"));
    }

    void script()
    {
        const QString s = QuickActionBundle::script(Action::birlestir);
        QVERIFY(s.startsWith("q=\"\"; for f in \"$@\"; do q=\"$q&dosya=$(V=\"$f\" /usr/bin/osascript"));
        QVERIFY(s.endsWith("/usr/bin/open -b " + Defaults::appId() + " \"kivora://islem?tur=birlestir$q\""));
        // The backslashes in the two literals above belong to C++; the script's own text has none.
        QVERIFY(!s.contains(QLatin1Char('\\')));
    }

    void unencodable()
    {
        QVERIFY(!QuickActionBundle::plist(QVariant::fromValue(QPoint(1, 2))));
        // One value without a property list form, even nested in a map, makes the whole result
        // empty.
        QVERIFY(!QuickActionBundle::plist(QVariantMap{{"x", std::nan("")}}));
    }

    // The XML is escaped ("&" in the script, quotes, a title with "<") and
    // Python's reader gets the values back.
    void readByPlistlib()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is missing");
        QTemporaryDir dir;
        const QString title = QStringLiteral("Kivora <&> \"Birleştir\" 'x'");
        const QByteArray info = *QuickActionBundle::plist(QuickActionBundle::info(title));
        const QByteArray wf = *QuickActionBundle::plist(QuickActionBundle::workflow(Action::sikistir));
        // Looked for in the raw bytes, as plistlib would hand back a plain "&"; an ampersand
        // escaped twice would not match.
        QVERIFY(wf.contains("&amp;dosya="));
        for (const auto& [name, bytes] :
             {std::pair{QStringLiteral("Info.plist"), info}, std::pair{QStringLiteral("document.wflow"), wf}}) {
            // f closes at the end of each round, so both files are fully written before Python
            // opens them.
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QProcess p;
        p.start(python, {"-c",
                         "import plistlib,sys\n"
                         "i=plistlib.load(open(sys.argv[1],'rb'))\n"
                         "w=plistlib.load(open(sys.argv[2],'rb'))\n"
                         "a=w['actions'][0]['action']\n"
                         "sys.stdout.buffer.write('\\n'.join([i['NSServices'][0]['NSMenuItem']['default'],"
                         "a['ActionParameters']['COMMAND_STRING'], str(a['ActionParameters']['inputMethod']),"
                         "str(a['arguments']['1']['default value']), str(len(w['workflowMetaData']))]).encode())\n",
                         dir.filePath("Info.plist"), dir.filePath("document.wflow")});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
        QCOMPARE(out.value(0), title);
        QCOMPARE(out.value(1), QuickActionBundle::script(Action::sikistir));
        // Python's str() tells the types apart: the integer 1 prints "1" while a boolean would
        // print "True", and below a boolean false prints "False" where 0 would print "0".
        QCOMPARE(out.value(2), QStringLiteral("1"));
        QCOMPARE(out.value(3), QStringLiteral("False"));
        QCOMPARE(out.value(4), QStringLiteral("14"));
    }
};

QTEST_GUILESS_MAIN(TestQuickActionBundle)
#include "tst_quickactionbundle.moc"
