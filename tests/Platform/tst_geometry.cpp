// Page space (PDF user space, y up, media box anywhere, unrotated) against
// what a reader sees. PageGeometry is the one conversion; pictures from
// PdfPage::render are held against mutool's and poppler's pictures of the
// same page, and marks drawn at known user-space points must land where
// PageGeometry says.

#include "LayerSupport.h"
#include "Platform/Pdf/Pdf.h"

#include <QtTest>

#include <optional>

namespace {

struct Variant {
    QRectF media;
    std::optional<QRectF> crop;
    QRectF visible() const { return crop ? crop->intersected(media) : media; }
};

// Marks drawn on the test page, in user space, relative to the visible box.
QRectF redMark(const Variant& v) { return {v.visible().left() + 30, v.visible().top() + 40, 50, 30}; }
QRectF blueMark(const Variant& v) { return {v.visible().right() - 90, v.visible().bottom() - 70, 40, 40}; }
QPointF labelOrigin(const Variant& v) { return {v.visible().left() + 150, v.visible().top() + 200}; }
// Outside the crop box (only drawn when there is one).
QRectF greenMark(const Variant& v) { return {v.media.left() + 5, v.media.top() + 5, 10, 10}; }

QByteArray fillRect(const QRectF& r, const char* color)
{
    return QByteArray(color) + " rg " + layer::num(r.left()) + ' ' + layer::num(r.top()) + ' ' + layer::num(r.width()) +
           ' ' + layer::num(r.height()) + " re f\n";
}

// One page with the marks; the crop box is written only when `withCrop`.
QByteArray markedPage(const Variant& v, int rotation, bool withCrop, bool rotationOnParent = false)
{
    QByteArray content = fillRect(redMark(v), "1 0 0") + fillRect(blueMark(v), "0 0 1");
    if (v.crop)
        content += fillRect(greenMark(v), "0 0.8 0");
    const QPointF o = labelOrigin(v);
    content += "0 g BT /F1 48 Tf 1 0 0 1 " + layer::num(o.x()) + ' ' + layer::num(o.y()) + " Tm (A) Tj ET\n";
    QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox " + layer::rect(v.media);
    if (withCrop && v.crop)
        page += " /CropBox " + layer::rect(*v.crop);
    if (!rotationOnParent)
        page += " /Rotate " + QByteArray::number(rotation);
    page += " /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>";
    QByteArray pages = "<< /Type /Pages /Kids [3 0 R] /Count 1";
    if (rotationOnParent)
        pages += " /Rotate " + QByteArray::number(rotation);
    pages += " >>";
    return layer::rawPdf({"<< /Type /Catalog /Pages 2 0 R >>", pages, page, layer::stream(content),
                          "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"});
}

const Variant kA4{QRectF(0, 0, 595, 842), std::nullopt};
const Variant kOffset{QRectF(100, 200, 595, 842), std::nullopt};
const Variant kCrop{QRectF(100, 200, 595, 842), QRectF(160, 300, 420, 560)};
const Variant kPlainCrop{QRectF(0, 0, 595, 842), QRectF(50, 80, 400, 600)};

void addRows(const char* column = nullptr)
{
    QTest::addColumn<QRectF>("media");
    QTest::addColumn<QRectF>("crop");
    QTest::addColumn<int>("rotation");
    const struct {
        const char* name;
        Variant v;
    } variants[] = {{"A4", kA4}, {"offset media", kOffset}, {"crop in offset media", kCrop}, {"crop", kPlainCrop}};
    for (const auto& e : variants)
        for (int r : {0, 90, 180, 270})
            QTest::addRow("%s, %d", e.name, r) << e.v.media << e.v.crop.value_or(QRectF()) << r;
    (void)column;
}

Variant variantFrom(const QRectF& media, const QRectF& crop)
{
    Variant v{media, std::nullopt};
    if (!crop.isNull())
        v.crop = crop;
    return v;
}

// The four corners of a user-space box in clockwise order as a reader sees
// the unrotated page: top-left, top-right, bottom-right, bottom-left.
QList<QPointF> userCorners(const QRectF& b)
{
    return {{b.left(), b.bottom()}, {b.right(), b.bottom()}, {b.right(), b.top()}, {b.left(), b.top()}};
}
QList<QPointF> displayCorners(const QSizeF& s)
{
    return {{0, 0}, {s.width(), 0}, {s.width(), s.height()}, {0, s.height()}};
}

bool near(const QPointF& a, const QPointF& b, double tol) { return QLineF(a, b).length() <= tol; }

} // namespace

