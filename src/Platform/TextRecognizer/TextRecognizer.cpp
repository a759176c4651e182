#include "TextRecognizer.h"

#include "Platform/Executor/SystemMemory.h"

#include "Platform/Pdf/PdfCanvas.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QThread>

#include "Platform/Modules/Tesseract/Engine.h" // Tesseract, loaded on first use

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <dlfcn.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr const char* kDefaultDataPath = "/usr/share/tesseract-ocr/5/tessdata";

// ISO 639-1 codes and the Tesseract models that read them.
struct LanguageModel {
    const char* code;
    const char* model;
    const char* tag; // the tag reported for the model
};

const LanguageModel kLanguages[] = {
    {"tr", "tur", "tr-TR"}, {"en", "eng", "en-US"}, {"de", "deu", "de-DE"}, {"fr", "fra", "fr-FR"},
    {"es", "spa", "es-ES"}, {"it", "ita", "it-IT"}, {"pt", "por", "pt-BR"}, {"ru", "rus", "ru-RU"},
    {"uk", "ukr", "uk-UA"}, {"ar", "ara", "ar-SA"}, {"ko", "kor", "ko-KR"}, {"ja", "jpn", "ja-JP"},
    {"nl", "nld", "nl-NL"}, {"pl", "pol", "pl-PL"}, {"sv", "swe", "sv-SE"}, {"da", "dan", "da-DK"},
    {"no", "nor", "no-NO"}, {"nb", "nor", "nb-NO"}, {"fi", "fin", "fi-FI"}, {"cs", "ces", "cs-CZ"},
    {"sk", "slk", "sk-SK"}, {"hu", "hun", "hu-HU"}, {"ro", "ron", "ro-RO"}, {"bg", "bul", "bg-BG"},
    {"el", "ell", "el-GR"}, {"he", "heb", "he-IL"}, {"fa", "fas", "fa-IR"}, {"hi", "hin", "hi-IN"},
    {"th", "tha", "th-TH"}, {"vi", "vie", "vi-VN"}, {"id", "ind", "id-ID"}, {"ms", "msa", "ms-MY"},
    {"az", "aze", "az-AZ"}, {"ka", "kat", "ka-GE"}, {"hy", "hye", "hy-AM"}, {"kk", "kaz", "kk-KZ"},
    {"uz", "uzb", "uz-UZ"}, {"sr", "srp", "sr-RS"}, {"hr", "hrv", "hr-HR"}, {"sl", "slv", "sl-SI"},
    {"bs", "bos", "bs-BA"}, {"mk", "mkd", "mk-MK"}, {"sq", "sqi", "sq-AL"}, {"lt", "lit", "lt-LT"},
    {"lv", "lav", "lv-LV"}, {"et", "est", "et-EE"}, {"ca", "cat", "ca-ES"}, {"eu", "eus", "eu-ES"},
    {"gl", "glg", "gl-ES"}, {"ga", "gle", "ga-IE"}, {"cy", "cym", "cy-GB"}, {"is", "isl", "is-IS"},
    {"mt", "mlt", "mt-MT"}, {"be", "bel", "be-BY"}, {"ku", "kmr", "ku-TR"}, {"ur", "urd", "ur-PK"},
    {"bn", "ben", "bn-BD"}, {"ta", "tam", "ta-IN"}, {"te", "tel", "te-IN"}, {"ml", "mal", "ml-IN"},
    {"mr", "mar", "mr-IN"}, {"ne", "nep", "ne-NP"}, {"sw", "swa", "sw-KE"}, {"tl", "tgl", "tl-PH"},
    {"af", "afr", "af-ZA"}, {"eo", "epo", "eo"},    {"la", "lat", "la"},    {"mn", "mon", "mn-MN"},
};

QString tessdataDir()
{
    const QByteArray env = qgetenv("TESSDATA_PREFIX");
    if (!env.isEmpty()) {
        QDir d(QString::fromLocal8Bit(env));
        // Both conventions are met in the wild: the folder itself, or its parent.
        if (!d.entryList({QStringLiteral("*.traineddata")}, QDir::Files).isEmpty())
            return d.absolutePath();
        if (QDir sub(d.filePath(QStringLiteral("tessdata"))); sub.exists())
            return sub.absolutePath();
        return d.absolutePath();
    }
    return QString::fromLatin1(kDefaultDataPath);
}

bool isInstalled(const QString& model)
{
    return !model.isEmpty() && model != QLatin1String("osd") &&
           QFileInfo::exists(tessdataDir() + QLatin1Char('/') + model + QLatin1String(".traineddata"));
}

// Everything Tesseract prints goes to its debug file; the application writes
// no log.
void silence(tesseract::TessBaseAPI& api) { api.SetVariable("debug_file", "/dev/null"); }

} // namespace

// --- Line -----------------------------------------------------------------

TextRecognizer::Line::Line(QString text, const QRectF& box, double confidence, QList<Piece> pieces, QSizeF picture)
    : m_text(std::move(text)), m_box(box), m_confidence(confidence), m_pieces(std::move(pieces)), m_picture(picture)
{
}

std::optional<QRectF> TextRecognizer::Line::boundingBox(qsizetype start, qsizetype length) const
{
    if (start < 0 || length <= 0 || start >= m_pieces.size() || m_picture.isEmpty())
        return std::nullopt;
    const qsizetype end = std::min<qsizetype>(start + length, m_pieces.size());
    bool any = false;
    double l = 0, r = 0, t = 0, b = 0;
    for (qsizetype i = start; i < end; ++i) {
        const Piece& p = m_pieces[i];
        if (!p.valid)
            continue;
        if (!any) {
            l = p.left, r = p.right, t = p.top, b = p.bottom;
            any = true;
        } else {
            l = std::min(l, p.left), r = std::max(r, p.right);
            t = std::min(t, p.top), b = std::max(b, p.bottom);
        }
    }
    if (!any)
        return std::nullopt;
    const double W = m_picture.width(), H = m_picture.height();
    return QRectF(l / W, 1.0 - b / H, (r - l) / W, (b - t) / H);
}

// --- languages --------------------------------------------------------------

QString TextRecognizer::dataPath() { return tessdataDir(); }

