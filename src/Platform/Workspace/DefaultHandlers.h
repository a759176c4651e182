#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The desktop's default programs for a MIME type, as GIO keeps them
// (mimeapps.list and the desktop entries of the data folders).
namespace DefaultHandlers {

struct Entry {
    QString id;   // desktop-file id, "org.gnome.Evince.desktop"
    QString name; // display name
};

// The program that opens `mimeType`; none when no program handles it. (With
// no default stored GIO names the first registered handler.)
std::optional<Entry> defaultFor(const QString& mimeType);
// Every program registered for `mimeType`, in GIO's order.
QList<Entry> allFor(const QString& mimeType);
// The entry of desktop-file id `id` when it exists and can run (its
// program is installed).
std::optional<Entry> entry(const QString& id);
// Makes `id` the default for `mimeType`. Nothing on success, else GIO's
// message (translated by GLib).
std::optional<QString> setDefault(const QString& id, const QString& mimeType);

}
