// The settings window and its General tab, against a fake desktop: what it
// shows at first, that only the user's changes install or remove anything,
// the default-program button and its messages, the live signature count,
// and the window in Turkish and Arabic at its fixed size.

#include "AppTestSupport.h"

#include "App/AppLanguage.h"
#include "App/GeneralSettings.h"
#include "App/SettingsView.h"
#include "App/Translations.h"
#include "Signatures/Signatures.h"
#include "UiKit/ToggleSwitch.h"
#include "ZMTOrtak/ZMTYapimci.h"

#include "support/Isolation.h"
#include "support/Screens.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QScreen>
#include <QGuiApplication>
#include <QTest>

namespace {

// An in-memory desktop that the tests steer through its public fields. It counts or lists what the
// settings ask for, so a test can tell an action the user caused from one made merely by opening
// the window.
class FakeDesktop : public DesktopSettings {
public:
    // Read when the tab is built. Installing and removing do not change it; they only raise their
    // counters.
    bool installed = false;
    bool isDefault = false;
    QString name = QStringLiteral("Belge Görüntüleyici");
    QString viewer = QStringLiteral("Belge Görüntüleyici");
    int installs = 0, removes = 0;
    QList<bool> requests;          // viewer flag of each request
    // No value means success; a text is the failure message meant for the note. It stays set for
    // later requests until the test resets it.
    std::optional<QString> answer; // what the next request reports
    bool makesDefault = true;      // a successful request changes the default

    bool quickActionsInstalled() override { return installed; }
    void installQuickActions() override { ++installs; }
    void removeQuickActions() override { ++removes; }
    bool isDefaultPdf() override { return isDefault; }
    QString defaultPdfName() override { return name; }
    QString viewerName() override { return viewer; }
    // The state changes at once but the answer comes later through the event loop, so a test can
    // look at the tab between the click and the answer.
    void setDefaultPdf(bool toViewer, std::function<void(std::optional<QString>)> done) override
    {
        requests.append(toViewer);
        // A request that fails leaves the default as it was, so whatever the test has put in the
        // fields is what the tab reads next.
        if (!answer && makesDefault) {
            isDefault = !toViewer;
            name = toViewer ? viewer : QStringLiteral("Kivora");
        }
        // The callback and the answer are copied into the queued call, so a test that changes the
        // answer afterwards does not alter one already on its way.
        QMetaObject::invokeMethod(
            qApp, [done, a = answer] { done(a); }, Qt::QueuedConnection);
    }
};

// Puts the fake in place for one scope and takes it out again even when a failed check returns
// early. Declare it after the fake and before the widgets: they are then destroyed first, while
// the fake still exists.
struct ScopedDesktop {
    explicit ScopedDesktop(DesktopSettings* s) { DesktopSettings::setInstance(s); }
    ~ScopedDesktop() { DesktopSettings::setInstance(nullptr); }
};

// Finds a descendant by type and object name. A missing one aborts the run, so callers can use the
// result without a null check.
template <typename T>
T* child(QWidget* root, const char* name)
{
    T* w = root->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// Tells green from other text colours without tying the test to one shade: (40, 170, 80) passes,
// while a light grey such as (200, 200, 200) fails on its red part.
bool greenish(const QColor& c) { return c.green() > 150 && c.red() < 120; }

} // namespace

// Most cases build the General tab alone and never show it; window() goes through the real
// settings window. The desktop, the signature store and the language are shared by the process, so
// cases that change them put them back.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void initialTexts_data()
    {
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("button");
        QTest::newRow("viewer is the default") << false << "Belge Görüntüleyici"
                                               << "Şu an: Belge Görüntüleyici"
                                               << "Kivora olsun";
        QTest::newRow("we are the default") << true << "Kivora"
                                            << "Şu an: Kivora"
                                            << "Belge Görüntüleyici uygulamasına geri ver";
        // An empty program name is shown as a dash and not as a blank after the colon.
        QTest::newRow("nothing handles PDF") << false << ""
                                             << "Şu an: —"
                                             << "Kivora olsun";
        // The suffix is removed wherever it occurs, not just at the end: both ".app" parts go,
        // leaving "Preview Reader".
        QTest::newRow(".app removed") << false << "Preview.app Reader.app"
                                      << "Şu an: Preview Reader"
                                      << "Kivora olsun";
    }

