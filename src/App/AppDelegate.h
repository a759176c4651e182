#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>

class AppServices;
class WindowRegistry;
struct FamilyRequest;

// The application's life cycle: files and URLs that arrive before start-up
// has finished wait in `pending`; the launch sequence routes them (or shows
// the start window), closes a settings window that opens by itself during
// the first three seconds and, once the windows it showed are on screen with
// their pages drawn, brings the file-manager actions up to date and starts
// the update schedule and the automation hook. Later deliveries (from
// a second launch, through the single-instance channel) are routed at once.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    AppDelegate(WindowRegistry& registry, AppServices& services, QObject* parent = nullptr);

    // Files (absolute paths) and URL texts, as delivered.
    void openURLs(const QStringList& items);
    void didFinishLaunching();
    // Paths the user named on the command line that are no regular file:
    // each gets the alert of a file that cannot be opened.
    void openNamed(const QStringList& unreadable);
    // A launch without arguments while we run: bring a window back.
    void reopen();
    // The desktop entry's "Aç…" action.
    void openFromDock();
    // A message from a later launch (see SingleInstance).
    void handleMessage(const QJsonObject& message);

    QStringList pending() const { return m_pending; }
    // The settings sweep of the first three seconds is still going.
    bool sweeping() const { return m_sweeping; }
    bool launched() const { return m_launched; }

    // Routes a delivery: our URLs first (family requests, job requests),
    // then the files (PDFs and others to documents, pictures to the
    // images-to-PDF tool). Other URLs are ignored.
    void route(const QStringList& items);

    // Hides and closes visible top-level windows whose object name contains
    // "settings" (any case).
    static void sweepSettings();

    // The job request URL for a file-manager action: "kivora://islem?tur=<tur>"
    // and one "dosya" item per path; paths are percent-encoded with "/" and
    // "+" kept.
    static QString jobUrl(const QString& tur, const QStringList& paths);

    // The language the file-manager actions are installed for, and whether
    // the launch sequence would install them now (testable rule).
    static bool shouldInstallQuickActions(bool asked, const QStringList& names, const std::optional<QString>& lang,
                                          const QString& current);

private:
    void finishLaunching();
    void handleFamily(const FamilyRequest& request);
    void drainQueue();
    bool anyWindowVisible() const;

    WindowRegistry& m_registry;
    AppServices& m_services;
    QStringList m_pending;
    QStringList m_pendingUnreadable;
    bool m_launched = false;
    bool m_routing = false;
    bool m_sweeping = false;
    QList<QJsonObject> m_queued;
};
