// Page commands of the document model on documents of body text: moving a
// page (every page comes out and goes back in), deleting half the pages and
// undoing it, inserting a whole file, and a thumbnail cache hit.
//
// The inputs are made by bench/make-text-pdf.sh.
#include "Document/DocModel.h"
#include "Session/UndoManager.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

using benchsupport::Window;

// The directory is made on first use and removed when the static is destroyed at normal exit, so
// the paths handed out by textPdf stay good for the whole run.
QTemporaryDir& workDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString textPdf(int pages)
{
    // The library may call a benchmark function several times while it settles the iteration
    // count, so each page count is generated once and its path reused.
    static QMap<int, QString> made;
    if (made.contains(pages))
        return made[pages];
    const QString path = benchsupport::textPdf(workDir(), pages);
    made[pages] = path;
    return path;
}

struct Model {
    // Declared before the model, so it is built first and destroyed last: the pointer given to
    // setWindow stays valid for the model's whole life.
    Window window;
    DocModel model;
    explicit Model(int pages) : model(PdfDocument::open(textPdf(pages))) { model.setWindow(&window); }
};

void moveFirstToEnd(benchmark::State& state)
{
    const int n = int(state.range(0));
    Model m(n);
    for (auto _ : state) {
        // Pages run from 0 to n - 1, so n is the place after the last one. The undo restores the
        // order, so every iteration moves the same page.
        m.model.move({0}, n);
        m.window.undo.undo();
    }
    // Two items per iteration, since the move and its undo are both timed.
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel("move + undo");
}
BENCHMARK(moveFirstToEnd)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// A drag by a few places: only the pages between the two places move.
void moveInTheMiddle(benchmark::State& state)
{
    const int n = int(state.range(0));
    Model m(n);
    for (auto _ : state) {
        m.model.move({n / 2}, n / 2 + 3);
        m.window.undo.undo();
    }
    state.SetLabel("move + undo");
}
BENCHMARK(moveInTheMiddle)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void deleteHalfAndUndo(benchmark::State& state)
{
    const int n = int(state.range(0));
    Model m(n);
    // For n = 100 this holds 0, 2, ..., 98, which is 50 pages. The undo in the loop brings them
    // back, so the same indices fit each time.
    QList<int> half;
    for (int i = 0; i < n; i += 2)
        half.append(i);
    for (auto _ : state) {
        m.model.deletePages(half);
        m.window.undo.undo();
    }
    state.SetLabel("delete every other page + undo");
}
BENCHMARK(deleteHalfAndUndo)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void insertFile(benchmark::State& state)
{
    const int n = int(state.range(0));
    // Made before the loop, so generating the file is not timed.
    const QString file = textPdf(n);
    Model m(10);
    for (auto _ : state) {
        m.model.insert({file}, 5);
        // Undoing returns the document to its 10 pages and clearing the history gives each insert
        // the same start; neither counts towards the time.
        state.PauseTiming();
        m.window.undo.undo();
        m.window.undo.removeAllActions();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetLabel("pages inserted");
}
BENCHMARK(insertFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void thumbnailHit(benchmark::State& state)
{
    Model m(10);
    // Fills the cache, so the loop measures hits from its first iteration.
    m.model.thumbnail(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(m.model.thumbnail(3).constBits());
}
BENCHMARK(thumbnailHit);

void thumbnailRender(benchmark::State& state)
{
    Model m(10);
    for (auto _ : state) {
        // Without this refresh the loop would repeat the request that thumbnailHit measures.
        m.model.refresh(m.model.doc()->page(3));
        benchmark::DoNotOptimize(m.model.thumbnail(3).constBits());
    }
}
BENCHMARK(thumbnailRender)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
