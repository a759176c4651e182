// The archive module: libarchive unpacking update archives, behind the
// table of Interface.h. Built as a library of its own
// (libkivora-archive.so) that the program loads the first time it unpacks
// one.
#include "Update/ArchiveModule/Interface.h"

#include <QDir>
#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <optional>

namespace {

struct ReadFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteFree {
    void operator()(archive* a) const { archive_write_free(a); }
};

// The components of a relative name, or none when it is empty, absolute or
// holds a "..". "." components and doubled slashes are dropped.
std::optional<QList<QByteArray>> safeComponents(const QByteArray& name)
{
    if (name.isEmpty() || name.startsWith('/'))
        return std::nullopt;
    QList<QByteArray> parts;
    for (const QByteArray& p : name.split('/')) {
        if (p.isEmpty() || p == ".")
            continue;
        if (p == "..")
            return std::nullopt;
        parts.append(p);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts;
}

// A link stays inside the destination when its target is relative and
// never climbs: a lexical "a/../x" can still escape when "a" is itself a
// link (to "." say), so ".." is refused altogether.
bool linkStaysInside(const QByteArray& target)
{
    if (target.isEmpty() || target.startsWith('/'))
        return false;
    for (const QByteArray& p : target.split('/'))
        if (p == "..")
            return false;
    return true;
}

bool extractZip(const QString& archivePath, const QString& destination, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    std::unique_ptr<archive, ReadFree> in(archive_read_new());
    archive_read_support_format_zip(in.get());
    std::unique_ptr<archive, WriteFree> out(archive_write_disk_new());
    archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME |
                                                  ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                  ARCHIVE_EXTRACT_NO_OVERWRITE);
    if (archive_read_open_filename(in.get(), QFile::encodeName(archivePath).constData(), 1 << 16) != ARCHIVE_OK)
        return fail(QString::fromLocal8Bit(archive_error_string(in.get())));
    const QByteArray prefix = QFile::encodeName(QDir::cleanPath(destination)) + '/';
    for (;;) {
        archive_entry* e = nullptr;
        const int r = archive_read_next_header(in.get(), &e);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK)
            return fail(QString::fromLocal8Bit(archive_error_string(in.get())));
        const char* rawName = archive_entry_pathname(e);
        const auto parts = safeComponents(QByteArray(rawName ? rawName : ""));
        if (!parts)
            return fail(QStringLiteral("unsafe name in the archive: %1").arg(QString::fromLocal8Bit(rawName)));
        const mode_t type = archive_entry_filetype(e);
        const char* hard = archive_entry_hardlink(e);
        if (hard) {
            const auto target = safeComponents(QByteArray(hard));
            if (!target)
                return fail(QStringLiteral("unsafe hard link in the archive: %1").arg(QString::fromLocal8Bit(hard)));
            archive_entry_set_hardlink(e, (prefix + target->join('/')).constData());
        } else if (type == AE_IFLNK) {
            const char* target = archive_entry_symlink(e);
            if (!target || !linkStaysInside(QByteArray(target)))
                return fail(QStringLiteral("link out of the archive: %1").arg(QString::fromLocal8Bit(rawName)));
        } else if (type != AE_IFREG && type != AE_IFDIR) {
            return fail(QStringLiteral("unsupported entry in the archive: %1").arg(QString::fromLocal8Bit(rawName)));
        }
        archive_entry_set_pathname(e, (prefix + parts->join('/')).constData());
        // Owners are never restored; set-id bits are dropped with them.
        archive_entry_set_perm(e, archive_entry_perm(e) & 0777);
        if (archive_write_header(out.get(), e) != ARCHIVE_OK)
            return fail(QString::fromLocal8Bit(archive_error_string(out.get())));
        if (!hard && type == AE_IFREG) {
            const void* buf = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            for (;;) {
                const int d = archive_read_data_block(in.get(), &buf, &size, &offset);
                if (d == ARCHIVE_EOF)
                    break;
                if (d != ARCHIVE_OK)
                    return fail(QString::fromLocal8Bit(archive_error_string(in.get())));
                if (archive_write_data_block(out.get(), buf, size, offset) != ARCHIVE_OK)
                    return fail(QString::fromLocal8Bit(archive_error_string(out.get())));
            }
        }
        if (archive_write_finish_entry(out.get()) != ARCHIVE_OK)
            return fail(QString::fromLocal8Bit(archive_error_string(out.get())));
    }
    if (archive_write_close(out.get()) != ARCHIVE_OK)
        return fail(QString::fromLocal8Bit(archive_error_string(out.get())));
    return true;
}

const ArchiveModule::Calls kCalls = {extractZip};

} // namespace

// The module's entry point (see Platform/Modules/Module.h).
extern "C" __attribute__((visibility("default"))) const void* kivora_module(int version)
{
    return version == ArchiveModule::kVersion ? &kCalls : nullptr;
}
