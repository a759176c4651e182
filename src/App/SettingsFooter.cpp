#include "SettingsView.h"

QWidget* settingsWithFooter(QWidget* tabs)
{
    return tabs;
}
