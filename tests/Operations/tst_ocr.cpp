// The text recognition layer: scanned pages get invisible words laid over
// their pictures. Judged by poppler (pdftotext, -bbox, pdffonts), qpdf and
// by Tesseract's own hOCR output of the same picture.

#include "Operations/OCR.h"
#include "Operations/Render.h"
#include "support/Fixtures.h"
#include "support/MuPdfStore.h"
#include "support/Tools.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

constexpr int kDpi = 250;

// Text the engine reads back exactly from a 14 pt DejaVu Sans picture at 250 dpi.
const QStringList kScanLines = {
    QStringLiteral("İzmir ve İstanbul büyük şehirlerdir."),
    QStringLiteral("Merhaba, dünya. Bu sayfa taranmış bir belgedir."),
    QStringLiteral("Şişli ile Kadıköy arasında küçük bir dükkan açıldı."),
    QStringLiteral("The brown fox jumps over the lazy dog."),
    QStringLiteral("(Parantez) içindeki sözcükler de bulunmalı."),
    QStringLiteral("Öğrenciler ılık çay içip şarkı söylediler."),
};

// A word with its box in page points, y down from the top of the page.
struct BoxWord {
    QString text;
    QRectF box;
};

QString decodeEntities(const QString& s) { return QTextDocumentFragment::fromHtml(s).toPlainText(); }

// Words of `pdftotext -bbox` for one page.
QList<BoxWord> popplerWords(const QString& pdf, int page = 1)
{
    const tools::Result r =
        tools::run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                    QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    QList<BoxWord> out;
    static const QRegularExpression re(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = re.globalMatch(QString::fromUtf8(r.out)); it.hasNext();) {
        const auto m = it.next();
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        out.append({decodeEntities(m.captured(5)), QRectF(a, b)});
    }
    return out;
}

// Words of `tesseract image out -l tur+eng hocr`, boxes turned into points.
QList<BoxWord> hocrWords(const QString& image, const QString& dir, int dpi)
{
    const QString base = dir + QStringLiteral("/ref");
    const tools::Result r = tools::run(QStringLiteral("tesseract"),
                                       {image, base, QStringLiteral("-l"), QStringLiteral("tur+eng"),
                                        QStringLiteral("--dpi"), QString::number(dpi), QStringLiteral("hocr")});
    if (r.exitCode != 0)
        qWarning("tesseract failed: %s", r.err.constData());
    QFile f(base + QStringLiteral(".hocr"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(f.readAll());
    QList<BoxWord> out;
    static const QRegularExpression re(QStringLiteral(
        R"re(<span class='ocrx_word'[^>]*title='bbox (\d+) (\d+) (\d+) (\d+);[^']*'[^>]*>(.*?)</span>)re"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    const double k = 72.0 / dpi;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        text.remove(tags);
        const QPointF a(m.captured(1).toDouble() * k, m.captured(2).toDouble() * k);
        const QPointF b(m.captured(3).toDouble() * k, m.captured(4).toDouble() * k);
        out.append({decodeEntities(text), QRectF(a, b)});
    }
    return out;
}

QImage scanImage(const QStringList& lines, QSize points = {595, 842})
{
    return fixtures::textImage(lines, kDpi, points);
}

PdfDocumentPtr scanDocument(const QList<QImage>& pages) { return PdfDocument::open(fixtures::imagePdf(pages, kDpi)); }

PdfDocumentPtr fixtureDocument(const QList<fixtures::Page>& pages)
{
    fixtures::Document fixture;
    fixture.pages = pages;
    return PdfDocument::open(fixtures::build(fixture));
}

QImage picture(const PdfPage& page, double dpi = 72)
{
    return PDFOps::renderImage(page, dpi, true).convertToFormat(QImage::Format_RGB32);
}

QStringList nonEmptyLines(const QString& text)
{
    QStringList out;
    for (const QString& l : text.split(QRegularExpression(QStringLiteral("[\\n\\f]"))))
        if (!l.trimmed().isEmpty())
            out << l;
    return out;
}

// A recognised line as the engine would report it, for a picture of
// `picture` pixels: each character of `text` gets the next box of `boxes`
// (pixels, top-left origin), blanks get none.
TextRecognizer::Line makeLine(const QString& text, const QList<QRectF>& boxes, QSizeF picture = {1000, 1000})
{
    QList<TextRecognizer::Line::Piece> pieces;
    qsizetype next = 0;
    for (QChar c : text) {
        TextRecognizer::Line::Piece p;
        if (c != QLatin1Char(' ') && next < boxes.size()) {
            const QRectF& b = boxes[next++];
            p.valid = true;
            p.left = b.left(), p.right = b.right(), p.top = b.top(), p.bottom = b.bottom();
        }
        pieces.append(p);
    }
    TextRecognizer::Line probe(text, {}, 1, pieces, picture);
    return TextRecognizer::Line(text, probe.boundingBox(0, text.size()).value_or(QRectF()), 1, pieces, picture);
}

// Boxes for the characters of `text` without blanks: 10 px wide, 2 px apart,
// a blank 8 px, all from y 100 to 130.
QList<QRectF> evenBoxes(const QString& text)
{
    QList<QRectF> out;
    double x = 100;
    for (QChar c : text) {
        if (c == QLatin1Char(' ')) {
            x += 8;
            continue;
        }
        out.append(QRectF(x, 100, 10, 30));
        x += 12;
    }
    return out;
}

// Restores an environment variable when it goes.
struct EnvGuard {
    QByteArray name, old;
    bool had;
    explicit EnvGuard(const char* n) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {}
    ~EnvGuard()
    {
        if (had)
            qputenv(name.constData(), old);
        else
            qunsetenv(name.constData());
    }
};

} // namespace

class TestOcr : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void languages();
    void words_data();
    void words();
    void characterCount();
    void segments_data();
    void segments();
    void touchingWordsStayApart();
    void linesInLanguages_data();
    void linesInLanguages();

    void scannedPage_data();
    void scannedPage();
    void wordsKeepTheirPunctuation();
    void pageReadByEngines_data();
    void pageReadByEngines();
    void pagesAndEnginesShareTheBudget_data();
    void pagesAndEnginesShareTheBudget();
    void recognitionLeavesTheStoreAsItWas();
    void pageThatCannotBeRendered();
    void skipRule_data();
    void skipRule();
    void blankPage();
    void fineScanOnSmallPage();
    void keepsLookAndNote_data();
    void keepsLookAndNote();
    void recognizeOnePage();
    void severalPagesInOrder();
    void cancel();
    void noPages();
    void recognitionFailure();
};

void TestOcr::initTestCase()
{
    QVERIFY2(TextRecognizer::supports(QStringLiteral("tr-TR")), "the Turkish model (tesseract-ocr-tur) is missing");
    QVERIFY2(TextRecognizer::supports(QStringLiteral("en-US")), "the English model (tesseract-ocr-eng) is missing");
}

void TestOcr::languages()
{
    QCOMPARE(TextRecognizer::modelFor(QStringLiteral("tr-TR")), QStringLiteral("tur"));
    QCOMPARE(TextRecognizer::modelFor(QStringLiteral("en-US")), QStringLiteral("eng"));
    QCOMPARE(TextRecognizer::modelFor(QStringLiteral("en_GB")), QStringLiteral("eng"));
    QCOMPARE(TextRecognizer::modelFor(QStringLiteral("zh-Hant")), QStringLiteral("chi_tra"));
    QCOMPARE(TextRecognizer::modelFor(QStringLiteral("zh-CN")), QStringLiteral("chi_sim"));
    QCOMPARE(TextRecognizer::modelFor(QStringLiteral("xx-YY")), QString());
    QCOMPARE(TextRecognizer::modelFor(QString()), QString());
    QVERIFY(!TextRecognizer::supports(QStringLiteral("xx-YY")));
    // The script and orientation model reads no language.
    QVERIFY(!TextRecognizer::supports(QStringLiteral("osd")));
    QVERIFY(!TextRecognizer::installedModels().contains(QStringLiteral("osd")));
    const QStringList supported = TextRecognizer::supportedLanguages();
    QVERIFY(supported.contains(QStringLiteral("tr-TR")));
    QVERIFY(supported.contains(QStringLiteral("en-US")));
    for (const QString& tag : supported)
        QVERIFY2(TextRecognizer::supports(tag), qPrintable(tag));
}

void TestOcr::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("punctuation") << QStringLiteral("Merhaba, dünya.") << QStringList{"Merhaba", "dünya"};
    QTest::newRow("parenthesis") << QStringLiteral("(Şişli) ilçesi") << QStringList{"Şişli", "ilçesi"};
    QTest::newRow("apostrophe") << QStringLiteral("Kadıköy'de İzmir'e") << QStringList{"Kadıköy'de", "İzmir'e"};
    QTest::newRow("number") << QStringLiteral("3.14 ve 1,5") << QStringList{"3.14", "ve", "1,5"};
    QTest::newRow("hyphen") << QStringLiteral("well-known") << QStringList{"well", "known"};
    QTest::newRow("only punctuation") << QStringLiteral("— … —") << QStringList{};
}

