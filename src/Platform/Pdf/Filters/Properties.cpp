/*
 * Reads a nested property map into an ImageSettings value, or gives nullopt when the map asks for
 * something else. The path goes down through FilterData, ColorSettings and ImageSettings, and each
 * of these must be present and be a map. Below that, entries are optional: an absent one is
 * accepted, while a present one of the wrong type or out of range rejects the whole set. The type
 * tests go by the variant's stored type, so text such as "1" does not pass for a number.
 */
#include "Filters.h"

#include <cmath>

namespace PDFOps::compression {

namespace {

bool isInteger(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

bool isNumber(const QVariant& v)
{
    const int type = v.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Float || isInteger(v);
}

} // namespace

std::optional<ImageSettings> settingsFromProperties(const QVariantMap& properties)
{
    const QVariant type = properties.value(QStringLiteral("FilterType"));
    // An absent FilterType is accepted; a present one must be the integer 1.
    if (type.isValid() && (!isInteger(type) || type.toInt() != 1))
        return std::nullopt;
    const QVariant data = properties.value(QStringLiteral("FilterData"));
    if (data.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant color = data.toMap().value(QStringLiteral("ColorSettings"));
    if (color.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant imageV = color.toMap().value(QStringLiteral("ImageSettings"));
    if (imageV.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap image = imageV.toMap();

    ImageSettings s;
    const QVariant compression = image.value(QStringLiteral("ImageCompression"));
    if (compression.isValid() && compression.toString() != QLatin1String("ImageJPEGCompress"))
        return std::nullopt; // the only encoding the engine writes
    const QVariant quality = image.value(QStringLiteral("Compression Quality"));
    if (quality.isValid()) {
        // The range test is negated as a whole so that NaN, which fails both comparisons, is
        // refused as well.
        if (!isNumber(quality) || !(quality.toDouble() >= 0 && quality.toDouble() <= 1))
            return std::nullopt;
        s.quality = quality.toDouble();
    }
    const QVariant scaleV = image.value(QStringLiteral("ImageScaleSettings"));
    if (scaleV.isValid()) {
        if (scaleV.metaType().id() != QMetaType::QVariantMap)
            return std::nullopt;
        const QVariantMap scale = scaleV.toMap();
        // Absent entries return true and leave out at its 0; false means a present value of the
        // wrong type, negative or not finite.
        auto number = [&](const char* key, double& out, bool integer) {
            const QVariant v = scale.value(QLatin1String(key));
            if (!v.isValid())
                return true;
            if (!(integer ? isInteger(v) : isNumber(v)) || !(v.toDouble() >= 0) || !std::isfinite(v.toDouble()))
                return false;
            out = v.toDouble();
            return true;
        };
        double factor = 0, resolution = 0, sizeMax = 0, sizeMin = 0;
        if (!number("ImageScaleFactor", factor, false) || !number("ImageResolution", resolution, false) ||
            !number("ImageSizeMax", sizeMax, true) || !number("ImageSizeMin", sizeMin, true))
            return std::nullopt;
        const QVariant interpolate = scale.value(QStringLiteral("ImageScaleInterpolate"));
        if (interpolate.isValid()) {
            if (interpolate.metaType().id() != QMetaType::Bool)
                return std::nullopt;
            s.interpolate = interpolate.toBool();
        }
        s.scaleFactor = factor;
        s.resolution = resolution;
        // Clamped before the cast, since a double beyond the range of int has no defined
        // conversion: 5e9 becomes 1000000000.
        s.sizeMax = int(std::min(sizeMax, 1e9));
        s.sizeMin = int(std::min(sizeMin, 1e9));
    } else {
        // No scale map means resolution 0, whatever ImageSettings starts with.
        s.resolution = 0;
    }
    return s;
}

} // namespace PDFOps::compression