QStringList TextRecognizer::installedModels()
{
    QStringList out;
    const QDir d(tessdataDir());
    for (const QFileInfo& fi : d.entryInfoList({QStringLiteral("*.traineddata")}, QDir::Files, QDir::Name)) {
        const QString model = fi.completeBaseName();
        if (model != QLatin1String("osd"))
            out << model;
    }
    return out;
}

QString TextRecognizer::modelFor(const QString& tag)
{
    const QStringList parts = tag.trimmed().split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QString primary = parts.first().toLower();
    if (primary == QLatin1String("zh")) {
        // Script first, region as a fallback: zh-Hant, zh-TW, zh-HK -> traditional.
        for (const QString& p : parts.mid(1)) {
            const QString s = p.toLower();
            if (s == QLatin1String("hant") || s == QLatin1String("tw") || s == QLatin1String("hk") ||
                s == QLatin1String("mo"))
                return QStringLiteral("chi_tra");
            if (s == QLatin1String("hans") || s == QLatin1String("cn") || s == QLatin1String("sg"))
                return QStringLiteral("chi_sim");
        }
        return QStringLiteral("chi_sim");
    }
    for (const LanguageModel& l : kLanguages)
        if (primary == QLatin1String(l.code))
            return QString::fromLatin1(l.model);
    // A Tesseract model named directly ("tur", "chi_sim").
    if (primary.size() == 3 && parts.size() == 1)
        return primary;
    return {};
}

bool TextRecognizer::supports(const QString& tag) { return isInstalled(modelFor(tag)); }

QStringList TextRecognizer::supportedLanguages()
{
    QStringList out;
    for (const QString& model : installedModels()) {
        QString tag;
        if (model == QLatin1String("chi_sim"))
            tag = QStringLiteral("zh-Hans");
        else if (model == QLatin1String("chi_tra"))
            tag = QStringLiteral("zh-Hant");
        else
            for (const LanguageModel& l : kLanguages)
                if (model == QLatin1String(l.model)) {
                    tag = QString::fromLatin1(l.tag);
                    break;
                }
        out << (tag.isEmpty() ? model : tag);
    }
    return out;
}

// --- text helpers -----------------------------------------------------------

QList<TextRecognizer::Range> TextRecognizer::words(const QString& text)
{
    QList<Range> out;
    if (text.isEmpty())
        return out;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> bi(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !bi)
        return out;
    const icu::UnicodeString us(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    bi->setText(us);
    int32_t start = bi->first();
    for (int32_t end = bi->next(); end != icu::BreakIterator::DONE; start = end, end = bi->next()) {
        // Rule status "none" marks blanks and punctuation; everything else
        // (letters, numbers, kana, ideographs) is a word.
        if (bi->getRuleStatus() == UBRK_WORD_NONE)
            continue;
        out.append({start, end - start});
    }
    return out;
}

int TextRecognizer::characterCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    while (f.toNextBoundary() != -1)
        ++n;
    return n;
}

// --- engines ------------------------------------------------------------------

struct TextRecognizer::Engine {
    QString models;
    QString dataPath;
    tesseract::TessBaseAPI api;
};

namespace {

// Engines that finished their work, kept because Init reads and unpacks the
// models (a quarter of a second each). Only a couple are kept, so an idle
// application does not hold one engine per core.
constexpr size_t kIdleEngines = 2;

// Engines held by recognisers now (each recogniser has one).
std::atomic<int> g_recognizers{0};
int busyEngines() { return g_recognizers.load(); }

// What an engine takes while it reads: its models (some 8 MB for two
// languages, without the ambiguity table the module leaves out), a piece
// of a page with the engine's working copies of it, and the heap of its
// thread; measured at 13 MB for two languages, counted with room to spare
// for larger models.
constexpr double kEngineCost = 24.0 * 1024 * 1024;

std::atomic<double> g_memoryCap{0};

// What callers have set aside of the budget for the pages they have under
// way (their pictures).
std::mutex g_reservedMutex;
double g_reserved = 0;

double reserved()
{
    std::lock_guard lock(g_reservedMutex);
    return g_reserved;
}

// How many engines may be at work at once: one per core, as many as the
// memory budget holds beside the pages under way, at least one.
int engineLimit()
{
    const int cores = std::max(1, QThread::idealThreadCount());
    const int byMemory = int(std::max(0.0, TextRecognizer::memoryBudget() - reserved()) / kEngineCost);
    return std::max(1, std::min(cores, byMemory));
}

struct EnginePool {
    std::mutex mutex;
    std::vector<std::unique_ptr<TextRecognizer::Engine>> idle;
    bool exitHookInstalled = false;
};

EnginePool& pool()
{
    static EnginePool* p = new EnginePool; // never destroyed: engines go at exit through the hook below
    return *p;
}

void endHelpers();

void dropIdleEngines()
{
    std::vector<std::unique_ptr<TextRecognizer::Engine>> dropped;
    {
        std::lock_guard lock(pool().mutex);
        dropped.swap(pool().idle);
    }
}

// The allocator keeps what a thread's heap frees at its top for reuse, up
// to a threshold that grows with every large block freed (to 64 MB); such
// memory is never given back, not even by malloc_trim(), which trims only
// the main heap's top. Engines working on threads of their own free tens
// of megabytes each when they go: fixed thresholds let each heap shrink
// once more than a few megabytes lie free at its top. Blocks of a page's
// size (its pictures, from 4 MB) are mapped on their own and go back to the
// system as soon as they are freed, instead of staying in the heap of the
// thread that last had them; the engines' smaller working blocks still
// come from the heaps (mapping each one anew would make the threads queue
// for the process's address space).
void keepHeapsTrimmable()
{
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    });
}

std::unique_ptr<TextRecognizer::Engine> takeEngine(const QString& models)
{
    keepHeapsTrimmable();
    const QString dataPath = tessdataDir();
    {
        std::lock_guard lock(pool().mutex);
        auto& idle = pool().idle;
        for (auto it = idle.begin(); it != idle.end(); ++it)
            if ((*it)->models == models && (*it)->dataPath == dataPath) {
                auto e = std::move(*it);
                idle.erase(it);
                return e;
            }
    }
    auto e = std::make_unique<TextRecognizer::Engine>();
    e->models = models;
    e->dataPath = dataPath;
    silence(e->api);
    const QByteArray path = QFile::encodeName(dataPath);
    const QByteArray langs = models.toUtf8();
    if (e->api.Init(path.constData(), langs.constData(), tesseract::OEM_LSTM_ONLY) != 0)
        throw TextRecognizer::Error("cannot load the language models " + langs.toStdString() + " from " +
                                    path.toStdString());
    silence(e->api);
    e->api.SetPageSegMode(tesseract::PSM_AUTO);
    {
        // Tesseract's shared model cache is created by the first Init; engines
        // kept for reuse must go before it does at exit, so the hook is
        // registered only now (exit hooks run before the destructors of
        // statics made earlier).
        std::lock_guard lock(pool().mutex);
        if (!pool().exitHookInstalled) {
            pool().exitHookInstalled = true;
            std::atexit([] {
                endHelpers();
                dropIdleEngines();
            });
        }
    }
    return e;
}

