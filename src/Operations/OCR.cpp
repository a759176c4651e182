#include "OCR.h"

#include "BlackOut.h"
#include "Blanks.h"
#include "Flatten.h"

#include "Platform/Executor/Executor.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

namespace OCR {

using PDFOps::isBlank;
using PDFOps::trimBlanks;

QString RecognitionError::description() const { return QCoreApplication::translate("PDFOps", "Metin tanınamadı."); }

namespace {

// The languages of `requested` that have a model, in their order.
QStringList availableLanguages(const QStringList& requested)
{
    QStringList out;
    for (const QString& tag : requested)
        if (TextRecognizer::supports(tag))
            out << tag;
    return out;
}

// Ends a job: its engines go, and the memory they held.
struct ReleaseEngines {
    ~ReleaseEngines() { TextRecognizer::releaseCachedEngines(); }
};

// Text of the page counted as the skip rule counts it: trimmed of white
// space and line breaks at both ends, in user-perceived characters.
bool hasText(const PdfPage& page)
{
    const QString text = page.text().trimmed();
    // A string has no more graphemes than UTF-16 units.
    return text.size() > 30 && TextRecognizer::characterCount(text) > 30;
}

// Maps the page as displayed (turned by `rotation`, origin at its lower
// left, y up: the space of the recogniser's normalised boxes, scaled to
// points) onto the space of a redrawn page of `mediaSize`.
QTransform displayedToPage(const QSizeF& mediaSize, int rotation)
{
    PageGeometry g;
    g.mediaBox = QRectF(QPointF(0, 0), mediaSize);
    g.cropBox = g.mediaBox;
    g.rotation = PageGeometry::normalizedRotation(rotation);
    const QSizeF shown = g.displaySize(g.mediaBox);
    const QTransform flip(1, 0, 0, -1, 0, shown.height());
    return flip * g.displayToUser(g.mediaBox);
}

// The invisible words of `lines`, recognised on the page as displayed, onto
// a redrawn page of `mediaSize` with `rotation`: they read upright as the
// page is shown.
void drawTextLayer(PdfCanvas& canvas, const QList<TextRecognizer::Line>& lines, const QSizeF& mediaSize, int rotation,
                   int& chars)
{
    const QTransform toPage = displayedToPage(mediaSize, rotation);
    PageGeometry g;
    g.rotation = PageGeometry::normalizedRotation(rotation);
    const QSizeF shown = g.displaySize(QRectF(QPointF(0, 0), mediaSize));
    for (const TextRecognizer::Line& line : lines) {
        for (const Segment& s : segments(line, shown, chars)) {
            const QRectF& r = s.box;
            const double fontSize = r.height() * 0.9;
            // Measured without the blank, so the word itself covers the box.
            const QString word = s.text.endsWith(QLatin1Char(' ')) ? s.text.chopped(1) : s.text;
            const double n = PdfCanvas::textWidth(word, PdfCanvas::Font::Regular, fontSize);
            if (!(n > 0))
                continue;
            const QTransform tm(r.width() / n, 0, 0, 1, r.left(), r.top() + r.height() * 0.18);
            canvas.showText(s.text, PdfCanvas::Font::Regular, fontSize, tm * toPage, PdfCanvas::TextMode::Invisible);
        }
    }
}

// The page's own characters, each laid over its glyph: from its origin
// along its advance, at its size, stretched to the width its font gave it.
void drawKnownText(PdfCanvas& canvas, const QList<KnownChar>& chars)
{
    QList<PdfCanvas::Run> runs;
    runs.reserve(chars.size());
    for (const KnownChar& k : chars) {
        if (!(k.size > 0) || k.text.isEmpty())
            continue;
        QString text = k.text;
        if (!PdfCanvas::covers(text, PdfCanvas::Font::Regular)) {
            // Ligatures and other compatibility forms by their letters.
            text = text.normalized(QString::NormalizationForm_KD);
            if (text.isEmpty() || !PdfCanvas::covers(text, PdfCanvas::Font::Regular))
                continue;
        }
        const double advance = k.baseline.length();
        QPointF u(1, 0);
        if (advance > 1e-6)
            u = (k.baseline.p2() - k.baseline.p1()) / advance;
        const double width = PdfCanvas::textWidth(text, PdfCanvas::Font::Regular, 1.0);
        // Marks without an advance keep a sliver of width: a matrix must
        // not be singular.
        const double sx = std::max(width > 0 ? advance / width : 0.0, 0.001 * k.size);
        const QPointF o = k.baseline.p1();
        runs.append({text, QTransform(sx * u.x(), sx * u.y(), -k.size * u.y(), k.size * u.x(), o.x(), o.y())});
    }
    canvas.showTexts(runs, PdfCanvas::Font::Regular, PdfCanvas::TextMode::Invisible);
}

// Pictures that cover less of the page than this (a logo, a stamp) do not
// set the resolution it is read at.
constexpr double kScanShare = 0.05;
// The most pixels a page is read with when its scan is finer than the
// resolution asked for: an A4 page at 600 dpi.
constexpr double kMaxReadingPixels = 36e6;

// The resolution a page is read at: `dpi`, or the resolution of the scan
// drawn on it where that is finer (a small page may hold a fine scan, which
// `dpi` would read from a fraction of its pixels), within the pixel budget.
double readingResolution(const PdfPage& page, double dpi)
{
    const double scan = page.imageResolution(kScanShare);
    if (!(scan > dpi))
        return dpi;
    const QSizeF size = page.mediaBox().size();
    const double area = size.width() * size.height() / (72.0 * 72.0); // square inches
    if (!(area > 0))
        return dpi;
    const double mostDpi = std::sqrt(kMaxReadingPixels / area);
    return std::max(dpi, std::min(scan, mostDpi));
}

// What reading a page at `dpi` is expected to take of memory: the engine
// that lays it out (counted as the recogniser counts one), and its
// pictures: the page rendered in grey, its half for the layout, the
// engine's copies of them and the pieces of lines cut out for the helpers
// (about three bytes a pixel all told). The pictures are reserved in the
// recogniser's budget while the page is under way: the helpers get what
// the pages leave.
constexpr double kPictureBytesPerPixel = 3;
double pictureCost(const PdfPage& page, double dpi)
{
    const QSizeF size = page.mediaBox().size();
    const double pixels = (size.width() * dpi / 72.0) * (size.height() * dpi / 72.0);
    return kPictureBytesPerPixel * std::max(0.0, pixels);
}

// How much memory recognition may take at once.
double memoryBudget() { return TextRecognizer::memoryBudget(); }

// Whether a grey picture holds anything darker than the grain of paper.
bool anyInk(const QImage& grey)
{
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (line[x] < 128)
                return true;
    }
    return false;
}

// Whether anything was read at all.
bool anyText(const QList<TextRecognizer::Line>& lines)
{
    for (const TextRecognizer::Line& line : lines)
        if (!line.text().isEmpty())
            return true;
    return false;
}

// The page as it is displayed (turned by its rotation: what the user sees
// is what is read), rendered at `dpi` in grey for reading; null when the
// page cannot be rendered. The picture says its resolution is at most
// `asked`: the engine reads the pixels of a fine scan on a small page well
// when it takes them for text of ordinary size, and misses half of the
// words when told the page's true resolution (2400 ppi), taking the type
// for specks. Areas of `unread` (page space, from the media box's lower-left
// corner) are made white; `nothingLeft` tells when no ink is left then.
QImage renderForReading(const PdfPage& page, double dpi, double asked, const QList<QRectF>& unread, bool& nothingLeft)
{
    nothingLeft = false;
    // Opaque (on white), so grey is all the engine needs: a quarter of the
    // memory while it works.
    PdfRenderOptions o;
    o.scale = dpi / 72.0;
    o.white = true;
    o.grey = true;
    o.annotations = true;
    o.rotate = true;
    o.box = PdfRenderOptions::Media;
    QImage image = page.render(o);
    if (image.isNull())
        return image;
    if (!unread.isEmpty()) {
        const QSizeF size = page.mediaBox().size();
        PageGeometry g;
        g.rotation = PageGeometry::normalizedRotation(page.rotation());
        const QSizeF shown = g.displaySize(QRectF(QPointF(0, 0), size));
        const double k = dpi / 72.0;
        // Page space onto the picture: to the page as shown (y up), then
        // to pixels (y down).
        const QTransform toPixels =
            displayedToPage(size, page.rotation()).inverted() * QTransform(k, 0, 0, -k, 0, shown.height() * k);
        for (const QRectF& r : unread) {
            const QRect px = toPixels.mapRect(r.normalized()).toAlignedRect() & image.rect();
            for (int y = px.top(); y <= px.bottom(); ++y)
                std::memset(image.scanLine(y) + px.left(), 255, size_t(std::max(0, px.width())));
        }
        nothingLeft = !anyInk(image);
    }
    const int dpm = qRound(std::min(dpi, asked) / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return image;
}

// The lines of a picture made by renderForReading. Throws RecognitionError.
QList<TextRecognizer::Line> readPicture(const QImage& image, TextRecognizer& recognizer,
                                        const std::function<bool()>& cancelled = {})
{
    try {
        return recognizer.recognize(image, cancelled);
    } catch (const TextRecognizer::Error& e) {
        throw RecognitionError(QString::fromUtf8(e.what()));
    }
}

// The page redrawn with `lines` (recognised as it is displayed) as its
// invisible text layer: no annotations, rotation 0; nullptr when it cannot
// be redrawn. Adds the lines' characters to `chars` on success.
PdfPagePtr redrawWithText(const PdfPage& page, const QList<TextRecognizer::Line>& lines, int& chars,
                          const QList<KnownChar>& known = {})
{
    const QSizeF size = page.mediaBox().size();
    const int rotation = page.rotation();
    int n = 0;
    PdfPagePtr fresh = page.redrawn(nullptr, [&](PdfCanvas& canvas) {
        drawKnownText(canvas, known);
        drawTextLayer(canvas, lines, size, rotation, n);
    });
    if (fresh)
        chars += n;
    return fresh;
}

} // namespace

QList<Segment> segments(const TextRecognizer::Line& line, const QSizeF& pageSize, int& chars)
{
    QList<Segment> out;
    const QString T = line.text();
    if (T.isEmpty())
        return out;
    chars += TextRecognizer::characterCount(T);

    // The engine's words are the runs between blanks. Each is one segment,
    // written whole: "state-of-the-art", "you’ll" and "INSERT/COPY" keep
    // their hyphens, apostrophes and slashes without a blank. What follows
    // a word up to the next one (a lone comma or dash) goes with it, without
    // the blanks around; the head of the line goes with the first word; a
    // line without any word is one segment over the whole line.
    struct Run {
        qsizetype from = 0, to = 0; // with what goes with it
        qsizetype wordFrom = 0, wordTo = 0;
        bool word = false;
    };
    QList<Run> runs;
    for (qsizetype i = 0; i < T.size();) {
        if (isBlank(T[i])) {
            ++i;
            continue;
        }
        qsizetype e = i;
        while (e < T.size() && !isBlank(T[e]))
            ++e;
        const bool word = !TextRecognizer::words(T.mid(i, e - i)).isEmpty() && line.boundingBox(i, e - i).has_value();
        runs.append({i, e, i, e, word});
        i = e;
    }
    QList<std::pair<QString, QRectF>> segs;
    if (std::none_of(runs.begin(), runs.end(), [](const Run& r) { return r.word; })) {
        segs.append({T, line.boundingBox()});
    } else {
        QList<Run> merged;
        bool head = true; // the line's head goes with the first word, blanks and all
        for (const Run& r : runs) {
            if (!r.word) {
                if (!merged.isEmpty())
                    merged.last().to = r.to;
                continue;
            }
            Run w = r;
            if (head)
                w.from = 0;
            head = false;
            merged.append(w);
        }
        for (const Run& r : merged) {
            const QString text = T.mid(r.from, r.wordTo - r.from) + trimBlanks(T.mid(r.wordTo, r.to - r.wordTo));
            segs.append({text, line.boundingBox(r.from, r.to - r.from).value_or(line.boundingBox())});
        }
    }

    const double W = pageSize.width(), H = pageSize.height();
    QList<QRectF> rects;
    for (const auto& seg : segs) {
        const QRectF& s = seg.second;
        rects.append(QRectF(s.left() * W, s.top() * H, s.width() * W, s.height() * H));
    }
    // Neighbouring words whose pictures touch or overlap (the hook of an
    // "f" over the next "i") must still be apart on the page, or text
    // extraction joins them into one word ("tarafiçin"): the earlier box
    // gives way, leaving a gap of a sixth of the type size.
    for (qsizetype k = 0; k + 1 < rects.size(); ++k) {
        QRectF& a = rects[k];
        const QRectF& b = rects[k + 1];
        if (b.left() <= a.left())
            continue; // not left to right
        const double gap = 0.15 * 0.9 * std::max(a.height(), b.height());
        if (a.right() > b.left() - gap)
            a.setRight(std::max(a.left() + 0.5 * a.width(), b.left() - gap));
    }
    for (qsizetype k = 0; k < segs.size(); ++k) {
        const QRectF& r = rects[k];
        if (!(r.width() > 0.5 && r.height() > 1))
            continue;
        QString text = segs[k].first;
        if (k + 1 < segs.size())
            text += QLatin1Char(' ');
        out.append({text, r});
    }
    return out;
}

QList<TextRecognizer::Line> lines(const QImage& image, const QStringList& languages)
{
    const QStringList available = availableLanguages(languages);
    ReleaseEngines release;
    try {
        TextRecognizer recognizer(available, available.isEmpty());
        return recognizer.recognize(image);
    } catch (const TextRecognizer::Error& e) {
        throw RecognitionError(QString::fromUtf8(e.what()));
    }
}

PdfPagePtr recognize(const PdfPagePtr& page, const Options& options, int& chars)
{
    if (!page)
        return nullptr;
    const QStringList available = availableLanguages(options.languages);
    ReleaseEngines release;
    std::optional<TextRecognizer> recognizer;
    try {
        recognizer.emplace(available, available.isEmpty());
    } catch (const TextRecognizer::Error& e) {
        throw RecognitionError(QString::fromUtf8(e.what()));
    }

    const int rotation = page->rotation();
    const QPointF origin = page->mediaBox().topLeft();
    bool nothingLeft = false;
    const QImage image = renderForReading(*page, readingResolution(*page, options.dpi), options.dpi, {}, nothingLeft);
    if (image.isNull())
        return nullptr; // cannot be rendered
    const std::optional<QList<TextRecognizer::Line>> found = readPicture(image, *recognizer);
    if (!anyText(*found))
        return nullptr; // nothing to lay over the page
    int n = 0;
    PdfPagePtr fresh = redrawWithText(*page, *found, n);
    if (!fresh || !PDFOps::carryAnnotations(page, fresh, -origin))
        return nullptr;
    fresh->setRotation(rotation);
    chars += n;
    return fresh;
}

namespace {

// Pages rendered and recognised on worker threads, each from its own copy
// of the page. The caller plans pages and takes the recognised lines back in
// page order, redrawing and replacing the pages itself (so the new pages are
// made in the document's own store and share its text font). The pages are
// tasks of the executor, a few at a time, each read by an engine of the
// pipeline's own.
class Pipeline {
public:
    struct Slot {
        int index = 0;
        enum class Kind { Work, Skipped, Missing } kind = Kind::Work;
        PdfPagePtr copy;      // free-standing; the worker's until done
        double dpi = 0;       // read at
        double cost = 0;      // expected memory while it is read
        double pictures = 0;  // of which its pictures
        QList<QRectF> unread; // areas left unread
        bool read = true;     // false: nothing on it to read
        bool submitted = false;
        // Results, written by the worker.
        bool done = false;
        std::optional<QList<TextRecognizer::Line>> lines; // none: not rendered
        std::exception_ptr error;
    };

