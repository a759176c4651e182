// Signature pictures: the stroke geometry, the picture of drawn strokes
// (size, scale, transparency, margins) and the removal of the paper from a
// photographed signature, pixel by pixel.

#include "Signatures/SignatureRendering.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

using SignatureRendering::Stroke;

Q_DECLARE_METATYPE(QList<QPointF>)

namespace {

struct Element {
    int type;
    double x, y;
};

QList<Element> elements(const QPainterPath& p)
{
    QList<Element> out;
    for (int i = 0; i < p.elementCount(); ++i) {
        const auto e = p.elementAt(i);
        out.append({int(e.type), e.x, e.y});
    }
    return out;
}

// A 3 × 3 picture with `centre` in the middle and black corners (so the
// ink bounds span more than one row and column).
QImage probe(QRgb centre)
{
    QImage img(3, 3, QImage::Format_ARGB32);
    img.fill(qRgb(255, 255, 255));
    for (int x : {0, 2})
        for (int y : {0, 2})
            img.setPixel(x, y, qRgb(0, 0, 0));
    img.setPixel(1, 1, centre);
    return img;
}

// The premultiplied bytes R, G, B, A of a pixel of a removeWhite result.
QList<int> bytes(const QImage& img, int x, int y)
{
    const uchar* p = img.constScanLine(y) + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace

class TestSignatureRendering : public QObject {
    Q_OBJECT

private slots:
    void path_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QString>("expected"); // element type and point, one per element

        QTest::newRow("none") << QList<QPointF>{} << "";
        // A dot: QPainterPath drops a segment of length zero, so the line
        // is a thousandth of a point long.
        QTest::newRow("one point") << QList<QPointF>{{10, 20}} << "M10,20 L10.001,20";
        // The first curve is straight: its control point is its start. Qt
        // keeps quadratic curves as cubic ones (control points at 2/3).
        QTest::newRow("two points") << QList<QPointF>{{0, 0}, {30, 60}} << "M0,0 C0,0 C5,10 C15,30 L30,60";
        QTest::newRow("three points") << QList<QPointF>{{0, 0}, {30, 60}, {90, 60}}
                                      << "M0,0 C0,0 C5,10 C15,30 C25,50 C40,60 C60,60 L90,60";
    }

    void path()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(QString, expected);
        QStringList got;
        for (const Element& e : elements(SignatureRendering::path(points))) {
            const char* letter = e.type == QPainterPath::MoveToElement   ? "M"
                                 : e.type == QPainterPath::LineToElement ? "L"
                                                                         : "C";
            got << QStringLiteral("%1%2,%3").arg(QLatin1String(letter), QString::number(e.x, 'g', 6),
                                                 QString::number(e.y, 'g', 6));
        }
        QCOMPARE(got.join(' '), expected);
    }

    // The curve goes through the midpoints of successive points.
    void pathThroughMidpoints()
    {
        const Stroke s{{0, 0}, {40, 0}, {40, 40}, {0, 40}};
        const QPainterPath p = SignatureRendering::path(s);
        for (const QPointF mid : {QPointF(20, 0), QPointF(40, 20), QPointF(20, 40)}) {
            bool near = false;
            for (double t = 0; t <= 1.0; t += 0.0005)
                near = near || QLineF(p.pointAtPercent(t), mid).length() < 0.15;
            QVERIFY2(near, qPrintable(QStringLiteral("%1,%2").arg(QString::number(mid.x()), QString::number(mid.y()))));
        }
        QCOMPARE(p.currentPosition(), QPointF(0, 40));
    }

