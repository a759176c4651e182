// The window registry: opening documents (again, broken, locked), the key
// document, closing with and without changes, the quit walk, the start
// window's return, and the tool, jobs and signature windows.

#include "AppTestSupport.h"

#include "App/AppDelegate.h"
#include "App/AppLanguage.h"
#include "App/QuitPath.h"
#include "App/Sheets.h"
#include "App/WindowFrames.h"
#include "App/WindowManager.h"
#include "Document/Canvas/PageCanvas.h"
#include "Document/DocModel.h"
#include "Platform/Defaults/Defaults.h"
#include "Platform/Executor/Executor.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Tools.h"
#include "support/Screens.h"

#include <QCursor>
#include <QImage>
#include <QThread>
#include <QMainWindow>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>

class TestWindowManager : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_one, m_three, m_locked, m_corrupt, m_text;

    static void settle() { apptest::settle(); }
    using Fixture = apptest::Windows;

    // The frame kept under `name`, as a window restored from it would have it.
    static QRect savedFrame(const QString& name)
    {
        QMainWindow probe;
        if (!probe.restoreGeometry(Defaults::shared().value(name).toByteArray()))
            return {};
        return probe.geometry();
    }

    // Moves and resizes `w` and returns where it is, its kept frame
    // forgotten and the move not yet settled.
    static QRect moveUnsettled(QWidget* w, const QString& name)
    {
        settle();
        Defaults::shared().remove(name);
        w->move(w->pos() + QPoint(31, 17));
        w->resize(w->size() + QSize(20, 10));
        settle();
        return w->geometry();
    }

    // The window whose frame is kept under `name`, shown.
    QWidget* frameWindow(Fixture& f, const QString& name)
    {
        if (name == QLatin1String("KivoraBaslangic")) {
            f.wm->ensureHome();
            return f.wm->home();
        }
        opening::open(*f.wm, {m_one});
        return f.wm->documentWindows().value(0);
    }

