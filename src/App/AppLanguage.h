#pragma once

#include <QList>
#include <QString>
#include <Qt>

// The interface language: an optional override of the system's languages,
// stored in the application's own settings ("AppleLanguages", a one-element
// list), applied at the next start.
namespace AppLanguage {

struct Entry {
    QString code; // "tr", "en", ..., "zh-Hans"
    QString name; // the language's own name, never translated
};

// The eight offered languages, in menu order.
QList<Entry> all();
// The stored override; "" when the interface follows the system.
QString current();
// Stores `code` as the override ("" removes it) and writes it out at once.
void set(const QString& code);
// The language the interface uses in this process: the override, else the
// first system language that is one of ours (zh-Hans for Chinese in
// simplified script), else Turkish.
QString preferred();
// The language this run of the application uses: fixed when the run
// starts (`startIn`, or the first call, from `preferred()`); a choice stored
// later changes it only at the next start.
QString inUse();
// Fixes the language of this run.
void startIn(const QString& code);
// Restarts the application: quits through the normal quit path and, only
// when the quit really proceeds, starts a new instance that waits for this
// one to end.
void relaunch();

}

namespace UIDirection {
// Right to left exactly when the language of this run is written so.
Qt::LayoutDirection current();
// The direction of a language code.
Qt::LayoutDirection of(const QString& code);
}
