#pragma once

#include "Platform/Workspace/Replaceable.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What the family module asks of the desktop: where a family application's
// desktop entry is, the version it declares, starting it (with a request URL
// or without), the desktop's handler of a scheme, and its icon. Behind one
// replaceable service so that tests record the calls.
class ZMTWorkspace {
public:
    virtual ~ZMTWorkspace() = default;

    // The installed service, or the desktop's own when none is installed.
    static ZMTWorkspace& instance();
    // Installs `workspace` (not owned); nullptr puts the desktop's back.
    static void setInstance(ZMTWorkspace* workspace);

    // The path of the launchable desktop entry with desktop-file id `id`
    // (without ".desktop"); none when there is none.
    virtual std::optional<QString> konum(const QString& id) = 0;
    // The family version the entry at `path` declares ("X-ZMT-Version").
    virtual std::optional<QString> surum(const QString& path) = 0;
    // Starts the entry's program with `url`; true when it was started.
    virtual bool acUygulamaIle(const QString& path, const QUrl& url) = 0;
    // Hands `url` to the desktop's handler of its scheme; false when none
    // took it.
    virtual bool acVarsayilan(const QUrl& url) = 0;
    // Starts the entry's program without a request.
    virtual bool uygulamaAc(const QString& path) = 0;
    // The entry's icon; a null icon when it names none that can be found.
    virtual QIcon ikon(const QString& path) = 0;
};

// The desktop's: entries looked up by our own reading of the XDG data
// folders on every konum() (so an application installed a moment ago is
// found), programs started through GIO. An action asks konum() first; the
// entry it read is what surum() and ikon() of that path answer from, so an
// entry is read once per action.
class ZMTMasaustu : public ZMTWorkspace {
public:
    std::optional<QString> konum(const QString& id) override;
    std::optional<QString> surum(const QString& path) override;
    bool acUygulamaIle(const QString& path, const QUrl& url) override;
    bool acVarsayilan(const QUrl& url) override;
    bool uygulamaAc(const QString& path) override;
    QIcon ikon(const QString& path) override;

private:
    // The keys of the entry at `path`: the ones konum() last read when it
    // read that path, else read now.
    QHash<QString, QString> entry(const QString& path) const;

    QString m_lastPath;
    QHash<QString, QString> m_lastEntry;
};

// Keeps `workspace` installed for its lifetime (tests).
using ScopedZMTWorkspace = ScopedInstall<ZMTWorkspace>;

// Reading desktop entries (the freedesktop Desktop Entry format).
namespace DesktopEntry {
// The keys of the "[Desktop Entry]" group, values unescaped; localised keys
// ("Name[de]") are kept under their full name. Empty when unreadable.
QHash<QString, QString> read(const QString& path);
// The data folders' "applications" folders in lookup order:
// $XDG_DATA_HOME (ignored when relative), then each of $XDG_DATA_DIRS (with
// the standard defaults).
QStringList folders();
// The first file for desktop-file id `id` + ".desktop" in `folders`, with
// the rule that a sub-folder's name and "-" prefix the file name
// ("kde/foo.desktop" is "kde-foo.desktop").
std::optional<QString> find(const QString& id, const QStringList& folders);
// Whether an entry read by read() can be started: an application, not
// hidden, whose program (and TryExec program) exists.
bool launchable(const QHash<QString, QString>& entry);
}
