// Driver for bench/compress-compare.sh: makes the benchmark documents,
// compresses a file at a level and compares two page pictures.
//
//   bench_compress make-scan OUT.pdf        20-page colour scan, 300 dpi
//   bench_compress make-mixed OUT.pdf       20 pages of text with photos
//   bench_compress make-text OUT.pdf        4 pages of text in this system's
//                                           own font, with a watermark
//   bench_compress compress IN OUT LEVEL [grey]
//                                           prints: bytes seconds kept
//   bench_compress diff A.png B.png         prints the mean absolute
//                                           difference per channel (0..255)
#include "BenchSupport.h"
#include "Operations/PDFOps.h"

#include <QDateTime>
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

// A photo-like picture: smooth colour fields, soft blobs and sensor noise.
QImage photo(int w, int h, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage img(w, h, QImage::Format_RGB888);
    struct Blob {
        double x, y, r, cr, cg, cb;
    };
    std::vector<Blob> blobs;
    for (int i = 0; i < 7; ++i)
        blobs.push_back({rng.bounded(double(w)), rng.bounded(double(h)), (0.1 + rng.bounded(0.35)) * w,
                         rng.bounded(255.0), rng.bounded(255.0), rng.bounded(255.0)});
    const double a = rng.bounded(6.28);
    for (int y = 0; y < h; ++y) {
        uchar* row = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const double t = (std::cos(a) * x + std::sin(a) * y) / (w + h);
            double r = 90 + 120 * t, g = 130 + 60 * std::sin(6 * t), b = 200 - 110 * t;
            for (const Blob& bl : blobs) {
                const double dx = x - bl.x, dy = y - bl.y;
                const double k = std::exp(-(dx * dx + dy * dy) / (2 * bl.r * bl.r / 4));
                r = r * (1 - k) + bl.cr * k;
                g = g * (1 - k) + bl.cg * k;
                b = b * (1 - k) + bl.cb * k;
            }
            // Fine texture and noise, as a camera gives.
            const double tex = 10 * std::sin(x * 0.21 + std::sin(y * 0.05) * 3) * std::cos(y * 0.17);
            const int n = int(rng.bounded(17)) - 8;
            row[3 * x + 0] = uchar(std::clamp(int(r + tex + n), 0, 255));
            row[3 * x + 1] = uchar(std::clamp(int(g + tex + n), 0, 255));
            row[3 * x + 2] = uchar(std::clamp(int(b + tex + n), 0, 255));
        }
    }
    return img;
}

bool makeScan(const QString& path)
{
    auto doc = PdfDocument::create();
    const QRectF a4(0, 0, 595, 842);
    for (int p = 0; p < 20; ++p) {
        QRandomGenerator rng(1000 + p);
        QImage page(2480, 3508, QImage::Format_RGB888);
        // Off-white paper with grain.
        for (int y = 0; y < page.height(); ++y) {
            uchar* row = page.scanLine(y);
            for (int x = 0; x < page.width() * 3; ++x)
                row[x] = uchar(240 + rng.bounded(10));
        }
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(46);
        painter.setFont(font);
        painter.setPen(QColor(30, 30, 40));
        int y = 300;
        for (int i = 0; i < 22; ++i, y += 70)
            painter.drawText(300, y, line(rng, 9));
        painter.drawImage(QRect(300, y + 40, 1880, 1200), photo(940, 600, 77 + p));
        painter.setPen(QColor(20, 40, 160));
        painter.drawText(300, y + 1340, line(rng, 6));
        painter.end();
        auto pg = PdfPage::fromImage(page, a4, 0.9, false);
        if (!pg)
            return false;
        doc->insertPage(pg, p);
    }
    return doc->write(path);
}

bool makeMixed(const QString& path)
{
    auto doc = PdfDocument::create();
    const QRectF a4(0, 0, 595, 842);
    for (int p = 0; p < 20; ++p) {
        QRandomGenerator rng(5000 + p);
        const QImage a = photo(1200, 900, 300 + p), b = photo(1000, 1000, 600 + p);
        auto blank = PdfPage::blank(a4);
        auto pg = blank->redrawn([](const PdfAnnotation&) { return false; }, [&](PdfCanvas& canvas) {
            canvas.setFillColor(Qt::black);
            double y = 800;
            for (int i = 0; i < 16; ++i, y -= 15)
                canvas.showText(line(rng, 10), PdfCanvas::Font::Regular, 11, QTransform::fromTranslate(50, y));
            canvas.drawImage(a, QRectF(50, 360, 252, 189), 0.92);
            canvas.drawImage(b, QRectF(320, 340, 220, 220), 0.92);
            y = 320;
            for (int i = 0; i < 18; ++i, y -= 15)
                canvas.showText(line(rng, 10), PdfCanvas::Font::Regular, 11, QTransform::fromTranslate(50, y));
        });
        if (!pg)
            return false;
        doc->insertPage(pg, p);
    }
    return doc->write(path);
}

// Text as this system writes it (recognised scans, notes, watermarks): its
// built-in fonts, embedded whole.
bool makeText(const QString& path)
{
    auto doc = PdfDocument::create();
    const QRectF a4(0, 0, 595, 842);
    for (int p = 0; p < 4; ++p) {
        QRandomGenerator rng(9000 + p);
        auto blank = PdfPage::blank(a4);
        auto pg = blank->redrawn([](const PdfAnnotation&) { return false; }, [&](PdfCanvas& canvas) {
            canvas.setFillColor(Qt::black);
            double y = 800;
            for (int i = 0; i < 48; ++i, y -= 15)
                canvas.showText(line(rng, 10), PdfCanvas::Font::Regular, 11, QTransform::fromTranslate(50, y));
        });
        if (!pg)
            return false;
        doc->insertPage(pg, p);
    }
    PDFOps::Watermark mark;
    mark.text = QStringLiteral("TASLAK");
    PDFOps::watermark(*doc, mark);
    return doc->write(path);
}

int diff(const QString& a, const QString& b)
{
    QImage x(a), y(b);
    if (x.isNull() || y.isNull())
        return 2;
    x = x.convertToFormat(QImage::Format_RGB888);
    y = y.convertToFormat(QImage::Format_RGB888).scaled(x.size());
    double total = 0;
    for (int r = 0; r < x.height(); ++r) {
        const uchar* p = x.constScanLine(r);
        const uchar* q = y.constScanLine(r);
        for (int i = 0; i < x.width() * 3; ++i)
            total += std::abs(int(p[i]) - int(q[i]));
    }
    std::printf("%.3f\n", total / (double(x.width()) * x.height() * 3));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("make-scan"))
        return makeScan(args[2]) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("make-mixed"))
        return makeMixed(args[2]) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("make-text"))
        return makeText(args[2]) ? 0 : 1;
    if (args.size() >= 4 && args[1] == QLatin1String("diff"))
        return diff(args[2], args[3]);
    if (args.size() >= 5 && args[1] == QLatin1String("compress")) {
        const auto level = PDFOps::compressLevel(args[4]);
        if (!level)
            return 2;
        const bool grey = args.size() >= 6 && args[5] == QLatin1String("grey");
        try {
            QElapsedTimer t;
            t.start();
            const auto r = PDFOps::compress(args[2], *level, grey, std::nullopt, args[3]);
            std::printf("%lld %.3f %d\n", (long long)r.after, t.nsecsElapsed() / 1e9, r.keptOriginal ? 1 : 0);
        } catch (const PDFOps::Error& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: see the top of bench_compress.cpp\n");
    return 2;
}