void TestOcr::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QStringList got;
    for (const auto& r : TextRecognizer::words(text))
        got << text.mid(r.start, r.length);
    QCOMPARE(got, expected);
}

void TestOcr::characterCount()
{
    QCOMPARE(TextRecognizer::characterCount(QString()), 0);
    QCOMPARE(TextRecognizer::characterCount(QStringLiteral("şğıİçöü")), 7);
    // Decomposed İ and ş are one character each, as the user sees them.
    QCOMPARE(TextRecognizer::characterCount(QStringLiteral("I\u0307s\u0327")), 2);
    QCOMPARE(TextRecognizer::characterCount(QString::fromUtf8("a\xF0\x9F\x87\xB9\xF0\x9F\x87\xB7")), 2);
}

void TestOcr::segments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // Indexes into the line's characters (without blanks) of the first and
    // last character that each segment's box must span.
    QTest::addColumn<QList<int>>("spans");

    QTest::newRow("comma and full stop") << QStringLiteral("Merhaba, dünya.") << QStringList{"Merhaba, ", "dünya."}
                                         << QList<int>{0, 7, 8, 13};
    QTest::newRow("leading parenthesis") << QStringLiteral("(Şişli) ilçesi") << QStringList{"(Şişli) ", "ilçesi"}
                                         << QList<int>{0, 6, 7, 12};
    QTest::newRow("blank before punctuation")
        << QStringLiteral("evet , hayır") << QStringList{"evet, ", "hayır"} << QList<int>{0, 4, 5, 9};
    QTest::newRow("one word") << QStringLiteral("Kivora") << QStringList{"Kivora"} << QList<int>{0, 5};
    // A word the engine gave whole stays whole.
    QTest::newRow("hyphens and slash") << QStringLiteral("state-of-the-art INSERT/COPY")
                                       << QStringList{"state-of-the-art ", "INSERT/COPY"} << QList<int>{0, 15, 16, 26};
    QTest::newRow("apostrophe and bracket")
        << QStringLiteral("you’ll (Timing") << QStringList{"you’ll ", "(Timing"} << QList<int>{0, 5, 6, 12};
    QTest::newRow("dash between words") << QStringLiteral("( a — b") << QStringList{"( a— ", "b"}
                                        << QList<int>{0, 2, 3, 3};
    QTest::newRow("no word") << QStringLiteral("— —") << QStringList{"— —"} << QList<int>{0, 1};
}

