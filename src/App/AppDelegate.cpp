#include "AppDelegate.h"

#include "AppLanguage.h"
#include "AppServices.h"
#include "FirstPaint.h"

#include "Operations/Convert.h"
#include "Platform/Defaults/Defaults.h"
#include "Workbench/ToolKind.h"
#include "Workbench/WindowRegistry.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace {

const QString ourScheme = QStringLiteral("kivora");

// The scheme as written in the raw text ("KIVORA" stays "KIVORA"; QUrl
// would lower-case it); empty when the text does not start with one.
QString rawScheme(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return {};
    const QString s = text.left(colon);
    if (!s.front().isLetter() || s.front().unicode() > 127)
        return {};
    for (QChar c : s)
        if (c.unicode() > 127 ||
            !(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('.') || c == QLatin1Char('-')))
            return {};
    return s;
}

// A delivered item as a local file path: absolute paths and file: URLs.
// Only absolute paths of existing regular files are kept.
std::optional<QString> localFile(const QString& item)
{
    QString path;
    if (item.startsWith(QLatin1Char('/'))) {
        path = item;
    } else if (rawScheme(item) == QLatin1String("file")) {
        const QUrl url(item);
        if (!url.isLocalFile())
            return std::nullopt;
        path = url.toLocalFile();
    } else {
        return std::nullopt;
    }
    const QFileInfo info(path);
    if (!info.isAbsolute() || !info.isFile())
        return std::nullopt;
    return path;
}

const QStringList familyActions = {QStringLiteral("birlestir"), QStringLiteral("sikistir"), QStringLiteral("ocr"),
                                   QStringLiteral("pdf"), QStringLiteral("ac")};

} // namespace

AppDelegate::AppDelegate(WindowRegistry& registry, AppServices& services, QObject* parent)
    : QObject(parent), m_registry(registry), m_services(services)
{
}

void AppDelegate::openURLs(const QStringList& items)
{
    if (!m_launched) {
        m_pending.append(items);
        return;
    }
    route(items);
}

void AppDelegate::openNamed(const QStringList& unreadable)
{
    if (unreadable.isEmpty())
        return;
    if (!m_launched) {
        m_pendingUnreadable.append(unreadable);
        return;
    }
    // Opening them shows why they cannot be opened, one alert each.
    m_registry.open(unreadable);
}

bool AppDelegate::shouldInstallQuickActions(bool asked, const QStringList& names, const std::optional<QString>& lang,
                                            const QString& current)
{
    if (!asked)
        return true;
    return !names.isEmpty() && (!lang || *lang != current);
}

void AppDelegate::didFinishLaunching()
{
    if (m_launched)
        return;
    m_launched = true;
    m_services.setFamilySlug(ourScheme);

    const QStringList items = m_pending;
    m_pending.clear();
    const QStringList unreadable = std::exchange(m_pendingUnreadable, {});
    const bool routing = !items.isEmpty() || !unreadable.isEmpty();
    if (routing) {
        route(items);
        openNamed(unreadable);
    } else {
        m_registry.ensureHome();
    }

    sweepSettings();
    auto* timer = new QTimer(this);
    timer->setInterval(100);
    auto ticks = std::make_shared<int>(0);
    m_sweeping = true;
    connect(timer, &QTimer::timeout, this, [this, timer, ticks] {
        sweepSettings();
        if (++*ticks >= 30) {
            timer->stop();
            timer->deleteLater();
            m_sweeping = false;
        }
    });
    timer->start();

    // The file-manager actions, the update schedule and the automation hook
    // wait until the windows of the launch are on screen.
    const auto shown = [this] { FirstPaint::then(this, [this] { finishLaunching(); }); };
    if (!routing) {
        shown();
        return;
    }
    // Once the files are open (their documents are read on a worker).
    m_registry.afterOpening(this, [this, shown] {
        // Without a dock icon to click, a launch that left nothing on screen
        // (only unreadable files, a cancelled password, web addresses) would
        // leave the user with an invisible application.
        if (!anyWindowVisible())
            m_registry.ensureHome();
        shown();
    });
}

void AppDelegate::finishLaunching()
{
    Defaults& d = Defaults::shared();
    d.releaseWrites();
    const QString current = AppLanguage::current();
    // Asked only when an installation really ran: it leaves a record, if
    // only an empty one. (Earlier builds set the flag and installed
    // nothing; those homes get their installation now.)
    const bool asked = d.boolean(QStringLiteral("hizliEylemSoruldu")) && d.contains(QStringLiteral("hizliEylemAdlari"));
    const QStringList names = d.stringList(QStringLiteral("hizliEylemAdlari"));
    std::optional<QString> lang;
    if (d.contains(QStringLiteral("hizliEylemDil")))
        lang = d.string(QStringLiteral("hizliEylemDil"));
    if (shouldInstallQuickActions(asked, names, lang, current)) {
        // Noted first, so that it is saved with the installation's record:
        // the launchers are never on disk without it.
        if (!asked)
            d.setValue(QStringLiteral("hizliEylemSoruldu"), true);
        m_services.installQuickActions();
    }
    d.setValue(QStringLiteral("hizliEylemDil"), current);

    m_services.scheduleUpdateChecks();
    m_services.installTestHook();
}

