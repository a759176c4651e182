#pragma once

#include <QDateTime>
#include <QString>

// Numbers and dates as the interface language writes them, through ICU:
// QLocale puts the Turkish percent sign after the number and has no
// abbreviated month names of the kind "31 Ara 2025".
namespace LocaleFormat {

// A fraction (0..1) as a whole percentage: "%42" in Turkish, "42%" in
// English, "42 %" in German.
QString percent(double fraction, const QString& locale);
// An abbreviated date with a short time, in the local time zone:
// "31 Ara 2025 00:00" in Turkish.
QString dateTime(const QDateTime& when, const QString& locale);

}
