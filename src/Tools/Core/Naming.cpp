/*
 * Works out result names and puts finished results in place. writeFree() lets its callback fill a
 * temporary file first, takes the name lock only afterwards, then loops between PDFOps::unique()
 * and moveNoReplace() until a move succeeds. makeFreeFolder() runs the same kind of loop with
 * mkdir(), which is exclusive by itself. besidePath() and besideSource() only compute a path;
 * besideSource() holds no lock, so the name it returns can be taken before the caller uses it.
 */
#include "Naming.h"

#include "Operations/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace Naming {

namespace {

std::mutex& nameLock()
{
    // Allocated once and never deleted, so a worker still busy while the process exits can take
    // the lock after static objects are gone.
    static std::mutex* m = new std::mutex;
    return *m;
}

// Moves `from` to `to` only when nothing is at `to`. 0 on success, else the
// error number (EEXIST: the name is taken).
int moveNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Saved at once, since a later system call may overwrite errno. Only the four errors tested
    // next lead to the fallbacks; others, EEXIST among them, go straight back to the caller.
    int err = errno;
    if (err != EINVAL && err != ENOSYS && err != ENOTSUP && err != EOPNOTSUPP)
        return err;
    // A file system without that kind of rename: a hard link is just as
    // exclusive.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    err = errno;
    if (err == EEXIST)
        return err;
    // No hard links either (FAT, some network shares): under the lock only
    // another program could take the name between the test and the move.
    if (PDFOps::occupied(QFile::decodeName(to)))
        return EEXIST;
    // rename() replaces a file at `to`, so it may run only after the test above found the name
    // free.
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

// Translated on each call, so the names follow the translator installed at that moment; without
// one the text given here is used.
QString mergedSuffix() { return QCoreApplication::translate("Naming", "-birlesik"); }
QString compressedSuffix() { return QCoreApplication::translate("Naming", "-kucuk"); }
QString recognizedSuffix() { return QCoreApplication::translate("Naming", "-ocr"); }
QString protectedSuffix() { return QCoreApplication::translate("Naming", "-sifreli"); }
QString unlockedSuffix() { return QCoreApplication::translate("Naming", "-sifresiz"); }
QString watermarkedSuffix() { return QCoreApplication::translate("Naming", "-filigranli"); }
QString partsFolder(const QString& name) { return QCoreApplication::translate("Naming", "%1 parçaları").arg(name); }
QString imagesFolder(const QString& name) { return QCoreApplication::translate("Naming", "%1 resimleri").arg(name); }
QString documentName() { return QCoreApplication::translate("Naming", "Belge"); }
QString imagesName() { return QCoreApplication::translate("Naming", "Resimler"); }

QString baseName(const QString& path) { return QFileInfo(path).completeBaseName(); }

QString besidePath(const QString& source, const QString& suffix)
{
    // Only the last extension is dropped and .pdf is put on whatever it was: "/x/a.b.png" with
    // "-ocr" gives "/x/a.b-ocr.pdf".
    const QFileInfo info(source);
    return QDir(info.absolutePath()).filePath(info.completeBaseName() + suffix + QStringLiteral(".pdf"));
}

QString besideSource(const QString& source, const QString& suffix)
{
    return PDFOps::unique(besidePath(source, suffix));
}

QString writeFree(const QString& desired, const std::function<void(const QString& temp)>& produce)
{
    const QFileInfo info(desired);
    const QString wanted = info.absoluteFilePath();
    const QString folder = info.absolutePath();
    const QString name = info.fileName();
    // In the target's own folder, because a rename cannot cross file systems. The UUID keeps jobs
    // that write to one folder at the same time apart.
    const QString temp = QDir(folder).filePath(
        QStringLiteral(".kivora-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part"));
    const QByteArray nativeTemp = QFile::encodeName(temp);
    try {
        produce(temp);
    } catch (const PDFOps::OpError& e) {
        ::unlink(nativeTemp.constData());
        // A write error from `produce` may name the temporary file, so it is thrown anew with the
        // wanted name; other codes pass unchanged.
        if (e.code() == PDFOps::OpError::Code::Write)
            throw PDFOps::OpError::write(name);
        throw;
    } catch (const PDFOps::FileError&) {
        // The result could not be written beside its temporary name (the
        // folder refuses it, the disk is full): said as every tool says it.
        ::unlink(nativeTemp.constData());
        throw PDFOps::OpError::write(name);
    } catch (...) {
        ::unlink(nativeTemp.constData());
        throw;
    }
    // `produce` may return without having written anything. lstat() does not follow links, so a
    // symbolic link at the temporary name is refused too.
    struct stat st;
    if (::lstat(nativeTemp.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        ::unlink(nativeTemp.constData());
        throw PDFOps::OpError::write(name);
    }

    QString placed;
    {
        // Taken only now, so a slow `produce` does not hold up other jobs; the block ends before
        // syncFolder() to release it early.
        std::lock_guard lock(nameLock());
        for (;;) {
            const QString candidate = PDFOps::unique(wanted);
            const int err = moveNoReplace(nativeTemp, QFile::encodeName(candidate));
            if (err == 0) {
                placed = candidate;
                break;
            }
            if (err == EEXIST)
                continue; // taken since unique() looked: the next one
            ::unlink(nativeTemp.constData());
            throw PDFOps::OpError::write(QFileInfo(candidate).fileName());
        }
    }
    PDFOps::syncFolder(folder);
    return placed;
}

QString makeFreeFolder(const QString& desired)
{
    const QFileInfo info(desired);
    const QString wanted = info.absoluteFilePath();
    const QString parent = info.absolutePath();
    std::lock_guard lock(nameLock());
    if (!QFileInfo(parent).isDir()) {
        if (!QDir().mkpath(parent) || !QFileInfo(parent).isDir())
            throw PDFOps::OpError::write(QFileInfo(parent).fileName());
    }
    for (;;) {
        const QString candidate = PDFOps::unique(wanted);
        // mkdir() fails with EEXIST when anything has the name, so no separate test is needed; the
        // process umask narrows the 0777.
        if (::mkdir(QFile::encodeName(candidate).constData(), 0777) == 0)
            return candidate;
        const int err = errno;
        if (err == EEXIST)
            continue;
        throw PDFOps::OpError::write(QFileInfo(candidate).fileName());
    }
}

void withNameLock(const std::function<void()>& fn)
{
    // The mutex is not recursive: `fn` must not call writeFree(), makeFreeFolder() or
    // withNameLock(), or it waits for itself forever.
    std::lock_guard lock(nameLock());
    fn();
}

} // namespace Naming
