/*
 * Describes the menus once in table() and turns their commands into one set of QActions, from
 * which menuBarFor() builds a bar for each window that asks. The constructor pairs each action
 * with an enabling rule, and refresh() applies the rules when the front document or its path
 * changes, so the bars change together. A command looks up the front document when it runs instead
 * of holding on to one. Undo, redo and the clipboard commands turn to the focused widget, and undo
 * and redo go on to the document when no text field has the focus.
 */
#include "Menus.h"

#include "AppServices.h"
#include "FindInDocument.h"
#include "QuitPath.h"
#include "RecentMenu.h"
#include "WindowManager.h"

#include "Document/DocActions.h"
#include "Document/DocModel.h"
#include "Platform/Workspace/Workspace.h"
#include "Session/UndoManager.h"
#include "Signatures/Signatures.h"
#include "Tools/Ui/Units/ToolUnit.h"
#include "UiKit/Brand.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// Sends a text-editing command to the focused widget when it has that slot
// ("copy", "paste", ...); true when it had one.
bool toFocused(const char* slot)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // The name is made into a full signature, "copy" becoming "copy()", so only a form without
    // arguments matches; inherited slots are found too. Looking first also avoids the warning that
    // invokeMethod() prints for a name it doesn't know.
    const int index =
        focus->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(QByteArray(slot).append("()").constData()));
    if (index < 0)
        return false;
    return QMetaObject::invokeMethod(focus, slot);
}

// The focused text field's own undo history, when it has one.
bool focusedTextUndo(bool redo)
{
    // May be null; qobject_cast passes null through, so without a focused widget all three tests
    // fail and the result is false.
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        redo ? line->redo() : line->undo();
        // True even when the field had nothing left to undo: the caller then leaves the document
        // alone, so Ctrl+Z in a text field doesn't reach past the field and undo a page edit.
        return true;
    }
    // QPlainTextEdit doesn't derive from QTextEdit, so each needs its own branch.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        redo ? plain->redo() : plain->undo();
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        redo ? text->redo() : text->undo();
        return true;
    }
    return false;
}

} // namespace

MenuController::MenuController(WindowManager& windows, QObject* parent) : QObject(parent), m_windows(windows)
{
    // Built before anything else and kept, since menuBarFor() walks the same table again for each
    // bar. Titles are translated at this point, once.
    m_menus = table();
    for (const Menu& menu : m_menus) {
        for (const Item& item : menu.items) {
            // Separators have no title, and submenus are made anew for each bar; neither gets an
            // action.
            if (item.title.isEmpty() || !item.submenu.isEmpty())
                continue;
            auto* a = new QAction(item.title, this);
            // action() finds the action again by this name.
            a->setObjectName(item.id);
            a->setShortcuts(item.keys);
            // Text editing belongs to the focused field of the window in
            // front; every other command works from any of our windows.
            const bool editing =
                item.id.startsWith(QLatin1String("edit.")) && !item.id.startsWith(QLatin1String("edit.find"));
            // So "edit.copy" and "edit.undo" get the window context, while "edit.findNext" stays
            // application-wide.
            a->setShortcutContext(editing ? Qt::WindowShortcut : Qt::ApplicationShortcut);
            // The function is copied into the connection, so a click doesn't need the table.
            // Separators and submenus were skipped above; an item without a function does nothing.
            connect(a, &QAction::triggered, this, [run = item.run] {
                if (run)
                    run();
            });
            m_actions.append(a);
            m_enables.append({a, item.enable});
        }
    }
    // A change of front document needs both steps: its path has to be watched from now on, and the
    // rules have to be applied to it.
    connect(&m_windows, &WindowManager::keyChanged, this, [this] {
        watchKey();
        refresh();
    });
    // The signal reports later changes only; this covers a document that is already in front, and
    // turns the document commands off when there is none.
    watchKey();
    refresh();
}

MenuController::~MenuController() = default;

// Can be null; withKey(), withFile(), step() and refresh() test for that before they use the
// document.
DocModel* MenuController::key() const { return m_windows.key(); }

