// Merge, split and page ranges.

#include "Operations/Assembly.h"
#include "Operations/Files.h"
#include "Operations/OpError.h"
#include "OpsTestSupport.h"
#include "Platform/RawPdf.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using PDFOps::OpError;
using PDFOps::PageGroup;
using rawpdf::ref;

// QTest::addColumn and QFETCH move values through Qt's metatype system, so this list type is
// declared here for the tables of page groups below to use it as a column.
Q_DECLARE_METATYPE(QList<PDFOps::PageGroup>)

namespace {

// The page labels pdftotext finds on each page, in order.
QStringList pageTexts(const QString& pdf)
{
    // pdftotext closes each page with a form feed, so "A\fB\f" splits into "A", "B" and an empty
    // piece. Exactly one such piece is dropped at the end: a blank last page still counts, since
    // "A\f\f" leaves "A" and "".
    QStringList pages = tools::pdftotext(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    // Line breaks and runs of blanks inside a page become single blanks, so that the tests can
    // compare a page with its bare label.
    for (QString& p : pages)
        p = p.simplified();
    return pages;
}

// Per page of a file, as qpdf sees it: annotation subtypes, link targets
// (page indexes) and the number of form fields.
struct Structure {
    // The two lists run in parallel, one entry per page in page order. Within a page they do not
    // line up: linkTargets holds entries for links alone, while subtypes lists every annotation,
    // so the second target need not belong to the second subtype.
    QList<QStringList> subtypes;
    QList<QList<int>> linkTargets;
    int fields = 0;

    // Builds the structure from qpdf's JSON instead of the project's own reader, so a mistake in
    // the engine cannot hide itself. Output that is not JSON gives an empty structure rather than
    // an error, which is why the tests compare the number of pages before they index into it.
    static Structure of(const QString& pdf)
    {
        const tools::Result r = tools::run("qpdf", {"--json=2", pdf});
        const QJsonObject root = QJsonDocument::fromJson(r.out).object();
        // In version 2 of qpdf's JSON the "qpdf" key holds an array: a header first, then the map
        // of all objects, keyed like "obj:12 0 R".
        const QJsonObject objects = root["qpdf"].toArray().at(1).toObject();
        // Resolves a value to its dictionary. A direct dictionary comes back as it is; a reference
        // such as "12 0 R" is looked up under "obj:12 0 R", where a stream keeps its dictionary
        // under "stream" and "dict", and any other object keeps it under "value".
        auto dict = [&](const QJsonValue& v) {
            if (v.isObject())
                return v.toObject();
            const QJsonObject o = objects["obj:" + v.toString()].toObject();
            return o.contains("stream") ? o["stream"].toObject()["dict"].toObject() : o["value"].toObject();
        };
        // All page references are gathered before any page is examined, because a link may point
        // to a page that comes later and its index must already be known.
        QStringList pageRefs;
        for (const QJsonValue& p : root["pages"].toArray())
            pageRefs << p.toObject()["object"].toString();
        Structure s;
        for (const QString& page : pageRefs) {
            QStringList types;
            QList<int> targets;
            for (const QJsonValue& a : dict(page)["/Annots"].toArray()) {
                const QJsonObject annot = dict(a);
                types << annot["/Subtype"].toString();
                if (annot["/Subtype"].toString() == "/Link") {
                    // Only an explicit destination array is followed, through its first element,
                    // the page reference. Both a missing destination and a reference to something
                    // outside this file's page list end up as -1, so a link that lost its page in
                    // a merge shows up as -1.
                    const QJsonArray d = annot["/Dest"].toArray();
                    targets << (d.isEmpty() ? -1 : int(pageRefs.indexOf(d.at(0).toString())));
                }
            }
            s.subtypes << types;
            s.linkTargets << targets;
        }
        s.fields = int(root["acroform"].toObject()["fields"].toArray().size());
        return s;
    }
};

// A PDF with no page at all.
QByteArray noPages()
{
    rawpdf::Builder b;
    // The catalog takes its number first and gets its body once the page tree it has to name has a
    // number too.
    const int catalog = b.reserve();
    const int pages = b.add("<< /Type /Pages /Kids [] /Count 0 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
    return b.build(catalog);
}

// `count` pages, each with its label "SAYFA-007" and a picture of its own
// made of `imageBytes` bytes of noise (which no compression shrinks).
QByteArray picturePages(int count, int side)
{
    rawpdf::Builder b;
    const int catalog = b.reserve();
    // The page tree is reserved up front because each page names it as /Parent, while its own
    // /Kids list is complete only after the loop.
    const int pages = b.reserve();
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    QByteArray kids;
    // The fixed seed makes each run build the same file. One generator serves all pages, so every
    // page gets different noise and no two pictures of one file can be folded into a single
    // object.
    QRandomGenerator rng(4711);
    // Three bytes a pixel: a side of 100 gives 30,000 bytes and a side of 580 gives 1,009,200. The
    // size limits in the split and merge tests are worked out from these two numbers.
    QByteArray noise(qsizetype(side) * side * 3, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        // Fills whole 32-bit words only. Both sides in use give a byte count divisible by four
        // (7,500 and 252,300 words), so no uninitialised byte remains; another side should keep to
        // that.
        rng.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        const int image = b.stream("/Type /XObject /Subtype /Image /Width " + QByteArray::number(side) + " /Height " +
                                       QByteArray::number(side) + " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                                   noise);
        const int content =
            b.stream("", rawpdf::pageContent("SAYFA-" + QByteArray::number(i + 1).rightJustified(3, '0'), true));
        const int page =
            b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 595 842] /Resources << /Font << /F1 " +
                  ref(font) + " >> /XObject << /Im " + ref(image) + " >> >> /Contents " + ref(content) + " >>");
        kids += ref(page) + " ";
    }
    b.set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(count) + " >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
    return b.build(catalog);
}

// Takes the page number counted from 1 and must pad it the same way as picturePages(), whose pages
// the split and merge tests look up by this text.
QString label(int n) { return QStringLiteral("SAYFA-%1").arg(n, 3, 10, QLatin1Char('0')); }

} // namespace

// One temporary folder serves all the tests of this class and goes with the object. Tests take
// numbered names from fresh() and freshFolder(), and fixed ones from path() where the name itself
// is part of what they check, as in error payloads.
class TestAssembly : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by fresh() and freshFolder() and raised before each use, so no two calls return the
    // same name and no test meets the files of an earlier one.
    int m_serial = 0;
    QString path(const QString& name) { return m_dir.filePath(name); }
    QString fresh(const QString& ext = "pdf")
    {
        // Makes up a path and creates nothing. Tests that check that a failed merge left no output
        // depend on this.
        return m_dir.filePath(QStringLiteral("f%1.%2").arg(++m_serial).arg(ext));
    }
    QString freshFolder() { return m_dir.filePath(QStringLiteral("klasor-%1").arg(++m_serial)); }
    QString labelled(const QStringList& labels) { return fixtures::write(fixtures::labelled(labels), fresh()); }

private slots:
    // Qt Test runs this before the other slots and skips them all when it fails, so the tests need
    // not check the folder again.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // --- page ranges ---