private slots:
    void initTestCase()
    {
        m_one = fixtures::write(fixtures::labelled({"A"}), m_dir.filePath("bir.pdf"));
        m_three = fixtures::write(fixtures::labelled({"A", "B", "C"}), m_dir.filePath("uc.pdf"));
        fixtures::Document locked = fixtures::labelled({"Gizli"});
        locked.userPassword = QStringLiteral("parola");
        m_locked = fixtures::write(locked, m_dir.filePath("kilitli.pdf"));
        m_corrupt = m_dir.filePath("bozuk.pdf");
        QFile c(m_corrupt);
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.write("%PDF-1.7\n%%EOF garbage");
        c.close();
        m_text = m_dir.filePath("yazi.pdf");
        QFile t(m_text);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("bu bir metin dosyası\n");
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("x")));
    }

    void openingTheSameFileTwice()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one}));
        QVERIFY(opening::open(*f.wm, {m_dir.path() + "/x/../bir.pdf"}));
        QCOMPARE(f.wm->documentWindows().size(), 1);
        QCOMPARE(f.wm->key(), f.wm->documentWindows().first()->model());
    }

    void brokenFilesAreReportedOnce()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one, m_corrupt, m_three, m_text}));
        QCOMPARE(f.wm->documentWindows().size(), 2);
        QCOMPARE(f.prompts.alerts,
                 (QStringList{QStringLiteral("“bozuk.pdf” açılamadı; PDF bozuk ya da desteklenmiyor olabilir."),
                              QStringLiteral("“yazi.pdf” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.")}));
    }

    void launchRoutesPendingFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("documents");
        QTest::addColumn<bool>("home");
        QTest::newRow("a PDF: its window only") << "bir.pdf" << 1 << false;
        QTest::newRow("an unreadable file: the start window") << "bozuk.pdf" << 0 << true;
    }

    void launchRoutesPendingFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, documents);
        QFETCH(bool, home);
        Fixture f;
        apptest::RecordingServices services;
        AppDelegate delegate(*f.wm, services);
        delegate.openURLs({m_dir.filePath(file)});
        delegate.didFinishLaunching();
        QVERIFY(opening::settled(*f.wm));
        settle();
        QCOMPARE(f.wm->documentWindows().size(), documents);
        QCOMPARE(f.wm->home() != nullptr, home);
    }

    // What the first look at the windows does not need (the file-manager
    // actions, the update schedule, the automation hook) waits until the
    // launch's window is on screen: a document window's once its page view
    // has drawn the pages in view; the start window's once it has painted.
    void launchFollowUpAfterFirstPaint_data()
    {
        QTest::addColumn<bool>("document");
        QTest::newRow("a document") << true;
        QTest::newRow("the start window") << false;
    }

    void launchFollowUpAfterFirstPaint()
    {
        QFETCH(bool, document);
        Fixture f;
        struct Services : apptest::RecordingServices {
            std::function<void()> onUpdates;
            void scheduleUpdateChecks() override
            {
                RecordingServices::scheduleUpdateChecks();
                if (onUpdates)
                    onUpdates();
            }
        } services;
        AppDelegate delegate(*f.wm, services);
        if (document)
            delegate.openURLs({m_one});
        delegate.didFinishLaunching();
        QVERIFY(opening::settled(*f.wm));
        QWidget* window = document ? static_cast<QWidget*>(f.wm->documentWindows().value(0)) : f.wm->home();
        QVERIFY(window && window->isVisible());
        QCOMPARE(services.log, QStringList{"slug:kivora"});
        PageCanvas* canvas = window->findChild<PageCanvas*>();
        QCOMPARE(canvas != nullptr, document);
        std::optional<QSignalSpy> drawn;
        if (canvas)
            drawn.emplace(canvas, &PageCanvas::pagesDrawn);
        bool onScreen = false;
        services.onUpdates = [&] {
            onScreen = window->windowHandle()->isExposed() &&
                       (!canvas || (drawn->count() > 0 && canvas->blankPagesShown() == 0));
        };
        QTRY_COMPARE_WITH_TIMEOUT(services.log.count(QStringLiteral("testhook")), 1, 10000);
        QVERIFY(onScreen);
        QCOMPARE(services.log.count(QStringLiteral("updates")), 1);
        // Once only.
        settle();
        QCOMPARE(services.log.count(QStringLiteral("testhook")), 1);
    }

    void lockedFileAsksUntilRight()
    {
        Fixture f;
        f.prompts.passwords = {QStringLiteral("yanlis"), QStringLiteral("parola")};
        QVERIFY(opening::open(*f.wm, {m_locked}));
        QCOMPARE(f.prompts.passwordWrong, (QList<bool>{false, true}));
        QCOMPARE(f.wm->documentWindows().size(), 1);
        DocModel* m = f.wm->documentWindows().first()->model();
        QCOMPARE(m->password(), std::optional<QString>(QStringLiteral("parola")));
        // Opened on a fresh load after the wrong attempt: the pages read.
        QVERIFY(m->doc()->page(0)->text().contains(QLatin1String("Gizli")));
    }

    void lockedFileCancelled()
    {
        Fixture f;
        f.prompts.passwords = {QStringLiteral("yanlis")};
        QVERIFY(opening::open(*f.wm, {m_locked}));
        QCOMPARE(f.prompts.passwordWrong, (QList<bool>{false, true}));
        QVERIFY(f.wm->documentWindows().isEmpty());
        QVERIFY(f.prompts.alerts.isEmpty());
    }

    // Files are read on a worker: the event loop turns while a file is read
    // (the busy cursor shows once it takes a while), the same file asked for
    // again meanwhile gets no second window, and a file asked for after it
    // and read first still opens after it.
    void openingReadsOnAWorker()
    {
        Fixture f;
        opening::SlowFile slow(m_dir.filePath("yavas.pdf"), tools::readFile(m_three));
        QVERIFY(slow.made());
        f.wm->ensureHome();
        f.wm->open({slow.path(), m_one});
        f.wm->open({m_dir.path() + "/x/../yavas.pdf"});
        QCOMPARE(f.wm->pendingOpens(), 2);
        QTRY_VERIFY(QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor);
        QVERIFY(f.wm->documentWindows().isEmpty());
        QVERIFY(f.wm->home());
        slow.release();
        QVERIFY(opening::settled(*f.wm));
        const QList<DocWindow*> windows = f.wm->documentWindows();
        QCOMPARE(windows.size(), 2);
        QCOMPARE(windows.at(0)->model()->url(), slow.path());
        QCOMPARE(windows.at(0)->model()->doc()->pageCount(), 3);
        QCOMPARE(windows.at(1)->model()->url(), m_one);
        QCOMPARE(f.wm->key(), windows.at(1)->model());
        settle();
        QVERIFY(!f.wm->home());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(f.prompts.alerts.isEmpty());
    }

    // The registry goes while a file is read: the document read afterwards
    // gets no window, and the busy cursor goes with the registry.
    void registryGoneWhileReading()
    {
        apptest::ScriptedPrompts prompts;
        ScopedPrompts scoped(&prompts);
        opening::SlowFile slow(m_dir.filePath("yarim.pdf"), tools::readFile(m_three));
        QVERIFY(slow.made());
        {
            WindowManager wm;
            wm.open({slow.path()});
            QTRY_VERIFY(QGuiApplication::overrideCursor());
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        slow.release();
        QTRY_COMPARE(Executor::shared().busyCount(Executor::Lane::Jobs), 0);
        settle();
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<DocWindow*>(w), qPrintable(w->windowTitle()));
        QVERIFY(prompts.alerts.isEmpty());
    }

    // Files handed over while the password prompt is up (a second launch):
    // the prompt is asked on the GUI thread, the new file opens after the
    // locked one is answered, and the locked file asked for again opens
    // once at most.
    void handOverDuringThePasswordPrompt_data()
    {
        QTest::addColumn<QList<std::optional<QString>>>("passwords");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("wrong, then right")
            << QList<std::optional<QString>>{QStringLiteral("yanlis"), QStringLiteral("parola")}
            << QStringList{"kilitli.pdf", "uc.pdf"};
        QTest::newRow("cancelled") << QList<std::optional<QString>>{} << QStringList{"uc.pdf"};
    }

    void handOverDuringThePasswordPrompt()
    {
        QFETCH(QList<std::optional<QString>>, passwords);
        QFETCH(QStringList, opened);
        Fixture f;
        struct Asking : apptest::ScriptedPrompts {
            std::function<void()> meanwhile;
            QList<bool> onGuiThread;
            std::optional<QString> password(const QString& path, bool wrong) override
            {
                onGuiThread.append(QThread::currentThread() == qApp->thread());
                if (meanwhile)
                    std::exchange(meanwhile, {})();
                return ScriptedPrompts::password(path, wrong);
            }
        } prompts;
        ScopedPrompts scoped(&prompts);
        prompts.passwords = passwords;
        bool waited = false;
        prompts.meanwhile = [&] {
            f.wm->open({m_three, m_locked});
            // The dialog is up a while; the event loop runs meanwhile.
            QTest::qWait(50);
            waited = f.wm->documentWindows().isEmpty();
        };
        f.wm->ensureHome();
        QVERIFY(opening::open(*f.wm, {m_locked}));
        QVERIFY(waited);
        QStringList names;
        for (DocWindow* w : f.wm->documentWindows())
            names.append(QFileInfo(w->model()->url()).fileName());
        QCOMPARE(names, opened);
        QCOMPARE(prompts.passwordPaths.size(), passwords.isEmpty() ? 1 : 2);
        QVERIFY(!prompts.onGuiThread.contains(false));
        QVERIFY(prompts.alerts.isEmpty());
        settle();
        QVERIFY(!f.wm->home());
    }

    void documentWindowSettings()
    {
        Fixture f;
        f.wm->ensureHome();
        QVERIFY(f.wm->home());
        QCOMPARE(f.wm->home()->windowTitle(), QStringLiteral("Kivora"));
        QCOMPARE(f.wm->home()->size(), QSize(820, 640));
        screens::save(f.wm->home(), QStringLiteral("shell-home-placeholder"));
        QVERIFY(opening::open(*f.wm, {m_one}));
        settle();
        // The first document closes the start window.
        QVERIFY(!f.wm->home());
        DocWindow* first = f.wm->documentWindows().first();
        QCOMPARE(first->minimumSize(), QSize(640, 440));
        QCOMPARE(first->size(), QSize(1120, 800));
        QCOMPARE(first->windowTitle(), QStringLiteral("bir[*]"));
        QCOMPARE(first->windowFilePath(), m_one);
        screens::save(first, QStringLiteral("shell-document-empty"));
        first->model()->markDirty();
        QVERIFY(first->isWindowModified());
        // A second window is cascaded from the key one.
        QVERIFY(opening::open(*f.wm, {m_three}));
        DocWindow* second = f.wm->documentWindows().last();
        QCOMPARE(second->frameGeometry().topLeft(), first->frameGeometry().topLeft() + QPoint(26, 26));
        QCOMPARE(f.wm->key(), second->model());
    }

    void rightToLeftWindows()
    {
        // A run that started in Arabic mirrors every window it opens.
        AppLanguage::startIn(QStringLiteral("ar"));
        {
            Fixture f;
            f.wm->ensureHome();
            QCOMPARE(f.wm->home()->layoutDirection(), Qt::RightToLeft);
            screens::save(f.wm->home(), QStringLiteral("shell-home-placeholder-ar"));
            QVERIFY(opening::open(*f.wm, {m_one}));
            DocWindow* w = f.wm->documentWindows().first();
            QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
            screens::save(w, QStringLiteral("shell-document-empty-ar"));
            f.wm->showTool(ToolKind::watermark, nullptr, {});
            QCOMPARE(f.wm->auxWindows().first()->layoutDirection(), Qt::RightToLeft);
        }
        // Choosing Arabic in a Turkish run ("Sonra") changes nothing until
        // the next start: new windows keep the run's direction.
        AppLanguage::startIn(QStringLiteral("tr"));
        AppLanguage::set(QStringLiteral("ar"));
        {
            Fixture f;
            f.wm->ensureHome();
            QCOMPARE(f.wm->home()->layoutDirection(), Qt::LeftToRight);
            QVERIFY(opening::open(*f.wm, {m_one}));
            QCOMPARE(f.wm->documentWindows().first()->layoutDirection(), Qt::LeftToRight);
            f.wm->showTool(ToolKind::watermark, nullptr, {});
            QCOMPARE(f.wm->auxWindows().first()->layoutDirection(), Qt::LeftToRight);
        }
        AppLanguage::set(QString());
    }

    void keyFollowsActivation()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one, m_three}));
        DocWindow* a = f.wm->documentWindows().at(0);
        DocWindow* b = f.wm->documentWindows().at(1);
        QCOMPARE(f.wm->key(), b->model());
        a->activateWindow();
        QTRY_COMPARE(f.wm->key(), a->model());
        // A tool window leaves the key document as it was.
        f.wm->showTool(ToolKind::merge, nullptr, {});
        QWidget* tool = f.wm->auxWindows().last();
        tool->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), tool);
        QCOMPARE(f.wm->key(), a->model());
        // The start window clears it.
        f.wm->ensureHome();
        QTRY_COMPARE(f.wm->key(), static_cast<DocModel*>(nullptr));
        // Closing the key document clears it too.
        b->activateWindow();
        QTRY_COMPARE(f.wm->key(), b->model());
        b->close();
        settle();
        QCOMPARE(f.wm->key(), static_cast<DocModel*>(nullptr));
    }

    void closing_data()
    {
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<int>("answer"); // button: 0 Kaydet, 1 Vazgeç, 2 Kaydetme; -1 none asked
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("savePanels");
        QTest::newRow("clean closes at once") << false << -1 << true << 0;
        QTest::newRow("dirty, Vazgeç stays") << true << 1 << false << 0;
        QTest::newRow("dirty, Kaydetme closes") << true << 2 << true << 0;
        QTest::newRow("dirty untitled, Kaydet, panel cancelled stays") << true << 0 << false << 1;
    }

    void closingSavesToItsFile()
    {
        Fixture f;
        const QString copy = m_dir.filePath("kaydet.pdf");
        QFile::remove(copy);
        QVERIFY(QFile::copy(m_three, copy));
        QVERIFY(opening::open(*f.wm, {copy}));
        DocWindow* w = f.wm->documentWindows().first();
        QPointer<DocWindow> guard(w);
        w->model()->deletePages({0});
        QVERIFY(w->model()->isDirty());
        f.prompts.answers = {0}; // Kaydet
        w->close();
        settle();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(f.prompts.savedNames.size(), 0);
        QCOMPARE(tools::pageSizes(copy).size(), 2);
        QVERIFY(tools::qpdfCheck(copy));
    }

    // A close or a quit while a save runs waits for the save, then goes on
    // as it would have (the document clean now: no question); the file is
    // the saved one, whole.
    void closeOrQuitDuringASaveWaitsForIt_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("close") << false;
        QTest::newRow("quit") << true;
    }

    void closeOrQuitDuringASaveWaitsForIt()
    {
        QFETCH(bool, quit);
        Fixture f;
        const QString copy = m_dir.filePath(quit ? "kapanis-cik.pdf" : "kapanis.pdf");
        QFile::remove(copy);
        QVERIFY(QFile::copy(m_three, copy));
        QVERIFY(opening::open(*f.wm, {copy}));
        DocWindow* w = f.wm->documentWindows().first();
        QPointer<DocWindow> guard(w);
        DocModel* m = w->model();
        m->deletePages({0});
        std::optional<bool> saved, quitAnswer;
        m->write(copy, [&](bool ok) { saved = ok; });
        QVERIFY(m->isSaving());
        if (quit)
            f.wm->shouldTerminate([&](bool q) { quitAnswer = q; });
        else
            w->close();
        // Nothing is decided while the save runs.
        QVERIFY(!guard.isNull());
        QCOMPARE(quitAnswer, std::nullopt);
        QTRY_VERIFY(saved.has_value());
        QVERIFY(*saved);
        if (quit)
            QTRY_COMPARE(quitAnswer, std::optional<bool>(true));
        else
            QTRY_VERIFY(guard.isNull());
        QVERIFY(f.prompts.questionMessages().isEmpty());
        QCOMPARE(tools::pageSizes(copy).size(), 2);
        QVERIFY(tools::qpdfCheck(copy));
    }

    void closing()
    {
        QFETCH(bool, dirty);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(int, savePanels);
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one}));
        DocWindow* w = f.wm->documentWindows().first();
        QPointer<DocWindow> guard(w);
        if (dirty) {
            // An untitled document: as if made from pictures.
            w->model()->setUrl(QString());
            w->model()->markDirty();
        }
        if (answer >= 0)
            f.prompts.answers = {answer};
        w->close();
        settle();
        QCOMPARE(f.prompts.questionMessages().size(), dirty ? 1 : 0);
        if (dirty)
            QCOMPARE(f.prompts.questionMessages().first(),
                     QStringLiteral("“Adsız” belgesindeki değişiklikler kaydedilsin mi?"));
        QCOMPARE(guard.isNull(), closed);
        QCOMPARE(f.prompts.savedNames.size(), savePanels);
    }

    void closeWithSheetAttachedDoesNothing()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one}));
        DocWindow* w = f.wm->documentWindows().first();
        w->model()->markDirty();
        f.wm->showTool(ToolKind::compress, w->model(), {});
        QVERIFY(w->hasSheet());
        w->close();
        settle();
        QVERIFY(f.prompts.questionMessages().isEmpty());
        QCOMPARE(f.wm->documentWindows().size(), 1);
    }

    void quitWalkCancelledRestoresDiscarded()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one, m_three}));
        DocModel* a = f.wm->documentWindows().at(0)->model();
        DocModel* b = f.wm->documentWindows().at(1)->model();
        a->markDirty();
        b->markDirty();
        f.prompts.answers = {2, 1}; // Kaydetme, then Vazgeç
        std::optional<bool> quit;
        f.wm->shouldTerminate([&](bool q) { quit = q; });
        QCOMPARE(quit, std::optional<bool>(false));
        QCOMPARE(f.prompts.questionMessages().size(), 2);
        // The quit did not happen: the first document's changes are still
        // unsaved, so closing it later asks again.
        QVERIFY(a->isDirty());
        QVERIFY(b->isDirty());
        QVERIFY(!f.wm->isTerminating());
    }

    void quitWalkDiscardAll()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one, m_three}));
        for (DocWindow* w : f.wm->documentWindows())
            w->model()->markDirty();
        f.prompts.answers = {2, 2};
        std::optional<bool> quit;
        f.wm->shouldTerminate([&](bool q) { quit = q; });
        QCOMPARE(quit, std::optional<bool>(true));
    }

    void quitWithoutChangesAsksNothing()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one}));
        std::optional<bool> quit;
        f.wm->shouldTerminate([&](bool q) { quit = q; });
        QCOMPARE(quit, std::optional<bool>(true));
        QVERIFY(f.prompts.questionMessages().isEmpty());
    }

    void secondQuitDuringWalkIsRefused()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one}));
        f.wm->documentWindows().first()->model()->markDirty();
        // A prompt that answers later, as a sheet does.
        struct Later : apptest::ScriptedPrompts {
            std::function<void(int)> pending;
            void confirm(const ConfirmSpec&, QWidget*, std::function<void(int)> done) override { pending = done; }
        } later;
        ScopedPrompts scoped(&later);
        std::optional<bool> first, second;
        f.wm->shouldTerminate([&](bool q) { first = q; });
        QVERIFY(f.wm->isTerminating());
        f.wm->shouldTerminate([&](bool q) { second = q; });
        QCOMPARE(second, std::optional<bool>(false));
        QVERIFY(!first);
        later.pending(2); // Kaydetme: the walk goes on and ends
        QCOMPARE(first, std::optional<bool>(true));
    }

    void quitPathEndsOnlyWhenTheWalkSaysSo()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one}));
        f.wm->documentWindows().first()->model()->markDirty();
        int exits = 0;
        QuitPath::setExitFunction([&](int code) {
            QCOMPARE(code, 0);
            ++exits;
        });
        QuitPath::setWalker([&](std::function<void(bool)> answer) { f.wm->shouldTerminate(answer); });
        f.prompts.answers = {1}; // Vazgeç
        QuitPath::requestQuit();
        QCOMPARE(exits, 0);
        f.prompts.answers = {2}; // Kaydetme
        QuitPath::requestQuit();
        QCOMPARE(exits, 1);
        QuitPath::setWalker({});
        QuitPath::setExitFunction([](int c) { QCoreApplication::exit(c); });
    }

    void startWindowReturns()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one}));
        f.wm->documentWindows().first()->close();
        // Posted: it comes after the close has finished.
        QVERIFY(!f.wm->home());
        settle();
        QVERIFY(f.wm->home());
        QVERIFY(f.wm->home()->isVisible());
    }

    void framesAreKeptWhenWindowsMoveOrClose()
    {
        Fixture f;
        f.wm->ensureHome();
        QWidget* home = f.wm->home();
        home->move(home->pos() + QPoint(37, 23));
        const QPoint homeAt = home->pos();
        // An opening document closes the start window: its place is kept.
        QVERIFY(opening::open(*f.wm, {m_one}));
        settle();
        QVERIFY(!f.wm->home());
        DocWindow* doc = f.wm->documentWindows().first();
        doc->move(doc->pos() + QPoint(41, 19));
        doc->resize(900, 700);
        const QRect docAt = doc->geometry();
        f.wm->ensureHome();
        QCOMPARE(f.wm->home()->pos(), homeAt);
        // A document window moved is where the next one opens, before any
        // close: once it has stayed put a moment.
        QTRY_COMPARE(savedFrame(QStringLiteral("KivoraBelge")), doc->geometry());
        QCOMPARE(doc->size(), docAt.size());
    }

    // A drag moves and resizes a window many times: its frame is written
    // once the window has stayed put, not on every step.
    void framesAreWrittenOnceAMoveSettles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("start window") << QStringLiteral("KivoraBaslangic");
        QTest::newRow("document window") << QStringLiteral("KivoraBelge");
    }
    void framesAreWrittenOnceAMoveSettles()
    {
        QFETCH(QString, kind);
        Fixture f;
        QWidget* w = frameWindow(f, kind);
        settle();
        int writes = 0;
        QObject counter;
        connect(&Defaults::shared(), &Defaults::changed, &counter, [&](const QString& key) { writes += key == kind; });
        for (int i = 1; i <= 12; ++i) {
            w->move(w->pos() + QPoint(3, 2));
            if (i % 3 == 0)
                w->resize(w->size() + QSize(5, 4));
            settle();
        }
        const QRect last = w->geometry();
        QCOMPARE(writes, 0);
        QTRY_COMPARE(writes, 1);
        QCOMPARE(savedFrame(kind), w->geometry());
        QCOMPARE(w->size(), last.size());
    }

    // Closing a window before a move has settled keeps where it was left.
    void lastFrameKeptAtClose_data() { framesAreWrittenOnceAMoveSettles_data(); }
    void lastFrameKeptAtClose()
    {
        QFETCH(QString, kind);
        Fixture f;
        QWidget* w = frameWindow(f, kind);
        const QRect last = moveUnsettled(w, kind);
        w->close();
        QCOMPARE(savedFrame(kind), last);
    }

    void openPanelWithOnlyPictures()
    {
        Fixture f;
        const QString picture = m_dir.filePath(QStringLiteral("resim.png"));
        QImage(20, 20, QImage::Format_RGB32).save(picture);
        QVERIFY(opening::open(*f.wm, {m_one}));
        f.wm->ensureHome();
        QVERIFY(f.wm->home());
        f.prompts.openAnswer = QStringList{picture};
        f.wm->openPanel();
        settle();
        // Pictures go to the converter; the open documents close the start window.
        QVERIFY(!f.wm->home());
        QCOMPARE(f.wm->auxWindows().size(), 1);
        QCOMPARE(f.wm->documentWindows().size(), 1);
    }

    void noStartWindowWhileAToolWindowIsOpen()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_one}));
        f.wm->showTool(ToolKind::merge, nullptr, {});
        QCOMPARE(f.wm->auxWindows().size(), 1);
        f.wm->documentWindows().first()->close();
        settle();
        QVERIFY(!f.wm->home());
        f.wm->auxWindows().first()->close();
        settle();
        QVERIFY(f.wm->auxWindows().isEmpty());
        QVERIFY(!f.wm->home());
    }

    void toolWindows()
    {
        Fixture f;
        // Without a document: a stand-alone window titled with the tool.
        f.wm->showTool(ToolKind::compress, nullptr, {});
        QCOMPARE(f.wm->auxWindows().size(), 1);
        QCOMPARE(f.wm->auxWindows().first()->windowTitle(), QStringLiteral("Sıkıştır"));
        // On a document: a sheet, not listed; a second one waits for the first.
        QVERIFY(opening::open(*f.wm, {m_one}));
        DocWindow* w = f.wm->documentWindows().first();
        f.wm->showTool(ToolKind::split, w->model(), {});
        f.wm->showTool(ToolKind::protect, w->model(), {});
        QCOMPARE(f.wm->auxWindows().size(), 1);
        QDialog* sheet = w->sheets().current();
        QVERIFY(sheet);
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->parentWidget(), w);
        sheet->reject();
        settle();
        QDialog* next = w->sheets().current();
        QVERIFY(next);
        QVERIFY(next != sheet);
        next->close(); // as the window manager's close would
        settle();
        QVERIFY(!w->hasSheet());
    }

    void signatureWindows()
    {
        Fixture f;
        f.wm->showSignaturePad(nullptr);
        QCOMPARE(f.wm->auxWindows().size(), 1);
        QCOMPARE(f.wm->auxWindows().first()->windowTitle(), QStringLiteral("İmza"));
        f.wm->auxWindows().first()->close();
        settle();
        QVERIFY(f.wm->auxWindows().isEmpty());
        QVERIFY(opening::open(*f.wm, {m_one}));
        DocWindow* w = f.wm->documentWindows().first();
        f.wm->showSignaturePad(w->model());
        QVERIFY(w->hasSheet());
        QVERIFY(f.wm->auxWindows().isEmpty());
        // The pad itself, at its own width; Escape ends the sheet.
        QDialog* pad = w->sheets().current();
        QTRY_VERIFY(pad->isVisible());
        QCOMPARE(pad->width(), 564);
        screens::save(pad, QStringLiteral("shell-signature-sheet"));
        QTest::keyClick(pad, Qt::Key_Escape);
        settle();
        QVERIFY(!w->hasSheet());
    }

    void jobsWindow()
    {
        Fixture f;
        f.wm->showJobs(QStringLiteral("Sıkıştır"), {}, {});
        QCOMPARE(f.wm->auxWindows().size(), 1);
        QWidget* jobs = f.wm->auxWindows().first();
        QCOMPARE(jobs->windowTitle(), QStringLiteral("Kivora · Sıkıştır"));
        QVERIFY(jobs->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(WindowManager::kindOf(jobs), QStringLiteral("jobs"));
    }

    // Quitting before a move has settled still keeps where the windows were
    // left. Last of all: the quit stops this process's job lists for good.
    void lastFramesKeptAtQuit()
    {
        Fixture f;
        QWidget* doc = frameWindow(f, QStringLiteral("KivoraBelge"));
        settle();
        // The start window beside the document window.
        f.wm->ensureHome();
        QWidget* home = f.wm->home();
        QVERIFY(home && doc && home->isVisible() && doc->isVisible());
        const QRect homeAt = moveUnsettled(home, QStringLiteral("KivoraBaslangic"));
        const QRect docAt = moveUnsettled(doc, QStringLiteral("KivoraBelge"));
        // The application's own quit: the event loop ends, aboutToQuit.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QCOMPARE(savedFrame(QStringLiteral("KivoraBaslangic")), homeAt);
        QCOMPARE(savedFrame(QStringLiteral("KivoraBelge")), docAt);
    }
};

KIVORA_TEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