    void initialTexts()
    {
        QFETCH(bool, isDefault);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, button);
        FakeDesktop fake;
        fake.isDefault = isDefault;
        fake.name = name;
        ScopedDesktop scoped(&fake);
        GeneralSettings g;
        auto* current = child<QLabel>(&g, "defaultPdfCurrent");
        QCOMPARE(current->text(), shown);
        // The colour depends on the isDefault flag, so green must be absent in the other rows as
        // well as present in one.
        QCOMPARE(greenish(current->palette().color(QPalette::WindowText)), isDefault);
        QCOMPARE(child<QPushButton>(&g, "defaultPdfButton")->text(), button);
        // The tab is never shown here, so isVisible() would be false for any child. isHidden()
        // tells whether the note itself was hidden.
        QVERIFY(child<QLabel>(&g, "defaultPdfNote")->isHidden());
        QCOMPARE(g.note(), std::nullopt);
    }

    void switchActsOnlyOnChange()
    {
        for (bool installed : {false, true}) {
            FakeDesktop fake;
            fake.installed = installed;
            ScopedDesktop scoped(&fake);
            GeneralSettings g;
            auto* sw = child<ToggleSwitch>(&g, "quickActionsSwitch");
            // Opening the tab installs and removes nothing.
            QCOMPARE(sw->isChecked(), installed);
            // The counters never go down, so a sum of zero proves both are zero.
            QCOMPARE(fake.installs + fake.removes, 0);
            sw->click();
            // Starting from off, the first click gives one install and no removal, and the second
            // adds the removal. Starting from on, the order is reversed, and both ways end at one
            // of each.
            QCOMPARE(fake.installs, installed ? 0 : 1);
            QCOMPARE(fake.removes, installed ? 1 : 0);
            sw->click();
            QCOMPARE(fake.installs, 1);
            QCOMPARE(fake.removes, 1);
        }
    }

    void defaultButtonAndNote()
    {
        FakeDesktop fake;
        ScopedDesktop scoped(&fake);
        GeneralSettings g;
        auto* button = child<QPushButton>(&g, "defaultPdfButton");
        auto* note = child<QLabel>(&g, "defaultPdfNote");
        auto* current = child<QLabel>(&g, "defaultPdfCurrent");

        // Making Kivora the default: asked for us, then both values re-read.
        button->click();
        // false means "not to the viewer", that is, to Kivora.
        QCOMPARE(fake.requests, QList<bool>{false});
        QCOMPARE(current->text(), QStringLiteral("Şu an: Belge Görüntüleyici")); // not before the answer
        // Lets the queued answer arrive; the label and the button change only with it.
        apptest::settle();
        QCOMPARE(current->text(), QStringLiteral("Şu an: Kivora"));
        QVERIFY(greenish(current->palette().color(QPalette::WindowText)));
        QCOMPARE(button->text(), QStringLiteral("Belge Görüntüleyici uygulamasına geri ver"));

        // Giving it back fails: the orange note, values re-read all the same.
        fake.answer = QStringLiteral("Ayarlanamadı: Kayıt yazılamadı");
        // The failing request does not touch these fields, so "Okular" can reach the label only if
        // the tab reads the values again after a failure.
        fake.isDefault = false; // changed behind our back meanwhile
        fake.name = QStringLiteral("Okular");
        button->click();
        apptest::settle();
        // The second request is still "to the viewer": the click follows what the tab last read,
        // not the value changed behind it a moment ago.
        QCOMPARE(fake.requests, (QList<bool>{false, true}));
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), QStringLiteral("Ayarlanamadı: Kayıt yazılamadı"));
        // The message comes from outside the tab, so anything in it that looks like markup must
        // appear as written.
        QCOMPARE(note->textFormat(), Qt::PlainText);
        QCOMPARE(current->text(), QStringLiteral("Şu an: Okular"));
        QCOMPARE(button->text(), QStringLiteral("Kivora olsun"));

        // A later success clears the note.
        fake.answer.reset();
        // The button offers Kivora again after the re-read, so this click asks for the same thing
        // as the first one.
        button->click();
        apptest::settle();
        QVERIFY(note->isHidden());
        QCOMPARE(g.note(), std::nullopt);
        QVERIFY(g.isDefault());
    }

    void signatureCountFollowsTheStore()
    {
        FakeDesktop fake;
        ScopedDesktop scoped(&fake);
        // The store is shared by the process, so it is emptied before the tab reads its first
        // count.
        Signatures::shared().setItems({});
        GeneralSettings g;
        auto* count = child<QLabel>(&g, "signaturesCount");
        QCOMPARE(count->text(), QStringLiteral("0 kayıtlı imza · yalnızca bu bilgisayarda"));
        QImage img(40, 20, QImage::Format_ARGB32);
        img.fill(Qt::black);
        // The label has to follow the store without the tab being rebuilt, and at once: no events
        // are processed before the check.
        Signatures::shared().setItems({{QStringLiteral("imza-1.png"), QString(), img}});
        QCOMPARE(count->text(), QStringLiteral("1 kayıtlı imza · yalnızca bu bilgisayarda"));
        Signatures::shared().setItems({});
    }

    void manageOpensThePadForTheKeyDocument()
    {
        FakeDesktop fake;
        ScopedDesktop scoped(&fake);
        apptest::RecordingRegistry registry;
        WindowRegistry::setInstance(&registry);
        GeneralSettings g;
        child<QPushButton>(&g, "signaturesManage")->click();
        // Taken out before the checks, because a failing QCOMPARE returns from the function and
        // would leave the global pointer on a destroyed local registry.
        WindowRegistry::setInstance(nullptr);
        QCOMPARE(registry.calls.size(), 1);
        QCOMPARE(registry.calls.first().what, QStringLiteral("showSignaturePad"));
    }

    void window_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("tr") << "tr";
        QTest::newRow("ar") << "ar";
    }

    void window()
    {
        QFETCH(QString, language);
        FakeDesktop fake;
        fake.installed = true;
        ScopedDesktop scoped(&fake);
        // The language and its catalogue must be in place before the window is built, since its
        // texts and direction are checked right after it is created.
        AppLanguage::set(language);
        AppLanguage::startIn(language);
        Translations::install(language);
        SettingsView* view = SettingsView::showWindow();
        QVERIFY(view->objectName().contains(QLatin1String("settings"), Qt::CaseInsensitive));
        QCOMPARE(SettingsView::showWindow(), view); // one window
        // Centred on the screen, not at its corner.
        const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The tolerance absorbs rounding of the two centres. An offset of 2 and 2 pixels still
        // passes; 3 and 2 does not.
        QVERIFY2(
            (view->geometry().center() - middle).manhattanLength() <= 4,
            qPrintable(QStringLiteral("%1,%2").arg(view->geometry().center().x()).arg(view->geometry().center().y())));
        QCOMPARE(view->layoutDirection(), language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        QTabWidget* tabs = view->tabs();
        QCOMPARE(tabs->size(), QSize(560, 500));
        QCOMPARE(tabs->count(), 2);
        // The tab names as the catalogue of the language gives them.
        const QString general = QCoreApplication::translate("SettingsView", "Genel");
        QCOMPARE(tabs->tabText(0), general);
        QCOMPARE(tabs->tabText(1), QCoreApplication::translate("SettingsView", "Güncelleme"));
        QCOMPARE(view->windowTitle(), general);
        // translate() returns the source text when there is no translation, so the comparisons
        // above would pass in Arabic even without a catalogue. This check rules that out.
        if (language == QLatin1String("tr"))
            QCOMPARE(general, QStringLiteral("Genel"));
        else
            QVERIFY(general != QLatin1String("Genel"));
        QCOMPARE(fake.installs + fake.removes, 0);
        // Lets the layout finish before sizes are measured.
        apptest::settle();

        // Nothing clipped: no text is cut at the side or shorter than it
        // needs, nothing scrolls sideways.
        auto* scroll = child<QScrollArea>(view, "generalScroll");
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        const int width = scroll->viewport()->width();
        for (QWidget* w : view->general()->findChildren<QWidget*>()) {
            // Hidden widgets, such as the empty note, have no meaningful place in the layout.
            if (!w->isVisible())
                continue;
            // Positions are taken relative to the scrolled content, so nested widgets can all be
            // held against the same width.
            const QRect r(w->mapTo(scroll->widget(), QPoint(0, 0)), w->size());
            // QRect::right() is left plus width minus one, so a widget filling a 500 pixel
            // viewport ends at 499 and still passes.
            QVERIFY2(r.left() >= 0 && r.right() < width, qPrintable(w->objectName() + w->metaObject()->className()));
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // A wrapping label needs the height its text takes at the present width; its size
                // hint would describe another width.
                const int need = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
                QVERIFY2(l->height() >= need, qPrintable(l->text()));
                // A wrapping label may be narrower than its hint, so width is checked just for
                // single-line texts.
                if (!l->wordWrap())
                    QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
            }
            if (auto* b = qobject_cast<QPushButton*>(w))
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
        }
        // The family's credit line under the tabs, left to right in a
        // mirrored window too.
        auto* credit = view->findChild<ZMTYapimci*>();
        QVERIFY(credit);
        // Both positions are mapped to the window, so the top of the credit line can be compared
        // with the bottom edge of the tabs.
        QVERIFY(credit->mapTo(view, QPoint(0, 0)).y() >= tabs->mapTo(view, QPoint(0, 0)).y() + tabs->height());
        QCOMPARE(credit->layoutDirection(), Qt::LeftToRight);
        screens::save(view, QStringLiteral("settings-general-") + language);
        // The window title follows the selected tab, not just the one shown at first.
        tabs->setCurrentIndex(1);
        QCOMPARE(view->windowTitle(), QCoreApplication::translate("SettingsView", "Güncelleme"));
        screens::save(view, QStringLiteral("settings-updates-") + language);
        view->close();
        apptest::settle();
        // Closing has to end the single window; otherwise the next row would get this one back,
        // still in the old language.
        QVERIFY(!SettingsView::existing());
        AppLanguage::set(QString());
        AppLanguage::startIn(QStringLiteral("tr"));
        Translations::install(QStringLiteral("tr"));
    }
};

KIVORA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
