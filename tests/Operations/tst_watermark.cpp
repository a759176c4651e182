// The watermark: placement, angle, colour, annotations and the document as a
// whole.

#include "Operations/Files.h"
#include "Operations/Flatten.h"
#include "Operations/Render.h"
#include "Operations/Watermark.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Throws when the fixture does not open, because QVERIFY expands to a bare return and cannot be
// used in a function that returns a value.
PdfDocumentPtr openFixture(const fixtures::Document& fixture)
{
    auto doc = PdfDocument::open(fixtures::build(fixture));
    if (!doc)
        throw std::runtime_error("fixture did not open");
    return doc;
}

fixtures::Document pages(const QList<fixtures::Page>& list)
{
    fixtures::Document s;
    s.pages = list;
    return s;
}

// Carries no text of its own, so the tests built on it can expect every text matrix and all dark
// ink to come from the watermark.
fixtures::Page blankPage(const QRectF& media, int rotation = 0)
{
    fixtures::Page p;
    p.mediaBox = media;
    p.rotation = rotation;
    return p;
}

// The text matrices (a b c d e f) of every text run in the file, page by page.
QList<QList<double>> textMatrices(const QString& pdf)
{
    // The qdf mode writes content streams uncompressed and the second option unpacks object
    // streams, so the operators stand as plain text for the pattern below. The final dash sends
    // the result to standard output.
    const auto r = tools::run("qpdf", {"--qdf", "--object-streams=disable", pdf, "-"});
    static const QRegularExpression re("(-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) Tm");
    // One flat list in file order, with nothing marking where a page ends. Callers therefore
    // compare its size with the total they expect for the whole document.
    QList<QList<double>> out;
    for (auto it = re.globalMatch(QString::fromLatin1(r.out)); it.hasNext();) {
        const auto m = it.next();
        QList<double> v;
        for (int i = 1; i <= 6; ++i)
            v << m.captured(i).toDouble();
        out << v;
    }
    return out;
}

// The text as MuPDF reads it (poppler breaks slanted lines into pieces).
QString mutoolText(const QString& pdf)
{
    return QString::fromUtf8(tools::run("mutool", {"draw", "-q", "-F", "txt", pdf}).out);
}

double angleDiff(double a, double b)
{
    // A line has no forward direction, so angles 180 degrees apart count as equal. For 179 and 1
    // the remainder is 178, and the smaller of 178 and 2 gives 2.
    double d = std::fmod(std::abs(a - b), 180.0);
    return std::min(d, 180.0 - d);
}

// The fill opacities (/ca) the file sets.
QList<double> fillOpacities(const QString& pdf)
{
    const auto r = tools::run("qpdf", {"--qdf", "--object-streams=disable", pdf, "-"});
    // The match is case-sensitive, so the stroke opacity /CA is not picked up.
    static const QRegularExpression re("/ca (-?[0-9.]+)");
    QList<double> out;
    for (auto it = re.globalMatch(QString::fromLatin1(r.out)); it.hasNext();)
        out << it.next().captured(1).toDouble();
    return out;
}

// The alpha test matters because a fully transparent pixel is stored as zero, which has grey value
// 0 and would otherwise pass for black.
bool isInk(QRgb c) { return qAlpha(c) > 128 && qGray(c) < 128; }

// Ink of an upright 1 px/pt render, in page space of the redrawn page
// (origin at the lower left): centroid, principal direction (degrees, 0..180)
// and bounding box.
struct Ink {
    QPointF centroid;
    double angle = 0;
    // Page space has y growing upwards while QRectF names its edges for y growing downwards. Here
    // top() is the lowest ink on the page and bottom() the highest.
    QRectF box;
    int count = 0;
};

