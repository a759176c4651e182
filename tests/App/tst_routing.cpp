// Routing of delivered files and URLs, the job request URL, and the launch
// sequence (pending deliveries, file-manager actions, settings sweep).

#include "AppTestSupport.h"

#include "App/AppDelegate.h"
#include "App/AppLanguage.h"
#include "Platform/Defaults/Defaults.h"

#include "support/Isolation.h"

#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

using apptest::Call;

// Lets a list of calls travel in a QVariant, which is how QTest keeps the "calls" column between
// route_data() and route().
Q_DECLARE_METATYPE(QList<Call>)

class TestRouting : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives the absolute path of a name in the fixture folder, whether or not such a file exists.
    // The folder goes away with the test object.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Placeholders in test rows: "{dir}" is the fixture folder.
    QString expand(QString s) const { return s.replace(QLatin1String("{dir}"), m_dir.path()); }
    // Expands the elements one by one, so an empty list stays empty and rows that expect no job
    // URL need no special case.
    QStringList expand(const QStringList& list) const
    {
        QStringList out;
        for (const QString& s : list)
            out.append(expand(s));
        return out;
    }
    // Builds the form a path takes inside an expected job URL. Slash and plus stay plain and other
    // reserved characters are escaped, so "a b&c.pdf" ends as "a%20b%26c.pdf". The escaped bytes
    // are ASCII, so fromLatin1 loses nothing.
    QString encoded(const QString& name) const
    {
        return QString::fromLatin1(QUrl::toPercentEncoding(path(name), "/+"));
    }

