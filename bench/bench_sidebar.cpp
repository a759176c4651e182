// The page sidebar on a 2000-page text document, in one run: showing it
// until the pictures of the cells in view are there, and scrolling it from
// the first page to the last, one screenful a step at 60 steps a second,
// with the longest time the GUI thread was kept busy at a stretch. Beside
// each, the same work done the old way (every picture made on the GUI
// thread through DocModel::thumbnail), as a ratio.
//
//   bench_sidebar [--pages N]    (2000 by default)
//
// The document is made by bench/make-text-pdf.sh.

#include "Document/DocModel.h"
#include "Document/Sidebar/PageSidebar.h"
#include "Document/Sidebar/Thumbnails.h"
#include "Session/UndoManager.h"

#include "Platform/Pdf/PdfDocument.h"
#include "Platform/Pdf/PdfPage.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using benchsupport::median;
using benchsupport::textPdf;
using benchsupport::Window;

double longest(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// The cells of the sidebar that meet its view.
QList<int> inView(PageSidebar& s)
{
    QList<int> out;
    const QRect view = s.list()->viewport()->rect();
    const int rows = s.list()->model()->rowCount();
    const int top = s.list()->indexAt(QPoint(view.width() / 2, 0)).row();
    for (int i = std::max(0, top); i < rows; ++i) {
        const QRect r = s.cellRect(i);
        if (r.top() > view.bottom())
            break;
        if (r.intersects(view))
            out.append(i);
    }
    return out;
}

bool allDrawn(PageSidebar& s, const PdfDocument& doc)
{
    const double ratio = s.list()->viewport()->devicePixelRatioF();
    for (int i : inView(s))
        if (s.thumbnails()->picture(*doc.page(i), ratio).isNull())
            return false;
    return true;
}

// Runs the event loop for `ns` nanoseconds, noting how long each pass kept
// the thread busy.
void loopFor(qint64 ns, std::vector<double>& busy)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < ns) {
        QElapsedTimer t;
        t.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        busy.push_back(t.nsecsElapsed() / 1e6);
        QThread::usleep(200);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int pages = 2000;
    if (const int p = int(args.indexOf(QStringLiteral("--pages"))); p >= 0 && p + 1 < args.size())
        pages = std::max(10, args[p + 1].toInt());
    QTemporaryDir dir;
    const QString file = textPdf(dir, pages);
    const int height = 800;
    std::printf("document: %d pages of text, sidebar 176x%d\n", pages, height);

    // The process's first window (style, fonts) is not the sidebar's cost.
    {
        QWidget first;
        first.resize(400, 300);
        first.show();
        QCoreApplication::processEvents();
    }

    // Showing the sidebar until the cells in view have their pictures,
    // three times (the first with MuPDF's caches cold).
    std::vector<double> shows, guiParts;
    for (int round = 0; round < 3; ++round) {
        const PdfDocumentPtr doc = PdfDocument::open(file);
        Window window;
        DocModel model(doc);
        model.setWindow(&window);
        QElapsedTimer t;
        t.start();
        PageSidebar sidebar(&model);
        sidebar.resize(176, height);
        sidebar.show();
        QCoreApplication::processEvents();
        guiParts.push_back(t.nsecsElapsed() / 1e6);
        while (!allDrawn(sidebar, *doc))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        sidebar.list()->viewport()->repaint();
        shows.push_back(t.nsecsElapsed() / 1e6);
    }
    // The old way: the same cells' pictures made on the GUI thread.
    double syncShow = 0;
    int cells = 0;
    {
        const PdfDocumentPtr doc = PdfDocument::open(file);
        DocModel model(doc);
        PageSidebar sidebar(&model);
        sidebar.resize(176, height);
        sidebar.show();
        QCoreApplication::processEvents();
        const QList<int> shown = inView(sidebar);
        cells = int(shown.size());
        QElapsedTimer t;
        t.start();
        for (int i : shown)
            model.thumbnail(i);
        syncShow = t.nsecsElapsed() / 1e6;
    }
    const double warm = std::min(shows[1], shows[2]);
    std::printf("shown with the pictures of its %d cells in view: %.1f ms cold, %.1f ms warm (budget 200 ms: %.2f of "
                "it); of that on the GUI thread before the first picture: %.1f ms\n",
                cells, shows[0], warm, warm / 200, std::min(guiParts[1], guiParts[2]));
    std::printf("  the same pictures made on the GUI thread: %.1f ms of it blocked (%.1fx the GUI thread's part "
                "now)\n",
                syncShow, syncShow / std::min(guiParts[1], guiParts[2]));

    // From the first page to the last, a screenful a step, a step every
    // 16.7 ms; the longest stretch the GUI thread was busy, whatever it did.
    const PdfDocumentPtr doc = PdfDocument::open(file);
    Window window;
    DocModel model(doc);
    model.setWindow(&window);
    PageSidebar sidebar(&model);
    sidebar.resize(176, height);
    sidebar.show();
    QCoreApplication::processEvents();
    while (!allDrawn(sidebar, *doc))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // A repaint of what is drawn already.
    std::vector<double> repaints;
    for (int i = 0; i < 60; ++i) {
        QElapsedTimer t;
        t.start();
        sidebar.list()->viewport()->repaint();
        repaints.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("a repaint from pictures already made: %.2f ms (median of 60), %.2f ms at most\n", median(repaints),
                longest(repaints));

    QScrollBar* bar = sidebar.list()->verticalScrollBar();
    const int step = bar->pageStep();
    std::vector<double> steps, busy;
    int total = 0, blank = 0;
    for (int value = 0; value <= bar->maximum() + step - 1; value += step) {
        QElapsedTimer t;
        t.start();
        bar->setValue(std::min(value, bar->maximum()));
        sidebar.list()->viewport()->repaint();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        steps.push_back(t.nsecsElapsed() / 1e6);
        loopFor(16'667'000 - t.nsecsElapsed(), busy);
        blank += allDrawn(sidebar, *doc) ? 0 : 1;
        ++total;
    }
    std::vector<double> all = steps;
    all.insert(all.end(), busy.begin(), busy.end());
    std::printf("scrolling end to end, %d steps of %d px: a step takes %.2f ms (median), %.2f ms at most; the GUI "
                "thread was never busy longer than %.2f ms at a stretch (budget 16 ms: %.2f of it); %d of %d frames "
                "still had a cell without its picture at the frame's end\n",
                total, step, median(steps), longest(steps), longest(all), longest(all) / 16, blank, total);
    std::printf("  pictures asked of the workers: %d for %d pages passed\n", sidebar.thumbnails()->requested(), pages);

    // The old way: every step makes the pictures of the cells it brings in.
    std::vector<double> syncSteps;
    {
        DocModel old(PdfDocument::open(file));
        PageSidebar view(&old);
        view.resize(176, height);
        view.show();
        QCoreApplication::processEvents();
        QScrollBar* b = view.list()->verticalScrollBar();
        for (int value = 0; value <= b->maximum() && syncSteps.size() < 200; value += step) {
            b->setValue(value);
            QElapsedTimer t;
            t.start();
            for (int i : inView(view))
                old.thumbnail(i);
            syncSteps.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::printf("  the same steps with pictures made on the GUI thread: %.2f ms (median), %.2f ms at most "
                "(%.1fx the longest busy stretch now)\n",
                median(syncSteps), longest(syncSteps), longest(syncSteps) / longest(all));
    return 0;
}
