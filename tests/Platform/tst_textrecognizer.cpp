// The text recogniser on its own: engines, languages, and where the boxes of
// character ranges fall on the picture.

#include "Platform/TextRecognizer/TextRecognizer.h"
#include "support/Fixtures.h"

#include <QtTest>

namespace {

// Column runs [start, end) of dark pixels in rows [top, bottom) of `image`.
QList<QPair<int, int>> inkRuns(const QImage& image, int top, int bottom)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int x = 0; x < grey.width(); ++x) {
        bool dark = false;
        for (int y = std::max(0, top); y < std::min(grey.height(), bottom) && !dark; ++y)
            dark = grey.constScanLine(y)[x] < 128;
        if (dark && start < 0)
            start = x;
        if (!dark && start >= 0) {
            runs.append({start, x});
            start = -1;
        }
    }
    if (start >= 0)
        runs.append({start, grey.width()});
    return runs;
}

} // namespace

class TestTextRecognizer : public QObject {
    Q_OBJECT

private slots:
    void engines();
    void wordEdgesFallBetweenGlyphs();
    void emptyPicture();
};

void TestTextRecognizer::engines()
{
    TextRecognizer both({QStringLiteral("tr-TR"), QStringLiteral("en-US")});
    QCOMPARE(both.models(), QStringLiteral("tur+eng"));
    TextRecognizer english({QStringLiteral("xx"), QStringLiteral("en-GB"), QStringLiteral("en-US")});
    QCOMPARE(english.models(), QStringLiteral("eng"));
    // Nothing usable, or detection asked for: every installed model.
    TextRecognizer none({QStringLiteral("xx-YY")});
    QCOMPARE(none.models(), TextRecognizer::installedModels().join(QLatin1Char('+')));
    TextRecognizer automatic({QStringLiteral("tr-TR")}, true);
    QCOMPARE(automatic.models(), TextRecognizer::installedModels().join(QLatin1Char('+')));
}

void TestTextRecognizer::wordEdgesFallBetweenGlyphs()
{
    // The engine's own character positions are rough; the box of a word
    // inside a punctuated engine word must still end where its last
    // letter's ink ends, not through the letter or past the punctuation.
    const QString text = QStringLiteral("Merhaba, dünya. sarı-kırmızı (Şişli)");
    const QImage image = fixtures::textImage({text}, 250, {595, 150});
    TextRecognizer recognizer({QStringLiteral("tr-TR"), QStringLiteral("en-US")});
    const QList<TextRecognizer::Line> lines = recognizer.recognize(image);
    QCOMPARE(lines.size(), 1);
    const TextRecognizer::Line& line = lines[0];
    QCOMPARE(line.text(), text);
    QVERIFY(line.confidence() > 0.5);

    const double W = image.width(), H = image.height();
    const QRectF whole = line.boundingBox();
    const int top = int((1 - whole.bottom()) * H), bottom = int((1 - whole.top()) * H);
    const QList<QPair<int, int>> runs = inkRuns(image, top, bottom);
    auto betweenRuns = [&](double x) {
        for (const auto& r : runs)
            if (x > r.first + 1 && x < r.second - 1)
                return false;
        return true;
    };
    QStringList words;
    for (const TextRecognizer::Range& r : TextRecognizer::words(text)) {
        const auto box = line.boundingBox(r.start, r.length);
        QVERIFY(box);
        words << text.mid(r.start, r.length);
        const double left = box->left() * W, right = box->right() * W;
        QVERIFY2(betweenRuns(left) && betweenRuns(right),
                 qPrintable(QStringLiteral("%1: %2..%3").arg(text.mid(r.start, r.length)).arg(left).arg(right)));
        // As high as the line's type, which holds the word's ink.
        QVERIFY(box->top() <= whole.top() + 1e-9 || box->bottom() <= whole.bottom() + 1e-9);
    }
    QCOMPARE(words, (QStringList{"Merhaba", "dünya", "sarı", "kırmızı", "Şişli"}));

    // The comma has a box of its own right of "Merhaba"; a blank has none.
    const auto merhaba = line.boundingBox(0, 7);
    const auto comma = line.boundingBox(7, 1);
    QVERIFY(comma && merhaba && comma->left() >= merhaba->right());
    QVERIFY(!line.boundingBox(8, 1));
    QVERIFY(!line.boundingBox(text.size(), 3));
    QVERIFY(!line.boundingBox(-1, 3));
}

void TestTextRecognizer::emptyPicture()
{
    TextRecognizer recognizer({QStringLiteral("tr-TR")});
    QVERIFY_THROWS_EXCEPTION(TextRecognizer::Error, recognizer.recognize(QImage()));
    QImage white(400, 300, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::transparent); // read as white paper, not black
    QVERIFY(recognizer.recognize(white).isEmpty());
    // A cancelled recognition is an error, not an empty page.
    const QImage page = fixtures::textImage({QStringLiteral("Merhaba dünya")}, 250, {595, 150});
    QVERIFY_THROWS_EXCEPTION(TextRecognizer::Error, recognizer.recognize(page, [] { return true; }));
    QCOMPARE(recognizer.recognize(page).size(), 1);
}

QTEST_MAIN(TestTextRecognizer)
#include "tst_textrecognizer.moc"
