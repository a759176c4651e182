#pragma once

#include "ZMTEylem.h"
#include "ZMTUygulama.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The sending side of the family: whether an action can run, the request
// URL that carries it, handing that URL to the target, and the panel that
// explains why an action cannot run. Main thread; nothing here fails towards
// its callers.
namespace ZMTBaglanti {

enum class Durum { hazir, kuruluDegil, eskiSurum };

// The running application's slug: the value last set when not empty, else
// (worked out on every read) the slug of the registry row whose bundle
// identifier is this application's desktop-file name, else "".
QString buUygulama();
void setBuUygulama(const QString& slug);

// Installed: this application always; another when its entry is found.
bool kurulu(const ZMTUygulama& hedef);
// Its version: this application's own, or what its entry declares.
std::optional<QString> surum(const ZMTUygulama& hedef);
// Whether `eylem` can run now (read from disk on every call).
Durum durum(const ZMTEylem& eylem);

// The request: <scheme>://<yol>?kaynak=<sender>&dosya=<path>&dosya=…
// ("kaynak" only with a sender); none when it cannot be built.
std::optional<QUrl> adres(const ZMTUygulama& hedef, const QString& yol, const QList<QUrl>& dosyalar);
// Hands the request to the target (true without waiting when found), else
// to whatever handles its scheme (true when something took it).
bool gonder(const ZMTUygulama& hedef, const QString& yol, const QList<QUrl>& dosyalar);
// durum(), then the request or the panel that says why not.
void calistir(const ZMTEylem& eylem, const QList<QUrl>& dosyalar);
// Opens the application itself, or the "not installed" panel.
void ac(const ZMTUygulama& hedef);

// Orders two version texts: runs of digits by value, everything else
// character by character; a text that ends where the other goes on comes
// first (1.1 < 1.1.0). Negative, zero or positive.
int surumKarsilastir(const QString& a, const QString& b);

}
