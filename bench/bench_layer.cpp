// The PDF object layer on documents with many pages: listing the pages of
// a file just opened, writing it, moving a page, drawing one.
//
//   build/bench/bench_layer --benchmark_min_time=1

#include "Platform/Pdf/Pdf.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

// A document of `pages` copies of one page with a line of text, as bytes.
QByteArray manyPages(int pages)
{
    // Building 5000 pages is slow and all four benchmarks ask for that size, so the bytes are kept
    // per page count.
    static QMap<int, QByteArray> cache;
    if (cache.contains(pages))
        return cache[pages];
    auto page = PdfPage::blank(QRectF(0, 0, 595, 842));
    auto one = PdfDocument::create();
    one->insertPage(page, 0);
    // The text is drawn on a page already in a document; the redrawn page then takes its place at
    // index 0, before any copying.
    auto drawn = one->page(0)->redrawn({}, [](PdfCanvas& canvas) {
        canvas.showText("Sayfa içeriği: çok sayfalı belge", PdfCanvas::Font::Regular, 12,
                        QTransform::fromTranslate(72, 760));
    });
    one->replacePage(0, drawn);
    auto doc = PdfDocument::create();
    QList<int> zero{0};
    // Each pass copies page 0 of the one-page document, so the result has exactly the requested
    // number of pages.
    for (int i = 0; i < pages; ++i)
        doc->insertCopies(*one, zero);
    cache[pages] = doc->data().value_or(QByteArray());
    return cache[pages];
}

void openAndList(benchmark::State& state)
{
    const QByteArray bytes = manyPages(int(state.range(0)));
    for (auto _ : state) {
        auto doc = PdfDocument::open(bytes);
        // Asking for the count inside the loop makes listing the pages part of the measured time.
        benchmark::DoNotOptimize(doc->pageCount());
    }
}
BENCHMARK(openAndList)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void write(benchmark::State& state)
{
    auto doc = PdfDocument::open(manyPages(int(state.range(0))));
    // Called ahead of the loop so that any page listing it sets off is not charged to the first
    // write.
    doc->pageCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->data());
}
BENCHMARK(write)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void movePage(benchmark::State& state)
{
    auto doc = PdfDocument::open(manyPages(int(state.range(0))));
    const int n = doc->pageCount();
    for (auto _ : state) {
        // After the removal n - 1 pages remain, so inserting at n - 1 appends: with n = 1000, page
        // 0 goes to index 999. Nothing is undone; the pages rotate and the count stays n.
        auto p = doc->removePage(0);
        doc->insertPage(p, n - 1);
    }
}
BENCHMARK(movePage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void renderLastPage(benchmark::State& state)
{
    auto doc = PdfDocument::open(manyPages(int(state.range(0))));
    // Looked up once, outside the timing, so the loop measures drawing alone.
    auto page = doc->page(doc->pageCount() - 1);
    PdfRenderOptions o;
    o.scale = 0.5;
    for (auto _ : state)
        benchmark::DoNotOptimize(page->render(o));
}
BENCHMARK(renderLastPage)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
