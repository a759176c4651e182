// Driver for bench/batch-compare.sh: makes a folder of mixed PDFs and runs
// the batch tool's compression over it, as the tool window does (one job
// list, its rows one after the other).
//
//   bench_batch make-folder DIR N [DPI] N PDFs in DIR and two levels of
//                                      sub-folders: every other one a
//                                      colour scan at DPI (300 unless
//                                      given; 1-2 pages),
//                                      the others text with or without photos
//                                      (2-4 pages)
//   bench_batch run DIR                compresses every PDF below DIR into
//                                      DIR/Kivora at the balanced level;
//                                      prints: seconds done failed kept bytes
#include "BenchSupport.h"
#include "Tools/Core/JobList.h"
#include "Tools/Core/Sources.h"
#include "Tools/Core/ToolWorks.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>

namespace {

using benchsupport::line;

// Builds a photo-like picture from a tilted colour gradient, a change with the distance from a
// random point, a fine wave texture and noise. The seed decides the angle, the point and the
// noise, so the same arguments give the same picture.
QImage photo(int w, int h, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage img(w, h, QImage::Format_RGB888);
    const double a = rng.bounded(6.28), cx = rng.bounded(double(w)), cy = rng.bounded(double(h));
    for (int y = 0; y < h; ++y) {
        // Each row is fetched anew because QImage pads rows to four bytes: 625 pixels take 1875
        // bytes but occupy 1876.
        uchar* row = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const double t = (std::cos(a) * x + std::sin(a) * y) / (w + h);
            const double d = std::hypot(x - cx, y - cy) / (w + h);
            const double tex = 10 * std::sin(x * 0.21 + std::sin(y * 0.05) * 3) * std::cos(y * 0.17);
            // Noise from -8 to 8, the same for the three channels of a pixel, so it changes
            // brightness and not hue.
            const int n = int(rng.bounded(17)) - 8;
            // Clamping comes before the cast, which would otherwise wrap: 260 would turn into 4.
            row[3 * x + 0] = uchar(std::clamp(int(90 + 120 * t + 60 * d + tex + n), 0, 255));
            row[3 * x + 1] = uchar(std::clamp(int(130 + 60 * std::sin(6 * t) + tex + n), 0, 255));
            row[3 * x + 2] = uchar(std::clamp(int(200 - 110 * t - 50 * d + tex + n), 0, 255));
        }
    }
    return img;
}

const QRectF a4(0, 0, 595, 842);

// Draws a page in pixels, grain first, then 30 lines of text and perhaps a photo, and turns the
// whole picture into one PDF page. makeFolder() checks the result for null.
PdfPagePtr scanPage(quint32 seed, int dpi)
{
    QRandomGenerator rng(seed);
    const double k = dpi / 200.0; // the layout is drawn for 200 dpi
    // Points become pixels at 72 to the inch: at 300 dpi the page is 2479 x 3508, and k is 1.5, so
    // the 31-pixel font comes out 46.5 pixels high.
    QImage page(int(std::lround(595 * dpi / 72.0)), int(std::lround(842 * dpi / 72.0)), QImage::Format_RGB888);
    for (int y = 0; y < page.height(); ++y) {
        uchar* row = page.scanLine(y);
        for (int x = 0; x < page.width() * 3; ++x)
            row[x] = uchar(238 + rng.bounded(12));
    }
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(k, k);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(31);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 40));
    int y = 200;
    for (int i = 0; i < 30; ++i, y += 46)
        painter.drawText(200, y, line(rng, 9));
    // makeFolder() passes i * 10 + p, so an odd seed means an odd p: only the second page of a
    // scan gets a photo. The photo is made at half the pixels it covers, 937 x 600 for 1875 x 1200
    // at 300 dpi.
    if (seed % 2)
        painter.drawImage(QRect(200, y + 30, 1250, 800), photo(int(625 * k), int(400 * k), seed));
    painter.end();
    return PdfPage::fromImage(page, a4, 0.9, false);
}

