#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PDFOps {

bool occupied(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

namespace {

// Writes all of `size` bytes at `data` to `fd`; false, with errno set, when
// that fails.
bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(size, 1 << 24)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// What fills a new file: writes its contents to the descriptor; false, with
// errno set, when it cannot.
using Fill = std::function<bool(int fd)>;

// Makes a new file at `path` (which must not exist when `exclusive`) with
// what `fill` writes, and makes sure it reached the disk. False, with errno
// set, when that fails.
bool writeFile(const QString& path, const Fill& fill, bool exclusive)
{
    const QByteArray native = QFile::encodeName(path);
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
    const int fd = ::open(native.constData(), flags, 0666);
    if (fd < 0)
        return false;
    bool ok = fill(fd) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 && ok)
        return false;
    errno = error;
    return ok;
}

Fill bytesFill(const QByteArray& bytes)
{
    return [&bytes](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); };
}

enum class Placed { done, noTemporary, failed };

// Puts a new file at `target` safely: written completely beside it under a
// hidden temporary name first, then renamed over it in one step (an old
// file's mode and owner kept, the folder synced). `noTemporary` when the
// folder takes no hidden file; errno tells why it did not work.
Placed placeFile(const QString& target, const Fill& fill)
{
    const QString folder = QFileInfo(target).absolutePath();
    const QString temp = QDir(folder).filePath(
        QLatin1Char('.') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".pdf"));
    const QByteArray nativeTemp = QFile::encodeName(temp);
    const QByteArray nativeTarget = QFile::encodeName(target);

    if (!writeFile(temp, fill, true)) {
        const int error = errno;
        ::unlink(nativeTemp.constData());
        errno = error;
        return Placed::noTemporary;
    }
    struct stat st;
    bool ok = true;
    if (::stat(nativeTarget.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            ok = false;
        } else {
            // rename() keeps the new file's mode: give it the old one's.
            ::chmod(nativeTemp.constData(), st.st_mode & 07777);
            if (::geteuid() == 0)
                (void)!::chown(nativeTemp.constData(), st.st_uid, st.st_gid);
        }
    }
    if (ok)
        ok = ::rename(nativeTemp.constData(), nativeTarget.constData()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(nativeTemp.constData());
        errno = error;
        return Placed::failed;
    }
    syncFolder(folder);
    return Placed::done;
}

// Puts `bytes` at `path` safely (placeFile()).
void putFile(const QByteArray& bytes, const QString& path)
{
    const QString name = fileName(path);
    // A link is followed, so that the file it leads to is replaced and the
    // link stays.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString resolved = info.canonicalFilePath();
        if (!resolved.isEmpty())
            target = resolved;
    }
    switch (placeFile(target, bytesFill(bytes))) {
    case Placed::done: return;
    case Placed::failed: throw OpError::write(name);
    case Placed::noTemporary: break;
    }
    // The folder takes no hidden file. Writing straight over an existing file
    // could leave it half written (a full disk), so that is only done when
    // there is nothing to lose.
    if (occupied(target))
        throw OpError::write(name);
    if (!writeFile(target, bytesFill(bytes), true)) {
        ::unlink(QFile::encodeName(target).constData());
        throw OpError::write(name);
    }
}

} // namespace

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

PdfDocumentPtr load(const QString& path, const std::optional<QString>& password)
{
    PdfDocumentPtr doc = PdfDocument::open(path);
    if (!doc)
        throw OpError::open(fileName(path));
    if (doc->isLocked()) {
        if (!password)
            throw OpError::locked(fileName(path));
        if (!doc->unlock(*password))
            throw OpError::wrongPassword();
    }
    return doc;
}

void write(const PdfDocument& doc, const QString& path, const WriteOptions& options)
{
    const auto bytes = doc.data(options);
    if (!bytes)
        throw OpError::write(fileName(path));
    putFile(*bytes, path);
}

void copyFile(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw FileError(source.errorString(), to);
    const Fill fill = [&source](int fd) {
        QByteArray chunk;
        while (!(chunk = source.read(1 << 20)).isEmpty())
            if (!writeAll(fd, chunk.constData(), chunk.size()))
                return false;
        if (source.error() != QFileDevice::NoError) {
            errno = EIO;
            return false;
        }
        return true;
    };
    if (placeFile(to, fill) != Placed::done)
        throw FileError(QString::fromLocal8Bit(std::strerror(errno)), to);
}

QString unique(const QString& path)
{
    if (!occupied(path))
        return path;
    const QString name = fileName(path);
    const QString folder = path.left(path.size() - name.size()); // as given, separator included
    // The extension is what follows the last dot; a leading dot (".profile")
    // starts a name, not an extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    for (qint64 n = 2;; ++n) {
        const QString candidate = folder + base + QLatin1Char(' ') + QString::number(n) + ext;
        if (!occupied(candidate))
            return candidate;
    }
}

qint64 fileSize(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return qint64(st.st_size);
}

void unlock(const QString& path, const QString& password, const QString& out)
{
    PdfDocumentPtr doc = PdfDocument::open(path);
    if (!doc)
        throw OpError::open(fileName(path));
    if (!doc->isEncrypted())
        throw OpError::notLocked();
    // A document that opens without a password still takes only its own
    // password here.
    if (!doc->checkPassword(password) || !doc->unlock(password))
        throw OpError::wrongPassword();

    // The whole document, decrypted: bookmarks, named destinations and
    // attachments come along with the pages.
    auto bytes = doc->data({});
    if (!bytes) {
        // Damaged beyond a clean rewrite: copy the pages that can be read.
        PdfDocumentPtr copy = PdfDocument::create();
        const int n = doc->pageCount();
        QList<int> all;
        for (int i = 0; i < n; ++i)
            all << i;
        try {
            copy->insertCopies(*doc, all);
        } catch (const std::exception&) {
            copy = PdfDocument::create();
            for (int i = 0; i < n; ++i) {
                try {
                    copy->insertCopies(*doc, {i});
                } catch (const std::exception&) {
                }
            }
        }
        const PdfAttributes attributes = doc->attributes();
        if (!attributes.isEmpty())
            copy->setAttributes(attributes);
        bytes = copy->data({});
    }
    if (!bytes)
        throw OpError::write(fileName(out));
    putFile(*bytes, out);
}

} // namespace PDFOps
