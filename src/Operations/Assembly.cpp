/*
 * Builds new PDFs out of existing pages: several inputs joined into one file, or one document cut
 * into a file per page group. Both ways go through appendCopies(), which leaves out pages that
 * cannot be copied, so the callers test for an empty result before writing. Groups are lists of
 * 0-based indexes, which parseRanges() and chunks() make from typed text or a fixed size in the
 * form split() takes.
 */
#include "Assembly.h"

#include "Blanks.h"
#include "Convert.h"
#include "Files.h"
#include "OpError.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace PDFOps {

namespace {

QList<int> allPages(const PdfDocument& doc)
{
    QList<int> all;
    const int n = doc.pageCount();
    all.reserve(n);
    for (int i = 0; i < n; ++i)
        all.append(i);
    return all;
}

// Copies the pages into `target` as one batch, so links between them keep
// working; when the batch fails (a damaged page) the pages are copied one
// by one and those that cannot be copied are left out.
void appendCopies(PdfDocument& target, const PdfDocument& source, const QList<int>& indexes)
{
    if (indexes.isEmpty())
        return;
    // The page count to fall back to: with 10 pages here and 3 added before the batch threw, the
    // loop below trims 13 back to 10.
    const int before = target.pageCount();
    try {
        target.insertCopies(source, indexes);
        return;
    } catch (const std::exception&) {
    }
    // Whatever a failed batch may have added goes first.
    while (target.pageCount() > before)
        target.removePage(target.pageCount() - 1);
    for (int i : indexes) {
        try {
            target.insertCopies(source, {i});
        } catch (const std::exception&) {
        }
    }
}

// An exact key wins; otherwise both sides are compared as absolute paths. No match gives nullopt.
std::optional<QString> passwordFor(const QString& path, const QMap<QString, QString>& passwords)
{
    const auto it = passwords.constFind(path);
    if (it != passwords.constEnd())
        return *it;
    // The same file may be named differently ("./a.pdf", "a.pdf").
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (auto i = passwords.constBegin(); i != passwords.constEnd(); ++i)
        if (QFileInfo(i.key()).absoluteFilePath() == absolute)
            return *i;
    return std::nullopt;
}

// Splits `text` at every character of `separators`, keeping empty pieces.
QStringList splitAt(const QString& text, const QString& separators)
{
    // There is at least one piece: "" gives one empty piece, and "8-" gives "8" and an empty one,
    // which parseRanges() reads as an open end.
    QStringList parts;
    QString current;
    for (const QChar ch : text) {
        if (separators.contains(ch)) {
            parts.append(current);
            current.clear();
        } else {
            current.append(ch);
        }
    }
    parts.append(current);
    return parts;
}

// A decimal page number: ASCII digits with an optional leading plus sign.
// Numbers too large to be a page are returned as INT_MAX (beyond any page
// count), so that they fail as a range, not as a number.
std::optional<int> pageNumber(const QString& s)
{
    qsizetype i = 0;
    if (i < s.size() && s.at(i) == QLatin1Char('+'))
        ++i;
    if (i == s.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        // Capping at each digit keeps value * 10 within qint64 however many digits follow.
        value = std::min<qint64>(value * 10 + (ch.unicode() - '0'), qint64(INT_MAX));
    }
    return int(value);
}

} // namespace

void merge(const QStringList& inputs, const QString& out, const QMap<QString, QString>& passwords)
{
    PdfDocumentPtr result = PdfDocument::create();
    for (const QString& path : inputs) {
        if (isImageFile(path)) {
            const QList<PdfPagePtr> pages = imagePages(path, false);
            result->insertPages(pages, result->pageCount());
            continue;
        }
        PdfDocumentPtr doc = load(path, passwordFor(path, passwords));
        appendCopies(*result, *doc, allPages(*doc));
    }
    // Reached with no inputs, or when no page could be copied; nothing has been written to `out`
    // yet.
    if (result->pageCount() == 0)
        throw OpError::empty();
    write(*result, out);
}

QStringList split(const PdfDocument& doc, const QString& name, const QList<PageGroup>& groups, const QString& folder)
{
    if (!QFileInfo(folder).isDir()) {
        // Cleared first so that an older error is not reported; EEXIST stands in when the failed
        // attempt left errno at 0.
        errno = 0;
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
            const int err = errno ? errno : EEXIST;
            throw FileError(QString::fromLocal8Bit(std::strerror(err)), folder);
        }
    }
    const QDir dir(folder);
    QStringList written;
    for (const PageGroup& group : groups) {
        if (group.isEmpty())
            continue;
        PdfDocumentPtr part = PdfDocument::create();
        appendCopies(*part, doc, group);
        if (part->pageCount() == 0)
            continue;
        // Labels are 1-based and use only the ends of the group: {2, 3, 4} becomes "3-5" and {6}
        // becomes "7".
        const QString label = group.size() == 1 ? QString::number(group.first() + 1)
                                                : QString::number(group.first() + 1) + QLatin1Char('-') +
                                                      QString::number(group.last() + 1);
        const QString path = unique(dir.filePath(name + QStringLiteral(" (") + label + QStringLiteral(").pdf")));
        write(*part, path);
        written.append(path);
    }
    return written;
}

// With 10 pages, "1-3, 5, 8-" gives {0, 1, 2}, {4} and {7, 8, 9}. Groups keep the typed order and
// may overlap, and blank pieces between separators are skipped.
QList<PageGroup> parseRanges(const QString& text, int pageCount)
{
    QList<PageGroup> groups;
    for (const QString& raw : splitAt(text, QStringLiteral(",;"))) {
        if (raw.isEmpty())
            continue;
        const QString part = trimBlanks(raw);
        if (part.isEmpty())
            continue;
        const QStringList pieces = splitAt(part, QStringLiteral("-"));
        if (pieces.size() > 2)
            throw OpError::badRange(part);
        const QString first = trimBlanks(pieces.at(0));
        // A missing start means page 1, so "-4" is pages 1 to 4 and a lone "-" is the whole
        // document.
        std::optional<int> start = first.isEmpty() ? std::optional<int>(1) : pageNumber(first);
        if (!start)
            throw OpError::badRange(part);
        std::optional<int> end = start;
        if (pieces.size() == 2) {
            const QString second = trimBlanks(pieces.at(1));
            end = second.isEmpty() ? std::optional<int>(pageCount) : pageNumber(second);
            if (!end)
                throw OpError::badRange(part);
        }
        // Also refuses reversed ranges such as "5-3", page 0 and the INT_MAX of an oversized
        // number, before the loop below could run that far.
        if (!(1 <= *start && *start <= *end && *end <= pageCount))
            throw OpError::badRange(part);
        PageGroup group;
        group.reserve(*end - *start + 1);
        for (int p = *start; p <= *end; ++p)
            group.append(p - 1);
        groups.append(group);
    }
    if (groups.isEmpty())
        throw OpError::badRange(text);
    return groups;
}

// Seven pages by 3 give {0, 1, 2}, {3, 4, 5} and {6}; no pages give no groups.
QList<PageGroup> chunks(int every, int pageCount)
{
    const int step = every < 1 ? 1 : every;
    QList<PageGroup> groups;
    // 64-bit, since start + step could pass INT_MAX with a very large `every`.
    for (qint64 start = 0; start < pageCount; start += step) {
        PageGroup group;
        const qint64 end = std::min<qint64>(start + step, pageCount);
        for (qint64 i = start; i < end; ++i)
            group.append(int(i));
        groups.append(group);
    }
    return groups;
}

} // namespace PDFOps
