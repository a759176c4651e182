/*
 * Wraps OpenSSL's EVP calls and Qt's hashing in functions that keep no state between calls and
 * report failure through their return value. Signing and deriving a public key both load the key
 * through readPrivateKey(), so they share its type check and error texts. OpenSSL objects are held
 * by owning pointers, which release them on every early return.
 */
#include "Crypto.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <memory>

namespace Crypto {

namespace {

// Stateless deleters, so the owning pointers need no stored function pointer.
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

Pkey readPrivateKey(const QString& keyPath, QString* error)
{
    QFile f(keyPath);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return nullptr;
    }
    const QByteArray pem = f.readAll();
    // The memory BIO reads straight from `pem` without copying, so `pem` must outlive it; being
    // declared first, it is destroyed last.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
    Pkey key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    // PEM can hold other key types, such as RSA, which parse without error and are turned away
    // here.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) {
        if (error)
            *error = QStringLiteral("not an Ed25519 private key: %1").arg(keyPath);
        return nullptr;
    }
    return key;
}

} // namespace

// Empty text passes each check and yields an empty array, not none.
std::optional<QByteArray> strictBase64(const QByteArray& text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    qsizetype pad = 0;
    while (pad < text.size() && text.at(text.size() - 1 - pad) == '=')
        ++pad;
    // More than two "=" can't end a valid group: "====" stops here. One in the middle fails the
    // alphabet check below.
    if (pad > 2)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size() - pad; ++i)
        if (!isBase64Char(text.at(i)))
            return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    // Catches unused trailing bits that are not zero: "Zh==" decodes to "f", but "f" encodes as
    // "Zg==", so it is refused.
    if (decoded.decoded.toBase64() != text)
        return std::nullopt;
    return decoded.decoded;
}

bool verifyEd25519(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature)
{
    // Must come before the key is built, because the call below is told to read 32 bytes whatever
    // the array holds.
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(publicKey.constData()), 32));
    if (!key)
        return false;
    MdCtx ctx(EVP_MD_CTX_new());
    // No digest is named: Ed25519 does its own hashing, and OpenSSL requires a null digest for it.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only 1 means a valid signature; a mismatch gives 0 and other errors may be negative, so
    // testing for non-zero would accept failures.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char*>(message.constData()),
                            size_t(message.size())) == 1;
}

std::optional<QByteArray> signEd25519(const QString& keyPath, const QByteArray& message, QString* error)
{
    Pkey key = readPrivateKey(keyPath, error);
    if (!key)
        return std::nullopt;
    MdCtx ctx(EVP_MD_CTX_new());
    QByteArray sig(64, '\0');
    // Goes in as the room in `sig` and comes back as the bytes written, hence the check against 64
    // afterwards.
    size_t len = size_t(sig.size());
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &len,
                       reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size())) != 1 ||
        len != 64) {
        if (error)
            *error = QStringLiteral("signing failed");
        return std::nullopt;
    }
    return sig;
}

std::optional<QByteArray> publicKeyOf(const QString& keyPath, QString* error)
{
    Pkey key = readPrivateKey(keyPath, error);
    if (!key)
        return std::nullopt;
    QByteArray raw(32, '\0');
    // Likewise the buffer size going in and the key length coming out.
    size_t len = 32;
    if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(raw.data()), &len) != 1 || len != 32)
        return std::nullopt;
    return raw;
}

std::optional<QByteArray> sha256File(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint64 size = f.size();
    // Mapped a window at a time, so a large file is never copied whole.
    constexpr qint64 window = qint64(64) << 20;
    // A 150 MiB file is hashed as windows of 64, 64 and 22 MiB. An empty file skips the loop, so
    // nothing of zero length is mapped, and gives the digest of empty input.
    for (qint64 at = 0; at < size; at += window) {
        const qint64 n = qMin(window, size - at);
        uchar* p = f.map(at, n);
        if (!p) {
            if (error)
                *error = f.errorString();
            return std::nullopt;
        }
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(p), n));
        // Released before the next window, so at most one is mapped at a time.
        f.unmap(p);
    }
    return hash.result().toHex();
}

}