void giveBack(std::unique_ptr<TextRecognizer::Engine> e)
{
    if (!e)
        return;
    e->api.Clear();
    std::unique_ptr<TextRecognizer::Engine> dropped;
    std::lock_guard lock(pool().mutex);
    auto& idle = pool().idle;
    idle.push_back(std::move(e));
    if (idle.size() > kIdleEngines) {
        dropped = std::move(idle.front());
        idle.erase(idle.begin());
    }
}

// The picture as 8-bit grey on white, which is what the engine reads.
QImage greyOnWhite(const QImage& image)
{
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    QImage src = image;
    if (src.format() != QImage::Format_RGBA8888_Premultiplied && src.format() != QImage::Format_ARGB32_Premultiplied &&
        src.format() != QImage::Format_RGB32 && src.format() != QImage::Format_ARGB32)
        src = src.convertToFormat(src.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const bool rgba = src.format() == QImage::Format_RGBA8888_Premultiplied;
    const bool premultiplied = rgba || src.format() == QImage::Format_ARGB32_Premultiplied;
    const bool alpha = src.format() != QImage::Format_RGB32;
    QImage grey(src.size(), QImage::Format_Grayscale8);
    if (grey.isNull())
        return grey;
    const int w = src.width();
    for (int y = 0; y < src.height(); ++y) {
        const uchar* in = src.constScanLine(y);
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < w; ++x) {
            int r, g, b, a;
            if (rgba) {
                r = in[4 * x], g = in[4 * x + 1], b = in[4 * x + 2], a = in[4 * x + 3];
            } else {
                const QRgb p = reinterpret_cast<const QRgb*>(in)[x];
                r = qRed(p), g = qGreen(p), b = qBlue(p), a = alpha ? qAlpha(p) : 255;
            }
            if (!premultiplied && a < 255) {
                r = r * a / 255, g = g * a / 255, b = b * a / 255;
            }
            // Luma of the premultiplied colour, composed over white.
            const int luma = (r * 77 + g * 150 + b * 29) >> 8;
            out[x] = uchar(std::min(255, luma + (255 - a)));
        }
    }
    return grey;
}

struct CancelState {
    const std::function<bool()>* cancelled = nullptr;
    bool hit = false;
};

bool cancelCallback(void* data, int)
{
    auto* s = static_cast<CancelState*>(data);
    if (!s->hit && s->cancelled && *s->cancelled && (*s->cancelled)())
        s->hit = true;
    return s->hit;
}

// Ink of the binarised picture: which columns of a band hold a dark pixel.
class Ink {
public:
    Ink(Pix* binary, const QImage& grey) : m_grey(grey)
    {
        if (binary && pixGetDepth(binary) == 1 && pixGetWidth(binary) == grey.width() &&
            pixGetHeight(binary) == grey.height()) {
            m_pix = binary;
            m_data = pixGetData(binary);
            m_wpl = pixGetWpl(binary);
        }
    }
    ~Ink() { pixDestroy(&m_pix); }
    Ink(const Ink&) = delete;
    Ink& operator=(const Ink&) = delete;

    // For each column in [left, right): whether a row in [top, bottom) is dark.
    std::vector<bool> columns(int left, int right, int top, int bottom) const
    {
        left = std::max(0, left), right = std::min(m_grey.width(), right);
        top = std::max(0, top), bottom = std::min(m_grey.height(), bottom);
        std::vector<bool> dark(size_t(std::max(0, right - left)), false);
        for (int y = top; y < bottom; ++y) {
            if (m_data) {
                const l_uint32* line = m_data + size_t(y) * size_t(m_wpl);
                for (int x = left; x < right; ++x)
                    if ((line[x >> 5] >> (31 - (x & 31))) & 1)
                        dark[size_t(x - left)] = true;
            } else {
                const uchar* line = m_grey.constScanLine(y);
                for (int x = left; x < right; ++x)
                    if (line[x] < 128)
                        dark[size_t(x - left)] = true;
            }
        }
        return dark;
    }

private:
    Pix* m_pix = nullptr;
    l_uint32* m_data = nullptr;
    int m_wpl = 0;
    const QImage& m_grey;
};

// One word as the engine found it: its ink box and its characters.
struct EngineWord {
    int left = 0, top = 0, right = 0, bottom = 0;
    QStringList symbols; // in reading order
    bool rightToLeft = false;
};

// One text line as the engine found it.
struct EngineLine {
    int left = 0, top = 0, right = 0, bottom = 0; // ink box
    bool haveBaseline = false;
    double bx1 = 0, by1 = 0, bx2 = 0, by2 = 0; // baseline
    double above = 0, below = 0;               // type height above and below the baseline
    double confidenceSum = 0;
    QList<EngineWord> words;

    double baselineAt(double x) const
    {
        if (std::abs(bx2 - bx1) < 1e-6)
            return by1;
        return by1 + (by2 - by1) * (x - bx1) / (bx2 - bx1);
    }
};

// Where the characters of a word begin and end. The engine's word boxes
// are fitted to the ink, but its character positions are rough (they come
// from the line recogniser's time steps and are often a character off at
// the end of a word). So the word box is shared out in proportion to the
// characters' advance widths in the layer's text font, and every boundary
// is moved into the nearest blank column of the word's ink, if there is one
// close by: "belgedir." then ends its letters where the "r" ends.
struct Span {
    double left, right;
};

std::vector<Span> characterSpansLeftToRight(const EngineWord& w, const Ink& ink);

