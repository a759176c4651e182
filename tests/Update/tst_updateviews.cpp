// The update banner and the update settings tab, driven by an updater whose
// state the test sets: which face and texts each state shows, what the
// buttons and the switch do, plain-text notes, percentages and dates in the
// interface language.

#include "FakeUpdate.h"
#include "UpdateTestSupport.h"

#include "Platform/Defaults/Defaults.h"
#include "Update/Ui/UpdateBanner.h"
#include "Update/Ui/UpdateSettings.h"
#include "Tools/Ui/HomeView.h"
#include "UiKit/ToggleSwitch.h"

#include "support/Isolation.h"
#include "support/Screens.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>

using namespace upd;
using UpdateFeed::Release;
using S = Updater::State;

// Shows the banner and the settings tab over an updater whose state is set by hand, and reads back
// what they display. The updater from make() only records checks, installs and schedules, so a
// click is verified by those records and starts no real work. Actions that the buttons queue need
// a turn of the event loop before they can be counted. Widgets are declared after the updater they
// watch, so they are destroyed before it. Several cases also save pictures of the widgets for
// people to look at.
Q_DECLARE_METATYPE(Updater::State)

namespace {

// Without notes the list is empty, which releasePanel() uses for a release that has nothing to
// tell.
Release release(const QString& surum, const QStringList& notes = {})
{
    Release r;
    r.surum = surum;
    r.adres = "https://example.org/k.zip";
    r.sha256 = QString(64, QLatin1Char('a'));
    r.notlar = notes;
    return r;
}

} // namespace

class TestUpdateViews : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Held here because the updater keeps only a pointer to it. Each make() replaces it, so an
    // updater from an earlier call must be gone by then; screens() meets this by making its
    // updater inside the loop.
    std::unique_ptr<Defaults> m_defaults;

    std::unique_ptr<upd::TestUpdater> make()
    {
        // A new file for each call keeps a switch or date stored by one case out of the next.
        static int n = 0;
        m_defaults = std::make_unique<Defaults>(
            std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("s-%1.conf").arg(++n)), QSettings::IniFormat));
        return makeWith(*m_defaults);
    }
    // Takes settings from outside so that localeFormats() can store a date before the updater is
    // built.
    std::unique_ptr<upd::TestUpdater> makeWith(Defaults& defaults)
    {
        Updater::Options o;
        o.feed = new FakeFeed;
        o.defaults = &defaults;
        auto u = std::make_unique<upd::TestUpdater>(o);
        // With both off, a click leaves the state as the test set it and only adds to the records.
        u->realCheck = false;
        u->realInstall = false;
        return u;
    }

