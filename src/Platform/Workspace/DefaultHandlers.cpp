// GIO's headers use "signals" as a field name, which Qt defines as a macro:
// include them first.
#undef signals
#include <gio/gio.h>
#include <gio/gdesktopappinfo.h>

#include "DefaultHandlers.h"

namespace DefaultHandlers {

namespace {

// Only reads `info`: the strings are copied into the Entry, so the caller keeps its reference and
// may drop it right afterwards. A missing display name falls back to the id, but without an id
// there is no entry, since the id is what the other functions look a program up by.
std::optional<Entry> entryOf(GAppInfo* info)
{
    if (!info)
        return std::nullopt;
    const char* id = g_app_info_get_id(info);
    if (!id)
        return std::nullopt;
    const char* name = g_app_info_get_display_name(info);
    return Entry{QString::fromUtf8(id), QString::fromUtf8(name ? name : id)};
}

} // namespace

std::optional<Entry> defaultFor(const QString& mimeType)
{
    GAppInfo* def = g_app_info_get_default_for_type(mimeType.toUtf8().constData(), FALSE);
    std::optional<Entry> e = entryOf(def);
    // GIO returns null when nothing handles the type, and g_object_unref must not be given null.
    if (def)
        g_object_unref(def);
    return e;
}

QList<Entry> allFor(const QString& mimeType)
{
    QList<Entry> entries;
    GList* all = g_app_info_get_all_for_type(mimeType.toUtf8().constData());
    for (GList* l = all; l; l = l->next)
        if (std::optional<Entry> e = entryOf(static_cast<GAppInfo*>(l->data)))
            entries.append(*e);
    // GIO hands over both the list and a reference on each element, so both are released here,
    // including for elements skipped above.
    g_list_free_full(all, g_object_unref);
    return entries;
}

std::optional<Entry> entry(const QString& id)
{
    GDesktopAppInfo* info = g_desktop_app_info_new(id.toUtf8().constData());
    if (!info)
        return std::nullopt;
    std::optional<Entry> e = entryOf(G_APP_INFO(info));
    g_object_unref(info);
    return e;
}

// The result reads the other way round from the functions above: an empty optional is success, a
// string is the failure.
std::optional<QString> setDefault(const QString& id, const QString& mimeType)
{
    GDesktopAppInfo* info = g_desktop_app_info_new(id.toUtf8().constData());
    if (!info)
        return QStringLiteral("%1: not found").arg(id);
    GError* error = nullptr;
    const gboolean ok = g_app_info_set_as_default_for_type(G_APP_INFO(info), mimeType.toUtf8().constData(), &error);
    g_object_unref(info);
    if (ok)
        return std::nullopt;
    // Copied before the error is freed; "?" keeps a failure without wording distinct from success.
    QString message = error && error->message ? QString::fromUtf8(error->message) : QStringLiteral("?");
    if (error)
        g_error_free(error);
    return message;
}

} // namespace DefaultHandlers