    void parseRanges_data()
    {
        // Page numbers in the text count from 1 and the expected groups hold indexes from 0: "1-3,
        // 5" becomes {0, 1, 2} and {4}. A row with no groups expects a BadRange error, and "bad"
        // is then the text the error has to quote.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<PageGroup>>("groups");
        QTest::addColumn<QString>("bad"); // the payload when it fails
        using G = QList<PageGroup>;
        const QString ok;
        QTest::newRow("example") << "1-3, 5, 8-10" << 12 << G{{0, 1, 2}, {4}, {7, 8, 9}} << ok;
        // The same text fails on nine pages because 10 lies beyond the end. A written end is not
        // cut down to the last page; only an open one, as in "8-", runs to wherever the document
        // stops.
        QTest::newRow("example, 9 pages") << "1-3, 5, 8-10" << 9 << G{} << "8-10";
        QTest::newRow("open end") << "8-" << 12 << G{{7, 8, 9, 10, 11}} << ok;
        QTest::newRow("open start") << "-2" << 12 << G{{0, 1}} << ok;
        QTest::newRow("lone dash") << "-" << 4 << G{{0, 1, 2, 3}} << ok;
        QTest::newRow("semicolon and blanks") << " 2 ; 4 " << 12 << G{{1}, {3}} << ok;
        QTest::newRow("blanks inside") << " 1 - 3 ,5" << 12 << G{{0, 1, 2}, {4}} << ok;
        // The blanks around numbers include the no-break space and the em space, which come along
        // when text is pasted from other programs.
        QTest::newRow("tab and no-break space") << "\t5\t,\u00A06\u2003" << 12 << G{{4}, {5}} << ok;
        QTest::newRow("plus sign") << "+3-+4" << 12 << G{{2, 3}} << ok;
        QTest::newRow("overlap kept") << "1-3, 2" << 12 << G{{0, 1, 2}, {1}} << ok;
        QTest::newRow("repeats kept") << "2,2" << 3 << G{{1}, {1}} << ok;
        // Empty parts between separators are skipped as long as one real part remains. With none
        // left, as in the rows "empty" to "blanks only" below, the input fails and the payload is
        // the whole text, blanks included, since there is no single part to quote.
        QTest::newRow("empty parts") << ",,1;;,2," << 3 << G{{0}, {1}} << ok;
        QTest::newRow("last page") << "12" << 12 << G{{11}} << ok;
        QTest::newRow("leading zeros") << "007" << 12 << G{{6}} << ok;
        QTest::newRow("empty") << "" << 5 << G{} << "";
        QTest::newRow("separators only") << ",;," << 5 << G{} << ",;,";
        QTest::newRow("blanks only") << " ,  ; " << 5 << G{} << " ,  ; ";
        QTest::newRow("zero") << "0" << 5 << G{} << "0";
        QTest::newRow("zero in a range") << "0-2" << 5 << G{} << "0-2";
        QTest::newRow("reversed") << "3-1" << 5 << G{} << "3-1";
        QTest::newRow("three pieces") << "1-2-3" << 5 << G{} << "1-2-3";
        QTest::newRow("double dash") << "1--3" << 5 << G{} << "1--3";
        QTest::newRow("letter") << "a" << 5 << G{} << "a";
        QTest::newRow("letter after good parts") << "1, 2 , x " << 5 << G{} << "x";
        QTest::newRow("en dash") << "1–3" << 5 << G{} << "1–3";
        QTest::newRow("beyond the end") << "6" << 5 << G{} << "6";
        QTest::newRow("open end beyond") << "6-" << 5 << G{} << "6-";
        QTest::newRow("empty end of -0") << "-0" << 5 << G{} << "-0";
        QTest::newRow("overflow") << "99999999999999999999" << 5 << G{} << "99999999999999999999";
        // 4294967297 is 2^32 + 1. Cut to 32 bits it would turn into 1 and the text would pass as
        // the valid range 1-1, so this row fails if the parser ever narrows a number without
        // checking it.
        QTest::newRow("overflow end") << "1-4294967297" << 5 << G{} << "1-4294967297";
        QTest::newRow("blank inside a number") << "1 2" << 15 << G{} << "1 2";
        // The next rows use characters that resemble valid input: a Unicode minus sign, a
        // full-width one and an Arabic three. Only the ASCII digits and the plain hyphen count, so
        // a parser built on a general Unicode digit test would wrongly accept some of them.
        QTest::newRow("minus sign number") << "−2" << 5 << G{} << "−2";
        QTest::newRow("full-width digit") << "１" << 5 << G{} << "１";
        QTest::newRow("arabic digit") << "٣" << 5 << G{} << "٣";
        QTest::newRow("decimal") << "1.5" << 5 << G{} << "1.5";
        QTest::newRow("no pages") << "1" << 0 << G{} << "1";
        QTest::newRow("dash, no pages") << "-" << 0 << G{} << "-";
        QTest::newRow("trimmed payload") << "  3-1  " << 5 << G{} << "3-1";
    }
    void parseRanges()
    {
        QFETCH(QString, text);
        QFETCH(int, pages);
        QFETCH(QList<PageGroup>, groups);
        QFETCH(QString, bad);
        // No row expects success with an empty result, so an empty list can stand for failure.
        // codeOf() throws when parseRanges() throws nothing, which fails the row as well.
        if (groups.isEmpty()) {
            QString payload, message;
            QCOMPARE(codeOf([&] { PDFOps::parseRanges(text, pages); }, &payload, &message), OpError::Code::BadRange);
            QCOMPARE(payload, bad);
            QCOMPARE(message, QStringLiteral("Sayfa aralığı anlaşılamadı: “%1”. Örnek: 1-3, 5, 8-10").arg(bad));
        } else {
            QCOMPARE(PDFOps::parseRanges(text, pages), groups);
        }
    }

