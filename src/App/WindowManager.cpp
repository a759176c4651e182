/*
 * Opens, tracks and closes the application's windows. Each path passed to open() that is neither
 * shown nor pending becomes a queue entry; follow() puts the load's result into it, and
 * finishOpenings() works from the front, turning results into windows, prompts or alerts. An event
 * filter feeds activated(), which keeps the activation history and the key document. Closing is
 * decided by confirmClose(), which answers through a callback, and shouldTerminate() chains it
 * over the changed documents by way of walk(). The window lists hold QPointers, so their entries
 * can turn null and are skipped or pruned.
 */
#include "WindowManager.h"

#include "AppLanguage.h"
#include "Contents.h"
#include "DocumentLoad.h"
#include "Sheets.h"
#include "WindowFrames.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Document/RecentDocuments.h"
#include "Operations/Convert.h"
#include "Operations/Files.h"
#include "Platform/Defaults/Defaults.h"
#include "Session/UndoManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void centre(QWidget* w)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = w->frameGeometry().size().isValid() ? w->frameGeometry().size() : w->size();
    // The frame size counts the title bar and borders where it is known. On an available area of
    // 1920 by 1080 at the origin, center() is (959, 539), so an 820 by 640 window moves to (549,
    // 219).
    w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void raise(QWidget* w)
{
    // Shown first, because a hidden window can be neither brought to the front nor activated.
    w->show();
    w->raise();
    w->activateWindow();
}

// The path a document is known by, for "is it open already?": "." and ".."
// taken out and links resolved when the file exists.
QString standardised(const QString& path)
{
    const QFileInfo info(path);
    // Qt returns an empty canonical path for a file that does not exist, hence the purely textual
    // fallback: a missing "/a/./b/../c.pdf" becomes "/a/c.pdf".
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// A geometry kept in the settings under `name`.
void restoreSaved(QWidget* w, const QString& name)
{
    const QByteArray g = Defaults::shared().value(name).toByteArray();
    // With nothing stored, or data Qt rejects, the window keeps the size its caller gave it and is
    // only centred. Callers therefore resize before they call this.
    if (g.isEmpty() || !w->restoreGeometry(g))
        centre(w);
}

// The window's size for a content area of `content`: the menu bar sits
// inside the window here (it is not a screen-wide bar), so it adds to it.
QSize withMenuBar(QMainWindow* w, QSize content)
{
    auto* bar = qobject_cast<QMenuBar*>(w->menuWidget());
    // A native bar lies outside the window and takes no room in it. With a bar 24 high, a content
    // size of 820 by 640 becomes 820 by 664.
    if (bar && !bar->isNativeMenuBar())
        content.rheight() += bar->sizeHint().height();
    return content;
}

} // namespace

// --- WindowManager ---

WindowManager::WindowManager()
{
    m_busyDelay.setSingleShot(true);
    m_busyDelay.setInterval(250);
    connect(&m_busyDelay, &QTimer::timeout, this, [this] {
        // Qt stacks override cursors, so each set needs exactly one restore. m_busyCursor records
        // that ours is on the stack. Reads that end before the delay runs out never change the
        // cursor.
        if (!m_busyCursor) {
            m_busyCursor = true;
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        }
    });
}

WindowManager::~WindowManager()
{
    // The override cursor belongs to the application and would stay busy after the manager is
    // gone.
    if (m_busyCursor)
        QGuiApplication::restoreOverrideCursor();
    // Cleared only while it still points here, so a registry installed in the meantime is left in
    // place.
    if (WindowRegistry::instance() == this)
        WindowRegistry::setInstance(nullptr);
}

QString WindowManager::kindOf(const QWidget* window)
{
    return window ? window->property(WindowFrames::kindProperty).toString() : QString();
}

namespace {
// The windows of `list` that still exist, in order.
template <class W>
QList<W*> alive(const QList<QPointer<W>>& list)
{
    QList<W*> out;
    for (const QPointer<W>& w : list)
        if (w)
            out.append(w);
    return out;
}
}

QList<DocWindow*> WindowManager::documentWindows() const { return alive(m_docs); }

QList<QWidget*> WindowManager::auxWindows() const { return alive(m_aux); }

QList<QWidget*> WindowManager::activationHistory() const { return alive(m_history); }

DocWindow* WindowManager::windowOf(const DocModel* model) const
{
    for (const auto& w : m_docs)
        if (w && w->model() == model)
            return w;
    return nullptr;
}

