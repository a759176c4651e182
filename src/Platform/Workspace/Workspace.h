#pragma once

#include "Replaceable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the application asks of the desktop: opening web addresses and files
// with their default programs, showing files in the file manager, and the
// programs that handle a file type. Behind one replaceable service so that
// tests record the calls instead of starting programs.
class Workspace {
public:
    // A program that can open a file type (a desktop entry).
    struct App {
        QString id;   // desktop-file id, "org.gnome.Evince.desktop"
        QString name; // display name
    };

    virtual ~Workspace() = default;

    // The installed service, or the desktop's own when none is installed.
    static Workspace& instance();
    // Installs `workspace` (not owned); nullptr puts the desktop's back.
    static void setInstance(Workspace* workspace);

    // Opens a web address (or mailto:) with the default handler of its
    // scheme. Only http, https and mailto are passed on; anything else is
    // refused. True when a handler was started.
    virtual bool openUrl(const QUrl& url) = 0;
    // Opens a file with the default program for its type.
    virtual bool openFile(const QString& path) = 0;
    // Shows the files selected in the file manager; without one that
    // answers, opens the folder of the first file.
    virtual bool reveal(const QStringList& paths) = 0;
    // Programs registered for a MIME type, the default first.
    virtual QList<App> appsFor(const QString& mimeType) = 0;
    // Opens files with a given program (desktop-file id).
    virtual bool openWith(const QString& appId, const QStringList& paths) = 0;
    // Starts the e-mail program with the file attached.
    virtual bool mailAttachment(const QString& path) = 0;
    // Whether an e-mail program can be started at all.
    virtual bool canMail() = 0;
};

// The desktop's own: GIO for handlers and launching, the freedesktop file
// manager interface over D-Bus for showing files.
class DesktopWorkspace : public Workspace {
public:
    bool openUrl(const QUrl& url) override;
    bool openFile(const QString& path) override;
    bool reveal(const QStringList& paths) override;
    QList<App> appsFor(const QString& mimeType) override;
    bool openWith(const QString& appId, const QStringList& paths) override;
    bool mailAttachment(const QString& path) override;
    bool canMail() override;
};

// Keeps `workspace` installed for its lifetime (tests).
using ScopedWorkspace = ScopedInstall<Workspace>;
