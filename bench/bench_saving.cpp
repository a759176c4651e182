// Saving an open document with black-out marks, and recognising the text of
// an open document in the background: wall time, peak memory, and the
// longest time the GUI thread went without handling its events.
//
// Save: a 200-page document of body text with 10 marked pages, saved
// through DocModel::write (the bake: black-out pictures at 200 dpi laid
// with the pages' own text outside the marks; only what the pages did not
// hold as text, their scans, is recognised), against the same pages baked
// one after the other and recognised as pictures at 250 dpi (as the bake
// once laid their text) and against a save without marks.
// Recognition: a 40-page document whose every fourth page is a scan,
// through DocModel::runOCR (a copy, on a worker) against OCR::run on the
// document itself.
//
// The inputs are made by bench/make-text-pdf.sh. Run it with
// OMP_THREAD_LIMIT=1 as the tests do.
#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Operations/BlackOut.h"
#include "Operations/Files.h"
#include "Operations/OCR.h"
#include "Operations/Render.h"
#include "Session/UndoManager.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

using benchsupport::textPdf;
using benchsupport::Window;

// Peak resident memory of the process so far, in MB.
double peakMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// Answers the black-out question with "Karart ve Kaydet".
class Confirming : public Prompts {
public:
    std::optional<QString> password(const QString&, bool) override { return {}; }
    std::optional<QString> text(const QString&, const QString&, const QString&, bool) override { return {}; }
    void savePdf(const QString&, QWidget*, std::function<void(const QString&)>) override {}
    void folder(const QString&, QWidget*, std::function<void(const QString&)>) override {}
    void openFiles(const QString&, const QString&, const QStringList&, QWidget*,
                   std::function<void(const QStringList&)>) override
    {
    }
    void confirm(const ConfirmSpec&, QWidget*, std::function<void(int)> done) override { done(0); }
    void alert(const QString& message, const QString&, QWidget*) override
    {
        std::fprintf(stderr, "alert: %s\n", qPrintable(message));
    }
};

// The longest gap between two turns of the event loop while `work` runs:
// a timer asks every 2 ms.
struct Responsiveness {
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    int turns = 0;
    Responsiveness()
    {
        timer.setInterval(2);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            ++turns;
        });
    }
    void start()
    {
        clock.start();
        last = 0;
        timer.start();
    }
    void stop()
    {
        longest = std::max(longest, clock.elapsed() - last);
        timer.stop();
    }
};

void markPages(DocModel& m, int every)
{
    for (int i = 0; i < m.doc()->pageCount(); i += every) {
        const PdfPagePtr page = m.doc()->page(i);
        const QRectF box = page->mediaBox();
        m.add(RedactionMark::create(QRectF(box.left() + 50, box.bottom() - 140, 300, 90)), page);
    }
}