void WindowManager::setKey(DocModel* model)
{
    if (m_key == model)
        return;
    // m_key is a QPointer: if the model is deleted it turns null by itself, but without
    // keyChanged(). That is why documentClosing() clears it explicitly while the model still
    // exists.
    m_key = model;
    emit keyChanged();
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        if (auto* w = qobject_cast<QWidget*>(watched))
            activated(w);
    return QObject::eventFilter(watched, event);
}

void WindowManager::activated(QWidget* window)
{
    // Removing before appending moves a known window to the end instead of listing it twice: with
    // A, B, C in the history, activating A gives B, C, A.
    m_history.removeAll(window);
    m_history.removeAll(nullptr);
    m_history.append(window);
    if (auto* doc = qobject_cast<DocWindow*>(window)) {
        // A document window that documentClosing() has already taken out of m_docs must not make
        // its model the key again. Auxiliary windows match neither branch, so the key document
        // stays as it was while one of them is active.
        if (m_docs.contains(doc))
            setKey(doc->model());
    } else if (window == m_home) {
        setKey(nullptr);
    }
}

void WindowManager::ensureHome()
{
    if (!m_home) {
        auto* w = new QMainWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        WindowFrames::setKind(w, "home");
        w->setObjectName(QStringLiteral("KivoraBaslangic"));
        w->setWindowTitle(QStringLiteral("Kivora"));
        w->setLayoutDirection(UIDirection::current());
        w->setCentralWidget(Contents::home());
        if (m_menus)
            w->setMenuBar(m_menus->menuBarFor(w));
        w->resize(withMenuBar(w, QSize(820, 640)));
        restoreSaved(w, QStringLiteral("KivoraBaslangic"));
        w->installEventFilter(this);
        // Its frame is kept as it is left, also when an opening document
        // closes it.
        WindowFrames::keep(w, QStringLiteral("KivoraBaslangic"));
        connect(w, &QObject::destroyed, this, [this] { m_home = nullptr; });
        m_home = w;
    }
    raise(m_home);
    // Called directly as well, because the activation event arrives later or, if the window system
    // refuses the focus, not at all. A second call for the same window changes nothing.
    activated(m_home);
}

void WindowManager::openPanel()
{
    QStringList types{QStringLiteral("application/pdf")};
    types.append(PDFOps::imageTypes);
    OpenPanel::files(tr("Açmak istediğin PDF'i seç (resim seçersen PDF'e çevrilir)"), tr("Aç"), types, nullptr,
                     [this](const QStringList& chosen) { openOrConvert(chosen, true); });
}

// A file being opened, or the end of one open() call.
struct WindowManager::Opening {
    bool endOfRequest = false;
    QString path;   // as asked for
    QString wanted; // standardised()
    // The password of the attempt under way, and its result once it ended.
    std::optional<QString> password;
    std::optional<DocumentLoad::Result> result;
};

// Each path ends in one of three ways: its window is raised, it is skipped because it is pending,
// or it is queued with a load. For "a.pdf" and "./a.pdf" in one call, both standardise to the same
// path, so only the first gets an entry.
void WindowManager::open(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QString wanted = standardised(path);
        bool shown = false;
        for (DocWindow* w : documentWindows()) {
            const QString url = w->model()->url();
            // A document with an empty url has no file yet, so it is not compared with the path.
            if (!url.isEmpty() && standardised(url) == wanted) {
                raise(w);
                activated(w);
                shown = true;
                break;
            }
        }
        if (shown)
            continue;
        // On its way already: it gets one window.
        if (std::any_of(m_openings.cbegin(), m_openings.cend(),
                        [&wanted](const auto& e) { return !e->endOfRequest && e->wanted == wanted; }))
            continue;

        auto entry = std::make_shared<Opening>();
        entry->path = path;
        entry->wanted = wanted;
        m_openings.push_back(entry);
        std::shared_ptr<DocumentLoad> early;
        for (qsizetype i = 0; i < m_preloaded.size(); ++i)
            if (standardised(m_preloaded[i]->path()) == wanted) {
                // Taken out of the list, so one load cannot serve two entries.
                early = m_preloaded.takeAt(i);
                break;
            }
        if (early)
            entry->path = early->path();
        follow(entry, early ? early : DocumentLoad::start(entry->path));
    }
    if (m_openings.empty()) {
        // Nothing to wait for.
        if (!m_docs.isEmpty() && m_home)
            m_home->close();
        return;
    }
    // The marker stands behind this call's files, so the start window stays until they have been
    // dealt with. For two files the queue reads a, b, end, and if both fail the marker finds no
    // document window and leaves the start window open.
    auto end = std::make_shared<Opening>();
    end->endOfRequest = true;
    m_openings.push_back(end);
    updateBusyCursor();
}