std::vector<Span> characterSpans(const EngineWord& w, const Ink& ink)
{
    if (!w.rightToLeft)
        return characterSpansLeftToRight(w, ink);
    // Right to left: the first character is the rightmost.
    EngineWord mirrored = w;
    std::reverse(mirrored.symbols.begin(), mirrored.symbols.end());
    std::vector<Span> spans = characterSpansLeftToRight(mirrored, ink);
    std::reverse(spans.begin(), spans.end());
    return spans;
}

std::vector<Span> characterSpansLeftToRight(const EngineWord& w, const Ink& ink)
{
    const int n = int(w.symbols.size());
    std::vector<Span> spans(static_cast<size_t>(n), Span{double(w.left), double(w.right)});
    if (n <= 1)
        return spans;
    std::vector<double> advance(static_cast<size_t>(n));
    double total = 0;
    for (int k = 0; k < n; ++k) {
        double a = PdfCanvas::textWidth(w.symbols[k], PdfCanvas::Font::Regular, 1.0);
        if (!(a > 0.05))
            a = 0.5;
        advance[size_t(k)] = a;
        total += a;
    }
    const double width = w.right - w.left;
    const double tolerance = std::max(2.0, 0.6 * width / n);

    // Estimated boundaries between characters k-1 and k (k = 1..n-1).
    const int B = n - 1;
    std::vector<double> estimate(static_cast<size_t>(B));
    double cum = 0;
    for (int k = 0; k < B; ++k) {
        cum += advance[size_t(k)];
        estimate[size_t(k)] = w.left + width * cum / total;
    }

    // Blank column runs inside the word.
    struct Gap {
        double a, b;
    };
    std::vector<Gap> gaps;
    {
        const std::vector<bool> dark = ink.columns(w.left, w.right, w.top, w.bottom);
        for (int x = 0; x < int(dark.size());) {
            if (dark[size_t(x)]) {
                ++x;
                continue;
            }
            int e = x;
            while (e < int(dark.size()) && !dark[size_t(e)])
                ++e;
            if (x > 0 && e < int(dark.size()))
                gaps.push_back({double(w.left + x), double(w.left + e)});
            x = e;
        }
    }

    // Boundaries go into gaps in order, one boundary per gap, each at most
    // `tolerance` from its estimate; a boundary left without a gap stays at
    // its estimate. Least squared distance overall (dynamic programming over
    // boundaries and gaps).
    const int M = int(gaps.size());
    constexpr double kInf = 1e300;
    const double unplaced = tolerance * tolerance;
    auto cost = [&](int k, int j) {
        const double e = estimate[size_t(k)];
        const Gap& g = gaps[size_t(j)];
        const double d = e < g.a ? g.a - e : (e > g.b ? e - g.b : 0.0);
        return d <= tolerance ? d * d : kInf;
    };
    // dp[k][j]: boundaries 0..k-1 placed using gaps 0..j-1.
    enum Step : unsigned char { None, Unplaced, SkipGap, Take };
    std::vector<double> dp(size_t(B + 1) * size_t(M + 1), kInf);
    std::vector<Step> how(dp.size(), None);
    auto at = [M](int k, int j) { return size_t(k) * size_t(M + 1) + size_t(j); };
    for (int j = 0; j <= M; ++j)
        dp[at(0, j)] = 0;
    for (int k = 1; k <= B; ++k)
        for (int j = 0; j <= M; ++j) {
            double best = dp[at(k - 1, j)] + unplaced;
            Step step = Unplaced;
            if (j > 0) {
                if (dp[at(k, j - 1)] < best)
                    best = dp[at(k, j - 1)], step = SkipGap;
                const double c = cost(k - 1, j - 1);
                if (c < kInf && dp[at(k - 1, j - 1)] + c < best)
                    best = dp[at(k - 1, j - 1)] + c, step = Take;
            }
            dp[at(k, j)] = best;
            how[at(k, j)] = step;
        }

    std::vector<double> ends(static_cast<size_t>(n)), starts(static_cast<size_t>(n));
    starts[0] = w.left;
    ends[size_t(n - 1)] = w.right;
    for (int k = B, j = M; k > 0;) {
        switch (how[at(k, j)]) {
        case Take:
            ends[size_t(k - 1)] = gaps[size_t(j - 1)].a;
            starts[size_t(k)] = gaps[size_t(j - 1)].b;
            --k, --j;
            break;
        case SkipGap: --j; break;
        default:
            ends[size_t(k - 1)] = starts[size_t(k)] = estimate[size_t(k - 1)];
            --k;
            break;
        }
    }
    for (int k = 0; k < n; ++k) {
        const double l = starts[size_t(k)], r = std::max(ends[size_t(k)], l + 0.5);
        spans[size_t(k)] = Span{l, r};
    }
    return spans;
}

// The line in the form the callers read.
TextRecognizer::Line finishLine(const EngineLine& el, const Ink& ink, const QSizeF& picture)
{
    QString text;
    QList<TextRecognizer::Line::Piece> pieces;
    for (qsizetype wi = 0; wi < el.words.size(); ++wi) {
        const EngineWord& w = el.words[wi];
        if (wi > 0) {
            text += QLatin1Char(' ');
            pieces.append(TextRecognizer::Line::Piece{});
        }
        // Every character of a word is as high as the line's type at the
        // word (baseline and row measures), so the words of a line share
        // their baseline and size; a word whose ink strays well outside
        // that (a superscript, a word from another baseline) keeps its ink.
        double top = w.top, bottom = w.bottom;
        if (el.haveBaseline) {
            const double base = el.baselineAt((w.left + w.right) / 2.0);
            const double typeTop = base - el.above, typeBottom = base + el.below;
            const double slack = 0.3 * (typeBottom - typeTop);
            if (w.top >= typeTop - slack && w.bottom <= typeBottom + slack) {
                top = typeTop;
                bottom = typeBottom;
            } else {
                top = std::min(top, typeTop);
                bottom = std::max(bottom, typeBottom);
            }
        }
        top = std::clamp(top, 0.0, picture.height());
        bottom = std::clamp(bottom, 0.0, picture.height());
        const std::vector<Span> spans = characterSpans(w, ink);
        for (qsizetype k = 0; k < w.symbols.size(); ++k) {
            TextRecognizer::Line::Piece piece;
            piece.valid = true;
            piece.left = spans[size_t(k)].left;
            piece.right = spans[size_t(k)].right;
            piece.top = top;
            piece.bottom = bottom;
            for (qsizetype u = 0; u < w.symbols[k].size(); ++u)
                pieces.append(piece);
            text += w.symbols[k];
        }
    }
    const double W = picture.width(), H = picture.height();
    const QRectF inkBox(el.left / W, 1.0 - el.bottom / H, (el.right - el.left) / W, (el.bottom - el.top) / H);
    const double confidence = el.words.isEmpty() ? 0.0 : el.confidenceSum / el.words.size() / 100.0;
    TextRecognizer::Line probe(text, inkBox, confidence, pieces, picture);
    const auto whole = probe.boundingBox(0, text.size());
    return TextRecognizer::Line(text, whole.value_or(inkBox), confidence, pieces, picture);
}