void TestOcr::segments()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, spans);
    const QSizeF picture(1000, 2000);
    const QList<QRectF> boxes = evenBoxes(text);
    const TextRecognizer::Line line = makeLine(text, boxes, picture);
    const QSizeF page(500, 1000); // points: half a pixel each
    int chars = 5;
    const QList<OCR::Segment> segs = OCR::segments(line, page, chars);
    QCOMPARE(chars, 5 + TextRecognizer::characterCount(text));

    QStringList got;
    for (const auto& s : segs)
        got << s.text;
    QCOMPARE(got, expected);
    // Copying the line gives its words with single blanks.
    QCOMPARE(got.join(QString()), expected.join(QString()));

    for (qsizetype k = 0; k < segs.size(); ++k) {
        const QRectF first = boxes[spans[2 * k]], last = boxes[spans[2 * k + 1]];
        // Pixels of a 1000 x 2000 picture onto a 500 x 1000 point page, y up.
        const QRectF want(first.left() / 2, (2000 - last.bottom()) / 2, (last.right() - first.left()) / 2,
                          (last.bottom() - first.top()) / 2);
        const QRectF& have = segs[k].box;
        QVERIFY2(qAbs(have.left() - want.left()) < 1e-6 && qAbs(have.right() - want.right()) < 1e-6 &&
                     qAbs(have.top() - want.top()) < 1e-6 && qAbs(have.bottom() - want.bottom()) < 1e-6,
                 qPrintable(QStringLiteral("segment %1").arg(k)));
    }
}

void TestOcr::touchingWordsStayApart()
{
    // "taraf için" where the f's hook reaches over the i: the pictures'
    // boxes overlap, the words on the page must not, or extraction reads
    // "tarafiçin".
    QList<QRectF> boxes;
    for (int i = 0; i < 5; ++i)
        boxes << QRectF(100 + 12 * i, 100, 12, 30); // taraf: 100..160
    for (int i = 0; i < 4; ++i)
        boxes << QRectF(157 + 12 * i, 100, 12, 30); // için: from 157
    const TextRecognizer::Line line = makeLine(QStringLiteral("taraf için"), boxes, {1000, 1000});
    int chars = 0;
    const QList<OCR::Segment> segs = OCR::segments(line, {1000, 1000}, chars);
    QCOMPARE(segs.size(), 2);
    QCOMPARE(segs[0].text, QStringLiteral("taraf "));
    const double gap = segs[1].box.left() - segs[0].box.right();
    QVERIFY2(gap >= 0.15 * 0.9 * 30 - 1e-9, qPrintable(QString::number(gap)));
    QCOMPARE(segs[1].box.left(), 157.0); // the later word keeps its place
    QCOMPARE(segs[0].box.left(), 100.0);
}

void TestOcr::linesInLanguages_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tr, en") << QStringList{"tr-TR", "en-US"} << QStringLiteral("Öğrenciler ılık çay içip");
    QTest::newRow("tr") << QStringList{"tr-TR"} << QStringLiteral("Öğrenciler ılık çay içip");
    // Languages without a model are dropped; none left means every model.
    QTest::newRow("unsupported") << QStringList{"xx-YY", "qq"} << QStringLiteral("Öğrenciler ılık çay içip");
    QTest::newRow("none") << QStringList{} << QStringLiteral("Öğrenciler ılık çay içip");
}

void TestOcr::linesInLanguages()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, expected);
    QImage image = scanImage({kScanLines[5]}, {595, 150});
    const QList<TextRecognizer::Line> lines = OCR::lines(image, languages);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].text().contains(expected), qPrintable(lines[0].text()));
    // Normalised, origin at the lower left: the line sits one inch below the top.
    const QRectF box = lines[0].boundingBox();
    const double inchFromTop = 72.0 / 150;
    QVERIFY2(box.top() + box.height() < 1 - inchFromTop + 0.02 && box.top() + box.height() > 1 - inchFromTop - 0.05,
             qPrintable(QString::number(box.top() + box.height())));
    QVERIFY(box.left() > 72.0 / 595 - 0.01 && box.left() < 72.0 / 595 + 0.01);
}

void TestOcr::scannedPage_data()
{
    QTest::addColumn<double>("skew");
    QTest::addColumn<int>("rotation");
    QTest::newRow("straight") << 0.0 << 0;
    // Fed a little crooked: each word keeps its own place on the sloping line.
    QTest::newRow("skewed") << 0.4 << 0;
    // Scanned sideways and turned upright with /Rotate: read as shown.
    QTest::newRow("stored sideways, rotate 90") << 0.0 << 90;
    QTest::newRow("stored upside down, rotate 180") << 0.0 << 180;
    QTest::newRow("stored sideways, rotate 270") << 0.0 << 270;
}

