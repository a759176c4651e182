// The updater's state machine and schedule, with a feed client whose
// answers the test gives: each start state and outcome of a check, checks
// ignored during an install, overlapping checks, the last check kept in the
// settings, the six-hour timer and its first check, and the error texts.

#include "FakeUpdate.h"
#include "UpdateTestSupport.h"

#include "Platform/Bundle/MainBundle.h"
#include "Platform/Defaults/Defaults.h"

#include "support/Isolation.h"

#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

using namespace upd;
using UpdateFeed::Release;
using S = Updater::State;

// Runs update checks against a feed that holds each request until the test answers it by index, so
// the order and outcome of replies are chosen by the case. make() joins that feed, the settings
// file of the current case and short or real timer intervals into one updater. A case then puts
// the updater in a start state, calls check and compares the state, the banner flag and the stored
// date. Results are judged against the running version 2.4.0, which initTestCase sets up and the
// version cases put back. Declaring the metatype lets a state be a column of test data.
Q_DECLARE_METATYPE(Updater::State)

namespace {

Release release(const QString& surum)
{
    Release r;
    r.surum = surum;
    r.adres = "https://example.org/k.zip";
    // 64 characters is the length of a SHA-256 digest in hex. The cases here stop at the check, so
    // no file is ever compared with it.
    r.sha256 = QString(64, QLatin1Char('a'));
    r.imza = "QUJD";
    return r;
}

// Turns the short name in a data row into what the feed answers: a release for the first three
// names, an error for the others. Which release counts as an update follows from the running
// 2.4.0.
FeedClient::Result outcome(const QString& name)
{
    // Two parts against the three of 2.4.0: the second part decides, 5 over 4, so the missing
    // third part does not matter.
    if (name == "newer")
        return release("2.5");
    if (name == "same")
        return release("2.4.0");
    // Lower in the second part's tie-break: 2.4 is above 2.3, whatever the 9 at the end says. It
    // must end as up to date, not as an offer to go back.
    if (name == "older")
        return release("2.3.9");
    if (name == "server")
        return UpdateFeed::Error(UpdateFeed::UpdateError{UpdateFeed::UpdateError::server, {}});
    if (name == "signature")
        return UpdateFeed::Error(UpdateFeed::UpdateError{UpdateFeed::UpdateError::signature, {}});
    // Reached by "network" and by any name not listed above, so a new outcome needs its own branch
    // before this line.
    return UpdateFeed::Error(UpdateFeed::NetworkError{int(QNetworkReply::ConnectionRefusedError)});
}

} // namespace

class TestUpdaterState : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The updater gets a bare pointer to this object. It has to outlive each updater of the case,
    // and does, since those are locals and init() replaces it only before the next case.
    std::unique_ptr<Defaults> m_defaults;
    // Kept so that lastCheckPersisted can open the same file a second time.
    QString m_settingsPath;

    // Gives the feed back through the pointer so the case can answer its requests. The test never
    // deletes the feed and uses it only while the updater lives. The default interval is 6 × 60 ×
    // 60 × 1000 = 21600000 ms; schedule() passes 50 and 200 ms instead, to see real timers fire.
    std::unique_ptr<upd::TestUpdater> make(FakeFeed** feed, int first = 4000, int interval = 21600000)
    {
        Updater::Options o;
        *feed = new FakeFeed;
        o.feed = *feed;
        o.defaults = m_defaults.get();
        o.firstCheckDelayMs = first;
        o.checkIntervalMs = interval;
        return std::make_unique<upd::TestUpdater>(o);
    }

