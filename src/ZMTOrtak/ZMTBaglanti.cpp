#include "ZMTBaglanti.h"

#include "ZMTPencere.h"
#include "ZMTWorkspace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QUrlQuery>

namespace ZMTBaglanti {

namespace {

QString& stored()
{
    static QString slug;
    return slug;
}

bool isSelf(const ZMTUygulama& hedef)
{
    const QString own = QGuiApplication::desktopFileName();
    return !own.isEmpty() && own == hedef.bundleID;
}

} // namespace

QString buUygulama()
{
    if (!stored().isEmpty())
        return stored();
    for (const ZMTUygulama& a : ZMTUygulama::hepsi())
        if (isSelf(a))
            return a.slug;
    return {};
}

void setBuUygulama(const QString& slug) { stored() = slug; }

namespace {

// Where the entry of `hedef` is; none for this application itself, which
// is asked nothing of the desktop.
std::optional<QString> konum(const ZMTUygulama& hedef)
{
    if (isSelf(hedef))
        return std::nullopt;
    return ZMTWorkspace::instance().konum(hedef.bundleID);
}

// surum() with the entry already found at `path`.
std::optional<QString> surumAt(const ZMTUygulama& hedef, const std::optional<QString>& path)
{
    if (isSelf(hedef)) {
        const QString v = QCoreApplication::applicationVersion();
        return v.isEmpty() ? std::nullopt : std::optional<QString>(v);
    }
    if (!path)
        return std::nullopt;
    return ZMTWorkspace::instance().surum(*path);
}

// durum() with the target's entry already found at `path`.
Durum durumAt(const ZMTEylem& eylem, const std::optional<QString>& path)
{
    if (!isSelf(eylem.hedef) && !path)
        return Durum::kuruluDegil;
    if (eylem.enAzSurum) {
        const auto installed = surumAt(eylem.hedef, path);
        if (installed && surumKarsilastir(*installed, *eylem.enAzSurum) < 0)
            return Durum::eskiSurum;
    }
    return Durum::hazir;
}

// gonder() with the target's entry already found at `path`.
bool gonderAt(const ZMTUygulama& hedef, const QString& yol, const QList<QUrl>& dosyalar,
              const std::optional<QString>& path)
{
    const auto url = adres(hedef, yol, dosyalar);
    if (!url)
        return false;
    ZMTWorkspace& ws = ZMTWorkspace::instance();
    if (path) {
        // Not waited for: the target's own failure is not observed.
        ws.acUygulamaIle(*path, *url);
        return true;
    }
    return ws.acVarsayilan(*url);
}

} // namespace

bool kurulu(const ZMTUygulama& hedef) { return isSelf(hedef) || konum(hedef).has_value(); }

std::optional<QString> surum(const ZMTUygulama& hedef) { return surumAt(hedef, konum(hedef)); }

Durum durum(const ZMTEylem& eylem) { return durumAt(eylem, konum(eylem.hedef)); }

std::optional<QUrl> adres(const ZMTUygulama& hedef, const QString& yol, const QList<QUrl>& dosyalar)
{
    // Every name and value percent-encoded by us: a "+" left raw would read
    // as a space to a form decoder, and QUrlQuery would decode "%41" into
    // "A" on the way in.
    auto item = [](const QString& name, const QString& value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=') +
               QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    QStringList items;
    const QString sender = buUygulama();
    if (!sender.isEmpty())
        items.append(item(QStringLiteral("kaynak"), sender));
    for (const QUrl& f : dosyalar)
        items.append(item(QStringLiteral("dosya"), f.isLocalFile() ? f.toLocalFile() : f.path()));
    QUrl url;
    url.setScheme(hedef.sema);
    url.setHost(yol, QUrl::StrictMode);
    if (!items.isEmpty())
        url.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool gonder(const ZMTUygulama& hedef, const QString& yol, const QList<QUrl>& dosyalar)
{
    return gonderAt(hedef, yol, dosyalar, ZMTWorkspace::instance().konum(hedef.bundleID));
}

void calistir(const ZMTEylem& eylem, const QList<QUrl>& dosyalar)
{
    // The target's entry is looked up once for the whole action.
    const std::optional<QString> path = ZMTWorkspace::instance().konum(eylem.hedef.bundleID);
    switch (durumAt(eylem, path)) {
    case Durum::hazir: gonderAt(eylem.hedef, eylem.yol, dosyalar, path); break;
    case Durum::kuruluDegil: ZMTPencere::goster({ZMTEkran::kuruluDegil, eylem.hedef}); break;
    case Durum::eskiSurum: ZMTPencere::goster({ZMTEkran::eskiSurum, eylem.hedef}); break;
    }
}

void ac(const ZMTUygulama& hedef)
{
    ZMTWorkspace& ws = ZMTWorkspace::instance();
    if (const auto path = ws.konum(hedef.bundleID)) {
        ws.uygulamaAc(*path);
        return;
    }
    ZMTPencere::goster({ZMTEkran::kuruluDegil, hedef});
}

int surumKarsilastir(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = a[i].isDigit() && a[i].unicode() < 128;
        const bool db = b[j].isDigit() && b[j].unicode() < 128;
        if (da && db) {
            // Runs of digits by value, without converting them (no overflow):
            // leading zeros off, then the longer run is larger, then digit by
            // digit.
            qsizetype ea = i, eb = j;
            while (ea < a.size() && a[ea].isDigit() && a[ea].unicode() < 128)
                ++ea;
            while (eb < b.size() && b[eb].isDigit() && b[eb].unicode() < 128)
                ++eb;
            qsizetype sa = i, sb = j;
            while (sa + 1 < ea && a[sa] == QLatin1Char('0'))
                ++sa;
            while (sb + 1 < eb && b[sb] == QLatin1Char('0'))
                ++sb;
            if (ea - sa != eb - sb)
                return ea - sa < eb - sb ? -1 : 1;
            for (qsizetype k = 0; k < ea - sa; ++k)
                if (a[sa + k] != b[sb + k])
                    return a[sa + k] < b[sb + k] ? -1 : 1;
            i = ea;
            j = eb;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

} // namespace ZMTBaglanti