void WindowManager::follow(const std::shared_ptr<Opening>& entry, const std::shared_ptr<DocumentLoad>& load)
{
    // Remembering the password tells finishOpenings() whether a refusal is a first request or a
    // wrong attempt. Clearing the result makes the entry count as being read again.
    entry->password = load->password();
    entry->result.reset();
    load->then(this, [this, entry](DocumentLoad::Result r) {
        entry->result = std::move(r);
        finishOpenings();
    });
}

void WindowManager::finishOpenings()
{
    // Called again from the event loop of a prompt below: the loop here
    // goes on once the prompt is answered.
    if (m_finishing)
        return;
    m_finishing = true;
    // The prompts below run an event loop in which the manager can be destroyed. After each one,
    // self is checked before any member is touched.
    const QPointer<WindowManager> self(this);
    const auto done = [this](const std::shared_ptr<Opening>& e) {
        if (!m_openings.empty() && m_openings.front() == e)
            m_openings.pop_front();
    };
    while (!m_openings.empty()) {
        const std::shared_ptr<Opening> e = m_openings.front();
        if (e->endOfRequest) {
            done(e);
            if (!m_docs.isEmpty() && m_home)
                m_home->close();
            continue;
        }
        // The front entry is still being read, so later ones wait even if they are ready: when
        // b.pdf loads before a.pdf, its window still opens second. The callback set in follow()
        // calls this method again when the front load ends.
        if (!e->result)
            break;
        DocumentLoad::Result r = std::move(*e->result);
        e->result.reset();
        switch (r.outcome) {
        case DocumentLoad::Outcome::Opened: {
            // Removed before the window is made, so pendingOpens() no longer counts this file
            // while newWindow() and its signals run.
            done(e);
            const QString path = QFileInfo(e->path).absoluteFilePath();
            newWindow(std::make_unique<DocModel>(std::move(r.doc), path, e->password));
            RecentDocuments::note(path);
            break;
        }
        case DocumentLoad::Outcome::Locked:
        case DocumentLoad::Outcome::WrongPassword: {
            // m_finishing is true here, so this call takes the busy cursor away whatever else is
            // still loading.
            updateBusyCursor();
            // Refused when a password was tried already.
            const std::optional<QString> answer = PasswordPrompt::ask(e->path, e->password.has_value());
            if (!self)
                return;
            // A cancelled prompt gives up this file only; the loop goes on with the next entry.
            if (!answer) {
                done(e);
                break;
            }
            // Each attempt opens the file afresh: a wrong password followed
            // by the right one on one document would not decrypt it.
            follow(e, DocumentLoad::start(e->path, *answer));
            break;
        }
        case DocumentLoad::Outcome::Unreadable:
            done(e);
            // A file that stopped being readable between two password
            // attempts is given up without a word, as the prompt was
            // answered.
            if (!e->password) {
                updateBusyCursor();
                Prompts::instance().alert(
                    tr("“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.").arg(QFileInfo(e->path).fileName()),
                    QString(), nullptr);
                if (!self)
                    return;
            }
            break;
        }
    }
    m_finishing = false;
    updateBusyCursor();
    if (m_openings.empty())
        openingsEnded();
}

void WindowManager::openingsEnded()
{
    // The list is emptied before the callbacks run, so one that calls afterOpening() again does
    // not alter the list being walked.
    const auto waiting = std::exchange(m_afterOpening, {});
    emit openingEnded();
    for (const AfterOpening& a : waiting)
        if ((a.context || !a.withContext) && a.then)
            a.then();
}

void WindowManager::afterOpening(QObject* context, std::function<void()> then)
{
    if (m_openings.empty()) {
        if (then)
            then();
        return;
    }
    m_afterOpening.append({QPointer<QObject>(context), context != nullptr, std::move(then)});
}

int WindowManager::pendingOpens() const
{
    return int(std::count_if(m_openings.cbegin(), m_openings.cend(), [](const auto& e) { return !e->endOfRequest; }));
}

void WindowManager::preload(const QList<std::shared_ptr<DocumentLoad>>& loads) { m_preloaded.append(loads); }

void WindowManager::dropPreloaded() { m_preloaded.clear(); }

