// The generated fixtures are judged by qpdf and poppler, not by MuPDF, so a
// fault in the builder cannot hide behind the same library reading it back.

#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// A value that is not an array, such as a missing key, gives an empty list, which is how annots()
// reports a page without annotations.
QStringList pdfStrings(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& e : v.toArray())
        out << e.toString();
    return out;
}

// `qpdf --json=2` of a file: the object table plus the page, form and
// outline summaries qpdf derives from it.
struct QpdfJson {
    // The whole qpdf output, and from it the object table, whose keys look like "obj:5 0 R".
    QJsonObject root;
    QJsonObject objects;

    // A failed run leaves both objects empty and only warns. The lookups below then yield empty
    // strings and lists instead of stopping the test here.
    static QpdfJson load(const QString& pdf)
    {
        const tools::Result r = tools::run("qpdf", {"--json=2", pdf});
        QpdfJson j;
        // qpdf also ends non-zero when it merely has warnings, so a file it had to repair counts
        // as failed too.
        if (r.exitCode != 0) {
            qWarning("qpdf --json failed: %s", r.err.constData());
            return j;
        }
        j.root = QJsonDocument::fromJson(r.out).object();
        // In version 2 of the JSON format "qpdf" is an array of two: a header first, then the
        // objects. at(1) on an empty array gives an undefined value, which turns into an empty
        // object.
        j.objects = j.root["qpdf"].toArray().at(1).toObject();
        return j;
    }
    // The dictionary of "N 0 R", for plain objects and streams alike.
    QJsonObject dict(const QString& ref) const
    {
        // Streams keep their dictionary under "stream" and "dict", everything else directly under
        // "value". An unknown reference ends as an empty dictionary.
        const QJsonObject o = objects["obj:" + ref].toObject();
        return o.contains("stream") ? o["stream"].toObject()["dict"].toObject() : o["value"].toObject();
    }
    bool isStream(const QString& ref) const { return objects["obj:" + ref].toObject().contains("stream"); }
    // The index counts from 0, while the "...posfrom1" values that qpdf reports count from 1.
    QString pageRef(int index) const { return root["pages"].toArray().at(index).toObject()["object"].toString(); }
    // Works for an /Annots array written directly in the page. An indirect one would show up here
    // as a reference string and read as empty.
    QStringList annots(int index) const { return pdfStrings(dict(pageRef(index))["/Annots"]); }
};

