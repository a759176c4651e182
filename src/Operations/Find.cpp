/*
 * Searches the text of each page with ICU expressions and turns the matches into padded rectangles
 * in page space. One table ties each pattern to its raw name, title and expression, and the
 * lookups read from it. find() first compiles the requested patterns and the free text, then runs
 * them page by page, so hits are ordered by page, then by expression, then by place in the text.
 * Overlapping matches of different expressions each give their own hits.
 */
#include "Find.h"

#include "Blanks.h"
#include "IcuRegex.h"

#include <QCoreApplication>

namespace PDFOps {

namespace {

struct PatternData {
    Pattern pattern;
    const char* raw;
    const char* title;
    const char16_t* expression;
};

// The lookarounds keep a number from matching inside a longer run of digits. A 26-character IBAN
// matches as 4 leading characters, 5 groups of 4 and a tail of 2.
const PatternData kPatterns[] = {
    {Pattern::tckn, "tckn", QT_TRANSLATE_NOOP("PDFOps", "T.C. kimlik numaraları"), uR"((?<!\d)[1-9]\d{10}(?!\d))"},
    {Pattern::iban, "iban", QT_TRANSLATE_NOOP("PDFOps", "IBAN'lar"),
     uR"(\b[A-Z]{2}\d{2}(?:\s?[A-Z0-9]{4}){3,7}(?:\s?[A-Z0-9]{1,4})?\b)"},
    {Pattern::phone, "phone", QT_TRANSLATE_NOOP("PDFOps", "Telefon numaraları"),
     uR"((?<!\d)(?:\+?90[\s-]?)?0?\(?5\d{2}\)?[\s-]?\d{3}[\s-]?\d{2}[\s-]?\d{2}(?!\d))"},
    {Pattern::email, "email", QT_TRANSLATE_NOOP("PDFOps", "E-posta adresleri"),
     uR"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})"},
};

const PatternData& data(Pattern p)
{
    for (const auto& d : kPatterns)
        if (d.pattern == p)
            return d;
    return kPatterns[0];
}

} // namespace

QList<Pattern> allPatterns() { return {Pattern::tckn, Pattern::iban, Pattern::phone, Pattern::email}; }

QString rawValue(Pattern p) { return QString::fromLatin1(data(p).raw); }

std::optional<Pattern> pattern(const QString& raw)
{
    for (const auto& d : kPatterns)
        if (raw == QLatin1String(d.raw))
            return d.pattern;
    return std::nullopt;
}

QString title(Pattern p) { return QCoreApplication::translate("PDFOps", data(p).title); }

QString expression(Pattern p) { return QString::fromUtf16(data(p).expression); }

QList<Hit> find(const PdfDocument& doc, const std::optional<QString>& text, const QList<Pattern>& patterns)
{
    std::vector<Regex> expressions;
    for (Pattern p : patterns)
        if (Regex re = compileRegex(expression(p), 0))
            expressions.push_back(std::move(re));
    if (text) {
        // Text of blanks only adds no expression; with no patterns either, the result is empty
        // before a page is loaded.
        const QString needle = trimBlanks(*text);
        if (!needle.isEmpty())
            if (Regex re = compileRegex(literalExpression(needle, false), UREGEX_CASE_INSENSITIVE))
                expressions.push_back(std::move(re));
    }

    QList<Hit> hits;
    if (expressions.empty())
        return hits;
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        const PdfPagePtr page = doc.page(i);
        if (!page)
            continue;
        const PdfTextPage textPage = page->textPage();
        const QString& pageText = textPage.text();
        if (pageText.isEmpty())
            continue;
        for (const Regex& re : expressions) {
            UErrorCode status = U_ZERO_ERROR;
            // ICU keeps a pointer to the text, not a copy, so textPage has to outlive the
            // matching. Setting the text also restarts the search at its beginning.
            uregex_setText(re.get(), reinterpret_cast<const UChar*>(pageText.utf16()), int32_t(pageText.size()),
                           &status);
            if (U_FAILURE(status))
                continue;
            while (uregex_findNext(re.get(), &status) && U_SUCCESS(status)) {
                const int32_t start = uregex_start(re.get(), 0, &status);
                const int32_t end = uregex_end(re.get(), 0, &status);
                // A failed status ends the loop too, since uregex_findNext() does nothing once it
                // holds an error.
                if (U_FAILURE(status) || end <= start)
                    continue;
                const PdfSelection selection = textPage.selection(start, end - start);
                if (selection.isEmpty())
                    continue;
                // A match that wraps gives one hit per line. A line box of 100 by 10 becomes 103
                // by 13.
                for (const PdfSelection& line : selection.selectionsByLine()) {
                    const QRectF bounds = line.bounds(page.get());
                    if (bounds.width() > 0)
                        hits.append({i, bounds.adjusted(-1.5, -1.5, 1.5, 1.5)});
                }
            }
            // The text belongs to this loop; never leave ICU pointing at it.
            status = U_ZERO_ERROR;
            uregex_setText(re.get(), u"", 0, &status);
        }
    }
    return hits;
}

} // namespace PDFOps
