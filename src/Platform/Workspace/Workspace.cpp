/*
 * Carries out the application's desktop requests by turning paths and URLs into percent-encoded
 * URIs and handing them to a launcher, the file manager or the mail helper. Callers reach it
 * through Workspace::instance(), which yields the installed service or a DesktopWorkspace made on
 * first use. The desktop implementation keeps no state of its own, so its methods can be called in
 * any order. Launching goes through AppLaunch and handler lookups through DefaultHandlers, while
 * reveal() talks to D-Bus first and uses AppLaunch only as a fallback.
 */
#include "Workspace.h"

#include "AppLaunch.h"
#include "DefaultHandlers.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

using Installed = Replaceable<Workspace, DesktopWorkspace>;

} // namespace

Workspace& Workspace::instance() { return Installed::instance(); }

void Workspace::setInstance(Workspace* workspace) { Installed::install(workspace); }

bool DesktopWorkspace::openUrl(const QUrl& url)
{
    // Compared on the text as given: QUrl lower-cases the scheme.
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return false;
    return AppLaunch::withDefault(url.toEncoded());
}

bool DesktopWorkspace::openFile(const QString& path)
{
    // Folders and missing paths are refused here, before any handler is looked up.
    if (!QFileInfo(path).isFile())
        return false;
    // Made absolute first, because a file URI cannot express a path relative to the working
    // directory.
    return AppLaunch::withDefault(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
}

bool DesktopWorkspace::reveal(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    QStringList uris;
    for (const QString& p : paths)
        uris.append(QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath()).toString(QUrl::FullyEncoded));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes the list of URIs and a startup id, left empty here; both must be present to
    // match its signature.
    call << uris << QString();
    // Blocks the calling thread for up to 3 seconds; an error reply or a timeout leads to the
    // fallback below.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    // No file manager answers on the bus: open the folder instead.
    return AppLaunch::withDefault(QUrl::fromLocalFile(QFileInfo(paths.first()).absolutePath()).toEncoded());
}

QList<Workspace::App> DesktopWorkspace::appsFor(const QString& mimeType)
{
    QList<App> apps;
    const std::optional<DefaultHandlers::Entry> def = DefaultHandlers::defaultFor(mimeType);
    if (def)
        apps.append({def->id, def->name});
    // The default is already first, so it is skipped by id: with default B and handlers A, B, C
    // the result is B, A, C.
    for (const DefaultHandlers::Entry& e : DefaultHandlers::allFor(mimeType))
        if (!def || e.id != def->id)
            apps.append({e.id, e.name});
    return apps;
}

bool DesktopWorkspace::openWith(const QString& appId, const QStringList& paths)
{
    QList<QByteArray> uris;
    for (const QString& p : paths)
        uris.append(QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath()).toEncoded());
    return AppLaunch::withId(appId, uris);
}

bool DesktopWorkspace::canMail() { return !QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty(); }

// True means xdg-email was started, not that a message was written or sent.
bool DesktopWorkspace::mailAttachment(const QString& path)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty() || !QFileInfo(path).isFile())
        return false;
    // An argument list, never a shell line: the path reaches xdg-email as is.
    return QProcess::startDetached(program, {QStringLiteral("--attach"), QFileInfo(path).absoluteFilePath()});
}