    // One stroke (10, 10)–(110, 60): 116 × 66 points at 4 pixels a point,
    // transparent but for the line, which runs from (8, 8) to (108, 58).
    void renderSizes()
    {
        const QColor ink = QColor::fromRgbF(0.05f, 0.15f, 0.45f);
        const QImage img = SignatureRendering::render({{{10, 10}, {110, 60}}}, ink, 2.6);
        QCOMPARE(img.size(), QSize(464, 264));
        QCOMPARE(img.devicePixelRatio(), 4.0);
        QCOMPARE(img.deviceIndependentSize(), QSizeF(116, 66));
        QVERIFY(img.hasAlphaChannel());
        for (const QPoint c : {QPoint(0, 0), QPoint(463, 0), QPoint(0, 263), QPoint(463, 263), QPoint(40, 220)})
            QCOMPARE(qAlpha(img.pixel(c)), 0);
        // The middle of the line, (58, 33) points: ink, opaque.
        const QColor mid = img.pixelColor(232, 132);
        QVERIFY2(mid.alpha() >= 250, qPrintable(QString::number(mid.alpha())));
        QVERIFY(std::abs(mid.red() - ink.red()) <= 2 && std::abs(mid.green() - ink.green()) <= 2 &&
                std::abs(mid.blue() - ink.blue()) <= 2);
        // Both ends, with the round caps.
        QVERIFY(qAlpha(img.pixel(8 * 4, 8 * 4)) >= 250);
        QVERIFY(qAlpha(img.pixel(108 * 4, 58 * 4)) >= 250);
        // Just past the caps: clear.
        QCOMPARE(qAlpha(img.pixel(8 * 4 - 8, 8 * 4 - 8)), 0);
    }

    void renderBounds_data()
    {
        QTest::addColumn<QList<QList<QPointF>>>("strokes");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("nothing drawn") << QList<QList<QPointF>>{} << QSize();
        QTest::newRow("empty stroke") << QList<QList<QPointF>>{{}} << QSize();
        // Points outside the pad (negative, beyond 520) count like any other.
        QTest::newRow("beyond the pad's edges")
            << QList<QList<QPointF>>{{{-30, 100}, {560, 100}}, {{10, 250}, {20, 260}}}
            << QSize((590 + 16) * 4, (160 + 16) * 4);
        // Fractional bounds round the pixel size up.
        QTest::newRow("fractional") << QList<QList<QPointF>>{{{0, 0}, {10.1, 0.3}}} << QSize(105, 66);
    }

    void renderBounds()
    {
        QFETCH(QList<QList<QPointF>>, strokes);
        QFETCH(QSize, pixels);
        const QImage img = SignatureRendering::render(strokes, Qt::black, 2.6);
        if (!pixels.isValid()) {
            QVERIFY(img.isNull());
            return;
        }
        QCOMPARE(img.size(), pixels);
    }

    // The line width is drawn as asked: the ink across the line adds up to
    // the width.
    void renderWidth_data()
    {
        QTest::addColumn<double>("width");
        QTest::newRow("thin") << 1.8;
        QTest::newRow("medium") << 2.6;
        QTest::newRow("thick") << 3.6;
    }

    void renderWidth()
    {
        QFETCH(double, width);
        const QImage img = SignatureRendering::render({{{0, 20}, {100, 20}}}, Qt::black, width);
        double coverage = 0;
        for (int y = 0; y < img.height(); ++y)
            coverage += qAlpha(img.pixel(200, y)) / 255.0;
        QVERIFY2(std::abs(coverage / 4 - width) < 0.1, qPrintable(QString::number(coverage / 4)));
    }

    void removeWhitePixels_data()
    {
        QTest::addColumn<QRgb>("source");
        QTest::addColumn<QList<int>>("expected"); // premultiplied R, G, B, A

        QTest::newRow("black") << qRgb(0, 0, 0) << QList<int>{0, 0, 0, 255};
        QTest::newRow("80: just below the ramp") << qRgb(80, 80, 80) << QList<int>{80, 80, 80, 255};
        QTest::newRow("81: top of the ramp") << qRgb(81, 81, 81) << QList<int>{80, 80, 80, 252};
        QTest::newRow("128: mid grey") << qRgb(128, 128, 128) << QList<int>{76, 76, 76, 153};
        QTest::newRow("190: end of the ramp") << qRgb(190, 190, 190) << QList<int>{15, 15, 15, 21};
        QTest::newRow("191: paper") << qRgb(191, 191, 191) << QList<int>{0, 0, 0, 0};
        QTest::newRow("dark blue ink keeps its hue") << qRgb(20, 40, 140) << QList<int>{20, 40, 140, 255};
        QTest::newRow("white paper") << qRgb(255, 255, 255) << QList<int>{0, 0, 0, 0};
        // Clear source pixels are paper: composited onto white first.
        QTest::newRow("fully transparent") << qRgba(0, 0, 0, 0) << QList<int>{0, 0, 0, 0};
        // Black at half opacity is grey 127 on white: on the ramp.
        QTest::newRow("half-transparent black") << qRgba(0, 0, 0, 128) << QList<int>{77, 77, 77, 155};
    }

