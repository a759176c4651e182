#pragma once

#include <QString>

#include <functional>

class QMenu;

// The "Son Açılanlar" submenu: one item per recent document, titled with
// its file name, then "Listeyi Temizle".
namespace RecentMenu {
void fill(QMenu* menu, const std::function<void(const QString& path)>& open);
}
