#include "SettingsView.h"

#include "ZMTOrtak/ZMTYapimci.h"

// The family's credit line, centred under the tabs.
QWidget* settingsWithFooter(QWidget* tabs) { return zmtYapimciAlti(tabs); }
