/*
 * Keeps one shared WindowRegistry pointer, null until setInstance() sets it.
 */
#include "WindowRegistry.h"

namespace {
WindowRegistry* g_registry = nullptr;
}

WindowRegistry* WindowRegistry::instance()
{
    return g_registry;
}

void WindowRegistry::setInstance(WindowRegistry* registry)
{
    g_registry = registry;
}
