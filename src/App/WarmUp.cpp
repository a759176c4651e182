#include "WarmUp.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QImageReader>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace WarmUp {

namespace {

std::thread g_fonts;
std::thread g_bus;
std::thread g_pictures;

void join(std::thread& t)
{
    if (t.joinable())
        t.join();
}

} // namespace

void beforeApplication()
{
    if (!g_fonts.joinable())
        g_fonts = std::thread([] { FcInit(); });
}

void afterApplication()
{
    // Asking for the formats loads every picture plugin; they are handed to
    // the main thread as they load.
    if (!g_pictures.joinable())
        g_pictures = std::thread([] { QImageReader::supportedImageFormats(); });
    // Only where the platform connects to the bus for accessibility as its
    // event loop starts (X11, Wayland).
    const QString platform = QGuiApplication::platformName();
    if (!g_bus.joinable() && (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))))
        g_bus = std::thread([] { QDBusConnection::sessionBus(); });
}

void beforeFirstWindow() { join(g_fonts); }

void finish()
{
    join(g_fonts);
    join(g_pictures);
    join(g_bus);
}

} // namespace WarmUp