// The engine's lines and words of what it recognised, moved by (dx, dy)
// into the page's picture.
QList<EngineLine> collectLines(tesseract::TessBaseAPI& api, int dx, int dy)
{
    QList<EngineLine> found;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it)
        return found;
    do {
        if (it->Empty(tesseract::RIL_SYMBOL))
            continue;
        if (found.isEmpty() || it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            EngineLine line;
            it->BoundingBox(tesseract::RIL_TEXTLINE, &line.left, &line.top, &line.right, &line.bottom);
            line.left += dx, line.right += dx, line.top += dy, line.bottom += dy;
            float rowHeight = 0, descenders = 0, ascenders = 0;
            it->RowAttributes(&rowHeight, &descenders, &ascenders);
            int x1, y1, x2, y2;
            if (it->Baseline(tesseract::RIL_TEXTLINE, &x1, &y1, &x2, &y2)) {
                line.bx1 = x1 + dx, line.by1 = y1 + dy, line.bx2 = x2 + dx, line.by2 = y2 + dy;
                // x-height plus ascenders above the baseline, descenders
                // below; used only when plausible for the line's ink.
                line.above = rowHeight + descenders;
                line.below = -descenders;
                const double inkHeight = std::max(1, line.bottom - line.top);
                line.haveBaseline = rowHeight > 0 && line.above > 0 && line.below >= 0 && rowHeight < 3 * inkHeight;
            }
            found.append(line);
        }
        EngineLine& line = found.last();
        if (line.words.isEmpty() || it->IsAtBeginningOf(tesseract::RIL_WORD)) {
            EngineWord word;
            it->BoundingBox(tesseract::RIL_WORD, &word.left, &word.top, &word.right, &word.bottom);
            word.left += dx, word.right += dx, word.top += dy, word.bottom += dy;
            word.rightToLeft = it->WordDirection() == tesseract::DIR_RIGHT_TO_LEFT;
            line.words.append(word);
            line.confidenceSum += it->Confidence(tesseract::RIL_WORD);
        }
        char* raw = it->GetUTF8Text(tesseract::RIL_SYMBOL);
        const QString sym = raw ? QString::fromUtf8(raw) : QString();
        delete[] raw;
        if (!sym.isEmpty())
            line.words.last().symbols.append(sym);
    } while (it->Next(tesseract::RIL_SYMBOL));
    return found;
}

// --- one page read by several engines --------------------------------------

// Pages smaller than this are read by one engine: sharing them out would
// cost more than it gains.
constexpr qint64 kSharedPixels = 1'500'000;
// Nor are pages of fewer lines shared out.
constexpr int kSharedLines = 8;
// White around a piece, as the engine likes text to have.
constexpr int kChunkMargin = 12;

// The grey picture at half its size, each pixel the mean of four.
QImage halved(const QImage& grey)
{
    const int w = std::max(1, grey.width() / 2), h = std::max(1, grey.height() / 2);
    QImage out(w, h, QImage::Format_Grayscale8);
    if (out.isNull())
        return grey;
    for (int y = 0; y < h; ++y) {
        const uchar* a = grey.constScanLine(std::min(2 * y, grey.height() - 1));
        const uchar* b = grey.constScanLine(std::min(2 * y + 1, grey.height() - 1));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, grey.width() - 1), x1 = std::min(2 * x + 1, grey.width() - 1);
            o[x] = uchar((a[x0] + a[x1] + b[x0] + b[x1] + 2) / 4);
        }
    }
    return out;
}

// About how many lines of text a grey picture holds, before it is laid out:
// its runs of rows with ink, or its rows with ink in lines of about 11 pt
// where lines run into each other (a skewed scan), whichever is more. Says
// how many helpers are worth taking for the page.
int estimatedLines(const QImage& grey, int ppi)
{
    int inked = 0, runs = 0;
    bool previous = false;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        bool ink = false;
        for (int x = 0; x < grey.width() && !ink; ++x)
            ink = line[x] < 128;
        inked += ink;
        runs += ink && !previous;
        previous = ink;
    }
    const double lineHeight = std::max(4.0, ppi * 0.15);
    return std::max(runs, int(inked / lineHeight));
}

// A text line as the layout found it (pixels of the page's picture).
struct LayoutLine {
    int left = 0, top = 0, right = 0, bottom = 0;
    int block = 0;
};

// A few neighbouring lines of one block, cut out of the page's picture: only
// their own boxes, on white.
struct Chunk {
    QImage image;
    int dx = 0, dy = 0; // where the piece's origin lies on the page
    int ppi = 300;
    double cost = 0; // expected reading time, in lines of the page's type
    QList<EngineLine> lines;
};

// What reading a line takes: the engine scales it to a fixed height and
// reads it column by column, so its time goes with its length in heights.
double lineCost(const LayoutLine& l) { return std::max(1.0, double(l.right - l.left) / std::max(1, l.bottom - l.top)); }

