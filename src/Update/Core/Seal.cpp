/*
 * Turns a bundle on disk into a canonical text, signs that text, and later checks a bundle by
 * producing the text again. seal() and verify() both rely on listing(), so a change to its line
 * format, order or skipped paths makes seals already written fail. listing() runs a recursive walk
 * and sorts what it collected; nothing is kept between calls. Failures come back as an empty
 * optional or false, with the reason in the optional error argument.
 */
#include "Seal.h"

#include "Platform/Crypto/Crypto.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Seal {

namespace {

// 16,777,216 bytes (16 MiB), the largest seal verify() will read into memory.
constexpr qint64 kMaxSeal = qint64(16) << 20;

const QByteArray kSealPath = "Contents/SEAL";
const QByteArray kSigPath = "Contents/SEAL.sig";

// Collects one line per entry, depth first. When visit() returns false, `error` holds the reason
// and `lines` is only partly filled, so listing() drops it.
struct Walk {
    QByteArray root;
    QList<std::pair<QByteArray, QByteArray>> lines; // (path, line)
    QString error;

    bool visit(const QByteArray& rel)
    {
        const QByteArray dirPath = rel.isEmpty() ? root : root + '/' + rel;
        DIR* dir = ::opendir(dirPath.constData());
        if (!dir) {
            error =
                QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(": ") + QString::fromLocal8Bit(dirPath);
            return false;
        }
        // All names are read and the folder closed before the walk goes deeper, so a deep tree
        // does not hold one open descriptor per level.
        QList<QByteArray> names;
        while (dirent* e = ::readdir(dir)) {
            const QByteArray name(e->d_name);
            if (name == "." || name == "..")
                continue;
            names.append(name);
        }
        ::closedir(dir);
        for (const QByteArray& name : names) {
            const QByteArray path = rel.isEmpty() ? name : rel + '/' + name;
            // The seal cannot contain its own digest or signature. Only these two exact paths are
            // left out; a file called SEAL in another folder is listed like the rest.
            if (path == kSealPath || path == kSigPath)
                continue;
            // Each entry is one line, so a line break in a name could make one entry read as two.
            if (path.contains('\n') || path.contains('\r')) {
                error = QStringLiteral("a name holds a line break: ") + QString::fromLocal8Bit(path);
                return false;
            }
            const QByteArray full = root + '/' + path;
            struct stat st {};
            // lstat() describes a link itself, so a link is recorded by its target text and a link
            // to a folder is not walked.
            if (::lstat(full.constData(), &st) != 0) {
                error =
                    QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(": ") + QString::fromLocal8Bit(full);
                return false;
            }
            // Permission bits as four octal digits: 0100644 gives "0644". They are part of the
            // seal, so unpacking has to restore them or verify() finds a difference.
            const QByteArray mode = QByteArray::number(st.st_mode & 07777, 8).rightJustified(4, '0');
            if (S_ISREG(st.st_mode)) {
                QString err;
                const auto digest = Crypto::sha256File(QString::fromLocal8Bit(full), &err);
                if (!digest) {
                    error = err;
                    return false;
                }
                lines.append({path, "f " + mode + ' ' + *digest + ' ' + path});
            } else if (S_ISLNK(st.st_mode)) {
                QByteArray target(4096, '\0');
                const ssize_t n = ::readlink(full.constData(), target.data(), size_t(target.size()));
                // readlink() cuts a long target without reporting it. A completely filled buffer
                // may therefore be a cut one and counts as a failure.
                if (n < 0 || n >= target.size()) {
                    error = QStringLiteral("unreadable link: ") + QString::fromLocal8Bit(full);
                    return false;
                }
                target.truncate(n);
                // The target stands before the path with a space between them, so a space inside
                // it would blur where the path begins. Paths may hold spaces because they come
                // last.
                if (target.contains('\n') || target.contains(' ')) {
                    error = QStringLiteral("a link target the seal cannot hold: ") + QString::fromLocal8Bit(full);
                    return false;
                }
                lines.append({path, "l " + target + ' ' + path});
            } else if (S_ISDIR(st.st_mode)) {
                lines.append({path, "d " + mode + ' ' + path});
                if (!visit(path))
                    return false;
            } else {
                error = QStringLiteral("neither file, folder nor link: ") + QString::fromLocal8Bit(full);
                return false;
            }
        }
        return true;
    }
};

} // namespace

std::optional<QByteArray> listing(const QString& bundle, QString* error)
{
    Walk w;
    w.root = QFile::encodeName(QDir::cleanPath(bundle));
    if (!w.visit({})) {
        if (error)
            *error = w.error;
        return std::nullopt;
    }
    // readdir() promises no order, so sorting makes the text repeatable. Paths compare by byte,
    // whatever the locale: "a-b" comes before "a/b", because "-" is 0x2D and "/" is 0x2F.
    std::sort(w.lines.begin(), w.lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray out = QByteArray(header) + '\n';
    for (const auto& l : w.lines)
        out += l.second + '\n';
    return out;
}

bool seal(const QString& bundle, const QString& keyPath, QString* error)
{
    const auto text = listing(bundle, error);
    if (!text)
        return false;
    const auto sig = Crypto::signEd25519(keyPath, *text, error);
    if (!sig)
        return false;
    // QSaveFile puts the new file in place only at commit(), so a failed write leaves an earlier
    // seal file as it was.
    const auto write = [error](const QString& path, const QByteArray& data) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
            if (error)
                *error = f.errorString();
            return false;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        return true;
    };
    const QString contents = QDir::cleanPath(bundle) + QStringLiteral("/Contents/");
    return write(contents + QStringLiteral("SEAL"), *text) &&
           write(contents + QStringLiteral("SEAL.sig"), sig->toBase64());
}

bool verify(const QString& bundle, const QByteArray& keyBase64, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString contents = QDir::cleanPath(bundle) + QStringLiteral("/Contents/");
    // The seal's files must be plain files, not links into the bundle.
    for (const char* name : {"SEAL", "SEAL.sig"}) {
        struct stat st {};
        if (::lstat(QFile::encodeName(contents + QLatin1String(name)).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return fail(QStringLiteral("no seal"));
    }
    QFile sealFile(contents + QStringLiteral("SEAL"));
    QFile sigFile(contents + QStringLiteral("SEAL.sig"));
    if (!sealFile.open(QIODevice::ReadOnly) || !sigFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("unreadable seal"));
    // The Base64 of a 64-byte signature is 88 characters, well under the 1024 allowed. Both sizes
    // are tested before anything is read.
    if (sealFile.size() > kMaxSeal || sigFile.size() > 1024)
        return fail(QStringLiteral("oversized seal"));
    const QByteArray sealed = sealFile.readAll();
    const auto key = Crypto::strictBase64(keyBase64);
    const auto sig = Crypto::strictBase64(sigFile.readAll());
    // The signature is tested first, so the whole bundle is hashed only for a seal that the key
    // vouches for.
    if (!key || !sig || !Crypto::verifyEd25519(*key, sealed, *sig))
        return fail(QStringLiteral("the seal's signature does not hold"));
    QString why;
    const auto actual = listing(bundle, &why);
    if (!actual)
        return fail(why);
    // Comparing the full text catches an added, missing or changed entry alike, and a different
    // header line too.
    if (*actual != sealed)
        return fail(QStringLiteral("the bundle differs from its seal"));
    return true;
}

}
