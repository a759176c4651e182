// GIO's headers use "signals" as a field name, which Qt defines as a macro:
// include them first.
#undef signals
#include <gio/gio.h>
#include <gio/gdesktopappinfo.h>

#include "AppLaunch.h"

#include <QFile>

namespace AppLaunch {

namespace {

// Starts `info`'s program with `uris` and lets go of `info`.
bool launch(GDesktopAppInfo* info, const QList<QByteArray>& uris)
{
    if (!info)
        return false;
    GList* list = nullptr;
    for (const QByteArray& uri : uris)
        list = g_list_append(list, const_cast<char*>(uri.constData()));
    GError* error = nullptr;
    const gboolean ok = g_app_info_launch_uris(G_APP_INFO(info), list, nullptr, &error);
    if (error)
        g_error_free(error);
    g_list_free(list);
    g_object_unref(info);
    return ok;
}

} // namespace

bool withEntry(const QString& entryPath, const QByteArray& uri)
{
    return launch(g_desktop_app_info_new_from_filename(QFile::encodeName(entryPath).constData()),
                  uri.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{uri});
}

bool withId(const QString& id, const QList<QByteArray>& uris)
{
    return launch(g_desktop_app_info_new(id.toUtf8().constData()), uris);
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
