#pragma once

// Text recognition on pictures: the stand-in for the platform's text
// recognition, on Tesseract 5 with its installed language models.
//
// What it offers mirrors a recognised-text observation: lines with a
// normalised box (0..1 of the picture, origin at the lower left), the best
// candidate text of each line, and the normalised box of a character range
// of that text.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class TextRecognizer {
public:
    // One recognised line.
    class Line {
    public:
        // Normalised box of the whole line, origin lower-left.
        QRectF boundingBox() const { return m_box; }
        // The best candidate text; empty when the engine offered none.
        QString text() const { return m_text; }
        // Mean confidence of the line, 0..1.
        double confidence() const { return m_confidence; }
        // Normalised box of text()[start, start + length) (UTF-16 units):
        // from the first to the last recognised character in the range, as
        // high as the line's type at that place. None when no character of
        // the range has a box (blanks only, or out of range).
        std::optional<QRectF> boundingBox(qsizetype start, qsizetype length) const;

        // --- for the recogniser's own use ---
        // One box per UTF-16 unit of the text, in pixels of the picture
        // (top-left origin); a null box for the blanks between words.
        struct Piece {
            double left = 0, right = 0, top = 0, bottom = 0;
            bool valid = false;
        };
        Line(QString text, const QRectF& box, double confidence, QList<Piece> pieces, QSizeF picture);
        const QList<Piece>& pieces() const { return m_pieces; }

    private:
        QString m_text;
        QRectF m_box;
        double m_confidence = 0;
        QList<Piece> m_pieces;
        QSizeF m_picture;
    };

    // A failure of the engine (no language model can be loaded, the picture
    // cannot be read, recognition did not finish), with the engine's wording.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Language tags ("tr-TR", "en-US", "de", ...) of the installed models, one
    // per model, in a stable order.
    static QStringList supportedLanguages();
    // Whether `tag` maps to an installed model.
    static bool supports(const QString& tag);
    // The Tesseract model for a language tag ("tr-TR" -> "tur"); empty when
    // the language is not known.
    static QString modelFor(const QString& tag);
    // Installed models ("eng", "tur", ...), without the script/orientation model.
    static QStringList installedModels();
    // Where the models are read from.
    static QString dataPath();

    // Words of `text` as the platform's word enumeration gives them: letters,
    // digits and ideographs, without punctuation and blanks. UTF-16 ranges.
    struct Range {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    static QList<Range> words(const QString& text);
    // Number of user-perceived characters (grapheme clusters).
    static int characterCount(const QString& text);

    // An engine for the given language tags, in order of preference. Tags
    // without an installed model are dropped; when none remains (or
    // `automatic` is set) every installed model is used, which stands in for
    // automatic language detection. Engines are taken from a small pool, so
    // making one again for the same languages is cheap. Throws Error when no
    // model can be loaded.
    explicit TextRecognizer(const QStringList& languages, bool automatic = false);
    ~TextRecognizer();
    TextRecognizer(const TextRecognizer&) = delete;
    TextRecognizer& operator=(const TextRecognizer&) = delete;

    // The models this engine uses, joined by '+' ("tur+eng").
    QString models() const;

    // Recognises the lines of `image`, top to bottom. The picture's
    // dots-per-metre give the resolution. `cancelled`, when given, is polled
    // while the engine works; a cancelled recognition throws Error. One
    // engine is used by one thread at a time.
    QList<Line> recognize(const QImage& image, const std::function<bool()>& cancelled = {});

    // Drops the engines kept for reuse and ends the helpers that are idle,
    // and gives the memory they held back to the system: for the end of a
    // job.
    static void releaseCachedEngines();

    // A large page is laid out once and its lines are read in pieces by
    // several engines at once (helpers, each on a thread of its own), as
    // many as the cores and the memory budget allow; helpers idle for a
    // while end. How much memory recognition may take: half of what the
    // system has available now, at most 384 MB, or the cap when one is set
    // (0: none). Each engine is counted at engineMemory(), what callers
    // have reserved for the pages they have under way (their pictures)
    // beside.
    static double memoryBudget();
    static void setMemoryCap(double bytes);
    static double engineMemory();
    // Sets aside `bytes` of the budget for a page under way, and gives them
    // back: one budget for pages and engines together, the engines getting
    // what the pages leave. Every reserve() is matched by a release() of
    // the same amount.
    static void reserve(double bytes);
    static void release(double bytes);
    static double reservedMemory();
    // Engines that may be at work at once, within the budget.
    static int enginesAtOnce();
    // Helpers there are now.
    static int helperCount();

    // Keeps the engine's own parallel loops (OpenMP) from starting threads
    // for work done on the calling thread: for callers that run one engine
    // per core, where those threads would only fight over the cores. Has
    // the effect of OMP_THREAD_LIMIT=1 for this thread alone.
    static void runSingleThreadedOnThisThread();

    struct Engine;

private:
    std::unique_ptr<Engine> m_engine;
};
