// Text recognition of a scanned document through the engine. Driven by
// bench/ocr-compare.sh, which runs ocrmypdf on the same file beside it.
//
//   bench_ocr make DIR [PAGES] [KIND]
//                                writes DIR/scan.pdf and DIR/truth.txt (the
//                                words printed on it); KIND is
//                                  a4    PAGES A4 pages scanned at 250 dpi
//                                        (the default)
//                                  fine  PAGES A4 pages scanned at 300 dpi,
//                                        each shrunk onto a page of 74.4 x
//                                        105.24 points (2400 ppi)
//                                  large PAGES pages of 36 x 36 inches at
//                                        250 dpi (9000 x 9000 pixels), text
//                                        in their top sixth
//   bench_ocr run IN OUT [LANGS] OCR.run with the application's options on
//                                IN (LANGS: language tags joined by "+",
//                                tr-TR+en-US by default), writes OUT; prints
//                                "ocr_ms N" (loading, recognition and
//                                writing included), the result counters and
//                                resident memory before, at the peak of the
//                                recognition, at the peak with the writing,
//                                and after the job (engines released)
//   bench_ocr page IN.pdf PNG TXT
//                                IN's first page rendered at 250 dpi in
//                                grey (written to PNG), recognised from cold
//                                (engines loaded by the call) with the
//                                application's languages; prints
//                                "recognition_ms N" and writes the lines to
//                                TXT

#include "BenchSupport.h"
#include "Operations/OCR.h"
#include "Operations/Render.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>

#include <cmath>
#include <cstdio>

#include <sys/resource.h>

