/*
 * Builds the work functions that a JobList runs, one per tool, together with the texts and options
 * they need. A builder runs on the caller's side and captures its inputs by value, taking a copy
 * of an open document at once; the returned function runs later on a worker and gives back the
 * result text and the output path, or throws to fail its row. The item string means different
 * things: the output file for merge(), imagesToPDF() and protect(), the wanted folder for split()
 * and pdfToImages(), and the source file for the others. Works that start from a source file
 * choose a free output name through Naming.
 */
#include "ToolWorks.h"

#include "JobList.h"
#include "Naming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace ToolWorks {

namespace {

// Plain digits without group separators, unlike the locale-formatted numbers in sizeText().
QString number(qint64 n) { return QString::number(n); }

// The application is quitting: a long work stops and writes nothing.
class Stopped : public PDFOps::Error {
public:
    // Reaches the user as the error text of the row whose work was given up.
    QString description() const override
    {
        return QCoreApplication::translate("ToolWorks", "Uygulama kapanırken durduruldu.");
    }
};

// A private copy of `doc`, made now, for a work to use later on its own
// thread.
PdfDocumentPtr snapshot(const PdfDocument& doc) { return doc.copy(); }

// The builders cannot fail a row themselves, so a null document or a failed copy travels on as
// null and becomes an error here, when the item runs. Callers do this before creating a folder, so
// none is left behind for it.
PdfDocumentPtr need(const PdfDocumentPtr& copy, const QString& item)
{
    if (!copy)
        throw PDFOps::OpError::write(PDFOps::fileName(item));
    return copy;
}

OCR::Result recognizeAll(PdfDocument& doc, const std::function<void(double)>& progress)
{
    // OCR::run() is handed shuttingDown() as its stop test. The check is repeated after it
    // returns, because the document may then be only partly recognized; throwing keeps the caller
    // from reaching its write step.
    const OCR::Result result = OCR::run(doc, recognitionOptions(), progress, [] { return JobList::shuttingDown(); });
    if (JobList::shuttingDown())
        throw Stopped();
    return result;
}

QList<int> allPages(const PdfDocument& doc)
{
    // Page indexes count from 0, so three pages give 0, 1, 2, and an empty document gives an empty
    // list.
    QList<int> pages;
    for (int i = 0; i < doc.pageCount(); ++i)
        pages << i;
    return pages;
}

} // namespace

// Decimal units, 1000 bytes to the KB. 999 stays "999 bayt", 1000 becomes "1 KB", and 1234567
// becomes 1.2 MB with the locale's decimal mark.
QString sizeText(qint64 bytes, const QLocale& locale)
{
    if (bytes < 1000)
        return QCoreApplication::translate("ToolWorks", "%1 bayt", nullptr, int(bytes)).arg(locale.toString(bytes));
    struct Unit {
        const char* name;
        int decimals;
    };
    // Decimals shown per unit: none for KB, one for MB, two from GB upwards.
    static const Unit units[] = {{"KB", 0}, {"MB", 1}, {"GB", 2}, {"TB", 2}, {"PB", 2}, {"EB", 2}};
    double value = double(bytes);
    for (size_t i = 0; i < std::size(units); ++i) {
        // The unrounded value is carried from unit to unit, so rounding errors do not add up.
        value /= 1000.0;
        const double scale = std::pow(10.0, units[i].decimals);
        const double rounded = std::round(value * scale) / scale;
        // Tested after rounding, so that "1000 KB" never appears: 999999 bytes are 999.999 KB,
        // which rounds to 1000, so the loop goes on and gives "1 MB". The last unit is accepted
        // whatever its size, which ends the loop.
        if (rounded < 1000.0 || i + 1 == std::size(units)) {
            QString text = locale.toString(rounded, 'f', units[i].decimals);
            const QString point = locale.decimalPoint();
            // Zeros are cut only behind a decimal mark, so "100 KB" keeps its own. "1.50" becomes
            // "1.5"; "2.00" becomes "2." and then loses the mark as well.
            if (units[i].decimals > 0 && text.contains(point)) {
                while (text.endsWith(QLatin1Char('0')))
                    text.chop(1);
                if (text.endsWith(point))
                    text.chop(point.size());
            }
            return text + QLatin1Char(' ') + QLatin1String(units[i].name);
        }
    }
    return {};
}