private slots:
    void initTestCase()
    {
        // The running version, as a bundle would give it: 2.4.0.
        QVERIFY(makeBundle(m_dir.filePath("Kivora.app"), "2.4.0"));
        MainBundle::setRootForTesting(m_dir.filePath("Kivora.app"));
        // Stops the run early if the bundle is not picked up: the "same" and "older" outcomes mean
        // nothing under another running version.
        QCOMPARE(UpdateFeed::currentVersion(), QStringLiteral("2.4.0"));
    }

    // A settings file of its own per case (QSettings caches by path).
    void init()
    {
        // Qt Test calls init() before each data row as well as each plain case, so the counter
        // must live across calls. Without a fresh file, a date stored by one row would make
        // lastCheckSet wrong in the next.
        static int n = 0;
        m_settingsPath = m_dir.filePath(QStringLiteral("settings-%1.conf").arg(++n));
        m_defaults = std::make_unique<Defaults>(std::make_unique<QSettings>(m_settingsPath, QSettings::IniFormat));
    }

    void currentVersionWithoutBundle()
    {
        // No bundle root at all, as when the program runs outside a bundle. The version is then
        // "0" rather than empty, which still compares as a version.
        MainBundle::setRootForTesting(std::nullopt);
        QCOMPARE(UpdateFeed::currentVersion(), QStringLiteral("0"));
        // The root is shared by the whole process, so it goes back for the cases that follow.
        MainBundle::setRootForTesting(m_dir.filePath("Kivora.app"));
    }

    // The version of the program that runs: its Info.plist is read once,
    // so a bundle put in its place (an installed update) is the next run's.
    void currentVersionReadOnce()
    {
        const QString plist = m_dir.filePath("Kivora.app/Contents/Info.plist");
        QCOMPARE(UpdateFeed::currentVersion(), QStringLiteral("2.4.0"));
        QVERIFY(upd::writeFile(plist, upd::infoPlist(QStringLiteral(KIVORA_APP_ID), "9.0.0")));
        // The file now says 9.0.0, but the value read earlier stands.
        QCOMPARE(UpdateFeed::currentVersion(), QStringLiteral("2.4.0"));
        QCOMPARE(MainBundle::identifier(), QStringLiteral(KIVORA_APP_ID));
        // Setting the root, even to the same path, drops what was read, so the next call sees the
        // 9.0.0 in the file.
        MainBundle::setRootForTesting(m_dir.filePath("Kivora.app"));
        QCOMPARE(UpdateFeed::currentVersion(), QStringLiteral("9.0.0"));
        // Puts the old version back on disk and then has it read again; with 9.0.0 left in place,
        // 2.5 would no longer be newer in the later cases.
        QVERIFY(upd::writeFile(plist, upd::infoPlist(QStringLiteral(KIVORA_APP_ID), "2.4.0")));
        MainBundle::setRootForTesting(m_dir.filePath("Kivora.app"));
        QCOMPARE(UpdateFeed::currentVersion(), QStringLiteral("2.4.0"));
    }

    // Crosses 5 start states, 2 kinds of check and 6 outcomes into 60 rows, with tags such as
    // "idle auto newer". The expected end depends on the outcome and on who asked, not on the
    // start state.
    void checkOutcomes_data()
    {
        QTest::addColumn<Updater::State>("start");
        QTest::addColumn<bool>("user");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Updater::State>("end");
        QTest::addColumn<bool>("dismissed");
        QTest::addColumn<bool>("lastCheckSet");
        const S newer = Updater::Available{release("2.5")};
        // A release found earlier, below the 2.5 the feed may offer. It shows that a new answer
        // replaces the old release, and that "same" or a quiet failure clears it.
        const S older = Updater::Available{release("2.4.5")};
        const QString refused = QStringLiteral("İnternet bağlantısı yok ya da sunucu yanıt vermedi.");
        const QString server = QStringLiteral("Güncelleme sunucusuna ulaşılamadı.");
        const QString signature = QStringLiteral("Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.");
        const struct {
            const char* name;
            S start;
        } starts[] = {{"idle", Updater::Idle{}},
                      {"upToDate", Updater::UpToDate{}},
                      {"available", older},
                      {"failed", Updater::Failed{"x"}},
                      {"checking", Updater::Checking{}}};
        for (const auto& st : starts) {
            for (bool user : {false, true}) {
                const QByteArray tag = QByteArray(st.name) + (user ? " user " : " auto ");
                // The banner starts dismissed. A user's check that finds a release brings it back,
                // so dismissed is false; an automatic one leaves the user's dismissal alone.
                QTest::newRow(tag + "newer") << st.start << user << "newer" << newer << !user << true;
                QTest::newRow(tag + "same") << st.start << user << "same" << S(Updater::UpToDate{}) << true << true;
                QTest::newRow(tag + "older") << st.start << user << "older" << S(Updater::UpToDate{}) << true << true;
                // A failure is shown only to a user who asked. An automatic check falls back to
                // idle without a message, and neither kind counts as a last check.
                QTest::newRow(tag + "server")
                    << st.start << user << "server" << (user ? S(Updater::Failed{server}) : S(Updater::Idle{})) << true
                    << false;
                QTest::newRow(tag + "signature")
                    << st.start << user << "signature" << (user ? S(Updater::Failed{signature}) : S(Updater::Idle{}))
                    << true << false;
                QTest::newRow(tag + "network")
                    << st.start << user << "network" << (user ? S(Updater::Failed{refused}) : S(Updater::Idle{}))
                    << true << false;
            }
        }
    }
    void checkOutcomes()
    {
        QFETCH(Updater::State, start);
        QFETCH(bool, user);
        QFETCH(QString, result);
        QFETCH(Updater::State, end);
        QFETCH(bool, dismissed);
        QFETCH(bool, lastCheckSet);
        FakeFeed* feed = nullptr;
        auto u = make(&feed);
        u->setState(start);
        // Set to true first, so that a check which clears the flag can be told from one which
        // leaves it.
        u->setBannerDismissed(true);
        int stateSignals = 0;
        // Connected after the start state is set, so that setState above is not counted.
        connect(u.get(), &Updater::stateChanged, this, [&stateSignals] { ++stateSignals; });
        u->check(user);
        // check() changes the state before it returns, while the feed still holds the request.
        QVERIFY(std::holds_alternative<Updater::Checking>(u->state()));
        QCOMPARE(feed->pending.size(), 1);
        QCOMPARE(feed->urls.first(), UpdateFeed::defaultFeed());
        feed->answer(0, outcome(result));
        // Compared as text first, because a failure then prints both states; the next line
        // compares the values themselves.
        QCOMPARE(describe(u->state()), describe(end));
        QVERIFY(u->state() == end);
        QCOMPARE(u->bannerDismissed(), dismissed);
        QCOMPARE(u->lastCheck().has_value(), lastCheckSet);
        // The date must reach the settings as well as the updater's own memory, and a failed check
        // must not write the key.
        QCOMPARE(m_defaults->contains("guncellemeSonDenetim"), lastCheckSet);
        // start -> checking -> end, each a change
        QCOMPARE(stateSignals, std::holds_alternative<Updater::Checking>(start) ? 1 : 2);
    }

    void noCheckDuringInstall()
    {
        for (const S& s : {S(Updater::Downloading{0.3}), S(Updater::Installing{})}) {
            FakeFeed* feed = nullptr;
            auto u = make(&feed);
            u->setState(s);
            u->check(true);
            u->check(false);
            // Neither kind of check may reach the feed. The state is compared by value below, so
            // the progress of 0.3 must also survive.
            QVERIFY(feed->pending.isEmpty());
            QVERIFY(u->state() == s);
        }
    }

    // A check that began before an install finishes without touching it.
    void checkEndingDuringInstall()
    {
        FakeFeed* feed = nullptr;
        auto u = make(&feed);
        u->check(true);
        u->setState(Updater::Downloading{0.5});
        // Outside an install this answer would give Available. Here the download keeps its state
        // and its 0.5, but the check did succeed, so its date is still recorded.
        feed->answer(0, outcome("newer"));
        QVERIFY(u->state() == S(Updater::Downloading{0.5}));
        QVERIFY(u->lastCheck());
    }

    void overlappingChecksLastWins()
    {
        FakeFeed* feed = nullptr;
        auto u = make(&feed);
        u->check(false);
        u->check(true);
        // The second check neither cancels the first nor waits for it.
        QCOMPARE(feed->pending.size(), 2);
        feed->answer(1, outcome("newer")); // the second ends first
        QVERIFY(std::holds_alternative<Updater::Available>(u->state()));
        // What wins is the answer that arrives last, not the check that began last: the older
        // request replaces the release just found with up to date.
        feed->answer(0, outcome("same"));
        QVERIFY(std::holds_alternative<Updater::UpToDate>(u->state()));
    }

    void lastCheckPersisted()
    {
        {
            FakeFeed* feed = nullptr;
            auto u = make(&feed);
            QVERIFY(!u->lastCheck());
            QSignalSpy spy(u.get(), &Updater::lastCheckChanged);
            u->check(false);
            feed->answer(0, outcome("same"));
            QCOMPARE(spy.count(), 1);
            QVERIFY(u->lastCheck());
            // The date is taken from the clock during the check, so a few seconds of slack keep a
            // slow machine from failing the case.
            QVERIFY(qAbs(u->lastCheck()->secsTo(QDateTime::currentDateTime())) < 5);
        }
        // Settings are written lazily; this puts the date in the file before it is opened again.
        m_defaults->sync();
        // Read by a new instance over the file.
        Defaults again(std::make_unique<QSettings>(m_settingsPath, QSettings::IniFormat));
        // Built by hand because make() would use m_defaults, while this updater must read through
        // the second object.
        Updater::Options o;
        o.feed = new FakeFeed;
        o.defaults = &again;
        Updater later(o);
        QVERIFY(later.lastCheck());
        // A failed check leaves it as it was.
        const QDateTime before = *later.lastCheck();
        later.check(true);
        static_cast<FakeFeed*>(o.feed)->answer(0, outcome("signature"));
        QCOMPARE(*later.lastCheck(), before);

        // Something that is not a date is none.
        again.setValue("guncellemeSonDenetim", QStringLiteral("dün"));
        // A value that cannot be read as a date gives an empty optional, the same as an absent
        // key.
        Updater other(Updater::Options{new FakeFeed, nullptr, &again});
        QVERIFY(!other.lastCheck());
    }

    void autoCheckSetting()
    {
        FakeFeed* feed = nullptr;
        auto u = make(&feed);
        // With the key absent, automatic checks are on. The later lines use the same updater, so
        // the setting is read at each call and not kept from construction.
        QVERIFY(u->autoCheck());
        m_defaults->setValue("guncellemeOtomatik", false);
        QVERIFY(!u->autoCheck());
        m_defaults->setValue("guncellemeOtomatik", true);
        QVERIFY(u->autoCheck());
        // A number that is neither 0 nor 1 does not turn the checks off.
        m_defaults->setValue("guncellemeOtomatik", 7);
        QVERIFY(u->autoCheck());
    }

    void schedule()
    {
        // Off: no check at all.
        {
            m_defaults->setValue("guncellemeOtomatik", false);
            FakeFeed* feed = nullptr;
            auto u = make(&feed, 50, 200);
            u->scheduleChecks();
            // 300 ms is longer than both the 50 ms delay and one 200 ms interval, so either kind
            // of check would have shown up.
            QTest::qWait(300);
            QVERIFY(u->checks.isEmpty());
        }
        m_defaults->setValue("guncellemeOtomatik", true);
        FakeFeed* feed = nullptr;
        auto u = make(&feed, 50, 200);
        u->scheduleChecks();
        QTest::qWait(20);
        QVERIFY(u->checks.isEmpty()); // not before the delay
        QVERIFY(waitFor([&] { return u->checks.size() == 1; }, 1000));
        // Scheduled checks are automatic ones, so their failures stay quiet.
        QCOMPARE(u->checks.first(), false);
        // Scheduling again replaces the timer: one repeating timer, so in
        // 450 ms after that two more checks come from it, plus one first check.
        u->checks.clear();
        u->scheduleChecks();
        QTest::qWait(450);
        // A timer left over from the first call would make this 2 and add its own ticks to the
        // count below.
        QCOMPARE(u->findChildren<QTimer*>().size(), 1);
        QCOMPARE(u->checks.size(), 3);
        // Turning it off later does not stop a running timer.
        m_defaults->setValue("guncellemeOtomatik", false);
        u->checks.clear();
        // With the setting off this call starts nothing, as the first block showed, and it also
        // leaves the earlier timer alone. The check awaited below is a tick of that timer.
        u->scheduleChecks();
        QVERIFY(waitFor([&] { return !u->checks.isEmpty(); }, 1000));
    }

    void messages_data()
    {
        // The number is an index into the errors array in messages(), so rows and array have to
        // keep the same order.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::newRow("server") << 0 << "Güncelleme sunucusuna ulaşılamadı.";
        QTest::newRow("signature") << 1 << "Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.";
        QTest::newRow("checksum") << 2 << "İndirilen dosya bozuk; güncelleme yapılmadı.";
        QTest::newRow("bundle") << 3 << "İndirilen paket beklenen Kivora sürümü değil.";
        // This and the next row are the same kind of error; only the step name carried with it
        // differs, and it ends up in the brackets.
        QTest::newRow("unpack") << 4 << "Kurulum adımı başarısız (arşiv açma).";
        QTest::newRow("seal") << 5 << "Kurulum adımı başarısız (mühür denetimi).";
        QTest::newRow("network") << 6 << "İnternet bağlantısı yok ya da sunucu yanıt vermedi.";
        // A cancelled request reads the same as a lost connection.
        QTest::newRow("timeout") << 7 << "İnternet bağlantısı yok ya da sunucu yanıt vermedi.";
        QTest::newRow("decode") << 8 << "Sürüm bilgisi okunamadı.";
        // The text of a file error passes through unchanged.
        QTest::newRow("file") << 9 << "Disk dolu";
    }
    void messages()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        using E = UpdateFeed::UpdateError;
        const UpdateFeed::Error errors[] = {
            E{E::server, {}},
            E{E::signature, {}},
            E{E::checksum, {}},
            E{E::bundle, {}},
            E{E::tool, UpdateFeed::unpackStepName()},
            E{E::tool, UpdateFeed::sealStepName()},
            UpdateFeed::NetworkError{int(QNetworkReply::HostNotFoundError)},
            UpdateFeed::NetworkError{int(QNetworkReply::OperationCanceledError)},
            UpdateFeed::DecodeError{},
            UpdateFeed::FileError{"Disk dolu"},
        };
        QCOMPARE(Updater::message(errors[which]), text);
    }
};

KIVORA_TEST_MAIN(TestUpdaterState)
#include "tst_updater.moc"