// The busy cursor, once a file has been read for a while, until every file
// asked for is read; not while a prompt about one is up.
void WindowManager::updateBusyCursor()
{
    const bool reading = !m_finishing && std::any_of(m_openings.cbegin(), m_openings.cend(),
                                                     [](const auto& e) { return !e->endOfRequest && !e->result; });
    if (reading) {
        // A running delay is not restarted. Otherwise a series of files, each finishing within 100
        // ms of the last, would keep pushing the 250 ms back and the cursor would never appear.
        if (!m_busyCursor && !m_busyDelay.isActive())
            m_busyDelay.start();
        return;
    }
    m_busyDelay.stop();
    if (m_busyCursor) {
        m_busyCursor = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

void WindowManager::newWindow(std::unique_ptr<DocModel> model)
{
    QWidget* keyWindow = nullptr;
    // Looked up before setKey() below replaces the key document. The new window is placed 26
    // pixels right of and below that window: from (100, 80) to (126, 106). Without a key window
    // the saved geometry is used.
    if (m_key)
        keyWindow = windowOf(m_key);
    auto* w = new DocWindow(std::move(model), *this);
    if (m_menus)
        w->setMenuBar(m_menus->menuBarFor(w));
    w->resize(withMenuBar(w, w->size()));
    w->installEventFilter(this);
    connect(w, &DocWindow::willClose, this, &WindowManager::documentClosing);
    if (keyWindow) {
        w->move(keyWindow->frameGeometry().topLeft() + QPoint(26, 26));
    } else {
        restoreSaved(w, QStringLiteral("KivoraBelge"));
    }
    // Registered before activated() is called, which ignores document windows that m_docs does not
    // contain.
    m_docs.append(w);
    setKey(w->model());
    raise(w);
    activated(w);
}

void WindowManager::documentClosing(DocWindow* window)
{
    const bool registered = m_docs.contains(window);
    m_docs.removeAll(window);
    m_docs.removeAll(nullptr);
    m_history.removeAll(window);
    // A repeated call for the same window stops here, so the key document and the start window are
    // handled once per close.
    if (!registered)
        return;
    if (m_key == window->model())
        setKey(nullptr);
    m_aux.removeAll(nullptr);
    // Deferred to the event loop so that the start window is not made in the middle of the close.
    // By then another document may have opened, hence the second check.
    if (m_docs.isEmpty() && m_aux.isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (m_docs.isEmpty())
                ensureHome();
        });
}

void WindowManager::addAux(QWidget* window, Qt::WindowFlags flags)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The flags come before the centring, because they decide the frame around the window.
    // Changing them also hides a widget, so the callers show it afterwards.
    window->setWindowFlags(flags);
    window->adjustSize();
    centre(window);
    window->installEventFilter(this);
    m_aux.append(window);
    // When destroyed() is emitted the widget part is already gone, so `window` serves only as an
    // address to compare. The QPointers to it are found as null entries.
    connect(window, &QObject::destroyed, this, [this, window] {
        m_aux.removeAll(window);
        m_aux.removeAll(nullptr);
        m_history.removeAll(nullptr);
    });
}

