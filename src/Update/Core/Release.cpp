/*
 * Reads a release record from JSON, checks its signature, compares versions and decides which
 * addresses may be fetched. Decoding and verification are separate steps: decodeRelease() checks
 * only the shape of the record, and verify() rebuilds the signed text from the decoded fields and
 * tests it against the stored key. That key is the one piece of state here that can change. A feed
 * address from the defaults has to pass allowed(), otherwise the built-in address is used.
 */
#include "Release.h"

#include "Platform/Bundle/MainBundle.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Defaults/Defaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace UpdateFeed {

namespace {

// Shared by builtInKey() and setBuiltInKey() without a lock. The seal check reads it on a worker
// thread, so a replacement key has to be set before an install starts.
QByteArray& keyStore()
{
    static QByteArray key(KIVORA_FEED_PUBKEY);
    return key;
}

// A JSON number the parser read as an integer of the signed 64-bit range
// (a fraction, an exponent or a value beyond 2^63 comes back as a double).
std::optional<qint64> exactInteger(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const QVariant var = v.toVariant();
    if (var.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return var.toLongLong();
}

std::optional<qint64> piece(QStringView text)
{
    // A plus sign is allowed before the digits, where Strict::integer()
    // allows none.
    if (text.startsWith(QLatin1Char('+'))) {
        text = text.mid(1);
        // Needed because the plus is already cut off: "+-5" would otherwise reach
        // Strict::integer() as "-5".
        if (text.startsWith(QLatin1Char('-')))
            return std::nullopt;
    }
    return Strict::integer(text.toString());
}

} // namespace

std::optional<Release> decodeRelease(const QByteArray& json)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    Release r;
    // An absent key gives an undefined value and a JSON null is not a string either, so both fail
    // here. An empty string passes.
    const auto required = [&o](const char* key, QString& out) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString())
            return false;
        out = v.toString();
        return true;
    };
    if (!required("surum", r.surum) || !required("adres", r.adres) || !required("sha256", r.sha256) ||
        !required("imza", r.imza))
        return std::nullopt;
    const QJsonValue boyut = o.value(QLatin1String("boyut"));
    // Absent and null both leave the optional empty. A value of another type rejects the whole
    // record, not just this field.
    if (!boyut.isUndefined() && !boyut.isNull()) {
        const auto n = exactInteger(boyut);
        if (!n)
            return std::nullopt;
        r.boyut = *n;
    }
    const QJsonValue tarih = o.value(QLatin1String("tarih"));
    if (!tarih.isUndefined() && !tarih.isNull()) {
        if (!tarih.isString())
            return std::nullopt;
        r.tarih = tarih.toString();
    }
    const QJsonValue notlar = o.value(QLatin1String("notlar"));
    if (!notlar.isUndefined() && !notlar.isNull()) {
        if (!notlar.isArray())
            return std::nullopt;
        for (const QJsonValue& n : notlar.toArray()) {
            if (!n.isString())
                return std::nullopt;
            r.notlar.append(n.toString());
        }
    }
    return r;
}

QByteArray signedMessage(const Release& r)
{
    // Signatures cover these exact bytes, with no line feed at the end. A change of order,
    // separator or encoding makes the existing ones fail.
    return r.surum.toUtf8() + '\n' + r.adres.toUtf8() + '\n' + r.sha256.toUtf8();
}

QByteArray builtInKey() { return keyStore(); }

void setBuiltInKey(const QByteArray& keyBase64) { keyStore() = keyBase64; }

bool verify(const Release& r) { return verifyWithKey(r, builtInKey()); }

bool verifyWithKey(const Release& r, const QByteArray& keyBase64)
{
    const auto key = Crypto::strictBase64(keyBase64);
    // An Ed25519 public key is 32 bytes, which in Base64 is 43 characters and one "=".
    if (!key || key->size() != 32)
        return false;
    const auto sig = Crypto::strictBase64(r.imza.toLatin1());
    if (!sig)
        return false;
    return Crypto::verifyEd25519(*key, signedMessage(r), *sig);
}

int compare(const QString& a, const QString& b)
{
    const auto numbers = [](const QString& s) {
        QList<qint64> out;
        for (const QStringView p : QStringView(s).split(QLatin1Char('.'), Qt::SkipEmptyParts))
            out.append(piece(p).value_or(0));
        return out;
    };
    const QList<qint64> x = numbers(a);
    const QList<qint64> y = numbers(b);
    // The shorter list counts as padded with zeros, so "2.4" and "2.4.0" give 0. Pieces compare as
    // numbers: "2.10" against "2.9" gives 1, where text order would say the opposite.
    for (qsizetype i = 0; i < qMax(x.size(), y.size()); ++i) {
        const qint64 u = i < x.size() ? x[i] : 0;
        const qint64 v = i < y.size() ? y[i] : 0;
        if (u != v)
            return u < v ? -1 : 1;
    }
    return 0;
}

bool allowed(const QString& rawUrl)
{
    const QUrl url(rawUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    const qsizetype colon = rawUrl.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    const QStringView scheme = QStringView(rawUrl).left(colon);
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    // The raw authority: after "//", up to the first "/", "?" or "#";
    // without userinfo and port it must read exactly 127.0.0.1.
    QStringView rest = QStringView(rawUrl).mid(colon + 1);
    if (!rest.startsWith(QLatin1String("//")))
        return false;
    rest = rest.mid(2);
    qsizetype end = rest.size();
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = rest.indexOf(c);
        if (at >= 0 && at < end)
            end = at;
    }
    QStringView authority = rest.left(end);
    if (const qsizetype at = authority.lastIndexOf(QLatin1Char('@')); at >= 0)
        authority = authority.mid(at + 1);
    if (const qsizetype port = authority.lastIndexOf(QLatin1Char(':')); port >= 0)
        authority = authority.left(port);
    return authority == QLatin1String("127.0.0.1");
}

QUrl defaultFeed()
{
    static const QUrl url(QStringLiteral(KIVORA_FEED_URL), QUrl::StrictMode);
    return url;
}

QUrl feedURL() { return feedURL(Defaults::shared()); }

QUrl feedURL(const Defaults& defaults)
{
    const QVariant v = defaults.value(QStringLiteral("guncellemeAdresi"));
    if (v.typeId() == QMetaType::QString) {
        const QString raw = v.toString();
        const QUrl url(raw, QUrl::StrictMode);
        if (url.isValid() && allowed(raw))
            return url;
    }
    return defaultFeed();
}

QString currentVersion()
{
    const QVariant v = MainBundle::info().value(QStringLiteral("CFBundleShortVersionString"));
    // Against "0", compare() finds a release such as "2.4.1" newer, so a bundle without a readable
    // version is still offered updates.
    return v.typeId() == QMetaType::QString ? v.toString() : QStringLiteral("0");
}

}
