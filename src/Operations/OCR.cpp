#include "OCR.h"

#include "Blanks.h"
#include "Render.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <optional>
#include <thread>
#include <vector>

namespace OCR {

using PDFOps::isBlank;
using PDFOps::trimBlanks;

QString RecognitionError::description() const
{
    return QCoreApplication::translate("PDFOps", "Metin tanınamadı.");
}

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
void drawTextLayer(PdfCanvas& canvas, const QList<TextRecognizer::Line>& lines, const QSizeF& mediaSize,
                   int rotation, int& chars)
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
// with its models, the rendered picture and the engine's working copies of
// it (about eight bytes a pixel all told).
constexpr double kEngineBytes = 32.0 * 1024 * 1024;
constexpr double kBytesPerPixel = 8;
double readingCost(const PdfPage& page, double dpi)
{
    const QSizeF size = page.mediaBox().size();
    const double pixels = (size.width() * dpi / 72.0) * (size.height() * dpi / 72.0);
    return kEngineBytes + kBytesPerPixel * std::max(0.0, pixels);
}

// How much memory recognition may take at once: half of what the system
// has available now, at most one and a half gigabytes.
double memoryBudget()
{
    constexpr double kMost = 1.5 * 1024 * 1024 * 1024;
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : meminfo.readAll().split('\n')) {
            if (!line.startsWith("MemAvailable:"))
                continue;
            bool ok = false;
            const double kb = line.mid(13).trimmed().split(' ').value(0).toDouble(&ok);
            if (ok && kb > 0)
                return std::min(kMost, kb * 1024 / 2);
        }
    }
    return 1024.0 * 1024 * 1024;
}

// Whether anything was read at all.
bool anyText(const QList<TextRecognizer::Line>& lines)
{
    for (const TextRecognizer::Line& line : lines)
        if (!line.text().isEmpty())
            return true;
    return false;
}

// Renders the page as it is displayed (turned by its rotation: what the
// user sees is what is read) at `dpi` and recognises its lines; none when
// the page cannot be rendered. The engine is told the resolution of the
// picture is at most `asked`: it reads the pixels of a fine scan on a small
// page well when it takes them for text of ordinary size, and misses half
// of the words when told the page's true resolution (2400 ppi), taking the
// type for specks. Throws RecognitionError.
std::optional<QList<TextRecognizer::Line>> recognizeDisplayed(const PdfPage& page, double dpi, double asked,
                                                              TextRecognizer& recognizer,
                                                              const std::function<bool()>& cancelled = {})
{
    QImage image = PDFOps::renderImage(page, dpi, true);
    if (image.isNull())
        return std::nullopt;
    // Opaque (rendered on white), so grey is all the engine needs: a quarter
    // of the memory while it works.
    image = image.convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull())
        return std::nullopt;
    const int dpm = qRound(std::min(dpi, asked) / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    try {
        return recognizer.recognize(image, cancelled);
    } catch (const TextRecognizer::Error& e) {
        throw RecognitionError(QString::fromUtf8(e.what()));
    }
}

// The page redrawn with `lines` (recognised as it is displayed) as its
// invisible text layer: no annotations, rotation 0; nullptr when it cannot
// be redrawn. Adds the lines' characters to `chars` on success.
PdfPagePtr redrawWithText(const PdfPage& page, const QList<TextRecognizer::Line>& lines, int& chars)
{
    const QSizeF size = page.mediaBox().size();
    const int rotation = page.rotation();
    int n = 0;
    PdfPagePtr fresh =
        page.redrawn(nullptr, [&](PdfCanvas& canvas) { drawTextLayer(canvas, lines, size, rotation, n); });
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

    // Words with a box.
    struct Word {
        QString text;
        QRectF box;
    };
    QList<Word> words;
    for (const TextRecognizer::Range& r : TextRecognizer::words(T))
        if (const auto box = line.boundingBox(r.start, r.length))
            words.append({T.mid(r.start, r.length), *box});
    if (words.isEmpty())
        words.append({T, line.boundingBox()});

    // Punctuation and blanks go with the words: the head of the line with the
    // first word, what follows a word up to the next one with that word. A
    // segment covers the pictures of all its characters, its punctuation
    // included, so that selecting "dünya." highlights the full stop too.
    QList<std::pair<QString, QRectF>> segs;
    qsizetype p = 0;
    for (qsizetype j = 0; j < words.size(); ++j) {
        const QString& w = words[j].text;
        const qsizetype a = T.indexOf(w, p);
        if (a < 0) {
            segs.append({w, words[j].box});
            continue;
        }
        const qsizetype b = a + w.size();
        qsizetype e = T.size();
        if (j + 1 < words.size()) {
            const qsizetype next = T.indexOf(words[j + 1].text, b);
            if (next >= 0)
                e = next;
        }
        qsizetype tailStart = b;
        while (tailStart < e && isBlank(T[tailStart]))
            ++tailStart;
        const QString tail = trimBlanks(T.mid(b, e - b));
        const QString head = j == 0 ? T.mid(p, a - p) : QString();
        const qsizetype from = j == 0 ? p : a;
        const qsizetype to = tail.isEmpty() ? b : tailStart + tail.size();
        QRectF box = words[j].box;
        if (const auto all = line.boundingBox(from, to - from))
            box = *all;
        segs.append({head + w + tail, box});
        p = e;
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
    std::optional<TextRecognizer> recognizer;
    try {
        recognizer.emplace(available, available.isEmpty());
    } catch (const TextRecognizer::Error& e) {
        throw RecognitionError(QString::fromUtf8(e.what()));
    }

    const int rotation = page->rotation();
    const QPointF origin = page->mediaBox().topLeft();
    const std::optional<QList<TextRecognizer::Line>> found =
        recognizeDisplayed(*page, readingResolution(*page, options.dpi), options.dpi, *recognizer);
    if (!found || !anyText(*found))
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
// made in the document's own store and share its text font). Threads (each
// with its own engine) are started only as work needs them, up to a limit.
class Pipeline {
public:
    struct Slot {
        int index = 0;
        enum class Kind { Work, Skipped, Missing } kind = Kind::Work;
        PdfPagePtr copy;        // free-standing; the worker's until done
        double dpi = 0;         // read at
        double cost = 0;        // expected memory while it is read
        bool submitted = false;
        // Results, written by the worker.
        bool done = false;
        std::optional<QList<TextRecognizer::Line>> lines; // none: not rendered
        std::exception_ptr error;
    };

    Pipeline(int maxWorkers) : m_maxWorkers(std::max(1, maxWorkers)) {}

    ~Pipeline() { stop(); }

    void submit(const std::shared_ptr<Slot>& slot)
    {
        bool spawn = false;
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(slot);
            spawn = qsizetype(m_queue.size()) > m_idle && int(m_threads.size()) < m_maxWorkers;
        }
        slot->submitted = true;
        if (spawn) {
            try {
                // With several engines at once, the engines' own worker
                // threads would only compete for the same cores.
                const bool single = m_maxWorkers > 1;
                m_threads.emplace_back([this, single] {
                    if (single)
                        TextRecognizer::runSingleThreadedOnThisThread();
                    work();
                });
            } catch (const std::system_error&) {
                if (m_threads.empty())
                    throw; // nobody would ever read the page
            }
        }
        m_wake.notify_one();
    }

    void wait(const std::shared_ptr<Slot>& slot)
    {
        std::unique_lock lock(m_mutex);
        m_doneSignal.wait(lock, [&] { return slot->done; });
    }

    // Ends the work: pages not started are dropped, running ones are
    // interrupted; returns once every worker has finished.
    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
        }
        m_abort = true;
        m_wake.notify_all();
        for (auto& t : m_threads)
            if (t.joinable())
                t.join();
        m_threads.clear();
    }

    void setLanguages(const QStringList& languages) { m_languages = languages; }
    void setAskedDpi(double dpi) { m_askedDpi = dpi; }

