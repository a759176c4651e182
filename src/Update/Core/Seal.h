#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The seal of a bundle: Contents/SEAL lists every entry under the bundle
// (but the seal's own two files), sorted by path, one per line after the
// header "kivora-seal-1":
//   f <mode> <sha256> <path>     a regular file
//   l <target> <path>            a symbolic link
//   d <mode> <path>              a folder
// with <mode> the permission bits in octal. Contents/SEAL.sig holds the
// Base64 of its Ed25519 signature under the feed key. A bundle passes only
// when the signature holds and the bundle lists exactly as sealed.
namespace Seal {

inline constexpr const char* header = "kivora-seal-1";

// The listing of `bundle` as it is on disk; none (and `error` set) for an
// entry the seal cannot hold (a device, a pipe, a name with a line feed) or
// an unreadable one.
std::optional<QByteArray> listing(const QString& bundle, QString* error = nullptr);

// Writes Contents/SEAL and Contents/SEAL.sig, signed with the private key
// in `keyPath` (release tooling).
bool seal(const QString& bundle, const QString& keyPath, QString* error = nullptr);

// Checks a bundle against its seal under the key given in Base64.
bool verify(const QString& bundle, const QByteArray& keyBase64, QString* error = nullptr);

}