    void chunks_data()
    {
        QTest::addColumn<int>("every");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<PageGroup>>("groups");
        using G = QList<PageGroup>;
        QTest::newRow("3 of 7") << 3 << 7 << G{{0, 1, 2}, {3, 4, 5}, {6}};
        // A step below 1 is treated as 1, here and in the next row, so the result is one group per
        // page and the splitting cannot stand still.
        QTest::newRow("0 of 2") << 0 << 2 << G{{0}, {1}};
        QTest::newRow("-4 of 2") << -4 << 2 << G{{0}, {1}};
        QTest::newRow("1 of 3") << 1 << 3 << G{{0}, {1}, {2}};
        QTest::newRow("2 of 4") << 2 << 4 << G{{0, 1}, {2, 3}};
        QTest::newRow("10 of 3") << 10 << 3 << G{{0, 1, 2}};
        // No pages means no groups and no error, unlike parseRanges(), which refuses a document
        // without pages.
        QTest::newRow("5 of 0") << 5 << 0 << G{};
        QTest::newRow("5 of -1") << 5 << -1 << G{};
        // Adding this step to any page index above 0 overflows an int, so the end of a group has
        // to be worked out without that sum.
        QTest::newRow("huge step") << INT_MAX << 3 << G{{0, 1, 2}};
    }
    void chunks()
    {
        QFETCH(int, every);
        QFETCH(int, pages);
        QFETCH(QList<PageGroup>, groups);
        QCOMPARE(PDFOps::chunks(every, pages), groups);
    }

