#pragma once

// Loading, safe writing, free names, sizes and password removal.
#include "OpError.h"
#include "Platform/Pdf/Pdf.h"

#include <optional>

namespace PDFOps {

// Options for write(): user and owner password, access rights, and the
// filters compression adds.
using WriteOptions = PdfWriteOptions;

// Opens a PDF. Throws OpError::open (unreadable), ::locked (needs a password,
// none given) or ::wrongPassword.
PdfDocumentPtr load(const QString& path, const std::optional<QString>& password = std::nullopt);

// Writes `doc` to `path`, replacing an existing file only once the new
// content is complete. Throws OpError::write with the file name.
void write(const PdfDocument& doc, const QString& path, const WriteOptions& options = {});

// Puts a copy of the file `from` at `to` the way write() puts a document:
// written completely beside it first, then renamed over it, so that a failed
// copy leaves an existing `to` whole; a new file gets the usual mode (the
// umask decides), one that is replaced keeps its own. Throws FileError with
// the system's text.
void copyFile(const QString& from, const QString& to);

// `path` itself when nothing is there, else the first free "name N.ext" in
// the same folder, counting from 2.
QString unique(const QString& path);

// Whether anything (a file, a folder, a link, even a dangling one) sits at
// `path`.
bool occupied(const QString& path);
// Makes the names just written or moved in `folder` last (fsync of the
// folder); failures are ignored.
void syncFolder(const QString& folder);

// Size in bytes; 0 when unknown.
qint64 fileSize(const QString& path);

// Writes a copy of a password-protected PDF without its password.
void unlock(const QString& path, const QString& password, const QString& out);

// The last path component (file name with extension).
QString fileName(const QString& path);

} // namespace PDFOps
