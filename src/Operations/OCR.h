#pragma once

// The text recognition layer: scanned pages become searchable and copyable.
#include "OpError.h"
#include "Platform/Pdf/Pdf.h"
#include "Platform/TextRecognizer/TextRecognizer.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QStringList>

#include <functional>

namespace OCR {

struct Options {
    QStringList languages{QStringLiteral("tr-TR"), QStringLiteral("en-US")};
    bool skipPagesWithText = true;
    double dpi = 250;
};

struct Result {
    int recognizedPages = 0;
    int skippedPages = 0;
    int characters = 0;
    bool operator==(const Result& o) const
    {
        return recognizedPages == o.recognizedPages && skippedPages == o.skippedPages && characters == o.characters;
    }
};

// Text recognition did not succeed (no language model could be loaded, the
// engine failed on the picture). description() is the text shown to the
// user; detail() keeps the engine's own wording.
class RecognitionError : public PDFOps::Error {
public:
    explicit RecognitionError(QString detail = {}) : m_detail(std::move(detail)) {}
    QString description() const override;
    QString detail() const { return m_detail; }

private:
    QString m_detail;
};

// Recognised lines of a picture, in the languages of `languages` that have a
// model (all installed models when none has). Throws RecognitionError.
QList<TextRecognizer::Line> lines(const QImage& image, const QStringList& languages);

// The page redrawn with its recognised words as invisible text, its
// annotations moved onto it and its rotation kept; nullptr when it cannot be
// rendered or redrawn (the page is then left as it was). The page is read as
// it is displayed (turned by its rotation), and the words are laid so that
// they read upright there. On success the source page has lost its
// annotations to the new page and the recognised characters are added to
// `chars`. Throws RecognitionError; the page keeps its rotation and
// annotations.
PdfPagePtr recognize(const PdfPagePtr& page, const Options& options, int& chars);

// Recognises every page of `doc` (skipping pages that have text, when asked)
// and replaces them in place. Several pages are recognised at once on
// worker threads, each on its own copy of the page; progress, cancellation
// and the replacement happen on the caller's thread, page by page in order.
// Throws OpError::empty for a document without pages, and
// RecognitionError; pages replaced before a failure stay replaced.
Result run(PdfDocument& doc, const Options& options, const std::function<void(double)>& progress = {},
           const std::function<bool()>& cancelled = {});

// A character of a page's own text, laid again as invisible text on a page
// redrawn from it: its glyph from the origin along the baseline as far as
// the advance reaches (the width its font gives it), at `size`.
struct KnownChar {
    QString text;    // one character (with its surrogate pair, if any)
    QLineF baseline; // new page space
    double size = 0;
};

// What the text layer of a blacked-out page starts from (in the space of the
// page PDFOps::redact() makes: the media box at the origin).
struct KnownText {
    // The page's characters whose boxes lie wholly outside every blacked-out
    // area and inside the crop box; a character that touches a mark is
    // not among them.
    QList<KnownChar> chars;
    // Where the picture shows what needs no reading: every character's box
    // (kept or not), a little larger, and the blacked-out areas.
    QList<QRectF> unread;
    // Whether anything on the page may still need reading: it draws a
    // picture (a scan), or holds no text at all.
    bool read = true;
};

// The text a black-out of `marks` (page space) leaves on `page`.
KnownText textOutside(const PdfPage& page, const QList<QRectF>& marks);

// Gives every page of `doc` (pictures made by PDFOps::redact()) its text
// layer: the characters of known[i], and, where known[i].read is set, the
// words recognised on the rest of the picture (its unread areas blanked
// out; nothing is recognised when nothing is left). Replaces the pages in
// place, several at once as run() does; pages given neither stay as they
// are. Counts as run() does, without skipped pages. Throws as run() does.
Result layText(PdfDocument& doc, const QList<KnownText>& known, const Options& options,
               const std::function<void(double)>& progress = {}, const std::function<bool()>& cancelled = {});

// --- exposed for the tests ---

// One invisible text run of the layer: what is drawn and where (new page
// space, points).
struct Segment {
    QString text; // as drawn, with its trailing blank when not last
    QRectF box;   // the word's box on the page
};
// The segments of one recognised line of a page shown `pageSize` points
// large (boxes in that displayed page, origin lower-left); adds the line's
// characters to `chars` when its text is not empty.
QList<Segment> segments(const TextRecognizer::Line& line, const QSizeF& pageSize, int& chars);

} // namespace OCR