private slots:
    void initTestCase()
    {
        // The single byte written is neither a PDF nor a picture, so the rows pass only if routing
        // goes by file name and not by content. "yok.pdf" must stay out of this list, because the
        // rows about missing paths rely on its absence.
        for (const char* name : {"a.pdf", "b.pdf", "b.png", "c d.JPG", "X.PDF", "t.txt", "a b&c.pdf"}) {
            QFile f(path(QString::fromUtf8(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        // A folder whose name ends in .pdf, so a check of the suffix alone would take it for a
        // document.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("dir.pdf")));
    }

    void route_data()
    {
        // "items" goes to AppDelegate::route() as one delivery. "calls" and "jobs" are the
        // complete expected results, so an empty list means that nothing may happen there.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<Call>>("calls");
        QTest::addColumn<QStringList>("jobs");

        const QString d = QStringLiteral("{dir}/");
        // These helpers fill Call in its field order: what was called, the files, then the tool
        // name, which stays empty for calls without a tool.
        auto open = [](QStringList f) { return Call{QStringLiteral("open"), f, {}}; };
        auto images = [](QStringList f) { return Call{QStringLiteral("showTool"), f, QStringLiteral("imagesToPDF")}; };
        const Call home{QStringLiteral("ensureHome"), {}, {}};

        // One delivery is split by kind into two calls, documents before pictures.
        QTest::newRow("pdf and png: document, then the images tool")
            << QStringList{d + "a.pdf", d + "b.png"} << QList<Call>{open({d + "a.pdf"}), images({d + "b.png"})}
            << QStringList{};
        QTest::newRow("JPG in capitals is a picture")
            << QStringList{d + "c d.JPG"} << QList<Call>{images({d + "c d.JPG"})} << QStringList{};
        QTest::newRow("PDF in capitals is never a picture")
            << QStringList{d + "X.PDF"} << QList<Call>{open({d + "X.PDF"})} << QStringList{};
        QTest::newRow("a text file goes to open (which reports it)")
            << QStringList{d + "t.txt"} << QList<Call>{open({d + "t.txt"})} << QStringList{};
        // Uses path() instead of the placeholder because fromLocalFile() needs the real folder
        // here, before route() expands the row. The expected call holds the plain path, not the
        // URL.
        QTest::newRow("file URL") << QStringList{QUrl::fromLocalFile(path("a b&c.pdf")).toString()}
                                  << QList<Call>{open({d + "a b&c.pdf"})} << QStringList{};
        // Three reasons to drop an item: a folder, a relative path (even though a.pdf exists in
        // the fixture folder) and a missing file. Nothing is left over, and the start window is
        // not asked for either.
        QTest::newRow("folder, relative and missing paths are dropped")
            << QStringList{d + "dir.pdf", "a.pdf", d + "yok.pdf"} << QList<Call>{} << QStringList{};
        // QUrl lowers the scheme while parsing, so a test on QUrl::scheme() would accept this
        // text. The row holds the match to the scheme as it was written.
        QTest::newRow("scheme in capitals is ignored")
            << QStringList{"KIVORA://ac?dosya=" + d + "a.pdf"} << QList<Call>{} << QStringList{};
        QTest::newRow("web address is ignored")
            << QStringList{"https://example.org/a.pdf"} << QList<Call>{} << QStringList{};
        // The picture in an "ac" request is left out; it does not go on to the images tool as it
        // would in a plain delivery.
        QTest::newRow("ac opens the request's PDFs")
            << QStringList{"kivora://ac?dosya=" + d + "a.pdf&dosya=" + d + "b.png"} << QList<Call>{open({d + "a.pdf"})}
            << QStringList{};
        // Nothing remains to open once the picture is left out, but the request itself was valid,
        // so it ends in the start window and not in silence.
        QTest::newRow("ac with pictures only: start window")
            << QStringList{"kivora://ac?dosya=" + d + "b.png"} << QList<Call>{home} << QStringList{};
        // The mirror of "ac": here the PDF is left out and the picture kept. The extra "kaynak"
        // item has no effect on the result.
        QTest::newRow("pdf turns the pictures into a PDF")
            << QStringList{"kivora://pdf?kaynak=ostrel&dosya=" + d + "b.png&dosya=" + d + "a.pdf"}
            << QList<Call>{images({d + "b.png"})} << QStringList{};
        QTest::newRow("pdf with PDFs only: start window")
            << QStringList{"kivora://pdf?dosya=" + d + "a.pdf"} << QList<Call>{home} << QStringList{};
        // Both kinds of file are kept, in their order. The host "ocr" becomes the value of "tur"
        // in a new "islem" URL, and no window is asked for.
        QTest::newRow("ocr with two files becomes one job URL")
            << QStringList{"kivora://ocr?dosya=" + d + "a.pdf&dosya=" + d + "b.png"} << QList<Call>{}
            << QStringList{"kivora://islem?tur=ocr&dosya=" + encoded("a.pdf") + "&dosya=" + encoded("b.png")};
        // The same three bad paths as in the plain delivery above, but inside a request: the list
        // ends empty and the start window is shown.
        QTest::newRow("family files: folders, relative and missing paths dropped")
            << QStringList{"kivora://ac?dosya=" + d + "dir.pdf&dosya=a.pdf&dosya=" + d + "yok.pdf"} << QList<Call>{home}
            << QStringList{};
        // The text is passed on as received. Rebuilding it with jobUrl() would turn %2F into a
        // plain slash, and the comparison would fail. The file it names is not looked for in the
        // fixture folder.
        QTest::newRow("a job URL goes on unchanged")
            << QStringList{"kivora://islem?tur=sikistir&dosya=%2Ftmp%2Fa.pdf"} << QList<Call>{}
            << QStringList{"kivora://islem?tur=sikistir&dosya=%2Ftmp%2Fa.pdf"};
        // An unknown host is neither dropped nor answered with the start window; the job handler
        // receives it.
        QTest::newRow("another host goes to the job handler")
            << QStringList{"kivora://baska"} << QList<Call>{} << QStringList{"kivora://baska"};
        // route() registers this exact text with the fake services. If the hook did not consume
        // it, the URL would be expected among the jobs, like the unknown host above.
        QTest::newRow("consumed by the family test hook")
            << QStringList{"kivora://zmt-ciz?x=1"} << QList<Call>{} << QStringList{};
        // The file comes first in the delivery, yet the PDF from the URL is opened first. The two
        // sources also stay two calls and are not merged into one.
        QTest::newRow("URLs before files, whatever the order")
            << QStringList{d + "b.pdf", "kivora://ac?dosya=" + d + "a.pdf"}
            << QList<Call>{open({d + "a.pdf"}), open({d + "b.pdf"})} << QStringList{};
    }

    void route()
    {
        QFETCH(QStringList, items);
        QFETCH(QList<Call>, calls);
        QFETCH(QStringList, jobs);
        // The fakes are declared before the delegate, so they are destroyed after it.
        apptest::RecordingRegistry registry;
        apptest::RecordingServices services;
        services.testHookConsumes.append(QStringLiteral("kivora://zmt-ciz?x=1"));
        AppDelegate delegate(registry, services);
        delegate.route(expand(items));
        // The expected files still hold the placeholder. Only the files of a call are expanded,
        // since the other two fields never contain a path.
        for (Call& c : calls)
            c.files = expand(c.files);
        // Compares whole lists, so an extra call or a different order fails as well as a missing
        // one.
        QCOMPARE(registry.calls, calls);
        QCOMPARE(services.jobUrls, expand(jobs));
        // File URLs never reach the family test hook.
        for (const QString& logged : services.log)
            QVERIFY(!logged.startsWith(QLatin1String("hook:/")));
    }

    void jobUrlRoundTrip_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("space") << "/tmp/a b.pdf";
        // Left unescaped, this would be read as dosya=/tmp/x followed by a separate item y=z.pdf.
        QTest::newRow("ampersand and equals") << "/tmp/x&y=z.pdf";
        // A bare # would start the fragment and cut the path to "/tmp/", losing the second file
        // too.
        QTest::newRow("hash") << "/tmp/#1.pdf";
        // The percent sign itself has to be escaped, giving x%2541.pdf. Otherwise decoding would
        // turn %41 into A and name another file, xA.pdf.
        QTest::newRow("escape-looking text") << "/tmp/x%41.pdf";
        // QUrlQuery does not read a plus as a space, so the plus survives whether it is escaped or
        // not.
        QTest::newRow("plus") << "/tmp/a+b.pdf";
        QTest::newRow("Turkish letters") << "/tmp/çğış İÖÜ.pdf";
        QTest::newRow("colon and semicolon") << "/tmp/a:b;c.pdf";
    }

    void jobUrlRoundTrip()
    {
        QFETCH(QString, path);
        const QString url = AppDelegate::jobUrl(QStringLiteral("ocr"), {path, QStringLiteral("/tmp/ikinci.pdf")});
        // StrictMode rejects a malformed URL, where the default tolerant mode would quietly repair
        // a stray percent sign and hide an encoding mistake.
        const QUrlQuery q{QUrl(url, QUrl::StrictMode)};
        QCOMPARE(q.allQueryItemValues(QStringLiteral("tur"), QUrl::FullyDecoded), QStringList{"ocr"});
        // The second, harmless path shows that a special character in the first one does not
        // swallow what follows it.
        QCOMPARE(q.allQueryItemValues(QStringLiteral("dosya"), QUrl::FullyDecoded),
                 (QStringList{path, QStringLiteral("/tmp/ikinci.pdf")}));
        // And the family parser reads it back the same way.
        QCOMPARE(parseFamilyUrl(url, QStringLiteral("kivora"))->yol, QStringLiteral("islem"));
    }

    // Pins the exact text, which the round trip leaves open: "tur" comes first, a space is %20 and
    // not a plus, an ampersand is %26, and slashes stay plain.
    void jobUrlExample()
    {
        QCOMPARE(AppDelegate::jobUrl(QStringLiteral("ocr"),
                                     {QStringLiteral("/tmp/a b.pdf"), QStringLiteral("/tmp/c&d.pdf")}),
                 QStringLiteral("kivora://islem?tur=ocr&dosya=/tmp/a%20b.pdf&dosya=/tmp/c%26d.pdf"));
    }

    void quickActionRule_data()
    {
        // The "-" marks keep an absent key apart from an empty value. An empty list of names is a
        // record that no actions are left, while a missing one means nothing was ever recorded.
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("names"); // {"-"} for no record at all
        QTest::addColumn<QString>("lang");      // "-" for absent
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("install");
        QTest::newRow("first launch") << false << QStringList{"-"} << "-"
                                      << "" << true;
        // An earlier build set the flag without installing anything.
        QTest::newRow("flag without a record") << true << QStringList{"-"} << ""
                                               << "" << true;
        QTest::newRow("same language") << true << QStringList{"a", "b"} << "tr"
                                       << "tr" << false;
        QTest::newRow("language changed") << true << QStringList{"a", "b"} << ""
                                          << "en" << true;
        // The current language is empty too, so this row installs only if a missing language key
        // counts as different from a stored empty one.
        QTest::newRow("no language stored yet") << true << QStringList{"a"} << "-"
                                                << "" << true;
        // The language differs as well ("" against "en"), but the empty record wins: actions the
        // user removed do not come back.
        QTest::newRow("actions removed by the user") << true << QStringList{} << ""
                                                     << "en" << false;
    }

    void quickActionRule()
    {
        QFETCH(bool, asked);
        QFETCH(QStringList, names);
        QFETCH(QString, lang);
        QFETCH(QString, current);
        QFETCH(bool, install);
        Defaults& d = Defaults::shared();
        // Defaults is shared by all rows and didFinishLaunching() writes to it, so what the
        // previous row left must go first.
        for (const char* k : {"hizliEylemSoruldu", "hizliEylemAdlari", "hizliEylemDil"})
            d.remove(QString::fromLatin1(k));
        if (asked)
            d.setValue(QStringLiteral("hizliEylemSoruldu"), true);
        if (names != QStringList{QStringLiteral("-")})
            d.setValue(QStringLiteral("hizliEylemAdlari"), names);
        if (lang != QLatin1String("-"))
            d.setValue(QStringLiteral("hizliEylemDil"), lang);
        // The language has to be in place before the launch, which compares it with the stored
        // one.
        AppLanguage::set(current);

        apptest::RecordingRegistry registry;
        apptest::RecordingServices services;
        AppDelegate delegate(registry, services);
        delegate.didFinishLaunching();
        QCOMPARE(services.installs, install ? 1 : 0);
        QCOMPARE(d.string(QStringLiteral("hizliEylemDil"), QStringLiteral("<none>")), current);
        QVERIFY(d.boolean(QStringLiteral("hizliEylemSoruldu")));
        // The family slug is set before anything is routed, and the update
        // schedule and the automation hook start once.
        QCOMPARE(services.log.first(), QStringLiteral("slug:kivora"));
        QCOMPARE(services.log.count(QStringLiteral("updates")), 1);
        QCOMPARE(services.log.count(QStringLiteral("testhook")), 1);
        // The language choice is shared state, so it is emptied again before the next row or test.
        AppLanguage::set(QString());
    }

    void pendingKeepsOrder()
    {
        apptest::RecordingRegistry registry;
        apptest::RecordingServices services;
        AppDelegate delegate(registry, services);
        // Before didFinishLaunching() a delivery is only queued. The second one is appended behind
        // it, with its URL and file kept in the order given.
        delegate.openURLs({path("b.pdf")});
        delegate.openURLs({QStringLiteral("kivora://islem?tur=ocr"), path("a.pdf")});
        QVERIFY(registry.calls.isEmpty());
        QCOMPARE(delegate.pending(),
                 (QStringList{path("b.pdf"), QStringLiteral("kivora://islem?tur=ocr"), path("a.pdf")}));
        delegate.didFinishLaunching();
        QVERIFY(delegate.pending().isEmpty());
        QCOMPARE(services.jobUrls, QStringList{"kivora://islem?tur=ocr"});
        // One open call for the files of the delivery, in order; the fake
        // shows no window, so the start window follows (nothing else would
        // be on screen).
        QCOMPARE(registry.calls.first(), (Call{QStringLiteral("open"), {path("b.pdf"), path("a.pdf")}, {}}));
        QCOMPARE(registry.calls.last().what, QStringLiteral("ensureHome"));

        // After launch, deliveries are routed at once.
        registry.calls.clear();
        // The queue is no longer used: the call is recorded by the time openURLs() returns,
        // without waiting for events.
        delegate.openURLs({path("b.png")});
        QCOMPARE(registry.calls,
                 (QList<Call>{{QStringLiteral("showTool"), {path("b.png")}, QStringLiteral("imagesToPDF")}}));
    }

    void plainLaunchShowsStartWindowOnce()
    {
        apptest::RecordingRegistry registry;
        apptest::RecordingServices services;
        AppDelegate delegate(registry, services);
        delegate.didFinishLaunching();
        QCOMPARE(registry.calls, (QList<Call>{{QStringLiteral("ensureHome"), {}, {}}}));
    }

    void messagesWaitForModalDialogs()
    {
        apptest::RecordingRegistry registry;
        apptest::RecordingServices services;
        AppDelegate delegate(registry, services);
        delegate.didFinishLaunching();
        registry.calls.clear();
        QDialog modal;
        modal.setModal(true);
        modal.open();
        // Waits until Qt itself reports the dialog as modal; a message sent earlier might be
        // handled at once and prove nothing.
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
        delegate.handleMessage(
            QJsonObject{{QStringLiteral("args"), QJsonArray{path("a.pdf")}}, {QStringLiteral("reopen"), false}});
        // Leaves time for a message that is delayed but not truly held back to show itself.
        QTest::qWait(300);
        QVERIFY(registry.calls.isEmpty());
        modal.close();
        // The message is kept, not lost. It is handled some time after the dialog closes, hence
        // the polling comparison.
        QTRY_COMPARE(registry.calls, (QList<Call>{{QStringLiteral("open"), {path("a.pdf")}, {}}}));
    }

    void namedFilesThatCannotBeOpened()
    {
        apptest::RecordingRegistry registry;
        apptest::RecordingServices services;
        AppDelegate delegate(registry, services);
        // At launch: they are opened (which shows why they cannot be), and
        // the start window comes since nothing else is on screen.
        delegate.openNamed({QStringLiteral("/nowhere/yok.pdf")});
        QVERIFY(registry.calls.isEmpty());
        delegate.didFinishLaunching();
        QCOMPARE(registry.calls.first(), (Call{QStringLiteral("open"), {QStringLiteral("/nowhere/yok.pdf")}, {}}));
        QVERIFY(registry.calls.contains(Call{QStringLiteral("ensureHome"), {}, {}}));
        // From a later launch: the same, and no reopen of the start window;
        // relative texts in the list are not paths.
        registry.calls.clear();
        // "/tmp/klasor" is absolute and reaches open() although it came as unreadable;
        // "goreli.pdf" is relative and is dropped.
        delegate.handleMessage(QJsonObject{{QStringLiteral("args"), QJsonArray{}},
                                           {QStringLiteral("unreadable"), QJsonArray{"/tmp/klasor", "goreli.pdf"}},
                                           {QStringLiteral("reopen"), false}});
        QCOMPARE(registry.calls, (QList<Call>{{QStringLiteral("open"), {QStringLiteral("/tmp/klasor")}, {}}}));
    }

    void reopenAndPanelMessages()
    {
        apptest::RecordingRegistry registry;
        apptest::RecordingServices services;
        AppDelegate delegate(registry, services);
        delegate.didFinishLaunching();
        registry.calls.clear();
        // Neither message has an "args" list, so this also covers handling with that key absent.
        delegate.handleMessage(QJsonObject{{QStringLiteral("reopen"), true}});
        delegate.handleMessage(QJsonObject{{QStringLiteral("openPanel"), true}});
        QCOMPARE(registry.calls,
                 (QList<Call>{{QStringLiteral("ensureHome"), {}, {}}, {QStringLiteral("openPanel"), {}, {}}}));
    }

    void settingsSweepOnlyAtStart()
    {
        apptest::RecordingRegistry registry;
        apptest::RecordingServices services;
        AppDelegate delegate(registry, services);
        delegate.didFinishLaunching();
        QWidget early, late, other;
        early.setObjectName(QStringLiteral("KivoraSettings"));
        late.setObjectName(QStringLiteral("kivoraSETTINGSwindow"));
        // Its name has no "settings" in it, so it must stay open during the sweep.
        other.setObjectName(QStringLiteral("KivoraBaslangic"));
        // A settings window that opens a second after launch is closed...
        QTimer::singleShot(1000, &early, [&] { early.show(); });
        QTimer::singleShot(1000, &other, [&] { other.show(); });
        // Waiting for this window first keeps the next check from passing merely because the
        // settings window has not been shown yet.
        QTRY_VERIFY_WITH_TIMEOUT(other.isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!early.isVisible(), 10000);
        // Closing one window does not end the sweep; it runs on until its ticks are used up.
        QVERIFY(delegate.sweeping());
        // ...one opened after the sweep's thirty ticks is left alone.
        QTRY_VERIFY_WITH_TIMEOUT(!delegate.sweeping(), 20000);
        late.show();
        QTest::qWait(300);
        QVERIFY(late.isVisible());
        QVERIFY(other.isVisible());
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file,
// and it has to come after that class.
KIVORA_TEST_MAIN(TestRouting)
#include "tst_routing.moc"