void AppDelegate::sweepSettings()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        if (w->objectName().contains(QLatin1String("settings"), Qt::CaseInsensitive)) {
            w->hide();
            w->close();
        }
    }
}

bool AppDelegate::anyWindowVisible() const
{
    // Tooltips and menus do not count. (The window type is compared whole:
    // its bits overlap, every window has the bit a tooltip's type starts
    // with.)
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && w->isWindow() && type != Qt::ToolTip && type != Qt::Popup)
            return true;
    }
    return false;
}

void AppDelegate::reopen()
{
    if (!anyWindowVisible()) {
        m_registry.ensureHome();
        return;
    }
    // A window is there, perhaps behind others: bring the active one forward.
    if (QWidget* w = QApplication::activeWindow()) {
        w->raise();
        w->activateWindow();
    }
}

void AppDelegate::openFromDock() { m_registry.openPanel(); }

void AppDelegate::handleMessage(const QJsonObject& message)
{
    // Never inside a modal prompt or a routing that is asking something:
    // that would route from a nested event loop.
    if (m_routing || QApplication::activeModalWidget()) {
        m_queued.append(message);
        if (m_queued.size() == 1) {
            auto* timer = new QTimer(this);
            timer->setInterval(200);
            connect(timer, &QTimer::timeout, this, [this, timer] {
                if (m_routing || QApplication::activeModalWidget())
                    return;
                timer->stop();
                timer->deleteLater();
                drainQueue();
            });
            timer->start();
        }
        return;
    }
    QStringList items;
    for (const QJsonValue& v : message.value(QLatin1String("args")).toArray())
        if (v.isString())
            items.append(v.toString());
    QStringList unreadable;
    for (const QJsonValue& v : message.value(QLatin1String("unreadable")).toArray())
        if (v.isString() && v.toString().startsWith(QLatin1Char('/')))
            unreadable.append(v.toString());
    const bool panel = message.value(QLatin1String("openPanel")).toBool();
    if (!items.isEmpty())
        openURLs(items);
    openNamed(unreadable);
    if (panel)
        openFromDock();
    if (items.isEmpty() && unreadable.isEmpty() && !panel)
        reopen();
}

void AppDelegate::drainQueue()
{
    const QList<QJsonObject> queued = std::exchange(m_queued, {});
    for (const QJsonObject& m : queued)
        handleMessage(m);
}

void AppDelegate::route(const QStringList& items)
{
    const bool outer = !m_routing;
    m_routing = true;
    // Pass 1: URLs of our scheme, compared as written.
    for (const QString& item : items) {
        if (rawScheme(item) != ourScheme)
            continue;
        if (m_services.familyTestHook(item))
            continue;
        const std::optional<FamilyRequest> request = m_services.parseFamilyRequest(item, ourScheme);
        if (request && familyActions.contains(request->yol))
            handleFamily(*request);
        else
            m_services.handleJobUrl(item);
    }
    // Pass 2: files, pictures apart.
    QStringList files;
    for (const QString& item : items) {
        if (const auto path = localFile(item))
            files.append(*path);
    }
    m_registry.openOrConvert(files);
    if (outer)
        m_routing = false;
}

void AppDelegate::handleFamily(const FamilyRequest& request)
{
    QStringList pdfs, images;
    for (const QString& f : request.dosyalar) {
        if (PDFOps::isPdfFile(f))
            pdfs.append(f);
        if (PDFOps::isImageFile(f))
            images.append(f);
    }
    if (request.yol == QLatin1String("pdf")) {
        if (!images.isEmpty())
            m_registry.showTool(ToolKind::imagesToPDF, nullptr, images);
        else
            m_registry.ensureHome();
    } else if (request.yol == QLatin1String("ac")) {
        if (!pdfs.isEmpty())
            m_registry.open(pdfs);
        else
            m_registry.ensureHome();
    } else {
        m_services.handleJobUrl(jobUrl(request.yol, request.dosyalar));
    }
}

QString AppDelegate::jobUrl(const QString& tur, const QStringList& paths)
{
    QString url = QStringLiteral("kivora://islem?tur=") + QString::fromLatin1(QUrl::toPercentEncoding(tur));
    for (const QString& p : paths)
        url += QStringLiteral("&dosya=") + QString::fromLatin1(QUrl::toPercentEncoding(p, "/+"));
    return url;
}
