// The family test hook: shut without test mode or this process's test
// folder; the seven commands; outputs only inside the test folder, never
// through a link; pictures at the screen's pixel ratio (the test runs at 2).

#include "ZMTSupport.h"

#include "ZMTOrtak/ZMTBaglanti.h"
#include "ZMTOrtak/ZMTDeneme.h"
#include "ZMTOrtak/ZMTMetin.h"
#include "ZMTOrtak/ZMTPencere.h"

#include "Platform/Defaults/Defaults.h"
#include "Platform/TestGate/TestGate.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// A file that can't be opened and one that isn't a JSON object both come back as an empty object,
// so a comparison with the expected contents fails in the calling test instead of stopping here.
QJsonObject readJson(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

} // namespace

// The tests hand a URL to ZMTDeneme::isle and then look at two separate things: the returned bool,
// which tells whether the URL was taken as a command, and the files left in a fresh temporary
// folder. The two can differ: a command whose output is refused still returns true.
class TestZMTDeneme : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // m_recorder is the program put into a desktop entry in place of a real sibling; the URL it
    // gets ends up in m_log, which zmt::recorded reads back.
    QString m_log, m_recorder;

    QString T(const QString& name = {}) const { return name.isEmpty() ? m_dir->path() : m_dir->filePath(name); }
    // Puts the current folder in place of "$T". Qt Test runs a _data function before init() makes
    // the folder for its rows, so the rows can't hold the real path themselves.
    bool run(const QString& url) { return ZMTDeneme::isle(QString(url).replace("$T", T())); }
    // Lists what a command left behind, as sorted paths relative to the test folder, sub-folders
    // included. Sorting is needed because QDirIterator promises no order, and the callers compare
    // whole lists.
    QStringList written() const
    {
        QStringList out;
        // Hidden files and broken links count as well, so a stray output of either kind would show
        // up in the comparison. Folders are not listed: an empty "shots" leaves the result
        // unchanged.
        QDirIterator it(T(), QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
        // Cuts off the folder and the slash after it: "<folder>/shots/run.json" becomes
        // "shots/run.json".
        while (it.hasNext())
            out << it.next().mid(T().size() + 1);
        out.sort();
        return out;
    }

private slots:
    // Runs once and fixes what later expectations rest on: Turkish as preferred language, and
    // "kivora" as the asking application, which comes back as "kaynak=kivora" in runAction() and
    // as "soran" in state().
    void initTestCase()
    {
        zmt::resetFolders();
        m_log = zmt::xdgRoot() + QStringLiteral("/received.txt");
        m_recorder = zmt::recorder(m_log);
        QGuiApplication::setDesktopFileName(QStringLiteral(KIVORA_APP_ID));
        QCoreApplication::setApplicationVersion(QStringLiteral(KIVORA_VERSION));
        ZMTMetin::setTercihProvider([] { return QStringList{"tr"}; });
        ZMTBaglanti::setBuUygulama("kivora");
        // The picture sizes below are written for a ratio of 2 (800 wide becomes 1600 pixels).
        // With another ratio the run stops here rather than in several tests with confusing sizes.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    // Runs before each test and each data row. Both gates are opened here, so a test that wants
    // one shut has to shut it itself. The new folder replaces and deletes the previous one, and
    // the old log goes so that no earlier request can be mistaken for a new one.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        TestGate::setFolder(T());
        Defaults::shared().setValue("testModu", true);
        QFile::remove(m_log);
        ZMTPencere::kapat();
    }

    // Qt Test calls this after a failed test too, so neither gate stays open into what follows.
    void cleanup()
    {
        TestGate::setFolder({});
        Defaults::shared().remove("testModu");
    }

    // Each row shuts one gate and leaves the other open, which shows that either one alone is
    // enough to refuse.
    void shut_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("optIn");
        QTest::newRow("test mode off") << false << true;
        QTest::newRow("no test folder") << true << false;
    }

    void shut()
    {
        QFETCH(bool, testMode);
        QFETCH(bool, optIn);
        Defaults::shared().setValue("testModu", testMode);
        // init() has already set a folder, so the row without one has to take it away again.
        if (!optIn)
            TestGate::setFolder({}); // this process was given none
        // These cover the different effects a command can have: a JSON file, a set of pictures,
        // one picture, and an action. With Ostrel not installed the action would open a panel,
        // hence the check on mevcut() after the loop.
        for (const char* u : {"kivora://zmt-durum?cikti=$T/d.json", "kivora://zmt-ciz-hepsi?cikti=$T/x",
                              "kivora://zmt-liste?cikti=$T/l.png", "kivora://zmt-calistir?eylem=ostrel/goster"})
            QVERIFY2(!run(QString::fromLatin1(u)), u);
        QVERIFY(!ZMTPencere::mevcut());
        QCOMPARE(written(), QStringList{});
    }

    void notCommands_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("unknown zmt- word") << "kivora://zmt-x?cikti=$T/a.json";
        // QUrl lower-cases the host while parsing, so a check on the parsed host alone would
        // accept this row and the next. They hold the rule that the command word counts as it was
        // typed.
        QTest::newRow("host in capitals") << "kivora://ZMT-CIZ?cikti=$T/a.png";
        QTest::newRow("capital Z only") << "kivora://Zmt-durum?cikti=$T/a.json";
        QTest::newRow("no zmt- prefix") << "kivora://durum?cikti=$T/a.json";
        // Without the two slashes "zmt-durum" is the path of the URL and its host is empty.
        QTest::newRow("no host") << "kivora:zmt-durum?cikti=$T/a.json";
        QTest::newRow("invalid URL") << "kivora://zmt-durum?cikti=$T/a.json#%zz";
    }

    // False means the URL isn't one for the test hook at all, unlike a command that is taken and
    // does nothing.
    void notCommands()
    {
        QFETCH(QString, url);
        QVERIFY(!run(url));
        QCOMPARE(written(), QStringList{});
    }

    void runAction()
    {
        // An unknown action or none: taken, nothing done.
        QVERIFY(run("kivora://zmt-calistir?eylem=ostrel/yok"));
        // With a parameter given twice the first one counts, even when it is empty: the valid
        // "ostrel/goster" behind it isn't run, so no panel opens.
        QVERIFY(run("kivora://zmt-calistir?eylem=&eylem=ostrel/goster"));
        QVERIFY(!ZMTPencere::mevcut());
        // No file manager: its panel.
        QVERIFY(run("kivora://zmt-calistir?eylem=ostrel/goster&dosya=/tmp/a.pdf"));
        QVERIFY(ZMTPencere::mevcut());
        ZMTPencere::kapat();
        // Installed: the request reaches its program, with our name as sender.
        const QString entry =
            zmt::entry(zmt::dataDir(0), ZMTUygulama::ostrel().bundleID, m_recorder + " %u", QStringLiteral("1.4.2"));
        // The paths are decoded and encoded anew on the way: "/tmp/a%20b.pdf" arrives as
        // "%2Ftmp%2Fa%20b.pdf", slashes escaped too. The files keep their order, and the second
        // path is passed on in the same way as the first.
        QVERIFY(run("kivora://zmt-calistir?eylem=ostrel/goster&dosya=/tmp/a%20b.pdf&dosya=/yok/olsa/da"));
        // The recorder is a process of its own and writes its log some time after run() has
        // returned, so the comparison is repeated for up to five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(
            zmt::recorded(m_log),
            QStringList{"ostrel://goster?kaynak=kivora&dosya=%2Ftmp%2Fa%20b.pdf&dosya=%2Fyok%2Folsa%2Fda"}, 5000);
        QVERIFY(!ZMTPencere::mevcut());
        // Without this, the tests after this one would still find Ostrel installed through this
        // entry.
        QFile::remove(entry);
        QCOMPARE(written(), QStringList{});
    }

    // Having nothing to draw is not a failure: the index is still written, with an empty list, so
    // a reader can tell "no windows" from "command refused".
    void drawAllWithoutWindows()
    {
        QVERIFY(run("kivora://zmt-ciz-hepsi?cikti=$T/bos.json"));
        QCOMPARE(written(), QStringList{"bos.json"});
        QCOMPARE(readJson(T("bos.json")), (QJsonObject{{"pencereler", QJsonArray{}}}));
    }

    // The output name is only a stem. Its extension, if there is one, is dropped; pictures get
    // ".<n>.png" and the index ".json". So "$T/shots/run.json" gives "run.0.png" and "run.json",
    // and "$T/x" gives "x.0.png" and "x.json".
    void drawAll_data()
    {
        QTest::addColumn<QString>("cikti");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("in a sub-folder") << "$T/shots/run.json" << QStringList{"shots/run.0.png", "shots/run.json"};
        QTest::newRow("without extension") << "$T/x" << QStringList{"x.0.png", "x.json"};
    }

    void drawAll()
    {
        QFETCH(QString, cikti);
        QFETCH(QStringList, files);
        QDir(T()).mkdir("shots");
        // Both windows are visible, yet one entry is expected: the window 100 wide is left out,
        // the one 800 wide is drawn.
        QWidget narrow, wide;
        narrow.resize(100, 300);
        wide.resize(800, 600);
        // "[*]" is Qt's place for the mark of a modified window. The index must give the title
        // without it, which leaves "Geniş " with its space at the end.
        wide.setWindowTitle(QStringLiteral("Geniş [*]"));
        narrow.show();
        wide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wide));
        QVERIFY(run("kivora://zmt-ciz-hepsi?cikti=" + cikti));
        QCOMPARE(written(), files);
        const QImage png(T(files.first()));
        // 800 x 600 at the ratio of 2 checked in initTestCase().
        QCOMPARE(png.size(), QSize(1600, 1200));
        const QJsonArray entries = readJson(T(files.last())).value("pencereler").toArray();
        QCOMPARE(entries.size(), 1);
        // "png" holds the bare file name even when the output lies in a sub-folder: "run.0.png",
        // not "shots/run.0.png". The index and its pictures can therefore be moved together.
        QCOMPARE(
            entries.at(0).toObject(),
            (QJsonObject{
                {"n", 0}, {"baslik", "Geniş "}, {"sinif", "QWidget"}, {"png", QFileInfo(files.first()).fileName()}}));
        // Pretty-printed.
        QFile f(T(files.last()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\n    \""));
    }

    void outputsOutsideTheFolder_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("home") << "kivora://zmt-durum?cikti=" + QDir::homePath() + "/.profile";
        QTest::newRow("relative") << "kivora://zmt-durum?cikti=d.json";
        // The text of this path begins with the test folder, so comparing beginnings isn't enough;
        // the path has to be resolved first.
        QTest::newRow("dot-dot out") << "kivora://zmt-durum?cikti=$T/../d.json";
        QTest::newRow("a link inside") << "kivora://zmt-durum?cikti=$T/link.json";
        QTest::newRow("a link to a folder") << "kivora://zmt-durum?cikti=$T/dirlink/d.json";
        // The path is inside the folder but names a folder that exists, so no file can be written
        // there.
        QTest::newRow("a folder in the way") << "kivora://zmt-durum?cikti=$T/klasor";
        QTest::newRow("picture through a link") << "kivora://zmt-liste?cikti=$T/link.json";
        // The name asked for is "link.png", which doesn't exist. The index made from it is
        // "link.json", and that is the link, so the derived names have to be checked as well as
        // the given one.
        QTest::newRow("draw-all index through a link") << "kivora://zmt-ciz-hepsi?cikti=$T/link.png";
    }

    // All the bait is laid out for each row: a link to a file outside, a link to a folder outside,
    // and a plain folder. The URL of the row then aims at one of them or straight outside.
    void outputsOutsideTheFolder()
    {
        QFETCH(QString, url);
        QTemporaryDir outside;
        const QString victim = outside.filePath("victim.json");
        {
            // The block closes the file, so "keep" is on disk before the command runs.
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep");
        }
        QVERIFY(QFile::link(victim, T("link.json")));
        QVERIFY(QFile::link(outside.path(), T("dirlink")));
        QDir(T()).mkdir("klasor");
        const QStringList before = written();
        // A refused output is still a taken command, hence true; the refusal shows only in the
        // unchanged files.
        QVERIFY(run(url));
        QCOMPARE(written(), before);
        QFile f(victim);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Three ways of getting out are ruled out from here on: writing through the file link
        // would change "keep", writing through the folder link would add a file beside the victim,
        // and replacing the link would leave an ordinary file in its place.
        QCOMPARE(f.readAll(), QByteArray("keep"));
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{"victim.json"});
        QVERIFY(QFileInfo(T("link.json")).isSymLink());
    }

    void drawPanel()
    {
        QWidget other;
        other.resize(400, 300);
        other.show();
        // No panel: nothing, though another window is there.
        QVERIFY(run("kivora://zmt-ciz?neresi=panel&cikti=$T/panel.png"));
        QCOMPARE(written(), QStringList{});
        ZMTPencere::goster({ZMTEkran::kuruluDegil, ZMTUygulama::ostrel()});
        QVERIFY(run("kivora://zmt-ciz?neresi=panel&cikti=$T/panel.png"));
        // The picture is as large as the panel in device pixels, twice its logical size.
        QCOMPARE(QImage(T("panel.png")).size(), ZMTPencere::mevcut()->size() * 2);
        // Without "neresi": the front window, never one 120 wide or less.
        QWidget narrow;
        // Exactly 120 is the widest a window can be and still be passed over. It would give 240
        // pixels at the ratio of 2, so a picture wider than 240 can't be of this window, although
        // it was the one activated.
        narrow.resize(120, 500);
        narrow.show();
        narrow.activateWindow();
        QVERIFY(run("kivora://zmt-ciz?cikti=$T/front.png"));
        QVERIFY(QImage(T("front.png")).width() > 240);
        // Overwriting inside the folder is allowed.
        QVERIFY(run("kivora://zmt-ciz?neresi=panel&cikti=$T/front.png"));
        QCOMPARE(QImage(T("front.png")).size(), ZMTPencere::mevcut()->size() * 2);
    }

    void list()
    {
        QVERIFY(run("kivora://zmt-liste?dosya=/tmp/rapor.pdf&cikti=$T/liste.png"));
        const QImage png(T("liste.png"));
        // The list is 440 wide, doubled by the pixel ratio.
        QCOMPARE(png.width(), 880);
        QVERIFY(png.height() > 0 && png.height() < 200);
        // Without "cikti" the command is taken but has nowhere to write, so the first picture
        // stays the only file.
        QVERIFY(run("kivora://zmt-liste?dosya=/tmp/rapor.pdf"));
        QCOMPARE(written(), QStringList{"liste.png"});
    }

    void state()
    {
        // The entry goes into the second data folder, so the search has to look beyond the first.
        zmt::entry(zmt::dataDir(1), ZMTUygulama::ostrel().bundleID, m_recorder + " %u", QStringLiteral("1.10.0"));
        // The empty first "cikti" counts and the one after it is ignored, as with "eylem" in
        // runAction(). The last check of this test shows that "yok.json" was never made.
        QVERIFY(run("kivora://zmt-durum?cikti=&cikti=$T/yok.json"));
        QVERIFY(run("kivora://zmt-durum?cikti=$T/d.json"));
        const QJsonObject state = readJson(T("d.json"));
        QCOMPARE(state.value("soran").toString(), QStringLiteral("kivora"));
        const QJsonObject apps = state.value("uygulamalar").toObject();
        QCOMPARE(apps.size(), 10);
        // This test writes an entry for Ostrel alone; the running application counts as installed
        // without one, with the version given in initTestCase().
        QCOMPARE(apps.value("kivora").toObject(), (QJsonObject{{"kurulu", true}, {"surum", KIVORA_VERSION}}));
        QCOMPARE(apps.value("ostrel").toObject(), (QJsonObject{{"kurulu", true}, {"surum", "1.10.0"}}));
        // An application that isn't installed keeps its "surum" key with a JSON null. Leaving the
        // key out would make the objects unequal.
        QCOMPARE(apps.value("dunsel").toObject(), (QJsonObject{{"kurulu", false}, {"surum", QJsonValue()}}));
        QCOMPARE(written(), QStringList{"d.json"});
    }

    void aboutAndSettings()
    {
        int about = 0, settings = 0;
        // The openers hold references to the local counters, so they have to be taken away before
        // the test returns.
        ZMTDeneme::setHakkindaAcici([&about] { ++about; });
        ZMTDeneme::setAyarlarAcici([&settings] { ++settings; });
        QVERIFY(run("kivora://zmt-hakkinda"));
        QVERIFY(run("kivora://zmt-ayarlar?x=1"));
        QCOMPARE(about, 1);
        QCOMPARE(settings, 1);
        ZMTDeneme::setHakkindaAcici({});
        ZMTDeneme::setAyarlarAcici({});
        // With no opener set the command is still taken and simply does nothing.
        QVERIFY(run("kivora://zmt-hakkinda"));
    }
};

ZMT_TEST_MAIN(TestZMTDeneme)
#include "tst_zmtdeneme.moc"