// The save runs on a worker; its outcome comes through the event loop.
void waitForSave(const DocModel& m)
{
    while (m.isSaving())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Writes `m` to `path` and waits for the outcome; the milliseconds from the
// start until the outcome arrived. What the event loop does after it in the
// same turn (the settings' write of the recent documents, which a save
// made in one piece left for later as well) is not counted.
double timedSave(DocModel& m, const QString& path, bool* ok = nullptr)
{
    QElapsedTimer t;
    double ms = -1;
    t.start();
    m.write(path, [&](bool done) {
        ms = double(t.nsecsElapsed()) / 1e6;
        if (ok)
            *ok = done;
    });
    waitForSave(m);
    return ms >= 0 ? ms : double(t.nsecsElapsed()) / 1e6;
}

void benchSave(const QString& source, const QTemporaryDir& dir)
{
    const int pages = PDFOps::load(source)->pageCount();

    // Without marks: loading and writing alone.
    double plainMs = 0;
    {
        Window w;
        DocModel m(PDFOps::load(source), source);
        m.setWindow(&w);
        m.rotate({0}, 90);
        plainMs = timedSave(m, dir.filePath(QStringLiteral("plain.pdf")));
    }

    // The same pages baked one after the other, as the bake would without
    // the parallel recognition.
    double serialMs = 0;
    {
        auto doc = PDFOps::load(source);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < doc->pageCount(); i += pages / 10) {
            PdfPagePtr page = doc->page(i);
            const QRectF box = page->mediaBox();
            PdfPagePtr r = PDFOps::redact(page, {QRectF(box.left() + 50, box.bottom() - 140, 300, 90)}, 200);
            int chars = 0;
            PdfPagePtr rec = r ? OCR::recognize(r, OCR::Options{}, chars) : nullptr;
            doc->replacePage(i, rec ? rec : r);
        }
        PDFOps::write(*doc, dir.filePath(QStringLiteral("serial.pdf")));
        serialMs = double(t.nsecsElapsed()) / 1e6;
    }

    // The save's own peak: the serial bake above does not count.
    const bool peakReset = benchsupport::resetPeak();
    const double before = peakReset ? double(benchsupport::rssKiB()) / 1024.0 : peakMB();
    Window w;
    DocModel m(PDFOps::load(source), source);
    m.setWindow(&w);
    markPages(m, pages / 10);
    int progressSteps = 0;
    QObject::connect(&m, &DocModel::progressChanged, [&] { progressSteps += m.progress().has_value(); });
    Responsiveness r;
    bool ok = false;
    r.start();
    const double savedMs = timedSave(m, dir.filePath(QStringLiteral("baked.pdf")), &ok);
    r.stop();
    const double peak = peakReset ? double(benchsupport::peakSinceResetKiB()) / 1024.0 : peakMB();
    std::printf("save %d pages, %d marked: %.0f ms (%s), peak RSS %.0f MB (%.0f MB before)\n", pages,
                pages / (pages / 10), savedMs, ok ? "saved" : "FAILED", peak, before);
    std::printf("  longest time without handling events: %lld ms over %d turns; %d progress steps shown\n", r.longest,
                r.turns, progressSteps);
    std::printf("  the same pages baked one after the other: %.0f ms (ratio %.2f)\n", serialMs, savedMs / serialMs);
    std::printf("  saving without marks: %.0f ms\n", plainMs);
}

void benchRecognition(const QString& source, const QTemporaryDir& dir)
{
    // Every fourth page a scan of itself.
    auto doc = PDFOps::load(source);
    int scans = 0;
    for (int i = 0; i < doc->pageCount(); i += 4) {
        const PdfPagePtr page = doc->page(i);
        const QImage img = PDFOps::renderImage(*page, 150, true);
        doc->replacePage(i, PdfPage::fromImage(img, page->mediaBox(), 0.85, true));
        ++scans;
    }
    const QString scanned = dir.filePath(QStringLiteral("scanned.pdf"));
    PDFOps::write(*doc, scanned);

    double directMs = 0;
    {
        auto d = PDFOps::load(scanned);
        QElapsedTimer t;
        t.start();
        OCR::run(*d, OCR::Options{});
        directMs = double(t.nsecsElapsed()) / 1e6;
    }

    Window w;
    DocModel m(PDFOps::load(scanned), scanned);
    m.setWindow(&w);
    Responsiveness r;
    QElapsedTimer t;
    const bool peakReset = benchsupport::resetPeak();
    const double rssBefore = double(benchsupport::rssKiB()) / 1024.0;
    r.start();
    t.start();
    m.runOCR();
    while (m.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    r.stop();
    const double peak = peakReset ? double(benchsupport::peakSinceResetKiB()) / 1024.0 : peakMB();
    std::printf("recognition of an open %d-page document, %d scans: %.0f ms in the background, %.0f ms by OCR::run "
                "(ratio %.2f)\n",
                m.doc()->pageCount(), scans, ms, directMs, ms / directMs);
    std::printf("  longest time without handling events: %lld ms; %s\n", r.longest,
                m.message() ? qPrintable(*m.message()) : "no toast");
    std::printf("  resident memory: %.0f MB before, peak %.0f MB, %.0f MB after\n", rssBefore, peak,
                double(benchsupport::rssKiB()) / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    // The settings a save writes (recent documents) go to a home of its own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Confirming prompts;
    ScopedPrompts installed(&prompts);
    benchSave(textPdf(dir, 200), dir);
    benchRecognition(textPdf(dir, 40), dir);
    return 0;
}
