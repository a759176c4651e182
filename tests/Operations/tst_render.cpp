// Page rendering, black-out and flattening.

#include "Operations/BlackOut.h"
#include "Operations/Files.h"
#include "Operations/Flatten.h"
#include "Operations/Render.h"
#include "support/Fixtures.h"
#include "support/PageText.h"
#include "support/Tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Throws on a document that does not open, because QVERIFY returns without a value and so cannot
// stand in a function that returns something. Callers may use the result without a null check.
PdfDocumentPtr openFixture(const fixtures::Document& fixture)
{
    auto doc = PdfDocument::open(fixtures::build(fixture));
    if (!doc)
        throw std::runtime_error("fixture did not open");
    return doc;
}

fixtures::Document onePage(const fixtures::Page& p)
{
    fixtures::Document s;
    s.pages = {p};
    return s;
}

// The page in a document of its own, written through the engine.
QString writePage(const PdfPagePtr& page, const QString& path)
{
    // The document lives only for this write. The path comes back so that a call can both write
    // the file and name it for the tools that read it next.
    auto doc = PdfDocument::create();
    doc->insertPage(page, 0);
    PDFOps::write(*doc, path);
    return path;
}

struct ImageInfo {
    int width, height;
};

// `pdfimages -list`: one entry per image.
QList<ImageInfo> imagesOf(const QString& pdf)
{
    // Without rows in the output the list is empty, so callers compare its size before they index
    // into it.
    const auto r = tools::run("pdfimages", {"-list", pdf});
    QList<ImageInfo> out;
    const QList<QByteArray> lines = r.out.split('\n');
    // The first two lines are the column titles and a rule of dashes. Fields 2, 3 and 4 are type,
    // width and height. Soft masks are listed with another type and are not counted, and the empty
    // piece after the last newline fails the size check.
    for (int i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].simplified().split(' ');
        if (f.size() > 4 && f[2] == "image")
            out.append({f[3].toInt(), f[4].toInt()});
    }
    return out;
}

