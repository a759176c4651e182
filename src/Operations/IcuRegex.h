#pragma once

// ICU regular expressions on UTF-16 text, owned.
#include "Blanks.h"
#include "TurkishI.h"

#include <QString>

#include <unicode/uregex.h>

#include <memory>

namespace PDFOps {

struct RegexCloser {
    void operator()(URegularExpression* re) const { uregex_close(re); }
};
using Regex = std::unique_ptr<URegularExpression, RegexCloser>;

// nullptr when `pattern` is not a valid expression.
inline Regex compileRegex(const QString& pattern, uint32_t flags)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    URegularExpression* re = uregex_open(reinterpret_cast<const UChar*>(pattern.utf16()), int32_t(pattern.size()),
                                         flags, &parseError, &status);
    if (U_FAILURE(status)) {
        if (re)
            uregex_close(re);
        return nullptr;
    }
    return Regex(re);
}

// An expression matching `text` literally (to be compiled case-blind), where
// the four i's of Turkish match one another (isTurkishI()), each also with
// a combining dot above after it; other accents count. With `anyBlanks`,
// each run of blanks or line breaks in `text` matches any run of white
// space.
inline QString literalExpression(const QString& text, bool anyBlanks)
{
    QString out;
    bool inBlank = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (anyBlanks && (isBlank(c) || c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            if (!inBlank)
                out += QStringLiteral("\\s+");
            inBlank = true;
            continue;
        }
        inBlank = false;
        if (isTurkishI(c.unicode())) {
            out += QStringLiteral("[iI\\x{131}\\x{130}]\\x{307}?");
            if (k + 1 < text.size() && text[k + 1].unicode() == combiningDotAbove)
                ++k; // the dot is part of the letter
        } else if (c.isLetterOrNumber() || c.isMark() || c.isSurrogate()) {
            out += c;
        } else {
            out += QLatin1Char('\\') + QString(c);
        }
    }
    return out;
}

} // namespace PDFOps