void TestOcr::scannedPage()
{
    QFETCH(double, skew);
    QFETCH(int, rotation);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage image = scanImage(kScanLines);
    if (skew != 0) {
        QImage turned(image.size(), QImage::Format_RGB32);
        turned.fill(Qt::white);
        QPainter p(&turned);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(image.width() / 2.0, image.height() / 2.0);
        p.rotate(skew);
        p.translate(-image.width() / 2.0, -image.height() / 2.0);
        p.drawImage(0, 0, image);
        p.end();
        turned.setDotsPerMeterX(image.dotsPerMeterX());
        turned.setDotsPerMeterY(image.dotsPerMeterY());
        image = turned;
    }
    const QString png = dir.filePath(QStringLiteral("scan.png"));
    QVERIFY(image.save(png));
    // The page stores the picture turned back by its rotation, so that it
    // shows upright.
    QImage stored = image.transformed(QTransform().rotate(-rotation));
    stored.setDotsPerMeterX(image.dotsPerMeterX());
    stored.setDotsPerMeterY(image.dotsPerMeterY());
    auto doc = scanDocument({stored});
    QVERIFY(doc);
    doc->page(0)->setRotation(rotation);
    const QImage before = picture(*doc->page(0), 100);

    QList<double> seen;
    const OCR::Result result = OCR::run(*doc, OCR::Options{}, [&](double f) { seen << f; });
    QCOMPARE(result.recognizedPages, 1);
    QCOMPARE(result.skippedPages, 0);
    QCOMPARE(seen, QList<double>{1.0});
    int expectedChars = 0;
    for (const QString& l : kScanLines)
        expectedChars += TextRecognizer::characterCount(l);
    QCOMPARE(result.characters, expectedChars);

    // The picture is unchanged, and so is the way it is shown.
    QCOMPARE(doc->page(0)->rotation(), rotation);
    QCOMPARE(picture(*doc->page(0), 100), before);

    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QVERIFY(doc->write(out));
    QString msg;
    QVERIFY2(tools::qpdfCheck(out, &msg), qPrintable(msg));
    // The text font is embedded.
    const tools::Result fonts = tools::run(QStringLiteral("pdffonts"), {out});
    QVERIFY2(fonts.out.contains(" yes "), fonts.out.constData());

    // Every line comes back in reading order, with single blanks.
    QCOMPARE(nonEmptyLines(tools::pdftotext(out)), kScanLines);

    // Every word lies over its picture, as Tesseract itself places it.
    const QList<BoxWord> ours = popplerWords(out);
    const QList<BoxWord> ref = hocrWords(png, dir.path(), kDpi);
    QCOMPARE(ours.size(), ref.size());
    for (qsizetype i = 0; i < ours.size(); ++i) {
        const BoxWord& a = ours[i];
        const BoxWord& b = ref[i];
        QCOMPARE(a.text, b.text);
        const double slack = 0.15 * b.box.width();
        const QString where = QStringLiteral("%1: ours (%2, %3)-(%4, %5), hOCR (%6, %7)-(%8, %9)")
                                  .arg(a.text)
                                  .arg(a.box.left())
                                  .arg(a.box.top())
                                  .arg(a.box.right())
                                  .arg(a.box.bottom())
                                  .arg(b.box.left())
                                  .arg(b.box.top())
                                  .arg(b.box.right())
                                  .arg(b.box.bottom());
        QVERIFY2(qAbs(a.box.left() - b.box.left()) <= slack, qPrintable(where));
        QVERIFY2(qAbs(a.box.right() - b.box.right()) <= slack, qPrintable(where));
        // Vertically the box is the line's type at the word: it covers the
        // word's ink to within 2 pt, its middle lies on the ink, and it is
        // far from reaching the neighbouring lines (16.3 pt apart).
        QVERIFY2(a.box.top() <= b.box.top() + 2 && a.box.bottom() >= b.box.bottom() - 2, qPrintable(where));
        QVERIFY2(a.box.center().y() >= b.box.top() && a.box.center().y() <= b.box.bottom(), qPrintable(where));
        QVERIFY2(a.box.height() < 16.3 * 1.3, qPrintable(where));
    }
}

// Hyphens, apostrophes, slashes and brackets inside a word get no blank in
// the text layer, so that finding "state-of-the-art" finds it.
void TestOcr::wordsKeepTheirPunctuation()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList lines = {QStringLiteral("A state-of-the-art multi-track recorder."),
                               QStringLiteral("Then you'll see (Timing) and INSERT/COPY work.")};
    auto doc = scanDocument({scanImage(lines, {595, 200})});
    QVERIFY(doc);
    QCOMPARE(OCR::run(*doc, OCR::Options{}).recognizedPages, 1);
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QVERIFY(doc->write(out));
    const QString text = tools::pdftotext(out);
    for (const char* word : {"state-of-the-art", "multi-track", "you'll", "(Timing)", "INSERT/COPY"})
        QVERIFY2(text.contains(QLatin1String(word)), qPrintable(QLatin1String(word) + QStringLiteral(" in ") + text));
    QCOMPARE(nonEmptyLines(text), lines);
}

// A full page of lines is laid out once and its lines are read by several
// engines at once, as many as the memory budget allows: it reads as the
// whole page does, in reading order, and the engines go when it is done.
void TestOcr::pageReadByEngines_data()
{
    QTest::addColumn<double>("cap");
    QTest::addColumn<int>("engines"); // at most; 0: as many as there are cores
    QTest::newRow("budget of the system") << 0.0 << 0;
    QTest::newRow("small cap") << 100.0 * 1024 * 1024 << 4;
    QTest::newRow("two engines") << 50.0 * 1024 * 1024 << 2;
    QTest::newRow("one engine") << 10.0 * 1024 * 1024 << 1;
}

