/*
 * Finds the MemAvailable line of /proc/meminfo and turns its kibibytes into bytes.
 */
#include "SystemMemory.h"

#include <QByteArray>
#include <QFile>

namespace SystemMemory {

double available()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        bool ok = false;
        // mid(13) skips the label, so "MemAvailable:   2048 kB" yields 2048, returned as 2097152.
        const double kb = line.mid(13).trimmed().split(' ').value(0).toDouble(&ok);
        if (ok && kb > 0)
            return kb * 1024;
    }
    return 0;
}

} // namespace SystemMemory
