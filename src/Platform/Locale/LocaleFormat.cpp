/*
 * Formats percentages and dates by opening an ICU formatter for each call, with a plain Qt string
 * as the result whenever ICU reports failure.
 */
#include "LocaleFormat.h"

#include <unicode/udat.h>
#include <unicode/unum.h>

#include <memory>

namespace LocaleFormat {

namespace {

// ICU locale names join language and region with an underscore, so "tr-TR" becomes "tr_TR".
QByteArray icuLocale(const QString& locale)
{
    QString name = locale;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name.toLatin1();
}

QString fromUChars(const UChar* text, int32_t length) { return QString(reinterpret_cast<const QChar*>(text), length); }

} // namespace

QString percent(double fraction, const QString& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UNumberFormat, decltype(&unum_close)> fmt(
        unum_open(UNUM_PERCENT, nullptr, 0, icuLocale(locale).constData(), nullptr, &status), unum_close);
    if (U_FAILURE(status))
        return QString::number(qRound(fraction * 100)) + QLatin1Char('%');
    unum_setAttribute(fmt.get(), UNUM_MAX_FRACTION_DIGITS, 0);
    UChar buf[64];
    // ICU multiplies by 100 itself, so 0.42 goes in unscaled; text too long for the buffer sets a
    // failing status and takes the fallback.
    const int32_t n = unum_formatDouble(fmt.get(), fraction, buf, 64, nullptr, &status);
    if (U_FAILURE(status))
        return QString::number(qRound(fraction * 100)) + QLatin1Char('%');
    return fromUChars(buf, n);
}

QString dateTime(const QDateTime& when, const QString& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    // The time style comes before the date style here, and the null zone means ICU's default time
    // zone.
    std::unique_ptr<UDateFormat, decltype(&udat_close)> fmt(
        udat_open(UDAT_SHORT, UDAT_MEDIUM, icuLocale(locale).constData(), nullptr, -1, nullptr, -1, &status),
        udat_close);
    if (U_FAILURE(status))
        return when.toString(Qt::ISODate);
    UChar buf[128];
    const int32_t n = udat_format(fmt.get(), UDate(when.toMSecsSinceEpoch()), buf, 128, nullptr, &status);
    if (U_FAILURE(status))
        return when.toString(Qt::ISODate);
    return fromUChars(buf, n);
}

}