    // --- split ---

    void splitNamesAndRunAgain()
    {
        auto doc = PDFOps::load(labelled({"A", "B", "C", "D"}));
        // Neither of the two nested folders exists yet, so split() has to create the whole path,
        // non-ASCII names included.
        const QString folder = freshFolder() + "/iç/içe";
        const QList<PageGroup> groups{{0, 1, 2}, {3}};
        const QStringList first = PDFOps::split(*doc, "Belge", groups, folder);
        // The name carries the first and last page of the group, counted from 1, and a group of
        // one page carries just that number.
        QCOMPARE(first, (QStringList{folder + "/Belge (1-3).pdf", folder + "/Belge (4).pdf"}));
        QCOMPARE(pageTexts(first[0]), (QStringList{"A", "B", "C"}));
        QCOMPARE(pageTexts(first[1]), (QStringList{"D"}));
        for (const QString& f : first)
            QVERIFY(tools::qpdfCheck(f));
        const QByteArray before = tools::readFile(first[0]);
        const QStringList again = PDFOps::split(*doc, "Belge", groups, folder);
        // A second run must not overwrite the first: a number goes in before the extension, and
        // the bytes of the earlier file are compared to prove that it was left alone.
        QCOMPARE(again, (QStringList{folder + "/Belge (1-3) 2.pdf", folder + "/Belge (4) 2.pdf"}));
        QCOMPARE(tools::readFile(first[0]), before);
        // Two runs of two groups make four files. Hidden files are listed as well, so a forgotten
        // temporary file would raise the count.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4);
    }

