#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class Defaults;

// The signed release feed: one JSON object naming the newest version, its
// archive, the archive's SHA-256 and an Ed25519 signature over those three.
namespace UpdateFeed {

struct Release {
    QString surum;                // version, "2.4.1"
    QString adres;                // the archive's address
    QString sha256;               // hex digest of the archive, as received
    std::optional<qint64> boyut;  // announced size in bytes
    std::optional<QString> tarih; // release date, carried as text
    QStringList notlar;           // release notes, one per line
    QString imza;                 // Base64 of the 64-byte signature
    bool operator==(const Release&) const = default;
};

// Strict decoding: a top-level object, exact keys, the required ones present
// and of their type, null optionals absent, boyut an integral JSON number in
// the signed 64-bit range, notes strings only; other keys are ignored.
std::optional<Release> decodeRelease(const QByteArray& json);

// surum + LF + adres + LF + sha256 as UTF-8, exactly as received.
QByteArray signedMessage(const Release& r);
// The signature under the built-in key.
bool verify(const Release& r);
// The signature under a key given as 44 characters of Base64 (decoded on
// every call; a malformed key verifies nothing).
bool verifyWithKey(const Release& r, const QByteArray& keyBase64);
// The key verify() uses: the build's, unless the test variant put its own.
QByteArray builtInKey();
void setBuiltInKey(const QByteArray& keyBase64);

// -1, 0 or 1: dot-separated numbers compared position by position, empty
// pieces dropped, a piece that is not [+-]?[0-9]+ (or overflows) as 0.
int compare(const QString& a, const QString& b);

// Whether the application fetches from this address: the scheme (the raw
// text before the first ":") exactly "https", or exactly "http" with the
// raw host exactly "127.0.0.1"; and the text parses as a URL.
bool allowed(const QString& rawUrl);

// The feed on the maker's site (a build setting).
QUrl defaultFeed();
// The feed to fetch now: "guncellemeAdresi" when set and allowed, else the
// default; read afresh on every call.
QUrl feedURL();
QUrl feedURL(const Defaults& defaults);
// CFBundleShortVersionString of the running bundle, else "0".
QString currentVersion();

}