namespace {

constexpr int kDpi = 250;

// Sentences of an ordinary office document, Turkish and English.
const char* const kSentences[] = {
    "Bu belge, şirketimizin yıllık faaliyet raporunun özetidir.",
    "Toplantı gündemi aşağıda sıralanan maddelerden oluşmaktadır.",
    "Müşteri memnuniyeti geçen yıla göre belirgin biçimde arttı.",
    "Ödemeler her ayın on beşinci gününe kadar yapılmalıdır.",
    "Kadıköy şubemiz hafta içi sabah dokuzda açılıyor.",
    "Çalışanlarımızın güvenliği her zaman önceliğimizdir.",
    "Sözleşmenin üçüncü maddesi iki taraf için de bağlayıcıdır.",
    "İstanbul ve İzmir ofislerimiz yeni düzenlemeye geçti.",
    "Öğleden sonra yapılan görüşmede bütçe konusu ele alındı.",
    "Yazılım güncellemesi tüm bilgisayarlara kurulmuştur.",
    "Başvurular elektronik ortamda kabul edilmektedir.",
    "Gelecek çeyrekte üretim kapasitesi yüzde on artırılacak.",
    "Lütfen ekteki formu doldurup imzalayarak geri gönderiniz.",
    "Arşivdeki eski kayıtlar taranarak dijital ortama aktarıldı.",
    "Şikâyetler en geç üç iş günü içinde yanıtlanır.",
    "The quarterly report shows steady growth in every region.",
    "Please review the attached invoice and confirm the amount.",
    "Our team will contact you within two business days.",
    "All documents must be signed before the end of the month.",
    "The meeting was moved to Thursday afternoon at three.",
    "Shipping costs are included in the price shown above.",
    "Kargo ücreti yukarıda belirtilen fiyata dahildir.",
    "Raporun ikinci bölümünde maliyet analizi yer almaktadır.",
    "Depodaki ürünlerin sayımı cuma günü tamamlandı.",
    "Yönetim kurulu kararı oy birliğiyle alınmıştır.",
};

int make(const QString& dir, int pages, const QString& kind)
{
    QRandomGenerator rng(20240611);
    const bool fine = kind == QLatin1String("fine");
    const bool large = kind == QLatin1String("large");
    const int dpi = fine ? 300 : kDpi;
    const QSizeF paper = large ? QSizeF(2592, 2592) : QSizeF(595, 842);
    const QSize pixels(qRound(paper.width() * dpi / 72.0), qRound(paper.height() * dpi / 72.0));
    // Where the picture goes: its own size, or shrunk onto a small page.
    const QRectF pageBox = fine ? QRectF(0, 0, 74.4, 105.24) : QRectF(QPointF(0, 0), paper);
    const int textBottom = large ? pixels.height() / 6 : pixels.height();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(11 * dpi / 72.0));
    QStringList truth;
    auto doc = PdfDocument::create();
    for (int p = 0; p < pages; ++p) {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        const int dpm = qRound(dpi / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setFont(font);
            painter.setPen(QColor(25, 25, 25));
            // A scanner never feeds quite straight.
            const double skew = (rng.bounded(100) - 50) / 100.0; // -0.5..0.5 degrees
            painter.translate(pixels.width() / 2.0, pixels.height() / 2.0);
            painter.rotate(skew);
            painter.translate(-pixels.width() / 2.0, -pixels.height() / 2.0);
            const QFontMetrics fm = painter.fontMetrics();
            const int margin = dpi; // one inch
            const int width = std::min(pixels.width() - 2 * margin, 7 * dpi);
            int y = margin + fm.ascent();
            QString line;
            auto flush = [&] {
                painter.drawText(margin, y, line);
                truth << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                line.clear();
                y += fm.lineSpacing();
            };
            while (y < textBottom - margin) {
                const QString sentence = QString::fromUtf8(kSentences[rng.bounded(int(std::size(kSentences)))]);
                for (const QString& word : sentence.split(QLatin1Char(' '))) {
                    const QString next = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                    if (fm.horizontalAdvance(next) > width) {
                        flush();
                        if (y >= textBottom - margin)
                            break;
                        line = word;
                    } else {
                        line = next;
                    }
                }
                if (y >= textBottom - margin)
                    break;
                // Paragraphs now and then.
                if (rng.bounded(5) == 0 && !line.isEmpty()) {
                    flush();
                    y += fm.lineSpacing() / 2;
                }
            }
            if (!line.isEmpty() && y < textBottom - margin)
                flush();
        }
        // Paper grain.
        for (int i = 0; i < pixels.width() * pixels.height() / 400; ++i) {
            const int x = rng.bounded(pixels.width()), yy = rng.bounded(pixels.height());
            const int g = 200 + rng.bounded(40);
            image.setPixel(x, yy, qRgb(g, g, g));
        }
        auto page = PdfPage::fromImage(image, pageBox, 0.85, true);
        if (!page) {
            std::fprintf(stderr, "cannot make page %d\n", p + 1);
            return 1;
        }
        doc->insertPage(page, doc->pageCount());
    }
    if (!doc->write(dir + QStringLiteral("/scan.pdf"))) {
        std::fprintf(stderr, "cannot write %s/scan.pdf\n", qPrintable(dir));
        return 1;
    }
    QFile f(dir + QStringLiteral("/truth.txt"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    f.write(truth.join(QLatin1Char('\n')).toUtf8() + '\n');
    return 0;
}

long peakKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int run(const QString& in, const QString& out, const QString& languages)
{
    QElapsedTimer timer;
    timer.start();
    auto doc = PdfDocument::open(in);
    if (!doc) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(in));
        return 1;
    }
    OCR::Options options;
    if (!languages.isEmpty())
        options.languages = languages.split(QLatin1Char('+'));
    const long before = benchsupport::rssKiB();
    OCR::Result r;
    try {
        r = OCR::run(*doc, options);
    } catch (const PDFOps::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    const qint64 recognised = timer.elapsed();
    const long peakRecognising = peakKiB();
    if (!doc->write(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("ocr_ms %lld\nrecognition_ms %lld\npages %d\nskipped %d\ncharacters %d\n",
                static_cast<long long>(timer.elapsed()), static_cast<long long>(recognised), r.recognizedPages,
                r.skippedPages, r.characters);
    doc.reset();
    std::printf("rss_before_mb %ld\nrss_peak_recognising_mb %ld\nrss_peak_mb %ld\nrss_after_mb %ld\n", before / 1024,
                peakRecognising / 1024, peakKiB() / 1024, benchsupport::rssKiB() / 1024);
    return 0;
}

int page(const QString& in, const QString& png, const QString& txt)
{
    auto doc = PdfDocument::open(in);
    if (!doc || doc->pageCount() < 1) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(in));
        return 1;
    }
    QImage image = PDFOps::renderImage(*doc->page(0), kDpi, true).convertToFormat(QImage::Format_Grayscale8);
    const int dpm = qRound(kDpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    if (image.isNull() || !image.save(png)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    QList<TextRecognizer::Line> lines;
    try {
        lines = OCR::lines(image, OCR::Options{}.languages);
    } catch (const PDFOps::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    const qint64 ms = timer.elapsed();
    QFile f(txt);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    for (const TextRecognizer::Line& l : lines)
        f.write(l.text().toUtf8() + '\n');
    std::printf("recognition_ms %lld\nlines %lld\nengines %d\nrss_peak_mb %ld\n", static_cast<long long>(ms),
                static_cast<long long>(lines.size()), TextRecognizer::enginesAtOnce(), peakKiB() / 1024);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("make"))
        return make(args[2], args.size() >= 4 ? args[3].toInt() : 12,
                    args.size() >= 5 ? args[4] : QStringLiteral("a4"));
    if (args.size() >= 4 && args[1] == QLatin1String("run"))
        return run(args[2], args[3], args.value(4));
    if (args.size() >= 5 && args[1] == QLatin1String("page"))
        return page(args[2], args[3], args[4]);
    std::fprintf(stderr, "usage: bench_ocr make DIR [PAGES] [a4|fine|large] | bench_ocr run IN OUT [LANGS] | "
                         "bench_ocr page IN.pdf OUT.png OUT.txt\n");
    return 2;
}
