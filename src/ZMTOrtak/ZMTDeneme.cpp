/*
 * Lets scripts drive the application by URL: isle() checks the host prefix, the test gates and the
 * command name in turn, then hands the query to one handler. Handlers picture windows, render an
 * action list, run an action or report on the family's applications. What the application
 * contributes (actions, window order, two openers) sits in function-local statics filled by the
 * setters; an unset one is skipped or counts as an empty list. Output leaves through writeFile(),
 * which checks the path itself even where a handler has already done so.
 */
#include "ZMTDeneme.h"

#include "ZMTBaglanti.h"
#include "ZMTMenuOgesi.h"
#include "ZMTMetin.h"
#include "ZMTPencere.h"
#include "ZMTUygulama.h"

#include "Platform/Defaults/Defaults.h"
#include "Platform/TestGate/TestGate.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QPixmap>
#include <QSaveFile>
#include <QUrlQuery>
#include <QWindow>

#include <algorithm>

namespace ZMTDeneme {

namespace {

// Returns a reference, so the setter and the handlers share one slot. Being made on first use, it
// can be set at any point of start-up. The three functions below work the same way.
std::function<QList<ZMTEylem>(const QList<QUrl>&)>& eylemSaglayici()
{
    static std::function<QList<ZMTEylem>(const QList<QUrl>&)> f;
    return f;
}

std::function<void()>& hakkinda()
{
    static std::function<void()> f;
    return f;
}

std::function<void()>& ayarlar()
{
    static std::function<void()> f;
    return f;
}

std::function<QList<QWidget*>()>& sira()
{
    static std::function<QList<QWidget*>()> f;
    return f;
}

// Where an output may be written: inside the test folder, never through a
// link; none otherwise.
std::optional<QString> allowed(const QString& path) { return TestGate::outputPath(path); }

// The host as written (QUrl lower-cases it): the text after "//" up to the
// path, query or fragment; none without "//".
std::optional<QString> rawHost(const QString& raw)
{
    const qsizetype colon = raw.indexOf(QLatin1Char(':'));
    if (colon <= 0 || raw.mid(colon + 1, 2) != QLatin1String("//"))
        return std::nullopt;
    const qsizetype start = colon + 3;
    qsizetype end = start;
    while (end < raw.size() && raw[end] != QLatin1Char('/') && raw[end] != QLatin1Char('?') &&
           raw[end] != QLatin1Char('#'))
        ++end;
    QString host = raw.mid(start, end - start);
    // No user or port part belongs to a command.
    if (host.isEmpty())
        return std::nullopt;
    return host;
}

// The first occurrence's value; none when it has no value or an empty one.
std::optional<QString> first(const QUrlQuery& q, const QString& name)
{
    const QStringList values = q.allQueryItemValues(name, QUrl::FullyDecoded);
    // Only the first occurrence counts: when it is empty, a later one with a value is not used
    // instead.
    if (values.isEmpty() || values.first().isEmpty())
        return std::nullopt;
    return values.first();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    const auto target = allowed(path);
    // Empty data counts as failure, so a picture that png() could not make never replaces an
    // existing file.
    if (!target || data.isEmpty())
        return false;
    // Written beside the target and renamed over it: a link put in its
    // place since the check is replaced, never followed.
    QSaveFile f(*target);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Returning without commit() discards the temporary file and leaves the old target as it was.
    if (f.write(data) != data.size())
        return false;
    return f.commit();
}

QByteArray png(const QPixmap& pixmap)
{
    QByteArray data;
    QBuffer buffer(&data);
    // The format is named because a buffer has no file extension to derive it from.
    if (pixmap.isNull() || !buffer.open(QIODevice::WriteOnly) || !pixmap.save(&buffer, "PNG"))
        return {};
    return data;
}

bool isAppWindow(const QWidget* w)
{
    // Tooltips and popups are top-level widgets too; without this test an open menu could be
    // pictured as a window.
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && w->isVisible() && type != Qt::ToolTip && type != Qt::Popup;
}

// Visible application windows in the order they were made.
QList<QWidget*> windowsInOrder()
{
    QList<QWidget*> widgets;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (isAppWindow(w))
            widgets.append(w);
    const QList<QWindow*> order = QGuiApplication::topLevelWindows();
    // topLevelWidgets() promises no order, so the widgets are sorted by where their window handle
    // stands in `order`. A widget without a handle gets index -1 and sorts first.
    std::stable_sort(widgets.begin(), widgets.end(), [&order](QWidget* a, QWidget* b) {
        return order.indexOf(a->windowHandle()) < order.indexOf(b->windowHandle());
    });
    return widgets;
}

QList<QWidget*> frontToBack()
{
    // The application's own order first (its activation history), then
    // the active window and the other windows, newest first.
    QList<QWidget*> out = sira() ? sira()() : QList<QWidget*>{};
    if (QWidget* active = QApplication::activeWindow(); active && !out.contains(active))
        out.append(active);
    QList<QWidget*> rest = windowsInOrder();
    std::reverse(rest.begin(), rest.end());
    for (QWidget* w : rest)
        if (!out.contains(w))
            out.append(w);
    return out;
}

QString title(const QWidget* w)
{
    QString t = w->windowTitle();
    // "[*]" is Qt's placeholder for the modified marker and is not part of the visible title.
    t.remove(QLatin1String("[*]"));
    return t;
}

// "cikti" without its extension.
QString stem(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // The extra 1 is the dot: "a/out.png" has 9 characters and a suffix of 3, so the first 5
    // remain, "a/out".
    return suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
}

void calistir(const QUrlQuery& q, const QList<QUrl>& files)
{
    const auto id = first(q, QStringLiteral("eylem"));
    if (!id)
        return;
    // An id that matches no action does nothing, yet isle() still reports the URL as taken.
    for (const ZMTEylem& e : ZMTEylem::hepsi()) {
        if (e.id() != *id)
            continue;
        // Sent when ready, else the panel that says why not.
        ZMTBaglanti::calistir(e, files);
        return;
    }
}

void liste(const QUrlQuery& q, const QList<QUrl>& files)
{
    const QList<ZMTEylem> actions = eylemSaglayici() ? eylemSaglayici()(files) : QList<ZMTEylem>{};
    const auto out = first(q, QStringLiteral("cikti"));
    // Tested before the list is built, so a refused path costs no rendering.
    if (!out || !allowed(*out))
        return;
    ZMTEylemListesi list(actions, files);
    list.setLayoutDirection(ZMTMetin::sagdanSola() ? Qt::RightToLeft : Qt::LeftToRight);
    // The list is never shown, so the styling and layout that showing would trigger are forced
    // here; adjustSize() needs both to find the right size.
    list.ensurePolished();
    list.layout()->activate();
    list.adjustSize();
    writeFile(*out, png(list.grab()));
}

void cizHepsi(const QUrlQuery& q)
{
    const auto out = first(q, QStringLiteral("cikti"));
    if (!out || !allowed(*out))
        return;
    const QString base = stem(*out);
    const QString index = base + QStringLiteral(".json");
    if (!allowed(index))
        return;
    QJsonArray entries;
    int n = 0;
    for (QWidget* w : windowsInOrder()) {
        // Windows up to and including 120 wide are left out, as in ciz(). They do not use up a
        // number, so the numbering has no gaps.
        if (w->width() <= 120)
            continue;
        // With "out.png" as "cikti" the pictures are "out.0.png", "out.1.png" and so on, and the
        // index is "out.json".
        const QString picture = base + QLatin1Char('.') + QString::number(n) + QStringLiteral(".png");
        pencereCiz(w, picture);
        entries.append(QJsonObject{{QStringLiteral("n"), n},
                                   {QStringLiteral("baslik"), title(w)},
                                   {QStringLiteral("sinif"), QString::fromLatin1(w->metaObject()->className())},
                                   {QStringLiteral("png"), QFileInfo(picture).fileName()}});
        ++n;
    }
    // Written last, so by the time this index is in place every picture it lists has been
    // attempted.
    writeFile(index,
              QJsonDocument(QJsonObject{{QStringLiteral("pencereler"), entries}}).toJson(QJsonDocument::Indented));
}

void ciz(const QUrlQuery& q)
{
    QWidget* target = nullptr;
    // An absent "neresi" compares unequal to "panel" and so falls through to the frontmost window.
    if (first(q, QStringLiteral("neresi")) == QStringLiteral("panel")) {
        target = ZMTPencere::mevcut();
    } else {
        for (QWidget* w : frontToBack()) {
            if (w && isAppWindow(w) && w->width() > 120) {
                target = w;
                break;
            }
        }
    }
    if (!target)
        return;
    const auto out = first(q, QStringLiteral("cikti"));
    if (!out)
        return;
    pencereCiz(target, *out);
}

void durum(const QUrlQuery& q)
{
    QJsonObject apps;
    for (const ZMTUygulama& a : ZMTUygulama::hepsi()) {
        const auto version = ZMTBaglanti::surum(a);
        // An unknown version is written as JSON null, so the "surum" key is present for each
        // application.
        apps.insert(a.slug, QJsonObject{{QStringLiteral("kurulu"), ZMTBaglanti::kurulu(a)},
                                        {QStringLiteral("surum"), version ? QJsonValue(*version) : QJsonValue()}});
    }
    const auto out = first(q, QStringLiteral("cikti"));
    if (!out)
        return;
    const QJsonObject state{{QStringLiteral("soran"), ZMTBaglanti::buUygulama()},
                            {QStringLiteral("uygulamalar"), apps}};
    writeFile(*out, QJsonDocument(state).toJson(QJsonDocument::Indented));
}

} // namespace

bool acik() { return Defaults::shared().boolean(QStringLiteral("testModu")); }

void setEylemler(std::function<QList<ZMTEylem>(const QList<QUrl>&)> f) { eylemSaglayici() = std::move(f); }

void setHakkindaAcici(std::function<void()> f) { hakkinda() = std::move(f); }

void setAyarlarAcici(std::function<void()> f) { ayarlar() = std::move(f); }

void setPencereSirasi(std::function<QList<QWidget*>()> f) { sira() = std::move(f); }

bool isle(const QString& rawUrl)
{
    const auto host = rawHost(rawUrl);
    // False tells the caller to route the URL elsewhere. That also holds for "zmt-" hosts while
    // either test gate below is closed.
    if (!host || !host->startsWith(QLatin1String("zmt-")))
        return false;
    if (!acik() || !TestGate::active())
        return false;
    const QUrl url(rawUrl, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    static const QStringList commands = {QStringLiteral("zmt-calistir"),  QStringLiteral("zmt-liste"),
                                         QStringLiteral("zmt-ciz-hepsi"), QStringLiteral("zmt-ciz"),
                                         QStringLiteral("zmt-hakkinda"),  QStringLiteral("zmt-ayarlar"),
                                         QStringLiteral("zmt-durum")};
    // The match is exact and case-sensitive, since rawHost() keeps the host as written: "zmt-Ciz"
    // is refused.
    if (!commands.contains(*host))
        return false;
    const QUrlQuery q(url);
    QList<QUrl> files;
    // "dosya" may be repeated; the files keep the order they have in the query.
    for (const QString& p : q.allQueryItemValues(QStringLiteral("dosya"), QUrl::FullyDecoded))
        if (!p.isNull())
            files.append(QUrl::fromLocalFile(p));

    if (*host == QLatin1String("zmt-calistir"))
        calistir(q, files);
    else if (*host == QLatin1String("zmt-liste"))
        liste(q, files);
    else if (*host == QLatin1String("zmt-ciz-hepsi"))
        cizHepsi(q);
    else if (*host == QLatin1String("zmt-ciz"))
        ciz(q);
    else if (*host == QLatin1String("zmt-hakkinda")) {
        if (hakkinda())
            hakkinda()();
    } else if (*host == QLatin1String("zmt-ayarlar")) {
        if (ayarlar())
            ayarlar()();
    } else if (*host == QLatin1String("zmt-durum"))
        durum(q);
    return true;
}

bool pencereCiz(QWidget* window, const QString& path)
{
    // Checked before grabbing so that a refused path draws nothing; writeFile() checks again right
    // before writing.
    if (!window || !allowed(path))
        return false;
    // The client area only: the frame belongs to the window manager.
    const QByteArray data = png(window->grab());
    if (data.isEmpty())
        return false;
    return writeFile(path, data);
}

} // namespace ZMTDeneme
