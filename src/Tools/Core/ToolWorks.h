#pragma once

#include "Operations/OCR.h"
#include "Operations/PDFOps.h"
#include "Workbench/WindowRegistry.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The work of every file tool, as job-list works: each runs on a worker
// thread, carries only the values it was given when it was made (documents
// as private copies), reports through its return value and the progress
// callback, and throws the engine's errors, whose texts the rows show.
// Results with automatic names are put in place through Naming::writeFree,
// so they never replace a file.
namespace ToolWorks {

// "999 bayt", "12 KB", "1,5 MB", "1,25 GB": decimal units, the number in
// the interface language's digits.
QString sizeText(qint64 bytes, const QLocale& locale = QLocale());

// The row text of a compression: "X → Y (%N küçüldü)", or "Zaten küçük
// (X); özgün hali korundu" when the source was kept.
QString compressText(const PDFOps::CompressResult& result);

// Recognition as every tool does it: Turkish, then English; pages that have
// text left alone; 250 dpi.
OCR::Options recognitionOptions();

// What the protect tool puts on its result.
struct ProtectOptions {
    QString password;      // to open the file, as typed
    QString ownerPassword; // empty: one is made up
    bool allowPrint = false;
    bool allowCopy = false;
};
// The access bits granted: assembly, accessibility, commenting and form
// entry always; printing and copying when allowed; changes never.
unsigned protectAccess(bool allowPrint, bool allowCopy);
// The write options: the user password, the owner password (the given one,
// or the password, "-" and eight hex digits of a new UUID), the access bits.
PDFOps::WriteOptions protectWriteOptions(const ProtectOptions& options);

// What the batch tool does to each PDF.
enum class BatchOp { compress, recognize };

// The folder a batch result goes into: `resultsRoot` followed by the
// source's folder relative to `folder` (created, with the folders above
// it). Throws PDFOps::FileError when it cannot be made or when the source
// is not inside `folder`.
QString batchDestination(const QString& folder, const QString& resultsRoot, const QString& source);

// Opens a source for a work that asks no password: OpError::open when it is
// not a readable PDF, OpError::locked when it needs a password.
PdfDocumentPtr openChecked(const QString& path);

// The works. The row item each receives is given in brackets.

// [the output file] All pages of `inputs` (PDFs and images) in order.
JobWork merge(const QStringList& inputs);
// [the output folder] One file per group of the document copy.
JobWork split(PdfDocumentPtr document, const QString& name, const QList<PDFOps::PageGroup>& groups);
// [a source] "<name>-kucuk.pdf" beside `namingSource`, or beside the source.
JobWork compress(const std::optional<QString>& namingSource, PDFOps::CompressLevel level, bool grayscale);
// [the output file] One page per image; PDFs in the list bring their pages.
JobWork imagesToPDF(const QStringList& files, bool a4);
// [the output folder] Every page of the document copy as an image.
JobWork pdfToImages(PdfDocumentPtr document, const QString& title, PDFOps::ImageFormat format, double dpi);
// [a source] Every page as an image, in "<name> resimleri" beside it.
JobWork pdfToImagesOfFile(PDFOps::ImageFormat format, double dpi);
// [a source] "<name>-ocr.pdf" with the recognised text.
JobWork recognize();
// [the output file] The document copy with a password.
JobWork protect(PdfDocumentPtr document, const ProtectOptions& options);
// [a source] "<name>-sifresiz.pdf" without its password.
JobWork unlock(const QString& password);
// [a source] "<name>-filigranli.pdf" with the watermark on every page.
JobWork watermark(const PDFOps::Watermark& mark);
// [a PDF of the folder] The result under `resultsRoot`, mirroring the
// folder tree, under the source's own name.
JobWork batch(const QString& folder, const QString& resultsRoot, BatchOp op, PDFOps::CompressLevel level);

} // namespace ToolWorks
