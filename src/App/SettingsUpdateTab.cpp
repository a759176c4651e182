#include "SettingsView.h"

#include "Update/Core/Updater.h"
#include "Update/Ui/UpdateSettings.h"

#include <QWidget>

// The "Güncelleme" tab: the shared updater's state, checks and switch.
QWidget* settingsUpdateTab(QWidget* parent) { return new UpdateSettings(Updater::shared(), parent); }
