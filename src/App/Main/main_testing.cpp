// Kivora with one more answer on its single-instance channel: which windows
// are open, for the process tests. Built with the tests, never installed.
#include "App/Application.h"
#include "App/QuitPath.h"
#include "App/SingleInstance.h"
#include "App/WindowManager.h"

#include "Document/DocModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>
#include <QWindow>

#include <algorithm>

int main(int argc, char** argv)
{
    return Kivora::run(argc, argv, [](SingleInstance& channel, WindowManager& windows) {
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
