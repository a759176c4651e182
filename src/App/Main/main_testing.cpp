// Kivora with more answers on its single-instance channel, for the process
// tests: which windows are open ("windows"), every document marked edited
// ("edit"), open files as the window registry's open() does ("open", with
// "files"), quit as the menu does ("quit"). With KIVORA_TEST_PROMPT_MS the
// alerts, the password prompt and the open panel stay up that long, as a
// user reading them would leave them, and then go away unanswered; with
// KIVORA_TEST_HANDOVER_MS a later launch waits that long for the running
// instance's answer. Built with the tests, never installed.
// Its updater trusts the tests' feed key, the certificate of their server
// (KIVORA_TEST_UPDATE_CA) and, with KIVORA_TEST_UPDATE_PROBE, writes every
// state to that file and installs whatever it finds available; with
// KIVORA_TEST_UPDATE_SCREENS=<folder> also a picture of the start window's
// title row for each state.
#include "App/Application.h"
#include "App/QuitPath.h"
#include "App/SingleInstance.h"
#include "App/WindowManager.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Update/Core/Updater.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSslCertificate>
#include <QTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

void setUpUpdater()
{
    UpdateFeed::setBuiltInKey(QByteArrayLiteral(KIVORA_TEST_FEED_PUBKEY));
    Updater::Options options;
    const QString ca = qEnvironmentVariable("KIVORA_TEST_UPDATE_CA");
    if (!ca.isEmpty())
        options.feed = new FeedClient(QSslCertificate::fromPath(ca));
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue("KIVORA_TEST_UPDATE_DELAY_MS", &ok);
    if (ok)
        options.firstCheckDelayMs = delay;
    Updater::setSharedOptions(std::move(options));
    const QString probe = qEnvironmentVariable("KIVORA_TEST_UPDATE_PROBE");
    if (probe.isEmpty())
        return;
    Updater& updater = Updater::shared();
    auto last = std::make_shared<QString>();
    QObject::connect(&updater, &Updater::stateChanged, &updater, [&updater, probe, last] {
        QString line = describe(updater.state());
        if (line == *last)
            return;
        *last = line;
        QFile f(probe);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write(line.toUtf8() + '\n');
        if (std::holds_alternative<Updater::Available>(updater.state()))
            QTimer::singleShot(0, &updater, [&updater] { updater.install(); });
    });
    const QString screens = qEnvironmentVariable("KIVORA_TEST_UPDATE_SCREENS");
    if (screens.isEmpty())
        return;
    // Connected once the launch has made the start window (a turn after the
    // launch's own), so that its banner has followed each state first.
    QTimer::singleShot(0, &updater, [&updater, screens] {
        QTimer::singleShot(0, &updater, [&updater, screens] {
            QObject::connect(&updater, &Updater::stateChanged, &updater, [&updater, screens] {
                const QString name = describe(updater.state()).section(QLatin1Char(' '), 0, 0);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                for (QWidget* w : QApplication::allWidgets()) {
                    if (w->objectName() == QLatin1String("homeTitleRow") && w->isVisible())
                        w->grab().save(screens + QStringLiteral("/") + name + QStringLiteral(".png"));
                }
            });
        });
    });
}

// The real dialogs, except that the questions a forwarded request can ask
// wait (running the event loop) and are then dismissed.
class WaitingPrompts : public DialogPrompts {
public:
    explicit WaitingPrompts(int ms) : m_ms(ms) {}
    QStringList asked; // what was shown, once it went away

    std::optional<QString> password(const QString&, bool) override
    {
        wait(QStringLiteral("password"));
        return std::nullopt;
    }
    void alert(const QString&, const QString&, QWidget*) override { wait(QStringLiteral("alert")); }
    void openFiles(const QString&, const QString&, const QStringList&, QWidget*,
                   std::function<void(const QStringList&)>) override
    {
        wait(QStringLiteral("openFiles"));
    }

private:
    void wait(const QString& what)
    {
        QEventLoop loop;
        QTimer::singleShot(m_ms, &loop, &QEventLoop::quit);
        loop.exec();
        asked.append(what);
    }
    int m_ms;
};