private slots:
    void bannerFaces_data()
    {
        QTest::addColumn<Updater::State>("state");
        QTest::addColumn<bool>("dismissed");
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("text");
        const S available = Updater::Available{release("2.5.0")};
        QTest::newRow("idle") << S(Updater::Idle{}) << false << int(UpdateBanner::None) << "";
        QTest::newRow("checking") << S(Updater::Checking{}) << false << int(UpdateBanner::None) << "";
        QTest::newRow("upToDate") << S(Updater::UpToDate{}) << false << int(UpdateBanner::None) << "";
        QTest::newRow("failed") << S(Updater::Failed{"x"}) << false << int(UpdateBanner::None) << "";
        QTest::newRow("available") << available << false << int(UpdateBanner::AvailableFace)
                                   << "Yeni sürüm 2.5.0 hazır";
        // Dismissal hides only the offer of a release. The downloading and installing rows below
        // are dismissed too and still show their face, since work under way must stay visible.
        QTest::newRow("available dismissed") << available << true << int(UpdateBanner::None) << "";
        QTest::newRow("downloading") << S(Updater::Downloading{0.42}) << false << int(UpdateBanner::DownloadingFace)
                                     << "İndiriliyor…";
        QTest::newRow("downloading dismissed")
            << S(Updater::Downloading{0.42}) << true << int(UpdateBanner::DownloadingFace) << "İndiriliyor…";
        QTest::newRow("installing dismissed") << S(Updater::Installing{}) << true << int(UpdateBanner::InstallingFace)
                                              << "Kuruluyor; birazdan yeniden açılacak…";
    }
    void bannerFaces()
    {
        QFETCH(Updater::State, state);
        QFETCH(bool, dismissed);
        QFETCH(int, face);
        QFETCH(QString, text);
        auto u = make();
        // Stands in for the title row's slot. It owns the banner and, declared after the updater,
        // takes it down first.
        QWidget slot;
        auto* banner = new UpdateBanner(*u, &slot);
        slot.resize(360, 56);
        // A widget under a hidden parent is never visible, so the slot must be shown before
        // isVisible() can tell anything.
        slot.show();
        u->setState(state);
        // Set after the state, so the banner has to follow a change of this flag by itself.
        u->setBannerDismissed(dismissed);
        QCOMPARE(int(banner->face()), face);
        // The test never shows or hides the banner; it does so itself to match its face.
        QCOMPARE(banner->isVisible(), face != UpdateBanner::None);
        QVERIFY(banner->width() <= 360);
        if (face == UpdateBanner::AvailableFace) {
            QCOMPARE(banner->announcement()->text(), text);
            QCOMPARE(banner->announcement()->textFormat(), Qt::PlainText);
            QCOMPARE(banner->laterButton()->text(), QStringLiteral("Sonra"));
            QCOMPARE(banner->updateButton()->text(), QStringLiteral("Güncelle"));
        } else if (face == UpdateBanner::DownloadingFace) {
            // The bar counts in thousandths: a progress of 0.42 becomes 420 of 1000.
            QCOMPARE(banner->progress()->maximum(), 1000);
            QCOMPARE(banner->progress()->value(), 420);
        } else if (face == UpdateBanner::InstallingFace) {
            QCOMPARE(banner->installingText()->text(), text);
        }
        if (face != UpdateBanner::None) {
            slot.layout();
            // The banner is in no layout here, so it gets its size by hand: what it asks for, but
            // no more than the slot offers.
            banner->resize(banner->sizeHint().boundedTo(QSize(360, 56)));
            // Every face fits the title row's 56 points.
            QVERIFY(banner->sizeHint().height() <= 56);
            // The row's tag becomes part of the picture's name, so each visible face has its own
            // file.
            screens::save(banner, QStringLiteral("update-banner-") + QTest::currentDataTag());
        }
    }

    void bannerButtons()
    {
        auto u = make();
        UpdateBanner banner(*u);
        u->setState(Updater::Available{release("2.5.0")});
        banner.show();
        // "Güncelle" returns at once; the install starts from the event loop.
        QTest::mouseClick(banner.updateButton(), Qt::LeftButton);
        // Still 0 right after the click: the install is queued. A direct call would already count
        // 1 here.
        QCOMPARE(u->installs, 0);
        QCoreApplication::processEvents();
        QCOMPARE(u->installs, 1);
        QTest::mouseClick(banner.laterButton(), Qt::LeftButton);
        // The dismissal is kept in the updater, not in the banner, and this click takes effect
        // without a turn of the event loop.
        QVERIFY(u->bannerDismissed());
        QCOMPARE(banner.face(), UpdateBanner::None);
        QVERIFY(!banner.isVisible());
        // A user's check that finds a release brings it back.
        u->setBannerDismissed(false);
        // The state is still Available, because the install was only recorded, so clearing the
        // flag is enough to show the offer again.
        QCOMPARE(banner.face(), UpdateBanner::AvailableFace);
    }

    void statusTexts_data()
    {
        QTest::addColumn<Updater::State>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("checkEnabled");
        QTest::addColumn<bool>("panel");
        // This text needs a settings file without a last check; with one, idle shows its date, as
        // localeFormats() verifies.
        QTest::newRow("idle") << S(Updater::Idle{}) << "Henüz denetlenmedi." << true << false;
        // The button is off while a check runs and during the final install, where another check
        // could do nothing.
        QTest::newRow("checking") << S(Updater::Checking{}) << "Denetleniyor…" << false << false;
        QTest::newRow("upToDate") << S(Updater::UpToDate{}) << "En güncel sürümü kullanıyorsun." << true << false;
        // The only state that opens the release panel.
        QTest::newRow("available") << S(Updater::Available{release("2.5.0")}) << "Yeni sürüm var: 2.5.0" << true
                                   << true;
        QTest::newRow("downloading") << S(Updater::Downloading{0.42}) << "İndiriliyor… %42" << true << false;
        QTest::newRow("installing") << S(Updater::Installing{}) << "Kuruluyor…" << false << false;
        QTest::newRow("failed") << S(Updater::Failed{"Güncelleme sunucusuna ulaşılamadı."})
                                << "Güncelleme sunucusuna ulaşılamadı." << true << false;
        // An error text may hold tags; they must appear as typed and not as bold text.
        QTest::newRow("failed with tags") << S(Updater::Failed{"<b>x</b>"}) << "<b>x</b>" << true << false;
    }
    void statusTexts()
    {
        QFETCH(Updater::State, state);
        QFETCH(QString, text);
        QFETCH(bool, checkEnabled);
        QFETCH(bool, panel);
        auto u = make();
        UpdateSettings tab(*u);
        // Turkish puts the percent sign before the number, so "%42" holds only under this locale,
        // whatever the machine uses.
        tab.setLocale(QLocale("tr"));
        tab.resize(520, 420);
        tab.show();
        u->setState(state);
        QCOMPARE(tab.statusLabel()->text(), text);
        QCOMPARE(tab.statusLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(tab.checkButton()->isEnabled(), checkEnabled);
        QCOMPARE(tab.releasePanel()->isVisible(), panel);
        // No bundle is set up in these cases, so the version is asked for and not written out as a
        // number.
        QCOMPARE(tab.versionLabel()->text(), QStringLiteral("Kivora ") + UpdateFeed::currentVersion());
        // "Şimdi Denetle" asks for a user's check, from the event loop.
        if (checkEnabled) {
            // Only for an enabled button, since a disabled one ignores the click and nothing would
            // be recorded.
            QTest::mouseClick(tab.checkButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            // Exactly one check, and with true: its failure will be shown to the user, unlike that
            // of a scheduled one.
            QCOMPARE(u->checks, QList<bool>({true}));
        }
    }

    void releasePanel()
    {
        auto u = make();
        UpdateSettings tab(*u);
        tab.resize(520, 420);
        tab.show();
        // The banner was dismissed: the panel shows all the same.
        u->setBannerDismissed(true);
        u->setState(Updater::Available{release("2.5.0", {"Yeni imza paneli", "<b>x</b>"})});
        QVERIFY(tab.releasePanel()->isVisible());
        QCOMPARE(tab.releaseTitle()->text(), QStringLiteral("Yeni sürüm: 2.5.0"));
        QCOMPARE(tab.noteLabels().size(), 2);
        // The bullet is added by the tab; the release's notes come without it.
        QCOMPARE(tab.noteLabels()[0]->text(), QStringLiteral("• Yeni imza paneli"));
        QCOMPARE(tab.noteLabels()[1]->text(), QStringLiteral("• <b>x</b>"));
        for (QLabel* l : tab.noteLabels()) {
            // Notes come from the feed. Left to guess the format, a label would render the second
            // note as bold.
            QCOMPARE(l->textFormat(), Qt::PlainText);
            QVERIFY(l->isVisible());
        }
        screens::save(&tab, QStringLiteral("update-settings-available"));
        QTest::mouseClick(tab.installButton(), Qt::LeftButton);
        // As with the banner, the install is started from the event loop, so it cannot be counted
        // before this.
        QCoreApplication::processEvents();
        QCOMPARE(u->installs, 1);
        // Without notes: the heading and the button only.
        u->setState(Updater::Available{release("2.6.0")});
        // The two labels of the earlier release are gone, so a new release does not show the old
        // one's notes.
        QVERIFY(tab.noteLabels().isEmpty());
        QCOMPARE(tab.releaseTitle()->text(), QStringLiteral("Yeni sürüm: 2.6.0"));
        QVERIFY(tab.installButton()->isVisible());
        // Downloading: the panel goes, the status shows the percentage.
        u->setState(Updater::Downloading{0});
        // The panel belongs to the offer and goes as soon as the download starts, even at 0.
        QVERIFY(!tab.releasePanel()->isVisible());
    }

    void autoSwitch()
    {
        auto u = make();
        UpdateSettings tab(*u);
        tab.show();
        QCOMPARE(tab.autoLabel()->text(), QStringLiteral("Güncellemeleri kendiliğinden denetle"));
        QVERIFY(tab.autoSwitch()->isChecked()); // absent: on
        tab.autoSwitch()->click();
        // The click writes the setting at once; the updater reads the same settings, so its answer
        // changes with it.
        QCOMPARE(m_defaults->value("guncellemeOtomatik").toBool(), false);
        QVERIFY(!u->autoCheck());
        // Switching off does not schedule anything.
        QCOMPARE(u->schedules, 0);
        tab.autoSwitch()->click();
        QCOMPARE(m_defaults->value("guncellemeOtomatik").toBool(), true);
        // Switching on schedules right away, so checks begin without a restart of the program.
        QCOMPARE(u->schedules, 1);
        // Read again from the setting on every showing.
        m_defaults->setValue("guncellemeOtomatik", false);
        // The switch does not follow a change made elsewhere while it is on screen; hiding and
        // showing the tab makes it read the setting.
        tab.hide();
        tab.show();
        QVERIFY(!tab.autoSwitch()->isChecked());
        // Only the start and the end of the sentence are compared; the name between them is left
        // open.
        QVERIFY(tab.explanation()->text().startsWith(QStringLiteral("Açılışta ve 6 saatte bir ")));
        QVERIFY(tab.explanation()->text().contains(QStringLiteral("'deki imzalı sürüm bilgisine bakılır.")));
    }

    void localeFormats()
    {
        QTemporaryDir dir;
        // Declared before the updater that points to it, and the folder before both, so each is
        // destroyed after what uses it.
        Defaults d(std::make_unique<QSettings>(dir.filePath("s.conf"), QSettings::IniFormat));
        // Stored before the updater exists, as if by an earlier run. Midnight on the last day of
        // the year would show a shift of the day or the year in the text.
        d.setValue("guncellemeSonDenetim", QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
        auto u = makeWith(d);
        QVERIFY(u->lastCheck());
        UpdateSettings tab(*u);
        tab.setLocale(QLocale("tr"));
        tab.show();
        // Idle with a known last check: the date takes the place of the text for never having
        // checked. The month name is Turkish because of the tab's locale.
        QCOMPARE(tab.statusLabel()->text(), QStringLiteral("Son denetim: 31 Ara 2025 00:00"));
        u->setState(Updater::Downloading{0.42});
        QCOMPARE(tab.statusLabel()->text(), QStringLiteral("İndiriliyor… %42"));
        // A locale change re-renders.
        tab.setLocale(QLocale("en"));
        // The state did not change, so only the locale change can have redrawn the text, with the
        // sign now after the number.
        QCOMPARE(tab.statusLabel()->text(), QStringLiteral("İndiriliyor… 42%"));
        // Asks for the text by locale, without a tab. German puts a no-break space before the
        // sign, so a plain space would fail here.
        QCOMPARE(UpdateSettings::statusText(*u, "de"), QStringLiteral("İndiriliyor… 42\u00A0%"));
    }

    // In the start window's title row: at its end, beside the name, inside
    // the row, in both directions.
    void inStartWindow_data()
    {
        QTest::addColumn<Updater::State>("state");
        QTest::addColumn<bool>("rtl");
        // 3 states in 2 directions, 6 rows. Each has a face of its own, and so a width of its own.
        for (bool rtl : {false, true}) {
            const QByteArray side = rtl ? "-rtl" : "-ltr";
            QTest::newRow("available" + side) << S(Updater::Available{release("2.5.0")}) << rtl;
            QTest::newRow("downloading" + side) << S(Updater::Downloading{0.6}) << rtl;
            QTest::newRow("installing" + side) << S(Updater::Installing{}) << rtl;
        }
    }
    void inStartWindow()
    {
        QFETCH(Updater::State, state);
        QFETCH(bool, rtl);
        auto u = make();
        HomeView home;
        home.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        auto* banner = new UpdateBanner(*u, home.bannerSlot());
        // The slot's layout has to place the banner; being its child alone would leave it at the
        // slot's corner with no managed size.
        home.bannerSlot()->layout()->addWidget(banner);
        home.resize(820, 640);
        home.show();
        u->setState(state);
        // Lets the pending layout work finish, as the rectangles below are otherwise those from
        // before the banner appeared.
        QCoreApplication::processEvents();
        QWidget* row = home.findChild<QWidget*>("homeTitleRow");
        QWidget* name = home.findChild<QWidget*>("productName");
        // The lookups by object name give null if a name changes, so this comes before the
        // pointers are used.
        QVERIFY(row && name);
        // The three widgets may have different parents, so each is mapped into the window's
        // coordinates; only then can the rectangles be compared.
        const QRect b(banner->mapTo(&home, QPoint()), banner->size());
        const QRect n(name->mapTo(&home, QPoint()), name->size());
        const QRect r(row->mapTo(&home, QPoint()), row->size());
        QVERIFY(banner->isVisible());
        QVERIFY(r.contains(b));
        QVERIFY(!b.intersects(n));
        // The widest the banner may be, the same limit that bannerFaces() sets for its slot.
        QVERIFY(b.width() <= 360);
        // The trailing end: right in a left-to-right window.
        QVERIFY(rtl ? b.left() < n.left() : b.left() > n.right());
        screens::save(row, QStringLiteral("update-banner-home-") + QTest::currentDataTag());
    }

    // For review: the tab in Turkish and mirrored.
    void screens()
    {
        for (Qt::LayoutDirection dir : {Qt::LeftToRight, Qt::RightToLeft}) {
            auto u = make();
            UpdateSettings tab(*u);
            tab.setLayoutDirection(dir);
            tab.resize(520, 420);
            tab.show();
            u->setState(Updater::Available{release("2.5.0", {"Yeni imza paneli", "Daha hızlı sıkıştırma"})});
            // The direction goes into the file names, or the second turn would overwrite the
            // pictures of the first.
            const QString side = dir == Qt::RightToLeft ? "rtl" : "ltr";
            QVERIFY(tab.checkButton()->geometry().right() <= tab.width());
            QVERIFY(tab.autoSwitch()->isChecked());
            // Before "::" only namespaces and types are looked up, so this finds the namespace
            // although the method has the same name.
            screens::save(&tab, "update-settings-" + side);
            // Watches the same updater as the tab, so it shows the same release without setting
            // the state again.
            UpdateBanner banner(*u);
            banner.setLayoutDirection(dir);
            banner.show();
            // The full width of the slot in the title row, with only the height left to the
            // banner.
            banner.resize(360, banner.sizeHint().height());
            screens::save(&banner, "update-banner-available-" + side);
        }
    }
};

KIVORA_TEST_MAIN(TestUpdateViews)
#include "tst_updateviews.moc"
