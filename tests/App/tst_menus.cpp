// The menu bar: titles, order, separators and shortcuts; enabled states
// with no document, an untitled one and a saved one; what the items do;
// the recent-documents submenu and its list across processes.

#include "AppTestSupport.h"

#include "App/Menus.h"
#include "App/Sheets.h"
#include "App/WindowManager.h"
#include "Document/Canvas/PageCanvas.h"
#include "Document/RecentDocuments.h"
#include "Platform/Defaults/Defaults.h"
#include "Platform/Workspace/Workspace.h"
#include "Signatures/Signatures.h"
#include "UiKit/Brand.h"
#include "ZMTOrtak/ZMTBaglanti.h"
#include "ZMTOrtak/ZMTMetin.h"
#include "ZMTOrtak/ZMTPencere.h"
#include "ZMTOrtak/ZMTWorkspace.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Tools.h"

#include <QAction>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

using apptest::settle;

} // namespace

// Drives the menu controller against real windows: a slot builds a Fixture, looks actions up by
// id, triggers them, and reads the effect from the document model, the canvas, the sheets, the
// tool windows or the recorded prompts and workspace calls. The table slot instead flattens a menu
// into text rows and compares them whole. A three-page PDF is written once and shared, so the
// slots that save to disk work on copies of it. The recent list is kept in the stored settings;
// its slots clear it first, and main() prints it for a child process started with "--recent".
class TestMenus : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the shared three-page PDF, set in initTestCase(). Slots may change the opened
    // document in memory but must not save over this file, since later slots count on its three
    // pages.
    QString m_three;

    // Built as a local in the slots, so windows, prompts and recorded calls start afresh and go
    // away when the slot ends.
    struct Fixture : apptest::WindowsWithMenus {
        QAction* a(const char* id) const { return menus->action(QString::fromLatin1(id)); }
    };

    // "title|keys" rows of one menu, separators as "-".
    static QStringList rows(const MenuController& m, const QString& menu)
    {
        // An id that matches no menu leaves the list empty, which then fails against the expected
        // rows.
        QStringList out;
        for (const auto& mm : m.menus()) {
            if (mm.id != menu)
                continue;
            for (const auto& item : mm.items) {
                // An item without a title stands for a separator, and its keys are not looked at.
                if (item.title.isEmpty()) {
                    out.append(QStringLiteral("-"));
                    continue;
                }
                QStringList keys;
                // PortableText gives the same key names whatever the platform or language, so the
                // expected rows can be fixed strings.
                for (const QKeySequence& k : item.keys)
                    keys.append(k.toString(QKeySequence::PortableText));
                // Several shortcuts are joined with commas, as in "Yinele|Ctrl+Shift+Z,Ctrl+Y". An
                // item without any still gets the bar and ends in it, as in "Paylaş…|".
                out.append(item.title + QLatin1Char('|') + keys.join(QLatin1Char(',')));
            }
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // The family texts follow the interface language, as in the
        // application (the test process's system list may say English).
        ZMTMetin::setTercihProvider([] { return QStringList{QStringLiteral("tr")}; });
        // The pages carry the labels A, B and C in this order, and the file lives as long as m_dir
        // does.
        m_three = fixtures::write(fixtures::labelled({"A", "B", "C"}), m_dir.filePath("uc.pdf"));
    }

    void table_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("app") << "app"
                             << QStringList{"Ayarlar…|Ctrl+,", "Güncellemeleri Denetle…|", "-",
                                            "Kivora'dan Çık|Ctrl+Q"};
        // The recent-documents submenu shows up as one titled row without keys; its contents are
        // filled in separately and checked in recentSubmenu().
        QTest::newRow("file") << "file"
                              << QStringList{"Başlangıç Penceresi|Ctrl+N",
                                             "Aç…|Ctrl+O",
                                             "Son Açılanlar|",
                                             "-",
                                             "Kapat|Ctrl+W",
                                             "Kaydet|Ctrl+S",
                                             "Farklı Kaydet…|Ctrl+Shift+S",
                                             "-",
                                             "Paylaş…|",
                                             "Dosya Yöneticisinde Göster|Ctrl+Alt+R",
                                             "Ostrel'da Göster|",
                                             "-",
                                             "Yazdır…|Ctrl+P"};
        QTest::newRow("edit")
            << "edit"
            << QStringList{
                   "Geri Al|Ctrl+Z",           "Yinele|Ctrl+Shift+Z,Ctrl+Y", "-", "Kes|Ctrl+X",  "Kopyala|Ctrl+C",
                   "Yapıştır|Ctrl+V",          "Tümünü Seç|Ctrl+A",          "-", "Bul…|Ctrl+F", "Sonrakini Bul|Ctrl+G",
                   "Öncekini Bul|Ctrl+Shift+G"};
        // In "Ctrl++,Ctrl+=" the comma parts two shortcuts: the first is Ctrl with the plus key,
        // the second Ctrl with the equals key.
        QTest::newRow("view") << "view"
                              << QStringList{"Sayfa Kenar Çubuğu|Meta+Ctrl+S,F9",
                                             "-",
                                             "Yakınlaştır|Ctrl++,Ctrl+=",
                                             "Uzaklaştır|Ctrl+-",
                                             "Sayfaya Sığdır|Ctrl+0",
                                             "Gerçek Boyut|Ctrl+1",
                                             "-",
                                             "Tek Sayfa|",
                                             "İki Sayfa|"};
        QTest::newRow("page") << "page"
                              << QStringList{"Sola Döndür|Ctrl+L",
                                             "Sağa Döndür|Ctrl+R",
                                             "Sayfayı Sil|Ctrl+Del",
                                             "-",
                                             "Başka PDF'ten Sayfa Ekle…|Ctrl+Alt+I",
                                             "Seçili Sayfaları Ayrı PDF Olarak Kaydet…|",
                                             "-",
                                             "Önceki Sayfa|Ctrl+PgUp,Ctrl+Alt+Up",
                                             "Sonraki Sayfa|Ctrl+PgDown,Ctrl+Alt+Down"};
        // Text recognition is listed twice. The first entry has a shortcut and no ellipsis, the
        // later one an ellipsis and no shortcut, and the exact row text keeps them apart.
        QTest::newRow("tools") << "tools"
                               << QStringList{"Seç|",
                                              "Vurgula|",
                                              "Not|",
                                              "Metin|",
                                              "İmza|",
                                              "Karart|",
                                              "İmzaları Yönet…|",
                                              "-",
                                              "Metni Tanı (OCR)|Ctrl+Shift+T",
                                              "Hassas Bilgileri Bul ve Karart…|",
                                              "-",
                                              "Birleştir…|",
                                              "Böl…|",
                                              "Sıkıştır…|",
                                              "Resimden PDF'e…|",
                                              "PDF'ten Resme…|",
                                              "Metni Tanı (OCR)…|",
                                              "Parola Koy…|",
                                              "Parolayı Kaldır…|",
                                              "Filigran…|",
                                              "Toplu İşlem…|"};
        QTest::newRow("help") << "help" << QStringList{"Kivora Web Sayfası|"};
    }

    void table()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, expected);
        Fixture f;
        // The lists are compared by length and position, so a moved separator, a changed title or
        // a swapped pair of shortcuts fails the row.
        QCOMPARE(rows(*f.menus, menu), expected);
    }

    void menuOrderAndEveryWindowHasABar()
    {
        Fixture f;
        QStringList ids;
        for (const auto& m : f.menus->menus())
            ids.append(m.id);
        QCOMPARE(ids, (QStringList{"app", "file", "edit", "view", "page", "tools", "help"}));
        // The start window is created here, because its menu bar is read directly below.
        f.wm->ensureHome();
        auto* home = qobject_cast<QMainWindow*>(f.wm->home());
        QVERIFY(home->menuBar());
        // Seven entries, one for each id in the list above.
        QCOMPARE(home->menuBar()->actions().size(), 7);
        // The bar sits inside the window: the content keeps its full size.
        QCOMPARE(home->centralWidget()->size(), QSize(820, 640));
        QVERIFY(opening::open(*f.wm, {m_three}));
        DocWindow* doc = f.wm->documentWindows().first();
        QCOMPARE(doc->menuBar()->actions().size(), 7);
        // The same rule for a document window: the central widget keeps 1120 by 800 with the menu
        // bar taking its own room.
        QCOMPARE(doc->centralWidget()->size(), QSize(1120, 800));
    }

    void enabledStates_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        // Three groups that build on one another: items that work without a document, items that
        // need an open one, and items that need a document with a file. The rows combine them, so
        // the untitled document enables the first two groups and disables the third.
        const QStringList always{"file.home",   "file.open",        "file.close",       "tools.signatures",
                                 "tools.ocr",   "tools.kind.merge", "tools.kind.batch", "help.page",
                                 "app.updates", "app.settings"};
        const QStringList key{"file.save",   "file.saveAs",     "file.print", "edit.find",  "view.sidebar",
                              "view.zoomIn", "page.rotateLeft", "page.next",  "tools.sign", "tools.redactFind"};
        const QStringList saved{"file.share", "file.reveal", "file.family"};
        QTest::newRow("start window only") << "none" << always << key + saved;
        QTest::newRow("untitled document") << "untitled" << always + key << saved;
        QTest::newRow("saved document") << "saved" << always + key + saved << QStringList{};
    }

    void enabledStates()
    {
        QFETCH(QString, context);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        Fixture f;
        f.wm->ensureHome();
        // For "none" nothing is opened, and the start window is the only one the items can refer
        // to.
        if (context != QLatin1String("none")) {
            QVERIFY(opening::open(*f.wm, {m_three}));
            DocModel* m = f.wm->key();
            QVERIFY(m);
            // An untitled document is made from an opened one by taking its path away and marking
            // it changed. The pages stay, so the items that need a document remain enabled.
            if (context == QLatin1String("untitled")) {
                m->setUrl(QString());
                m->markDirty();
            }
        }
        // The id is the failure message, since the line alone would not tell which item of the
        // list was wrong.
        for (const QString& id : enabled)
            QVERIFY2(f.menus->action(id)->isEnabled(), qPrintable(id));
        for (const QString& id : disabled)
            QVERIFY2(!f.menus->action(id)->isEnabled(), qPrintable(id));
    }

    void firstSaveEnablesFileItems()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_three}));
        DocModel* m = f.wm->key();
        m->setUrl(QString());
        // The state is read directly after setUrl(), without running events or opening a menu, so
        // the items must follow the path at once in both directions.
        QVERIFY(!f.a("file.share")->isEnabled());
        m->setUrl(m_three);
        QVERIFY(f.a("file.share")->isEnabled());
        QVERIFY(f.a("file.reveal")->isEnabled());
    }

    void pageSteppingClamps()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_three}));
        DocModel* m = f.wm->key();
        // The document opens at index 0, so stepping back must leave it there rather than go to
        // -1.
        f.a("page.previous")->trigger();
        QCOMPARE(m->currentPage(), 0);
        f.a("page.next")->trigger();
        f.a("page.next")->trigger();
        f.a("page.next")->trigger();
        // Three steps forward from index 0 go 1, 2 and 2 again, as the last of three pages has
        // index 2.
        QCOMPARE(m->currentPage(), 2);
    }

    void pageCommandsActOnTargetPages()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_three}));
        DocModel* m = f.wm->key();
        // A selection with a gap: acting on the current page alone, or on the whole range from 0
        // to 2, would give different rotations below.
        m->setSelection({0, 2});
        f.a("page.rotateRight")->trigger();
        QCOMPARE(m->doc()->page(0)->rotation(), 90);
        QCOMPARE(m->doc()->page(1)->rotation(), 0);
        QCOMPARE(m->doc()->page(2)->rotation(), 90);
        f.a("page.delete")->trigger();
        // The selection is not set again after rotating, so both selected pages go: 3 - 2 = 1.
        QCOMPARE(m->doc()->pageCount(), 1);
    }

    void signToolWithAndWithoutSignatures()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_three}));
        DocModel* m = f.wm->key();
        Signatures::shared().reload();
        // The first half needs an empty signature store; with one present, the sign item would
        // pick the tool instead of opening the sheet.
        QVERIFY(Signatures::shared().items().isEmpty());
        f.a("tools.sign")->trigger();
        // Without a signature the tool stays on select, and the signature sheet opens on the
        // document window.
        QCOMPARE(m->tool(), Tool::select);
        QVERIFY(f.wm->documentWindows().first()->hasSheet());
        QCOMPARE(WindowManager::kindOf(f.wm->documentWindows().first()->sheets().current()),
                 QStringLiteral("signature"));
        // The sheet is dismissed and pending events are run, so it no longer covers the window
        // when the sign item is triggered again.
        f.wm->documentWindows().first()->sheets().current()->reject();
        settle();
        // The content of the image doesn't matter here; what counts is that save() accepts it and
        // the store is no longer empty.
        QImage ink(40, 20, QImage::Format_ARGB32);
        ink.fill(Qt::black);
        QVERIFY(Signatures::shared().save(ink));
        f.a("tools.sign")->trigger();
        // The same item now switches the tool, and picking highlight afterwards replaces it.
        QCOMPARE(m->tool(), Tool::sign);
        f.a("tools.highlight")->trigger();
        QCOMPARE(m->tool(), Tool::highlight);
    }

    void toolWindowItems()
    {
        Fixture f;
        // Without a document: a stand-alone text-recognition tool.
        f.a("tools.ocr")->trigger();
        // This window stays open for the rest of the slot, which is why the count further down is
        // 2 and not 1.
        QCOMPARE(f.wm->auxWindows().size(), 1);
        QCOMPARE(f.wm->auxWindows().first()->windowTitle(), QStringLiteral("Metni Tanı (OCR)"));
        QVERIFY(opening::open(*f.wm, {m_three}));
        DocWindow* w = f.wm->documentWindows().first();
        // Split gets the document: a sheet on its window.
        f.a("tools.kind.split")->trigger();
        QVERIFY(w->hasSheet());
        // The split sheet has to be closed first. Otherwise the check that merge opens no sheet
        // would find this one.
        w->sheets().current()->reject();
        settle();
        // Merge never does: a window of its own.
        f.a("tools.kind.merge")->trigger();
        QVERIFY(!w->hasSheet());
        QCOMPARE(f.wm->auxWindows().size(), 2);
    }

    // "Ostrel'da Göster": the request to the file manager when it is ready,
    // the panel that says why not otherwise.
    void familyItem()
    {
        // Stands in for the desktop. The fields installed and version decide what the menu item
        // finds, and sent records the addresses handed over, so one object can play a missing, an
        // outdated and a current program.
        struct Sibling : ZMTWorkspace {
            std::optional<QString> version;
            bool installed = false;
            QStringList sent;
            // Gives a location for a single id, and for that one only while installed is set; a
            // query for another id gets nullopt.
            std::optional<QString> konum(const QString& id) override
            {
                return installed && id == ZMTUygulama::ostrel().bundleID ? std::optional<QString>("/x/o.desktop")
                                                                         : std::nullopt;
            }
            std::optional<QString> surum(const QString&) override { return version; }
            bool acUygulamaIle(const QString&, const QUrl& url) override
            {
                // Kept in encoded form, so the comparison below sees the percent signs as they are
                // sent.
                sent << QString::fromUtf8(url.toEncoded());
                return true;
            }
            bool acVarsayilan(const QUrl&) override { return false; }
            bool uygulamaAc(const QString&) override { return true; }
            QIcon ikon(const QString&) override { return {}; }
        } sibling;
        // Declared after sibling and therefore destroyed before it, so the replacement is never
        // left pointing to a dead object.
        ScopedZMTWorkspace scoped(&sibling);
        // The expected address further down carries this name as its kaynak value.
        ZMTBaglanti::setBuUygulama(QStringLiteral("kivora"));
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_three}));
        // With installed still false, the item shows the panel for a missing program instead of
        // sending anything.
        f.a("file.family")->trigger();
        QVERIFY(ZMTPencere::mevcut());
        QCOMPARE(ZMTPencere::mevcut()->findChild<ZMTEkranView*>()->ekran(),
                 (ZMTEkran{ZMTEkran::kuruluDegil, ZMTUygulama::ostrel()}));
        sibling.installed = true;
        // Version "1.3" is found but turned down as too old, and "1.4.0" below is accepted. The
        // empty list after this step shows that nothing was sent along with the panel.
        sibling.version = QStringLiteral("1.3");
        f.a("file.family")->trigger();
        QCOMPARE(ZMTPencere::mevcut()->findChild<ZMTEkranView*>()->ekran().tur, ZMTEkran::eskiSurum);
        QVERIFY(sibling.sent.isEmpty());
        // Closing the panel gives the last check its meaning: if one exists at the end, the
        // successful request opened it.
        ZMTPencere::kapat();
        sibling.version = QStringLiteral("1.4.0");
        f.a("file.family")->trigger();
        // The path is percent-encoded as a single query value, slashes included, so "/" arrives as
        // "%2F" and a "&" in a name can't start another parameter.
        QCOMPARE(sibling.sent, QStringList{"ostrel://goster?kaynak=kivora&dosya=" +
                                           QString::fromLatin1(QUrl::toPercentEncoding(m_three))});
        QVERIFY(!ZMTPencere::mevcut());
    }

    void helpAndReveal()
    {
        Fixture f;
        f.a("help.page")->trigger();
        QCOMPARE(f.workspace.calls, QStringList{"url " + Brand::page().toString()});
        // Dropping the recorded help call lets the next comparison look at the reveal request
        // alone.
        f.workspace.calls.clear();
        QVERIFY(opening::open(*f.wm, {m_three}));
        f.a("file.reveal")->trigger();
        QCOMPARE(f.workspace.calls, QStringList{"reveal " + m_three});
        QVERIFY(!f.wm->key()->message());
        // Nothing answers: the document says so.
        f.workspace.shows = false;
        f.a("file.reveal")->trigger();
        // The message names the full path, so the user can still find the file by hand.
        QCOMPARE(f.wm->key()->message(),
                 std::optional<QString>(QStringLiteral("Dosya yöneticisi açılamadı. Dosya: ") + m_three));
        f.workspace.shows = true;
        // Two reveal requests are recorded by now, one answered and one not. Removing the second
        // leaves one, and the comparison at the end shows that no third was added.
        f.workspace.calls.removeLast();
        // Without a file it does nothing even if triggered.
        f.wm->key()->setUrl(QString());
        f.a("file.reveal")->trigger();
        QCOMPARE(f.workspace.calls, QStringList{"reveal " + m_three});
    }

    void saveItem()
    {
        Fixture f;
        const QString copy = m_dir.filePath("menukaydet.pdf");
        // QFile::copy() refuses to overwrite, so a copy from an earlier run of this slot in the
        // same folder would make it fail.
        QFile::remove(copy);
        QVERIFY(QFile::copy(m_three, copy));
        QVERIFY(opening::open(*f.wm, {copy}));
        DocModel* m = f.wm->key();
        // Saved document: written to its file, no panel.
        m->rotate({1}, 90);
        f.a("file.save")->trigger();
        // Saving can still be under way when trigger() returns, so the test waits for it to end
        // before it reads the flag and the file.
        QTRY_VERIFY(!m->isSaving());
        QVERIFY(!m->isDirty());
        QCOMPARE(f.prompts.savedNames.size(), 0);
        // The model counts pages from 0 and pdfinfo from 1, so the rotated index 1 is page 2 here.
        // Reading the file with another program shows that the rotation was really written.
        QVERIFY(tools::pdfinfo(copy, {"-f", "2", "-l", "2"}).contains(QLatin1String("rot:   90")));
        // Untitled: the panel first.
        m->setUrl(QString());
        m->markDirty();
        f.a("file.save")->trigger();
        // The count goes from 0 to 1: a document without a path can't be written before a name has
        // been asked for.
        QCOMPARE(f.prompts.savedNames.size(), 1);
    }

    void saveShortcutFromAToolWindow()
    {
        Fixture f;
        const QString copy = m_dir.filePath("kisayol.pdf");
        QFile::remove(copy);
        QVERIFY(QFile::copy(m_three, copy));
        QVERIFY(opening::open(*f.wm, {copy}));
        DocModel* m = f.wm->key();
        // Removing index 2 leaves two pages and marks the document as changed, so there is
        // something to save.
        m->deletePages({2});
        f.wm->showTool(ToolKind::merge, nullptr, {});
        QWidget* tool = f.wm->auxWindows().last();
        tool->activateWindow();
        // Activating a window is asynchronous; the key press must wait until the tool window is
        // really the active one.
        QTRY_COMPARE(QApplication::activeWindow(), tool);
        // A tool window in front does not take over as the key document, and that is what gives
        // the save item its target.
        QCOMPARE(f.wm->key(), m);
        // The keys are sent to the tool window and not to the document window, so the shortcut has
        // to work from there too.
        QTest::keyClick(tool, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!m->isDirty());
        // The sizes are read back from the copy on disk: two entries mean the shortened document
        // was written.
        QCOMPARE(tools::pageSizes(copy).size(), 2);
    }

    void viewCommandsReachTheCanvas()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_three}));
        DocModel* m = f.wm->key();
        // The model hands out its view under a more general type, so the cast has to succeed
        // before scale and display mode can be read.
        auto* canvas = dynamic_cast<PageCanvas*>(m->pdfView());
        QVERIFY(canvas);
        // A new document starts out fitted. Choosing the actual size turns that off, and the fit
        // item further down turns it back on.
        QVERIFY(canvas->autoScales());
        f.a("view.actual")->trigger();
        QVERIFY(!canvas->autoScales());
        QCOMPARE(canvas->scaleFactor(), 1.0);
        f.a("view.zoomIn")->trigger();
        // One step multiplies the scale by the square root of 2, so 1.0 becomes about 1.41421, and
        // a step out divides by it again. The tolerance takes up the rounding of that irrational
        // factor.
        QVERIFY(qAbs(canvas->scaleFactor() - std::sqrt(2.0)) < 1e-9);
        f.a("view.zoomOut")->trigger();
        QVERIFY(qAbs(canvas->scaleFactor() - 1.0) < 1e-9);
        f.a("view.fit")->trigger();
        QVERIFY(canvas->autoScales());
        f.a("view.twoUp")->trigger();
        QCOMPARE(canvas->displayMode(), PageCanvas::DisplayMode::TwoUp);
        f.a("view.single")->trigger();
        QCOMPARE(canvas->displayMode(), PageCanvas::DisplayMode::SinglePage);
    }

    void sidebarToggle()
    {
        Fixture f;
        QVERIFY(opening::open(*f.wm, {m_three}));
        DocModel* m = f.wm->key();
        // The starting state is read rather than assumed, so the check holds whether the sidebar
        // is shown or hidden at first.
        const bool before = m->showSidebar();
        f.a("view.sidebar")->trigger();
        QCOMPARE(m->showSidebar(), !before);
    }

    void recentSubmenu()
    {
        Fixture f;
        // Opening documents adds to this list, and earlier slots have opened several, so it is
        // emptied before exact contents are compared.
        RecentDocuments::clear();
        QTemporaryDir other;
        const QString a1 = fixtures::write(fixtures::labelled({"X"}), m_dir.filePath("ayni.pdf"));
        // The same file name in another folder gives two entries with equal titles; the path in
        // the action's data is what tells them apart.
        const QString a2 = fixtures::write(fixtures::labelled({"Y"}), other.filePath("ayni.pdf"));
        QVERIFY(opening::open(*f.wm, {a1, a2}));
        QMenu menu;
        f.menus->fillRecent(&menu);
        QStringList titles;
        for (QAction* a : menu.actions())
            titles.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(titles, (QStringList{"ayni.pdf", "ayni.pdf", "-", "Listeyi Temizle"}));
        // Newest first, each opening its own file.
        QCOMPARE(menu.actions().at(0)->data().toString(), a2);
        QCOMPARE(menu.actions().at(1)->data().toString(), a1);
        // An open document is raised, not opened twice.
        menu.actions().at(1)->trigger();
        QCOMPARE(f.wm->documentWindows().size(), 2);
        menu.actions().last()->trigger();
        // The same menu is filled a second time. The two actions counted next show that the old
        // entries were cleared and not added to.
        f.menus->fillRecent(&menu);
        QCOMPARE(menu.actions().size(), 2);
        QVERIFY(RecentDocuments::urls().isEmpty());
        // An "&" in a file name is shown, not taken for a mnemonic.
        const QString amp = fixtures::write(fixtures::labelled({"Z"}), m_dir.filePath("R&D raporu.pdf"));
        QVERIFY(opening::open(*f.wm, {amp}));
        f.menus->fillRecent(&menu);
        // QAction derives iconText() from the text by resolving mnemonic marks, so a lone "&"
        // would be lost here. The check on the next line makes sure that no Alt shortcut came out
        // of it.
        QCOMPARE(menu.actions().first()->iconText(), QStringLiteral("R&D raporu.pdf"));
        QVERIFY(QKeySequence::mnemonic(menu.actions().first()->text()).isEmpty());
    }

    void recentListOrderCapAndRestart()
    {
        RecentDocuments::clear();
        // Twelve paths are noted, two more than the list keeps. The files are never created, so an
        // entry does not depend on the file being there.
        for (int i = 0; i < 12; ++i)
            RecentDocuments::note(m_dir.filePath(QStringLiteral("b%1.pdf").arg(i)));
        // The path is cleaned before it is compared: "/x/../b3.pdf" is the same as b3.pdf, so the
        // existing entry moves to the front instead of a second one appearing.
        RecentDocuments::note(m_dir.path() + QStringLiteral("/x/../b3.pdf"));
        QStringList expected{m_dir.filePath("b3.pdf")};
        // Rebuilds the expected order: b3, then b11 down to b4, then b2, which makes ten. The
        // oldest two, b0 and b1, fall off.
        for (int i = 11; i >= 0 && expected.size() < 10; --i)
            if (i != 3)
                expected.append(m_dir.filePath(QStringLiteral("b%1.pdf").arg(i)));
        QCOMPARE(RecentDocuments::urls(), expected);
        // The list must be in the store before the child starts, as the child reads the settings
        // and not this process's memory.
        Defaults::shared().sync();
        // A new process reads the same list.
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--recent"});
        QVERIFY(child.waitForFinished(10000));
        // The child prints one path a line; skipping empty parts drops the piece after the last
        // newline.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), expected);
        // One entry is read back as a plain string; still a list of one.
        RecentDocuments::clear();
        RecentDocuments::note(m_three);
        Defaults::shared().sync();
        // The same QProcess can be started again because the first run has finished.
        child.start(QCoreApplication::applicationFilePath(), {"--recent"});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), m_three);
    }
};

int main(int argc, char** argv)
{
    // Handled before isolation::setUp(), so the child reads the settings of the environment it
    // inherited from the test that started it. It prints the list in stored order and runs no
    // tests.
    if (argc == 2 && QByteArray(argv[1]) == "--recent") {
        QCoreApplication app(argc, argv);
        for (const QString& p : RecentDocuments::urls())
            std::printf("%s\n", p.toUtf8().constData());
        return 0;
    }
    // Comes before the application object, so that QApplication already starts in the prepared
    // environment.
    isolation::setUp();
    QApplication app(argc, argv);
    TestMenus tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_menus.moc"