void TestOcr::pageReadByEngines()
{
    QFETCH(double, cap);
    QFETCH(int, engines);
    struct Uncap {
        ~Uncap() { TextRecognizer::setMemoryCap(0); }
    } uncap;
    TextRecognizer::setMemoryCap(cap);
    if (engines > 0)
        QCOMPARE(TextRecognizer::enginesAtOnce(), engines);
    else
        QVERIFY(TextRecognizer::enginesAtOnce() >= std::min(2, QThread::idealThreadCount()));
    QVERIFY(TextRecognizer::memoryBudget() > 0);

    QStringList lines = kScanLines;
    lines << QStringLiteral("Yarın sabah toplantı saat dokuzda başlayacak.")
          << QStringLiteral("Please send the signed copy before Friday.")
          << QStringLiteral("Kargo ücreti fiyata dahildir.")
          << QStringLiteral("Arşivdeki kayıtlar dijital ortama aktarıldı.");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto doc = scanDocument({scanImage(lines)});
    QVERIFY(doc);
    const OCR::Result r = OCR::run(*doc, OCR::Options{});
    QCOMPARE(r.recognizedPages, 1);
    QCOMPARE(TextRecognizer::helperCount(), 0);
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QVERIFY(doc->write(out));
    QCOMPARE(nonEmptyLines(tools::pdftotext(out)), lines);
}

// One budget for the pages under way and the engines that read them: what
// a job reserves for its pages' pictures is not given to engines, the job
// starts no more helpers than what is left holds, and the reservation goes
// back however the job ends.
void TestOcr::pagesAndEnginesShareTheBudget_data()
{
    QTest::addColumn<double>("cap");
    QTest::newRow("small cap") << 100.0 * 1024 * 1024;
    QTest::newRow("one engine") << 10.0 * 1024 * 1024;
}

void TestOcr::pagesAndEnginesShareTheBudget()
{
    QFETCH(double, cap);
    struct Uncap {
        ~Uncap() { TextRecognizer::setMemoryCap(0); }
    } uncap;
    TextRecognizer::setMemoryCap(cap);
    const double engine = TextRecognizer::engineMemory();
    QVERIFY(engine > 0);
    auto enginesBeside = [&](double reserved) {
        return std::clamp(int((cap - reserved) / engine), 1, QThread::idealThreadCount());
    };
    QCOMPARE(TextRecognizer::reservedMemory(), 0.0);
    QCOMPARE(TextRecognizer::enginesAtOnce(), enginesBeside(0));
    {
        struct Held {
            double bytes = 0;
            void take(double b)
            {
                TextRecognizer::reserve(b);
                bytes += b;
            }
            ~Held() { TextRecognizer::release(bytes); }
        } held;
        held.take(cap / 2);
        QCOMPARE(TextRecognizer::enginesAtOnce(), enginesBeside(cap / 2));
        held.take(cap);
        QCOMPARE(TextRecognizer::enginesAtOnce(), 1); // always one
    }
    QCOMPARE(TextRecognizer::reservedMemory(), 0.0);
    TextRecognizer::release(cap); // more than there is: none left, not less
    QCOMPARE(TextRecognizer::reservedMemory(), 0.0);
    QCOMPARE(TextRecognizer::enginesAtOnce(), enginesBeside(0));

    // Three full A4 pages, each worth sharing out: while they are read, the
    // pages' pictures are reserved and the helpers fit beside them and the
    // two engines that lay the pages out.
    QStringList lines = kScanLines;
    lines << QStringLiteral("Yarın sabah toplantı saat dokuzda başlayacak.")
          << QStringLiteral("Please send the signed copy before Friday.")
          << QStringLiteral("Kargo ücreti fiyata dahildir.");
    QList<QImage> images;
    for (int i = 0; i < 3; ++i)
        images << scanImage(lines);
    {
        auto doc = scanDocument(images);
        QVERIFY(doc);
        int calls = 0;
        double mostReserved = 0;
        QStringList overruns;
        const OCR::Result r = OCR::run(*doc, OCR::Options{}, [&](double) {
            ++calls;
            const double reserved = TextRecognizer::reservedMemory();
            mostReserved = std::max(mostReserved, reserved);
            const int helpers = TextRecognizer::helperCount();
            if (helpers > std::max(0, enginesBeside(reserved) - 2))
                overruns << QStringLiteral("%1 helpers beside %2 reserved").arg(helpers).arg(reserved);
        });
        QCOMPARE(r.recognizedPages, 3);
        QCOMPARE(calls, 3);
        QVERIFY(mostReserved > 0); // the next pages, under way while one is put in place
        QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join(QLatin1String("; "))));
        QCOMPARE(TextRecognizer::reservedMemory(), 0.0);
        QCOMPARE(TextRecognizer::helperCount(), 0);
    }
    {
        // Cancelled after the first page, with the next one under way.
        auto doc = scanDocument(images);
        int asked = 0;
        const OCR::Result r = OCR::run(
            *doc, OCR::Options{}, [](double) {}, [&] { return ++asked > 1; });
        QCOMPARE(r.recognizedPages, 1);
        QCOMPARE(TextRecognizer::reservedMemory(), 0.0);
    }
}

