#include "SettingsView.h"

#include <QWidget>

// Until the update settings exist, the tab is an empty page.
QWidget* settingsUpdateTab(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("updateSettingsPlaceholder"));
    return page;
}
