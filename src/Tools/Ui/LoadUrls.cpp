/*
 * Collects the local paths of dropped URLs and hands them on through the event loop, so the
 * receiver's work starts after the drop handler has returned.
 */
#include "LoadUrls.h"

#include <QMetaObject>
#include <QMimeData>

void loadURLs(const QList<QUrl>& urls, QObject* context, std::function<void(const QStringList& paths)> done)
{
    QStringList paths;
    for (const QUrl& url : urls)
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    if (!done || !context)
        return;
    // With `context` as the receiver, Qt discards the queued call if that object is destroyed
    // first.
    QMetaObject::invokeMethod(
        context, [paths, done = std::move(done)] { done(paths); }, Qt::QueuedConnection);
}

void loadURLs(const QMimeData* data, QObject* context, std::function<void(const QStringList& paths)> done)
{
    // Missing data becomes an empty list, so `done` is still called.
    loadURLs(data && data->hasUrls() ? data->urls() : QList<QUrl>{}, context, std::move(done));
}

bool carriesFiles(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return true;
    return false;
}