// Keeps one path connection at a time. The old one is dropped first, or a document no longer in
// front would go on causing refreshes and repeated calls would pile up connections. On the first
// call there is nothing to drop and the disconnect has no effect.
void MenuController::watchKey()
{
    disconnect(m_urlConnection);
    m_watched = key();
    // The path matters because Enable::savedKeyDocument depends on it: when a new document is
    // saved for the first time, the front document stays the same but its file commands have to
    // come on.
    if (m_watched)
        m_urlConnection = connect(m_watched, &DocModel::urlChanged, this, &MenuController::refresh);
}

// Goes through the pairs made in the constructor; an item with another rule than the two tested
// stays on. With an unsaved document in front "file.save" is on and "file.share" off; with no
// document both are off. As the bars share the actions, one pass serves them all.
void MenuController::refresh()
{
    DocModel* k = key();
    for (const auto& [action, enable] : m_enables) {
        bool on = true;
        if (enable == Enable::keyDocument)
            on = k != nullptr;
        else if (enable == Enable::savedKeyDocument)
            on = k && !k->url().isEmpty();
        action->setEnabled(on);
    }
}

// Compares the ids one by one and returns the first match, so ids have to be unique. Null for an
// unknown id, and for separators and submenus, which have no action.
QAction* MenuController::action(const QString& id) const
{
    for (QAction* a : m_actions)
        if (a->objectName() == id)
            return a;
    return nullptr;
}

// The window owns the bar and its menus, while the commands belong to this controller: closing a
// window takes its bar away and leaves the actions to the other bars.
QMenuBar* MenuController::menuBarFor(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    for (const Menu& menu : m_menus) {
        QMenu* m = bar->addMenu(menu.title);
        m->setObjectName(menu.id);
        for (const Item& item : menu.items) {
            // These tests have to agree with the ones in the constructor. An item that was skipped
            // there but reached the last branch here would make action() return null.
            if (item.title.isEmpty()) {
                m->addSeparator();
            } else if (!item.submenu.isEmpty()) {
                QMenu* sub = m->addMenu(item.title);
                sub->setObjectName(item.id);
                // The menu is the sender itself, so the captured pointer is valid whenever this
                // runs.
                connect(sub, &QMenu::aboutToShow, this, [this, sub] { fillRecent(sub); });
                // Filled once now too, so that it is never empty on first
                // sight (and tests can read it without showing it).
                fillRecent(sub);
            } else {
                // Adds the shared action and not a copy; that is how one setEnabled() reaches each
                // window's bar.
                m->addAction(action(item.id));
            }
        }
    }
    return bar;
}

// Runs when the bar is made and again before each showing, so the menu may already hold entries
// from the last time. The entries call back into this controller, which has to live as long as
// they can be chosen.
void MenuController::fillRecent(QMenu* menu)
{
    RecentMenu::fill(menu, [this](const QString& path) { m_windows.open({path}); });
}

