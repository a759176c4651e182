#pragma once

// Compression at four levels.
#include "Core.h"

#include <QVariantMap>

#include <memory>
#include <optional>

namespace PDFOps {

enum class CompressLevel { high, balanced, small, smallest };
QList<CompressLevel> allCompressLevels();
QString rawValue(CompressLevel level);
std::optional<CompressLevel> compressLevel(const QString& raw);   // exactly the four raw values
QString title(CompressLevel level);
QString detail(CompressLevel level);

struct CompressResult {
    qint64 before = 0;
    qint64 after = 0;
    QString output;
    bool keptOriginal = false;
};

// The write option key under which a filter is passed.
extern const char* const filterOption;   // "QuartzFilter"

// The image-compression filter of a level: its property tree, and the write
// filter that carries it out.
QVariantMap quartzFilterProperties(CompressLevel level);
std::shared_ptr<PdfWriteFilter> quartzFilter(CompressLevel level);
// The grey-tone filter; nullptr when the system has none.
std::shared_ptr<PdfWriteFilter> grayFilter();

CompressResult compress(const QString& input, CompressLevel level, bool grayscale,
                        const std::optional<QString>& password, const QString& out);

} // namespace PDFOps