// The page's lines in pieces of neighbouring lines of one block: `target`
// pieces of about equal reading time (more where blocks end between them).
// Every piece costs the engine about one line more than its lines (it
// starts each piece with the first of its languages), so there are no more
// pieces than the engines need to share the work evenly.
std::vector<Chunk> makeChunks(const QImage& grey, const std::vector<LayoutLine>& layout, int ppi, int target)
{
    std::vector<Chunk> out;
    const int n = int(layout.size());
    double total = 0;
    for (const LayoutLine& l : layout)
        total += lineCost(l);
    const double share = total / std::max(1, target);
    // Each line goes to the share its middle falls in.
    std::vector<int> shareOf(static_cast<size_t>(n));
    double done = 0; // cost of the lines before
    for (int k = 0; k < n; ++k) {
        const double c = lineCost(layout[size_t(k)]);
        shareOf[size_t(k)] = int((done + c / 2) / share);
        done += c;
    }
    for (int i = 0; i < n;) {
        double cost = lineCost(layout[size_t(i)]);
        int e = i + 1;
        while (e < n && layout[size_t(e)].block == layout[size_t(i)].block && shareOf[size_t(e)] == shareOf[size_t(i)])
            cost += lineCost(layout[size_t(e++)]);
        QRect area;
        for (int k = i; k < e; ++k) {
            const LayoutLine& l = layout[size_t(k)];
            area |= QRect(QPoint(l.left, l.top), QPoint(l.right - 1, l.bottom - 1));
        }
        area = area.adjusted(-2, -2, 2, 2) & grey.rect();
        Chunk c;
        c.ppi = ppi;
        c.cost = cost;
        c.dx = area.left() - kChunkMargin;
        c.dy = area.top() - kChunkMargin;
        c.image = QImage(area.width() + 2 * kChunkMargin, area.height() + 2 * kChunkMargin, QImage::Format_Grayscale8);
        c.image.fill(255);
        for (int k = i; k < e; ++k) {
            const LayoutLine& l = layout[size_t(k)];
            const QRect box = QRect(QPoint(l.left - 2, l.top - 2), QPoint(l.right + 1, l.bottom + 1)) & grey.rect();
            for (int y = box.top(); y <= box.bottom(); ++y)
                std::memcpy(c.image.scanLine(y - c.dy) + (box.left() - c.dx), grey.constScanLine(y) + box.left(),
                            size_t(box.width()));
        }
        out.push_back(std::move(c));
        i = e;
    }
    return out;
}

// One call's pieces, shared by the engines that read them.
struct ChunkJob {
    QString models, dataPath;
    std::vector<Chunk> chunks; // in reading order of the page
    std::vector<size_t> order; // the order they are taken in: the longest first
    std::atomic<size_t> next{0};
    std::atomic<bool> cancelHit{false};
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable allDone;
    size_t finished = 0;

    void setChunks(std::vector<Chunk> c)
    {
        chunks = std::move(c);
        order.resize(chunks.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return chunks[a].cost > chunks[b].cost; });
    }
    // The next piece to read, or null when every piece is taken.
    Chunk* take()
    {
        const size_t k = next.fetch_add(1);
        return k < order.size() ? &chunks[order[k]] : nullptr;
    }
    bool hasWork() const { return next.load() < chunks.size(); }
    void finish()
    {
        std::lock_guard lock(mutex);
        ++finished;
        allDone.notify_all();
    }
    // Waits for every piece, calling `poll` now and then.
    void waitAll(const std::function<void()>& poll)
    {
        std::unique_lock lock(mutex);
        while (finished < chunks.size()) {
            allDone.wait_for(lock, std::chrono::milliseconds(20));
            lock.unlock();
            poll();
            lock.lock();
        }
    }
};

// What the engine polls while it reads a piece: the call's cancelled flag,
// and the caller's own question on the caller's thread.
struct ChunkCancel {
    std::atomic<bool>* hit = nullptr;
    const std::function<bool()>* cancelled = nullptr;
};

bool chunkCancelCallback(void* data, int)
{
    auto* s = static_cast<ChunkCancel*>(data);
    if (s->hit->load())
        return true;
    if (s->cancelled && *s->cancelled && (*s->cancelled)()) {
        s->hit->store(true);
        return true;
    }
    return false;
}

// Reads one piece on `api`; a failure marks the call failed. `cancelled`
// is asked on the calling thread only (the caller's own thread).
void readChunk(tesseract::TessBaseAPI& api, Chunk& c, std::atomic<bool>& cancelHit, std::atomic<bool>& failed,
               const std::function<bool()>* cancelled = nullptr)
{
    if (cancelHit)
        return;
    api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    api.SetImage(c.image.constBits(), c.image.width(), c.image.height(), 1, int(c.image.bytesPerLine()));
    api.SetSourceResolution(c.ppi);
    ChunkCancel poll{&cancelHit, cancelled};
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = chunkCancelCallback;
    monitor.cancel_this = &poll;
    if (api.Recognize(&monitor) != 0) {
        if (!cancelHit)
            failed = true;
    } else if (!cancelHit) {
        c.lines = collectLines(api, c.dx, c.dy);
    }
    api.Clear();
    api.SetPageSegMode(tesseract::PSM_AUTO);
    c.image = QImage(); // read: its pixels go
}

// Threads with an engine each that read pieces of pages for any caller.
// There are never more engines at work than the memory budget and the cores
// allow; threads that have had nothing to do for a while end and take their
// engine with them.
class Helpers {
public:
    static Helpers& shared()
    {
        static Helpers* h = new Helpers; // outlives the exit hooks; its threads are detached
        return *h;
    }

    // Starts helpers for `models` up to `wanted` at work in all, as many as
    // may be; returns how many are there for them.
    int prepare(const QString& models, const QString& dataPath, int wanted)
    {
        std::lock_guard lock(m_mutex);
        int ready = 0;
        for (const auto& t : m_threads)
            if (t->models == models && t->dataPath == dataPath && !t->leaving)
                ++ready;
        const int room = engineLimit() - busyEngines() - int(m_threads.size());
        const int more = std::clamp(wanted - ready, 0, std::max(0, room));
        for (int i = 0; i < more; ++i) {
            auto t = std::make_shared<Thread>();
            t->models = models;
            t->dataPath = dataPath;
            t->dismissals = m_dismissals;
            try {
                std::thread([this, t] { loop(t); }).detach();
            } catch (const std::system_error&) {
                break;
            }
            m_threads.push_back(t);
            ++ready;
        }
        return ready;
    }

    void submit(const std::shared_ptr<ChunkJob>& job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(job);
        }
        m_wake.notify_all();
    }

    void withdraw(const std::shared_ptr<ChunkJob>& job)
    {
        std::lock_guard lock(m_mutex);
        m_jobs.erase(std::remove(m_jobs.begin(), m_jobs.end(), job), m_jobs.end());
    }

    int count()
    {
        std::lock_guard lock(m_mutex);
        return int(m_threads.size());
    }

    // Idle helpers end now, and their engines go; returns once they have
    // (helpers reading for a job still running end after it).
    void dismissIdle()
    {
        std::unique_lock lock(m_mutex);
        ++m_dismissals;
        m_wake.notify_all();
        m_gone.wait_for(lock, std::chrono::seconds(5), [&] { return int(m_threads.size()) <= m_reading; });
    }

    // Waits (a little) until every helper has ended: for the exit hook.
    void endAll()
    {
        std::unique_lock lock(m_mutex);
        ++m_dismissals;
        m_wake.notify_all();
        m_gone.wait_for(lock, std::chrono::seconds(2), [&] { return m_threads.empty(); });
    }

