#pragma once

#include "Operations/Compress.h"

#include <QString>

class Defaults;

// The stored compression choice, shared by every tool window, the menu and
// the Quick Actions: the level's raw value under "sikistirmaSeviyesi" and
// the grey switch under "sikistirmaGri".
namespace CompressSettings {

extern const QString levelKey; // "sikistirmaSeviyesi"
extern const QString grayKey;  // "sikistirmaGri"

// The stored raw value as it is ("balanced" when none is stored).
QString levelRaw(const Defaults& defaults);
// The level it names; balanced when it names none.
PDFOps::CompressLevel level(const Defaults& defaults);
bool gray(const Defaults& defaults);

void setLevelRaw(Defaults& defaults, const QString& raw);
void setGray(Defaults& defaults, bool gray);

} // namespace CompressSettings