// Recognition draws each page from a copy of its own, and what the store
// keeps of the pictures for that goes with the copy: a long job leaves the
// store as it found it instead of filling it with decoded scans.
void TestOcr::recognitionLeavesTheStoreAsItWas()
{
    QList<QImage> images;
    for (int i = 0; i < 3; ++i)
        images << scanImage({kScanLines[i]}, {595, 300});
    auto doc = scanDocument(images);
    QVERIFY(doc);
    // What the document's own reading (its text, for the skip rule) keeps
    // is there before the job too.
    for (const PdfPagePtr& page : doc->pages())
        QVERIFY(page->text().trimmed().isEmpty());
    const qint64 before = mupdfstore::bytes();
    QVERIFY(before >= 0);
    QCOMPARE(OCR::run(*doc, OCR::Options{}).recognizedPages, 3);
    // Each scan decodes to 2 MB (2066 x 1042 grey) and takes some 58 KB as
    // it is stored in the file.
    QVERIFY2(mupdfstore::bytes() - before < 20'000, qPrintable(QString::number(mupdfstore::bytes() - before)));
}

void TestOcr::pageThatCannotBeRendered()
{
    // 200 x 200 inches at 250 dpi is more than the renderer makes: the page
    // stays as it is and is not counted; the next page is still done.
    fixtures::Page huge;
    huge.label = QStringLiteral("A");
    huge.mediaBox = QRectF(0, 0, 14400, 14400);
    fixtures::Page small;
    small.label = QStringLiteral("KIVORA");
    small.mediaBox = QRectF(0, 0, 420, 200);
    auto doc = fixtureDocument({huge, small});
    QVERIFY(doc);
    const PdfPagePtr page = doc->page(0);
    QList<double> seen;
    const OCR::Result r = OCR::run(*doc, OCR::Options{}, [&](double f) { seen << f; });
    QCOMPARE(r.recognizedPages, 1);
    QCOMPARE(r.characters, 6);
    QCOMPARE(seen, (QList<double>{0.5, 1.0}));
    QCOMPARE(doc->page(0), page);
    QCOMPARE(doc->page(1)->text().count(QStringLiteral("KIVORA")), 2);
    int chars = 0;
    QVERIFY(!OCR::recognize(page, OCR::Options{}, chars));
    QCOMPARE(chars, 0);
}

void TestOcr::skipRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("skipped");
    // Exactly 30 characters after trimming (blanks and line breaks around it
    // do not count): the page is recognised.
    const QString thirty = QStringLiteral("KIVORA BELGE DENEME 1234567890");
    QTest::newRow("30") << QStringLiteral("  ") + thirty + QStringLiteral("  \n") << false;
    QTest::newRow("31") << thirty + QStringLiteral("1") << true;
}

void TestOcr::skipRule()
{
    QFETCH(QString, text);
    QFETCH(bool, skipped);
    fixtures::Page fixture;
    fixture.text = text;
    fixture.mediaBox = QRectF(0, 0, 595, 300);
    auto doc = fixtureDocument({fixture});
    QVERIFY(doc);
    QVERIFY(doc->page(0)->text().trimmed().size() == (skipped ? 31 : 30));
    const PdfPagePtr page = doc->page(0);

    const OCR::Result r = OCR::run(*doc, OCR::Options{});
    QCOMPARE(r.skippedPages, skipped ? 1 : 0);
    QCOMPARE(r.recognizedPages, skipped ? 0 : 1);
    QCOMPARE(doc->page(0) == page, skipped);

    // A page with a little real text keeps it and also gets the recognised
    // words of the whole page: "DENEME" can be extracted twice. (poppler
    // drops text drawn exactly over the same text, as fake bold, so the
    // layer's own extraction is asked.)
    QCOMPARE(doc->page(0)->text().count(QStringLiteral("DENEME")), skipped ? 1 : 2);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QVERIFY(doc->write(out));
    QVERIFY(tools::pdftotext(out).contains(QStringLiteral("KIVORA BELGE DENEME")));
    if (!skipped)
        QVERIFY(r.characters >= 20);
    else
        QCOMPARE(r.characters, 0);
}

// A page on which nothing is read is not reported as recognised, and stays
// as it was (with its note).
void TestOcr::blankPage()
{
    QImage white(595 * kDpi / 72, 400 * kDpi / 72, QImage::Format_RGB32);
    white.fill(Qt::white);
    auto doc = scanDocument({white});
    QVERIFY(doc);
    const PdfPagePtr page = doc->page(0);
    auto note = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(500, 350, 20, 20));
    page->addAnnotation(note);
    const OCR::Result r = OCR::run(*doc, OCR::Options{});
    QCOMPARE(r, (OCR::Result{0, 0, 0}));
    QCOMPARE(doc->page(0), page);
    QCOMPARE(page->annotations(), QList<PdfAnnotationPtr>{note});
    int chars = 0;
    QVERIFY(!OCR::recognize(page, OCR::Options{}, chars));
    QCOMPARE(chars, 0);
    QCOMPARE(page->annotations(), QList<PdfAnnotationPtr>{note});
}

// A physically small page holding a fine scan (a 300 dpi scan of a page,
// shrunk to 2400 ppi) is read from the scan's own pixels, not from a
// thumbnail of it at the resolution asked for.
void TestOcr::fineScanOnSmallPage()
{
    const QImage scan = fixtures::textImage({kScanLines[0], kScanLines[1]}, 300, {595, 240});
    auto doc = PdfDocument::open(fixtures::imagePdf({scan}, 2400));
    QVERIFY(doc);
    QVERIFY(qAbs(doc->page(0)->mediaBox().width() - 74.375) < 0.01);
    QVERIFY(qAbs(doc->page(0)->imageResolution(0.05) - 2400) < 1);
    const OCR::Result r = OCR::run(*doc, OCR::Options{});
    QCOMPARE(r.recognizedPages, 1);
    QVERIFY(r.characters >= TextRecognizer::characterCount(kScanLines[0] + kScanLines[1]) - 4);
    const QString text = doc->page(0)->text().simplified();
    QVERIFY2(text.contains(kScanLines[0]) && text.contains(kScanLines[1]), qPrintable(text));
}

