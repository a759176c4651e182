#include "SiblingFileManager.h"

#include "ZMTOrtak/ZMTBaglanti.h"
#include "ZMTOrtak/ZMTEylem.h"
#include "ZMTOrtak/ZMTUygulama.h"

#include <QUrl>

namespace SiblingFileManager {

namespace {

// The family module's: installed when its desktop entry is found (read
// afresh on every call); the button runs "show in the file manager" the
// way every family action runs, sending it when the file manager is ready
// and showing the panel that says why not otherwise.
Provider family()
{
    return {[] { return ZMTBaglanti::kurulu(ZMTUygulama::ostrel()); }, [] { return ZMTEylem::ostrelGoster().baslik(); },
            [](const QString& path) { ZMTBaglanti::calistir(ZMTEylem::ostrelGoster(), {QUrl::fromLocalFile(path)}); }};
}

Provider& current()
{
    static Provider p = family();
    return p;
}
} // namespace

bool installed() { return current().installed ? current().installed() : false; }

QString actionTitle() { return current().actionTitle ? current().actionTitle() : QString(); }

void show(const QString& path)
{
    if (current().show)
        current().show(path);
}

void setProvider(Provider provider)
{
    current() = provider.installed || provider.actionTitle || provider.show ? std::move(provider) : family();
}

} // namespace SiblingFileManager