private:
    struct Thread {
        QString models, dataPath;
        quint64 dismissals = 0; // dismissals made before it started: a later one ends it
        bool leaving = false;
    };

    void loop(const std::shared_ptr<Thread>& self)
    {
        TextRecognizer::runSingleThreadedOnThisThread();
        std::unique_ptr<TextRecognizer::Engine> engine;
        try {
            engine = takeEngine(self->models);
        } catch (const std::exception&) {
        }
        std::unique_lock lock(m_mutex);
        // A dismissal made while the engine loaded its models ends it too.
        const quint64 dismissals = self->dismissals;
        while (engine) {
            std::shared_ptr<ChunkJob> job;
            const bool woken = m_wake.wait_for(lock, std::chrono::seconds(2), [&] {
                if (m_dismissals != dismissals)
                    return true;
                for (const auto& j : m_jobs)
                    if (j->models == self->models && j->dataPath == self->dataPath && j->hasWork())
                        return true;
                return false;
            });
            if (!woken || m_dismissals != dismissals)
                break;
            for (const auto& j : m_jobs)
                if (j->models == self->models && j->dataPath == self->dataPath && j->hasWork()) {
                    job = j;
                    break;
                }
            if (!job)
                continue;
            ++m_reading;
            lock.unlock();
            while (Chunk* c = job->take()) {
                readChunk(engine->api, *c, job->cancelHit, job->failed);
                job->finish();
            }
            lock.lock();
            --m_reading;
        }
        self->leaving = true;
        lock.unlock();
        engine.reset(); // dropped, not kept: an idle application holds none
        lock.lock();
        m_threads.erase(std::remove(m_threads.begin(), m_threads.end(), self), m_threads.end());
        lock.unlock();
        m_gone.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_gone;
    std::vector<std::shared_ptr<Thread>> m_threads;
    std::vector<std::shared_ptr<ChunkJob>> m_jobs;
    quint64 m_dismissals = 0;
    int m_reading = 0;
};

void endHelpers() { Helpers::shared().endAll(); }

// Helpers taken for one page: started before the page is laid out, given
// its pieces once it is.
class HelperLease {
public:
    // Up to `wanted` helpers, within the engines that may be at work.
    HelperLease(const QString& models, const QString& dataPath, int wanted)
        : m_count(Helpers::shared().prepare(models, dataPath, wanted))
    {
    }
    ~HelperLease()
    {
        if (m_job)
            Helpers::shared().withdraw(m_job);
    }
    HelperLease(const HelperLease&) = delete;
    HelperLease& operator=(const HelperLease&) = delete;
    int count() const { return m_count; }
    void run(const std::shared_ptr<ChunkJob>& job)
    {
        m_job = job;
        Helpers::shared().submit(job);
    }
    void done(const std::shared_ptr<ChunkJob>& job)
    {
        Helpers::shared().withdraw(job);
        m_job.reset();
    }

private:
    int m_count = 0;
    std::shared_ptr<ChunkJob> m_job;
};

} // namespace

void TextRecognizer::releaseCachedEngines()
{
    dropIdleEngines();
    Helpers::shared().dismissIdle();
    // What the engines freed goes back to the system, not only to the heap.
    malloc_trim(0);
}

double TextRecognizer::memoryBudget()
{
    // Two A4 pages at work and fourteen engines reading them fit in it (an
    // engine for each core of a 15-core machine on a page of its own).
    constexpr double kMost = 384.0 * 1024 * 1024;
    if (const double cap = g_memoryCap.load(); cap > 0)
        return cap;
    // Asked for at every page and every share of one: what the system has
    // available is read again only once it is a second old.
    static std::atomic<qint64> readAt{std::numeric_limits<qint64>::min()};
    static std::atomic<double> lastAvailable{0};
    const qint64 now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    if (const qint64 then = readAt.load(); then == std::numeric_limits<qint64>::min() || now - then >= 1000) {
        lastAvailable = SystemMemory::available();
        readAt = now;
    }
    if (const double available = lastAvailable.load(); available > 0)
        return std::min(kMost, available / 2);
    return 1024.0 * 1024 * 1024;
}

void TextRecognizer::setMemoryCap(double bytes) { g_memoryCap = std::max(0.0, bytes); }

void TextRecognizer::reserve(double bytes)
{
    std::lock_guard lock(g_reservedMutex);
    g_reserved += std::max(0.0, bytes);
}

void TextRecognizer::release(double bytes)
{
    std::lock_guard lock(g_reservedMutex);
    // Never below nothing, whatever rounding the sums bring.
    g_reserved = std::max(0.0, g_reserved - std::max(0.0, bytes));
}

double TextRecognizer::reservedMemory() { return reserved(); }

double TextRecognizer::engineMemory() { return kEngineCost; }

int TextRecognizer::enginesAtOnce() { return engineLimit(); }

int TextRecognizer::helperCount() { return Helpers::shared().count(); }

void TextRecognizer::runSingleThreadedOnThisThread()
{
    // Tesseract asks OpenMP for a fixed number of threads in its recogniser
    // loops, so the thread count setting does not reach them; no active
    // parallel level does. The setting lives in the calling thread's control
    // variables. Looked up at run time: a Tesseract built without OpenMP
    // brings no OpenMP runtime.
    using SetLevels = void (*)(int);
    static const SetLevels setLevels = reinterpret_cast<SetLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
    if (setLevels)
        setLevels(0);
}

TextRecognizer::TextRecognizer(const QStringList& languages, bool automatic)
{
    QStringList models;
    if (!automatic)
        for (const QString& tag : languages) {
            const QString m = modelFor(tag);
            if (isInstalled(m) && !models.contains(m))
                models << m;
        }
    if (models.isEmpty())
        models = installedModels();
    if (models.isEmpty())
        throw Error("no language model is installed in " + tessdataDir().toStdString());
    m_engine = takeEngine(models.join(QLatin1Char('+')));
    ++g_recognizers;
}

