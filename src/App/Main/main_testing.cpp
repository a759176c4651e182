// Kivora with one more answer on its single-instance channel: which windows
// are open, for the process tests. Built with the tests, never installed.
// Its updater trusts the tests' feed key, the certificate of their server
// (KIVORA_TEST_UPDATE_CA) and, with KIVORA_TEST_UPDATE_PROBE, writes every
// state to that file and installs whatever it finds available.
#include "App/Application.h"
#include "App/QuitPath.h"
#include "App/SingleInstance.h"
#include "App/WindowManager.h"

#include "Document/DocModel.h"
#include "Update/Core/Updater.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QTimer>
#include <QJsonArray>
#include <QJsonObject>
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
}

} // namespace

int main(int argc, char** argv)
{
    return Kivora::run(argc, argv, [](SingleInstance& channel, WindowManager& windows) {
        setUpUpdater();
        channel.setQueryHandler([&windows](const QJsonObject& message) {
            const QString query = message.value(QLatin1String("query")).toString();
            QJsonObject answer{{QStringLiteral("ok"), true},
                               {QStringLiteral("pid"), qint64(QCoreApplication::applicationPid())}};
            if (query == QLatin1String("relaunch")) {
                QMetaObject::invokeMethod(qApp, [] { QuitPath::requestQuit(QuitPath::Relaunch); },
                                          Qt::QueuedConnection);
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
                QJsonObject o{{QStringLiteral("kind"), kind}, {QStringLiteral("title"), title}};
                if (auto* doc = qobject_cast<DocWindow*>(w))
                    o.insert(QStringLiteral("file"), doc->model()->url());
                list.append(o);
            }
            answer.insert(QStringLiteral("windows"), list);
            return answer;
        });
    });
}