// Each item lists its id, title, shortcuts, enabling rule and function, then, for a submenu, a
// submenu name. An empty title makes a separator. The ids carry meaning: action() searches by
// them, and the prefix "edit." without "edit.find" decides the shortcut context in the
// constructor, so renaming one can change how its keys work.
QList<MenuController::Menu> MenuController::table()
{
    using E = Enable;
    // Wraps a command that needs a document. The lookup happens when the command runs, because the
    // table is built once while the front document keeps changing; with none in front the command
    // does nothing.
    auto withKey = [this](std::function<void(DocModel*)> fn) {
        return [this, fn] {
            if (DocModel* k = key())
                fn(k);
        };
    };
    // As withKey(), but the document must also have a path, since the commands wrapped in it pass
    // the path on.
    auto withFile = [this](std::function<void(DocModel*)> fn) {
        return [this, fn] {
            DocModel* k = key();
            if (k && !k->url().isEmpty())
                fn(k);
        };
    };
    const QKeySequence none;
    QList<Menu> menus;

    // Collects what goes ahead of the fixed items of the first menu. Whether there are settings is
    // asked once, here, so a later change would not add the item to existing bars.
    Menu app{QStringLiteral("app"), QStringLiteral("Kivora"), {}};
    if (AppServices::instance().hasSettings())
        app.items.append(
            {QStringLiteral("app.settings"), tr("Ayarlar…"), {QKeySequence(Qt::CTRL | Qt::Key_Comma)}, E::always, [] {
                 AppServices::instance().showSettings();
             }});
    // The order of these appends is the order of the menus in the bar.
    menus.append({QStringLiteral("app"),
                  QStringLiteral("Kivora"),
                  {
                      {QStringLiteral("app.updates"),
                       tr("Güncellemeleri Denetle…"),
                       {},
                       E::always,
                       [this] {
                           AppServices::instance().checkForUpdates();
                           m_windows.ensureHome();
                       }},
                      {QStringLiteral("app.sep1"), {}, {}, E::always, {}},
                      {QStringLiteral("app.quit"),
                       tr("Kivora'dan Çık"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                       E::always,
                       [] { QuitPath::requestQuit(); }},
                  }});
    // Joins the two lists: the settings item, if there is one, then the update check, the
    // separator and the quit item.
    menus.last().items = app.items + menus.last().items;

    // The recent item has a submenu name in place of a function; fillRecent() gives it its
    // entries. The title of the family item is read here once, and an empty one takes the item out
    // at the end.
    menus.append({QStringLiteral("file"),
                  tr("Dosya"),
                  {
                      {QStringLiteral("file.home"),
                       tr("Başlangıç Penceresi"),
                       {QKeySequence(Qt::CTRL | Qt::Key_N)},
                       E::always,
                       [this] { m_windows.ensureHome(); }},
                      {QStringLiteral("file.open"),
                       tr("Aç…"),
                       {QKeySequence(Qt::CTRL | Qt::Key_O)},
                       E::always,
                       [this] { m_windows.openPanel(); }},
                      {QStringLiteral("file.recent"), tr("Son Açılanlar"), {}, E::always, {}, QStringLiteral("recent")},
                      {QStringLiteral("file.sep1"), {}, {}, E::always, {}},
                      {QStringLiteral("file.close"),
                       tr("Kapat"),
                       {QKeySequence(Qt::CTRL | Qt::Key_W)},
                       E::always,
                       [] {
                           // Closes whichever of the application's windows is active, not just
                           // document windows, so the item needs no document. There is none while
                           // another application is in front.
                           if (QWidget* w = QApplication::activeWindow())
                               w->close();
                       }},
                      {QStringLiteral("file.save"),
                       tr("Kaydet"),
                       {QKeySequence(Qt::CTRL | Qt::Key_S)},
                       E::keyDocument,
                       withKey([](DocModel* m) { DocActions::saveDocument(m); })},
                      {QStringLiteral("file.saveAs"),
                       tr("Farklı Kaydet…"),
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                       E::keyDocument,
                       withKey([](DocModel* m) { DocActions::saveAs(m); })},
                      {QStringLiteral("file.sep2"), {}, {}, E::always, {}},
                      {QStringLiteral("file.share"), tr("Paylaş…"), {}, E::savedKeyDocument, withKey([](DocModel* m) {
                           DocActions::share(m);
                       })},
                      // The key keeps the platform's name; the text names
                      // what it does here.
                      {QStringLiteral("file.reveal"),
                       tr("Dosya Yöneticisinde Göster"),
                       {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R)},
                       E::savedKeyDocument,
                       withFile([](DocModel* m) {
                           // Neither a file manager nor a program for the folder answered.
                           if (!Workspace::instance().reveal({m->url()}))
                               m->flash(tr("Dosya yöneticisi açılamadı. Dosya: %1").arg(m->url()));
                       })},
                      {QStringLiteral("file.family"),
                       AppServices::instance().familyRevealTitle(),
                       {},
                       E::savedKeyDocument,
                       withFile([](DocModel* m) { AppServices::instance().familyReveal(m->url()); })},
                      {QStringLiteral("file.sep3"), {}, {}, E::always, {}},
                      {QStringLiteral("file.print"),
                       tr("Yazdır…"),
                       {QKeySequence(Qt::CTRL | Qt::Key_P)},
                       E::keyDocument,
                       withKey([](DocModel* m) { DocActions::print(m); })},
                  }});

    // Undo, redo and the clipboard items stay on without a document, because a text field in
    // another window can use them; the find items need a document.
    menus.append({QStringLiteral("edit"),
                  tr("Düzen"),
                  {
                      {QStringLiteral("edit.undo"),
                       tr("Geri Al"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                       E::always,
                       [this] {
                           // The focused text field comes first, so that typing is undone in the
                           // field and not in the document.
                           if (focusedTextUndo(false))
                               return;
                           // The undo history is reached through the document's window, not its
                           // model; without such a window nothing happens.
                           if (DocWindow* w = m_windows.windowOf(key()))
                               w->undoManager()->undo();
                       }},
                      {QStringLiteral("edit.redo"),
                       tr("Yinele"),
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                       E::always,
                       [this] {
                           // The same order as for undo, or the two commands could act on
                           // different histories.
                           if (focusedTextUndo(true))
                               return;
                           if (DocWindow* w = m_windows.windowOf(key()))
                               w->undoManager()->redo();
                       }},
                      {QStringLiteral("edit.sep1"), {}, {}, E::always, {}},
                      {QStringLiteral("edit.cut"),
                       tr("Kes"),
                       {QKeySequence(Qt::CTRL | Qt::Key_X)},
                       E::always,
                       [] { toFocused("cut"); }},
                      {QStringLiteral("edit.copy"),
                       tr("Kopyala"),
                       {QKeySequence(Qt::CTRL | Qt::Key_C)},
                       E::always,
                       [] { toFocused("copy"); }},
                      {QStringLiteral("edit.paste"),
                       tr("Yapıştır"),
                       {QKeySequence(Qt::CTRL | Qt::Key_V)},
                       E::always,
                       [] { toFocused("paste"); }},
                      {QStringLiteral("edit.selectAll"),
                       tr("Tümünü Seç"),
                       {QKeySequence(Qt::CTRL | Qt::Key_A)},
                       E::always,
                       [] { toFocused("selectAll"); }},
                      {QStringLiteral("edit.sep2"), {}, {}, E::always, {}},
                      {QStringLiteral("edit.find"),
                       tr("Bul…"),
                       {QKeySequence(Qt::CTRL | Qt::Key_F)},
                       E::keyDocument,
                       withKey([](DocModel* m) { Finder::ask(m); })},
                      {QStringLiteral("edit.findNext"),
                       tr("Sonrakini Bul"),
                       {QKeySequence(Qt::CTRL | Qt::Key_G)},
                       E::keyDocument,
                       withKey([](DocModel* m) { Finder::next(m, 1); })},
                      {QStringLiteral("edit.findPrevious"),
                       tr("Öncekini Bul"),
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
                       E::keyDocument,
                       withKey([](DocModel* m) { Finder::next(m, -1); })},
                  }});

    // Where an item has two keys, the menu shows the first and both work. Ctrl+Equal stands beside
    // Ctrl+Plus because on many keyboards plus is the shifted equals key.
    menus.append({QStringLiteral("view"),
                  tr("Görünüm"),
                  {
                      {QStringLiteral("view.sidebar"),
                       tr("Sayfa Kenar Çubuğu"),
                       {QKeySequence(Qt::CTRL | Qt::META | Qt::Key_S), QKeySequence(Qt::Key_F9)},
                       E::keyDocument,
                       withKey([](DocModel* m) { m->setShowSidebar(!m->showSidebar()); })},
                      {QStringLiteral("view.sep1"), {}, {}, E::always, {}},
                      {QStringLiteral("view.zoomIn"),
                       tr("Yakınlaştır"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                       E::keyDocument,
                       withKey([](DocModel* m) { DocActions::zoomIn(m); })},
                      {QStringLiteral("view.zoomOut"),
                       tr("Uzaklaştır"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                       E::keyDocument,
                       withKey([](DocModel* m) { DocActions::zoomOut(m); })},
                      {QStringLiteral("view.fit"),
                       tr("Sayfaya Sığdır"),
                       {QKeySequence(Qt::CTRL | Qt::Key_0)},
                       E::keyDocument,
                       withKey([](DocModel* m) { DocActions::fitToWindow(m); })},
                      {QStringLiteral("view.actual"),
                       tr("Gerçek Boyut"),
                       {QKeySequence(Qt::CTRL | Qt::Key_1)},
                       E::keyDocument,
                       withKey([](DocModel* m) { DocActions::actualSize(m); })},
                      {QStringLiteral("view.sep2"), {}, {}, E::always, {}},
                      {QStringLiteral("view.single"), tr("Tek Sayfa"), {}, E::keyDocument, withKey([](DocModel* m) {
                           // This item and the next set a fixed layout, unlike the sidebar item,
                           // which flips the present state.
                           DocActions::setTwoUp(m, false);
                       })},
                      {QStringLiteral("view.twoUp"), tr("İki Sayfa"), {}, E::keyDocument, withKey([](DocModel* m) {
                           DocActions::setTwoUp(m, true);
                       })},
                  }});

    // Makes the command for moving by a number of pages, forwards or backwards; previous and next
    // differ only in the sign.
    auto step = [this](int by) {
        return [this, by] {
            DocModel* k = key();
            // A model can be there without a document loaded, so both are tested.
            if (!k || !k->doc())
                return;
            // Pages count from 0, so with 5 pages the last is 4: next on page 4 stays at 4, and
            // previous on page 0 stays at 0. With no pages the count minus one would be -1;
            // raising it to 0 keeps the upper bound from falling below the lower one, which
            // std::clamp() doesn't allow.
            const int last = std::max(0, k->doc()->pageCount() - 1);
            k->go(std::clamp(k->currentPage() + by, 0, last));
        };
    };
    // Rotating, deleting and extracting ask for targetPages() when the command runs, so they act
    // on the pages that are the target at that moment. Rotation is given in degrees, -90 for left
    // and 90 for right.
    menus.append({QStringLiteral("page"),
                  tr("Sayfa"),
                  {
                      {QStringLiteral("page.rotateLeft"),
                       tr("Sola Döndür"),
                       {QKeySequence(Qt::CTRL | Qt::Key_L)},
                       E::keyDocument,
                       withKey([](DocModel* m) { m->rotate(m->targetPages(), -90); })},
                      {QStringLiteral("page.rotateRight"),
                       tr("Sağa Döndür"),
                       {QKeySequence(Qt::CTRL | Qt::Key_R)},
                       E::keyDocument,
                       withKey([](DocModel* m) { m->rotate(m->targetPages(), 90); })},
                      // Ctrl+Alt+Backspace ends the X session on many
                      // systems: Ctrl+Delete instead.
                      {QStringLiteral("page.delete"),
                       tr("Sayfayı Sil"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                       E::keyDocument,
                       withKey([](DocModel* m) { m->deletePages(m->targetPages()); })},
                      {QStringLiteral("page.sep1"), {}, {}, E::always, {}},
                      {QStringLiteral("page.insert"),
                       tr("Başka PDF'ten Sayfa Ekle…"),
                       {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I)},
                       E::keyDocument,
                       withKey([](DocModel* m) { m->insertFromPanel(); })},
                      {QStringLiteral("page.extract"),
                       tr("Seçili Sayfaları Ayrı PDF Olarak Kaydet…"),
                       {},
                       E::keyDocument,
                       withKey([](DocModel* m) { DocActions::extract(m, m->targetPages()); })},
                      {QStringLiteral("page.sep2"), {}, {}, E::always, {}},
                      // Window managers take Ctrl+Alt+arrows for switching
                      // workspaces: the menu shows Ctrl+PgUp/PgDown, and the
                      // arrows still work where nothing else took them.
                      {QStringLiteral("page.previous"),
                       tr("Önceki Sayfa"),
                       {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Up)},
                       E::keyDocument,
                       step(-1)},
                      {QStringLiteral("page.next"),
                       tr("Sonraki Sayfa"),
                       {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Down)},
                       E::keyDocument,
                       step(1)},
                  }});

    // Filled in loops and not written out, so that a tool added to allTools() or a kind added to
    // ToolKinds::home() gets its item without a change here.
    Menu tools{QStringLiteral("tools"), tr("Araçlar"), {}};
    for (Tool t : allTools()) {
        tools.items.append(
            {QStringLiteral("tools.") + rawValue(t), title(t), {}, E::keyDocument, withKey([this, t](DocModel* m) {
                 // With no saved signature there is nothing to place, so the signature pad opens
                 // instead, and the return leaves the present tool as it is. The store is asked at
                 // each click, so the first saved signature counts at once.
                 if (t == Tool::sign && Signatures::shared().items().isEmpty()) {
                     m_windows.showSignaturePad(m);
                     return;
                 }
                 m->setTool(t);
             })});
    }
    // On even without a document; the pad then gets a null one.
    tools.items.append({QStringLiteral("tools.signatures"), tr("İmzaları Yönet…"), {}, E::always, [this] {
                            m_windows.showSignaturePad(key());
                        }});
    tools.items.append({QStringLiteral("tools.sep1"), {}, {}, E::always, {}});
    // Ctrl+Alt+T opens a terminal on most desktops: Ctrl+Shift+T.
    tools.items.append({QStringLiteral("tools.ocr"),
                        tr("Metni Tanı (OCR)"),
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
                        E::always,
                        [this] {
                            // Recognises text in the front document when there is one, and
                            // otherwise opens the tool's own window without a document. That is
                            // why the item is always on.
                            if (DocModel* k = key())
                                DocActions::runOCR(k);
                            else
                                m_windows.showTool(ToolKind::ocr, nullptr, {});
                        }});
    // Unlike the item above, this one has no use without a document and is off then.
    tools.items.append({QStringLiteral("tools.redactFind"),
                        tr("Hassas Bilgileri Bul ve Karart…"),
                        {},
                        E::keyDocument,
                        withKey([this](DocModel* m) { m_windows.showTool(ToolKind::redactFind, m, {}); })});
    tools.items.append({QStringLiteral("tools.sep2"), {}, {}, E::always, {}});
    for (ToolKind kind : ToolKinds::home()) {
        // Asked once for each kind while the table is built; the item keeps the answer.
        const bool passesDocument = ToolUnits::make(kind)->takesFrontDocument();
        // The "tools.kind." prefix keeps these ids apart from those of the tools above, even where
        // the raw values are alike. The document is looked up at the click, and a kind that
        // doesn't take the front document gets null even when there is one.
        tools.items.append(
            {QStringLiteral("tools.kind.") + ToolKinds::rawValue(kind),
             ToolKinds::title(kind) + QStringLiteral("…"),
             {},
             E::always,
             [this, kind, passesDocument] { m_windows.showTool(kind, passesDocument ? key() : nullptr, {}); }});
    }
    menus.append(tools);

    // Opens a web page through the desktop, so it needs no document.
    menus.append({QStringLiteral("help"),
                  tr("Yardım"),
                  {
                      {QStringLiteral("help.page"),
                       tr("%1 Web Sayfası").arg(QStringLiteral("Kivora")),
                       {},
                       E::always,
                       [] { Workspace::instance().openUrl(Brand::page()); }},
                  }});
    // The family's item is there only when the family offers it.
    for (Menu& m : menus)
        m.items.removeIf([](const Item& i) { return i.id == QLatin1String("file.family") && i.title.isEmpty(); });
    // The removal has to be done by now: the constructor and menuBarFor() would take an item
    // without a title for a separator and draw a stray line in the file menu.
    return menus;
}
