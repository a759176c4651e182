// Starts a viewer on an X display and watches the screen until a page of
// text shows: many rows with long dark runs, as lines of body text make
// (a tool bar's labels and icons make few). Prints the time from the start
// to then, and the viewer's resident memory three seconds after the start.
//
//   bench_screen_probe PROGRAM [ARGS...]
//
// Run with QT_QPA_PLATFORM=xcb on the display the viewer uses (an Xvfb).
// Driven by canvas-compare.sh.

#include "BenchSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cstdio>

namespace {

using benchsupport::rssKiB;

// Rows of the screen with at least `minEdges` places where a light pixel
// meets a dark one: lines of text have many (every stroke of every letter),
// an empty screen, a window frame or a tool bar few.
int textRows(const QImage& shot, int minEdges)
{
    int rows = 0;
    const QImage img = shot.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        int edges = 0;
        for (int x = 1; x < img.width(); ++x) {
            const int a = qGray(line[x - 1]), b = qGray(line[x]);
            if ((a > 200 && b < 110) || (a < 110 && b > 200))
                ++edges;
        }
        if (edges >= minEdges)
            ++rows;
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_screen_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const int before = textRows(screen->grabWindow(0).toImage(), 60);
    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    viewer.setStandardOutputFile(QProcess::nullDevice());
    const QString program = args.takeFirst();
    QElapsedTimer clock;
    clock.start();
    viewer.start(program, args);
    if (!viewer.waitForStarted(10000)) {
        std::printf("failed to start\n");
        return 1;
    }
    double shown = -1;
    QImage last;
    while (clock.elapsed() < 20000) {
        last = screen->grabWindow(0).toImage();
        const int rows = textRows(last, 60);
        if (rows - before >= 20) {
            shown = clock.nsecsElapsed() / 1e6;
            break;
        }
        QThread::msleep(5);
    }
    while (clock.elapsed() < 3000)
        QThread::msleep(20);
    const long rss = rssKiB(viewer.processId());
    viewer.kill();
    viewer.waitForFinished(5000);
    // KIVORA_PROBE_SHOT=file keeps the last look at the screen.
    if (const QString shot = qEnvironmentVariable("KIVORA_PROBE_SHOT"); !shot.isEmpty())
        last.save(shot);
    if (shown < 0) {
        std::printf("no page of text seen\n");
        return 1;
    }
    std::printf("%.0f ms %.0f MB\n", shown, rss / 1024.0);
    return 0;
}
