#pragma once

// ICU regular expressions on UTF-16 text, owned.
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

} // namespace PDFOps
