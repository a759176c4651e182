#pragma once

// Compression at four levels.
#include "Files.h"

#include <QVariantMap>

#include <memory>
#include <optional>

namespace PDFOps {

enum class CompressLevel { high, balanced, small, smallest };
QList<CompressLevel> allCompressLevels();
QString rawValue(CompressLevel level);
std::optional<CompressLevel> compressLevel(const QString& raw); // exactly the four raw values
// The level a stored raw value names; balanced when it names none.
CompressLevel compressLevelOrDefault(const QString& raw);
QString title(CompressLevel level);
QString detail(CompressLevel level);
double jpegQuality(CompressLevel level);     // 0..1
double imageResolution(CompressLevel level); // pixels per inch

struct CompressResult {
    qint64 before = 0;
    qint64 after = 0;
    QString output;
    bool keptOriginal = false;
};

// The write option key under which a filter is passed.
extern const char* const filterOption; // "QuartzFilter"

// The image-compression filter of a level: its property tree, and the write
// filter that carries it out (nullptr when the tree cannot be carried out).
QVariantMap quartzFilterProperties(CompressLevel level);
std::shared_ptr<PdfWriteFilter> quartzFilter(CompressLevel level);
// The write filter for any filter property tree; nullptr when it cannot be
// carried out.
std::shared_ptr<PdfWriteFilter> quartzFilter(const QVariantMap& properties);
// The grey-tone filter; nullptr when the system has none. Looked up anew at
// every use.
std::shared_ptr<PdfWriteFilter> grayFilter();

// Writes `input` through the level's filter (and the grey filter when asked)
// to a temporary file, then copies that to `out` when it is smaller than the
// input, else copies the input itself. Throws the errors of load(),
// OpError::write when the filtered write fails or `out` is the input
// itself, and FileError when a copy or move fails.
CompressResult compress(const QString& input, CompressLevel level, bool grayscale,
                        const std::optional<QString>& password, const QString& out);

} // namespace PDFOps
