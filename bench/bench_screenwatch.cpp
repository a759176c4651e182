// bench_screenwatch [--region x,y,w,h] [--dark N] -- PROGRAM ARGS...
//
// Starts PROGRAM and watches the X screen it draws on until the region
// shows text on a page: at least N more dark pixels than before that stand
// next to a light one (the edges of letters on paper; a black, empty
// surface or the bare screen has none), then prints the time from
// the start in milliseconds and ends the program. Used by the start-up
// comparison to time "first page's text on screen" the same way for every
// viewer, whatever toolkit it uses. Needs QT_QPA_PLATFORM=xcb and DISPLAY.
//
// Exit status 0 with the figure on stdout; 1 when nothing showed within
// 30 s or the program ended first.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QRect region;
    int dark = 4000;
    while (!args.isEmpty() && args.first() != QLatin1String("--")) {
        const QString opt = args.takeFirst();
        if (opt == QLatin1String("--region") && !args.isEmpty()) {
            const QStringList v = args.takeFirst().split(QLatin1Char(','));
            if (v.size() == 4)
                region = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        } else if (opt == QLatin1String("--dark") && !args.isEmpty()) {
            dark = args.takeFirst().toInt();
        }
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_screenwatch [--region x,y,w,h] [--dark N] -- PROGRAM ARGS...\n");
        return 2;
    }
    args.removeFirst();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 2;
    if (region.isNull())
        region = screen->geometry();
    auto count = [&] {
        const QImage img = screen->grabWindow(0, region.x(), region.y(), region.width(), region.height())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 1; x + 1 < img.width(); ++x)
                if (qGray(line[x]) < 110 && (qGray(line[x - 1]) > 200 || qGray(line[x + 1]) > 200))
                    ++n;
        }
        return n;
    };
    // What is there before the program starts does not count.
    const int before = count();

    QProcess p;
    p.setProgram(args.takeFirst());
    p.setArguments(args);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start();
    if (!p.waitForStarted(5000))
        return 1;
    int status = 1;
    while (clock.elapsed() < 30000) {
        if (count() - before >= dark) {
            std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
            status = 0;
            break;
        }
        if (p.state() == QProcess::NotRunning)
            break;
        QThread::msleep(2);
    }
    if (p.state() != QProcess::NotRunning) {
        ::kill(pid_t(p.processId()), SIGTERM);
        if (!p.waitForFinished(2000)) {
            p.kill();
            p.waitForFinished(2000);
        }
    }
    return status;
}