    Pipeline(int maxWorkers) : m_tasks(Executor::Lane::Compute, std::max(1, maxWorkers)) {}

    ~Pipeline() { stop(); }

    void submit(const std::shared_ptr<Slot>& slot)
    {
        slot->submitted = true;
        m_tasks.run([this, slot] { work(*slot); });
    }

    void wait(const std::shared_ptr<Slot>& slot)
    {
        m_tasks.waitUntil([&] {
            std::lock_guard lock(m_mutex);
            return slot->done;
        });
        std::lock_guard lock(m_mutex);
        if (!slot->done) {
            // Dropped unread: the application is ending.
            slot->error = std::make_exception_ptr(std::runtime_error(std::string()));
            slot->done = true;
        }
    }

    // Ends the work: pages not started are dropped, running ones are
    // interrupted; returns once every page under way has finished.
    void stop()
    {
        m_abort = true;
        m_tasks.cancel();
        m_tasks.wait();
        std::lock_guard lock(m_mutex);
        m_engines.clear();
    }

    void setLanguages(const QStringList& languages) { m_languages = languages; }
    void setAskedDpi(double dpi) { m_askedDpi = dpi; }

private:
    // Reads one page, with an engine that stays with the pipeline for its
    // next pages (as many engines as pages at once).
    void work(Slot& slot)
    {
        // With several engines at once (other pages, the helpers that read
        // the lines of this one), the engines' own worker threads would only
        // compete for the same cores.
        TextRecognizer::runSingleThreadedOnThisThread();
        std::unique_ptr<TextRecognizer> recognizer;
        {
            std::lock_guard lock(m_mutex);
            if (!m_engines.empty()) {
                recognizer = std::move(m_engines.back());
                m_engines.pop_back();
            }
        }
        const std::function<bool()> aborted = [this] { return m_abort.load(); };
        std::optional<QList<TextRecognizer::Line>> lines;
        std::exception_ptr error;
        try {
            // The engine is made first, so that it counts among the engines
            // at work before the helpers are taken.
            if (!recognizer) {
                try {
                    recognizer = std::make_unique<TextRecognizer>(m_languages, m_languages.isEmpty());
                } catch (const TextRecognizer::Error& e) {
                    if (slot.read)
                        throw RecognitionError(QString::fromUtf8(e.what()));
                }
            }
            if (slot.read) {
                bool nothingLeft = false;
                QImage image = renderForReading(*slot.copy, slot.dpi, m_askedDpi, slot.unread, nothingLeft);
                // The copy and the pictures it decoded go before the page is
                // read: they are not needed while it is.
                slot.copy.reset();
                if (nothingLeft)
                    lines.emplace();
                else if (!image.isNull())
                    lines = readPicture(image, *recognizer, aborted);
            } else {
                lines.emplace();
            }
        } catch (...) {
            error = std::current_exception();
        }
        // The copy is done with; it goes on this thread.
        PdfPagePtr copy = std::move(slot.copy);
        copy.reset();
        std::lock_guard lock(m_mutex);
        if (recognizer)
            m_engines.push_back(std::move(recognizer));
        slot.lines = std::move(lines);
        slot.error = error;
        slot.done = true;
    }

