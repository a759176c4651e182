#pragma once

#include <QString>

#include <functional>

// Names of result files and folders, and putting results in place under a
// free name.
//
// Automatic names are made free with PDFOps::unique ("x-kucuk 2.pdf"). The
// free name is picked, and the result moved there without replacing
// anything, under one lock shared by the whole process (tool windows, jobs
// windows, Quick Actions), so two jobs that finish together never pick the
// same name and replace each other's result; a file another program puts
// there meanwhile is not replaced either.
namespace Naming {

// Suffixes and names, in the interface language.
QString mergedSuffix();                    // "-birlesik"
QString compressedSuffix();                // "-kucuk"
QString recognizedSuffix();                // "-ocr"
QString protectedSuffix();                 // "-sifreli"
QString unlockedSuffix();                  // "-sifresiz"
QString watermarkedSuffix();               // "-filigranli"
QString partsFolder(const QString& name);  // "<name> parçaları"
QString imagesFolder(const QString& name); // "<name> resimleri"
QString documentName();                    // "Belge": a base name when there is none
QString imagesName();                      // "Resimler"

// A file's name without its last extension ("a.b" for "/x/a.b.pdf").
QString baseName(const QString& path);

// `<folder of source>/<name of source><suffix>.pdf`, as it is.
QString besidePath(const QString& source, const QString& suffix);
// The same made free with PDFOps::unique (creates nothing).
QString besideSource(const QString& source, const QString& suffix);

// Makes a result and puts it at the first free name for `desired`:
// `produce` writes the result to a hidden temporary file in the same
// folder, which is then moved to the free name under the process-wide lock,
// never over an existing file. Returns the path used. When `produce` throws,
// the temporary file goes and the error is passed on (naming the wanted
// file, not the temporary one); nothing is left at any name.
QString writeFree(const QString& desired, const std::function<void(const QString& temp)>& produce);

// Creates the folder at the first free name for `desired` (the missing
// folders above it too) under the same lock; returns its path. Throws
// PDFOps::FileError with the system's text.
QString makeFreeFolder(const QString& desired);

// Runs `fn` holding the lock (for callers that place results of their own).
void withNameLock(const std::function<void()>& fn);

} // namespace Naming
