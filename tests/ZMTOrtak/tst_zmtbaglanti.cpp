// Sending family actions and reading incoming requests: the state of an
// action from the sibling's desktop entry (found in the XDG data folders,
// read afresh on every call), the request URL and its round trip through
// the parser, delivery to a sibling's program (a recorder script) through
// GIO, the scheme's default handler, and the parser's rules.

#include "ZMTSupport.h"

#include "ZMTOrtak/ZMTBaglanti.h"
#include "ZMTOrtak/ZMTIstek.h"
#include "ZMTOrtak/ZMTMetin.h"
#include "ZMTOrtak/ZMTPencere.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrlQuery>

// Checks the family's links mostly against real files and a real program: desktop entries are
// written to the XDG folders, and the recorder script they name logs the arguments it is started
// with. Only openApplication puts a recording object in place of the desktop service. initTestCase
// runs once and prepares the folders, the script and the application's identity; init then clears
// entries, log, sender and panel before each test function and each data row, so none sees what
// another left. The declared metatypes let these types be columns of test data.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(ZMTBaglanti::Durum)
Q_DECLARE_METATYPE(std::optional<ZMTIstek>)

namespace {

using ZMTBaglanti::Durum;

// Gives the values of a repeated name in the order of the query, percent escapes decoded, so they
// can be compared with plain paths.
QStringList values(const QUrl& url, const QString& name)
{
    return QUrlQuery(url).allQueryItemValues(name, QUrl::FullyDecoded);
}

} // namespace

class TestZMTBaglanti : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    // The recorder appends here, so the file grows with each request and does not exist before the
    // first one.
    QString m_log;
    // Written once, after resetFolders, which empties the folder the script lives in.
    QString m_recorder;

    QString ostrelId() const { return ZMTUygulama::ostrel().bundleID; }

    // Unlike resetFolders this leaves the root folder alone, because the recorder script in it has
    // to last for all tests.
    void removeEntries()
    {
        for (const QString& d : {zmt::dataHome(), zmt::dataDir(0), zmt::dataDir(1)}) {
            QDir(d).removeRecursively();
            QDir().mkpath(d);
        }
    }

