#include "Leftovers.h"

#include "Blanks.h"
#include "IcuRegex.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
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

// The direction a character gives a run of text: +1 left to right, -1 right
// to left, 0 none of its own (blanks, punctuation, digits, marks).
int strongDirection(char32_t cp)
{
    switch (u_charDirection(UChar32(cp))) {
    case U_LEFT_TO_RIGHT: return 1;
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC: return -1;
    default: return 0;
    }
}

bool isApostrophe(QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); }

// Takes the covered texts out of a text where each stands as whole words:
// where the word boundaries of ICU (Unicode's rules, with dictionaries for
// the scripts written without blanks) begin and end it. An apostrophe also
// ends a word, so that a name keeps no Turkish suffix ("Ali'nin" loses
// "Ali"). Letter case does not matter, the four i's of Turkish are one, and
// a blank stands for any run of white space.
class WordRemover {
public:
    explicit WordRemover(const QStringList& texts)
    {
        for (const QString& t : texts) {
            const QString trimmed = trimBlanks(t);
            if (trimmed.isEmpty())
                continue;
            if (Regex re = compileRegex(literalExpression(trimmed, true), UREGEX_CASE_INSENSITIVE))
                m_expressions.push_back(std::move(re));
        }
        UErrorCode status = U_ZERO_ERROR;
        m_words = ubrk_open(UBRK_WORD, "", nullptr, 0, &status);
        if (U_FAILURE(status))
            m_words = nullptr;
    }
    ~WordRemover()
    {
        if (m_words)
            ubrk_close(m_words);
    }
    WordRemover(const WordRemover&) = delete;
    WordRemover& operator=(const WordRemover&) = delete;

    bool isEmpty() const { return m_expressions.empty() || !m_words; }

    // `value` with every whole-word occurrence taken out, tidied; `value`
    // itself when nothing was.
    QString apply(const QString& value) const
    {
        if (isEmpty())
            return value;
        QString s = value;
        bool changed = false;
        for (const Regex& re : m_expressions) {
            const QString kept = removeFrom(s, re.get());
            if (kept != s) {
                s = kept;
                changed = true;
            }
        }
        return changed ? tidy(s) : value;
    }

private:
    QString removeFrom(const QString& s, URegularExpression* re) const
    {
        UErrorCode status = U_ZERO_ERROR;
        const auto* text = reinterpret_cast<const UChar*>(s.utf16());
        const auto length = int32_t(s.size());
        uregex_setText(re, text, length, &status);
        ubrk_setText(m_words, text, length, &status);
        if (U_FAILURE(status))
            return s;
        auto boundary = [&](int32_t at, bool start) {
            if (at <= 0 || at >= length)
                return true;
            if (isApostrophe(s[start ? at - 1 : at]))
                return true;
            return bool(ubrk_isBoundary(m_words, at));
        };
        QString kept;
        int32_t from = 0, next = 0;
        bool found = false;
        while (next < length && uregex_find(re, next, &status) && U_SUCCESS(status)) {
            const int32_t start = uregex_start(re, 0, &status);
            const int32_t end = uregex_end(re, 0, &status);
            if (U_FAILURE(status) || end <= start)
                break;
            if (!boundary(start, true) || !boundary(end, false)) {
                next = start + 1; // a later occurrence may stand on its own
                continue;
            }
            kept += s.mid(from, start - from);
            from = next = end;
            found = true;
        }
        // The text belongs to this call; never leave ICU pointing at it.
        status = U_ZERO_ERROR;
        uregex_setText(re, u"", 0, &status);
        ubrk_setText(m_words, u"", 0, &status);
        if (!found)
            return s;
        return kept + s.mid(from);
    }

