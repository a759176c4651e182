/*
 * Turns a raw URL string into a request value, refusing a URL that does not fit the scheme and
 * dropping file items that do not qualify. parse() builds the value, and kaynakAdi() looks its
 * sender up in the registry when asked.
 */
#include "ZMTIstek.h"

#include "ZMTUygulama.h"

#include <QFileInfo>
#include <QUrlQuery>

std::optional<QString> ZMTIstek::kaynakAdi() const
{
    if (!kaynak)
        return std::nullopt;
    // A sender without a registry row also gives nullopt, so code that must tell "unknown" from
    // "not sent" reads kaynak itself.
    if (const auto row = ZMTUygulama::bul(*kaynak))
        return row->ad;
    return std::nullopt;
}

std::optional<ZMTIstek> ZMTIstek::parse(const QString& rawUrl, const QString& sema)
{
    const QUrl url(rawUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    if (url.scheme().toLower() != sema.toLower())
        return std::nullopt;
    ZMTIstek r;
    r.yol = url.host().toLower();
    const QUrlQuery query(url);
    // FullyDecoded tells "kaynak" (a null value) from "kaynak=" (empty) and
    // keeps "+" as "+".
    const QStringList senders = query.allQueryItemValues(QStringLiteral("kaynak"), QUrl::FullyDecoded);
    if (!senders.isEmpty() && !senders.first().isNull())
        r.kaynak = senders.first();
    for (const QString& path : query.allQueryItemValues(QStringLiteral("dosya"), QUrl::FullyDecoded)) {
        if (path.isNull() || !path.startsWith(QLatin1Char('/')))
            continue;
        if (QFileInfo::exists(path))
            r.dosyalar.append(QUrl::fromLocalFile(path));
    }
    return r;
}