private slots:
    void initTestCase()
    {
        // Must come before resetFolders: that deletes xdgRoot() with all its content, and QDir
        // takes an empty path as the current folder.
        QVERIFY2(!zmt::xdgRoot().isEmpty(), "run through CTest: the XDG folders come from its ENVIRONMENT");
        zmt::resetFolders();
        m_log = zmt::xdgRoot() + QStringLiteral("/received.txt");
        m_recorder = zmt::recorder(m_log);
        QVERIFY(!m_recorder.isEmpty());
        QGuiApplication::setDesktopFileName(QStringLiteral(KIVORA_APP_ID));
        QCoreApplication::setApplicationVersion(QStringLiteral(KIVORA_VERSION));
        // Fixes the language, so that the panel's texts do not depend on the machine's settings.
        ZMTMetin::setTercihProvider([] { return QStringList{"tr"}; });
    }

    void init()
    {
        removeEntries();
        QFile::remove(m_log);
        // An empty name clears the sender a test has set; it is then derived from the desktop-file
        // name again, as requestUrl shows.
        ZMTBaglanti::setBuUygulama(QString());
        ZMTPencere::kapat();
    }

    void state_data()
    {
        QTest::addColumn<QString>("installed"); // "-": not installed, "none": no version key
        QTest::addColumn<Durum>("expected");
        QTest::newRow("1.0.9") << "1.0.9" << Durum::eskiSurum;
        QTest::newRow("1.10.0") << "1.10.0" << Durum::hazir;
        // Older than 1.1.0, not equal to it: a version that is a prefix of another sorts before
        // it.
        QTest::newRow("1.1") << "1.1" << Durum::eskiSurum;
        QTest::newRow("1.1.0") << "1.1.0" << Durum::hazir;
        // The first part decides, 2 against 1; the missing parts play no role.
        QTest::newRow("2") << "2" << Durum::hazir;
        // Fits the order checked in versionOrder, where a letter ranks above a digit: "y" against
        // the "1" of 1.1.0.
        QTest::newRow("garbage version counts as recent") << "yeni!" << Durum::hazir;
        QTest::newRow("no version key") << "none" << Durum::hazir;
        QTest::newRow("not installed") << "-" << Durum::kuruluDegil;
    }

    void state()
    {
        QFETCH(QString, installed);
        QFETCH(Durum, expected);
        // Hoxen's action asks for 1.1.0.
        const ZMTEylem& action = ZMTEylem::hoxenAc();
        QCOMPARE(action.enAzSurum, std::optional<QString>("1.1.0"));
        // For "-" nothing is written, and init has emptied the folders, so the sibling is missing.
        if (installed != QLatin1String("-"))
            zmt::entry(zmt::dataDir(0), action.hedef.bundleID, m_recorder + " %u",
                       installed == QLatin1String("none") ? std::nullopt : std::optional<QString>(installed));
        QCOMPARE(ZMTBaglanti::durum(action), expected);
        // Being installed does not depend on the version: 1.0.9 is too old for the action but
        // still counts as installed.
        QCOMPARE(ZMTBaglanti::kurulu(action.hedef), installed != QLatin1String("-"));
    }

    void entriesAreReadFromDiskEveryTime()
    {
        const ZMTEylem& action = ZMTEylem::ostrelGoster();
        QCOMPARE(ZMTBaglanti::durum(action), Durum::kuruluDegil);
        // Starts in the folder searched last, so that the entries written further down can take
        // precedence over this one.
        const QString path = zmt::entry(zmt::dataDir(1), ostrelId(), m_recorder + " %u", QStringLiteral("1.3.9"));
        QCOMPARE(ZMTBaglanti::durum(action), Durum::eskiSurum);
        QCOMPARE(ZMTBaglanti::surum(action.hedef), std::optional<QString>("1.3.9"));
        // Updated in place: seen at once.
        zmt::entry(zmt::dataDir(1), ostrelId(), m_recorder + " %u", QStringLiteral("1.4.0"));
        QCOMPARE(ZMTBaglanti::durum(action), Durum::hazir);
        // The user's own folder comes first, then the data folders in order.
        zmt::entry(zmt::dataDir(0), ostrelId(), m_recorder + " %u", QStringLiteral("1.0"));
        // The folder's place decides, not the version: 1.0 hides the 1.4.0 in the later folder.
        QCOMPARE(ZMTBaglanti::surum(action.hedef), std::optional<QString>("1.0"));
        zmt::entry(zmt::dataHome(), ostrelId(), m_recorder + " %u", QStringLiteral("9.9"));
        QCOMPARE(ZMTBaglanti::surum(action.hedef), std::optional<QString>("9.9"));
        QFile::remove(path);
    }

    void entriesThatCannotStart_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("installed");
        // {rec} is replaced by the recorder's path in the test. The rows differ in whether the
        // entry counts as installed, while the version stays at 2.0, which is recent enough.
        QTest::newRow("the recorder") << "{rec} %u" << QByteArray() << true;
        QTest::newRow("quoted program") << "\"{rec}\" %u" << QByteArray() << true;
        QTest::newRow("missing program") << "/nonexistent/ostrel %u" << QByteArray() << false;
        // A program without a folder is looked up on PATH, where this one does not exist.
        QTest::newRow("program not on PATH") << "ostrel-yok-boyle %u" << QByteArray() << false;
        QTest::newRow("hidden entry") << "{rec} %u" << QByteArray("Hidden=true\n") << false;
        // Exec names a program that exists here; the failing TryExec alone makes the entry count
        // as missing.
        QTest::newRow("missing TryExec") << "{rec} %u" << QByteArray("TryExec=/nonexistent/x\n") << false;
        QTest::newRow("not an application") << "{rec} %u" << QByteArray("Type=Link\n") << true;
    }

    void entriesThatCannotStart()
    {
        QFETCH(QString, exec);
        QFETCH(QByteArray, extra);
        QFETCH(bool, installed);
        exec.replace(QLatin1String("{rec}"), m_recorder);
        // (A second "Type" line does not change the first.)
        zmt::entry(zmt::dataDir(0), ostrelId(), exec, QStringLiteral("2.0"), extra);
        QCOMPARE(ZMTBaglanti::kurulu(ZMTUygulama::ostrel()), installed);
        if (!installed) {
            // Never started: the panel says it is missing, at once.
            ZMTBaglanti::calistir(ZMTEylem::ostrelGoster(), {QUrl::fromLocalFile("/tmp")});
            QVERIFY(ZMTPencere::mevcut());
            // A program is started without waiting for it, so a wrongly started recorder needs a
            // moment before its line would show.
            QTest::qWait(100);
            QVERIFY(zmt::recorded(m_log).isEmpty());
        }
    }

    void subFolderEntries()
    {
        // "<prefix>-hoxen.desktop" may live as "<prefix>/hoxen.desktop" when
        // the id has a "-" (ours have none, an outside id may).
        const QString id = QStringLiteral("vendor-tools.hoxen");
        // Asked before the entry exists, so the match below can only come from the file written in
        // between.
        QVERIFY(!DesktopEntry::find(id, DesktopEntry::folders()));
        // The "-" after "vendor" becomes the folder separator: vendor-tools.hoxen is found as
        // vendor/tools.hoxen.desktop.
        zmt::entry(zmt::dataDir(1) + "/vendor", "tools.hoxen", m_recorder + " %u", QStringLiteral("1"));
        QCOMPARE(DesktopEntry::find(id, DesktopEntry::folders()),
                 std::optional<QString>(zmt::dataDir(1) + "/vendor/tools.hoxen.desktop"));
        // An id that steps out of the folder finds nothing.
        QVERIFY(!DesktopEntry::find("../x", DesktopEntry::folders()));
    }

    void self()
    {
        // This application is always installed, with its own version; its
        // desktop entry is never looked for.
        QVERIFY(ZMTBaglanti::kurulu(ZMTUygulama::kivora()));
        QCOMPARE(ZMTBaglanti::surum(ZMTUygulama::kivora()), std::optional<QString>(KIVORA_VERSION));
        QCOMPARE(ZMTBaglanti::durum(ZMTEylem::kivoraBirlestir()), Durum::hazir);
    }

    void versionOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The sign of a compared with b: -1 when a is older, 0 when they are equal, 1 when a is
        // newer.
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "1.1.0"
                               << "1.1.0" << 0;
        // Parts are compared as numbers, 9 before 10; as text "10" would come before "9".
        QTest::newRow("1.9 < 1.10") << "1.9.0"
                                    << "1.10.0" << -1;
        QTest::newRow("prefix first") << "1.1"
                                      << "1.1.0" << -1;
        QTest::newRow("leading zeros") << "1.01"
                                       << "1.1" << 0;
        // Both second parts are beyond 64 bits, so they cannot be converted to an integer first;
        // the one with more digits is the larger.
        QTest::newRow("huge numbers, no overflow") << "1.99999999999999999999999"
                                                   << "1.100000000000000000000000" << -1;
        QTest::newRow("letters one by one") << "1.0b"
                                            << "1.0a" << 1;
        QTest::newRow("digit against letter") << "1.a"
                                              << "1.1" << 1;
        QTest::newRow("empty first") << ""
                                     << "0" << -1;
    }

    void versionOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(ZMTBaglanti::surumKarsilastir(a, b), order);
        // Swapping the arguments must turn the sign, so each row checks both directions and an
        // equal pair stays 0.
        QCOMPARE(ZMTBaglanti::surumKarsilastir(b, a), -order);
    }

    void requestUrl()
    {
        // No sender set and our desktop-file name is a registry row: its slug.
        QCOMPARE(ZMTBaglanti::buUygulama(), QStringLiteral("kivora"));
        // A name that is not in the registry gives an empty sender, and the URL then carries no
        // kaynak at all.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.other"));
        QCOMPARE(ZMTBaglanti::buUygulama(), QString());
        auto url = ZMTBaglanti::adres(ZMTUygulama::ostrel(), "goster", {});
        QVERIFY(url);
        QCOMPARE(url->scheme(), QStringLiteral("ostrel"));
        QCOMPARE(url->host(), QStringLiteral("goster"));
        QVERIFY(QUrlQuery(*url).queryItems().isEmpty());
        // init does not restore this name, so it has to be put back here for the tests that
        // follow.
        QGuiApplication::setDesktopFileName(QStringLiteral(KIVORA_APP_ID));

        ZMTBaglanti::setBuUygulama("kivora");
        url = ZMTBaglanti::adres(ZMTUygulama::ostrel(), "goster", {});
        QCOMPARE(QUrlQuery(*url).queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{{"kaynak", "kivora"}}));
        // The same file twice stays twice and in order, after the sender; nothing is merged.
        url = ZMTBaglanti::adres(ZMTUygulama::hoxen(), "ac",
                                 {QUrl::fromLocalFile("/tmp/a b.png"), QUrl::fromLocalFile("/tmp/a b.png")});
        QCOMPARE(QUrlQuery(*url).queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{
                     {"kaynak", "kivora"}, {"dosya", "/tmp/a b.png"}, {"dosya", "/tmp/a b.png"}}));
        // No "+" is left for a form decoder to read as a space.
        url = ZMTBaglanti::adres(ZMTUygulama::hoxen(), "ac", {QUrl::fromLocalFile("/tmp/a+b")});
        QVERIFY(!url->toEncoded().contains('+'));
        // The action becomes the URL's host, and without one no URL is made.
        QVERIFY(!ZMTBaglanti::adres(ZMTUygulama::hoxen(), "", {}));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("space") << "a b.pdf";
        // Left unescaped, the "&" would end the value after "x" and the rest would be read as
        // another parameter.
        QTest::newRow("ampersand, equals, plus") << "x&y=z+1.pdf";
        // The "%41" belongs to the name. It has to travel as %2541 and be decoded once; decoding
        // twice would turn it into "A".
        QTest::newRow("hash, percent, semicolon") << "#1 %41 ;.pdf";
        QTest::newRow("Turkish letters") << "Şube ılık.pdf";
        QTest::newRow("Japanese") << "日本.pdf";
        QTest::newRow("question mark and slash-like") << "neden?.pdf";
    }

    void roundTrip()
    {
        QFETCH(QString, name);
        const QString path = m_files.filePath(name);
        QFile f(path);
        // The file has to exist, because the parser drops paths it does not find on disk.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Another sibling as the sender, so that kaynakAdi has to turn the slug "ostrel" into the
        // name "Ostrel".
        ZMTBaglanti::setBuUygulama("ostrel");
        // Addressed to this application itself, since the parser below accepts only the scheme
        // "kivora".
        ZMTUygulama self = ZMTUygulama::kivora();
        const auto url = ZMTBaglanti::adres(self, "ac", {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
        QVERIFY(url);
        // Through text, as it travels.
        const QString text = QString::fromUtf8(url->toEncoded());
        const auto request = ZMTIstek::parse(text, "kivora");
        QVERIFY(request);
        QCOMPARE(request->yol, QStringLiteral("ac"));
        QCOMPARE(request->kaynak, std::optional<QString>("ostrel"));
        QCOMPARE(request->kaynakAdi(), std::optional<QString>("Ostrel"));
        QCOMPARE(request->dosyalar, (QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
        QCOMPARE(request->dosyalar.first().toLocalFile(), path);
    }

    void sendToTheSibling()
    {
        zmt::entry(zmt::dataDir(0), ostrelId(), m_recorder + " %u", QStringLiteral("1.4.0"));
        ZMTBaglanti::setBuUygulama("kivora");
        // This file is never created: the sending side puts the path into the URL without asking
        // for the file, while the parser would drop it.
        const QString path = m_files.filePath("gönder & al+1 %41.pdf");
        const QList<QUrl> files{QUrl::fromLocalFile(path)};
        // What the script should receive in place of %u: the encoded URL as a single argument,
        // hence a single line in the log.
        const QString expected =
            QString::fromUtf8(ZMTBaglanti::adres(ZMTUygulama::ostrel(), "goster", files)->toEncoded());
        QVERIFY(ZMTBaglanti::gonder(ZMTUygulama::ostrel(), "goster", files));
        // Polls for up to 5 seconds, because the script runs on its own after gonder has returned.
        QTRY_COMPARE_WITH_TIMEOUT(zmt::recorded(m_log), QStringList{expected}, 5000);
        QVERIFY(expected.startsWith("ostrel://goster?kaynak=kivora&dosya="));
        QCOMPARE(values(QUrl(expected), "dosya"), QStringList{path});

        // calistir: ready, so sent; no panel.
        QFile::remove(m_log);
        // The log was removed first, since the recorder appends; with the earlier line still there
        // the list would hold two.
        ZMTBaglanti::calistir(ZMTEylem::ostrelGoster(), files);
        QVERIFY(!ZMTPencere::mevcut());
        QTRY_COMPARE_WITH_TIMEOUT(zmt::recorded(m_log), QStringList{expected}, 5000);
    }

    void runShowsThePanelWhenItCannotSend()
    {
        ZMTBaglanti::calistir(ZMTEylem::ostrelGoster(), {});
        QVERIFY(ZMTPencere::mevcut());
        auto* view = ZMTPencere::mevcut()->findChild<ZMTEkranView*>();
        QVERIFY(view);
        QCOMPARE(view->ekran(), (ZMTEkran{ZMTEkran::kuruluDegil, ZMTUygulama::ostrel()}));
        // Now installed but below what the action asks for, so the panel has to change from
        // missing to too old.
        zmt::entry(zmt::dataDir(0), ostrelId(), m_recorder + " %u", QStringLiteral("1.3"));
        ZMTBaglanti::calistir(ZMTEylem::ostrelGoster(), {});
        // Looked up again and not reused, as the second call may have built a new view.
        view = ZMTPencere::mevcut()->findChild<ZMTEkranView*>();
        QCOMPARE(view->ekran().tur, ZMTEkran::eskiSurum);
        // The entry names a working recorder, so a request sent in spite of the panel would show
        // up in the log after this wait.
        QTest::qWait(100);
        QVERIFY(zmt::recorded(m_log).isEmpty());
    }

    void unregisteredSchemeIsNotTaken()
    {
        // Not found by id, nothing claims "tessin": false.
        QVERIFY(!ZMTBaglanti::gonder(ZMTUygulama::tessin(), "analiz", {QUrl::fromLocalFile("/tmp")}));
    }

    void openApplication()
    {
        // Declared before `scoped`, so it is destroyed after it and outlives the time it serves as
        // the desktop service.
        zmt::RecordingWorkspace ws;
        ScopedZMTWorkspace scoped(&ws);
        // No entry is known yet, so the panel appears and the service is not asked to start
        // anything.
        ZMTBaglanti::ac(ZMTUygulama::rablo());
        QVERIFY(ws.calls.isEmpty());
        QVERIFY(ZMTPencere::mevcut());
        ws.entries.insert(ZMTUygulama::rablo().bundleID, "/x/rablo.desktop");
        ZMTBaglanti::ac(ZMTUygulama::rablo());
        QCOMPARE(ws.calls, QStringList{"launch /x/rablo.desktop"});
        // Not found: the request goes to whatever handles the scheme.
        ws.calls.clear();
        ZMTBaglanti::setBuUygulama("kivora");
        QVERIFY(ZMTBaglanti::gonder(ZMTUygulama::morvik(), "kucult", {}));
        QCOMPARE(ws.calls, QStringList{"default morvik://kucult?kaynak=kivora"});
        // The handler's refusal has to reach the caller as the result of gonder.
        ws.defaultTakes = false;
        QVERIFY(!ZMTBaglanti::gonder(ZMTUygulama::morvik(), "kucult", {}));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("url");
        // No value means the whole URL is refused; a request with an empty file list means it was
        // accepted and just its files were dropped.
        QTest::addColumn<std::optional<ZMTIstek>>("expected");
        const QString d = m_files.path();
        const QUrl a = QUrl::fromLocalFile(d + "/a.pdf");
        const QUrl folder = QUrl::fromLocalFile(d + "/klasör");
        const QUrl turkish = QUrl::fromLocalFile(d + "/Şık ı.pdf");
        auto req = [](QString yol, std::optional<QString> kaynak, QList<QUrl> files) {
            return std::optional<ZMTIstek>(ZMTIstek{yol, kaynak, files});
        };
        // Scheme and host are matched without regard to case, and yol comes out in lower case:
        // BirLestir becomes birlestir.
        QTest::newRow("capital scheme and host")
            << "KIVORA://BirLestir?dosya=" + d + "/a.pdf" << req("birlestir", std::nullopt, {a});
        QTest::newRow("another scheme") << "ostrel://ac?dosya=" + d + "/a.pdf" << std::optional<ZMTIstek>();
        QTest::newRow("no scheme") << d + "/a.pdf" << std::optional<ZMTIstek>();
        // Accepted with an empty yol, unlike a foreign scheme, which gives no request at all.
        QTest::newRow("no host") << "kivora:?dosya=" + d + "/a.pdf" << req("", std::nullopt, {a});
        // Of the five values only the last survives: the first is relative, the second names a
        // file that parse() does not create, the third is empty and the fourth has no "=".
        QTest::newRow("relative, missing and empty paths dropped")
            << "kivora://ac?dosya=a.pdf&dosya=" + d + "/yok.pdf&dosya=&dosya&dosya=" + d + "/a.pdf"
            << req("ac", std::nullopt, {a});
        QTest::newRow("a folder stays") << "kivora://ac?dosya=" + d + "/klas%C3%B6r"
                                        << req("ac", std::nullopt, {folder});
        QTest::newRow("duplicates stay") << "kivora://ac?dosya=" + d + "/a.pdf&dosya=" + d + "/a.pdf"
                                         << req("ac", std::nullopt, {a, a});
        QTest::newRow("kaynak") << "kivora://ac?kaynak=ostrel" << req("ac", "ostrel", {});
        // An empty sender is kept as an empty string, which differs from having no sender.
        QTest::newRow("kaynak empty") << "kivora://ac?kaynak=" << req("ac", "", {});
        // The first kaynak counts even without a value; the later "ostrel" does not fill it in.
        QTest::newRow("kaynak without a value, then with one")
            << "kivora://ac?kaynak&kaynak=ostrel" << req("ac", std::nullopt, {});
        QTest::newRow("encoded non-ASCII path")
            << "kivora://ac?dosya=" + QString::fromLatin1(QUrl::toPercentEncoding(turkish.toLocalFile()))
            << req("ac", std::nullopt, {turkish});
        // Parameter names, unlike scheme and host, are matched with their case, so both are
        // ignored here.
        QTest::newRow("names with case") << "kivora://ac?Dosya=" + d + "/a.pdf&KAYNAK=x" << req("ac", std::nullopt, {});
        // The space in the host makes the URL invalid, so the existing file does not save the
        // request.
        QTest::newRow("invalid URL") << "kivora://a b?dosya=" + d + "/a.pdf" << std::optional<ZMTIstek>();
    }

    void parse()
    {
        QFETCH(QString, url);
        QFETCH(std::optional<ZMTIstek>, expected);
        // The files the rows count on are created before parsing; yok.pdf stays absent on purpose.
        // Opening them again in later rows just truncates them.
        for (const char* name : {"a.pdf", "Şık ı.pdf"}) {
            QFile f(m_files.filePath(QString::fromUtf8(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QDir(m_files.path()).mkpath(QStringLiteral("klasör"));
        const auto got = ZMTIstek::parse(url, "kivora");
        // Compared first, since a mismatch ends the test here; below, a set `got` then means
        // `expected` is set too and may be dereferenced.
        QCOMPARE(got.has_value(), expected.has_value());
        if (got) {
            QCOMPARE(got->yol, expected->yol);
            QCOMPARE(got->kaynak, expected->kaynak);
            QCOMPARE(got->dosyalar, expected->dosyalar);
        }
        // A sender that is not in the registry has no name to show, though the request itself
        // still holds its slug.
        const ZMTIstek unknown{QStringLiteral("ac"), QStringLiteral("yok"), {}};
        QVERIFY(!unknown.kaynakAdi());
    }
};

ZMT_TEST_MAIN(TestZMTBaglanti)
#include "tst_zmtbaglanti.moc"
