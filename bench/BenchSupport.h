#pragma once

// What the benchmarks share: documents of body text made by
// make-text-pdf.sh, lines of Turkish words, a window stand-in for the
// document model, the median of a run of times, a process's resident memory.

#include "Session/DocWindowHost.h"
#include "Session/UndoManager.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace benchsupport {

// A document of `pages` pages of body text in `dir`; ends the process when
// it cannot be made.
inline QString textPdf(const QTemporaryDir& dir, int pages)
{
    const QString path = dir.filePath(QStringLiteral("text%1.pdf").arg(pages));
    if (QProcess::execute(QStringLiteral(KIVORA_BENCH_DIR "/make-text-pdf.sh"), {path, QString::number(pages)}) != 0) {
        std::fprintf(stderr, "cannot make the benchmark document (mutool create)\n");
        std::exit(1);
    }
    return path;
}

// The window side of a document model: an undo manager and nothing shown.
class Window : public QObject, public DocWindowHost {
public:
    UndoManager undo;
    QObject* hostObject() override { return this; }
    UndoManager* undoManager() override { return &undo; }
    void setDocumentEdited(bool) override {}
    QWidget* dialogParent() override { return nullptr; }
};

// `words` words of office Turkish (every letter of the alphabet's own among
// them), drawn from `rng`.
inline QString line(QRandomGenerator& rng, int words)
{
    static const char* const kWords[] = {"belge",       "sayfa", "dilekçe",   "başvuru",  "tarih",
                                         "imza",        "kurum", "müdürlüğü", "ilgili",   "gereğinin",
                                         "yapılmasını", "arz",   "ederim",    "numaralı", "dosya",
                                         "kapsamında",  "şube",  "öğrenci",   "işlem",    "ğüşıöç"};
    QStringList out;
    for (int i = 0; i < words; ++i)
        out << QString::fromUtf8(kWords[rng.bounded(int(std::size(kWords)))]);
    return out.join(QLatin1Char(' '));
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A memory figure of process `pid` (this one when 0) from its status, in
// KiB ("VmRSS:", "VmHWM:"); -1 when it cannot be read.
inline long statusKiB(const QByteArray& field, qint64 pid = 0)
{
    QFile f(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The resident memory of process `pid` (this one when 0) in KiB; -1 when
// it cannot be read.
inline long rssKiB(qint64 pid = 0) { return statusKiB("VmRSS:", pid); }

// The peak resident memory of this process since it started or since the
// last resetPeak(), in KiB.
inline long peakSinceResetKiB() { return statusKiB("VmHWM:"); }

// Starts the peak over from the resident memory now (Linux's clear_refs).
inline bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace benchsupport
