/*
 * Rebuilds a menu from the stored list of recent documents: clears it, adds one entry per path and
 * ends with an entry that empties that list.
 */
#include "RecentMenu.h"

#include "Document/RecentDocuments.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

namespace RecentMenu {

void fill(QMenu* menu, const std::function<void(const QString&)>& open)
{
    menu->clear();
    for (const QString& path : RecentDocuments::urls()) {
        // A menu reads "&" as the mark of a mnemonic: "R&D.pdf" shows whole.
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* a = menu->addAction(name);
        a->setData(path);
        a->setToolTip(path);
        // The lambda keeps its own copies of `open` and `path`, because it runs long after fill()
        // has returned.
        QObject::connect(a, &QAction::triggered, menu, [open, path] { open(path); });
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(QCoreApplication::translate("RecentMenu", "Listeyi Temizle"));
    clear->setObjectName(QStringLiteral("recent.clear"));
    QObject::connect(clear, &QAction::triggered, menu, [] { RecentDocuments::clear(); });
}

}
