/*
 * Reads and writes the compression level and grey switch through the Defaults it is given, keeping
 * no copy, and skips writes that would change nothing.
 */
#include "CompressSettings.h"

#include "Platform/Defaults/Defaults.h"

namespace CompressSettings {

const QString levelKey = QStringLiteral("sikistirmaSeviyesi");
const QString grayKey = QStringLiteral("sikistirmaGri");

QString levelRaw(const Defaults& defaults)
{
    return defaults.string(levelKey, PDFOps::rawValue(PDFOps::CompressLevel::balanced));
}

PDFOps::CompressLevel level(const Defaults& defaults) { return PDFOps::compressLevelOrDefault(levelRaw(defaults)); }

bool gray(const Defaults& defaults) { return defaults.boolean(grayKey, false); }

void setLevelRaw(Defaults& defaults, const QString& raw)
{
    if (!defaults.contains(levelKey) || defaults.string(levelKey) != raw)
        defaults.setValue(levelKey, raw);
}

void setGray(Defaults& defaults, bool value)
{
    // gray() also gives false for a missing key, so contains() is needed for a first explicit
    // false to be stored.
    if (!defaults.contains(grayKey) || gray(defaults) != value)
        defaults.setValue(grayKey, value);
}

} // namespace CompressSettings
