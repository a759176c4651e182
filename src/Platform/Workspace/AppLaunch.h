#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Starting programs through their desktop entries and handing URLs to the
// desktop's handler of their scheme (GIO). The URL text reaches the
// program's %u/%U argument byte for byte; no shell line is ever built.
namespace AppLaunch {

// Starts the program of the desktop entry at `entryPath` with `uri` (or with
// nothing when `uri` is empty). False when the entry cannot be loaded (its
// program missing, for one) or the program could not be started.
bool withEntry(const QString& entryPath, const QByteArray& uri = {});
// Starts the program of desktop-file id `id` with `uris`; false when there
// is no such entry or the program could not be started.
bool withId(const QString& id, const QList<QByteArray>& uris);
// Hands `uri` to the program registered for its scheme; false when none is.
bool withDefault(const QByteArray& uri);

}
