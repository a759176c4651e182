// Rendering every page of a text document at 150 dpi and writing the
// document, through the engine. bench/compare-render-write.sh runs the same
// work through mutool and qpdf beside it.
//
// The input is $KIVORA_BENCH_PDF, else a 100-page text document made by
// bench/make-text-pdf.sh.
#include "Operations/PDFOps.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir& workDir()
{
    static QTemporaryDir dir;
    return dir;
}

const QString& input()
{
    static const QString path = [] {
        const QString given = qEnvironmentVariable("KIVORA_BENCH_PDF");
        if (!given.isEmpty())
            return given;
        const QString made = workDir().filePath("text100.pdf");
        const int rc = QProcess::execute(QStringLiteral(KIVORA_BENCH_DIR "/make-text-pdf.sh"), {made, "100"});
        if (rc != 0) {
            std::fprintf(stderr, "cannot make the benchmark document (mutool create)\n");
            std::exit(1);
        }
        return made;
    }();
    return path;
}

// Open the file and render every page, as `mutool draw -r 150` does.
void renderAll(benchmark::State& state)
{
    const QString path = input();
    qint64 pixels = 0;
    int pages = 0;
    for (auto _ : state) {
        auto doc = PDFOps::load(path);
        pages = doc->pageCount();
        for (int i = 0; i < pages; ++i) {
            const QImage img = PDFOps::renderImage(*doc->page(i), 150, true);
            if (img.isNull()) {
                state.SkipWithError("a page did not render");
                return;
            }
            pixels += qint64(img.width()) * img.height();
            benchmark::DoNotOptimize(img.constBits());
        }
    }
    state.counters["pages"] = pages;
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Open the file and write it out, as `qpdf in.pdf out.pdf` does.
void writeAll(benchmark::State& state)
{
    const QString path = input();
    const QString out = workDir().filePath("written.pdf");
    for (auto _ : state) {
        auto doc = PDFOps::load(path);
        PDFOps::write(*doc, out);
    }
    state.counters["bytes"] = double(QFile(out).size());
}

// Writing only: the document is already open.
void writeOpen(benchmark::State& state)
{
    const QString out = workDir().filePath("written-open.pdf");
    auto doc = PDFOps::load(input());
    for (auto _ : state)
        PDFOps::write(*doc, out);
}

// Stamping every page with a watermark and writing the result.
void watermarkAll(benchmark::State& state)
{
    const QString path = input();
    const QString out = workDir().filePath("watermarked.pdf");
    for (auto _ : state) {
        auto doc = PDFOps::load(path);
        PDFOps::watermark(*doc, {QStringLiteral("GİZLİ KOPYA"), 0.15, 72, Qt::red, true});
        PDFOps::write(*doc, out);
    }
    state.counters["bytes"] = double(QFile(out).size());
}

} // namespace

BENCHMARK(renderAll)->Name("render_150dpi_all_pages")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(writeAll)->Name("load_and_write")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(writeOpen)->Name("write_open_document")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

BENCHMARK(watermarkAll)->Name("watermark_and_write")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

BENCHMARK_MAIN();
