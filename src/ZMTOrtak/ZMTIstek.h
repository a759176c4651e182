#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// A family request as it arrives: the action word, the sender's slug and
// the files, parsed from a URL of our scheme.
struct ZMTIstek {
    QString yol;                   // the host, lower-cased; "" without one
    std::optional<QString> kaynak; // the first "kaynak" item's value, as sent
    QList<QUrl> dosyalar;          // file URLs of the existing absolute paths

    // The sender's display name, when "kaynak" names a registry row.
    std::optional<QString> kaynakAdi() const;

    bool operator==(const ZMTIstek&) const = default;

    // None without a scheme, for another scheme (compared lower-cased) and
    // for a URL that cannot be split. "dosya" values are kept when they start
    // with "/" and name something that exists (a file or a folder), in
    // order, repeats kept.
    static std::optional<ZMTIstek> parse(const QString& rawUrl, const QString& sema);
};
