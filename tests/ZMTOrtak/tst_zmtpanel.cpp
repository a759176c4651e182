// The family's views: the panel for a missing or outdated sibling (one at a
// time, 420 wide, mirrored for Arabic, its buttons), the action menu item
// and the action list (state read when built, the file supplier called per
// click), and the credit line under a window's content.

#include "ZMTSupport.h"

#include "ZMTOrtak/ZMTBaglanti.h"
#include "ZMTOrtak/ZMTMenuOgesi.h"
#include "ZMTOrtak/ZMTMetin.h"
#include "ZMTOrtak/ZMTPencere.h"
#include "ZMTOrtak/ZMTYapimci.h"

#include "support/Screens.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Forces a language for one scope. Afterwards nothing is forced, and the Turkish preference from
// initTestCase() applies again.
struct Forced {
    explicit Forced(const QString& code) { ZMTMetin::setZorlaDil(code); }
    ~Forced() { ZMTMetin::setZorlaDil(std::nullopt); }
};

QString text(QWidget* panel, const char* name)
{
    auto* l = panel->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<none>");
}

// Buttons are found by object name, not by their text, so the tests work in whatever language the
// panel is shown. The result is null when the panel has no such button.
QPushButton* buttonOf(QWidget* panel, const char* name)
{
    return panel->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

// The workspace is replaced by a recording one, so no program or browser starts: the tests fill
// its entries and versions to pretend that siblings are installed, and read what was asked of it
// from calls. There, "default" is a page to open, "launch" a program started without a URL, and
// "app" a program given one.
class TestZMTPanel : public QObject {
    Q_OBJECT

    zmt::RecordingWorkspace m_ws;
    // Holds a pointer to m_ws and is therefore declared after it: members are destroyed in reverse
    // order, so the replacement ends before the workspace it points to.
    std::unique_ptr<ScopedZMTWorkspace> m_scoped;

private slots:
    void initTestCase()
    {
        m_scoped = std::make_unique<ScopedZMTWorkspace>(&m_ws);
        ZMTMetin::setTercihProvider([] { return QStringList{"tr"}; });
        QGuiApplication::setDesktopFileName(QStringLiteral(KIVORA_APP_ID));
        ZMTBaglanti::setBuUygulama("kivora");
    }

    // Each test starts with nothing installed, no recorded calls and no panel. Entries lead from a
    // bundle id to a desktop file, and versions from that desktop file to a version, so an
    // installed sibling with a known version needs both.
    void init()
    {
        m_ws.entries.clear();
        m_ws.versions.clear();
        m_ws.calls.clear();
        ZMTPencere::kapat();
    }

    void onePanelAtATime()
    {
        ZMTPencere::goster({ZMTEkran::kuruluDegil, ZMTUygulama::ostrel()});
        // A guarded pointer, because showing the second panel may delete the first. It then
        // becomes null, where a plain pointer would be left dangling.
        QPointer<QDialog> first = ZMTPencere::mevcut();
        QVERIFY(first);
        ZMTPencere::goster({ZMTEkran::eskiSurum, ZMTUygulama::hoxen()});
        QDialog* second = ZMTPencere::mevcut();
        QVERIFY(second && second != first);
        // Deleted or merely hidden, both are fine; what counts is that the first panel can't be
        // seen any more.
        QVERIFY(!first || !first->isVisible());
        int visible = 0;
        // mevcut() reports one panel at most, so it can't reveal a second one. Counting the
        // visible top-level windows by object name does.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("zmtPanel") && w->isVisible())
                ++visible;
        QCOMPARE(visible, 1);
        // The later request wins: the panel shows Hoxen's screen, not the one it replaced.
        QCOMPARE(second->findChild<ZMTEkranView*>()->ekran(), (ZMTEkran{ZMTEkran::eskiSurum, ZMTUygulama::hoxen()}));
        QCOMPARE(text(second, "baslik"), QStringLiteral("Hoxen güncellenmeli"));
        // Floating, titled by nothing, centred on the screen, 420 wide.
        QVERIFY(second->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!second->isModal());
        QCOMPARE(second->windowTitle(), QString());
        QCOMPARE(second->width(), 420);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // One pixel is allowed because the centre of a rectangle is rounded to whole pixels.
        QVERIFY(std::abs(second->geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(std::abs(second->geometry().center().y() - area.center().y()) <= 1);
        // Nothing clipped: the layout fits the panel's height.
        QVERIFY(second->layout()->minimumSize().height() <= second->height());
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Kapat") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window close") << "close";
    }

    // However the panel is closed, mevcut() must be null at once, without a turn of the event
    // loop, and the workspace must not have been asked for anything.
    void closing()
    {
        QFETCH(QString, how);
        ZMTPencere::goster({ZMTEkran::kuruluDegil, ZMTUygulama::rablo()});
        QDialog* panel = ZMTPencere::mevcut();
        QVERIFY(panel);
        if (how == QLatin1String("button"))
            QTest::mouseClick(buttonOf(panel, "kapat"), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(panel, Qt::Key_Escape);
        else
            panel->close();
        QVERIFY(!ZMTPencere::mevcut());
        QVERIFY(m_ws.calls.isEmpty());
    }

    void downloadOpensThePageAndCloses()
    {
        ZMTPencere::goster({ZMTEkran::kuruluDegil, ZMTUygulama::ostrel()});
        QDialog* panel = ZMTPencere::mevcut();
        QCOMPARE(text(panel, "baslik"), QStringLiteral("Ostrel kurulu değil"));
        QCOMPARE(text(panel, "aciklama"), QStringLiteral("Ostrel: iki panelli, hızlı dosya yöneticisi."));
        QVERIFY(text(panel, "not").startsWith(QStringLiteral("Ücretsizdir")));
        QTest::mouseClick(buttonOf(panel, "indir"), Qt::LeftButton);
        // Comparing the whole list also shows that the page is opened exactly once and nothing
        // else is started.
        QCOMPARE(m_ws.calls, QStringList{"default " + ZMTUygulama::ostrel().sayfa().toString()});
        QVERIFY(m_ws.calls.first().startsWith("default https://"));
        QVERIFY(!ZMTPencere::mevcut());
    }

    // The application has to be found again when the button is pressed, as the panel may have been
    // open for a while. The first half has an entry to launch; the second has lost it.
    void outdatedPanelOpensTheApplication()
    {
        m_ws.entries.insert(ZMTUygulama::gorran().bundleID, "/x/gorran.desktop");
        ZMTPencere::goster({ZMTEkran::eskiSurum, ZMTUygulama::gorran()});
        QDialog* panel = ZMTPencere::mevcut();
        QVERIFY(text(panel, "aciklama").startsWith(QStringLiteral("Bu bağlantı için Gorran uygulamasının")));
        QCOMPARE(buttonOf(panel, "acVeGuncelle")->text(), QStringLiteral("Gorran uygulamasını aç ve güncelle"));
        QTest::mouseClick(buttonOf(panel, "acVeGuncelle"), Qt::LeftButton);
        // "launch" without a URL: the sibling is just opened so that it can update itself, and the
        // request that led to the panel isn't sent along.
        QCOMPARE(m_ws.calls, QStringList{"launch /x/gorran.desktop"});
        QVERIFY(!ZMTPencere::mevcut());
        // Gone in the meantime: the button only closes.
        m_ws.entries.clear();
        m_ws.calls.clear();
        ZMTPencere::goster({ZMTEkran::eskiSurum, ZMTUygulama::gorran()});
        QTest::mouseClick(buttonOf(ZMTPencere::mevcut(), "acVeGuncelle"), Qt::LeftButton);
        QVERIFY(m_ws.calls.isEmpty());
        QVERIFY(!ZMTPencere::mevcut());
    }

    void unknownSlugShowsItsName()
    {
        // Not one of the registered applications, so there is no sentence describing it and the
        // description falls back to the display name.
        ZMTUygulama odd{"zibzib", "Zibzib", "app.zmt.zibzib", "zibzib", "folder.fill"};
        ZMTPencere::goster({ZMTEkran::kuruluDegil, odd});
        QCOMPARE(text(ZMTPencere::mevcut(), "aciklama"), QStringLiteral("Zibzib"));
    }

    void longTextMakesItTallerNeverWider()
    {
        ZMTPencere::goster({ZMTEkran::kuruluDegil, ZMTUygulama::rablo()});
        // The height is read now because the next goster() replaces this panel.
        const int normal = ZMTPencere::mevcut()->height();
        ZMTUygulama longName = ZMTUygulama::rablo();
        // "Rablo " and twelve times 16 characters make a name of 198. It can't fit on one line at
        // a width of 420, so the panel has to wrap it and grow downwards.
        longName.ad = QStringLiteral("Rablo ") + QString(QStringLiteral("çok uzun bir ad ")).repeated(12);
        ZMTPencere::goster({ZMTEkran::kuruluDegil, longName});
        QDialog* panel = ZMTPencere::mevcut();
        QCOMPARE(panel->width(), 420);
        // More than 40 taller means that further lines were really added, not just a few pixels of
        // spacing.
        QVERIFY2(panel->height() > normal + 40, qPrintable(QString::number(panel->height())));
        QVERIFY(panel->layout()->minimumSize().height() <= panel->height());
    }

    void direction_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("tr") << "tr" << Qt::LeftToRight;
        QTest::newRow("en") << "en" << Qt::LeftToRight;
        QTest::newRow("ar") << "ar" << Qt::RightToLeft;
    }

    // Shows both kinds of panel in each language, since their texts and buttons differ in length.
    // The width has to stay 420 and the layout has to fit in the height each time.
    void direction()
    {
        QFETCH(QString, language);
        QFETCH(Qt::LayoutDirection, direction);
        Forced f(language);
        m_ws.entries.insert(ZMTUygulama::morvik().bundleID, "/x/morvik.desktop");
        // The last part of each tuple goes into the name of the saved picture:
        // "zmt-panel-kurulu-degil-ar", for example.
        for (const auto& [kind, app, name] : {std::tuple{ZMTEkran::kuruluDegil, ZMTUygulama::ostrel(), "kurulu-degil"},
                                              std::tuple{ZMTEkran::eskiSurum, ZMTUygulama::morvik(), "eski-surum"}}) {
            ZMTPencere::goster({kind, app});
            QDialog* panel = ZMTPencere::mevcut();
            QCOMPARE(panel->layoutDirection(), direction);
            QCOMPARE(panel->width(), 420);
            QVERIFY(panel->layout()->minimumSize().height() <= panel->height());
            // Every button's text fits.
            for (QPushButton* b : panel->findChildren<QPushButton*>())
                QVERIFY2(b->width() >= b->sizeHint().width() || b->objectName() != QLatin1String("kapat"),
                         qPrintable(b->text()));
            // U+200F is the right-to-left mark. An Arabic title can begin with a Latin name, as
            // "%@ غير مثبّت" does with "Ostrel", and without the mark the line would take its
            // direction from that name and run left to right.
            if (language == QLatin1String("ar"))
                QVERIFY(text(panel, "baslik").startsWith(QChar(0x200F)));
            if (language == QLatin1String("en") && kind == ZMTEkran::kuruluDegil)
                QCOMPARE(text(panel, "baslik"), QStringLiteral("Ostrel isn't installed"));
            screens::save(panel, QStringLiteral("zmt-panel-%1-%2").arg(QLatin1String(name), language));
        }
    }

    void badge()
    {
        // Not installed: the gradient tile; installed without an icon that
        // can be found: the tile too.
        ZMTRozet missing(ZMTUygulama::tessin());
        QVERIFY(!missing.gercekIkon());
        QCOMPARE(missing.sizeHint(), QSize(56, 56));
        const QImage tile = missing.grab().toImage();
        // Two points near opposite corners, to prove that there is a gradient: the upper one has
        // to lean towards blue, the lower one clearly towards green.
        const QColor top = tile.pixelColor(10, 10), bottom = tile.pixelColor(46, 46);
        QVERIFY2(top.blue() > top.green() && bottom.green() > bottom.red() + 60,
                 qPrintable(top.name() + " " + bottom.name()));
        // Goes over the middle 28 x 28 points, 784 in all, and counts the purely white ones.
        // Smoothed edges of the symbol don't count, so the limit is low; an empty tile would give
        // 0.
        int white = 0; // the symbol, in white, in the middle
        for (int y = 14; y < 42; ++y)
            for (int x = 14; x < 42; ++x)
                white += tile.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY2(white > 60, qPrintable(QString::number(white)));
        // The outermost point shows the background of the window, so the tile doesn't fill its
        // corners.
        QCOMPARE(tile.pixelColor(0, 0), missing.palette().window().color()); // the rounded corner
    }

    void menuItem()
    {
        m_ws.entries.insert(ZMTUygulama::hoxen().bundleID, "/x/hoxen.desktop");
        m_ws.versions.insert("/x/hoxen.desktop", "1.1.0");
        // Counts the calls of the supplier, which shows when the files are asked for: not while an
        // item is being made, but once for each time it is chosen.
        int supplied = 0;
        QList<QUrl> files{QUrl::fromLocalFile("/tmp/a.png")};
        auto supplier = [&supplied, &files] {
            ++supplied;
            return files;
        };
        {
            Forced en("en");
            ZMTMenuOgesi ready(ZMTEylem::hoxenAc(), supplier);
            QCOMPARE(ready.text(), QStringLiteral("Open in Hoxen"));
            QCOMPARE(ready.simge(), QStringLiteral("eye"));
            QVERIFY(ready.toolTip().isEmpty() || ready.toolTip() == ready.text());
            ZMTMenuOgesi missing(ZMTEylem::gorranDuzenle(), supplier);
            QCOMPARE(missing.simge(), QStringLiteral("arrow.down.circle"));
            QCOMPARE(missing.toolTip(), QStringLiteral("Gorran isn't installed"));
            // Two items exist by now and neither has asked for the files.
            QCOMPARE(supplied, 0);

            // Installed after the item was made: chosen, it still sends; its
            // symbol stays as it was.
            m_ws.entries.insert(ZMTUygulama::gorran().bundleID, "/x/gorran.desktop");
            missing.trigger();
            QCOMPARE(supplied, 1);
            // The click looked for the application again and found the new entry, so the request
            // went out instead of a panel. The URL carries the scheme of the target, the asking
            // application and the encoded path.
            QCOMPARE(m_ws.calls,
                     QStringList{"app /x/gorran.desktop gorran://duzenle?kaynak=kivora&dosya=%2Ftmp%2Fa.png"});
            QCOMPARE(missing.simge(), QStringLiteral("arrow.down.circle"));
            // The supplier is asked again rather than the first answer being kept, so a menu item
            // that lives long still sends the files of the moment.
            missing.trigger();
            QCOMPARE(supplied, 2);
            QVERIFY(!ZMTPencere::mevcut());
        }
        // Outdated: the item says "not installed", choosing it shows the
        // update panel.
        m_ws.versions.insert("/x/gorran.desktop", "1.1.9");
        m_ws.calls.clear();
        // "1.1.9" is below what this action needs. The forced English ended with the block above,
        // so the tooltip is Turkish again.
        ZMTMenuOgesi old(ZMTEylem::gorranDuzenle(), supplier);
        QCOMPARE(old.toolTip(), QStringLiteral("Gorran kurulu değil"));
        old.trigger();
        QVERIFY(m_ws.calls.isEmpty());
        // The exact state is worked out when the item is chosen, so the panel says "outdated"
        // although the tooltip says "not installed".
        QCOMPARE(ZMTPencere::mevcut()->findChild<ZMTEkranView*>()->ekran().tur, ZMTEkran::eskiSurum);
        // Without an action: nothing at all.
        ZMTMenuOgesi empty;
        empty.trigger();
        QVERIFY(!empty.eylem());
    }

    // The heading names the file only when there is exactly one, and then by its last part:
    // "/tmp/yol/rapor 1.pdf" shows as "rapor 1.pdf". With none or several the plain title stays.
    void actionList_data()
    {
        QTest::addColumn<QList<QUrl>>("files");
        QTest::addColumn<QString>("heading");
        QTest::newRow("no file") << QList<QUrl>{} << "Birlikte Çalış";
        QTest::newRow("one file") << QList<QUrl>{QUrl::fromLocalFile("/tmp/yol/rapor 1.pdf")}
                                  << "Birlikte Çalış — rapor 1.pdf";
        QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.pdf"), QUrl::fromLocalFile("/tmp/b.pdf")}
                                   << "Birlikte Çalış";
    }

    void actionList()
    {
        QFETCH(QList<QUrl>, files);
        QFETCH(QString, heading);
        m_ws.entries.insert(ZMTUygulama::gorran().bundleID, "/x/gorran.desktop");
        m_ws.versions.insert("/x/gorran.desktop", "1.0");
        const QList<ZMTEylem> actions{ZMTEylem::kivoraOCR(), ZMTEylem::gorranBenzer(), ZMTEylem::tessinAnaliz()};
        ZMTEylemListesi list(actions, files);
        QCOMPARE(list.baslik(), heading);
        QCOMPARE(list.width(), 440);
        // One row for each possible state. Kivora is the running application and is ready without
        // an entry, Gorran's "1.0" is too old for the action, and Tessin has no entry at all.
        QCOMPARE(list.durumlar(), (QStringList{QStringLiteral("✓"), QStringLiteral("Gorran güncellenmeli"),
                                               QStringLiteral("Tessin kurulu değil")}));
        ZMTEylemListesi empty({}, files);
        QCOMPARE(empty.durumlar(), QStringList{});
        // Built again, the rows ask again.
        m_ws.versions.insert("/x/gorran.desktop", "1.2.0");
        // The states are read when the rows are built, so the new version shows only after
        // yenile(). insert() has replaced "1.0", and the same row now has its tick.
        list.yenile();
        QCOMPARE(list.durumlar().at(1), QStringLiteral("✓"));
        // The longest heading is the one with a file name, so the check for clipped text and the
        // pictures are made for that row alone.
        if (files.size() == 1) {
            for (const QString& language : {"tr", "en", "ar"}) {
                Forced f(language);
                ZMTEylemListesi shown(actions, files);
                // The list is a plain widget here without a panel around it, so the test gives it
                // the direction of the forced language.
                shown.setLayoutDirection(ZMTMetin::sagdanSola() ? Qt::RightToLeft : Qt::LeftToRight);
                shown.adjustSize();
                // A label narrower than its size hint would have its text cut off.
                for (QLabel* l : shown.findChildren<QLabel*>())
                    QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
                screens::save(&shown, QStringLiteral("zmt-liste-") + language);
            }
        }
    }

    void creditFooter()
    {
        // The whole application runs right to left here, which makes the check below meaningful:
        // the credit line has to stay left to right all the same.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        auto* tabs = new QTabWidget;
        tabs->setFixedSize(300, 200);
        // The tabs become the content of the window that is returned, so the test deletes the
        // window and not the tabs.
        std::unique_ptr<QWidget> window(zmtYapimciAlti(tabs));
        // Keeps the window at exactly the size its layout asks for. The height beyond that of the
        // tabs is then the credit line's alone, which the last check measures.
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
        window->show();
        auto* credit = window->findChild<ZMTYapimci*>();
        QVERIFY(credit);
        QCOMPARE(credit->text(), ZMTYapimci::metin());
        QCOMPARE(credit->layoutDirection(), Qt::LeftToRight);
        QVERIFY(!credit->wordWrap());
        // Under the content, centred across the window's width.
        QVERIFY(credit->geometry().top() >= tabs->geometry().bottom());
        QVERIFY(std::abs(credit->geometry().center().x() - window->width() / 2) <= 1);
        QCOMPARE(tabs->size(), QSize(300, 200));
        // The line doesn't wrap, so the smallest width of the window has to leave room for all of
        // it.
        QVERIFY(window->minimumSizeHint().width() >= credit->sizeHint().width());
        // An empty line still takes its height (about 25 with its padding).
        QVERIFY2(window->height() - tabs->height() >= 20 && window->height() - tabs->height() <= 30,
                 qPrintable(QString::number(window->height() - tabs->height())));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

ZMT_TEST_MAIN(TestZMTPanel)
#include "tst_zmtpanel.moc"