// Ink: anything clearly darker than the white background.
bool isInk(QRgb c) { return qAlpha(c) > 128 && qGray(c) < 160; }
// Each channel may be up to 39 here and must be at least 241 in isWhite, which leaves room for
// smoothing and compression noise. Colours in between are neither, so a point on a blurred edge
// fails both tests.
bool isBlack(QRgb c) { return qAlpha(c) == 255 && qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }
bool isWhite(QRgb c) { return qAlpha(c) == 255 && qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

// Pixel of page-space point p on an upright render of a page whose media box
// is (0, 0, w, h) at `scale` pixels per point.
QRgb at(const QImage& img, double scale, double pageHeight, QPointF p)
{
    // Page space grows upwards and image rows grow downwards, so y is flipped. With scale 4 and
    // height 842, the point (80, 150) is pixel (320, 2768). The point must lie inside the page: y
    // = 0 would give the row just below the last one.
    return img.pixel(int(p.x() * scale), int((pageHeight - p.y()) * scale));
}

// Bounding box (pixels) of ink on the picture.
QRect inkBox(const QImage& img)
{
    // Starts as a null rectangle, which a union ignores, so the first ink pixel sets the box. Ink
    // at (3, 5) and (7, 6) gives columns 3 to 7 and rows 5 to 6. A picture without ink leaves it
    // empty.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isInk(img.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

// Leaves the page rotation out, since at() maps points for an unrotated page only. Switching
// annotations off shows what is page content alone, and switching the crop off shows the full
// media box.
QImage upright(const PdfPage& page, double scale, bool annotations = true, bool cropped = true)
{
    PdfRenderOptions o;
    o.scale = scale;
    o.rotate = false;
    o.annotations = annotations;
    o.cropped = cropped;
    return page.render(o).convertToFormat(QImage::Format_ARGB32);
}

// Output that does not parse gives an empty object rather than an error. The array sizes taken
// from it are then 0, so callers check those before reading entries.
QJsonObject qpdfJson(const QString& pdf)
{
    const auto r = tools::run("qpdf", {"--json=2", pdf});
    return QJsonDocument::fromJson(r.out).object();
}

// Predicate handed to flatten to choose the annotations that become page content. The cast is on a
// pointer, so another kind gives null instead of an exception.
bool isStamp(const PdfAnnotation& a) { return dynamic_cast<const StampAnnotation*>(&a) != nullptr; }

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot it is named after, which then runs once per row. All tests write into one temporary
// directory, so file names carry the row's tag or index to keep rows from overwriting each other.
class TestRender : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Runs before the other tests. If the directory could not be made, the failure here keeps the
    // rest from running.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // --- renderImage ----------------------------------------------------------

    void renderSizes_data()
    {
        QTest::addColumn<QRectF>("media");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QSize>("size");
        const QRectF a4(0, 0, 595, 842);
        QTest::newRow("A4 at 72 dpi") << a4 << 0 << 72.0 << QSize(595, 842);
        // Pixels are points times dpi / 72, rounded to the nearest: 595 * 150 / 72 = 1239.58 gives
        // 1240, and 842 * 150 / 72 = 1754.17 gives 1754. Quarter turns swap the two.
        QTest::newRow("A4 at 150 dpi") << a4 << 0 << 150.0 << QSize(1240, 1754);
        QTest::newRow("rotation 90") << a4 << 90 << 150.0 << QSize(1754, 1240);
        QTest::newRow("rotation -90 is 270") << a4 << -90 << 150.0 << QSize(1754, 1240);
        QTest::newRow("rotation 180") << a4 << 180 << 150.0 << QSize(1240, 1754);
        QTest::newRow("rotation 450 is 90") << a4 << 450 << 72.0 << QSize(842, 595);
        // Only the extent of the box counts, not where it starts: 300 x 400 points at 144 dpi are
        // 600 x 800 pixels, swapped by the quarter turn.
        QTest::newRow("offset media box") << QRectF(100, 200, 300, 400) << 270 << 144.0 << QSize(800, 600);
        QTest::newRow("halves round away from zero") << QRectF(0, 0, 100.5, 10.25) << 0 << 72.0 << QSize(101, 10);
    }

    void renderSizes()
    {
        QFETCH(QRectF, media);
        QFETCH(int, rotation);
        QFETCH(double, dpi);
        QFETCH(QSize, size);
        fixtures::Page p;
        p.label = "R";
        p.mediaBox = media;
        p.rotation = rotation;
        auto doc = openFixture(onePage(p));
        const QImage img = PDFOps::renderImage(*doc->page(0), dpi, true);
        QCOMPARE(img.size(), size);
    }

    void renderNothing_data()
    {
        QTest::addColumn<QRectF>("media");
        QTest::addColumn<double>("dpi");
        // 0.4 points at 72 dpi round to 0 pixels.
        QTest::newRow("box smaller than a pixel") << QRectF(0, 0, 0.4, 0.4) << 72.0;
        QTest::newRow("dpi 0") << QRectF(0, 0, 595, 842) << 0.0;
        // 2160 dpi makes 17850 x 25260 pixels, about 451 million, so the request must be turned
        // down before a picture of that size is allocated.
        QTest::newRow("over 400 million pixels") << QRectF(0, 0, 595, 842) << 72.0 * 30;
    }

    void renderNothing()
    {
        QFETCH(QRectF, media);
        QFETCH(double, dpi);
        fixtures::Page p;
        p.mediaBox = media;
        auto doc = openFixture(onePage(p));
        QVERIFY(PDFOps::renderImage(*doc->page(0), dpi, true).isNull());
    }

    void renderBackground_data()
    {
        QTest::addColumn<bool>("white");
        QTest::newRow("white") << true;
        QTest::newRow("transparent") << false;
    }

    void renderBackground()
    {
        QFETCH(bool, white);
        fixtures::Page p;
        p.label = "Merhaba";
        auto doc = openFixture(onePage(p));
        const QImage img = PDFOps::renderImage(*doc->page(0), 72, white).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(img.hasAlphaChannel());
        // Close to the corner, away from the label. For the transparent case only alpha is
        // compared, as the colour of a fully transparent pixel has no meaning.
        const QRgb corner = img.pixel(2, 2);
        if (white)
            QCOMPARE(corner, qRgba(255, 255, 255, 255));
        else
            QCOMPARE(qAlpha(corner), 0);
        QVERIFY(inkBox(img).contains(QPoint(img.width() / 2, img.height() / 2)) || !inkBox(img).isEmpty());
    }

    // --- redact ---------------------------------------------------------------

    void redactA4()
    {
        fixtures::Page p;
        p.label = "Kapak";
        p.text = "SECRET number 12345\nvisible line";
        auto doc = openFixture(onePage(p));
        PdfPagePtr page = doc->page(0);
        const QRectF secret = pagetext::rectOf(*page, "SECRET number 12345");
        // An empty rectangle would mean the text was not found, and the checks below would then
        // say nothing about covering it.
        QVERIFY(!secret.isEmpty());
        PdfPagePtr result = PDFOps::redact(page, {secret}, 200);
        QVERIFY(result);
        QCOMPARE(result->mediaBox(), QRectF(0, 0, 595, 842));
        QVERIFY(result->text().trimmed().isEmpty()); // a picture, no text

        const QString out = writePage(result, path("redacted-a4.pdf"));
        QVERIFY(tools::qpdfCheck(out));
        const auto images = imagesOf(out);
        QCOMPARE(images.size(), 1);
        // These sizes are rounded down, unlike those in renderSizes: 595 * 200 / 72 = 1652.78 and
        // 842 * 200 / 72 = 2338.89.
        QCOMPARE(images[0].width, 1652);
        QCOMPARE(images[0].height, 2338);
        QVERIFY(!tools::pdftotext(out).contains("SECRET"));
        QCOMPARE(tools::grepCount(out, "SECRET"), 0);
        const QString info = tools::pdfinfo(out, {"-box"});
        QVERIFY2(info.contains(QRegularExpression("MediaBox: +0\\.00 +0\\.00 +595\\.00 +842\\.00\n")),
                 qPrintable(info));
    }

    // The black area covers every mark and one point more on each side.
    void redactBlackArea_data()
    {
        QTest::addColumn<QRectF>("media");
        QTest::addColumn<QRectF>("mark"); // page space
        QTest::newRow("origin") << QRectF(0, 0, 595, 842) << QRectF(80, 150, 100, 40);
        QTest::newRow("offset media box") << QRectF(100, 200, 595, 842) << QRectF(250, 300, 60, 30);
    }

    void redactBlackArea()
    {
        QFETCH(QRectF, media);
        QFETCH(QRectF, mark);
        fixtures::Page p;
        p.mediaBox = media;
        auto doc = openFixture(onePage(p));
        PdfPagePtr result = PDFOps::redact(doc->page(0), {mark}, 200);
        QVERIFY(result);
        // One pixel is a quarter point, fine enough to tell the two sides of the edge apart. The
        // probes sit 0.4 pt inside and 0.6 pt outside the 1 pt margin, while a pixel of the 200
        // dpi picture is 0.36 pt, so an edge moved by one such pixel still passes.
        const double s = 4; // 288 dpi
        const QImage img = upright(*result, s);
        // The redacted page starts at (0, 0) whatever the source's box was. In the offset row the
        // mark at (250, 300) in a box starting at (100, 200) is expected at (150, 100). As y grows
        // upwards, topLeft() is the lower left corner on the page.
        const QRectF m = mark.translated(-media.topLeft()); // on the new page
        const double h = media.height();
        // Inside the mark and in the 1 pt margin: black.
        for (QPointF pt : {m.center(), m.topLeft() + QPointF(-0.6, -0.6), m.bottomRight() + QPointF(0.6, 0.6),
                           QPointF(m.left() - 0.6, m.center().y()), QPointF(m.right() + 0.6, m.center().y())})
            QVERIFY2(isBlack(at(img, s, h, pt)), qPrintable(QString("not black at %1,%2").arg(pt.x()).arg(pt.y())));
        // Beyond the margin: white.
        for (QPointF pt : {QPointF(m.left() - 1.6, m.center().y()), QPointF(m.right() + 1.6, m.center().y()),
                           QPointF(m.center().x(), m.top() - 1.6), QPointF(m.center().x(), m.bottom() + 1.6)})
            QVERIFY2(isWhite(at(img, s, h, pt)), qPrintable(QString("not white at %1,%2").arg(pt.x()).arg(pt.y())));
    }

    void redactAnnotations_data()
    {
        QTest::addColumn<QRectF>("media");
        QTest::addColumn<bool>("markOverNote");
        QTest::newRow("note outside, origin") << QRectF(0, 0, 595, 842) << false;
        QTest::newRow("note outside, offset media box") << QRectF(120, 250, 595, 842) << false;
        QTest::newRow("note under a mark") << QRectF(120, 250, 595, 842) << true;
    }

    void redactAnnotations()
    {
        QFETCH(QRectF, media);
        QFETCH(bool, markOverNote);
        fixtures::Page p;
        p.mediaBox = media;
        p.note = true;
        p.label = "Not";
        auto doc = openFixture(onePage(p));
        PdfPagePtr page = doc->page(0);
        QCOMPARE(page->annotations().size(), 1);
        const PdfAnnotationPtr note = page->annotations().first();
        // Copied before the call, because redact moves this same object and its bounds change with
        // it.
        const QRectF noteBounds = note->bounds();
        // Shrunk by 5 points on each side, the mark covers the note only in part, which must be
        // enough to remove it. The other area has to stay clear of the note, or the note would not
        // survive.
        const QRectF area =
            markOverNote ? noteBounds.adjusted(5, 5, -5, -5) : QRectF(media.left() + 300, media.top() + 100, 80, 40);
        auto mark = RedactionMark::create(area);
        page->addAnnotation(mark);
        // A second mark, to show that every mark leaves the page and not just the first.
        auto other = RedactionMark::create(QRectF(media.left() + 400, media.top() + 400, 10, 10));
        page->addAnnotation(other);

        PdfPagePtr result = PDFOps::redact(page, {mark->bounds(), other->bounds()}, 100);
        QVERIFY(result);
        // The source gives up its annotations: the marks and any covered note are dropped, the
        // others move to the result. A caller that still needs them must look on the new page.
        QVERIFY(page->annotations().isEmpty());
        for (const auto& a : result->annotations()) {
            QVERIFY(!std::dynamic_pointer_cast<RedactionMark>(a));
            // A mark that lost its class but not its reserved user name would slip past the cast,
            // so both are checked.
            QVERIFY(a->userName() != RedactionMark::userNameValue);
        }
        if (markOverNote) {
            QVERIFY(result->annotations().isEmpty());
        } else {
            QCOMPARE(result->annotations().size(), 1);
            QCOMPARE(result->annotations().first(), note); // the same object, moved
            QCOMPARE(note->bounds(), noteBounds.translated(-media.topLeft()));
            QCOMPARE(note->contents(), QString("Not"));
        }
        // Written and read back, still so.
        const QString out =
            writePage(result, path(QString("redact-annots-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-')));
        QVERIFY(tools::qpdfCheck(out));
        auto back = PDFOps::load(out);
        const auto annots = back->page(0)->annotations();
        QCOMPARE(annots.size(), markOverNote ? 0 : 1);
        if (!markOverNote)
            QCOMPARE(annots.first()->bounds(), noteBounds.translated(-media.topLeft()));
    }

    void rotationKept_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("rotation");
        // Six rows, each turn with each operation, with tags such as "redact 90".
        for (int r : {90, 180, 270})
            for (const char* op : {"redact", "flatten"})
                QTest::addRow("%s %d", op, r) << QString(op) << r;
    }

    void rotationKept()
    {
        QFETCH(QString, operation);
        QFETCH(int, rotation);
        fixtures::Page p;
        p.label = "Döndür";
        p.rotation = rotation;
        p.note = true;
        auto doc = openFixture(onePage(p));
        PdfPagePtr page = doc->page(0);
        // The mark must miss the note, and isStamp matches nothing on this page, so on both paths
        // the note is the one annotation left for the count below.
        PdfPagePtr result = operation == "redact" ? PDFOps::redact(page, {QRectF(400, 100, 50, 50)}, 72)
                                                  : PDFOps::flatten(page, isStamp);
        QVERIFY(result);
        // The turn stays a property of the new page and is not drawn into its content. The source
        // must also still have its own value afterwards.
        QCOMPARE(result->rotation(), rotation);
        QCOMPARE(page->rotation(), rotation);
        QCOMPARE(result->annotations().size(), 1);
        // Shown the same way: the picture of the result matches the source's.
        const QImage a = PDFOps::renderImage(*page, 36, true);
        // The rotation takes part in these sizes. At 36 dpi the A4 page is 298 x 421 pixels
        // upright and 421 x 298 after a quarter turn, so a lost turn of 90 or 270 shows up here.
        const QImage b = PDFOps::renderImage(*result, 36, true);
        QCOMPARE(a.size(), b.size());
    }

    // A black-out that cannot be made leaves the source page as it was.
    void redactFailureRestores()
    {
        fixtures::Page p;
        p.label = "Kalır";
        p.rotation = 90;
        p.note = true;
        p.stamp = true;
        p.linkToFirstPage = true;
        auto doc = openFixture(onePage(p));
        PdfPagePtr page = doc->page(0);
        auto mark = RedactionMark::create(QRectF(300, 300, 20, 20));
        page->addAnnotation(mark);
        const auto before = page->annotations();
        // The note, the stamp and the link from the fixture, plus the mark just added.
        QCOMPARE(before.size(), 4);
        // The list above shares its objects with the page, so a shift left behind by the failed
        // call would change both sides of a comparison. Only copies of the rectangles can reveal
        // it.
        QList<QRectF> bounds;
        for (const auto& a : before)
            bounds << a->bounds();
        // Far too many pixels for one picture.
        QVERIFY(!PDFOps::redact(page, {mark->bounds()}, 72 * 40));
        // Compares pointers, so the page must hold the same objects in the same order, not equal
        // copies.
        QCOMPARE(page->annotations(), before);
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(before[i]->bounds(), bounds[i]);
        QCOMPARE(page->rotation(), 90);
        // And it still renders with them.
        QVERIFY(!PDFOps::renderImage(*page, 36, true).isNull());
    }

    // What the crop box hides stays hidden: not shown again, not burnt in.
    void cropBoxKept_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QRectF>("media");
        QTest::newRow("redact") << "redact" << QRectF(0, 0, 595, 842);
        QTest::newRow("redact, offset media box") << "redact" << QRectF(40, 60, 595, 842);
        QTest::newRow("flatten, offset media box") << "flatten" << QRectF(40, 60, 595, 842);
    }

    void cropBoxKept()
    {
        QFETCH(QString, operation);
        QFETCH(QRectF, media);
        fixtures::Page p;
        p.label = "GIZLI"; // centred on the page, outside the crop box below
        p.mediaBox = media;
        auto doc = openFixture(onePage(p));
        PdfPagePtr page = doc->page(0);
        // One letter stands for the whole label: its rectangle is the area searched for ink below,
        // and the same letter is looked for in the written file's text.
        const QRectF label = pagetext::rectOf(*page, "G");
        QVERIFY(!label.isEmpty());
        // The lower quarter of the page only.
        const QRectF crop(media.left() + 20, media.top() + 20, media.width() - 40, media.height() / 4);
        QVERIFY(!crop.intersects(label));
        page->setCropBox(crop);
        QCOMPARE(page->cropBox(), crop);

        PdfPagePtr result = operation == "redact"
                                ? PDFOps::redact(page, {QRectF(media.left() + 30, media.top() + 30, 20, 20)}, 100)
                                : PDFOps::flatten(page, isStamp);
        QVERIFY(result);
        // Cropping does not shrink the media box; both boxes only move so that the media box
        // starts at (0, 0). In the offset rows the crop corner goes from (60, 80) to (20, 20).
        QCOMPARE(result->mediaBox(), QRectF(0, 0, media.width(), media.height()));
        QCOMPARE(result->cropBox(), crop.translated(-media.topLeft()));
        // Shown without the crop: the label is nowhere in the picture.
        const QImage img = upright(*result, 1, true, false);
        const QRectF l = label.translated(-media.topLeft());
        // Upper edge in page space becomes the first pixel row, at one pixel per point.
        const QRect px(int(l.left()), int(media.height() - l.bottom()), int(l.width()), int(l.height()));
        // Ink counts as a failure for redact only, since its page is a picture. Flatten keeps page
        // content as content, as flattenStamp shows with its text, so the label may still exist
        // behind the crop box.
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                if (operation == "redact")
                    QVERIFY2(!isInk(img.pixel(x, y)), "cropped content burnt into the picture");
        // The visible page looks as before.
        QCOMPARE(PDFOps::renderImage(*result, 72, true).size(), PDFOps::renderImage(*page, 72, true).size());
        const QString out = writePage(
            result, path(QString("crop-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-').replace(',', "")));
        QVERIFY(tools::qpdfCheck(out));
        if (operation == "redact")
            QVERIFY(!tools::pdftotext(out).contains("G"));
    }

    // Covered text is gone from the whole file, also through bookmarks, links
    // and old objects; bookmarks and links still lead to the page.
    void redactLeavesNoTrace_data()
    {
        QTest::addColumn<int>("secretIndex");
        QTest::newRow("links to the page, one on it") << 0; // [SECRET + link to itself, link to it]
        QTest::newRow("the bookmark's page") << 1;          // [cover, SECRET + bookmark]
    }

    void redactLeavesNoTrace()
    {
        QFETCH(int, secretIndex);
        fixtures::Document fixture;
        fixtures::Page secret;
        secret.label = "SECRET";
        secret.text = "SECRET account 1234";
        // In row 0 the secret page is the first page, so its link points to itself. Replacing the
        // page must then redirect a link that sits on the replaced page and targets it too.
        secret.linkToFirstPage = true; // to itself, or to the cover
        fixtures::Page other;
        other.label = "Son";
        other.linkToFirstPage = true;
        fixture.pages = secretIndex == 0 ? QList<fixtures::Page>{secret, other} : QList<fixtures::Page>{other, secret};
        fixture.bookmarkToLastPage = true;
        const QString src = fixtures::write(fixture, path(QString("secret-src-%1.pdf").arg(secretIndex)));
        // Shows that the search can find the word in a file written this way. Without it, a count
        // of 0 in the output could just mean that the text is stored in a form the search cannot
        // see.
        QVERIFY(tools::grepCount(src, "SECRET") > 0);

        auto doc = PDFOps::load(src);
        PdfPagePtr page = doc->page(secretIndex);
        QList<QRectF> rects;
        const PdfTextPage tp = page->textPage();
        // Continues one character after each hit until indexOf returns -1. The 6 is the length of
        // "SECRET"; the label and the text line each contain it once, hence two rectangles.
        for (qsizetype i = tp.text().indexOf("SECRET"); i >= 0; i = tp.text().indexOf("SECRET", i + 1))
            rects << tp.lineRects(int(i), 6);
        QCOMPARE(rects.size(), 2);
        PdfPagePtr result = PDFOps::redact(page, rects, 200);
        QVERIFY(result);
        // The redacted page takes over the old one's index. Bookmarks and links that led to the
        // old page have to be pointed at the new one, which the JSON checks below follow up.
        QVERIFY(doc->replacePage(secretIndex, result));
        // Both handles are let go first, so the write works from what the document itself holds.
        page.reset();
        result.reset();
        const QString out = path(QString("secret-out-%1.pdf").arg(secretIndex));
        PDFOps::write(*doc, out);

        QVERIFY(tools::qpdfCheck(out));
        QCOMPARE(tools::grepCount(out, "SECRET"), 0);
        QVERIFY(!tools::pdftotext(out).contains("SECRET"));
        QVERIFY(tools::pdftotext(out).contains("Son"));
        QCOMPARE(imagesOf(out).size(), 1); // the new page is one picture

        const QJsonObject j = qpdfJson(out);
        const QJsonArray pages = j["pages"].toArray();
        QCOMPARE(pages.size(), 2);
        const QString first = pages[0].toObject()["object"].toString();
        // In version 2 of the JSON, the second entry of "qpdf" maps keys such as "obj:3 0 R" to
        // objects. That is why references get the "obj:" prefix before they are looked up.
        const QJsonObject objects = j["qpdf"].toArray()[1].toObject();
        // The bookmark still leads to the last page.
        const QJsonArray outlines = j["outlines"].toArray();
        QCOMPARE(outlines.size(), 1);
        QCOMPARE(outlines[0].toObject()["title"].toString(), QString("Son"));
        // Counted from 1, so 2 is the last page.
        QCOMPARE(outlines[0].toObject()["destpageposfrom1"].toInt(), 2);
        // Every link, also the one on the blacked-out page, still leads to
        // the first page.
        int links = 0;
        for (int i = 0; i < 2; ++i) {
            const QJsonObject pageDict =
                objects["obj:" + pages[i].toObject()["object"].toString()].toObject()["value"].toObject();
            for (const QJsonValue& ref : pageDict["/Annots"].toArray()) {
                const QJsonObject annot = objects["obj:" + ref.toString()].toObject()["value"].toObject();
                if (annot["/Subtype"].toString() == "/Link") {
                    // The first element of an explicit destination is the reference of the target
                    // page. A link still aimed at the replaced page would name another object
                    // here.
                    QCOMPARE(annot["/Dest"].toArray()[0].toString(), first);
                    ++links;
                }
            }
        }
        // Links that vanished would leave the loop with nothing to compare, so the count is needed
        // to notice them.
        QCOMPARE(links, 2);
    }

    // --- flatten --------------------------------------------------------------

    void flattenStamp_data()
    {
        QTest::addColumn<bool>("withImage");
        QTest::addColumn<QRectF>("media");
        QTest::newRow("stamp with image") << true << QRectF(0, 0, 595, 842);
        QTest::newRow("stamp with image, offset media box") << true << QRectF(50, 80, 595, 842);
        QTest::newRow("stamp without image") << false << QRectF(0, 0, 595, 842);
    }

    void flattenStamp()
    {
        QFETCH(bool, withImage);
        QFETCH(QRectF, media);
        fixtures::Page p;
        p.mediaBox = media;
        p.note = true;
        p.text = "Metin kalir";
        auto doc = openFixture(onePage(p));
        PdfPagePtr page = doc->page(0);
        // Stays null in the row without an image, which gives a stamp that has nothing to draw.
        QImage signature;
        if (withImage) {
            signature = QImage(60, 30, QImage::Format_RGB32);
            signature.fill(QColor(0, 0, 200));
        }
        const QRectF where(media.left() + 200, media.top() + 200, 120, 60);
        auto stamp = StampAnnotation::create(signature, where);
        page->addAnnotation(stamp);
        // The fixture's note was on the page before the stamp was added, so it comes first.
        const PdfAnnotationPtr note = page->annotations().first();
        const QRectF noteBounds = note->bounds();

        PdfPagePtr result = PDFOps::flatten(page, isStamp);
        QVERIFY(result);
        // The note is still an annotation, at its place; the stamp is content.
        QCOMPARE(result->annotations().size(), 1);
        QCOMPARE(result->annotations().first(), note);
        QCOMPARE(note->bounds(), noteBounds.translated(-media.topLeft()));
        QCOMPARE(page->annotations().size(), 1); // the source keeps the baked stamp
        QVERIFY(result->text().contains("Metin kalir"));

        // Annotations are switched off, so blue at the stamp's place can only come from page
        // content.
        const QImage img = upright(*result, 1, false);
        const QRectF w = where.translated(-media.topLeft());
        const QRgb mid = at(img, 1, media.height(), w.center());
        if (withImage) {
            QVERIFY2(qBlue(mid) > 150 && qRed(mid) < 60 && qGreen(mid) < 60, qPrintable(QString::number(mid, 16)));
            // The stamp spans x from 200 to 320 and y from 200 to 260 on the new page. This point,
            // (325, 205), is 5 points to its right and must be untouched.
            QVERIFY(isWhite(at(img, 1, media.height(), w.topRight() + QPointF(5, 5))));
        } else {
            QVERIFY(isWhite(mid));
        }
        const QString out = writePage(
            result, path(QString("flat-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-').replace(',', "")));
        QVERIFY(tools::qpdfCheck(out));
        auto back = PDFOps::load(out);
        const auto annots = back->page(0)->annotations();
        QCOMPARE(annots.size(), 1);
        QCOMPARE(annots.first()->subtype(), QString("Text"));
        QVERIFY(tools::pdftotext(out).contains("Metin kalir"));
        // The signature is smoothed when shown larger than its pixels.
        const QList<tools::ListedImage> images = tools::listImages(out);
        QCOMPARE(images.size(), withImage ? 1 : 0);
        if (withImage)
            QVERIFY(images.first().interpolate);
    }

    // --- carryAnnotations ------------------------------------------------------

    void carryAnnotations_data()
    {
        QTest::addColumn<QRectF>("media");
        QTest::addColumn<QPointF>("shift");
        QTest::newRow("origin media box, no shift") << QRectF(0, 0, 595, 842) << QPointF(0, 0);
        QTest::newRow("offset media box onto a redrawn page") << QRectF(50, 80, 595, 842) << QPointF(-50, -80);
        QTest::newRow("back again") << QRectF(0, 0, 595, 842) << QPointF(50, 80);
    }

    void carryAnnotations()
    {
        QFETCH(QRectF, media);
        QFETCH(QPointF, shift);
        fixtures::Page p;
        p.mediaBox = media;
        p.note = true;
        p.stamp = true;
        auto doc = openFixture(onePage(p));
        PdfPagePtr page = doc->page(0);
        const QPointF o = media.topLeft();
        auto mark = RedactionMark::create(QRectF(o + QPointF(100, 100), QSizeF(80, 20)));
        page->addAnnotation(mark);
        auto signature = QImage(20, 10, QImage::Format_RGB32);
        signature.fill(Qt::blue);
        auto stamp = StampAnnotation::create(signature, QRectF(o + QPointF(300, 300), QSizeF(60, 30)));
        page->addAnnotation(stamp);
        // A highlight holds quad points besides its bounds, so it shows whether both are shifted.
        // Moving the bounds alone would leave the marked area behind.
        auto hl = PdfAnnotation::create(PdfAnnotation::Kind::Highlight, QRectF(o + QPointF(100, 500), QSizeF(50, 12)));
        hl->setQuadPoints({QPolygonF(QRectF(o + QPointF(100, 500), QSizeF(50, 12)))});
        page->addAnnotation(hl);
        const QList<PdfAnnotationPtr> before = page->annotations();
        QList<QRectF> bounds;
        for (const auto& a : before)
            bounds << a->bounds();
        const QRectF quad = hl->quadPoints().first().boundingRect();

        PdfPagePtr target = PdfPage::blank(QRectF(0, 0, media.width(), media.height()));
        // Nowhere to go: nothing moves.
        QVERIFY(!PDFOps::carryAnnotations(page, nullptr, shift));
        QCOMPARE(page->annotations(), before);

        QVERIFY(PDFOps::carryAnnotations(page, target, shift));
        QVERIFY(page->annotations().isEmpty());
        // The same objects, in their order, kinds kept, moved by the shift
        // with everything that holds positions.
        QCOMPARE(target->annotations(), before);
        for (int i = 0; i < before.size(); ++i) {
            // Each annotation also knows its page, and that link must follow the move along with
            // the list.
            QCOMPARE(before[i]->page(), target);
            QCOMPARE(before[i]->bounds(), bounds[i].translated(shift));
        }
        // Indexes 0 and 1 are the fixture's note and stamp; the mark, the signature stamp and the
        // highlight were added after them as 2, 3 and 4.
        QVERIFY(std::dynamic_pointer_cast<RedactionMark>(target->annotations()[2]));
        QVERIFY(std::dynamic_pointer_cast<StampAnnotation>(target->annotations()[3]));
        QCOMPARE(hl->quadPoints().first().boundingRect(), quad.translated(shift));

        // Written and read back: still on the page, still of their kinds.
        auto out = PdfDocument::create();
        out->insertPage(target, 0);
        const QString file =
            path(QStringLiteral("carried-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-').replace(',', ""));
        PDFOps::write(*out, file);
        QVERIFY(tools::qpdfCheck(file));
        auto back = PDFOps::load(file);
        const auto annots = back->page(0)->annotations();
        QCOMPARE(annots.size(), before.size());
        // The classes must be recognised again from what was stored in the file, not just kept in
        // memory.
        QVERIFY(std::dynamic_pointer_cast<RedactionMark>(annots[2]));
        QVERIFY(std::dynamic_pointer_cast<StampAnnotation>(annots[3]));
        QCOMPARE(annots[2]->bounds(), bounds[2].translated(shift));
    }

    void flattenExtraDrawing()
    {
        fixtures::Page p;
        p.mediaBox = QRectF(30, 40, 400, 300);
        auto doc = openFixture(onePage(p));
        QRectF seen;
        // Nothing is chosen for baking here, so the callback is the only source of new content. It
        // draws in the new page's coordinates, starting at (0, 0) although the source's box starts
        // at (30, 40).
        PdfPagePtr result = PDFOps::flatten(doc->page(0), {}, [&](PdfCanvas& canvas, const QRectF& box) {
            seen = box;
            canvas.setFillColor(Qt::black);
            canvas.fillRect(QRectF(10, 10, 20, 20));
        });
        QVERIFY(result);
        // Also proves that the callback ran, since otherwise the rectangle would still be null.
        QCOMPARE(seen, QRectF(0, 0, 400, 300));
        const QImage img = upright(*result, 1);
        // The square covers 10 to 30 on both axes, so (20, 20) is its centre and (40, 40) lies
        // outside.
        QVERIFY(isBlack(at(img, 1, 300, QPointF(20, 20))));
        QVERIFY(isWhite(at(img, 1, 300, QPointF(40, 40))));
    }
};

// Supplies main() with the application object. The class is declared in a source file, so its moc
// output has to be included after it.
QTEST_MAIN(TestRender)
#include "tst_render.moc"