    QStringList m_languages;
    double m_askedDpi = 250;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<TextRecognizer>> m_engines; // idle, for the next pages
    std::atomic<bool> m_abort{false};
    TaskGroup m_tasks;
};

} // namespace

namespace {

// run() and layText(): with `known`, every page is laid with its known text
// and read where that says, none is skipped.
Result runPages(PdfDocument& doc, const Options& options, const std::function<void(double)>& progress,
                const std::function<bool()>& cancelled, const QList<KnownText>* known)
{
    const int count = doc.pageCount();
    if (count <= 0)
        throw PDFOps::OpError::empty();
    static const KnownText kNothingKnown;
    auto knownAt = [&](int i) -> const KnownText& { return known && i < known->size() ? (*known)[i] : kNothingKnown; };

    Result result;
    // Engines go when the job is over, whatever its end.
    ReleaseEngines release;
    // Two pages at work at once (one on a single core), each laid out by its
    // own engine and read by every engine there is room for (large pages are
    // shared out line by line, so two keep every core busy: while one is
    // laid out the other is read), and only as many at once as the memory
    // budget holds (always at least one); as many again planned ahead.
    const int workers = std::clamp(QThread::idealThreadCount() >= 4 ? 2 : 1, 1, count);
    const int window = 2 * workers;
    const double budget = memoryBudget();
    // The pictures of the submitted pages not yet taken back, reserved in
    // the recogniser's budget; whatever is left goes back however the job
    // ends, once the workers have stopped.
    struct Reservation {
        double pictures = 0;
        void add(double bytes)
        {
            TextRecognizer::reserve(bytes);
            pictures += bytes;
        }
        void remove(double bytes)
        {
            TextRecognizer::release(bytes);
            pictures -= bytes;
        }
        ~Reservation() { TextRecognizer::release(pictures); }
    } pictures;
    Pipeline pipeline(workers);
    pipeline.setLanguages(availableLanguages(options.languages));
    pipeline.setAskedDpi(options.dpi);

    std::deque<std::shared_ptr<Pipeline::Slot>> planned; // in page order, not yet taken back
    int nextToPlan = 0;
    int working = 0;      // planned work not yet taken back
    double reserved = 0;  // expected memory of the submitted pages not yet taken back
    int submittedOut = 0; // submitted and not yet taken back

    auto plan = [&] {
        auto slot = std::make_shared<Pipeline::Slot>();
        slot->index = nextToPlan++;
        planned.push_back(slot);
        const PdfPagePtr page = doc.page(slot->index);
        if (!page) {
            slot->kind = Pipeline::Slot::Kind::Missing;
            return;
        }
        if (!known && options.skipPagesWithText && hasText(*page)) {
            slot->kind = Pipeline::Slot::Kind::Skipped;
            return;
        }
        if (known) {
            slot->unread = knownAt(slot->index).unread;
            slot->read = knownAt(slot->index).read;
        }
        slot->copy = page->copy();
        if (!slot->copy) {
            slot->kind = Pipeline::Slot::Kind::Missing; // cannot be rendered: left as it is
            return;
        }
        // Measured on the copy: the pictures it loads for this are then the
        // copy's, reused when it is rendered and gone with it, instead of
        // staying in the store with the document.
        slot->dpi = readingResolution(*slot->copy, options.dpi);
        slot->pictures = pictureCost(*slot->copy, slot->dpi);
        slot->cost = TextRecognizer::engineMemory() + slot->pictures;
        ++working;
    };
    // Hands planned pages to the workers in page order while the budget
    // holds them; the first one waiting always goes when nothing else is out.
    auto submitWhatFits = [&] {
        for (const auto& slot : planned) {
            if (slot->kind != Pipeline::Slot::Kind::Work || slot->submitted)
                continue;
            if (submittedOut > 0 && reserved + slot->cost > budget)
                break;
            pictures.add(slot->pictures);
            pipeline.submit(slot);
            reserved += slot->cost;
            ++submittedOut;
        }
    };

    for (int i = 0; i < count; ++i) {
        if (cancelled && cancelled())
            break;
        while (nextToPlan < count && (working < window || planned.empty()))
            plan();
        submitWhatFits();
        const std::shared_ptr<Pipeline::Slot> slot = planned.front();
        planned.pop_front();
        if (slot->kind == Pipeline::Slot::Kind::Skipped) {
            ++result.skippedPages;
        } else if (slot->kind == Pipeline::Slot::Kind::Work) {
            pipeline.wait(slot);
            --working;
            --submittedOut;
            reserved -= slot->cost;
            pictures.remove(slot->pictures);
            submitWhatFits();
            if (slot->error && known) {
                // The page still gets the text it is known to hold.
                slot->error = nullptr;
                slot->lines.emplace();
            }
            if (slot->error) {
                pipeline.stop();
                std::rethrow_exception(slot->error);
            }
            PdfPagePtr original = doc.page(i);
            // A page on which nothing was read is left as it is: it has
            // not been made searchable.
            const QList<KnownChar>& knownChars = knownAt(i).chars;
            if (slot->lines && (anyText(*slot->lines) || !knownChars.isEmpty()) && original) {
                int chars = 0;
                const int rotation = original->rotation();
                const QPointF origin = original->mediaBox().topLeft();
                PdfPagePtr fresh = redrawWithText(*original, *slot->lines, chars, knownChars);
                slot->lines.reset();
                if (fresh && PDFOps::carryAnnotations(original, fresh, -origin)) {
                    fresh->setRotation(rotation);
                    original.reset(); // nobody else holds it: no copy of its old self is kept
                    if (doc.replacePage(i, fresh)) {
                        ++result.recognizedPages;
                        result.characters += chars;
                    } else if (PdfPagePtr again = doc.page(i)) {
                        PDFOps::carryAnnotations(fresh, again, origin);
                    }
                }
            }
        }
        if (progress)
            progress(double(i + 1) / double(count));
    }
    pipeline.stop();
    return result;
}

} // namespace

Result run(PdfDocument& doc, const Options& options, const std::function<void(double)>& progress,
           const std::function<bool()>& cancelled)
{
    return runPages(doc, options, progress, cancelled, nullptr);
}

Result layText(PdfDocument& doc, const QList<KnownText>& known, const Options& options,
               const std::function<void(double)>& progress, const std::function<bool()>& cancelled)
{
    return runPages(doc, options, progress, cancelled, &known);
}

KnownText textOutside(const PdfPage& page, const QList<QRectF>& marks)
{
    KnownText out;
    const QPointF origin = page.mediaBox().topLeft();
    const QRectF crop = page.cropBox().normalized();
    QList<QRectF> areas;
    for (const QRectF& m : marks)
        areas.append(PDFOps::blackedOutArea(m));
    const PdfTextPage text = page.textPage();
    const QString& s = text.text();
    const std::vector<PdfTextPage::Char>& chars = text.chars();
    // Whether the character before was kept: the further letters of one
    // glyph (the second "f" of an "ff" ligature) come without an advance of
    // their own and go with it.
    bool previousKept = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const PdfTextPage::Char& ch = chars[size_t(i)];
        const qsizetype units = s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
        const QString c = s.mid(i, units);
        i += units - 1;
        if (ch.box.isNull() || !(ch.size > 0) || ch.line < 0) {
            previousKept = false;
            continue;
        }
        if (ch.baseline.isNull()) {
            if (previousKept)
                out.chars.last().text += c;
            continue;
        }
        previousKept = false;
        const QRectF box = ch.box.normalized();
        // What lies around the glyph (ink outside the box of an italic, the
        // grain of the picture) is not read either.
        const double grow = std::max(1.0, 0.15 * ch.size);
        out.unread.append(box.adjusted(-grow, -grow, grow, grow).translated(-origin));
        const bool outside = crop.contains(box) && std::none_of(areas.begin(), areas.end(), [&](const QRectF& a) {
                                 return PDFOps::touches(box, a);
                             });
        if (outside) {
            out.chars.append({c, ch.baseline.translated(-origin), ch.size});
            previousKept = true;
        }
    }
    for (const QRectF& a : areas)
        out.unread.append(a.translated(-origin));
    out.read = out.unread.size() == areas.size() || page.imageResolution(0) > 0;
    return out;
}

} // namespace OCR
