#include "AppServices.h"

#include "QuickActions.h"
#include "QuitPath.h"
#include "SettingsView.h"

#include "Document/WindowRegistry.h"
#include "Update/Core/Updater.h"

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

QString g_slug;

} // namespace

AppServices& AppServices::instance()
{
    return g_installed ? *g_installed : defaults();
}

void AppServices::setInstance(AppServices* services)
{
    g_installed = services;
}

std::optional<FamilyRequest> parseFamilyUrl(const QString& rawUrl, const QString& scheme)
{
    const QUrl url(rawUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    if (url.scheme().toLower() != scheme.toLower())
        return std::nullopt;
    FamilyRequest r;
    r.yol = url.host().toLower();
    const QUrlQuery query(url);
    const QStringList senders = query.allQueryItemValues(QStringLiteral("kaynak"), QUrl::FullyDecoded);
    if (!senders.isEmpty())
        r.kaynak = senders.first();
    for (const QString& path : query.allQueryItemValues(QStringLiteral("dosya"), QUrl::FullyDecoded)) {
        if (r.dosyalar.size() >= 1000)
            break;
        if (!path.startsWith(QLatin1Char('/')))
            continue;
        const QFileInfo info(path);
        if (info.isFile())
            r.dosyalar.append(path);
    }
    return r;
}

// The family module, the file-manager actions, the updater and the
// automation hook plug in here as they are built.

void DefaultAppServices::setFamilySlug(const QString& slug)
{
    g_slug = slug;
}

bool DefaultAppServices::familyTestHook(const QString&)
{
    return false;
}

std::optional<FamilyRequest> DefaultAppServices::parseFamilyRequest(const QString& rawUrl, const QString& scheme)
{
    return parseFamilyUrl(rawUrl, scheme);
}

bool DefaultAppServices::installQuickActions()
{
    return QuickActions::install();
}

void DefaultAppServices::handleJobUrl(const QString& rawUrl)
{
    QuickActions::handle(rawUrl);
}

void DefaultAppServices::scheduleUpdateChecks()
{
    // An install ends by asking to quit, through the one quit path.
    SystemInstallSteps::setQuitFunction([] { QuitPath::requestQuit(); });
    Updater::shared().scheduleChecks();
}

void DefaultAppServices::checkForUpdates()
{
    Updater::shared().check(true);
}

void DefaultAppServices::installTestHook() {}

void DefaultAppServices::showSettings()
{
    SettingsView::showWindow();
}