QString compressText(const PDFOps::CompressResult& result)
{
    if (result.keptOriginal)
        return QCoreApplication::translate("ToolWorks", "Zaten küçük (%1); özgün hali korundu")
            .arg(sizeText(result.before));
    // The divisor is at least 1, so an empty source does not divide by zero.
    const double ratio = double(result.after) / double(std::max<qint64>(result.before, 1));
    // Cut off, not rounded, so the saving is not overstated: 3000 bytes down to 1000 is 66.67 and
    // shows as 66, and 99.9 shows as 99. In the text, "%%3" yields a percent sign followed by this
    // number.
    const auto saving = qint64(std::trunc((1.0 - ratio) * 100.0));
    // One call for all three values: a value holding "%1" stays as it is.
    return QCoreApplication::translate("ToolWorks", "%1 → %2 (%%3 küçüldü)")
        .arg(sizeText(result.before), sizeText(result.after), number(saving));
}

// Shared by recognize() and batch(), so both treat a file alike. Pages that already have text are
// passed over and come back in the result's skippedPages.
OCR::Options recognitionOptions()
{
    OCR::Options o;
    o.languages = {QStringLiteral("tr-TR"), QStringLiteral("en-US")};
    o.skipPagesWithText = true;
    o.dpi = 250;
    return o;
}

unsigned protectAccess(bool allowPrint, bool allowCopy)
{
    // These rights are granted whatever the user chose. Accessibility stays on even when copying
    // is refused, and a right not named in this function stays off.
    unsigned bits = PdfAccess::DocumentAssembly | PdfAccess::ContentAccessibility | PdfAccess::Commenting |
                    PdfAccess::FormFieldEntry;
    // Both print qualities go together; with only the low one, viewers may print a degraded page.
    if (allowPrint)
        bits |= PdfAccess::LowQualityPrinting | PdfAccess::HighQualityPrinting;
    if (allowCopy)
        bits |= PdfAccess::ContentCopying;
    return bits;
}

// Runs inside the work, so a generated owner password is new for each file written.
PDFOps::WriteOptions protectWriteOptions(const ProtectOptions& options)
{
    PDFOps::WriteOptions w;
    w.userPassword = options.password;
    if (!options.ownerPassword.isEmpty())
        w.ownerPassword = options.ownerPassword;
    else {
        // Without an owner password of the user's, one is generated that differs from the user
        // password; were they equal, opening the file could grant owner rights and the limits
        // below would mean nothing. "abc" becomes "abc-" plus eight hex digits. The suffix takes 9
        // bytes, so a password of 118 UTF-8 bytes still fits, while one of 119 gets the 32 digits
        // alone.
        const QString hex = QUuid::createUuid().toString(QUuid::Id128);
        w.ownerPassword = options.password + QLatin1Char('-') + hex.left(8);
        // A password near the writer's 127-byte limit leaves no room for the
        // suffix: then the owner password is made up of random digits only
        // (still one nobody knows, and not the user password).
        if (w.ownerPassword->toUtf8().size() > 127)
            w.ownerPassword = hex;
    }
    w.access = protectAccess(options.allowPrint, options.allowCopy);
    return w;
}

