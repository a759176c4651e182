#include "Application.h"

#include "AppDelegate.h"
#include "AppLanguage.h"
#include "AppServices.h"
#include "DocumentLoad.h"
#include "FamilyHooks.h"
#include "Menus.h"
#include "QuickActions.h"
#include "QuitPath.h"
#include "SingleInstance.h"
#include "Translations.h"
#include "WarmUp.h"
#include "WindowManager.h"

#include "Document/Prompts.h"
#include "Platform/Defaults/Defaults.h"
#include "Tools/Core/JobList.h"
#include "UiKit/Theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSessionManager>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <unistd.h>

namespace Kivora {

Launch parseArguments(const QStringList& arguments, const QString& workingDirectory)
{
    Launch l;
    bool options = true;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (options && a == QLatin1String("--job") && i + 1 < arguments.size()) {
            const QString tur = arguments[++i];
            const QDir base(workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory);
            QStringList files;
            for (int j = i + 1; j < arguments.size(); ++j) {
                if (j == i + 1 && arguments[j] == QLatin1String("--"))
                    continue;
                if (arguments[j].isEmpty())
                    continue;
                files.append(QDir::isAbsolutePath(arguments[j]) ? arguments[j]
                                                                : QDir::cleanPath(base.absoluteFilePath(arguments[j])));
            }
            l.items.append(QuickActions::requestUrl(tur, files));
            break;
        }
        if (options && a == QLatin1String("--")) {
            options = false;
        } else if (options && a == QLatin1String("--open-panel")) {
            l.openPanel = true;
        } else if (options && a == QLatin1String("--test-dir") && i + 1 < arguments.size()) {
            ++i; // the test drivers' folder, read by TestGate
        } else if (options && a == QLatin1String("--after-pid") && i + 1 < arguments.size()) {
            const auto pid = Strict::integer(arguments[++i]);
            if (pid && *pid > 0)
                l.afterPid = *pid;
        } else {
            l.items.append(a);
        }
    }
    return l;
}

namespace {

int handOverTimeout = 5000;

// A relaunched instance waits (at most 10 s) for the one that started it.
void waitForProcess(qint64 pid)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            return;
        QThread::msleep(50);
    }
}

// Hands the request over to the running instance.
// The files named on the command line that cannot be opened (missing, not a
// regular file), read after Qt took its own options out of the arguments.
QStringList namedUnreadable()
{
    return LaunchRequest::unreadable(parseArguments(QCoreApplication::arguments()).items, QDir::currentPath());
}

// Starts reading the PDFs among the command line's items (files whose
// first bytes hold a PDF header); the window registry takes the reading over
// when it opens them.
QList<std::shared_ptr<DocumentLoad>> startReading(const QStringList& items)
{
    QList<std::shared_ptr<DocumentLoad>> loads;
    for (const QString& path : LaunchRequest::normalize(items, QDir::currentPath())) {
        if (!QFileInfo(path).isFile())
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !f.read(1024).contains("%PDF-"))
            continue;
        loads.append(DocumentLoad::start(path));
    }
    return loads;
}

SingleInstance::Delivery handOver(const QString& folder, const Launch& launch, const QStringList& unreadable)
{
    const QStringList items = LaunchRequest::normalize(launch.items, QDir::currentPath());
    const bool reopen = items.isEmpty() && unreadable.isEmpty() && !launch.openPanel;
    return SingleInstance::deliver(folder, LaunchRequest::message(items, launch.openPanel, reopen, unreadable),
                                   handOverTimeout);
}

} // namespace

void setHandOverTimeout(int ms) { handOverTimeout = ms; }

