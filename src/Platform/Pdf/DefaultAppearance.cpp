/*
 * Reads the font size and the colour out of a default appearance string with regular expressions,
 * not a PDF parser.
 */
#include "DefaultAppearance.h"

#include <QRegularExpression>

#include <algorithm>

double defaultAppearanceSize(const QString& da)
{
    // The number right before Tf: "/Helv 12 Tf" gives 12.
    static const QRegularExpression size(QStringLiteral("([0-9.]+)\\s+Tf"));
    const auto m = size.match(da);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

QColor defaultAppearanceColor(const QString& da)
{
    static const QRegularExpression rgb(QStringLiteral("([0-9.]+)\\s+([0-9.]+)\\s+([0-9.]+)\\s+rg"));
    // The operator must stand alone, so the end of "rg" is not taken for a grey.
    static const QRegularExpression grey(QStringLiteral("(?:^|\\s)([0-9.]+)\\s+g(?:\\s|$)"));
    // RGB is tried first and wins when both occur, whatever their order.
    if (const auto m = rgb.match(da); m.hasMatch())
        return QColor::fromRgbF(std::clamp(m.captured(1).toDouble(), 0.0, 1.0),
                                std::clamp(m.captured(2).toDouble(), 0.0, 1.0),
                                std::clamp(m.captured(3).toDouble(), 0.0, 1.0));
    if (const auto m = grey.match(da); m.hasMatch()) {
        const double v = std::clamp(m.captured(1).toDouble(), 0.0, 1.0);
        return QColor::fromRgbF(v, v, v);
    }
    return QColor(Qt::black);
}
