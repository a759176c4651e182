// Internal: reading a default appearance string ("/Helv 12 Tf 0 0 1 rg").
#pragma once

#include <QColor>
#include <QString>

// The font size it sets; 0 when it sets none.
double defaultAppearanceSize(const QString& da);
// The text colour it sets (grey or RGB, each part clamped to 0..1); black
// when it sets none.
QColor defaultAppearanceColor(const QString& da);