    void splitGroups_data()
    {
        QTest::addColumn<QList<PageGroup>>("groups");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QStringList>>("texts");
        using G = QList<PageGroup>;
        QTest::newRow("every page") << G{{0}, {1}, {2}} << QStringList{"P (1).pdf", "P (2).pdf", "P (3).pdf"}
                                    << QList<QStringList>{{"A"}, {"B"}, {"C"}};
        // The order inside a group is kept in the pages and in the name: indexes 2 and 0 give the
        // pages C and A and the name "3-1".
        QTest::newRow("group order kept") << G{{2, 0}} << QStringList{"P (3-1).pdf"} << QList<QStringList>{{"C", "A"}};
        // The document has three pages. In {1, 7} only index 1 exists, so the file holds B alone,
        // yet its name still comes from the group as asked for: 2-8. The groups {9} and {} have no
        // page to give and produce no file.
        QTest::newRow("missing pages skipped")
            << G{{1, 7}, {9}, {}, {2}} << QStringList{"P (2-8).pdf", "P (3).pdf"} << QList<QStringList>{{"B"}, {"C"}};
        QTest::newRow("same group twice") << G{{0, 1}, {0, 1}} << QStringList{"P (1-2).pdf", "P (1-2) 2.pdf"}
                                          << QList<QStringList>{{"A", "B"}, {"A", "B"}};
        QTest::newRow("no group") << G{} << QStringList{} << QList<QStringList>{};
    }
    void splitGroups()
    {
        QFETCH(QList<PageGroup>, groups);
        QFETCH(QStringList, names);
        QFETCH(QList<QStringList>, texts);
        auto doc = PDFOps::load(labelled({"A", "B", "C"}));
        const QString folder = freshFolder();
        const QStringList files = PDFOps::split(*doc, "P", groups, folder);
        QStringList got;
        for (const QString& f : files)
            got << QFileInfo(f).fileName();
        // Comparing the names first also fixes the number of files, so the loop below cannot run
        // past the end of the expected texts.
        QCOMPARE(got, names);
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(pageTexts(files[i]), texts[i]);
        // The folder is there even for the row without groups, where no file is written into it.
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(doc->pageCount(), 3);
    }

    void splitIntoAFile()
    {
        auto doc = PDFOps::load(labelled({"A"}));
        // The blocker is an ordinary file, so no folder can be made beneath it, whoever runs the
        // test. This failure arrives as a FileError; an exception of another type would leave the
        // try block and fail the test.
        const QString blocker = fresh("txt");
        QVERIFY(tools::writeFile(blocker, "x"));
        try {
            PDFOps::split(*doc, "P", {{0}}, blocker + "/alt");
            QFAIL("no error");
        } catch (const PDFOps::FileError& e) {
            QVERIFY(!e.description().isEmpty());
        }
    }

    // A part that cannot be written (the disk is full) ends the split with
    // the write error naming it; the parts written before it stay whole,
    // and nothing half written is left.
    void splitFailingHalfWayKeepsEarlierParts()
    {
        // About 30 KB of picture a page.
        auto doc = PDFOps::load(rawpdf::save(picturePages(3, 100), fresh()));
        const QString folder = freshFolder();
        QVERIFY(QDir().mkpath(folder));
        QString payload;
        {
            // The limit is 61,440 bytes. The first part, with one 30,000-byte picture, fits; the
            // second, with three, does not; the third would fit but must not be tried. The source
            // itself is beyond the limit and is therefore written before it. The block ends the
            // limit before the results are examined, even when a check returns early.
            FileSizeLimit limit(60 * 1024);
            QVERIFY(limit.ok());
            QCOMPARE(codeOf(
                         [&] {
                             PDFOps::split(*doc, "Parça", {{0}, {0, 1, 2}, {1}}, folder);
                         },
                         &payload),
                     OpError::Code::Write);
        }
        QCOMPARE(payload, QString("Parça (1-3).pdf"));
        // The list is exact: no half-written second part, no hidden temporary file, and no "Parça
        // (2).pdf", which would mean that the split went on after the error.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Parça (1).pdf"});
        const QString first = QDir(folder).filePath("Parça (1).pdf");
        QString msg;
        QVERIFY2(tools::qpdfCheck(first, &msg), qPrintable(msg));
        QCOMPARE(pageTexts(first), QStringList{label(1)});
    }