void TestOcr::keepsLookAndNote_data()
{
    QTest::addColumn<QRectF>("mediaBox");
    QTest::addColumn<int>("rotation");
    QTest::newRow("offset media box") << QRectF(100, 200, 420, 300) << 0;
    QTest::newRow("rotation 90") << QRectF(0, 0, 420, 300) << 90;
    QTest::newRow("offset and 270") << QRectF(-50, 30, 420, 300) << 270;
}

void TestOcr::keepsLookAndNote()
{
    QFETCH(QRectF, mediaBox);
    QFETCH(int, rotation);
    fixtures::Page fixture;
    fixture.label = QStringLiteral("Ağaç");
    fixture.mediaBox = mediaBox;
    fixture.rotation = rotation;
    fixture.note = true;
    auto doc = fixtureDocument({fixture});
    QVERIFY(doc);
    const PdfPagePtr page = doc->page(0);
    QCOMPARE(page->annotations().size(), 1);
    const PdfAnnotationPtr note = page->annotations().first();
    const QRectF noteBounds = note->bounds();
    const QImage before = picture(*page);

    const OCR::Result r = OCR::run(*doc, OCR::Options{});
    QCOMPARE(r.recognizedPages, 1);
    const PdfPagePtr now = doc->page(0);
    QVERIFY(now != page);
    QCOMPARE(now->rotation(), rotation);
    QCOMPARE(now->mediaBox(), QRectF(QPointF(0, 0), mediaBox.size()));
    QCOMPARE(now->annotations().size(), 1);
    // The same note, at the same place on the page.
    QCOMPARE(now->annotations().first(), note);
    QCOMPARE(note->contents(), QStringLiteral("Not"));
    const QRectF moved = note->bounds().translated(mediaBox.topLeft());
    QVERIFY2(qAbs(moved.left() - noteBounds.left()) < 0.01 && qAbs(moved.top() - noteBounds.top()) < 0.01 &&
                 qAbs(moved.width() - noteBounds.width()) < 0.01,
             qPrintable(QStringLiteral("%1 %2").arg(moved.left()).arg(moved.top())));
    QCOMPARE(picture(*now), before);

    // And so it stays in the written file.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QVERIFY(doc->write(out));
    QVERIFY(tools::qpdfCheck(out));
    auto back = PdfDocument::open(out);
    QVERIFY(back);
    QCOMPARE(back->page(0)->rotation(), rotation);
    QCOMPARE(back->page(0)->annotations().size(), 1);
    QCOMPARE(picture(*back->page(0)), before);
}

void TestOcr::recognizeOnePage()
{
    // A page that shows its label upright only once turned by 90 degrees,
    // with a note, on an offset media box.
    fixtures::Page fixture;
    fixture.label = QStringLiteral("KIVORA");
    fixture.mediaBox = QRectF(30, 40, 420, 300);
    fixture.note = true;
    auto doc = fixtureDocument({fixture});
    QVERIFY(doc);
    const PdfPagePtr page = doc->page(0);
    {
        // Picture the label as stored (unturned), then store the page turned
        // back, so the label is read only when the rotation is honoured.
        const QImage upright = picture(*page, kDpi);
        QImage sideways = upright.transformed(QTransform().rotate(-90));
        const int dpm = qRound(kDpi / 0.0254);
        sideways.setDotsPerMeterX(dpm);
        sideways.setDotsPerMeterY(dpm);
        auto scan = scanDocument({sideways});
        doc->insertPage(scan->page(0), 0);
        doc->page(0)->setRotation(90);
        doc->page(0)->addAnnotation(page->annotations().first());
    }
    const PdfPagePtr turned = doc->page(0);
    QCOMPARE(turned->annotations().size(), 1);
    const PdfAnnotationPtr note = turned->annotations().first();
    const QImage before = picture(*turned);

    OCR::Options options;
    options.skipPagesWithText = true; // not used by recognize
    int chars = 3;
    const PdfPagePtr fresh = OCR::recognize(turned, options, chars);
    QVERIFY(fresh);
    // The label, and whatever the note's icon looks like to the engine.
    QVERIFY2(chars >= 3 + 6, qPrintable(QString::number(chars)));
    QVERIFY(!fresh->document()); // free-standing; the caller puts it in
    QCOMPARE(fresh->rotation(), 90);
    QCOMPARE(turned->rotation(), 90);
    QCOMPARE(fresh->annotations(), QList<PdfAnnotationPtr>{note});
    QCOMPARE(turned->annotations().size(), 0);
    QCOMPARE(doc->page(0), turned);
    QVERIFY2(fresh->text().contains(QStringLiteral("KIVORA")), qPrintable(fresh->text()));
    QVERIFY(doc->replacePage(0, fresh));
    QCOMPARE(picture(*doc->page(0)), before);
    QVERIFY(!OCR::recognize(nullptr, options, chars));
}

