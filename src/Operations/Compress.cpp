/*
 * Writes a smaller copy of a PDF at one of four quality levels, or a plain copy of the input when
 * the result is not smaller. Each level is a row of kLevels, whose quality and resolution travel
 * through the map of quartzFilterProperties() into the image filter. compress() writes a filtered
 * copy to a private temporary file, optionally turns it grey in a second pass, and touches `out`
 * only at the end, so an earlier failure leaves `out` as it was.
 */
#include "Compress.h"

#include "Platform/Pdf/Filters/Filters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PDFOps {

namespace {

// One level: the name compressLevel() matches, the untranslated texts that title() and detail()
// look up, the JPEG quality and the image resolution in dpi.
struct LevelData {
    CompressLevel level;
    const char* raw;
    const char* title;
    const char* detail;
    double quality;
    double resolution;
};

const LevelData kLevels[] = {
    {CompressLevel::high, "high", QT_TRANSLATE_NOOP("PDFOps", "Yüksek kalite"),
     QT_TRANSLATE_NOOP("PDFOps", "220 dpi · baskıya uygun"), 0.8, 220},
    {CompressLevel::balanced, "balanced", QT_TRANSLATE_NOOP("PDFOps", "Dengeli"),
     QT_TRANSLATE_NOOP("PDFOps", "150 dpi · e-posta ve e-Devlet yüklemesi için"), 0.6, 150},
    {CompressLevel::small, "small", QT_TRANSLATE_NOOP("PDFOps", "Küçük"),
     QT_TRANSLATE_NOOP("PDFOps", "120 dpi · ekranda okumak için"), 0.42, 120},
    {CompressLevel::smallest, "smallest", QT_TRANSLATE_NOOP("PDFOps", "En küçük"),
     QT_TRANSLATE_NOOP("PDFOps", "96 dpi · boyut sınırı çok darsa"), 0.28, 96},
};

// A level without a row falls back to kLevels[1], balanced, so the order of the table matters.
const LevelData& data(CompressLevel level)
{
    for (const auto& d : kLevels)
        if (d.level == level)
            return d;
    return kLevels[1];
}

// Removes the temporary files of one compression whatever happens.
// Creates `path` empty, readable and writable by its owner only; false when
// it exists already or cannot be made.
bool createPrivate(const QString& path)
{
    // O_EXCL makes creation fail if anything, even a symbolic link, has the name. The descriptor
    // is closed at once; the empty file stays for the writer to fill.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The destructor also runs when an exception leaves compress(). A path goes in only after
// createPrivate() made it, so a file that was there before is not deleted.
struct TempFiles {
    QStringList paths;
    ~TempFiles()
    {
        for (const QString& p : paths)
            QFile::remove(p);
    }
};

// Device and inode numbers see through links and differing spellings. When either path cannot be
// read, as with an output that does not exist yet, the absolute paths are compared.
bool sameFile(const QString& a, const QString& b)
{
    struct stat sa, sb;
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

const char* const filterOption = "QuartzFilter";

QList<CompressLevel> allCompressLevels()
{
    return {CompressLevel::high, CompressLevel::balanced, CompressLevel::small, CompressLevel::smallest};
}

QString rawValue(CompressLevel level) { return QString::fromLatin1(data(level).raw); }

// The match is exact and case-sensitive: "small" is found, "Small" gives nullopt.
std::optional<CompressLevel> compressLevel(const QString& raw)
{
    for (const auto& d : kLevels)
        if (raw == QLatin1String(d.raw))
            return d.level;
    return std::nullopt;
}

CompressLevel compressLevelOrDefault(const QString& raw)
{
    return compressLevel(raw).value_or(CompressLevel::balanced);
}

QString title(CompressLevel level) { return QCoreApplication::translate("PDFOps", data(level).title); }

QString detail(CompressLevel level) { return QCoreApplication::translate("PDFOps", data(level).detail); }

double jpegQuality(CompressLevel level) { return data(level).quality; }

double imageResolution(CompressLevel level) { return data(level).resolution; }

// Only ImageResolution and Compression Quality depend on the level, 150 and 0.6 for balanced.
// compression::settingsFromProperties() reads the map back, so keys and nesting have to stay as it
// expects them.
QVariantMap quartzFilterProperties(CompressLevel level)
{
    const LevelData& d = data(level);
    QVariantMap scale{
        {QStringLiteral("ImageScaleFactor"), 0.0},
        {QStringLiteral("ImageScaleInterpolate"), true},
        {QStringLiteral("ImageResolution"), double(d.resolution)},
        {QStringLiteral("ImageSizeMax"), 0},
        {QStringLiteral("ImageSizeMin"), 0},
    };
    QVariantMap image{
        {QStringLiteral("Compression Quality"), double(d.quality)},
        {QStringLiteral("ImageCompression"), QStringLiteral("ImageJPEGCompress")},
        {QStringLiteral("ImageScaleSettings"), scale},
    };
    QVariantMap color{{QStringLiteral("ImageSettings"), image}};
    QVariantMap filterData{{QStringLiteral("ColorSettings"), color}};
    return {
        {QStringLiteral("Domains"),
         QVariantMap{{QStringLiteral("Applications"), true}, {QStringLiteral("Printing"), true}}},
        {QStringLiteral("FilterType"), 1},
        {QStringLiteral("Name"), QStringLiteral("Kivora")},
        {QStringLiteral("FilterData"), filterData},
    };
}

std::shared_ptr<PdfWriteFilter> quartzFilter(const QVariantMap& properties)
{
    const auto settings = compression::settingsFromProperties(properties);
    if (!settings)
        return nullptr;
    return compression::imageFilter(*settings);
}

std::shared_ptr<PdfWriteFilter> quartzFilter(CompressLevel level)
{
    return quartzFilter(quartzFilterProperties(level));
}

std::shared_ptr<PdfWriteFilter> grayFilter()
{
    // The system's "Gray Tone" filter has no counterpart here; the engine's
    // own grey pass is always there.
    return compression::greyFilter();
}

CompressResult compress(const QString& input, CompressLevel level, bool grayscale,
                        const std::optional<QString>& password, const QString& out)
{
    PdfDocumentPtr doc = load(input, password);
    const QString outName = fileName(out);
    if (sameFile(input, out))
        throw OpError::write(outName); // the source is never overwritten

    CompressResult result;
    result.before = fileSize(input);
    result.output = out;

    // Without a temporary folder (one that is gone gives an empty path) the
    // filtered copy has nowhere to go.
    const QString tempFolder = QDir::tempPath();
    if (tempFolder.isEmpty())
        throw OpError::write(outName);
    TempFiles temps;
    const QString temp =
        QDir(tempFolder)
            .filePath(QStringLiteral("kivora-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() +
                      QStringLiteral(".pdf"));
    // The temporary folder is shared by every user: the copy is made ours
    // alone (0600) before any of the document goes into it.
    if (!createPrivate(temp))
        throw OpError::write(outName);
    temps.paths << temp;

    PdfWriteOptions options;
    // Read here rather than through quartzFilter(), which returns a finished filter and leaves no
    // place to set keepCmyk.
    if (auto settings = compression::settingsFromProperties(quartzFilterProperties(level))) {
        // Print quality keeps CMYK pictures CMYK: turned RGB, they would show
        // other colours in viewers that use colour profiles.
        settings->keepCmyk = level == CompressLevel::high;
        options.filters.push_back(compression::imageFilter(*settings));
    }
    // Below print quality, what only the producing editor reads goes, and
    // with the CMYK pictures that turn RGB, a PDF/X claim.
    if (level != CompressLevel::high)
        options.filters.push_back(compression::editorDataFilter(true));
    options.filters.push_back(compression::unusedResourcesFilter());
    options.filters.push_back(compression::fontFilter());
    options.objectStreams = true;
    if (!doc->write(temp, options))
        throw OpError::write(outName);
    // The source is done with; the grey pass works on the file just written, not on the input.
    doc.reset();

    if (grayscale) {
        if (auto grey = grayFilter()) {
            // If the copy cannot be opened again or the grey write fails, the colour copy stays in
            // `temp` and goes on to the size check.
            if (PdfDocumentPtr colour = PdfDocument::open(temp)) {
                // Drops ".pdf", so "kivora-X.pdf" becomes "kivora-X.g.pdf" in the same folder,
                // which keeps the rename below within one file system.
                const QString greyPath = temp.chopped(4) + QStringLiteral(".g.pdf");
                if (!createPrivate(greyPath))
                    throw OpError::write(outName);
                temps.paths << greyPath;
                PdfWriteOptions greyOptions;
                greyOptions.filters.push_back(grey);
                greyOptions.objectStreams = true;
                const bool written = colour->write(greyPath, greyOptions);
                // Released before the file it was opened from is removed.
                colour.reset();
                if (written) {
                    QFile::remove(temp);
                    // The grey copy takes over the name `temp`, so the size check and the final
                    // copy need not know which pass ran last. Its old name stays in temps.paths,
                    // where removing a missing file has no effect.
                    if (std::rename(QFile::encodeName(greyPath).constData(), QFile::encodeName(temp).constData()) != 0)
                        throw FileError(QString::fromLocal8Bit(std::strerror(errno)), temp);
                }
            }
        }
    }

    const qint64 after = fileSize(temp);
    // An equal size is no gain: 1000 bytes in and 1000 out copies the input and sets keptOriginal.
    // Zero is refused too, so an empty result is not taken for a very small one.
    if (after > 0 && after < result.before) {
        copyFile(temp, out);
        result.after = after;
        result.keptOriginal = false;
    } else {
        copyFile(input, out);
        result.after = result.before;
        result.keptOriginal = true;
    }
    return result;
}

} // namespace PDFOps
