#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The few cryptographic operations the application needs, on OpenSSL:
// Ed25519 signatures over raw 32-byte keys, SHA-256 of files, and a strict
// Base64 decoder (Qt's accepts missing padding and non-canonical tails).
namespace Crypto {

// Standard alphabet, "=" padding, no whitespace: the length a multiple of 4,
// at most two trailing "=", and re-encoding the result gives the text back.
std::optional<QByteArray> strictBase64(const QByteArray& text);

// True only when `signature` (exactly 64 bytes) is a valid Ed25519
// signature of `message` under the raw 32-byte `publicKey`.
bool verifyEd25519(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature);

// Signs `message` with the Ed25519 private key in the PEM file `keyPath`;
// none (and `error` set) when the key cannot be read or is not Ed25519.
std::optional<QByteArray> signEd25519(const QString& keyPath, const QByteArray& message, QString* error = nullptr);
// The raw 32-byte public key of the private key in `keyPath`.
std::optional<QByteArray> publicKeyOf(const QString& keyPath, QString* error = nullptr);

// SHA-256 of a file as 64 lower-case hexadecimal digits, read through a
// memory map; none (and `error` set to the file's error text) on failure.
std::optional<QByteArray> sha256File(const QString& path, QString* error = nullptr);

}