Ink inkOf(const PdfPage& page, double scale = 1)
{
    PdfRenderOptions o;
    o.scale = scale;
    // Leaving out the page rotation keeps the measured angle in the page's own space, and leaving
    // out annotations keeps their ink out of the sums.
    o.rotate = false;
    o.annotations = false;
    // The scan lines are read as QRgb below, which is only valid for a 32-bit format such as this
    // one.
    const QImage img = page.render(o).convertToFormat(QImage::Format_ARGB32);
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    Ink ink;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (!isInk(line[x]))
                continue;
            // Takes the middle of the pixel, flips y and undoes the scale. At scale 2 an 842 pt
            // page is 1684 px high, so pixel (0, 0) becomes (0.25, 841.75).
            const double px = (x + 0.5) / scale, py = (img.height() - y - 0.5) / scale;
            sx += px;
            sy += py;
            sxx += px * px;
            syy += py * py;
            sxy += px * py;
            ink.box |= QRectF(px - 0.5 / scale, py - 0.5 / scale, 1 / scale, 1 / scale);
            ++ink.count;
        }
    }
    // Without ink the divisions below would be by zero. The caller gets a count of 0 with the
    // other fields at their defaults, so the count has to be checked before anything else is
    // trusted.
    if (ink.count == 0)
        return ink;
    const double n = ink.count;
    ink.centroid = {sx / n, sy / n};
    // Variances and covariance of the ink positions, as the mean of the squares or products minus
    // the product of the means.
    const double cxx = sxx / n - (sx / n) * (sx / n), cyy = syy / n - (sy / n) * (sy / n);
    const double cxy = sxy / n - (sx / n) * (sy / n);
    // The main axis of the ink cloud. Ink along a rising 45 degree line has equal variances and a
    // positive covariance, so atan2 gives 90 and half of it is 45. A falling line gives -45, which
    // the next step turns into 135.
    double a = 0.5 * std::atan2(2 * cxy, cxx - cyy) * 180 / kPi;
    if (a < 0)
        a += 180;
    ink.angle = a;
    return ink;
}

QString writeDoc(const PdfDocument& doc, const QString& path)
{
    PDFOps::write(doc, path);
    return path;
}

} // namespace

