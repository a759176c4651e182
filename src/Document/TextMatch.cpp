#include "TextMatch.h"

#include "Operations/TurkishI.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

namespace TextMatch {

namespace {

// The folded form of one code point: decomposed, accents (non-spacing
// marks, the dot above of İ among them) dropped, case folded fully, the
// four i's of Turkish as i; line breaks and other blanks become a plain
// blank.
QString foldOne(char32_t cp)
{
    if (u_isWhitespace(UChar32(cp)) || cp == 0x00A0)
        return QStringLiteral(" ");
    // Case folding alone would keep ı apart.
    if (PDFOps::isTurkishI(cp))
        return QStringLiteral("i");
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    UChar in[2];
    int32_t inLen = 0;
    U16_APPEND_UNSAFE(in, inLen, UChar32(cp));
    UChar decomposed[32];
    int32_t dLen = U_SUCCESS(status) ? unorm2_normalize(nfd, in, inLen, decomposed, 32, &status) : 0;
    if (U_FAILURE(status)) {
        std::copy(in, in + inLen, decomposed);
        dLen = inLen;
    }
    UChar kept[32];
    int32_t kLen = 0;
    for (int32_t i = 0; i < dLen;) {
        UChar32 c;
        U16_NEXT(decomposed, i, dLen, c);
        if (u_charType(c) == U_NON_SPACING_MARK)
            continue;
        U16_APPEND_UNSAFE(kept, kLen, c);
    }
    UChar folded[64];
    status = U_ZERO_ERROR;
    const int32_t fLen = u_strFoldCase(folded, 64, kept, kLen, U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(kept), kLen);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(folded), fLen);
}

} // namespace

Folded fold(const QString& text)
{
    Folded out;
    out.text.reserve(text.size());
    out.origin.reserve(size_t(text.size()));
    for (int i = 0; i < text.size();) {
        char32_t cp = text.at(i).unicode();
        int units = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            units = 2;
        }
        const QString f = foldOne(cp);
        for (QChar c : f) {
            out.text.append(c);
            out.origin.push_back(i);
        }
        i += units;
    }
    return out;
}

QList<Span> findAll(const QString& haystack, const QString& needle)
{
    QList<Span> out;
    const QString n = fold(needle).text;
    if (n.isEmpty())
        return out;
    const Folded h = fold(haystack);
    qsizetype from = 0;
    while (true) {
        const qsizetype at = h.text.indexOf(n, from);
        if (at < 0)
            break;
        const qsizetype last = at + n.size() - 1;
        const int start = h.origin[size_t(at)];
        // The match ends after the whole character its last folded unit
        // came from (a surrogate pair counts as one).
        int end = h.origin[size_t(last)] + 1;
        if (end < haystack.size() && haystack.at(end).isLowSurrogate())
            ++end;
        out.append({start, end - start});
        // Go on after the characters covered, so that matches never overlap
        // (a letter folds to several units: "ß" is "ss").
        from = at + n.size();
        while (from < qsizetype(h.origin.size()) && h.origin[size_t(from)] < end)
            ++from;
    }
    return out;
}

} // namespace TextMatch