    // A split file holds what its pages need and nothing of the other
    // pages: a hundred pages with a picture of about 1 MB each give single
    // pages of about a hundredth of the source.
    void splitFilesHoldOnlyTheirPages()
    {
        const QString source = rawpdf::save(picturePages(100, 580), fresh());
        const qint64 sourceSize = QFileInfo(source).size();
        // A hundred pictures of 1,009,200 bytes make 100,920,000. The check makes sure that the
        // fixture was stored uncompressed, since the limits below are fractions of its size.
        QVERIFY(sourceSize > 100'000'000);
        auto doc = PDFOps::load(source);
        QCOMPARE(doc->pageCount(), 100);
        const QString folder = freshFolder();
        const QStringList files = PDFOps::split(*doc, "Parça", PDFOps::chunks(1, 100), folder);
        QCOMPARE(files.size(), 100);
        qint64 largest = 0;
        for (int i = 0; i < 100; ++i) {
            const qint64 size = QFileInfo(files[i]).size();
            largest = std::max(largest, size);
            // A page may take a hundredth of the source plus ten per cent for its own structure.
            // Together with the lower bound of 1,000,000 bytes this shows that a file holds its
            // own picture and no second one.
            QVERIFY2(size < sourceSize / 100 * 11 / 10, qPrintable(QStringLiteral("%1: %2").arg(i).arg(size)));
            QVERIFY(size > 1'000'000);
            QString msg;
            QVERIFY2(tools::qpdfCheck(files[i], &msg), qPrintable(msg));
            QCOMPARE(pageTexts(files[i]), QStringList{label(i + 1)});
            // pdfimages prints two header lines and then one line per image, so three line ends
            // mean exactly one picture. Pages 1, 26, 51 and 76 are examined this way.
            if (i % 25 == 0)
                QCOMPARE(tools::run("pdfimages", {"-list", files[i]}).out.count('\n'), 2 + 1);
        }
        qInfo("source %lld bytes, largest single page %lld bytes (%.2f %%)", sourceSize, largest,
              100.0 * double(largest) / double(sourceSize));
        // Two pages out of the hundred: about two hundredths.
        const QStringList two = PDFOps::split(*doc, "İki", {{40, 41}}, folder);
        QCOMPARE(two.size(), 1);
        QVERIFY(QFileInfo(two[0]).size() < sourceSize / 100 * 2 * 11 / 10);
        QCOMPARE(pageTexts(two[0]), (QStringList{label(41), label(42)}));
    }

    // --- merge ---