    std::vector<Regex> m_expressions;
    UBreakIterator* m_words = nullptr;
};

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

    // The position of a point along a line of the page as it is shown: a
    // right-to-left word whose letters lie in the text in this order was
    // drawn letter by letter as it looks, and reads backwards.
    const int rotation = ((page.rotation() % 360) + 360) % 360;
    auto along = [rotation](const QPointF& p) {
        switch (rotation) {
        case 90: return p.y();
        case 180: return -p.x();
        case 270: return -p.y();
        default: return p.x();
        }
    };

    // The run being collected: characters (a surrogate pair as one), with
    // their boxes; and the direction of its letters.
    struct Piece {
        QString text;
        QRectF box;
        int direction;
    };
    auto keep = [&out](const std::vector<Piece>& pieces) {
        QString joined;
        for (const Piece& p : pieces)
            joined += p.text;
        const QString t = trimBlanks(joined);
        if (worthRemoving(t) && !out.contains(t))
            out << t;
    };
    std::vector<Piece> run;
    int runDirection = 0;
    size_t lastStrong = 0; // pieces up to the last letter with a direction
    auto finish = [&](size_t count) {
        std::vector<Piece> pieces(run.begin(), run.begin() + qsizetype(std::min(count, run.size())));
        if (runDirection < 0) {
            // Its letters, in the order the text has them, lie left to right.
            std::vector<double> at;
            for (const Piece& p : pieces)
                if (p.direction < 0 && p.box.width() > 0)
                    at.push_back(along(p.box.center()));
            const bool drawnAsShown = at.size() > 1 && std::is_sorted(at.begin(), at.end()) && at.front() < at.back();
            if (drawnAsShown) {
                // Back to reading order; a mark stays after its letter.
                std::vector<std::vector<Piece>> clusters;
                for (const Piece& p : pieces) {
                    if (!clusters.empty() && p.text.at(0).isMark())
                        clusters.back().push_back(p);
                    else
                        clusters.push_back({p});
                }
                std::reverse(clusters.begin(), clusters.end());
                pieces.clear();
                for (const auto& c : clusters)
                    pieces.insert(pieces.end(), c.begin(), c.end());
            }
        }
        keep(pieces);
        run.clear();
        runDirection = 0;
        lastStrong = 0;
    };
    auto finishAll = [&] { finish(run.size()); };

    for (qsizetype i = 0; i < text.size() && size_t(i) < chars.size(); ++i) {
        const QChar c = text[i];
        const QRectF& box = chars[size_t(i)].box;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            finishAll();
            continue;
        }
        QString piece(c);
        char32_t cp = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            piece += text[i + 1];
            cp = QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        }
        if (box.isNull()) {
            // A blank the layer put between words: part of a run that goes on.
            if (!run.empty())
                run.push_back({piece, box, 0});
            continue;
        }
        const QPointF middle = box.center();
        bool covered = false;
        for (const QRectF& r : painted)
            if (r.contains(middle)) {
                covered = true;
                break;
            }
        // A character the file gives no meaning (the replacement character)
        // stands in no other text: it ends a run as an uncovered one does.
        if (!covered || cp == 0xFFFD) {
            finishAll();
            continue;
        }
        // On a line that mixes directions, words of the other direction
        // stand elsewhere in the line's reading order: each direction's
        // words are a text of their own. The digits and signs between them
        // ("Fatura 1234 فاتورة") belong to neither side's words, yet they
        // were covered too: they are a text of their own as well.
        const int direction = strongDirection(cp);
        if (direction != 0 && runDirection != 0 && direction != runDirection) {
            const std::vector<Piece> between(run.begin() + qsizetype(lastStrong), run.end());
            finish(lastStrong);
            keep(between);
        }
        run.push_back({piece, box, direction});
        if (direction != 0) {
            runDirection = direction;
            lastStrong = run.size();
        }
    }
    finishAll();
    return out;
}

int removeFromMetadata(PdfDocument& doc, const QStringList& texts)
{
    const WordRemover remover(texts);
    if (remover.isEmpty())
        return 0;
    return doc.editMetadataTexts([&](const QString& value) { return remover.apply(value); });
}

int removeFromAnnotations(PdfDocument& doc, const QStringList& texts)
{
    const WordRemover remover(texts);
    if (remover.isEmpty())
        return 0;
    int changed = 0;
    for (const PdfPagePtr& page : doc.pages()) {
        if (!page)
            continue;
        for (const PdfAnnotationPtr& a : page->annotations()) {
            const QString before = a->contents();
            const QString rich = a->richContents();
            const QString after = before.isNull() ? before : remover.apply(before);
            // The formatted copy of the text goes when it holds a covered
            // word: the plain text stands for it.
            const bool richGoes = !rich.isNull() && remover.apply(rich) != rich;
            if (after == before && !richGoes)
                continue;
            if (after != before)
                a->setContents(after);
            if (richGoes)
                a->setRichContents(QString());
            // Free text shows its text in its appearance too.
            if (a->kind() == PdfAnnotation::Kind::FreeText)
                a->redraw();
            ++changed;
        }
    }
    return changed;
}

} // namespace PDFOps