PdfPagePtr textPage(quint32 seed, bool withPhoto)
{
    QRandomGenerator rng(seed);
    const QImage picture = withPhoto ? photo(900, 700, seed) : QImage();
    auto blank = PdfPage::blank(a4);
    return blank->redrawn([](const PdfAnnotation&) { return false; },
                          [&](PdfCanvas& canvas) {
                              canvas.setFillColor(Qt::black);
                              double y = 800;
                              // PDF heights count from the bottom. With a photo, the 20th line
                              // stands at 800 - 19 * 15 = 515, clear of the photo's top at 400;
                              // without one, the 48th stands at 95.
                              for (int i = 0; i < (withPhoto ? 20 : 48); ++i, y -= 15)
                                  canvas.showText(line(rng, 10), PdfCanvas::Font::Regular, 11,
                                                  QTransform::fromTranslate(50, y));
                              if (withPhoto)
                                  canvas.drawImage(picture, QRectF(50, 120, 360, 280), 0.95);
                          });
}

// Stops at the first page or file that fails; files written before that stay in the folder.
bool makeFolder(const QString& dir, int n, int dpi)
{
    const QStringList sub{QString(), QStringLiteral("2023"), QStringLiteral("2024/ocak"), QStringLiteral("arsiv")};
    for (int i = 0; i < n; ++i) {
        auto doc = PdfDocument::create();
        const bool scan = i % 2 == 0;
        // Scans have two pages when i % 3 is 2 and one otherwise (i = 0 gives 1, i = 2 gives 2);
        // text files have two to four (i = 3 gives 2, i = 5 gives 4).
        const int pages = scan ? 1 + i % 3 / 2 : 2 + i % 3;
        for (int p = 0; p < pages; ++p) {
            // No file has ten pages, so no two pages of the folder share a seed.
            const quint32 seed = quint32(i * 10 + p);
            PdfPagePtr page = scan ? scanPage(seed, dpi) : textPage(seed, i % 4 == 1);
            if (!page)
                return false;
            doc->insertPage(page, p);
        }
        // Four folders and a kind that alternates with i keep the kinds apart: scans go to the top
        // folder and 2024/ocak, text with photos to 2023, plain text to arsiv.
        const QString folder = QDir(dir).filePath(sub[i % sub.size()]);
        QDir().mkpath(folder);
        const QString name = QStringLiteral("%1-%2.pdf")
                                 .arg(scan ? QStringLiteral("tarama") : QStringLiteral("metin"))
                                 .arg(i, 3, 10, QLatin1Char('0'));
        if (!doc->write(QDir(folder).filePath(name)))
            return false;
    }
    return true;
}

int run(const QString& dir)
{
    // The sources are listed once, before the run writes its results below the same folder.
    const QStringList sources = ToolSources::pdfs(dir, true);
    const QString results = ToolSources::resultsRoot(dir);
    JobList list;
    QElapsedTimer timer;
    timer.start();
    list.run(sources, ToolWorks::batch(dir, results, ToolWorks::BatchOp::compress, PDFOps::CompressLevel::balanced));
    // The handler looks at running() so that only the change to "not running" ends the event loop
    // below.
    QObject::connect(&list, &JobList::runningChanged, qApp, [&] {
        if (!list.running())
            QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    // The time is taken before the rows are gone through, so reading file sizes does not count.
    const double seconds = timer.nsecsElapsed() / 1e9;
    int done = 0, failed = 0, kept = 0;
    qint64 bytes = 0;
    for (const JobList::Row& row : list.rows()) {
        if (const auto* d = std::get_if<JobList::Done>(&row.status)) {
            ++done;
            // A kept file is known only by how its message begins; if the tool's wording changes,
            // this prefix must change with it. Kept files are counted in `done` as well.
            if (d->message.startsWith(QStringLiteral("Zaten")))
                ++kept;
            bytes += PDFOps::fileSize(*row.output);
        } else {
            // Whatever status is not Done when the list stops counts as failed, and its reason
            // goes to stderr, leaving the figures alone on stdout.
            ++failed;
            std::fprintf(stderr, "%s: %s\n", qPrintable(row.name), qPrintable(describe(row.status)));
        }
    }
    std::printf("%.3f %d %d %d %lld\n", seconds, done, failed, kept, (long long)bytes);
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication is made, which picks its platform then; the driver needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("make-folder"))
        return makeFolder(args[2], args[3].toInt(), args.size() >= 5 ? args[4].toInt() : 300) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("run"))
        return run(args[2]);
    std::fprintf(stderr, "usage: see the top of bench_batch.cpp\n");
    return 2;
}