void TestOcr::severalPagesInOrder()
{
    // Scans, a page with real text and a blank page, recognised several at a
    // time: each page gets its own words, progress comes page by page.
    QList<QImage> images;
    for (int i = 0; i < 5; ++i)
        images << scanImage({kScanLines[i], QStringLiteral("Sayfa numarası %1 burada.").arg(i + 1)}, {595, 200});
    QImage white(images[0].size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    images.insert(3, white);
    auto doc = scanDocument(images);
    QVERIFY(doc);
    // A page with real text in the middle.
    fixtures::Page textPage;
    textPage.text = QStringLiteral("Bu sayfada zaten gercek metin var, tanima gerekmez.");
    auto other = fixtureDocument({textPage});
    doc->insertPage(other->page(0), 2);
    QCOMPARE(doc->pageCount(), 7);
    const PdfPagePtr kept = doc->page(2);

    QList<double> seen;
    const OCR::Result r = OCR::run(*doc, OCR::Options{}, [&](double f) { seen << f; });
    QCOMPARE(r.recognizedPages, 5); // the blank page gave nothing to add
    QCOMPARE(r.skippedPages, 1);
    QList<double> want;
    for (int i = 1; i <= 7; ++i)
        want << double(i) / 7;
    QCOMPARE(seen, want);
    QCOMPARE(doc->page(2), kept);

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QVERIFY(doc->write(out));
    QVERIFY(tools::qpdfCheck(out));
    const int scanPage[] = {0, 1, 3, 5, 6}; // where the scans of lines 1..5 went
    for (int i = 0; i < 5; ++i) {
        const QString text = tools::pdftotext(out, scanPage[i] + 1, scanPage[i] + 1);
        QVERIFY2(text.contains(QStringLiteral("Sayfa numarası %1 burada.").arg(i + 1)), qPrintable(text));
        QVERIFY2(text.contains(kScanLines[i]), qPrintable(text));
    }
    QVERIFY(tools::pdftotext(out, 5, 5).trimmed().isEmpty());
    QVERIFY(tools::pdftotext(out, 3, 3).contains(QStringLiteral("zaten gercek metin")));
}

void TestOcr::cancel()
{
    QList<QImage> images;
    for (int i = 0; i < 3; ++i)
        images << scanImage({kScanLines[i]}, {595, 150});
    {
        // Before the first page: nothing happens, progress is never called.
        auto doc = scanDocument(images);
        const QList<PdfPagePtr> pages = doc->pages();
        int progressCalls = 0, asked = 0;
        const OCR::Result r = OCR::run(
            *doc, OCR::Options{}, [&](double) { ++progressCalls; }, [&] { return ++asked > 0; });
        QCOMPARE(r, (OCR::Result{0, 0, 0}));
        QCOMPARE(progressCalls, 0);
        QCOMPARE(asked, 1);
        QCOMPARE(doc->pages(), pages);
    }
    {
        // After the first page: it stays recognised, the later ones untouched.
        auto doc = scanDocument(images);
        const QList<PdfPagePtr> pages = doc->pages();
        QList<double> seen;
        int asked = 0;
        const OCR::Result r = OCR::run(
            *doc, OCR::Options{}, [&](double f) { seen << f; }, [&] { return ++asked > 1; });
        QCOMPARE(r.recognizedPages, 1);
        QCOMPARE(r.characters, TextRecognizer::characterCount(kScanLines[0]));
        QCOMPARE(seen, QList<double>{1.0 / 3});
        QCOMPARE(asked, 2);
        QVERIFY(doc->page(0) != pages[0]);
        QCOMPARE(doc->page(1), pages[1]);
        QCOMPARE(doc->page(2), pages[2]);
        QVERIFY(doc->page(1)->text().trimmed().isEmpty());
        QVERIFY(doc->page(0)->text().contains(QStringLiteral("İstanbul")));
    }
}

void TestOcr::noPages()
{
    auto doc = PdfDocument::create();
    int calls = 0;
    try {
        OCR::run(*doc, OCR::Options{}, [&](double) { ++calls; });
        QFAIL("no error");
    } catch (const PDFOps::OpError& e) {
        QCOMPARE(e.code(), PDFOps::OpError::Code::Empty);
        QCOMPARE(e.description(), QStringLiteral("İşlenecek sayfa yok."));
    }
    QCOMPARE(calls, 0);
}

void TestOcr::recognitionFailure()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    EnvGuard guard("TESSDATA_PREFIX");
    qputenv("TESSDATA_PREFIX", QFile::encodeName(empty.path()));
    QVERIFY(TextRecognizer::installedModels().isEmpty());

    const QImage image = scanImage({kScanLines[0]}, {595, 150});
    try {
        OCR::lines(image, {QStringLiteral("tr-TR")});
        QFAIL("no error");
    } catch (const OCR::RecognitionError& e) {
        QCOMPARE(e.description(), QStringLiteral("Metin tanınamadı."));
        QVERIFY(!e.detail().isEmpty());
    }

    fixtures::Page fixture;
    fixture.label = QStringLiteral("A");
    fixture.rotation = 90;
    fixture.note = true;
    auto doc = fixtureDocument({fixture});
    const PdfPagePtr page = doc->page(0);
    int chars = 0;
    QVERIFY_THROWS_EXCEPTION(OCR::RecognitionError, OCR::recognize(page, OCR::Options{}, chars));
    QCOMPARE(page->rotation(), 90);
    QCOMPARE(page->annotations().size(), 1);
    QCOMPARE(chars, 0);
    // A failing run is an error, not an empty success; the page stays.
    QVERIFY_THROWS_EXCEPTION(OCR::RecognitionError, OCR::run(*doc, OCR::Options{}));
    QCOMPARE(doc->page(0), page);
    QCOMPARE(page->rotation(), 90);
    QCOMPARE(page->annotations().size(), 1);
}

QTEST_MAIN(TestOcr)
#include "tst_ocr.moc"