int run(int argc, char** argv, const Setup& setup)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const Launch launch = parseArguments(arguments);
    if (launch.afterPid > 0)
        waitForProcess(launch.afterPid);

    WarmUp::beforeApplication();
    // One instance per user, decided first: the first instance starts
    // reading the command line's PDFs at once, so that the reading overlaps
    // the set-up of the application, its catalogues and its first window; a
    // later launch hands its files over unread.
    QString unusable;
    const QString folder = SingleInstance::folderFor(Defaults::appId(), &unusable);
    auto lock = std::make_unique<InstanceLock>(folder);
    QList<std::shared_ptr<DocumentLoad>> reading;
    if (lock->held())
        reading = startReading(launch.items);

    QApplication app(argc, argv);
    // Ended before the application object goes.
    struct EndWarmUp {
        ~EndWarmUp() { WarmUp::finish(); }
    } endWarmUp;
    QCoreApplication::setOrganizationName(QStringLiteral(ZMT_BUNDLE_PREFIX));
    QCoreApplication::setApplicationName(QStringLiteral("Kivora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KIVORA_VERSION));
    // No display name: under X11 Qt would add " — Kivora" to every title,
    // which already names the document or the window.
    QGuiApplication::setDesktopFileName(Defaults::appId());
    app.setQuitOnLastWindowClosed(false);
    WarmUp::afterApplication();

    const QStringList unreadable = namedUnreadable();

    // A later launch hands its files over and ends.
    if (folder.isEmpty()) {
        // Nowhere to meet a running instance safely: say so at once rather
        // than wait for one.
        Translations::install(AppLanguage::inUse());
        const QString message =
            QCoreApplication::translate("Application", "Kivora açılamadı: “%1” klasörü bu kullanıcının değil.")
                .arg(unusable);
        const QString info = QCoreApplication::translate(
            "Application", "Klasörü silip yeniden dene ya da oturumun XDG_RUNTIME_DIR klasörünü ayarla.");
        std::fprintf(stderr, "kivora: %s %s\n", message.toLocal8Bit().constData(), info.toLocal8Bit().constData());
        Prompts::instance().alert(message, info, nullptr);
        return 1;
    }
    SingleInstance channel(folder);
    {
        QElapsedTimer clock;
        clock.start();
        // The first instance may still be starting (lock taken, not yet
        // listening): keep trying for a few seconds.
        while (!channel.claim(std::move(lock))) {
            const SingleInstance::Delivery d = handOver(folder, launch, unreadable);
            if (d.state == SingleInstance::Delivery::Answered)
                return d.answer.value(QLatin1String("ok")).toBool() ? 0 : 1;
            // Written but not answered: the first instance is busy or
            // stopped and reads it when it comes back. Sent again, the
            // request would run twice.
            if (d.written()) {
                std::fprintf(stderr, "kivora: the running instance did not answer in time; it has the request\n");
                return 1;
            }
            if (clock.elapsed() > 8000)
                return 1;
            QThread::msleep(100);
        }
    }

    Theme::apply();
    Translations::install(AppLanguage::inUse()); // fixes the language of this run

    // Windows are never restored by the session manager.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager& m) { m.setRestartHint(QSessionManager::RestartNever); });

    WarmUp::beforeFirstWindow();
    // Settings changed while the launch's windows come up (the recent
    // documents) are written once they are on screen (finishLaunching).
    Defaults::shared().holdWrites();
    WindowManager windows;
    windows.preload(std::exchange(reading, {}));
    WindowRegistry::setInstance(&windows);
    FamilyHooks::install(windows);
    MenuController menus(windows);
    windows.setMenus(&menus);
    QuitPath::setWalker([&windows](std::function<void(bool)> answer) { windows.shouldTerminate(std::move(answer)); });
    AppDelegate delegate(windows, AppServices::instance());
    QObject::connect(&channel, &SingleInstance::received, &delegate, &AppDelegate::handleMessage);
    if (setup)
        setup(channel, windows);

    delegate.openURLs(LaunchRequest::normalize(launch.items, QDir::currentPath()));
    delegate.openNamed(unreadable);
    QTimer::singleShot(0, &delegate, [&delegate, &windows, launch] {
        delegate.didFinishLaunching();
        // What the launch did not open (a file named twice, one that went).
        windows.dropPreloaded();
        if (launch.openPanel)
            delegate.openFromDock();
    });
    const int code = app.exec();
    WindowRegistry::setInstance(nullptr);
    // Jobs were stopped and waited for when the event loop ended. One that
    // is still inside a page must not see the libraries torn down under it:
    // end the process as it is (results are written under temporary names
    // and moved into place, so nothing half-written is left as a result).
    if (JobList::activeWorkers() > 0) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace Kivora