class TestGeometry : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_serial = 0;
    QString file(const QByteArray& bytes)
    {
        return layer::save(m_dir, QStringLiteral("g%1.pdf").arg(++m_serial), bytes);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Turning by a quarter turn moves each corner of the box one place on,
    // clockwise; the box fills the display exactly, and back again.
    void corners_data() { addRows(); }
    void corners()
    {
        QFETCH(QRectF, media);
        QFETCH(QRectF, crop);
        QFETCH(int, rotation);
        const Variant v = variantFrom(media, crop);
        PageGeometry g{v.media, v.visible(), rotation};
        for (const QRectF& box : {v.media, v.visible()}) {
            for (double scale : {1.0, 2.5}) {
                const QSizeF shown = g.displaySize(box) * scale;
                QCOMPARE(g.displaySize(box), (rotation % 180) ? box.size().transposed() : box.size());
                const QTransform t = g.userToDisplay(box, scale);
                const QTransform back = g.displayToUser(box, scale);
                const QList<QPointF> user = userCorners(box);
                const QList<QPointF> display = displayCorners(shown);
                const int turns = rotation / 90;
                for (int i = 0; i < 4; ++i) {
                    const QPointF got = t.map(user[i]);
                    const QPointF want = display[(i + turns) % 4];
                    QVERIFY2(near(got, want, 1e-6),
                             qPrintable(QStringLiteral("corner %1 -> (%2, %3), expected (%4, %5)")
                                            .arg(i)
                                            .arg(got.x())
                                            .arg(got.y())
                                            .arg(want.x())
                                            .arg(want.y())));
                    QVERIFY(near(back.map(want), user[i], 1e-6));
                }
            }
        }
        // Upright ignores the rotation.
        const QTransform up = PageGeometry::userToUpright(v.media, 2);
        QVERIFY(near(up.map(QPointF(v.media.left(), v.media.bottom())), {0, 0}, 1e-9));
        QVERIFY(
            near(up.map(QPointF(v.media.right(), v.media.top())), {2 * v.media.width(), 2 * v.media.height()}, 1e-9));
    }

    // What PdfPage reads from the file.
    void pageGeometry_data() { addRows(); }
    void pageGeometry()
    {
        QFETCH(QRectF, media);
        QFETCH(QRectF, crop);
        QFETCH(int, rotation);
        const Variant v = variantFrom(media, crop);
        for (bool onParent : {false, true}) {
            auto doc = PdfDocument::open(markedPage(v, rotation, true, onParent));
            QVERIFY(doc);
            auto page = doc->page(0);
            QVERIFY(page);
            QCOMPARE(page->mediaBox(), v.media);
            QCOMPARE(page->cropBox(), v.visible());
            QCOMPARE(page->rotation(), rotation);
            QCOMPARE(page->geometry().rotation, rotation);
        }
    }

    // Out-of-range /Rotate values are read as the quarter turn they mean.
    void rotationNormalised_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("expected");
        QTest::newRow("-90") << -90 << 270;
        QTest::newRow("450") << 450 << 90;
        QTest::newRow("-540") << -540 << 180;
        QTest::newRow("720") << 720 << 0;
    }
    void rotationNormalised()
    {
        QFETCH(int, written);
        QFETCH(int, expected);
        auto doc = PdfDocument::open(markedPage(kOffset, written, false));
        QVERIFY(doc);
        QCOMPARE(doc->page(0)->rotation(), expected);
        // mutool agrees on what the page looks like.
        const QString pdf = file(markedPage(kOffset, written, false));
        PdfRenderOptions o;
        o.box = PdfRenderOptions::Crop;
        const QImage ours = doc->page(0)->render(o);
        QVERIFY(layer::meanDifference(ours, layer::mutoolRender(m_dir, pdf, 1, 72)) < 1.0);
        QCOMPARE(PageGeometry::normalizedRotation(written), expected);
    }

    // The picture of the crop box is the one mutool and poppler draw; the
    // picture of the whole media box is mutool's picture of the same page
    // without its crop box. Marks show where PageGeometry puts them.
    void render_data() { addRows(); }
    void render()
    {
        QFETCH(QRectF, media);
        QFETCH(QRectF, crop);
        QFETCH(int, rotation);
        const Variant v = variantFrom(media, crop);
        const double scale = 1.5, dpi = 108;
        const QString withCrop = file(markedPage(v, rotation, true));
        const QString withoutCrop = file(markedPage(v, rotation, false));
        auto doc = PdfDocument::open(withCrop);
        QVERIFY(doc);
        auto page = doc->page(0);
        const PageGeometry g = page->geometry();

        PdfRenderOptions cropOpts;
        cropOpts.scale = scale;
        cropOpts.box = PdfRenderOptions::Crop;
        const QImage cropImage = page->render(cropOpts);
        QVERIFY(!cropImage.isNull());
        const QSizeF cropSize = g.displaySize(v.visible()) * scale;
        QCOMPARE(cropImage.size(), QSize(qRound(cropSize.width()), qRound(cropSize.height())));
        const double vsMutool = layer::meanDifference(cropImage, layer::mutoolRender(m_dir, withCrop, 1, dpi));
        QVERIFY2(vsMutool < 0.5, qPrintable(QString::number(vsMutool)));
        const double vsPoppler = layer::meanDifference(cropImage, layer::popplerRender(m_dir, withCrop, 1, dpi, true));
        QVERIFY2(vsPoppler < 4.0, qPrintable(QString::number(vsPoppler)));

        PdfRenderOptions mediaOpts;
        mediaOpts.scale = scale;
        mediaOpts.cropped = false;
        const QImage mediaImage = page->render(mediaOpts);
        const QSizeF mediaSize = g.displaySize(v.media) * scale;
        QCOMPARE(mediaImage.size(), QSize(qRound(mediaSize.width()), qRound(mediaSize.height())));
        const double mediaVsMutool = layer::meanDifference(mediaImage, layer::mutoolRender(m_dir, withoutCrop, 1, dpi));
        QVERIFY2(mediaVsMutool < 0.5, qPrintable(QString::number(mediaVsMutool)));

        // The marks, where the geometry predicts them.
        const struct {
            QRectF box;
            QImage image;
        } shots[] = {{v.visible(), cropImage}, {v.media, mediaImage}};
        for (const auto& shot : shots) {
            const QTransform t = g.userToDisplay(shot.box, scale);
            const QPointF red = layer::centroid(shot.image, layer::isRed);
            const QPointF blue = layer::centroid(shot.image, layer::isBlue);
            QVERIFY2(near(red, t.map(redMark(v).center()), 1.0),
                     qPrintable(QStringLiteral("red at (%1, %2)").arg(red.x()).arg(red.y())));
            QVERIFY(near(blue, t.map(blueMark(v).center()), 1.0));
            // The mark's extent turns with the page.
            const QRectF shown = t.mapRect(redMark(v));
            const QColor inside = shot.image.pixelColor(shown.center().toPoint());
            QVERIFY(layer::isRed(inside));
            QCOMPARE(shown.width() > shown.height(), rotation % 180 == 0);
        }

        // Clipped to the crop box: the mark outside it is not drawn, unless
        // asked for.
        if (v.crop) {
            PdfRenderOptions clipped = mediaOpts;
            clipped.cropped = true;
            const QImage clippedImage = page->render(clipped);
            const QPointF green = g.userToDisplay(v.media, scale).map(greenMark(v).center());
            QVERIFY(layer::isGreen(mediaImage.pixelColor(green.toPoint())));
            QCOMPARE(clippedImage.pixelColor(green.toPoint()), QColor(Qt::white));
            QVERIFY(layer::centroid(clippedImage, layer::isGreen).x() < 0);
            QVERIFY(layer::isRed(
                clippedImage.pixelColor(g.userToDisplay(v.media, scale).map(redMark(v).center()).toPoint())));
        }

        // Upright: as if /Rotate were 0.
        PdfRenderOptions upright = mediaOpts;
        upright.rotate = false;
        const QImage up = page->render(upright);
        QCOMPARE(up.size(), QSize(qRound(v.media.width() * scale), qRound(v.media.height() * scale)));
        QVERIFY(near(layer::centroid(up, layer::isRed),
                     PageGeometry::userToUpright(v.media, scale).map(redMark(v).center()), 1.0));
    }

    // Character boxes are in user space, whatever the rotation and origin.
    void textPositions_data() { addRows(); }
    void textPositions()
    {
        QFETCH(QRectF, media);
        QFETCH(QRectF, crop);
        QFETCH(int, rotation);
        const Variant v = variantFrom(media, crop);
        auto doc = PdfDocument::open(markedPage(v, rotation, true));
        QVERIFY(doc);
        const PdfTextPage text = doc->page(0)->textPage();
        QCOMPARE(text.text(), QStringLiteral("A"));
        QCOMPARE(text.chars().size(), size_t(1));
        const QRectF box = text.chars().front().box;
        const QPointF o = labelOrigin(v);
        // Helvetica "A": 0.667 em wide; the box spans the font's ascent and
        // descent around the baseline.
        QVERIFY2(std::abs(box.left() - o.x()) < 1.0, qPrintable(QString::number(box.left())));
        QVERIFY(std::abs(box.width() - 0.667 * 48) < 1.0);
        QVERIFY(box.top() < o.y() && box.top() > o.y() - 20);
        QVERIFY(box.bottom() > o.y() + 30 && box.bottom() < o.y() + 55);
        // Hit testing takes user-space points.
        QCOMPARE(text.charIndexAt(QPointF(o.x() + 16, o.y() + 15)), 0);
        QCOMPARE(text.lineRects(0, 1).size(), 1);
        const PdfSelection sel = text.selection(0, 1);
        QCOMPARE(sel.string(), QStringLiteral("A"));
        QCOMPARE(sel.bounds(doc->page(0).get()), box);
    }

    // A page without a usable media box is drawn as Letter, as readers do.
    void missingMediaBox_data()
    {
        QTest::addColumn<QByteArray>("boxes");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("empty") << QByteArray("/MediaBox [0 0 0 0]");
        QTest::newRow("zero height") << QByteArray("/MediaBox [0 0 612 0]");
        QTest::newRow("not numbers") << QByteArray("/MediaBox [/a /b /c /d]");
    }
    void missingMediaBox()
    {
        QFETCH(QByteArray, boxes);
        const QByteArray pdf =
            layer::rawPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                           "<< /Type /Page /Parent 2 0 R " + boxes + " /Contents 4 0 R >>",
                           layer::stream("1 0 0 rg 10 10 50 50 re f")});
        auto doc = PdfDocument::open(pdf);
        QVERIFY(doc);
        auto page = doc->page(0);
        QCOMPARE(page->mediaBox(), QRectF(0, 0, 612, 792));
        QCOMPARE(page->cropBox(), QRectF(0, 0, 612, 792));
        const QImage image = page->render({});
        QCOMPARE(image.size(), QSize(612, 792));
        QVERIFY(layer::isRed(image.pixelColor(30, 792 - 30)));
    }
};

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