    void mergeImageAndPdfInOrder()
    {
        const QString png = fresh("png");
        QImage img(300, 150, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QVERIFY(img.save(png));
        const QString pdf = labelled({"A", "B"});
        const QString out = fresh();
        PDFOps::merge({png, pdf}, out);
        QVERIFY(tools::qpdfCheck(out));
        const QList<QSizeF> sizes = tools::pageSizes(out);
        QCOMPARE(sizes.size(), 3);
        // 300 by 150 pixels become 144 by 72 points, which is 0.48 points a pixel or 150 pixels an
        // inch.
        QCOMPARE(sizes[0], QSizeF(144, 72));
        QCOMPARE(sizes[1], QSizeF(595, 842));
        QCOMPARE(pageTexts(out), (QStringList{"", "A", "B"}));
        // Upper-case extension, unknown extension holding a PDF.
        const QString jpg = fresh("JPG");
        QVERIFY(img.save(jpg, "jpeg"));
        // Neither the case nor the meaning of an extension may decide how an input is read: "JPG"
        // is still a picture, and this copy with an unknown ending is still a PDF.
        const QString odd = fresh("veri");
        QVERIFY(QFile::copy(pdf, odd));
        const QString out2 = fresh();
        PDFOps::merge({pdf, jpg, odd}, out2);
        QCOMPARE(pageTexts(out2), (QStringList{"A", "B", "", "A", "B"}));
    }

    void mergeKeepsAnnotationsAndFields()
    {
        fixtures::Document a = fixtures::labelled({"A1", "A2", "A3"});
        a.pages[0].note = a.pages[0].stamp = a.pages[0].formField = true;
        a.pages[2].linkToFirstPage = true;
        a.pages[1].formField = true;
        a.bookmarkToLastPage = true;
        fixtures::Document b = fixtures::labelled({"B1", "B2"});
        b.pages[1].formField = b.pages[1].linkToFirstPage = b.pages[1].note = true;
        // The two files have 3 and 2 pages, so B's pages land at indexes 3 and 4 of the result.
        // B's link sits on its second page, index 4, and must now lead to index 3; an index
        // carried over unchanged would lead to A's first page.
        const QString fa = fixtures::write(a, fresh()), fb = fixtures::write(b, fresh());
        const QString out = fresh();
        PDFOps::merge({fa, fb}, out);
        QString msg;
        QVERIFY2(tools::qpdfCheck(out, &msg), qPrintable(msg));
        const Structure s = Structure::of(out);
        QCOMPARE(s.subtypes.size(), 5);
        QCOMPARE(s.subtypes[0], (QStringList{"/Text", "/Stamp", "/Widget"}));
        QCOMPARE(s.subtypes[1], QStringList{"/Widget"});
        QCOMPARE(s.linkTargets[2], QList<int>{0});
        QCOMPARE(s.linkTargets[4], QList<int>{3}); // B's first page, not A's
        // Two fields from A and one from B.
        QCOMPARE(s.fields, 3);
        QCOMPARE(pageTexts(out), (QStringList{"A1", "A2", "A3", "B1", "B2"}));
    }

    void mergeAFileWithItselfTwice()
    {
        fixtures::Document a = fixtures::labelled({"X", "Y"});
        a.pages[0].formField = a.pages[0].note = true;
        a.pages[1].linkToFirstPage = true;
        const QString fa = fixtures::write(a, fresh());
        const QString out = fresh();
        // The same path three times must count as three separate inputs. Each copy's link has to
        // stay within its own copy, so the pages 1, 3 and 5 point to 0, 2 and 4, and the single
        // field appears three times.
        PDFOps::merge({fa, fa, fa}, out);
        QVERIFY(tools::qpdfCheck(out));
        const Structure s = Structure::of(out);
        QCOMPARE(s.subtypes.size(), 6);
        QCOMPARE(s.linkTargets[1], QList<int>{0});
        QCOMPARE(s.linkTargets[3], QList<int>{2});
        QCOMPARE(s.linkTargets[5], QList<int>{4});
        QCOMPARE(s.fields, 3);
        QCOMPARE(pageTexts(out), (QStringList{"X", "Y", "X", "Y", "X", "Y"}));
    }

    void mergeLockedInputs()
    {
        fixtures::Document fixture = fixtures::labelled({"Gizli"});
        fixture.userPassword = QStringLiteral("açıl");
        const QString locked = fixtures::write(fixture, path("Kilitli Belge.pdf"));
        const QString plain = labelled({"Acik"});
        const QString out = fresh();
        QString payload, message;
        QCOMPARE(codeOf([&] { PDFOps::merge({plain, locked}, out); }, &payload, &message), OpError::Code::Locked);
        QCOMPARE(payload, QStringLiteral("Kilitli Belge.pdf"));
        QCOMPARE(message, QStringLiteral("“Kilitli Belge.pdf” parolalı. Önce parolasını kaldır ya da belgeyi açıp "
                                         "parolayı gir."));
        // The refusal comes before any output exists, although the unlocked file stands first in
        // the list.
        QVERIFY(!QFile::exists(out));
        // A password for another file does not count.
        QCOMPARE(codeOf([&] { PDFOps::merge({plain, locked}, out, {{plain, "açıl"}}); }), OpError::Code::Locked);
        QCOMPARE(codeOf([&] {
                     PDFOps::merge({plain, locked}, out, {{locked, "yanlış"}});
                 }),
                 OpError::Code::WrongPassword);
        QVERIFY(!QFile::exists(out));
        // A password given for a file that needs none is ignored and does not count as wrong.
        PDFOps::merge({plain, locked}, out, {{locked, "açıl"}, {plain, "yok sayılır"}});
        QCOMPARE(pageTexts(out), (QStringList{"Acik", "Gizli"}));
        // The result has no password.
        QVERIFY(tools::pdfinfo(out).contains(QRegularExpression("Encrypted: +no")));
        // The map may name the file another way.
        const QString out2 = fresh();
        // The key contains "./", so it differs from the input path as text while naming the same
        // file. Passwords must be matched by file and not by spelling.
        PDFOps::merge({locked}, out2, {{QDir(m_dir.path()).filePath("./Kilitli Belge.pdf"), "açıl"}});
        QCOMPARE(pageTexts(out2), QStringList{"Gizli"});
    }

    void mergeErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        QTest::newRow("text as PDF") << "bozuk.pdf" << QByteArray("%PDF-1.7 değil\n") << int(OpError::Code::Open);
        QTest::newRow("text, other name") << "notlar.txt" << QByteArray("yazı\n") << int(OpError::Code::Open);
        QTest::newRow("broken picture") << "resim.png" << QByteArray("\x89PNG\r\n", 6) << int(OpError::Code::Open);
        QTest::newRow("missing file") << "yok.pdf" << QByteArray() << int(OpError::Code::Open);
    }
    void mergeErrors()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        const QString bad = path(name);
        // The row is recognised by its tag, so renaming "missing file" in the table means changing
        // it here as well.
        if (QByteArray(QTest::currentDataTag()) != "missing file")
            QVERIFY(tools::writeFile(bad, bytes));
        const QString good = labelled({"A"});
        // An existing result stays as it was.
        const QString out = fresh();
        QVERIFY(tools::writeFile(out, "önceki"));
        QString payload;
        // The faulty input stands between two good ones, so the merge has already met a usable
        // file when it fails. The old output must survive even then, which rules out writing to it
        // before every input has been read.
        QCOMPARE(int(codeOf([&] { PDFOps::merge({good, bad, good}, out); }, &payload)), code);
        QCOMPARE(payload, name);
        QCOMPARE(tools::readFile(out), QByteArray("önceki"));
    }

    void mergeOnlyEmptyFiles()
    {
        const QString e1 = rawpdf::save(noPages(), fresh()), e2 = rawpdf::save(noPages(), fresh());
        const QString out = fresh();
        QString message;
        QCOMPARE(codeOf([&] { PDFOps::merge({e1, e2}, out); }, nullptr, &message), OpError::Code::Empty);
        QCOMPARE(message, QStringLiteral("İşlenecek sayfa yok."));
        // An empty list of inputs ends in the same error as inputs without a page.
        QCOMPARE(codeOf([&] { PDFOps::merge({}, out); }), OpError::Code::Empty);
        QVERIFY(!QFile::exists(out));
        // Empty files among others are simply nothing.
        PDFOps::merge({e1, labelled({"A"}), e2}, out);
        QCOMPARE(pageTexts(out), QStringList{"A"});
    }

    void mergeLargeInputStaysSmall()
    {
        // Merging copies what the pages need, once per input, and the
        // written file holds equal pictures once: a ten-page file of 1 MB
        // pictures merged with itself is hardly larger than the file.
        const QString source = rawpdf::save(picturePages(10, 580), fresh());
        const QString out = fresh();
        PDFOps::merge({source, source}, out);
        const qint64 in = QFileInfo(source).size(), got = QFileInfo(out).size();
        // The source is about 10 MB, so storing the pictures twice would give 20 MB and miss the
        // limit of 1.1 times by far. The lower bound of 0.9 times catches the opposite mistake,
        // pictures lost on the way.
        QVERIFY2(got < in * 11 / 10, qPrintable(QStringLiteral("%1 vs %2").arg(got).arg(in)));
        QVERIFY(got > in * 9 / 10);
        QStringList expected;
        for (int round = 0; round < 2; ++round)
            for (int i = 1; i <= 10; ++i)
                expected << label(i);
        QCOMPARE(pageTexts(out), expected);
        QVERIFY(tools::qpdfCheck(out));
    }
};

QTEST_MAIN(TestAssembly)
#include "tst_assembly.moc"
