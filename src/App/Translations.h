#pragma once

#include <QString>

namespace Translations {
// Loads the catalogues of `code` (ours and Qt's own) into the application;
// Turkish, the source language, needs none of ours. Then sets the layout
// direction from our own rule (a catalogue could otherwise flip it). A
// second call replaces the catalogues of the first.
void install(const QString& code);
// The path of our catalogue for a code inside the binary (":/i18n/...").
QString catalogue(const QString& code);
}
