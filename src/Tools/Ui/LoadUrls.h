#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

class QMimeData;

// Turns dropped items into file paths for the start window and the tool
// window: the local files among `urls`, in their order (anything that is not
// a local file adds nothing). `done` is called exactly once, later, on the
// GUI thread, while `context` still exists; also for an empty list.
void loadURLs(const QList<QUrl>& urls, QObject* context, std::function<void(const QStringList& paths)> done);

// The same for a drop's data.
void loadURLs(const QMimeData* data, QObject* context, std::function<void(const QStringList& paths)> done);

// Whether a drag carries at least one local file.
bool carriesFiles(const QMimeData* data);
