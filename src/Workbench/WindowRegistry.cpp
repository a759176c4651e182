#include "WindowRegistry.h"

#include "Operations/Convert.h"

namespace {
WindowRegistry* g_registry = nullptr;
}

WindowRegistry* WindowRegistry::instance() { return g_registry; }

void WindowRegistry::setInstance(WindowRegistry* registry) { g_registry = registry; }

void WindowRegistry::openOrConvert(const QStringList& paths, bool always)
{
    QStringList others, images;
    for (const QString& f : paths)
        (PDFOps::isImageFile(f) ? images : others).append(f);
    if (!others.isEmpty() || always)
        open(others);
    if (!images.isEmpty())
        showTool(ToolKind::imagesToPDF, nullptr, images);
}