// Each test builds its own document in memory, and the temporary directory is the only state they
// share. Qt Test runs initTestCase first, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestWatermark : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Gives each data row its own file, so rows do not overwrite each other. With the prefix
    // "place", the row "A4 portrait, diagonal" becomes place-A4-portrait-diagonal.pdf. It needs a
    // current data row, so tests without rows use path() instead.
    QString tagFile(const QString& prefix) const
    {
        return path(prefix + "-" + QString(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"), "-") +
                    ".pdf");
    }

private slots:
    // A failure here makes Qt Test skip the remaining tests, none of which could write its output.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The text's box (advance width by ascender to descender) is centred on
    // the media box; along the diagonal it rises at atan2(height, width).
    void placement_data()
    {
        QTest::addColumn<QRectF>("media");
        QTest::addColumn<bool>("diagonal");
        QTest::addColumn<QPointF>("centre"); // in the page's own space
        QTest::addColumn<double>("angle");   // degrees
        QTest::newRow("A4 portrait, horizontal") << QRectF(0, 0, 595, 842) << false << QPointF(297.5, 421) << 0.0;
        QTest::newRow("A4 landscape, horizontal") << QRectF(0, 0, 842, 595) << false << QPointF(421, 297.5) << 0.0;
        QTest::newRow("A4 portrait, diagonal") << QRectF(0, 0, 595, 842) << true << QPointF(297.5, 421) << 54.75;
        QTest::newRow("A4 landscape, diagonal") << QRectF(0, 0, 842, 595) << true << QPointF(421, 297.5) << 35.25;
        // The centre is (100 + 400/2, 200 + 300/2) and the angle is atan2(300, 400), about 36.87
        // degrees. A placement that ignored the box's offset would miss this centre.
        QTest::newRow("offset media box, diagonal") << QRectF(100, 200, 400, 300) << true << QPointF(300, 350) << 36.87;
    }

    void placement()
    {
        QFETCH(QRectF, media);
        QFETCH(bool, diagonal);
        QFETCH(QPointF, centre);
        QFETCH(double, angle);
        auto doc = openFixture(pages({blankPage(media)}));
        PDFOps::Watermark mark;
        mark.text = "TASLAK BELGE";
        mark.fontSize = 48;
        // Full opacity and black put the glyphs well past the darkness threshold in isInk; a faint
        // mark would count as no ink.
        mark.opacity = 1;
        mark.color = Qt::black;
        mark.diagonal = diagonal;
        PDFOps::watermark(*doc, mark);
        const QString out = writeDoc(*doc, tagFile("place"));
        QVERIFY(tools::qpdfCheck(out));
        QVERIFY2(mutoolText(out).contains("TASLAK BELGE"), qPrintable(mutoolText(out)));

        // Exactly, from the text matrix.
        const auto tms = textMatrices(out);
        // Also guards the call to first(), which must not be made on an empty list.
        QCOMPARE(tms.size(), 1);
        const auto& m = tms.first();
        // The first two matrix entries are the direction of the baseline on the page. The
        // tolerance of 0.02 leaves room for the expected angles being rounded to two decimals.
        const double measuredAngle = std::atan2(m[1], m[0]) * 180 / kPi;
        QVERIFY2(std::abs(measuredAngle - angle) < 0.02, qPrintable(QString::number(measuredAngle)));
        const double w = PdfCanvas::textWidth(mark.text, PdfCanvas::Font::Bold, mark.fontSize);
        const double asc = PdfCanvas::ascender(PdfCanvas::Font::Bold) * mark.fontSize;
        const double desc = PdfCanvas::descender(PdfCanvas::Font::Bold) * mark.fontSize;
        // Relative to the start of the baseline. The descender is negative, so the middle of the
        // box lies halfway between a point above the baseline and one below it.
        const QPointF boxCentreInText(w / 2, (asc + desc) / 2);
        // Applies the text matrix by hand: x' = a*x + c*y + e and y' = b*x + d*y + f.
        const QPointF c(m[4] + m[0] * boxCentreInText.x() + m[2] * boxCentreInText.y(),
                        m[5] + m[1] * boxCentreInText.x() + m[3] * boxCentreInText.y());
        // In the offset row (300, 350) becomes (200, 150).
        const QPointF expected = centre - media.topLeft(); // the redrawn page starts at the origin
        QVERIFY2(std::abs(c.x() - expected.x()) < 0.01 && std::abs(c.y() - expected.y()) < 0.01,
                 qPrintable(QString("%1,%2").arg(c.x()).arg(c.y())));

        // Independently, from the ink on a picture of the page.
        const Ink ink = inkOf(*doc->page(0), 2);
        QVERIFY(ink.count > 500);
        QVERIFY2(angleDiff(ink.angle, angle) < 1.0, qPrintable(QString::number(ink.angle)));
        // Capitals sit on the baseline: their ink centre lies between the
        // baseline and the box centre, so allow a fraction of the size.
        QVERIFY2(QLineF(ink.centroid, expected).length() < 0.2 * mark.fontSize,
                 qPrintable(QString("%1,%2").arg(ink.centroid.x()).arg(ink.centroid.y())));
        // These checks hold only for level text, since the upright bounding box of a slanted line
        // says little about the text's width.
        if (!diagonal) {
            QVERIFY2(std::abs(ink.box.center().x() - expected.x()) < 2.0,
                     qPrintable(QString::number(ink.box.center().x())));
            QVERIFY(std::abs(ink.box.width() - w) < 0.1 * mark.fontSize);
            // Between the descender and the ascender lines.
            const double baseline = m[5];
            QVERIFY(ink.box.bottom() <= baseline + asc + 1 && ink.box.top() >= baseline + desc - 1);
        }
    }

    // drawWatermark centres on the rectangle it is given.
    void drawIntoRectangle()
    {
        auto doc = openFixture(pages({blankPage(QRectF(0, 0, 595, 842))}));
        PDFOps::Watermark mark{"ORTA", 1, 30, Qt::black, false};
        const QRectF rect(100, 100, 200, 100);
        // The callback ignores the page rectangle passed to it and draws into its own, whose
        // centre is (200, 150), far from the page centre. Centring on the page would fail the
        // checks below.
        PdfPagePtr result = PDFOps::flatten(
            doc->page(0), {}, [&](PdfCanvas& canvas, const QRectF&) { PDFOps::drawWatermark(mark, rect, canvas); });
        QVERIFY(result);
        const Ink ink = inkOf(*result, 2);
        QVERIFY(ink.count > 100);
        QVERIFY2(std::abs(ink.box.center().x() - 200) < 2, qPrintable(QString::number(ink.box.center().x())));
        QVERIFY2(std::abs(ink.centroid.y() - 150) < 0.2 * mark.fontSize, qPrintable(QString::number(ink.centroid.y())));
    }

    // The opacity replaces the colour's own alpha.
    void colourAndOpacity_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QColor>("expected"); // over white
        QTest::newRow("opaque red at 0.15") << QColor(255, 0, 0) << 0.15 << QColor(255, 217, 217);
        // If the two alphas were multiplied, the opacity would be about 0.075 and green and blue
        // about 236, well outside the tolerance of 3 around 217.
        QTest::newRow("half transparent red at 0.15") << QColor(255, 0, 0, 128) << 0.15 << QColor(255, 217, 217);
        QTest::newRow("blue at 0.5") << QColor(0, 0, 255) << 0.5 << QColor(128, 128, 255);
        // Even an invisible watermark is written out: the test below still expects one fill
        // opacity in the file, with the value 0.
        QTest::newRow("opacity 0") << QColor(0, 0, 0) << 0.0 << QColor(255, 255, 255);
    }

    void colourAndOpacity()
    {
        QFETCH(QColor, color);
        QFETCH(double, opacity);
        QFETCH(QColor, expected);
        auto doc = openFixture(pages({blankPage(QRectF(0, 0, 595, 842))}));
        // A tall capital I: its stem covers the page centre.
        PDFOps::watermark(*doc, {"I", opacity, 300, color, false});
        const QImage img = PDFOps::renderImage(*doc->page(0), 72, true).convertToFormat(QImage::Format_ARGB32);
        // The picture has one pixel per point and its rows count from the top, so the height 421
        // is subtracted from 842.
        const QColor got = img.pixelColor(297, 842 - 421);
        QVERIFY2(std::abs(got.red() - expected.red()) <= 3 && std::abs(got.green() - expected.green()) <= 3 &&
                     std::abs(got.blue() - expected.blue()) <= 3,
                 qPrintable(got.name()));
        const QString out = writeDoc(*doc, tagFile("colour"));
        QVERIFY(tools::qpdfCheck(out));
        const auto alphas = fillOpacities(out);
        QCOMPARE(alphas.size(), 1);
        QVERIFY2(std::abs(alphas.first() - opacity) < 1e-4, qPrintable(QString::number(alphas.first())));
    }

    // Annotations stay annotations at their places, above the watermark;
    // rotation is kept and the watermark turns with the page.
    void annotationsAndRotation_data()
    {
        QTest::addColumn<QRectF>("media");
        QTest::addColumn<int>("rotation");
        QTest::newRow("plain") << QRectF(0, 0, 595, 842) << 0;
        QTest::newRow("offset media box") << QRectF(60, 90, 595, 842) << 0;
        QTest::newRow("rotated 90") << QRectF(0, 0, 595, 842) << 90;
        QTest::newRow("rotated 270, offset") << QRectF(30, 40, 500, 700) << 270;
    }

    void annotationsAndRotation()
    {
        QFETCH(QRectF, media);
        QFETCH(int, rotation);
        fixtures::Page p = blankPage(media, rotation);
        p.note = true;
        p.formField = true;
        auto doc = openFixture(pages({p}));
        // Bounds and kinds are copied out beforehand, because the page they come from is replaced
        // by the watermark call.
        QList<QRectF> before;
        QStringList kinds;
        for (const auto& a : doc->page(0)->annotations()) {
            before << a->bounds();
            kinds << a->subtype();
        }
        QCOMPARE(before.size(), 2);
        PDFOps::watermark(*doc, {"GİZLİ", 0.3, 60, Qt::red, true});
        PdfPagePtr page = doc->page(0);
        QCOMPARE(page->rotation(), rotation);
        const auto after = page->annotations();
        QCOMPARE(after.size(), 2);
        for (int i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i]->subtype(), kinds[i]);
            // Redrawing moves the page's lower left corner to the origin, so annotations must
            // shift with it. In the last row that is 30 to the left and 40 down. The order must
            // also stay the same, as the lists are compared by index.
            QCOMPARE(after[i]->bounds(), before[i].translated(-media.topLeft()));
        }
        const QString out = writeDoc(*doc, tagFile("annots"));
        QVERIFY(tools::qpdfCheck(out));
        QVERIFY2(mutoolText(out).contains("GİZLİ"), qPrintable(mutoolText(out)));
        auto back = PDFOps::load(out);
        QCOMPARE(back->page(0)->annotations().size(), 2);
        QCOMPARE(back->page(0)->rotation(), rotation);
        // The form field is still a field.
        const auto r = tools::run("qpdf", {"--json=2", "--json-key=acroform", out});
        QVERIFY2(r.out.contains("\"fullname\": \"alan\""), r.out.constData());
        // Centred on the unrotated media box.
        const auto tms = textMatrices(out);
        QCOMPARE(tms.size(), 1);
        // The rotation must not enter into the angle. For the 500 by 700 page turned by 270 it
        // stays at about 54.46 degrees; swapping the sides would give about 35.54.
        const double angle = std::atan2(tms[0][1], tms[0][0]) * 180 / kPi;
        QVERIFY(std::abs(angle - std::atan2(media.height(), media.width()) * 180 / kPi) < 0.02);
    }

    // Every page is stamped; bookmarks and links keep leading to them.
    void wholeDocument()
    {
        fixtures::Document fixture = fixtures::labelled({"Bir", "Iki", "Uc"});
        fixture.pages[2].linkToFirstPage = true;
        fixture.bookmarkToLastPage = true;
        fixture.title = "Filigran";
        auto doc = openFixture(fixture);
        PDFOps::watermark(*doc, {"KOPYA", 0.2, 80, Qt::gray, true});
        QCOMPARE(doc->pageCount(), 3);
        const QString out = writeDoc(*doc, path("whole.pdf"));
        QVERIFY(tools::qpdfCheck(out));
        QCOMPARE(textMatrices(out).size(), 3 + 3); // each label plus one watermark per page
        const QString text = mutoolText(out);
        QCOMPARE(text.count("KOPYA"), 3);
        for (const char* label : {"Bir", "Iki", "Uc"})
            QVERIFY(text.contains(label));
        const QJsonObject j = QJsonDocument::fromJson(tools::run("qpdf", {"--json=2", out}).out).object();
        // This position counts from 1, so 3 is the last page.
        QCOMPARE(j["outlines"].toArray()[0].toObject()["destpageposfrom1"].toInt(), 3);
        const QJsonArray pagesJson = j["pages"].toArray();
        // In this JSON the first element of the array is a header and the second maps keys such as
        // "obj:5 0 R" to objects.
        const QJsonObject objects = j["qpdf"].toArray()[1].toObject();
        const QJsonObject last =
            objects["obj:" + pagesJson[2].toObject()["object"].toString()].toObject()["value"].toObject();
        bool linked = false;
        for (const QJsonValue& ref : last["/Annots"].toArray()) {
            const QJsonObject a = objects["obj:" + ref.toString()].toObject()["value"].toObject();
            // A link's destination starts with a reference to its target page. It has to equal the
            // reference of the first page as it now stands in the page list, or the link would
            // lead to a page no longer in the document.
            if (a["/Subtype"].toString() == "/Link")
                linked = a["/Dest"].toArray()[0].toString() == pagesJson[0].toObject()["object"].toString();
        }
        QVERIFY(linked);
        QCOMPARE(PDFOps::load(out)->attributes().entries.value("Title"), QString("Filigran"));
        // The watermark's font is embedded once, not once per page.
        const QString fonts = QString::fromUtf8(tools::run("pdffonts", {out}).out);
        // The leading newline ties the name to the start of a line in the listing, so names with a
        // prefix before Helvetica-Bold are not counted.
        QCOMPARE(fonts.count(QRegularExpression("\\nHelvetica-Bold +CID")), 1);
    }

    // An empty text changes nothing visible, but the page is still redrawn.
    void emptyText()
    {
        fixtures::Page p;
        p.label = "Aynı";
        auto doc = openFixture(pages({p}));
        // Kept only to compare addresses; it is not read through once the page has been replaced.
        const PdfPage* old = doc->page(0).get();
        const QImage before = PDFOps::renderImage(*doc->page(0), 50, true);
        PDFOps::watermark(*doc, {"", 0.5, 72, Qt::red, true});
        QVERIFY(doc->page(0).get() != old);
        QCOMPARE(PDFOps::renderImage(*doc->page(0), 50, true), before);
    }

    // Text wider than the page runs over its edges at the size asked for.
    void longTextIsNotShrunk()
    {
        auto doc = openFixture(pages({blankPage(QRectF(0, 0, 300, 200))}));
        PDFOps::watermark(*doc, {"ÇOK UZUN BİR FİLİGRAN METNİ", 1, 60, Qt::black, false});
        const QString out = writeDoc(*doc, path("long.pdf"));
        QVERIFY(tools::qpdfCheck(out));
        QVERIFY(tools::run("qpdf", {"--qdf", "--object-streams=disable", out, "-"}).out.contains(" 60 Tf"));
        const auto tms = textMatrices(out);
        QCOMPARE(tms.size(), 1);
        const double w = PdfCanvas::textWidth("ÇOK UZUN BİR FİLİGRAN METNİ", PdfCanvas::Font::Bold, 60);
        QVERIFY(w > 600);
        // The text is level, so the fifth matrix entry is its left edge. With a width above 600 on
        // a page 300 wide, the text starts more than 150 points left of the page.
        QVERIFY(std::abs(tms[0][4] - (150 - w / 2)) < 0.01);
        const Ink ink = inkOf(*doc->page(0));
        // The render shows only what falls on the page. Ink has to reach the last pixel column on
        // the right; the left limit is looser, as a gap between letters may fall at that edge.
        QVERIFY2(ink.box.left() < 25 && ink.box.right() > 299,
                 qPrintable(QString("%1..%2").arg(ink.box.left()).arg(ink.box.right())));
    }
};

// Supplies main(). The include after it brings in the generated meta-object code, which is needed
// here because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestWatermark)
#include "tst_watermark.moc"