private:
    void work()
    {
        std::optional<TextRecognizer> recognizer;
        const std::function<bool()> aborted = [this] { return m_abort.load(); };
        for (;;) {
            std::shared_ptr<Slot> slot;
            {
                std::unique_lock lock(m_mutex);
                ++m_idle;
                m_wake.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
                --m_idle;
                if (m_stopping)
                    break;
                slot = m_queue.front();
                m_queue.pop_front();
            }
            std::optional<QList<TextRecognizer::Line>> lines;
            std::exception_ptr error;
            try {
                if (!recognizer) {
                    try {
                        recognizer.emplace(m_languages, m_languages.isEmpty());
                    } catch (const TextRecognizer::Error& e) {
                        throw RecognitionError(QString::fromUtf8(e.what()));
                    }
                }
                lines = recognizeDisplayed(*slot->copy, slot->dpi, m_askedDpi, *recognizer, aborted);
            } catch (...) {
                error = std::current_exception();
            }
            // The copy is done with; it goes on this thread.
            PdfPagePtr copy = std::move(slot->copy);
            copy.reset();
            {
                std::lock_guard lock(m_mutex);
                slot->lines = std::move(lines);
                slot->error = error;
                slot->done = true;
            }
            m_doneSignal.notify_all();
        }
    }

    const int m_maxWorkers;
    QStringList m_languages;
    double m_askedDpi = 250;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_doneSignal;
    std::deque<std::shared_ptr<Slot>> m_queue;
    qsizetype m_idle = 0;
    bool m_stopping = false;
    std::atomic<bool> m_abort{false};
    std::vector<std::thread> m_threads; // touched by the caller's thread only
};

} // namespace

Result run(PdfDocument& doc, const Options& options, const std::function<void(double)>& progress,
           const std::function<bool()>& cancelled)
{
    const int count = doc.pageCount();
    if (count <= 0)
        throw PDFOps::OpError::empty();

    Result result;
    // At most one page per core at work, and only as many at once as the
    // memory budget holds (always at least one); as many again planned
    // ahead.
    const int workers = std::clamp(QThread::idealThreadCount(), 1, count);
    const int window = 2 * workers;
    const double budget = memoryBudget();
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
        if (options.skipPagesWithText && hasText(*page)) {
            slot->kind = Pipeline::Slot::Kind::Skipped;
            return;
        }
        slot->dpi = readingResolution(*page, options.dpi);
        slot->cost = readingCost(*page, slot->dpi);
        slot->copy = page->copy();
        if (!slot->copy) {
            slot->kind = Pipeline::Slot::Kind::Missing; // cannot be rendered: left as it is
            return;
        }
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
            submitWhatFits();
            if (slot->error) {
                pipeline.stop();
                std::rethrow_exception(slot->error);
            }
            PdfPagePtr original = doc.page(i);
            // A page on which nothing was read is left as it is: it has
            // not been made searchable.
            if (slot->lines && anyText(*slot->lines) && original) {
                int chars = 0;
                const int rotation = original->rotation();
                const QPointF origin = original->mediaBox().topLeft();
                PdfPagePtr fresh = redrawWithText(*original, *slot->lines, chars);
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

} // namespace OCR
