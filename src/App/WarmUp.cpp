#include "WarmUp.h"

#include <QDBusConnection>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QSemaphore>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include <future>
#include <thread>

namespace WarmUp {

namespace {

std::thread g_fonts;
std::thread g_bus;
std::thread g_pictures;
std::thread g_text;
std::thread g_painting;
// Ready once the font configuration has been read.
std::shared_future<void> g_configRead;

void join(std::thread& t)
{
    if (t.joinable())
        t.join();
}

} // namespace

void beforeApplication()
{
    if (g_fonts.joinable())
        return;
    std::promise<void> read;
    g_configRead = read.get_future().share();
    g_fonts = std::thread([read = std::move(read)]() mutable {
        FcInit();
        read.set_value();
    });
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
    // Qt's list of the installed fonts and the fallbacks of the
    // application's font are made once for every thread: the first text
    // laid out (the menu bar's) would otherwise make them.
    if (!g_text.joinable())
        g_text = std::thread([configRead = g_configRead] {
            if (configRead.valid())
                configRead.wait();
            QFontMetrics(QGuiApplication::font()).height();
        });
    // Large fills (a window's background, a page's shadow) are shared out
    // over the threads of the global pool, which start as they are first
    // needed: the first window's first paint would start them. Each is
    // started here by a task that waits until all are running.
    QThreadPool::globalInstance();
    if (!g_painting.joinable())
        g_painting = std::thread([] {
            QThreadPool* pool = QThreadPool::globalInstance();
            const int count = pool->maxThreadCount();
            auto running = std::make_shared<QSemaphore>();
            auto go = std::make_shared<QSemaphore>();
            for (int i = 0; i < count; ++i)
                pool->start([running, go] {
                    running->release();
                    go->tryAcquire(1, 1000);
                });
            // The pool may be busy with other work: never held up by it.
            running->tryAcquire(count, 1000);
            go->release(count);
        });
}

void beforeFirstWindow() { join(g_fonts); }

void finish()
{
    join(g_fonts);
    join(g_pictures);
    join(g_bus);
    join(g_text);
    join(g_painting);
}

} // namespace WarmUp
