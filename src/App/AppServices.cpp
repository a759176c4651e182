#include "AppServices.h"

#include "QuickActions.h"
#include "QuitPath.h"
#include "SettingsView.h"
#include "TestHook.h"

#include "Update/Core/Updater.h"
#include "Workbench/WindowRegistry.h"
#include "ZMTOrtak/ZMTBaglanti.h"
#include "ZMTOrtak/ZMTDeneme.h"
#include "ZMTOrtak/ZMTEylem.h"
#include "ZMTOrtak/ZMTIstek.h"

#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace {

AppServices* g_installed = nullptr;

DefaultAppServices& defaults()
{
    static DefaultAppServices d;
    return d;
}

} // namespace

AppServices& AppServices::instance() { return g_installed ? *g_installed : defaults(); }

void AppServices::setInstance(AppServices* services) { g_installed = services; }

std::optional<FamilyRequest> parseFamilyUrl(const QString& rawUrl, const QString& scheme)
{
    const std::optional<ZMTIstek> request = ZMTIstek::parse(rawUrl, scheme);
    if (!request)
        return std::nullopt;
    FamilyRequest r{request->yol, request->kaynak, {}};
    // The family keeps whatever exists; only regular files are opened or
    // worked on here, and no more than a thousand of them.
    for (const QUrl& file : request->dosyalar) {
        if (r.dosyalar.size() >= 1000)
            break;
        const QString path = file.toLocalFile();
        if (QFileInfo(path).isFile())
            r.dosyalar.append(path);
    }
    return r;
}

// The family module, the file-manager actions, the updater and the
// automation hook plug in here as they are built.

void DefaultAppServices::setFamilySlug(const QString& slug) { ZMTBaglanti::setBuUygulama(slug); }

bool DefaultAppServices::familyTestHook(const QString& rawUrl) { return ZMTDeneme::isle(rawUrl); }

QString DefaultAppServices::familyRevealTitle() { return ZMTEylem::ostrelGoster().baslik(); }

void DefaultAppServices::familyReveal(const QString& path)
{
    ZMTBaglanti::calistir(ZMTEylem::ostrelGoster(), {QUrl::fromLocalFile(path)});
}

std::optional<FamilyRequest> DefaultAppServices::parseFamilyRequest(const QString& rawUrl, const QString& scheme)
{
    return parseFamilyUrl(rawUrl, scheme);
}

bool DefaultAppServices::installQuickActions() { return QuickActions::install(); }

void DefaultAppServices::handleJobUrl(const QString& rawUrl) { QuickActions::handle(rawUrl); }

void DefaultAppServices::scheduleUpdateChecks()
{
    // An install ends by asking to quit, through the one quit path.
    SystemInstallSteps::setQuitFunction([] { QuitPath::requestQuit(); });
    Updater::shared().scheduleChecks();
}

void DefaultAppServices::checkForUpdates() { Updater::shared().check(true); }

void DefaultAppServices::installTestHook() { TestHook::installIfEnabled(); }

void DefaultAppServices::showSettings() { SettingsView::showWindow(); }