// pdfinfo -box reports boxes as "Page    1 MediaBox:    100.00 ...".
QList<double> boxOf(const QString& info, const QString& box)
{
    // The multiline option lets ^ and $ match at each line of the report. The box name goes into
    // the pattern unescaped, so it must hold no regex characters.
    const QRegularExpression re("^Page +1 " + box + ": +(\\S+) +(\\S+) +(\\S+) +(\\S+)$",
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(info);
    QList<double> out;
    // Without a match the list stays empty, so a comparison with four corners fails on its size.
    for (int i = 1; m.hasMatch() && i <= 4; ++i)
        out << m.captured(i).toDouble();
    return out;
}

// PDF boxes are given as two corners, while QRectF holds a corner and a size: (100, 200, 595, 842)
// becomes 100, 200, 695, 1042. PDF y grows upwards, so top() is here the lower edge on the page.
QList<double> corners(const QRectF& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

} // namespace

// Most tests follow one path: describe a document with fixtures, write it under the name of the
// data row, then compare what the command line tools report with the description. The files go
// with m_dir when the test object is destroyed.
class TestFixtures : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Row names become file names, so a row name must not contain a slash: no subdirectories are
    // made.
    QString file(const QString& name) { return m_dir.filePath(name + ".pdf"); }

private slots:
    // QtTest runs this first and skips the other tests if it fails, so they can rely on the
    // directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void textInPageOrder_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");
        QTest::newRow("five labels") << QStringList{"A", "B", "C", "D", "E"} << QString() << QString() << QString();
        // Parentheses and backslashes must be escaped in content strings, Latin-1
        // letters go through WinAnsi, Info strings need UTF-16.
        QTest::newRow("body text and info")
            << QStringList{"Kapak", "Arka"} << QString("Birinci (1) satir\nyol: C:\\dosya\nGr\u00fcn")
            << QString("Y\u0131ll\u0131k Rapor") << QString("Ay\u015fe \u00d6zt\u00fcrk");
    }
    void textInPageOrder()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, author);
        fixtures::Document fixture = fixtures::labelled(labels);
        // Each page gets the same body text, so only the label tells the pages apart.
        for (fixtures::Page& p : fixture.pages)
            p.text = text;
        fixture.title = title;
        fixture.author = author;
        const QString pdf = fixtures::write(fixture, file(QTest::currentDataTag()));

        QString message;
        QVERIFY2(tools::qpdfCheck(pdf, &message), qPrintable(message));
        const QString info = tools::pdfinfo(pdf);
        QVERIFY2(info.contains(QRegularExpression("^Pages: +" + QString::number(labels.size()) + "$",
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        const QStringList lines = text.isEmpty() ? QStringList() : text.split('\n');
        for (int i = 0; i < labels.size(); ++i) {
            // Body lines sit above the centred label, so they come first.
            const QStringList words =
                tools::pdftotext(pdf, i + 1, i + 1).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            // Both sides are cut at white space, so line breaks and spacing chosen by pdftotext do
            // not matter. The first page of the second row must read: Birinci (1) satir yol:
            // C:\dosya Grün Kapak.
            QCOMPARE(words, (lines.join(' ') + ' ' + labels[i]).split(' ', Qt::SkipEmptyParts));
            // Tj is the PDF operator that shows a string. One hit in the whole file means that the
            // label is drawn on one page only and not repeated on others.
            QCOMPARE(tools::grepCount(pdf, "(" + labels[i].toLatin1() + ") Tj"), 1);
        }
        // pdftotext ends each page with a form feed, so their number is the number of pages.
        QCOMPARE(tools::pdftotext(pdf).count('\f'), labels.size());
        // The run of spaces is the column padding of pdfinfo and is part of the match.
        if (!title.isEmpty())
            QVERIFY2(info.contains("Title:           " + title), qPrintable(info));
        if (!author.isEmpty())
            QVERIFY2(info.contains("Author:          " + author), qPrintable(info));
        if (title.isEmpty())
            QVERIFY(!info.contains("Title:"));
    }

    void encryption_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<int>("expectedP");
        // 0xFFFFF0C0 has the reserved high bits set and all permissions off. Adding bit 2 for
        // printing gives 0xFFFFF0C4, which is -3900 as the signed number that /P stores.
        QTest::newRow("user password, print only")
            << QString("\u015fifre") << QString("sahip") << int(0xFFFFF0C0u | (1u << 2)) << -3900;
        // Bits 4 and 9 add 0x10 and 0x200, giving 0xFFFFF2D0, or -3376 when signed.
        QTest::newRow("owner password only, copy and accessibility")
            << QString() << QString("y\u00f6netici") << int(0xFFFFF0C0u | (1u << 4) | (1u << 9)) << -3376;
        // MuPDF clears the two reserved low bits of "everything".
        QTest::newRow("user password, all allowed") << QString("\u011f\u0131\u0130") << QString() << -1 << -4;
    }
    void encryption()
    {
        QFETCH(QString, user);
        QFETCH(QString, owner);
        QFETCH(int, permissions);
        QFETCH(int, expectedP);
        fixtures::Document fixture = fixtures::labelled();
        fixture.userPassword = user;
        fixture.ownerPassword = owner;
        fixture.permissions = permissions;
        const QString pdf = fixtures::write(fixture, file(QTest::currentDataTag()));

        // The row without a user password has to be opened with its owner password; the others use
        // the user password.
        const QString password = user.isEmpty() ? owner : user;
        const tools::Result shown = tools::run("qpdf", {"--show-encryption", "--password=" + password, pdf});
        QCOMPARE(shown.exitCode, 0);
        const QString report = QString::fromUtf8(shown.out);
        // Revision 6 together with AESv3 is the 256-bit AES scheme of PDF 2.0.
        QVERIFY2(report.contains("R = 6\n"), qPrintable(report));
        QVERIFY2(report.contains("P = " + QString::number(expectedP) + "\n"), qPrintable(report));
        QVERIFY2(report.contains("file encryption method: AESv3"), qPrintable(report));
        QVERIFY2(report.contains("User password = " + user + "\n"), qPrintable(report));
        // Bit 4 is the right to copy. In the "all allowed" row the value -1 has every bit set, so
        // copying is allowed there as well.
        const bool mayCopy = permissions & (1 << 4);
        QVERIFY2(report.contains(QString("extract for any purpose: ") + (mayCopy ? "allowed" : "not allowed")),
                 qPrintable(report));

        // A user password locks the text; an owner password alone does not.
        const tools::Result locked = tools::run("pdftotext", {pdf, "-"});
        // No password is passed here. pdftotext then tries the empty user password, which opens
        // the file only when none was set.
        QCOMPARE(locked.exitCode == 0, user.isEmpty());
        // The option has to match the kind of password: -opw for the owner, -upw for the user.
        const tools::Result opened = tools::run("pdftotext", {user.isEmpty() ? "-opw" : "-upw", password, pdf, "-"});
        QCOMPARE(QString::fromUtf8(opened.out).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts),
                 QStringList({"A", "B", "C", "D", "E"}));
    }

    void overlongPasswordIsRefused()
    {
        fixtures::Document fixture = fixtures::labelled({"A"});
        fixture.userPassword = QString(64, QChar(0x015f)); // 128 bytes in UTF-8
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fixtures::build(fixture));
        // Both passwords are 64 characters long, so only a limit counted in UTF-8 bytes tells them
        // apart: 64 * 2 = 128 is refused, 63 * 2 + 1 = 127 still fits.
        fixture.userPassword = QString(63, QChar(0x015f)) + 'x'; // 127 bytes
        QVERIFY(!fixtures::build(fixture).isEmpty());
    }

    void geometry_data()
    {
        QTest::addColumn<QRectF>("media");
        QTest::addColumn<QRectF>("crop"); // null: no /CropBox
        QTest::addColumn<int>("rotation");
        QTest::newRow("A4 upright") << QRectF(0, 0, 595, 842) << QRectF() << 0;
        QTest::newRow("offset media and crop, rotated 90")
            << QRectF(100, 200, 595, 842) << QRectF(150, 250, 400, 600) << 90;
        // The media box is centred on (0, 0), but the crop box spans -300 to 100 and -100 to 200,
        // so its centre is (-100, 50). A label centred on the media box would miss the tolerance
        // below.
        QTest::newRow("negative origin, off-centre crop, rotated 270")
            << QRectF(-300, -400, 600, 800) << QRectF(-300, -100, 400, 300) << 270;
    }
    void geometry()
    {
        QFETCH(QRectF, media);
        QFETCH(QRectF, crop);
        QFETCH(int, rotation);
        fixtures::Document fixture = fixtures::labelled({"W"});
        fixture.pages[0].mediaBox = media;
        // A null rectangle leaves the page without a crop box. Viewers then fall back to the media
        // box, and the CropBox check below expects just that.
        if (!crop.isNull())
            fixture.pages[0].cropBox = crop;
        fixture.pages[0].rotation = rotation;
        const QString pdf = fixtures::write(fixture, file(QTest::currentDataTag()));

        QString message;
        QVERIFY2(tools::qpdfCheck(pdf, &message), qPrintable(message));
        const QString info = tools::pdfinfo(pdf, {"-box", "-f", "1", "-l", "1"});
        QCOMPARE(boxOf(info, "MediaBox"), corners(media));
        QCOMPARE(boxOf(info, "CropBox"), corners(crop.isNull() ? media : crop));
        QVERIFY2(info.contains(QRegularExpression("^Page +1 rot: +" + QString::number(rotation) + "$",
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));

        // The label has to land in the middle of what a viewer shows: render the
        // crop box at 1 px/pt and find the ink.
        const QString png = m_dir.filePath(QString(QTest::currentDataTag()) + "-render");
        // With -singlefile pdftoppm adds only ".png" to the given name and no page number, which
        // is the name loaded next.
        QCOMPARE(tools::run("pdftoppm", {"-r", "72", "-cropbox", "-gray", "-png", "-singlefile", pdf, png}).exitCode,
                 0);
        const QImage image = QImage(png + ".png").convertToFormat(QImage::Format_Grayscale8);
        const QSizeF visible = crop.isNull() ? media.size() : crop.size();
        // A quarter turn swaps the sides: a 400 x 600 crop box rotated by 90 renders as 600 x 400.
        // This also fails for an image that could not be loaded, since its size is empty.
        QCOMPARE(image.size(), (rotation % 180 ? visible.transposed() : visible).toSize());
        // Sums of the coordinates of dark pixels; divided by their number they give the centre of
        // the ink.
        double sx = 0, sy = 0;
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Rows of a QImage are padded to whole 32-bit words, so each row is fetched by itself.
            // In Grayscale8 one byte is one pixel.
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                if (row[x] < 128) {
                    sx += x;
                    sy += y;
                    ++ink;
                }
            }
        }
        // Has to come before the division by ink below, which would otherwise divide by zero on a
        // blank page.
        QVERIFY(ink > 100);
        QVERIFY2(qAbs(sx / ink - image.width() / 2.0) < 10 && qAbs(sy / ink - image.height() / 2.0) < 10,
                 qPrintable(QString("ink centre %1,%2 in %3x%4")
                                .arg(sx / ink)
                                .arg(sy / ink)
                                .arg(image.width())
                                .arg(image.height())));
    }

    void annotations_data()
    {
        QTest::addColumn<QString>("subtype");
        QTest::newRow("note") << "/Text";
        QTest::newRow("stamp") << "/Stamp";
        QTest::newRow("form field") << "/Widget";
        QTest::newRow("link") << "/Link";
    }
    void annotations()
    {
        QFETCH(QString, subtype);
        // On the middle page of three, so "first page" and "this page" differ.
        fixtures::Document fixture = fixtures::labelled({"A", "B", "C"});
        // The media box is read again through this reference after writing, so the page list must
        // not be resized in between.
        fixtures::Page& p = fixture.pages[1];
        p.mediaBox = QRectF(100, 200, 595, 842);
        // Exactly one of the four flags is true in a row, so the page must end up with exactly one
        // annotation.
        p.note = subtype == "/Text";
        p.stamp = subtype == "/Stamp";
        p.formField = subtype == "/Widget";
        p.linkToFirstPage = subtype == "/Link";
        const QString pdf = fixtures::write(fixture, file(QTest::currentDataTag()));
        QString message;
        QVERIFY2(tools::qpdfCheck(pdf, &message), qPrintable(message));

        const QpdfJson j = QpdfJson::load(pdf);
        QVERIFY(j.annots(0).isEmpty());
        QVERIFY(j.annots(2).isEmpty());
        const QStringList annots = j.annots(1);
        QCOMPARE(annots.size(), 1);
        const QJsonObject a = j.dict(annots[0]);
        QCOMPARE(a["/Type"].toString(), "/Annot");
        QCOMPARE(a["/Subtype"].toString(), subtype);
        // The annotation must point back to the page whose /Annots lists it.
        QCOMPARE(a["/P"].toString(), j.pageRef(1));
        // 4 is the Print flag alone: the annotation appears on paper and is not hidden.
        QCOMPARE(a["/F"].toInt(), 4);
        const QJsonArray rect = a["/Rect"].toArray();
        QCOMPARE(rect.size(), 4);
        // The rectangle must run from the lower left to the upper right corner, as the QRectF
        // built from it next needs a positive size.
        QVERIFY(rect[0].toDouble() < rect[2].toDouble() && rect[1].toDouble() < rect[3].toDouble());
        // The page starts at (100, 200), so a rectangle placed as if the origin were (0, 0) can
        // fall outside and be caught.
        QVERIFY(p.mediaBox.contains(
            QRectF(QPointF(rect[0].toDouble(), rect[1].toDouble()), QPointF(rect[2].toDouble(), rect[3].toDouble()))));

        if (subtype == "/Text") {
            // qpdf puts "u:" before text strings in its JSON; the note itself says "Not".
            QCOMPARE(a["/Contents"].toString(), "u:Not");
            // Larger y is higher up in PDF, so this asks for the upper left quarter, with the page
            // centre at (397.5, 621).
            QVERIFY(rect[0].toDouble() < p.mediaBox.center().x() && rect[1].toDouble() > p.mediaBox.center().y());
        }
        if (subtype == "/Stamp" || subtype == "/Widget") {
            // Streams are always indirect objects in PDF, so /N is a reference that can be looked
            // up in the object table.
            const QString normal = a["/AP"].toObject()["/N"].toString();
            QVERIFY2(j.isStream(normal), qPrintable(normal));
            QCOMPARE(j.dict(normal)["/Subtype"].toString(), "/Form");
            QCOMPARE(j.dict(normal)["/BBox"].toArray().size(), 4);
        }
        if (subtype == "/Widget") {
            QCOMPARE(a["/FT"].toString(), "/Tx");
            const QJsonArray fields = j.root["acroform"].toObject()["fields"].toArray();
            QCOMPARE(fields.size(), 1);
            QCOMPARE(fields[0].toObject()["fullname"].toString(), "alan");
            // Field and widget are one merged object, so the form must list the very object that
            // the page lists as its annotation.
            QCOMPARE(fields[0].toObject()["object"].toString(), annots[0]);
            QCOMPARE(fields[0].toObject()["pageposfrom1"].toInt(), 2);
        } else {
            QVERIFY(!j.root["acroform"].toObject()["hasacroform"].toBool());
        }
        if (subtype == "/Link") {
            // The destination is an explicit array that names the page object, so it must be the
            // reference of page 0 and not a page number.
            QCOMPARE(pdfStrings(a["/Dest"]), QStringList({j.pageRef(0), "/Fit"}));
            QCOMPARE(a["/Border"].toArray(), QJsonArray({0, 0, 0}));
        }
    }

    void bookmark_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("bookmark");
        QTest::newRow("none") << 3 << false;
        // With one page the last page is also the first.
        QTest::newRow("single page") << 1 << true;
        QTest::newRow("last of four") << 4 << true;
    }
    void bookmark()
    {
        QFETCH(int, pages);
        QFETCH(bool, bookmark);
        fixtures::Document fixture = fixtures::labelled(QStringList({"A", "B", "C", "D"}).mid(0, pages));
        fixture.bookmarkToLastPage = bookmark;
        const QString pdf = fixtures::write(fixture, file(QTest::currentDataTag()));
        QString message;
        QVERIFY2(tools::qpdfCheck(pdf, &message), qPrintable(message));

        const QJsonArray outlines = QpdfJson::load(pdf).root["outlines"].toArray();
        QCOMPARE(outlines.size(), bookmark ? 1 : 0);
        if (!bookmark)
            return;
        QCOMPARE(outlines[0].toObject()["title"].toString(), "Son");
        // Counted from 1, the position of the last page equals the number of pages.
        QCOMPARE(outlines[0].toObject()["destpageposfrom1"].toInt(), pages);
    }

    void imagePages_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("points");
        QTest::newRow("A4 at 150 dpi") << 150 << QSize(595, 842);
        QTest::newRow("landscape card at 300 dpi") << 300 << QSize(252, 144);
    }
    void imagePages()
    {
        QFETCH(int, dpi);
        QFETCH(QSize, points);
        const QImage first = fixtures::textImage({"Merhaba d\u00fcnya", "\u0130kinci sat\u0131r"}, dpi, points);
        // Points are 1/72 inch: 595 x 842 at 150 dpi gives 1239.6 x 1754.2, rounded to 1240 x
        // 1754.
        const QSize pixels(qRound(points.width() * dpi / 72.0), qRound(points.height() * dpi / 72.0));
        QCOMPARE(first.size(), pixels);
        // QImage keeps its resolution in dots per metre, and an inch is 0.0254 m: 150 dpi becomes
        // 5906.
        QCOMPARE(first.dotsPerMeterX(), qRound(dpi / 0.0254));
        // Black text one inch in from the top-left corner, two 14 pt lines
        // tall; white everywhere else.
        const QRect textArea(dpi, dpi, first.width() - dpi, 3 * 14 * dpi / 72);
        int dark = 0, darkOutside = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                if (qGray(first.pixel(x, y)) < 128) {
                    ++dark;
                    // The allowed area starts one inch in and is three 14 pt lines high, which
                    // leaves room for line spacing: 3 * 14 * 150 / 72 = 87 pixels at 150 dpi.
                    if (!textArea.contains(x, y))
                        ++darkOutside;
                }
        // Keeps an entirely white image from passing the check for stray pixels.
        QVERIFY(dark > 50);
        QCOMPARE(darkOutside, 0);

        // Half the size, so the two pages can be told apart. The rows give even pixel sizes; with
        // odd ones QSize would round up here while the integer division in the last checks rounds
        // down.
        QImage second(pixels / 2, QImage::Format_ARGB32);
        second.fill(Qt::transparent);
        const QString pdf = file(QTest::currentDataTag());
        QFile out(pdf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(fixtures::imagePdf({first, second}, dpi));
        // Closing writes out what is still buffered, before other processes read the file.
        out.close();

        QString message;
        QVERIFY2(tools::qpdfCheck(pdf, &message), qPrintable(message));
        // The pages are pictures of text, so no text may be extractable and no font may be listed.
        QVERIFY(tools::pdftotext(pdf).trimmed().isEmpty());
        const QStringList fonts = QString::fromUtf8(tools::run("pdffonts", {pdf}).out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(fonts.size(), 2); // the header lines only
        const QString info = tools::pdfinfo(pdf, {"-f", "1", "-l", "2"});
        // Page sizes follow from the rounded pixels, not from the points asked for: 1240 x 1754 at
        // 150 dpi gives 595.2 x 841.92 pts.
        const auto size = [](QSizeF s) { return QString("%1 x %2 pts").arg(s.width()).arg(s.height()); };
        QVERIFY2(info.contains(size(QSizeF(pixels) * 72.0 / dpi)), qPrintable(info));
        QVERIFY2(info.contains(size(QSizeF(pixels / 2) * 72.0 / dpi)), qPrintable(info));

        // pdfimages -list: page num type width height color ...
        const QStringList images =
            QString::fromUtf8(tools::run("pdfimages", {"-list", pdf}).out).split('\n', Qt::SkipEmptyParts).mid(2);
        // pdfimages lists a soft mask as a row of its own, so two rows also mean that the
        // transparent image carries none.
        QCOMPARE(images.size(), 2);
        const QStringList a = images[0].simplified().split(' ');
        const QStringList b = images[1].simplified().split(' ');
        // simplified() reduces the column padding to single spaces, so that the fields split
        // cleanly.
        QCOMPARE(a.mid(0, 6), QStringList({"1", "0", "image", QString::number(pixels.width()),
                                           QString::number(pixels.height()), "rgb"}));
        QCOMPARE(b.mid(3, 2), QStringList({QString::number(pixels.width() / 2), QString::number(pixels.height() / 2)}));
        QCOMPARE(b[0], "2");
    }

    void toolFailuresAreVisible()
    {
        // -1 stands for a program that could not be started, apart from any exit code of one that
        // ran.
        QCOMPARE(tools::run("kivora-no-such-program", {}).exitCode, -1);
        const QString missing = m_dir.filePath("missing.pdf");
        // Must be set up before the call that warns. QtTest also fails the test if the announced
        // message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^qpdf --qdf .*missing\\.pdf failed"));
        // A failure gives -1, so it cannot be mistaken for a count of 0.
        QCOMPARE(tools::grepCount(missing, "x"), -1);
        QString message;
        QVERIFY(!tools::qpdfCheck(missing, &message));
        QVERIFY(!message.isEmpty());
        // cat copies its input to its output, which shows that the third argument reaches the
        // program's standard input in full.
        QCOMPARE(tools::run("cat", {}, "piped\n").out, QByteArray("piped\n"));
    }
};

QTEST_MAIN(TestFixtures)
#include "tst_fixtures.moc"