TextRecognizer::~TextRecognizer()
{
    giveBack(std::move(m_engine));
    --g_recognizers;
}

QString TextRecognizer::models() const { return m_engine ? m_engine->models : QString(); }

QList<TextRecognizer::Line> TextRecognizer::recognize(const QImage& image, const std::function<bool()>& cancelled)
{
    if (!m_engine)
        throw Error("the recogniser has no engine");
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        throw Error("the picture is empty");
    const QImage grey = greyOnWhite(image);
    if (grey.isNull())
        throw Error("the picture cannot be converted");
    tesseract::TessBaseAPI& api = m_engine->api;
    int ppi = qRound(image.dotsPerMeterX() * 0.0254);
    if (ppi < 70 || ppi > 2400)
        ppi = 300;

    // A page large enough to be worth sharing out, when there is room for
    // more engines, is laid out at half its resolution, which finds the
    // same lines in a quarter of the time; its lines are read in pieces at
    // full resolution. The helpers for it are taken first, so that they
    // load their models while this engine lays the page out.
    const qint64 pixels = qint64(grey.width()) * grey.height();
    const bool shared = pixels >= kSharedPixels && engineLimit() > busyEngines();
    const int scale = shared ? 2 : 1;
    const QImage layoutImage = shared ? halved(grey) : grey;
    std::optional<HelperLease> helpers;
    if (shared) {
        // A helper for every few lines, within the engines that may be at work.
        const int lines = estimatedLines(layoutImage, ppi / scale);
        helpers.emplace(m_engine->models, m_engine->dataPath,
                        lines >= kSharedLines ? std::min(engineLimit() - 1, lines / 3) : 0);
    }
    api.SetPageSegMode(tesseract::PSM_AUTO);
    api.SetImage(layoutImage.constBits(), layoutImage.width(), layoutImage.height(), 1,
                 int(layoutImage.bytesPerLine()));
    api.SetSourceResolution(std::max(70, ppi / scale));

    CancelState cancelState{cancelled ? &cancelled : nullptr, false};
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = cancelCallback;
    monitor.cancel_this = &cancelState;

    // The page laid out once: its text lines, in reading order.
    std::vector<LayoutLine> layout;
    bool shareable = true;
    {
        std::unique_ptr<tesseract::PageIterator> it(api.AnalyseLayout());
        if (!it) {
            // Nothing on the page that looks like text.
            api.Clear();
            if (cancelled && cancelled())
                throw Error("recognition was cancelled");
            return {};
        }
        int block = -1;
        do {
            if (it->Empty(tesseract::RIL_TEXTLINE))
                continue;
            if (block < 0 || it->IsAtBeginningOf(tesseract::RIL_BLOCK)) {
                ++block;
                tesseract::Orientation orientation;
                tesseract::WritingDirection direction;
                tesseract::TextlineOrder order;
                float deskew = 0;
                it->Orientation(&orientation, &direction, &order, &deskew);
                // Only upright lines read left to right are cut out on their
                // own; anything else is read as the page.
                if (orientation != tesseract::ORIENTATION_PAGE_UP ||
                    direction != tesseract::WRITING_DIRECTION_LEFT_TO_RIGHT ||
                    it->BlockType() == tesseract::PT_VERTICAL_TEXT)
                    shareable = false;
            }
            if (!tesseract::PTIsTextType(it->BlockType()))
                continue;
            LayoutLine l;
            l.block = block;
            it->BoundingBox(tesseract::RIL_TEXTLINE, &l.left, &l.top, &l.right, &l.bottom);
            l.left *= scale, l.top *= scale, l.right *= scale, l.bottom *= scale;
            if (l.right > l.left && l.bottom > l.top)
                layout.push_back(l);
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    if (cancelled && cancelled()) {
        api.Clear();
        throw Error("recognition was cancelled");
    }
    // The binarised page, for where characters begin and end.
    std::optional<Ink> ink;

    QList<EngineLine> found;
    if (shared && shareable) {
        // Its lines in pieces, read by the helpers and this engine at once;
        // by this engine alone when no helper could be had or the page has
        // few lines (the page is not laid out again).
        const int helping = int(layout.size()) >= kSharedLines ? helpers->count() : 0;
        const auto job = std::make_shared<ChunkJob>();
        job->models = m_engine->models;
        job->dataPath = m_engine->dataPath;
        job->setChunks(makeChunks(grey, layout, ppi, helping > 0 ? 2 * (helping + 1) : 1));
        if (helping > 0)
            helpers->run(job);
        // This thread reads pieces too while it waits.
        while (Chunk* c = job->take()) {
            readChunk(api, *c, job->cancelHit, job->failed, cancelled ? &cancelled : nullptr);
            job->finish();
            if (cancelled && cancelled())
                job->cancelHit = true;
        }
        job->waitAll([&] {
            if (cancelled && cancelled())
                job->cancelHit = true;
        });
        helpers->done(job);
        if (job->cancelHit) {
            api.Clear();
            throw Error("recognition was cancelled");
        }
        if (job->failed) {
            api.Clear();
            throw Error("recognition failed");
        }
        for (Chunk& c : job->chunks)
            found.append(std::move(c.lines));
        ink.emplace(nullptr, grey);
    } else {
        helpers.reset();
        if (scale != 1) {
            // Turned or vertical text: the page is read whole, at its own
            // resolution (and so laid out again).
            api.SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
            api.SetSourceResolution(ppi);
        }
        // Otherwise the layout found above is kept: recognition goes on from it.
        const int rc = api.Recognize(&monitor);
        if (cancelState.hit) {
            api.Clear();
            throw Error("recognition was cancelled");
        }
        if (rc != 0) {
            api.Clear();
            throw Error("recognition failed");
        }
        found = collectLines(api, 0, 0);
        ink.emplace(api.GetThresholdedImage(), grey);
    }

    const QSizeF picture(grey.width(), grey.height());
    QList<Line> lines;
    for (EngineLine& el : found) {
        el.words.removeIf([](const EngineWord& w) { return w.symbols.isEmpty() || w.right <= w.left; });
        if (!el.words.isEmpty())
            lines.append(finishLine(el, *ink, picture));
    }
    api.Clear();
    return lines;
}
