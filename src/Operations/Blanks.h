#pragma once

#include <QString>

namespace PDFOps {

// White space as typed text and recognised lines are trimmed of it: the
// Unicode space separators and the tab, not line breaks.
inline bool isBlank(QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; }

inline QString trimBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && isBlank(s[a]))
        ++a;
    while (b > a && isBlank(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

} // namespace PDFOps
