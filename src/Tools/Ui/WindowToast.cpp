#include "WindowToast.h"

#include "UiKit/Chip.h"
#include "Document/DocModel.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

const char* toastName = "windowToast";

Toast* shownIn(const QWidget* window)
{
    for (Toast* t : window->findChildren<Toast*>(QLatin1String(toastName), Qt::FindDirectChildrenOnly))
        if (!t->property("leaving").toBool())
            return t;
    return nullptr;
}

} // namespace

namespace WindowToast {

void show(QWidget* inside, const QString& text)
{
    if (!inside)
        return;
    QWidget* window = inside->window();
    if (Toast* old = shownIn(window)) {
        old->setProperty("leaving", true);
        old->deleteLater();
    }
    auto* toast = new Toast(window);
    toast->setObjectName(QLatin1String(toastName));
    toast->setText(text);
    const int margin = 16;
    toast->setMaximumWidth(std::max(120, std::min(420, window->width() - 2 * margin)));
    toast->adjustSize();
    toast->move((window->width() - toast->width()) / 2, window->height() - toast->height() - margin);
    toast->show();
    toast->raise();
    QPointer<Toast> guard(toast);
    QTimer::singleShot(DocModel::toastMilliseconds, toast, [guard] {
        if (guard) {
            guard->setProperty("leaving", true);
            guard->deleteLater();
        }
    });
}

QString current(const QWidget* inside)
{
    if (!inside)
        return {};
    const Toast* t = shownIn(inside->window());
    return t ? t->text() : QString();
}

} // namespace WindowToast
