#pragma once

// What the document benchmarks share: documents of body text made by
// make-text-pdf.sh, a window stand-in for the document model, the median of
// a run of times.

#include "Document/DocWindowHost.h"
#include "Document/UndoManager.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace benchsupport
