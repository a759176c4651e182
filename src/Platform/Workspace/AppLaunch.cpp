// GIO's headers use "signals" as a field name, which Qt defines as a macro:
// include them first.
#undef signals
#include <gio/gio.h>
#include <gio/gdesktopappinfo.h>

#include "AppLaunch.h"

#include <QFile>

namespace AppLaunch {

bool withEntry(const QString& entryPath, const QByteArray& uri)
{
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(entryPath).constData());
    if (!info)
        return false;
    GError* error = nullptr;
    gboolean ok;
    if (uri.isEmpty()) {
        ok = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error);
    } else {
        GList* uris = g_list_append(nullptr, const_cast<char*>(uri.constData()));
        ok = g_app_info_launch_uris(G_APP_INFO(info), uris, nullptr, &error);
        g_list_free(uris);
    }
    if (error)
        g_error_free(error);
    g_object_unref(info);
    return ok;
}

bool withDefault(const QByteArray& uri)
{
    if (uri.isEmpty())
        return false;
    GError* error = nullptr;
    const gboolean ok = g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error);
    if (error)
        g_error_free(error);
    return ok;
}

} // namespace AppLaunch
