#pragma once

#include "DocWindow.h"

#include "Workbench/WindowRegistry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "Menus.h"

#include <deque>
#include <functional>
#include <memory>

class DocModel;
class DocumentLoad;
class MenuController;
class Sheets;

// The application's windows: the start window, one window per open
// document, and the tool, jobs and signature windows. It tracks the key
// document (the document window activated last), asks before a changed
// document closes, walks the changed documents when the application quits,
// and brings the start window back when the last document window closes.
// Documents are read on a worker; their windows open in the order asked
// for. GUI thread only.
class WindowManager : public QObject, public WindowRegistry {
    Q_OBJECT
public:
    WindowManager();
    ~WindowManager() override;

    // WindowRegistry
    DocModel* key() const override { return m_key; }
    void ensureHome() override;
    void openPanel() override;
    void open(const QStringList& paths) override;
    void afterOpening(QObject* context, std::function<void()> then) override;
    void showTool(ToolKind kind, DocModel* model, const QStringList& files) override;
    void showJobs(const QString& title, const QStringList& items, JobWork work) override;
    void showSignaturePad(DocModel* model) override;

    // The answer to a quit request: true when the application may quit,
    // possibly after asking about each changed document.
    void shouldTerminate(std::function<void(bool)> answer);
    bool isTerminating() const { return m_terminating; }

    // Asks whether to save a changed document; `done(true)` when it may go.
    void confirmClose(DocModel* model, std::function<void(bool)> done);

    // For the shell and its tests.
    QWidget* home() const { return m_home; }
    QList<DocWindow*> documentWindows() const;
    QList<QWidget*> auxWindows() const;
    DocWindow* windowOf(const DocModel* model) const;
    // Windows in the order they were last activated, most recent last.
    QList<QWidget*> activationHistory() const;

    // Files asked for whose opening has not ended: being read, waiting for
    // the files before them, or for a password.
    int pendingOpens() const;

    // Loads started before the manager was made (the command line's files,
    // at start-up): open() takes one over for its file instead of reading
    // the file again. dropPreloaded() lets go of those not taken.
    void preload(const QList<std::shared_ptr<DocumentLoad>>& loads);
    void dropPreloaded();

    // Gives every start and document window a menu bar from `menus`.
    void setMenus(MenuController* menus) { m_menus = menus; }

    // What each of our windows is ("home", "document", "tool", "jobs",
    // "signature"); a property on the window.
    static QString kindOf(const QWidget* window);

signals:
    void keyChanged();
    // Every open asked for has ended (see afterOpening()).
    void openingEnded();

private:
    friend class DocWindow;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void activated(QWidget* window);
    void newWindow(std::unique_ptr<DocModel> model);
    void documentClosing(DocWindow* window);
    // Makes `window` one of the auxiliary windows: a window of its own with
    // `flags`, deleted when closed, sized and centred (the caller shows it).
    void addAux(QWidget* window, Qt::WindowFlags flags);
    void setKey(DocModel* model);
    void walk(QList<QPointer<DocModel>> models, QList<QPointer<DocModel>> discarded, std::function<void(bool)> answer);

    // Opening: one entry per file asked for, and one closing each open()
    // call (it closes the start window when documents are open). Entries
    // are finished in order, as their loads end.
    struct Opening;
    // The entry waits for `load` (its file, read with its password).
    void follow(const std::shared_ptr<Opening>& entry, const std::shared_ptr<DocumentLoad>& load);
    void finishOpenings();
    void openingsEnded();
    void updateBusyCursor();
    std::deque<std::shared_ptr<Opening>> m_openings;
    QList<std::shared_ptr<DocumentLoad>> m_preloaded;
    struct AfterOpening {
        QPointer<QObject> context;
        bool withContext = false;
        std::function<void()> then;
    };
    QList<AfterOpening> m_afterOpening;
    bool m_finishing = false;
    QTimer m_busyDelay;
    bool m_busyCursor = false;

    QPointer<QWidget> m_home;
    QList<QPointer<DocWindow>> m_docs;
    QList<QPointer<QWidget>> m_aux;
    QList<QPointer<QWidget>> m_history;
    QPointer<DocModel> m_key;
    QPointer<MenuController> m_menus;
    bool m_terminating = false;
};
