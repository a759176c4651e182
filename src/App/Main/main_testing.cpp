// Kivora with one more answer on its single-instance channel: which windows
// are open, for the process tests. Built with the tests, never installed.
#include "App/Application.h"
#include "App/SingleInstance.h"
#include "App/WindowManager.h"

#include "Document/DocModel.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

int main(int argc, char** argv)
{
    return Kivora::run(argc, argv, [](SingleInstance& channel, WindowManager& windows) {
        channel.setQueryHandler([&windows](const QJsonObject& message) {
            QJsonObject answer{{QStringLiteral("ok"), true}};
            if (message.value(QLatin1String("query")).toString() != QLatin1String("windows"))
                return QJsonObject{{QStringLiteral("ok"), false}};
            QJsonArray list;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                const QString kind = WindowManager::kindOf(w);
                if (kind.isEmpty() || !w->isVisible())
                    continue;
                QJsonObject o{{QStringLiteral("kind"), kind}, {QStringLiteral("title"), w->windowTitle()}};
                if (auto* doc = qobject_cast<DocWindow*>(w))
                    o.insert(QStringLiteral("file"), doc->model()->url());
                list.append(o);
            }
            answer.insert(QStringLiteral("windows"), list);
            return answer;
        });
    });
}
