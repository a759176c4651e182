#include "Leftovers.h"

#include "Blanks.h"
#include "IcuRegex.h"

#include <vector>

namespace PDFOps {

namespace {

bool worthRemoving(const QString& run)
{
    int letters = 0;
    for (const QChar c : run)
        letters += c.isLetterOrNumber();
    return letters > 0 && run.size() > 1;
}

// An expression matching `text` literally, case-blind, any run of white
// space standing for each run of blanks in it.
QString expressionFor(const QString& text)
{
    QString out;
    bool inBlank = false;
    for (const QChar c : text) {
        if (isBlank(c) || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (!inBlank)
                out += QStringLiteral("\\s+");
            inBlank = true;
            continue;
        }
        inBlank = false;
        if (c.isLetterOrNumber() || c.isMark() || c.isSurrogate())
            out += c;
        else
            out += QLatin1Char('\\') + QString(c);
    }
    return out;
}

// Doubled blanks where something was taken out, and blanks at the ends.
QString tidy(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if (c == QLatin1Char(' ') && (out.isEmpty() || out.endsWith(QLatin1Char(' '))))
            continue;
        out += c;
    }
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

} // namespace

QStringList coveredTexts(const PdfPage& page, const QList<QRectF>& rects)
{
    QStringList out;
    if (rects.isEmpty())
        return out;
    QList<QRectF> painted;
    for (const QRectF& r : rects)
        painted << r.normalized().adjusted(-1, -1, 1, 1);
    const PdfTextPage textPage = page.textPage();
    const QString& text = textPage.text();
    const std::vector<PdfTextPage::Char>& chars = textPage.chars();
    QString run;
    auto finish = [&] {
        const QString t = trimBlanks(run);
        if (worthRemoving(t) && !out.contains(t))
            out << t;
        run.clear();
    };
    for (qsizetype i = 0; i < text.size() && size_t(i) < chars.size(); ++i) {
        const QChar c = text[i];
        const QRectF& box = chars[size_t(i)].box;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            finish();
            continue;
        }
        if (box.isNull()) {
            // A blank the layer put between words: part of a run that goes on.
            if (!run.isEmpty())
                run += c;
            continue;
        }
        const QPointF middle = box.center();
        bool covered = false;
        for (const QRectF& r : painted)
            if (r.contains(middle)) {
                covered = true;
                break;
            }
        if (covered)
            run += c;
        else
            finish();
    }
    finish();
    return out;
}

int removeFromMetadata(PdfDocument& doc, const QStringList& texts)
{
    std::vector<Regex> expressions;
    for (const QString& t : texts) {
        const QString trimmed = trimBlanks(t);
        if (trimmed.isEmpty())
            continue;
        if (Regex re = compileRegex(expressionFor(trimmed), UREGEX_CASE_INSENSITIVE))
            expressions.push_back(std::move(re));
    }
    if (expressions.empty())
        return 0;
    return doc.editMetadataTexts([&](const QString& value) {
        QString s = value;
        bool changed = false;
        for (const Regex& re : expressions) {
            UErrorCode status = U_ZERO_ERROR;
            uregex_setText(re.get(), reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()), &status);
            if (U_FAILURE(status))
                continue;
            QString kept;
            int32_t from = 0;
            bool found = false;
            while (uregex_findNext(re.get(), &status) && U_SUCCESS(status)) {
                const int32_t start = uregex_start(re.get(), 0, &status);
                const int32_t end = uregex_end(re.get(), 0, &status);
                if (U_FAILURE(status) || end <= start)
                    continue;
                kept += s.mid(from, start - from);
                from = end;
                found = true;
            }
            status = U_ZERO_ERROR;
            uregex_setText(re.get(), u"", 0, &status);
            if (found) {
                kept += s.mid(from);
                s = kept;
                changed = true;
            }
        }
        return changed ? tidy(s) : value;
    });
}

} // namespace PDFOps
