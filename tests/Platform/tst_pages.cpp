// Pages as objects with an identity: moved, taken out and put back (undo),
// made free-standing, copied and replaced. What the layer writes is judged
// by qpdf and poppler.

#include "LayerSupport.h"
#include "Platform/Pdf/Pdf.h"
#include "support/Fixtures.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include <thread>

namespace {

// Splits on runs of white space. SkipEmptyParts drops the empty pieces that leading or trailing
// breaks would give, so blank text yields an empty list.
QStringList words(const QString& s) { return s.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); }

// The first word starting with "Icerik" on each page, in page order. A page without one adds an
// empty string, because value(0) on an empty list returns a default value, so entry i belongs to
// page i.
QStringList labelsOf(const PdfDocument& doc)
{
    QStringList out;
    for (const auto& p : doc.pages())
        out << words(p->text()).filter(QRegularExpression("^Icerik")).value(0);
    return out;
}

// pdftotext's words per page of a written file.
QStringList popplerLabels(const QString& pdf, int pages)
{
    QStringList out;
    // pdftotext counts pages from 1, hence the inclusive range. The filter is the same as in
    // labelsOf, so the lists read from memory and from a file can be compared with the same
    // expected labels.
    for (int i = 1; i <= pages; ++i)
        out << words(tools::pdftotext(pdf, i, i)).filter(QRegularExpression("^Icerik")).value(0);
    return out;
}

// Writes the document into `dir` and has qpdf check the result. Returns the path only when both
// steps succeed; otherwise it logs the reason and returns an empty string, so callers test
// isEmpty() before they read the file. The name becomes the file name, so rows of a data-driven
// test add something of their own to it.
QString writeChecked(const PdfDocument& doc, const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name + ".pdf");
    QString error;
    if (!doc.write(path, {}, &error)) {
        qWarning("write failed: %s", qPrintable(error));
        return {};
    }
    QString message;
    if (!tools::qpdfCheck(path, &message)) {
        qWarning("qpdf --check %s: %s", qPrintable(path), qPrintable(message));
        return {};
    }
    return path;
}

// 1-based page number that a destination array [ref ...] of the JSON points at.
int pageNumberOf(const layer::QpdfJson& j, const QString& ref)
{
    const QJsonArray pages = j.pages();
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i].toObject()["object"].toString() == ref)
            return i + 1;
    // Real pages count from 1, so 0 is free to mean that the reference names no page of the
    // written tree.
    return 0;
}

// Every link on `pageIndex` with its destination's 1-based page number.
QList<int> linkTargets(const layer::QpdfJson& j, int pageIndex)
{
    // Gets one entry per link in annotation order; notes, fields and stamps are passed over.
    // Comparing with a one-element list therefore checks the number of links as well as their
    // target.
    QList<int> out;
    for (const auto& r : j.dict(j.pageRef(pageIndex))["/Annots"].toArray()) {
        const QJsonObject a = j.dict(r.toString());
        if (a["/Subtype"].toString() != "/Link")
            continue;
        // A link can name its target directly in /Dest or through an action's /D. A missing key
        // reads as an empty array, which leads on to the second form.
        QJsonArray dest = a["/Dest"].toArray();
        if (dest.isEmpty())
            dest = a["/A"].toObject()["/D"].toArray();
        // 0 covers both a link without a destination array and one whose array points at a page
        // outside the tree.
        out << (dest.isEmpty() ? 0 : pageNumberOf(j, dest.at(0).toString()));
    }
    return out;
}

// Gives each page a text made from its label: "A" becomes "IcerikA", the word that labelsOf and
// popplerLabels look for. Tests that need other content overwrite `text` afterwards.
fixtures::Document fixture(const QStringList& labels)
{
    fixtures::Document s = fixtures::labelled(labels);
    for (auto& p : s.pages)
        p.text = "Icerik" + p.label;
    return s;
}

} // namespace

