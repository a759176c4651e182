/*
 * Keeps a list of document paths in the settings, where note() rebuilds it from what urls() has
 * filtered, so stale or repeated entries go at the next write. Changes are announced through the
 * shared object.
 */
#include "RecentDocuments.h"

#include "Platform/Defaults/Defaults.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString key = QStringLiteral("sonBelgeler");

QString cleaned(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }
}

RecentDocuments& RecentDocuments::shared()
{
    static RecentDocuments* r = new RecentDocuments;
    return *r;
}

QStringList RecentDocuments::urls()
{
    QStringList out;
    for (const QString& p : Defaults::shared().stringList(key)) {
        // Tested before cleaning, since cleaned() would resolve a relative entry against the
        // current directory.
        if (p.isEmpty() || !QFileInfo(p).isAbsolute())
            continue;
        const QString c = cleaned(p);
        if (!out.contains(c))
            out.append(c);
        if (out.size() == limit)
            break;
    }
    return out;
}

void RecentDocuments::note(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString c = cleaned(path);
    QStringList list = urls();
    list.removeAll(c);
    list.prepend(c);
    // Ten listed paths and a new one make eleven; the oldest goes.
    while (list.size() > limit)
        list.removeLast();
    Defaults::shared().setValue(key, list);
    emit shared().changed();
}

void RecentDocuments::clear()
{
    Defaults::shared().remove(key);
    emit shared().changed();
}
