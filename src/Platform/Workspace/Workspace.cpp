// GIO's headers use "signals" as a field name, which Qt defines as a macro:
// include them first.
#undef signals
#include <gio/gio.h>
#include <gio/gdesktopappinfo.h>

#include "Workspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

Workspace* g_installed = nullptr;

DesktopWorkspace& desktop()
{
    static DesktopWorkspace d;
    return d;
}

bool launchUri(const QByteArray& uri)
{
    GError* error = nullptr;
    const gboolean ok = g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error);
    if (error)
        g_error_free(error);
    return ok;
}

} // namespace

Workspace& Workspace::instance()
{
    return g_installed ? *g_installed : desktop();
}

void Workspace::setInstance(Workspace* workspace)
{
    g_installed = workspace;
}

bool DesktopWorkspace::openUrl(const QUrl& url)
{
    // Compared on the text as given: QUrl lower-cases the scheme.
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return false;
    return launchUri(url.toEncoded());
}

bool DesktopWorkspace::openFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    return launchUri(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
}

bool DesktopWorkspace::reveal(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    QStringList uris;
    for (const QString& p : paths)
        uris.append(QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath()).toString(QUrl::FullyEncoded));
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItems"));
    call << uris << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    // No file manager answers on the bus: open the folder instead.
    return launchUri(QUrl::fromLocalFile(QFileInfo(paths.first()).absolutePath()).toEncoded());
}

QList<Workspace::App> DesktopWorkspace::appsFor(const QString& mimeType)
{
    QList<App> apps;
    const QByteArray type = mimeType.toUtf8();
    GAppInfo* def = g_app_info_get_default_for_type(type.constData(), FALSE);
    QString defId;
    if (def) {
        if (const char* id = g_app_info_get_id(def)) {
            defId = QString::fromUtf8(id);
            apps.append({defId, QString::fromUtf8(g_app_info_get_display_name(def))});
        }
        g_object_unref(def);
    }
    GList* all = g_app_info_get_all_for_type(type.constData());
    for (GList* l = all; l; l = l->next) {
        auto* info = static_cast<GAppInfo*>(l->data);
        const char* id = g_app_info_get_id(info);
        if (id && QString::fromUtf8(id) != defId)
            apps.append({QString::fromUtf8(id), QString::fromUtf8(g_app_info_get_display_name(info))});
    }
    g_list_free_full(all, g_object_unref);
    return apps;
}

bool DesktopWorkspace::openWith(const QString& appId, const QStringList& paths)
{
    GDesktopAppInfo* info = g_desktop_app_info_new(appId.toUtf8().constData());
    if (!info)
        return false;
    GList* uris = nullptr;
    QList<QByteArray> keep;
    for (const QString& p : paths) {
        keep.append(QUrl::fromLocalFile(QFileInfo(p).absoluteFilePath()).toEncoded());
        uris = g_list_append(uris, keep.last().data());
    }
    GError* error = nullptr;
    const gboolean ok = g_app_info_launch_uris(G_APP_INFO(info), uris, nullptr, &error);
    if (error)
        g_error_free(error);
    g_list_free(uris);
    g_object_unref(info);
    return ok;
}

bool DesktopWorkspace::canMail()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty();
}

bool DesktopWorkspace::mailAttachment(const QString& path)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty() || !QFileInfo(path).isFile())
        return false;
    // An argument list, never a shell line: the path reaches xdg-email as is.
    return QProcess::startDetached(program, {QStringLiteral("--attach"), QFileInfo(path).absoluteFilePath()});
}