// Each test builds its own documents; only the temporary directory is shared, so files written
// there need distinct names. Qt Test pairs a slot ending in _data with the slot of the same name
// and runs the latter once per row.
class TestPages : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Qt Test calls this before the other tests and runs none of them if it fails, so they can
    // rely on the directory being there.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Follows page objects through exchanges, removal and insertion. The list `p` keeps the
    // opening order A B C D E, so a comparison with p[n] checks which object sits at a position,
    // not merely which text.
    void moveAround()
    {
        auto doc = PdfDocument::open(fixtures::build(fixture({"A", "B", "C", "D", "E"})));
        QVERIFY(doc);
        const auto p = doc->pages();
        QCOMPARE(p.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(doc->page(i), p[i]);
            QCOMPARE(p[i]->index(), i);
            QCOMPARE(p[i]->document(), doc);
        }
        // Five pages make 0 to 4 the valid indexes; one step past either end gives a null page.
        QVERIFY(!doc->page(5));
        QVERIFY(!doc->page(-1));

        doc->exchangePages(4, 0);
        QCOMPARE(labelsOf(*doc), QStringList({"IcerikE", "IcerikB", "IcerikC", "IcerikD", "IcerikA"}));
        QCOMPARE(doc->page(0), p[4]);
        QCOMPARE(doc->page(4), p[0]);
        // E B C D A becomes E C B D A.
        doc->exchangePages(1, 2);
        QCOMPARE(doc->page(1), p[2]);
        QCOMPARE(doc->page(2), p[1]);
        // Exchanging a page with itself, or with an index past the end, must change nothing. The
        // label check further down would also show a stray move.
        doc->exchangePages(3, 3);
        doc->exchangePages(3, 7);
        QCOMPARE(doc->pageCount(), 5);

        // Index 1 now holds C, which was third when the document was opened, hence p[2]. Left
        // behind are E B D A.
        auto removed = doc->removePage(1);
        QCOMPARE(removed, p[2]);
        QVERIFY(!removed->document());
        QCOMPARE(removed->index(), -1);
        QCOMPARE(doc->indexOf(removed.get()), -1);
        QCOMPARE(doc->pageCount(), 4);
        // With four pages left, index 4 has just gone out of range.
        QVERIFY(!doc->removePage(4));
        // A free-standing page still reads and draws.
        QVERIFY(removed->text().contains("IcerikC"));
        // Default options are enough here: more than a thousandth of the picture being inked shows
        // that the text was drawn and not just an empty sheet.
        QVERIFY(layer::inkShare(removed->render({})) > 0.001);

        // E B D A becomes E B D C A, with the very object that was taken out.
        doc->insertPage(removed, 3);
        QCOMPARE(doc->page(3), removed);
        QCOMPARE(removed->document(), doc);
        // The page already belongs to the document, so it is moved and not doubled: the count
        // stays at 5. An index past the end is taken as the end, giving E D C A B.
        doc->insertPage(p[1], 99); // moves it to the end
        QCOMPARE(doc->pageCount(), 5);
        QCOMPARE(doc->page(4), p[1]);
        QCOMPARE(labelsOf(*doc), QStringList({"IcerikE", "IcerikD", "IcerikC", "IcerikA", "IcerikB"}));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(doc->page(i)->index(), i);

        const QString path = writeChecked(*doc, m_dir, "moved");
        QVERIFY(!path.isEmpty());
        QCOMPARE(popplerLabels(path, 5), QStringList({"IcerikE", "IcerikD", "IcerikC", "IcerikA", "IcerikB"}));
    }

    // Undo of a removal: the page comes back with its annotations, its form
    // field and the bookmark and links that point at it, even when it was
    // looked at or edited while it was out.
    void removeAndInsertAgain_data()
    {
        QTest::addColumn<QString>("meanwhile");
        // A null string matches none of the branches in the test, so this row puts the pages back
        // untouched.
        QTest::newRow("nothing") << QString();
        QTest::newRow("rendered") << QString("render");
        QTest::newRow("text read") << QString("text");
        QTest::newRow("annotation added") << QString("annotate");
        QTest::newRow("written") << QString("write");
    }
    void removeAndInsertAgain()
    {
        QFETCH(QString, meanwhile);
        fixtures::Document s = fixture({"A", "B", "C"});
        // The form field and the note are the two annotations counted on this page below; a
        // field's widget counts as an annotation.
        s.pages[0].formField = true;
        s.pages[0].note = true;
        s.pages[1].linkToFirstPage = true;
        s.pages[2].linkToFirstPage = true;
        s.bookmarkToLastPage = true;
        auto doc = PdfDocument::open(fixtures::build(s));
        QVERIFY(doc);
        auto first = doc->page(0), last = doc->page(2);
        // Taken before the removal so that the lists after reinsertion can be compared with the
        // same annotation objects.
        const auto firstAnnots = first->annotations();
        const auto lastAnnots = last->annotations();
        QCOMPARE(firstAnnots.size(), 2);

        auto removedFirst = doc->removePage(0);
        // Removing A has moved C from index 2 to 1, so this takes out the last page and leaves
        // only B.
        auto removedLast = doc->removePage(1);
        QCOMPARE(removedFirst, first);
        QCOMPARE(removedLast, last);
        if (meanwhile == "render") {
            QVERIFY(!first->render({}).isNull());
            QVERIFY(!last->render({}).isNull());
        } else if (meanwhile == "text") {
            QVERIFY(first->text().contains("IcerikA"));
            QVERIFY(!last->textPage().text().isEmpty());
        } else if (meanwhile == "annotate") {
            // Becomes the third annotation of the first page. The comparison after reinsertion
            // therefore looks at the first two only, and the written page is expected to have 3
            // annotations instead of 2.
            first->addAnnotation(PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 50, 50)));
        } else if (meanwhile == "write") {
            // At this moment the bookmark and B's link point at pages that are out of the
            // document. The one-page file must still pass qpdf's check, and writing it must not
            // spoil those targets for the later reinsertion.
            QVERIFY(!writeChecked(*doc, m_dir, "while-removed").isEmpty());
        }
        QCOMPARE(doc->pageCount(), 1);

        // B alone becomes A B, then A B C, so both pages are back at their old indexes.
        doc->insertPage(removedFirst, 0);
        doc->insertPage(removedLast, 2);
        QCOMPARE(doc->page(0), first);
        QCOMPARE(doc->page(2), last);
        const auto back = first->annotations();
        QCOMPARE(back.mid(0, 2), firstAnnots);
        QCOMPARE(last->annotations(), lastAnnots);
        for (const auto& a : back)
            QCOMPARE(a->page(), first);

        const QString path = writeChecked(*doc, m_dir, "reinserted-" + meanwhile);
        QVERIFY(!path.isEmpty());
        const layer::QpdfJson j = layer::QpdfJson::load(path);
        QCOMPARE(j.pages().size(), 3);
        // The bookmark leads to the last page, the links to the first.
        QCOMPARE(j.outlines().size(), 1);
        // qpdf counts this position from 1, so 3 is the last of the three pages.
        QCOMPARE(j.outlines().at(0).toObject()["destpageposfrom1"].toInt(), 3);
        QCOMPARE(linkTargets(j, 1), QList<int>{1});
        QCOMPARE(linkTargets(j, 2), QList<int>{1});
        // The field is a field again.
        QCOMPARE(j.acroform()["fields"].toArray().size(), 1);
        QCOMPARE(j.acroform()["fields"].toArray().at(0).toObject()["pageposfrom1"].toInt(), 1);
        QCOMPARE(j.dict(j.pageRef(0))["/Annots"].toArray().size(), meanwhile == "annotate" ? 3 : 2);
        QCOMPARE(popplerLabels(path, 3), QStringList({"IcerikA", "IcerikB", "IcerikC"}));
    }

    // Pages made on their own become pages of a document.
    void freeStanding()
    {
        auto doc = PdfDocument::open(fixtures::build(fixture({"A", "B"})));
        // An empty page rectangle or a null image gives no page at all. The third call has a real
        // image, so there it is the rectangle alone that is refused.
        QVERIFY(!PdfPage::blank(QRectF()));
        QVERIFY(!PdfPage::fromImage(QImage(), QRectF(0, 0, 100, 100), 0.8, false));
        QVERIFY(!PdfPage::fromImage(QImage(10, 10, QImage::Format_RGB32), QRectF(), 0.8, false));

        auto blank = PdfPage::blank(QRectF(0, 0, 300, 400));
        QVERIFY(blank);
        QVERIFY(!blank->document());
        QCOMPARE(blank->index(), -1);
        QCOMPARE(blank->mediaBox(), QRectF(0, 0, 300, 400));
        // Exactly zero: a blank page must draw no inked pixel.
        QCOMPARE(layer::inkShare(blank->render({})), 0.0);

        // 200 x 100 pixels on a page of 595 x 842 points. Unenlarged, it covers 200 x 100 points,
        // about 4 % of the page; fitted, it grows to the full width of 595 and a height of 297.5,
        // about 35 %.
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 220));
        auto small = PdfPage::fromImage(picture, QRectF(0, 0, 595, 842), 0.9, false);
        auto fitted = PdfPage::fromImage(picture, QRectF(0, 0, 595, 842), 0.9, true);
        QImage alpha(50, 50, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        // Only the left half becomes opaque red. The painter is a temporary that ends with this
        // statement, so painting is finished before the image is handed on.
        QPainter(&alpha).fillRect(0, 0, 25, 50, Qt::red);
        auto masked = PdfPage::fromImage(alpha, QRectF(0, 0, 50, 50), 0.9, false);
        QVERIFY(small && fitted && masked);
        // Not enlarged unless asked, always centred.
        const QPointF c1 = layer::centroid(small->render({}), layer::isBlue);
        // The middle of the page is 595 / 2 = 297.5 and 842 / 2 = 421. Default rendering draws one
        // pixel per point, so points and pixels compare directly.
        QVERIFY(std::abs(c1.x() - 297.5) < 1 && std::abs(c1.y() - 421) < 1);
        QVERIFY(std::abs(layer::inkShare(small->render({})) - 200.0 * 100 / (595.0 * 842)) < 0.001);
        QVERIFY(std::abs(layer::inkShare(fitted->render({})) - 595.0 * 297.5 / (595.0 * 842)) < 0.01);
        // x = 10 lies in the red half; x = 40 lies in the transparent half, where the white of the
        // page has to show through.
        const QImage m = masked->render({});
        QVERIFY(layer::isRed(m.pixelColor(10, 25)));
        QCOMPARE(m.pixelColor(40, 25), QColor(Qt::white));

        // A B becomes A blank B, and then small masked A blank B. That puts the blank page at
        // index 3, which is page 4 for pdfinfo.
        doc->insertPage(blank, 1);
        doc->insertPages({small, masked}, 0);
        QCOMPARE(doc->pageCount(), 5);
        QCOMPARE(doc->page(0), small);
        QCOMPARE(doc->page(1), masked);
        QCOMPARE(doc->page(3), blank);
        QCOMPARE(blank->document(), doc);
        QCOMPARE(blank->mediaBox(), QRectF(0, 0, 300, 400));

        const QString path = writeChecked(*doc, m_dir, "free-standing");
        QVERIFY(!path.isEmpty());
        const QString info = tools::pdfinfo(path, {"-f", "1", "-l", "5"});
        QVERIFY2(info.contains(QRegularExpression("Page +4 size: +300 x 400 pts")), qPrintable(info));
        const tools::Result images = tools::run("pdfimages", {"-list", path});
        QCOMPARE(images.exitCode, 0);
        const QString list = QString::fromUtf8(images.out);
        // The opaque picture has to be stored as a JPEG with its own 200 x 100 pixels, not
        // resampled to the page. The transparent one on page 2 has to carry its alpha as a soft
        // mask of 50 x 50.
        QVERIFY2(list.contains(QRegularExpression("\\n +1 +0 image +200 +100 +rgb +3 +8 +jpeg")), qPrintable(list));
        QVERIFY2(list.contains(QRegularExpression("\\n +2 +\\d+ smask +50 +50 ")), qPrintable(list));
    }

    // A page put in place of another takes over everything that pointed at
    // the old one; the old page object keeps its old content.
    void replace_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("page of another document") << QString("other");
        QTest::newRow("free-standing page") << QString("blank");
        QTest::newRow("redrawn page") << QString("redrawn");
    }
    // Replaces the first and last pages, which are the targets of B's link and of the bookmark,
    // then checks three things: the targets in the written file, the old page objects still in
    // hand, and the way back.
    void replace()
    {
        QFETCH(QString, source);
        fixtures::Document s = fixture({"A", "B", "C"});
        // Words of their own for the two old pages let the written file be searched for leftovers
        // of them.
        s.pages[0].text = "EskiBirinci";
        s.pages[2].text = "EskiSonuncu";
        s.pages[1].linkToFirstPage = true;
        s.pages[0].formField = true;
        s.bookmarkToLastPage = true;
        auto doc = PdfDocument::open(fixtures::build(s));
        auto other = PdfDocument::open(fixtures::build(fixture({"X", "Z"})));
        // This annotation has to travel with page X; it is the only one expected on page 1 of the
        // written file.
        other->page(0)->addAnnotation(PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 40, 40)));
        // These handles keep the old pages alive after the replacement and are what the undo step
        // puts back.
        const auto oldFirst = doc->page(0), oldLast = doc->page(2);
        const QImage oldLastPicture = oldLast->render({});

        PdfPagePtr newFirst, newLast;
        if (source == "other") {
            // Both pages are fetched before either is moved, so index 1 still means Z. replacePage
            // then takes them out of `other`, which ends up with no pages.
            newFirst = other->page(0);
            newLast = other->page(1);
        } else if (source == "blank") {
            newFirst = PdfPage::fromImage(QImage(20, 20, QImage::Format_RGB32), QRectF(0, 0, 200, 200), 0.8, true);
            newLast = PdfPage::blank(QRectF(0, 0, 500, 500));
        } else {
            auto draw = [](const char* word) {
                return [word](PdfCanvas& canvas) {
                    canvas.showText(QString::fromLatin1(word), PdfCanvas::Font::Regular, 20,
                                    QTransform::fromTranslate(100, 100));
                };
            };
            // redrawn returns a new page and leaves the old one in the document until replacePage
            // puts the new one there.
            newFirst = oldFirst->redrawn({}, draw("YeniBirinci"));
            newLast = oldLast->redrawn({}, draw("YeniSonuncu"));
        }
        QVERIFY(newFirst && newLast);
        QVERIFY(doc->replacePage(0, newFirst));
        QVERIFY(doc->replacePage(2, newLast));
        QCOMPARE(doc->pageCount(), 3);
        QCOMPARE(doc->page(0), newFirst);
        QCOMPARE(doc->page(2), newLast);
        QCOMPARE(newFirst->document(), doc);
        QVERIFY(!oldFirst->document());
        QVERIFY(!oldLast->document());
        if (source == "other")
            QCOMPARE(other->pageCount(), 0);
        // A page already in the document cannot take another's place.
        QVERIFY(!doc->replacePage(1, doc->page(0)));
        // The document has three pages, so index 5 is refused even though the new page itself is
        // usable.
        QVERIFY(!doc->replacePage(5, PdfPage::blank(QRectF(0, 0, 10, 10))));

        // The old page objects live on with their old content.
        QVERIFY(oldFirst->text().contains("EskiBirinci"));
        // Compared with the picture taken before the replacement, so a change to the old page's
        // content or resources would show.
        QVERIFY(layer::meanDifference(oldLast->render({}), oldLastPicture) < 0.01);
        QCOMPARE(oldFirst->annotations().size(), 1);

        const QString path = writeChecked(*doc, m_dir, "replaced-" + source);
        QVERIFY(!path.isEmpty());
        // A redrawn page keeps the old content under the new drawing.
        QCOMPARE(tools::grepCount(path, "EskiBirinci"), source == "redrawn" ? 1 : 0);
        QCOMPARE(tools::grepCount(path, "EskiSonuncu"), source == "redrawn" ? 1 : 0);
        const layer::QpdfJson j = layer::QpdfJson::load(path);
        // Bookmark and link were set up for the old pages, yet they must now lead to whatever
        // stands at positions 3 and 1.
        QCOMPARE(j.outlines().at(0).toObject()["destpageposfrom1"].toInt(), 3);
        QCOMPARE(linkTargets(j, 1), QList<int>{1});
        // The old page's field went with it.
        QCOMPARE(j.acroform()["fields"].toArray().size(), 0);
        const QString lastText = tools::pdftotext(path, 3, 3);
        const QString firstText = tools::pdftotext(path, 1, 1);
        if (source == "other") {
            QVERIFY(firstText.contains("IcerikX"));
            QVERIFY(lastText.contains("IcerikZ"));
            QCOMPARE(j.dict(j.pageRef(0))["/Annots"].toArray().size(), 1);
        } else if (source == "redrawn") {
            QVERIFY(firstText.contains("YeniBirinci"));
            QVERIFY(lastText.contains("YeniSonuncu"));
        } else {
            // A blank page has no text to search for, so empty text and its size of 500 x 500
            // points identify it.
            QCOMPARE(lastText.trimmed(), QString());
            const QString info = tools::pdfinfo(path, {"-f", "3", "-l", "3"});
            QVERIFY(info.contains(QRegularExpression("Page +3 size: +500 x 500 pts")));
        }

        // Undo: the old page goes back.
        QVERIFY(doc->replacePage(0, oldFirst));
        QCOMPARE(doc->page(0), oldFirst);
        QVERIFY(doc->page(0)->text().contains("EskiBirinci"));
        const QString undone = writeChecked(*doc, m_dir, "undone-" + source);
        QVERIFY(!undone.isEmpty());
        QVERIFY(tools::pdftotext(undone, 1, 1).contains("EskiBirinci"));
        // The link has to follow back as well: it pointed at the replacement and must lead to the
        // old first page again.
        QCOMPARE(linkTargets(layer::QpdfJson::load(undone), 1), QList<int>{1});
    }

    // Copies between documents: links between copied pages follow the
    // copies, links to pages left behind go, and nothing of those pages
    // comes along.
    void copies_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        // -1 stands for a link that has to be dropped because its target was not copied. The entry
        // for page A is not compared, since A has no link.
        QTest::addColumn<QList<int>>("expectedLinks"); // per copied page, 1-based targets in the target document
        QTest::addColumn<QStringList>("absent");
        // The target document holds one page and the copies go in at index 1, so copy i becomes
        // page i + 2. A lands on page 2, and B's link must lead there.
        QTest::newRow("link and its target") << QList<int>{0, 1} << QList<int>{0, 2} << QStringList{"IcerikC"};
        QTest::newRow("link without its target")
            << QList<int>{1} << QList<int>{-1} << QStringList{"IcerikA", "IcerikC"};
        // C, B and A land on pages 2, 3 and 4, so both links lead forward to page 4. A link has to
        // find its target even when the target is copied after it.
        QTest::newRow("reversed") << QList<int>{2, 1, 0} << QList<int>{4, 4, 0} << QStringList{};
    }
    void copies()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(QList<int>, expectedLinks);
        QFETCH(QStringList, absent);
        fixtures::Document s = fixture({"A", "B", "C"});
        s.pages[1].linkToFirstPage = true;
        s.pages[2].linkToFirstPage = true;
        s.pages[0].formField = true;
        s.pages[0].note = true;
        s.bookmarkToLastPage = true;
        auto source = PdfDocument::open(fixtures::build(s));
        auto target = PdfDocument::open(fixtures::build(fixture({"T"})));
        // The copies come back in the order of `indexes`, not in source order. The source keeps
        // its three pages, unlike when pages are moved with replacePage.
        const auto copies = target->insertCopies(*source, indexes, 1);
        QCOMPARE(copies.size(), indexes.size());
        QCOMPARE(source->pageCount(), 3);
        for (int i = 0; i < copies.size(); ++i) {
            QCOMPARE(copies[i]->document(), target);
            QCOMPARE(copies[i]->index(), i + 1);
            QVERIFY(copies[i] != source->page(indexes[i]));
        }
        // The source has no page 7, so nothing is copied and the target stays as it was.
        QVERIFY(target->insertCopies(*source, {7}).isEmpty());

        const QString path = writeChecked(*target, m_dir, QStringLiteral("copies-%1").arg(QTest::currentDataTag()));
        QVERIFY(!path.isEmpty());
        const layer::QpdfJson j = layer::QpdfJson::load(path);
        for (int i = 0; i < indexes.size(); ++i) {
            const QList<int> links = linkTargets(j, i + 1);
            if (indexes[i] == 0) {
                QCOMPARE(links, QList<int>{});
                // The field belongs to page A, so it is looked for only in rows that copy A.
                QCOMPARE(j.acroform()["fields"].toArray().size(), 1);
            } else if (expectedLinks[i] < 0) {
                QCOMPARE(links, QList<int>{}); // dropped
            } else {
                QCOMPARE(links, QList<int>{expectedLinks[i] == 0 ? 2 : expectedLinks[i]});
            }
        }
        // The copied bookmark is not copied: only pages are.
        QCOMPARE(j.outlines().size(), 0);
        // Searches the written file for words of pages that were left behind; a link still holding
        // on to its old target could bring that page along.
        for (const QString& w : absent)
            QCOMPARE(tools::grepCount(path, w.toLatin1()), 0);

        // Free-standing copies behave the same.
        const auto loose = PdfDocument::copyPages(*source, indexes);
        QCOMPARE(loose.size(), indexes.size());
        for (const auto& p : loose)
            QVERIFY(!p->document());
        // Starts from an empty document, so the file is made up of the loose copies alone.
        auto fresh = PdfDocument::create();
        fresh->insertPages(loose, 0);
        const QString second = writeChecked(*fresh, m_dir, QStringLiteral("loose-%1").arg(QTest::currentDataTag()));
        QVERIFY(!second.isEmpty());
        for (const QString& w : absent)
            QCOMPARE(tools::grepCount(second, w.toLatin1()), 0);
    }

    // A copy inside the same document is a page of its own: changing its
    // annotations leaves the original's alone.
    void duplicateInPlace()
    {
        fixtures::Document s = fixture({"A", "B"});
        s.pages[0].note = true;
        s.pages[0].stamp = true;
        auto doc = PdfDocument::open(fixtures::build(s));
        auto dup = doc->insertCopies(*doc, {0}, 1);
        QCOMPARE(dup.size(), 1);
        QCOMPARE(doc->pageCount(), 3);
        // The note and the stamp give two annotations on each side. The note comes first, as its
        // contents "Not" below show.
        auto original = doc->page(0)->annotations();
        auto copied = dup[0]->annotations();
        QCOMPARE(copied.size(), 2);
        // Kept as a value before anything moves: it has to match the original afterwards and,
        // shifted by 100 in both directions, the copy.
        const QRectF before = original[0]->bounds();
        copied[0]->translate(100, 100);
        copied[0]->setContents("Kopya");
        copied[1]->setBounds(copied[1]->bounds().translated(0, 50));
        QCOMPARE(original[0]->bounds(), before);
        QCOMPARE(original[0]->contents(), QStringLiteral("Not"));
        QCOMPARE(copied[0]->bounds(), before.translated(100, 100));
        // A single page's copy() must be just as independent. This copy is not inserted, so the
        // document stays at A, A, B.
        auto copyPage = doc->page(0)->copy();
        copyPage->annotations()[0]->translate(-5, -5);
        QCOMPARE(original[0]->bounds(), before);
        const QString path = writeChecked(*doc, m_dir, "duplicate");
        QVERIFY(!path.isEmpty());
        QCOMPARE(popplerLabels(path, 3), QStringList({"IcerikA", "IcerikA", "IcerikB"}));
    }

    // Damaged page trees (loops, wrong parents, pages listed twice, wrong
    // counts) would make MuPDF's page insertion and deletion walk in
    // circles: the layer straightens them out when it opens the file.
    void damagedPageTree_data()
    {
        QTest::addColumn<QByteArray>("pages"); // object 2
        QTest::addColumn<QByteArray>("first"); // object 3, a page
        QTest::addColumn<QByteArray>("extra"); // object 5
        QTest::addColumn<int>("expected");
        // Leaves out /Parent and the closing brackets so that each row can add the parent it
        // needs. Objects 6 and 7 are the content stream and the font from the list in the test.
        const QByteArray page =
            "/Type /Page /MediaBox [0 0 200 200] /Resources << /Font << /F1 7 0 R >> >> /Contents 6 0 R";
        // Node 5 lists itself among its kids, so a plain walk down would not end. Object 4 also
        // names 2 as its parent although it hangs under 5.
        QTest::newRow("kid loop") << QByteArray("<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>")
                                  << "<< " + page + " /Parent 2 0 R >>"
                                  << QByteArray("<< /Type /Pages /Kids [5 0 R 4 0 R] /Count 1 /Parent 2 0 R >>") << 2;
        // Page 3 and node 5 name each other as parent, so a walk up from the page never reaches
        // the root, object 2.
        QTest::newRow("parent loop") << QByteArray("<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>")
                                     << "<< " + page + " /Parent 5 0 R >>"
                                     << QByteArray("<< /Type /Pages /Kids [3 0 R] /Count 1 /Parent 3 0 R >>") << 2;
        // The root names its own first page as parent, so a walk up does not stop where it should.
        QTest::newRow("top with a parent")
            << QByteArray("<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /Parent 3 0 R >>")
            << "<< " + page + " /Parent 2 0 R >>" << QByteArray("null") << 2;
        // One object cannot stand at two places in the tree, so three entries must come out as two
        // pages.
        QTest::newRow("page listed twice") << QByteArray("<< /Type /Pages /Kids [3 0 R 3 0 R 4 0 R] /Count 3 >>")
                                           << "<< " + page + " /Parent 2 0 R >>" << QByteArray("null") << 2;
        // The number of pages has to come from the kids that are really there, 2, and not from the
        // stated 5.
        QTest::newRow("count too high") << QByteArray("<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 5 >>")
                                        << "<< " + page + " /Parent 2 0 R >>" << QByteArray("null") << 2;
        // Box, rotation and font stand only in node 5, whose parent is page 3. The values must
        // reach both pages although the way up is a loop.
        QTest::newRow("inherited attributes under a loop")
            << QByteArray("<< /Type /Pages /Kids [5 0 R] /Count 2 >>")
            << QByteArray("<< /Type /Page /Contents 6 0 R /Parent 5 0 R >>")
            << QByteArray("<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /Parent 3 0 R /MediaBox [0 0 200 200] "
                          "/Rotate 90 /Resources << /Font << /F1 7 0 R >> >> >>")
            << 2;
    }
    void damagedPageTree()
    {
        QFETCH(QByteArray, pages);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, extra);
        QFETCH(int, expected);
        // Only the last row leaves the box out of its first page. The second page is then built
        // the same way, under node 5, so that both depend on inherited values.
        const bool inherits = !first.contains("MediaBox");
        const QByteArray second = inherits ? QByteArray("<< /Type /Page /Contents 8 0 R /Parent 5 0 R >>")
                                           : QByteArray("<< /Type /Page /MediaBox [0 0 200 200] /Resources << /Font "
                                                        "<< /F1 7 0 R >> >> /Contents 8 0 R /Parent 2 0 R >>");
        // The position in this list is the object number, starting at 1: catalog, page tree, two
        // pages, the extra node, then content, font, content. The rows refer to these numbers, so
        // the order must not change.
        const QByteArray pdf = layer::rawPdf({"<< /Type /Catalog /Pages 2 0 R >>", pages, first, second, extra,
                                              layer::stream("BT /F1 20 Tf 20 100 Td (Birinci) Tj ET"),
                                              "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                                              layer::stream("BT /F1 20 Tf 20 100 Td (Ikinci) Tj ET")});
        auto doc = PdfDocument::open(pdf);
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), expected);
        QVERIFY(doc->page(0)->text().contains("Birinci"));
        QVERIFY(doc->page(1)->text().contains("Ikinci"));
        for (const auto& p : doc->pages()) {
            QCOMPARE(p->mediaBox(), QRectF(0, 0, 200, 200));
            QCOMPARE(p->rotation(), inherits ? 90 : 0);
            QVERIFY(!p->render({}).isNull());
        }
        // Page operations finish and keep the tree sound.
        auto removed = doc->removePage(0);
        // Out of the tree the page has no parent to inherit from, yet it still has to draw.
        QVERIFY(removed && !removed->render({}).isNull());
        // Birinci, Ikinci becomes Ikinci, Birinci here; the exchange turns it round again and the
        // copy of page 0 goes to the end. That gives three pages, one more than `expected`.
        doc->insertPage(removed, 1);
        doc->exchangePages(0, 1);
        doc->insertCopies(*doc, {0}, 2);
        QCOMPARE(doc->pageCount(), expected + 1);
        const QString path = writeChecked(*doc, m_dir, QStringLiteral("tree-%1").arg(QTest::currentDataTag()));
        QVERIFY(!path.isEmpty());
        // The local name hides the words() helper in this scope, so the split is written out.
        const QStringList words = tools::pdftotext(path).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        QCOMPARE(words, QStringList({"Birinci", "Ikinci", "Birinci"}));
    }

    // Documents may be used on other threads, one thread at a time per
    // document; each thread gets its own MuPDF context and drops it, and
    // what it made, cleanly when it ends (run this under the sanitizers).
    void otherThreads()
    {
        const QByteArray bytes = fixtures::build(fixture({"A", "B"}));
        double width = 0;
        // A thread whose first call into the layer measures text.
        std::thread measuring([&] { width = PdfCanvas::textWidth("Ölçü", PdfCanvas::Font::Bold, 10); });
        // `width` is written on the other thread, so it may be read only after the join.
        measuring.join();
        QVERIFY(width > 10);
        QImage picture;
        QString text;
        std::thread working([&] {
            auto doc = PdfDocument::open(bytes);
            picture = doc->page(1)->render({});
            // Read before the replacement, so it still has the old text of both pages; the text of
            // the redrawn page is appended afterwards. Both parts are looked for at the end.
            text = doc->text();
            auto page = doc->page(0)->redrawn({}, [](PdfCanvas& canvas) {
                canvas.showText("İş parçacığı", PdfCanvas::Font::Regular, 12, QTransform::fromTranslate(50, 50));
            });
            doc->replacePage(0, page);
            text += doc->page(0)->text();
        });
        // A second document made from the same bytes, drawn while the other thread may still be at
        // work. Neither thread touches the other's document.
        auto mine = PdfDocument::open(bytes);
        const QImage here = mine->page(1)->render({});
        // `picture` and `text` belong to the worker until here.
        working.join();
        QVERIFY(layer::meanDifference(picture, here) < 0.01);
        QVERIFY(text.contains("IcerikB"));
        QVERIFY(text.contains("İş parçacığı"));
    }

    // Any multiple of 90 is brought into the range 0 to 270: -90 + 360 = 270 and 450 - 360 = 90.
    // The written file must show the reduced values too.
    void rotation()
    {
        auto doc = PdfDocument::open(fixtures::build(fixture({"A", "B", "C"})));
        doc->page(0)->setRotation(-90);
        doc->page(1)->setRotation(450);
        doc->page(2)->setRotation(180);
        QCOMPARE(doc->page(0)->rotation(), 270);
        QCOMPARE(doc->page(1)->rotation(), 90);
        const QString path = writeChecked(*doc, m_dir, "rotated");
        const QString info = tools::pdfinfo(path, {"-f", "1", "-l", "3"});
        QVERIFY(info.contains(QRegularExpression("Page +1 rot: +270")));
        QVERIFY(info.contains(QRegularExpression("Page +2 rot: +90")));
        QVERIFY(info.contains(QRegularExpression("Page +3 rot: +180")));
    }
};

// Supplies main() and runs the slots. The class is declared in this source file, so the moc output
// has to be included after it.
QTEST_MAIN(TestPages)
#include "tst_pages.moc"