void WindowManager::showTool(ToolKind kind, DocModel* model, const QStringList& files)
{
    // A model with a window gets the tool as a sheet on it. Without one, the tool opens as a
    // window of its own and is given a null model, even if the caller passed one.
    DocWindow* host = model ? windowOf(model) : nullptr;
    if (host) {
        // The panel's close ends the sheet, when it is still there.
        auto sheet = std::make_shared<QPointer<QDialog>>();
        // The close callback has to exist before the dialog it closes. Both share a QPointer that
        // is filled in once the dialog is returned, and that turns null if the dialog is deleted
        // first.
        QDialog* dialog = Contents::tool(kind, model, files, [sheet] {
            if (*sheet)
                (*sheet)->accept();
        });
        *sheet = dialog;
        WindowFrames::setKind(dialog, "tool");
        dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        dialog->setLayoutDirection(UIDirection::current());
        host->sheets().present(dialog);
        return;
    }
    auto self = std::make_shared<QPointer<QDialog>>();
    QDialog* dialog = Contents::tool(kind, nullptr, files, [self] {
        if (*self)
            (*self)->close();
    });
    *self = dialog;
    WindowFrames::setKind(dialog, "tool");
    dialog->setWindowTitle(ToolKinds::title(kind));
    dialog->setLayoutDirection(UIDirection::current());
    addAux(dialog, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    raise(dialog);
}

void WindowManager::showJobs(const QString& title, const QStringList& items, JobWork work)
{
    auto self = std::make_shared<QPointer<QDialog>>();
    QDialog* dialog = Contents::jobs(title, items, std::move(work), [self] {
        if (*self)
            (*self)->close();
    });
    *self = dialog;
    WindowFrames::setKind(dialog, "jobs");
    dialog->setWindowTitle(QStringLiteral("Kivora · ") + title);
    dialog->setLayoutDirection(UIDirection::current());
    // Unlike tool windows, this one stays above the others and has no minimise button.
    addAux(dialog, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    raise(dialog);
}

void WindowManager::showSignaturePad(DocModel* model)
{
    DocWindow* host = model ? windowOf(model) : nullptr;
    // The pad's close ends the sheet, or closes its own window.
    auto self = std::make_shared<QPointer<QDialog>>();
    // The callback keeps this flag rather than the host pointer, which could dangle by the time
    // the pad closes.
    const bool sheet = host != nullptr;
    QDialog* dialog = Contents::signaturePad(model, [self, sheet] {
        if (!*self)
            return;
        if (sheet)
            (*self)->accept();
        else
            (*self)->close();
    });
    *self = dialog;
    WindowFrames::setKind(dialog, "signature");
    dialog->setWindowTitle(tr("İmza"));
    dialog->setLayoutDirection(UIDirection::current());
    if (host) {
        host->sheets().present(dialog);
        return;
    }
    addAux(dialog, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->show();
}

// --- closing and quitting ---

void WindowManager::confirmClose(DocModel* model, std::function<void(bool)> done)
{
    // A save under way is waited for; the question follows only when it
    // left changes unsaved.
    if (model && model->isSaving()) {
        // If the model is deleted during the save, the repeated call receives null and answers
        // true, as nothing is left to ask about.
        QPointer<DocModel> weak(model);
        model->whenSaved([this, weak, done] { confirmClose(weak, done); });
        return;
    }
    DocWindow* w = windowOf(model);
    if (!model || !model->isDirty() || !w) {
        done(true);
        return;
    }
    // A window that already shows a sheet cannot take the question too, so the close is refused
    // and the changes stay.
    if (w->hasSheet()) {
        done(false);
        return;
    }
    raise(w);
    activated(w);
    ConfirmSpec spec;
    spec.message = tr("“%1” belgesindeki değişiklikler kaydedilsin mi?").arg(model->title());
    spec.info = tr("Kaydetmezsen değişikliklerin kaybolur.");
    // The position in this list is the number the callback receives: 0 saves, 2 discards. Anything
    // else counts as cancel, so an unexpected answer keeps the document open.
    spec.buttons = {{tr("Kaydet"), ConfirmSpec::Default},
                    {tr("Vazgeç"), ConfirmSpec::Escape},
                    {tr("Kaydetme"), ConfirmSpec::Plain}};
    QPointer<DocModel> weak(model);
    Prompts::instance().confirm(spec, w, [weak, done](int answer) {
        if (!weak) {
            done(true);
            return;
        }
        if (answer == 0) {
            // The save's outcome is the answer: false when the panel or the
            // black-out question was cancelled, or writing failed.
            if (weak->url().isEmpty())
                weak->saveAs(done);
            else
                weak->write(weak->url(), done);
        } else if (answer == 2) {
            done(true);
        } else {
            done(false);
        }
    });
}

void WindowManager::shouldTerminate(std::function<void(bool)> answer)
{
    QList<QPointer<DocModel>> dirty;
    for (DocWindow* w : documentWindows())
        if (w->model()->isDirty())
            dirty.append(w->model());
    if (dirty.isEmpty()) {
        answer(true);
        return;
    }
    // A second request while the questions are still being asked is refused, so two walks never
    // run side by side. The flag is cleared at both ends of walk().
    if (m_terminating) {
        answer(false);
        return;
    }
    m_terminating = true;
    walk(dirty, {}, std::move(answer));
}

// Handles one document per call and continues from the callback, as the answers come later. With A
// and B changed: discarding A marks it clean and adds it to `discarded`; cancelling at B then
// marks A dirty again and answers false.
void WindowManager::walk(QList<QPointer<DocModel>> models, QList<QPointer<DocModel>> discarded,
                         std::function<void(bool)> answer)
{
    // Documents deleted while an earlier question was open have nothing left to ask about.
    while (!models.isEmpty() && !models.first())
        models.removeFirst();
    if (models.isEmpty()) {
        m_terminating = false;
        answer(true);
        return;
    }
    QPointer<DocModel> model = models.takeFirst();
    confirmClose(model, [this, model, models, discarded, answer](bool ok) mutable {
        if (!ok) {
            m_terminating = false;
            // "Kaydetme" earlier in this walk marked those documents clean
            // so the walk could go on; the quit did not happen, so their
            // changes are unsaved again.
            for (const auto& d : discarded)
                if (d)
                    d->setDirty(true);
            answer(false);
            return;
        }
        // Still dirty after a yes means the changes were not saved but given up, so the model is
        // remembered in case a later document stops the quit.
        if (model && model->isDirty()) {
            discarded.append(model);
            model->setDirty(false);
        }
        walk(models, discarded, answer);
    });
}