    void removeWhitePixels()
    {
        QFETCH(QRgb, source);
        QFETCH(QList<int>, expected);
        const QImage out = SignatureRendering::removeWhite(probe(source));
        QCOMPARE(out.size(), QSize(3, 3));
        QCOMPARE(out.format(), QImage::Format_RGBA8888_Premultiplied);
        QCOMPARE(out.devicePixelRatio(), 1.0);
        QCOMPARE(bytes(out, 1, 1), expected);
        QCOMPARE(bytes(out, 0, 0), (QList<int>{0, 0, 0, 255}));
    }

    void removeWhiteCrop_data()
    {
        QTest::addColumn<QImage>("source");
        QTest::addColumn<QRect>("ink"); // invalid: nothing comes out

        QImage block(10, 8, QImage::Format_RGB32);
        block.fill(Qt::white);
        for (int x = 3; x < 5; ++x)
            for (int y = 4; y < 6; ++y)
                block.setPixel(x, y, qRgb(0, 0, 0));
        QTest::newRow("2 × 2 black on white: cut exactly, no margin") << block << QRect(3, 4, 2, 2);

        QImage white(12, 12, QImage::Format_RGB32);
        white.fill(qRgb(200, 200, 200));
        QTest::newRow("only paper") << white << QRect();

        QImage row = white.copy();
        for (int x = 1; x < 11; ++x)
            row.setPixel(x, 5, qRgb(0, 0, 0));
        QTest::newRow("a one-pixel-high line") << row << QRect();

        QImage column = white.copy();
        for (int y = 1; y < 11; ++y)
            column.setPixel(6, y, qRgb(0, 0, 0));
        QTest::newRow("a one-pixel-wide line") << column << QRect();

        // An exported signature: ink on a clear background.
        QImage clear(20, 10, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        for (int x = 5; x < 15; ++x)
            for (int y = 3; y < 6; ++y)
                clear.setPixel(x, y, qRgb(10, 20, 110));
        QTest::newRow("transparent background") << clear << QRect(5, 3, 10, 3);

        QImage grey(6, 6, QImage::Format_Grayscale8);
        grey.fill(255);
        grey.setPixel(1, 1, 0);
        grey.setPixel(4, 3, 0);
        QTest::newRow("greyscale scan") << grey << QRect(1, 1, 4, 3);

        QImage scaled = block.copy();
        scaled.setDevicePixelRatio(4);
        QTest::newRow("pixels, whatever the device pixel ratio") << scaled << QRect(3, 4, 2, 2);
    }

    void removeWhiteCrop()
    {
        QFETCH(QImage, source);
        QFETCH(QRect, ink);
        const QImage out = SignatureRendering::removeWhite(source);
        if (!ink.isValid()) {
            QVERIFY(out.isNull());
            return;
        }
        QCOMPARE(out.size(), ink.size());
        QCOMPARE(out.devicePixelRatio(), 1.0);
        // The corners of the crop hold the outermost ink where the source
        // does; every other pixel of the source's paper is clear.
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const QColor s = source.pixelColor(ink.topLeft() + QPoint(x, y));
                const bool paper = s.alpha() == 0 || s.lightness() > 200;
                QCOMPARE(bytes(out, x, y)[3], paper ? 0 : 255);
            }
    }

    void removeWhiteNull() { QVERIFY(SignatureRendering::removeWhite(QImage()).isNull()); }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    TestSignatureRendering t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_signaturerendering.moc"
