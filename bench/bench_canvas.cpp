// The page canvas on a 2000-page text document, in one run: opening until
// the first page is painted, a repaint from pictures already made, scrolling
// from the first page to the last at 60 steps a second, the memory held
// afterwards, and how drawing scales with the number of worker threads. Also
// what dragging a signature costs the document (moves never draw it again).
//
//   bench_canvas [--pages N]     the figures (N pages, 2000 by default)
//   bench_canvas --view FILE     the canvas alone in a window, for the side
//                                by side with other viewers (canvas-compare.sh)
//
// The document is made by bench/make-text-pdf.sh.

#include "Document/Canvas/CanvasBinding.h"
#include "Document/Canvas/PageCanvas.h"
#include "Document/Canvas/PageRenderer.h"
#include "Document/DocModel.h"
#include "Session/UndoManager.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::rssKiB;
using benchsupport::textPdf;
using benchsupport::Window;

// A model and its canvas in a window of a fixed size.
struct Shown {
    Window window;
    std::unique_ptr<DocModel> model;
    QWidget frame;
    std::unique_ptr<CanvasBinding> binding;
    PageCanvas* canvas = nullptr;

    Shown(const PdfDocumentPtr& doc, QSize size)
    {
        model = std::make_unique<DocModel>(doc);
        model->setWindow(&window);
        frame.resize(size);
        binding = std::make_unique<CanvasBinding>(model.get(), &frame);
        canvas = binding->canvas();
        canvas->setGeometry(QRect(QPoint(0, 0), size));
        frame.show();
    }
    // Events until nothing is being drawn.
    void settle()
    {
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        while (canvas->pendingRenders() > 0);
    }
};

int view(const QString& file)
{
    const PdfDocumentPtr doc = PdfDocument::open(file);
    if (!doc)
        return 1;
    auto* shown = new Shown(doc, QSize(1000, 800));
    shown->frame.setWindowTitle(QStringLiteral("Kivora"));
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (const int v = int(args.indexOf(QStringLiteral("--view"))); v >= 0 && v + 1 < args.size())
        return view(args[v + 1]);
    int pages = 2000;
    if (const int p = int(args.indexOf(QStringLiteral("--pages"))); p >= 0 && p + 1 < args.size())
        pages = std::max(10, args[p + 1].toInt());

    QTemporaryDir dir;
    const QString file = textPdf(dir, pages);
    const QSize size(1000, 800);
    std::printf("document: %d pages of text, view %dx%d, %d render threads\n", pages, size.width(), size.height(),
                PageRenderer().workers());

    // The first window of a process costs its own (style, fonts of the
    // window system): an application has it up before a document opens.
    {
        QElapsedTimer t;
        t.start();
        QWidget first;
        first.resize(size);
        first.show();
        QCoreApplication::processEvents();
        std::printf("the process's first window: %.1f ms\n", t.nsecsElapsed() / 1e6);
    }
    // Opening until the first page is painted, three times (the first one
    // with MuPDF's caches cold).
    std::vector<double> opens;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        const PdfDocumentPtr doc = PdfDocument::open(file);
        Shown shown(doc, size);
        shown.settle();
        opens.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("open until the first page is painted: %.1f ms cold, %.1f ms warm\n", opens[0],
                std::min(opens[1], opens[2]));

    const PdfDocumentPtr doc = PdfDocument::open(file);
    Shown shown(doc, size);
    shown.settle();
    const long rssOpen = rssKiB();

    // A repaint of what is drawn already.
    std::vector<double> repaints;
    for (int i = 0; i < 60; ++i) {
        QElapsedTimer t;
        t.start();
        shown.canvas->viewport()->repaint();
        repaints.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("repaint from pictures already made: %.2f ms (median of 60)\n", median(repaints));

    // From the first page to the last, one page a step, a step every 16.7 ms.
    QScrollBar* bar = shown.canvas->verticalScrollBar();
    const int step = int(shown.canvas->pageRect(1).top() - shown.canvas->pageRect(0).top());
    std::vector<double> steps;
    int late = 0, blank = 0, total = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 next = 0;
    for (int value = 0; value <= bar->maximum(); value += step) {
        next += 16'667'000;
        QElapsedTimer t;
        t.start();
        bar->setValue(value);
        shown.canvas->viewport()->repaint();
        steps.push_back(t.nsecsElapsed() / 1e6);
        blank += shown.canvas->blankPagesShown();
        ++total;
        // The rest of the frame goes to the event loop (pictures arriving).
        while (clock.nsecsElapsed() < next)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (clock.nsecsElapsed() > next + 16'667'000)
            ++late;
    }
    const double longest = steps.empty() ? 0 : *std::max_element(steps.begin(), steps.end());
    std::printf("scrolling end to end, %d steps: a step takes %.2f ms (median), %.2f ms at most; %d steps late; "
                "%d of %d frames showed a page still blank\n",
                total, median(steps), longest, late, blank, total);
    shown.settle();
    std::printf("memory: %.0f MB after opening, %.0f MB after scrolling end to end\n", rssOpen / 1024.0,
                rssKiB() / 1024.0);

    // Drawing one screenful of tiles for 40 pages with 1, 2, 4 and 8 threads.
    QList<PdfPageDrawing> drawings;
    for (int i = 0; i < 40; ++i)
        drawings.append(doc->page(i)->drawing());
    const int scale = PageRenderer::scaleKey(shown.canvas->scaleFactor());
    for (int threads : {1, 2, 4, 8}) {
        PageRenderer renderer(threads);
        QElapsedTimer t;
        t.start();
        int tiles = 0;
        for (const PdfPageDrawing& d : drawings) {
            const QSize px = PageRenderer::pixelSize(d.geometry, scale);
            for (int r = 0; r * PageRenderer::tileSize < px.height(); ++r)
                for (int c = 0; c * PageRenderer::tileSize < px.width(); ++c) {
                    renderer.request(PageRenderer::Key{d.page, d.revision, scale, c, r}, d);
                    ++tiles;
                }
        }
        while (renderer.inFlight() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double ms = t.nsecsElapsed() / 1e6;
        std::printf("drawing 40 pages (%d tiles) with %d thread%s: %.0f ms, %.1f pages/s\n", tiles, threads,
                    threads == 1 ? "" : "s", ms, 40 / (ms / 1000));
    }

    // Dragging a signature: sixty moves, then a copy of the document (what
    // saving and recognition start with), against the same with resizes.
    for (const char* what : {"moves", "resizes"}) {
        const PdfDocumentPtr small = PdfDocument::open(textPdf(dir, 20));
        QImage picture(600, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        const auto stamp = StampAnnotation::create(picture, QRectF(100, 100, 150, 50));
        small->page(0)->addAnnotation(stamp);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 60; ++i) {
            if (what[0] == 'm')
                stamp->translate(1, 0.5);
            else
                stamp->setBounds(QRectF(100, 100, 150 + i, 50 + i / 3.0));
        }
        const double drag = t.nsecsElapsed() / 1e6;
        t.restart();
        const PdfDocumentPtr copy = small->copy();
        std::printf("a signature, 60 %s: %.1f ms; copying the document then: %.1f ms\n", what, drag,
                    t.nsecsElapsed() / 1e6);
    }
    return 0;
}
