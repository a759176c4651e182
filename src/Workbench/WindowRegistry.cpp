/*
 * Holds the process-wide registry pointer and sorts files into documents, which go to open(), and
 * pictures, which go together to one images-to-PDF tool.
 */
#include "WindowRegistry.h"

#include "Operations/Convert.h"

namespace {
WindowRegistry* g_registry = nullptr;
}

WindowRegistry* WindowRegistry::instance() { return g_registry; }

void WindowRegistry::setInstance(WindowRegistry* registry) { g_registry = registry; }

void WindowRegistry::afterOpening(QObject*, std::function<void()> then)
{
    if (then)
        then();
}

void WindowRegistry::openOrConvert(const QStringList& paths, bool always)
{
    QStringList others, images;
    for (const QString& f : paths)
        (PDFOps::isImageFile(f) ? images : others).append(f);
    // With `always` set and only pictures given, open() receives an empty list.
    if (!others.isEmpty() || always)
        open(others);
    // After the documents' windows, as they were asked for first.
    if (!images.isEmpty())
        afterOpening(nullptr, [this, images] { showTool(ToolKind::imagesToPDF, nullptr, images); });
}