// Mirrors the source's sub-folder under the results folder, so files of the same name from
// different sub-folders stay apart. With folder "/a" and results in "/a/Kivora", the source
// "/a/x/y.pdf" goes to "/a/Kivora/x", and "/a/y.pdf" to "/a/Kivora" itself.
QString batchDestination(const QString& folder, const QString& resultsRoot, const QString& source)
{
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString sourceFolder = QDir::cleanPath(QFileInfo(source).absolutePath());
    QString relative = QDir(base).relativeFilePath(sourceFolder);
    // "." means the source lies directly in the chosen folder; cleared, it selects the results
    // folder itself below.
    if (relative == QLatin1String("."))
        relative.clear();
    // A path that climbs out would put results outside the results folder. The slash in "../"
    // matters: a sub-folder named "..old" is a valid one and passes.
    if (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        throw PDFOps::FileError(QCoreApplication::translate("ToolWorks", "“%1” seçilen klasörün içinde değil.")
                                    .arg(PDFOps::fileName(source)),
                                source);
    const QString destination =
        relative.isEmpty() ? QDir::cleanPath(resultsRoot) : QDir::cleanPath(QDir(resultsRoot).filePath(relative));
    // mkpath() makes the missing levels in between too. Files of one folder share a destination,
    // so it usually exists from the second file on.
    if (!QFileInfo(destination).isDir()) {
        if (!QDir().mkpath(destination) || !QFileInfo(destination).isDir())
            throw PDFOps::OpError::write(QFileInfo(destination).fileName());
    }
    return destination;
}

// The works ask for no password, so a locked file is refused here with an error of its own.
// Callers open the source before making an output, so a refused file leaves nothing behind.
PdfDocumentPtr openChecked(const QString& path)
{
    PdfDocumentPtr doc = PdfDocument::open(path);
    if (!doc)
        throw PDFOps::OpError::open(PDFOps::fileName(path));
    if (doc->isLocked())
        throw PDFOps::OpError::locked(PDFOps::fileName(path));
    return doc;
}

JobWork merge(const QStringList& inputs)
{
    // The progress callback is left unnamed: this work reports none between start and end. It
    // writes straight to `out`, so choosing a free name is up to the caller.
    return [inputs](const QString& out, std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
        PDFOps::merge(inputs, out, {});
        int pages = 0;
        // The result is reopened only to count its pages for the text; if that fails, the count
        // stays 0 and the job still succeeds.
        if (PdfDocumentPtr written = PdfDocument::open(out))
            pages = written->pageCount();
        const QString text = QCoreApplication::translate("ToolWorks", "%1 dosya, %2 sayfa · %3")
                                 .arg(number(inputs.size()), number(pages), sizeText(PDFOps::fileSize(out)));
        return {text, out};
    };
}

JobWork split(PdfDocumentPtr document, const QString& name, const QList<PDFOps::PageGroup>& groups)
{
    // Copied while the builder runs, so edits made to the open document before the worker gets to
    // it do not show in the result.
    PdfDocumentPtr copy = document ? snapshot(*document) : nullptr;
    return [copy, name, groups](const QString& folder,
                                std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
        const PdfDocumentPtr doc = need(copy, folder);
        // May differ from the folder asked for when that name is taken, so `made`, not `folder`,
        // is used from here on and returned.
        const QString made = Naming::makeFreeFolder(folder);
        const QStringList written = PDFOps::split(*doc, name, groups, made);
        return {QCoreApplication::translate("ToolWorks", "%1 dosya oluşturuldu", nullptr, int(written.size()))
                    .arg(number(written.size())),
                made};
    };
}

JobWork compress(const std::optional<QString>& namingSource, PDFOps::CompressLevel level, bool grayscale)
{
    return [namingSource, level, grayscale](const QString& source,
                                            std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
        // When the source is a temporary copy of an open document, `namingSource` decides the
        // place and name instead: a copy in the temporary folder with naming source "/x/Rapor.pdf"
        // gives "/x/Rapor-kucuk.pdf". Without it the result goes beside the source.
        const QString desired = Naming::besidePath(namingSource.value_or(source), Naming::compressedSuffix());
        PDFOps::CompressResult result;
        const QString placed = Naming::writeFree(desired, [&](const QString& temp) {
            result = PDFOps::compress(source, level, grayscale, std::nullopt, temp);
        });
        result.output = placed;
        return {compressText(result), placed};
    };
}

JobWork imagesToPDF(const QStringList& files, bool a4)
{
    return [files, a4](const QString& out, std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
        // An empty list also takes this branch, since none_of() is true for it.
        if (std::none_of(files.begin(), files.end(), PDFOps::isPdfFile)) {
            PDFOps::imagesToPDF(files, a4, out);
        } else {
            // PDFs in the list bring their pages in at their place.
            PdfDocumentPtr doc = PdfDocument::create();
            for (const QString& path : files) {
                if (PDFOps::isPdfFile(path)) {
                    PdfDocumentPtr source = PDFOps::load(path);
                    doc->insertCopies(*source, allPages(*source));
                } else {
                    // Inserting at the current page count appends, which keeps the pages in list
                    // order.
                    doc->insertPages(PDFOps::imagePages(path, a4), doc->pageCount());
                }
            }
            // Reached when the listed files brought in no page at all; nothing has been written
            // yet.
            if (doc->pageCount() == 0)
                throw PDFOps::OpError::empty();
            PDFOps::write(*doc, out);
        }
        // Counts the listed files, not the pages: a ten-page PDF among them adds one.
        const QString text = QCoreApplication::translate("ToolWorks", "%1 resim · %2", nullptr, int(files.size()))
                                 .arg(number(files.size()), sizeText(PDFOps::fileSize(out)));
        return {text, out};
    };
}

JobWork pdfToImages(PdfDocumentPtr document, const QString& title, PDFOps::ImageFormat format, double dpi)
{
    // Copied here for the same reason as in split(); pdfToImagesOfFile() needs no copy, as it
    // opens its own document.
    PdfDocumentPtr copy = document ? snapshot(*document) : nullptr;
    return
        [copy, title, format, dpi](const QString& folder,
                                   std::function<void(double)> progress) -> std::pair<QString, std::optional<QString>> {
            const PdfDocumentPtr doc = need(copy, folder);
            const QString made = Naming::makeFreeFolder(folder);
            const QStringList written = PDFOps::pdfToImages(*doc, title, format, dpi, made, progress);
            return {QCoreApplication::translate("ToolWorks", "%1 resim", nullptr, int(written.size()))
                        .arg(number(written.size())),
                    made};
        };
}

JobWork pdfToImagesOfFile(PDFOps::ImageFormat format, double dpi)
{
    return [format, dpi](const QString& source,
                         std::function<void(double)> progress) -> std::pair<QString, std::optional<QString>> {
        PdfDocumentPtr doc = openChecked(source);
        const QString name = Naming::baseName(source);
        // The folder goes beside the source and is named after it: "/x/a.pdf" gives "/x/a
        // resimleri", or the next free name.
        const QString folder =
            Naming::makeFreeFolder(QDir(QFileInfo(source).absolutePath()).filePath(Naming::imagesFolder(name)));
        const QStringList written = PDFOps::pdfToImages(*doc, name, format, dpi, folder, progress);
        return {QCoreApplication::translate("ToolWorks", "%1 resim", nullptr, int(written.size()))
                    .arg(number(written.size())),
                folder};
    };
}

JobWork recognize()
{
    return [](const QString& source,
              std::function<void(double)> progress) -> std::pair<QString, std::optional<QString>> {
        PdfDocumentPtr doc = openChecked(source);
        // Adds the recognized text to the document in memory. When the application is quitting
        // this throws, so writeFree() is not reached and no file appears.
        const OCR::Result result = recognizeAll(*doc, progress);
        const QString placed = Naming::writeFree(Naming::besidePath(source, Naming::recognizedSuffix()),
                                                 [&](const QString& temp) { PDFOps::write(*doc, temp); });
        const QString text = QCoreApplication::translate("ToolWorks", "%1 sayfa tanındı, %2 sayfada zaten metin vardı")
                                 .arg(number(result.recognizedPages), number(result.skippedPages));
        return {text, placed};
    };
}

JobWork protect(PdfDocumentPtr document, const ProtectOptions& options)
{
    PdfDocumentPtr copy = document ? snapshot(*document) : nullptr;
    return
        [copy, options](const QString& out, std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
            const PdfDocumentPtr doc = need(copy, out);
            // The options, passwords included, were captured by value, so the caller's own may
            // change or go before the job starts.
            PDFOps::write(*doc, out, protectWriteOptions(options));
            return {QCoreApplication::translate("ToolWorks", "Parola kondu"), out};
        };
}

JobWork unlock(const QString& password)
{
    return [password](const QString& source,
                      std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
        // openChecked() is not used here, as it would refuse the very files this tool is for; the
        // path and password go straight to PDFOps::unlock().
        const QString placed = Naming::writeFree(Naming::besidePath(source, Naming::unlockedSuffix()),
                                                 [&](const QString& temp) { PDFOps::unlock(source, password, temp); });
        return {QCoreApplication::translate("ToolWorks", "Parola kaldırıldı"), placed};
    };
}

JobWork watermark(const PDFOps::Watermark& mark)
{
    return [mark](const QString& source, std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
        PdfDocumentPtr doc = openChecked(source);
        // Marks the document in memory only; the marked pages go to a new file under a free name.
        PDFOps::watermark(*doc, mark);
        const int pages = doc->pageCount();
        const QString placed = Naming::writeFree(Naming::besidePath(source, Naming::watermarkedSuffix()),
                                                 [&](const QString& temp) { PDFOps::write(*doc, temp); });
        return {QCoreApplication::translate("ToolWorks", "%1 sayfaya eklendi", nullptr, int(pages)).arg(number(pages)),
                placed};
    };
}

JobWork batch(const QString& folder, const QString& resultsRoot, BatchOp op, PDFOps::CompressLevel level)
{
    return [folder, resultsRoot, op,
            level](const QString& source,
                   std::function<void(double)> progress) -> std::pair<QString, std::optional<QString>> {
        const QString destination = batchDestination(folder, resultsRoot, source);
        // Keeps the source's file name without a suffix, since the results folder already sets it
        // apart. A result of an earlier run is not replaced; the new one gets the next free name.
        const QString desired = QDir(destination).filePath(PDFOps::fileName(source));
        // Here `level` counts and grayscale is always off. Every other operation falls through to
        // recognition, which ignores `level`.
        if (op == BatchOp::compress) {
            PDFOps::CompressResult result;
            const QString placed = Naming::writeFree(desired, [&](const QString& temp) {
                result = PDFOps::compress(source, level, false, std::nullopt, temp);
            });
            result.output = placed;
            return {compressText(result), placed};
        }
        PdfDocumentPtr doc = openChecked(source);
        const OCR::Result result = recognizeAll(*doc, progress);
        const QString placed = Naming::writeFree(desired, [&](const QString& temp) { PDFOps::write(*doc, temp); });
        // Unlike recognize(), the text leaves out the pages skipped for having text, so a file
        // made only of such pages reports 0.
        return {QCoreApplication::translate("ToolWorks", "%1 sayfa tanındı", nullptr, int(result.recognizedPages))
                    .arg(number(result.recognizedPages)),
                placed};
    };
}

} // namespace ToolWorks