int fromEnvironment(const char* name)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (const int ms = fromEnvironment("KIVORA_TEST_HANDOVER_MS"))
        Kivora::setHandOverTimeout(ms);
    std::unique_ptr<WaitingPrompts> prompts;
    if (const int ms = fromEnvironment("KIVORA_TEST_PROMPT_MS"))
        prompts = std::make_unique<WaitingPrompts>(ms);
    // From the start: an alert can come before the channel is set up.
    if (prompts)
        Prompts::setInstance(prompts.get());
    return Kivora::run(argc, argv, [&prompts](SingleInstance& channel, WindowManager& windows) {
        setUpUpdater();
        channel.setQueryHandler([&windows, &prompts](const QJsonObject& message) {
            const QString query = message.value(QLatin1String("query")).toString();
            QJsonObject answer{{QStringLiteral("ok"), true},
                               {QStringLiteral("pid"), qint64(QCoreApplication::applicationPid())}};
            if (query == QLatin1String("relaunch")) {
                QMetaObject::invokeMethod(
                    qApp, [] { QuitPath::requestQuit(QuitPath::Relaunch); }, Qt::QueuedConnection);
                return answer;
            }
            if (query == QLatin1String("open")) {
                QStringList files;
                for (const QJsonValue& v : message.value(QLatin1String("files")).toArray())
                    files.append(v.toString());
                QMetaObject::invokeMethod(
                    qApp, [&windows, files] { windows.open(files); }, Qt::QueuedConnection);
                return answer;
            }
            if (query == QLatin1String("quit")) {
                QMetaObject::invokeMethod(
                    qApp, [] { QuitPath::requestQuit(); }, Qt::QueuedConnection);
                return answer;
            }
            if (query == QLatin1String("edit")) {
                for (DocWindow* w : windows.documentWindows())
                    w->model()->setDirty(true);
                return answer;
            }
            if (query != QLatin1String("windows"))
                return QJsonObject{{QStringLiteral("ok"), false}};
            QJsonArray list;
            // In the order the windows were made (topLevelWidgets() has none).
            QList<QWidget*> widgets = QApplication::topLevelWidgets();
            const QList<QWindow*> order = QGuiApplication::topLevelWindows();
            std::stable_sort(widgets.begin(), widgets.end(), [&order](QWidget* a, QWidget* b) {
                return order.indexOf(a->windowHandle()) < order.indexOf(b->windowHandle());
            });
            for (QWidget* w : widgets) {
                const QString kind = WindowManager::kindOf(w);
                if (kind.isEmpty() || !w->isVisible())
                    continue;
                QString title = w->windowTitle();
                title.remove(QLatin1String("[*]"));
                const QRect g = w->frameGeometry();
                QJsonObject o{{QStringLiteral("kind"), kind},
                              {QStringLiteral("title"), title},
                              {QStringLiteral("frame"), QJsonArray{g.x(), g.y(), g.width(), g.height()}}};
                if (auto* doc = qobject_cast<DocWindow*>(w)) {
                    o.insert(QStringLiteral("file"), doc->model()->url());
                    o.insert(QStringLiteral("dirty"), doc->model()->isDirty());
                }
                list.append(o);
            }
            answer.insert(QStringLiteral("windows"), list);
            if (const QScreen* s = QGuiApplication::primaryScreen()) {
                const QRect a = s->availableGeometry();
                answer.insert(QStringLiteral("screen"), QJsonArray{a.x(), a.y(), a.width(), a.height()});
            }
            if (prompts)
                answer.insert(QStringLiteral("asked"), QJsonArray::fromStringList(prompts->asked));
            return answer;
        });
    });
}
