// Page commands of the document model with their undo and redo: rotate,
// delete, move, insert (from files and from the open panel), and a document
// changed by them written out and read by other tools.

#include "DocTestSupport.h"

#include "Operations/Files.h"
#include "Operations/OpError.h"
#include "support/Tools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace docsupport;

namespace {

// Every toast text shown, in order.
struct ToastLog : QObject {
    // The model holds one message at a time, so a later toast replaces an earlier one. Collecting
    // them as the signal fires lets a test see the ones that were overtaken.
    QStringList texts;
    explicit ToastLog(DocModel& m)
    {
        // The log is the context object of the connection, so the connection ends with the log. A
        // cleared message also fires the signal but holds no text, hence the check before it is
        // read.
        connect(&m, &DocModel::messageChanged, this, [this, &m] {
            if (m.message())
                texts.append(*m.message());
        });
    }
};

// pdfinfo's rotation of each page.
QList<int> rotations(const QString& pdf, int pages)
{
    // With a page range pdfinfo prints one numbered line per page, which is the form the pattern
    // below expects. The caller passes the page count, so that the last page is included.
    const QString info = tools::pdfinfo(pdf, {"-f", "1", "-l", QString::number(pages)});
    QList<int> out;
    // A line such as "Page    3 rot:   90" yields 90. The required page number keeps other lines
    // of the output from matching.
    static const QRegularExpression re(QStringLiteral("Page\\s+\\d+\\s+rot:\\s+(\\d+)"));
    for (auto it = re.globalMatch(info); it.hasNext();)
        out << it.next().captured(1).toInt();
    return out;
}

// The page labels as pdftotext reads them.
QStringList textLabels(const QString& pdf)
{
    QStringList out;
    // pdftotext ends a page with a form feed, so the split gives one part per page and the empty
    // part after the last one is dropped.
    for (const QString& page : tools::pdftotext(pdf).split(QChar('\f'), Qt::SkipEmptyParts)) {
        const QString t = page.simplified();
        // A page without text leaves no entry, so a position in the result equals the page index
        // only when the pages before it carry a label.
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

} // namespace

// Qt Test runs a slot ending in _data first and then the slot of the same name once per row. Each
// test builds its own document and model, so none depends on what another left behind.
class TestPageCommands : public QObject {
    Q_OBJECT

private slots:
    void rotateUndoRedo();
    void rotateListedTwiceTurnsOnce();
    void deleteRefusedForAllPages_data();
    void deleteRefusedForAllPages();
    void deleteAndUndo();
    void deleteDuplicateIndexes();
    void deleteDropsSelectedAnnotationOfDeletedPage();
    void deleteKeepsAnnotationsForUndo();
    void move_data();
    void move();
    void moveUndoRedo();
    void insertPositions_data();
    void insertPositions();
    void insertThreeFilesAndUndo();
    void insertLockedFiles_data();
    void insertLockedFiles();
    void insertUnreadableAndImages();
    void insertFromPanel_data();
    void insertFromPanel();
    void insertFromPanelCancelled();
    void writtenOut();
    void reorderings();
    void damagedFilesDeleteAndUndo_data();
    void damagedFilesDeleteAndUndo();
};

void TestPageCommands::rotateUndoRedo()
{
    Setup s({"A", "B"});
    DocModel& m = *s.model;
    PdfPagePtr p0 = s.doc().page(0);
    // Both thumbnails are put in the cache beforehand: page 0 has one to lose, and page 1 shows
    // that the other pages keep theirs.
    m.thumbnail(0);
    m.thumbnail(1);
    // Set up after the thumbnails were requested, so the count of 1 below belongs to the rotation
    // alone.
    QSignalSpy thumbs(&m, &DocModel::thumbsChanged);

    m.rotate({0}, -90);
    // Rotations are kept within 0 to 270: 0 - 90 is stored as 270, not as -90.
    QCOMPARE(p0->rotation(), 270);
    QCOMPARE(m.version(), 1);
    QVERIFY(!m.hasCachedThumbnail(p0));
    QVERIFY(m.hasCachedThumbnail(s.doc().page(1)));
    QCOMPARE(thumbs.count(), 1);
    QCOMPARE(s.view.layouts, 1);
    QVERIFY(m.isDirty() && s.window.edited);
    QCOMPARE(s.undo().undoActionName(), QStringLiteral("Döndür"));

    // The rotation emptied this cache entry. Without filling it again, the check after the undo
    // would pass even if undo dropped nothing.
    m.thumbnail(0);
    s.undo().undo();
    QCOMPARE(p0->rotation(), 0);
    // Undo raises the version instead of going back to the earlier number, so a version that was
    // seen once does not come to stand for other content.
    QCOMPARE(m.version(), 2);
    QVERIFY(!m.hasCachedThumbnail(p0));
    QCOMPARE(s.undo().redoActionName(), QStringLiteral("Döndür"));

    m.thumbnail(0);
    s.undo().redo();
    QCOMPARE(p0->rotation(), 270);
    QCOMPARE(m.version(), 3);
    QVERIFY(!m.hasCachedThumbnail(p0));
    QCOMPARE(s.undo().undoActionName(), QStringLiteral("Döndür"));

    // 270 + 90 wraps to 0; a page without an index is skipped.
    m.rotate({0, 7}, 90);
    // The missing index 7 neither stops the command nor keeps page 0 from turning.
    QCOMPARE(p0->rotation(), 0);
    // An empty list does nothing at all.
    const int v = m.version();
    m.rotate({}, 90);
    QCOMPARE(m.version(), v);
}

void TestPageCommands::rotateListedTwiceTurnsOnce()
{
    Setup s({"A", "B"});
    // If each mention turned the page, it would end at 180. The list is taken as a set of pages,
    // so it stops at 90, and one undo brings it back to 0.
    s.model->rotate({1, 1}, 90);
    QCOMPARE(s.doc().page(1)->rotation(), 90);
    s.undo().undo();
    QCOMPARE(s.doc().page(1)->rotation(), 0);
}

void TestPageCommands::deleteRefusedForAllPages_data()
{
    QTest::addColumn<QList<int>>("indexes");
    QTest::newRow("all three") << QList<int>{0, 1, 2};
    QTest::newRow("all three, unsorted") << QList<int>{2, 0, 1};
    // Here and in the next row the list has four entries for three pages. Comparing its length
    // with the page count would not notice that no page would remain; the distinct, existing
    // indexes have to be counted.
    QTest::newRow("all three and a missing one") << QList<int>{0, 1, 2, 5};
    QTest::newRow("all three, one twice") << QList<int>{0, 1, 1, 2};
}

void TestPageCommands::deleteRefusedForAllPages()
{
    QFETCH(QList<int>, indexes);
    Setup s({"A", "B", "C"});
    // A selection is set first so that the test can tell a refused command, which leaves it alone,
    // from one that clears it.
    s.model->setSelection({1});
    s.model->deletePages(indexes);
    QCOMPARE(s.model->message(), std::optional<QString>(QStringLiteral("Belgede en az bir sayfa kalmalı.")));
    QCOMPARE(joined(s.doc()), QStringLiteral("ABC"));
    QCOMPARE(s.model->selection(), QSet<int>{1});
    QVERIFY(!s.undo().canUndo());
    QVERIFY(!s.model->isDirty());
    QCOMPARE(s.model->version(), 0);
}

void TestPageCommands::deleteAndUndo()
{
    Setup s({"A", "B", "C"});
    DocModel& m = *s.model;
    m.setCurrentPage(2);
    m.setSelection({0, 2});
    // Holding the pages here allows the check after undo to compare objects, not just labels.
    PdfPagePtr a = s.doc().page(0), c = s.doc().page(2);
    m.deletePages({2, 0});
    QCOMPARE(joined(s.doc()), QStringLiteral("B"));
    QVERIFY(m.selection().isEmpty());
    // Index 2 no longer exists once a single page is left, so the current page is pulled back to
    // the last valid index, 0.
    QCOMPARE(m.currentPage(), 0);
    QCOMPARE(m.version(), 1);
    QVERIFY(m.isDirty());
    QCOMPARE(s.undo().undoActionName(), QStringLiteral("Sayfa Sil"));

    s.undo().undo();
    QCOMPARE(joined(s.doc()), QStringLiteral("ABC"));
    QCOMPARE(s.doc().page(0), a); // the same page objects came back
    QCOMPARE(s.doc().page(2), c);
    // Undoing a deletion selects the pages that came back, at their old indexes. The current page,
    // by contrast, stays at 0 and does not return to 2.
    QCOMPARE(m.selection(), (QSet<int>{0, 2}));
    QCOMPARE(m.currentPage(), 0);
    QCOMPARE(s.undo().redoActionName(), QStringLiteral("Sayfa Sil"));

    // A second round of redo and undo shows that the step can be run repeatedly, not just once in
    // each direction.
    s.undo().redo();
    QCOMPARE(joined(s.doc()), QStringLiteral("B"));
    s.undo().undo();
    QCOMPARE(joined(s.doc()), QStringLiteral("ABC"));

    // A current page still inside the document stays put.
    m.setCurrentPage(0);
    m.deletePages({1});
    QCOMPARE(m.currentPage(), 0);
}

void TestPageCommands::deleteDuplicateIndexes()
{
    // [0, 0] names one page: the other one stays.
    Setup s({"A", "B"});
    // Two entries for a document of two pages: counted as they stand, they would look like a
    // request to delete everything and be refused.
    s.model->deletePages({0, 0});
    QCOMPARE(joined(s.doc()), QStringLiteral("B"));
    s.undo().undo();
    QCOMPARE(joined(s.doc()), QStringLiteral("AB"));

    Setup t({"A", "B", "C", "D"});
    // The second mention of 1 and 3 must not hit the pages that moved up into those places: B and
    // D go, A and C stay.
    t.model->deletePages({1, 3, 1, 3});
    QCOMPARE(joined(t.doc()), QStringLiteral("AC"));
    t.undo().undo();
    QCOMPARE(joined(t.doc()), QStringLiteral("ABCD"));
    QCOMPARE(t.model->selection(), (QSet<int>{1, 3}));
}

void TestPageCommands::deleteDropsSelectedAnnotationOfDeletedPage()
{
    Setup s({"A", "B", "C"});
    DocModel& m = *s.model;
    // The two annotations have the same kind and bounds, so only the object itself tells which one
    // is selected.
    auto onB = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(50, 50, 100, 40));
    auto onC = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(50, 50, 100, 40));
    m.add(onB, s.doc().page(1));
    m.add(onC, s.doc().page(2));
    m.setSelectedAnnotation(onC);
    // Deleting A shifts C from index 2 to 1. The selected annotation must survive this, as its
    // page is still in the document.
    m.deletePages({0}); // C stays: so does the selection
    QCOMPARE(m.selectedAnnotation(), onC);
    m.setSelectedAnnotation(onB);
    // Index 0 is B now, since A is already gone.
    m.deletePages({0}); // B goes
    QVERIFY(!m.selectedAnnotation());
    // Dropping the selection must also take its outline off the view, or a frame would remain for
    // an annotation whose page is gone.
    QVERIFY(!s.view.outlined);
}

void TestPageCommands::deleteKeepsAnnotationsForUndo()
{
    Setup s({"A", "B"});
    DocModel& m = *s.model;
    auto note = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(50, 50, 100, 40));
    m.add(note, s.doc().page(1));
    m.deletePages({1});
    s.undo().undo();
    QCOMPARE(s.doc().page(1)->annotations(), QList<PdfAnnotationPtr>{note});
    // The link from the annotation back to its page has to hold too, not only the page's list of
    // annotations.
    QCOMPARE(note->page(), s.doc().page(1));
}

void TestPageCommands::move_data()
{
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("selected");
    // The target is a gap in the order before the move. Gap 3 of ABCDE lies before D; with A taken
    // out it becomes 2, so A lands at index 2, which is also the new selection.
    QTest::newRow("first to before D") << QList<int>{0} << 3 << "BCADE" << QList<int>{2};
    QTest::newRow("last two to the front") << QList<int>{3, 4} << 0 << "DEABC" << QList<int>{0, 1};
    // Targets past the end are cut to the page count: 99 becomes 5, and B ends up last, at index
    // 4.
    QTest::newRow("far target is the end") << QList<int>{1} << 99 << "ACDEB" << QList<int>{4};
    // Page 1 lies between gaps 1 and 2. Moving it to either one changes nothing, so this row and
    // the next expect no command at all.
    QTest::newRow("to its own place") << QList<int>{1} << 1 << "ABCDE" << QList<int>{};
    QTest::newRow("to the gap after itself") << QList<int>{1} << 2 << "ABCDE" << QList<int>{};
    // The indexes are sorted and freed of repeats, so A and E keep their document order. A lay
    // before gap 2, which turns into 1 once A is out: B, then A and E, then C and D.
    QTest::newRow("unsorted and twice") << QList<int>{4, 0, 4} << 2 << "BAECD" << QList<int>{1, 2};
    QTest::newRow("negative target is the front") << QList<int>{2} << -4 << "CABDE" << QList<int>{0};
    QTest::newRow("only missing pages") << QList<int>{8} << 0 << "ABCDE" << QList<int>{};
    QTest::newRow("empty") << QList<int>{} << 0 << "ABCDE" << QList<int>{};
}

void TestPageCommands::move()
{
    QFETCH(QList<int>, indexes);
    QFETCH(int, to);
    QFETCH(QString, order);
    QFETCH(QList<int>, selected);
    Setup s;
    DocModel& m = *s.model;
    // Both values are set so that a move without effect can be seen to leave them alone. The
    // expected selections of the real moves all differ from {4} or are reached by moving the page
    // there.
    m.setSelection({4});
    m.setCurrentPage(3);
    m.move(indexes, to);
    QCOMPARE(joined(s.doc()), order);
    if (order == QLatin1String("ABCDE")) {
        // Nothing changed: nothing registered, marked or published.
        QVERIFY(!s.undo().canUndo());
        QVERIFY(!m.isDirty());
        QCOMPARE(m.version(), 0);
        QCOMPARE(m.selection(), QSet<int>{4});
    } else {
        QCOMPARE(m.selection(), QSet<int>(selected.begin(), selected.end()));
        QCOMPARE(s.undo().undoActionName(), QStringLiteral("Sayfa Taşı"));
        QVERIFY(m.isDirty());
        QCOMPARE(m.version(), 1);
    }
    // The current page is an index and does not follow the page: in the row giving DEABC, index 3
    // was D before the move and is B after it.
    QCOMPARE(m.currentPage(), 3);
}

void TestPageCommands::moveUndoRedo()
{
    Setup s;
    DocModel& m = *s.model;
    const QList<PdfPagePtr> before = s.doc().pages();
    m.move({0}, 3);
    // Selection and current page are changed after the move, so the checks below show that undo
    // and redo of a move touch neither, unlike undoing a deletion.
    m.setSelection({4});
    m.setCurrentPage(1);
    s.undo().undo();
    QCOMPARE(joined(s.doc()), QStringLiteral("ABCDE"));
    QCOMPARE(s.doc().pages(), before); // the same page objects, in the old order
    QCOMPARE(m.selection(), QSet<int>{4});
    QCOMPARE(m.currentPage(), 1);
    QCOMPARE(s.undo().redoActionName(), QStringLiteral("Sayfa Taşı"));
    s.undo().redo();
    QCOMPARE(joined(s.doc()), QStringLiteral("BCADE"));
    QCOMPARE(m.selection(), QSet<int>{4});
    s.undo().undo();
    QCOMPARE(joined(s.doc()), QStringLiteral("ABCDE"));
    // The move, the undo, the redo and the second undo make four.
    QCOMPARE(m.version(), 4); // each run raised it
}

void TestPageCommands::insertPositions_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("selected");
    // Positions outside the document are brought into range, -3 to 0 and 99 to 5. The new pages
    // then lie side by side from there, and their indexes become the selection.
    QTest::newRow("negative: the front") << -3 << "XYABCDE" << QList<int>{0, 1};
    QTest::newRow("past the end: appended") << 99 << "ABCDEXY" << QList<int>{5, 6};
    QTest::newRow("middle") << 2 << "ABXYCDE" << QList<int>{2, 3};
    QTest::newRow("the end") << 5 << "ABCDEXY" << QList<int>{5, 6};
}

void TestPageCommands::insertPositions()
{
    QFETCH(int, at);
    QFETCH(QString, order);
    QFETCH(QList<int>, selected);
    QTemporaryDir dir;
    const QString xy = writeLabelled(QDir(dir.path()), "xy.pdf", {"X", "Y"});
    Setup s;
    s.model->insert({xy}, at);
    QCOMPARE(joined(s.doc()), order);
    QCOMPARE(s.model->selection(), QSet<int>(selected.begin(), selected.end()));
    // The toast counts pages, not files: one file with two pages gives 2.
    QCOMPARE(s.model->message(), std::optional<QString>(QStringLiteral("2 sayfa eklendi")));
    QCOMPARE(s.undo().undoActionName(), QStringLiteral("Sayfa Ekle"));
    // The source file is left as it was.
    const auto source = PdfDocument::open(xy);
    QCOMPARE(joined(*source), QStringLiteral("XY"));
}

void TestPageCommands::insertThreeFilesAndUndo()
{
    QTemporaryDir dir;
    QDir d(dir.path());
    const QStringList files{writeLabelled(d, "x.pdf", {"X"}), writeLabelled(d, "y.pdf", {"Y"}),
                            writeLabelled(d, "z.pdf", {"Z"})};
    Setup s;
    DocModel& m = *s.model;
    // The copies keep their annotations.
    {
        fixtures::Document fixture = fixtures::labelled({"N"});
        // This gives the page of the fixture an annotation, whose text is checked at the end of
        // the test.
        fixture.pages[0].note = true;
        fixtures::write(fixture, d.filePath("n.pdf"));
    }
    // The files keep the order of the list, each following the pages of the one before: X at 1, Y
    // at 2, Z at 3.
    m.insert(files, 1);
    QCOMPARE(joined(s.doc()), QStringLiteral("AXYZBCDE"));
    QCOMPARE(m.selection(), (QSet<int>{1, 2, 3}));
    QCOMPARE(m.message(), std::optional<QString>(QStringLiteral("3 sayfa eklendi")));
    QVERIFY(m.isDirty());
    QCOMPARE(m.version(), 1);
    QCOMPARE(s.undo().undoCount(), 1); // one step for all files

    s.undo().undo();
    QCOMPARE(joined(s.doc()), QStringLiteral("ABCDE"));
    // Undoing an insertion takes the pages out, and the redo entry left by it carries the name
    // used for deleting, not the one used for inserting.
    QCOMPARE(s.undo().redoActionName(), QStringLiteral("Sayfa Sil"));
    s.undo().redo();
    QCOMPARE(joined(s.doc()), QStringLiteral("AXYZBCDE"));
    QCOMPARE(m.selection(), (QSet<int>{1, 2, 3}));

    m.insert({d.filePath("n.pdf")}, 0);
    QCOMPARE(s.doc().page(0)->annotations().size(), 1);
    QCOMPARE(s.doc().page(0)->annotations().first()->contents(), QStringLiteral("Not"));
}

void TestPageCommands::insertLockedFiles_data()
{
    QTest::addColumn<QList<std::optional<QString>>>("answers");
    // The expected toast is derived from this order: its length less the 5 pages at the start.
    // AXZBCDE gives 2, AXLZBCDE gives 3.
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("lockedToast");
    QTest::newRow("cancelled") << QList<std::optional<QString>>{std::nullopt} << "AXZBCDE" << true;
    // The second answer would open the file, but it must stay unused: after one wrong password the
    // file is skipped and the next one is taken.
    QTest::newRow("wrong password, no second try")
        << QList<std::optional<QString>>{QStringLiteral("yanlış"), QStringLiteral("şifre")} << "AXZBCDE" << true;
    QTest::newRow("empty password") << QList<std::optional<QString>>{QString()} << "AXZBCDE" << true;
    QTest::newRow("right password") << QList<std::optional<QString>>{QStringLiteral("şifre")} << "AXLZBCDE" << false;
}

void TestPageCommands::insertLockedFiles()
{
    QFETCH(QList<std::optional<QString>>, answers);
    QFETCH(QString, order);
    QFETCH(bool, lockedToast);
    QTemporaryDir dir;
    QDir d(dir.path());
    const QString locked = writeLabelled(d, "Kilitli.pdf", {"L"}, QStringLiteral("şifre"));
    const QStringList files{writeLabelled(d, "x.pdf", {"X"}), locked, writeLabelled(d, "z.pdf", {"Z"})};
    ScriptedPrompts prompts;
    prompts.passwords = answers;
    ScopedPrompts installed(&prompts);
    Setup s;
    // The log is needed because the failure toast for the locked file is already replaced when
    // insert returns.
    ToastLog toasts(*s.model);
    s.model->insert(files, 1);
    QCOMPARE(joined(s.doc()), order);
    QCOMPARE(prompts.passwordPaths, QStringList{locked});
    // The single request is not marked as a retry after a wrong password, whichever answer
    // follows.
    QCOMPARE(prompts.passwordWrong, QList<bool>{false});
    const QString lockedText = PDFOps::OpError::locked(QStringLiteral("Kilitli.pdf")).description();
    QCOMPARE(toasts.texts.contains(lockedText), lockedToast);
    // The closing count replaces the failure.
    QCOMPARE(s.model->message(), std::optional<QString>(QStringLiteral("%1 sayfa eklendi").arg(order.size() - 5)));
    QCOMPARE(s.undo().undoCount(), 1);
}

void TestPageCommands::insertUnreadableAndImages()
{
    QTemporaryDir dir;
    QDir d(dir.path());
    {
        // The inner scope closes the file, so its text is on disk before insert reads it.
        QFile f(d.filePath("notes.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a PDF at all\n");
    }
    {
        // A picture under an upper-case extension is still a picture.
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.fillRect(50, 50, 100, 60, Qt::blue);
        p.end();
        QVERIFY(img.save(d.filePath("scan.PNG"), "PNG"));
    }
    Setup s;
    ToastLog toasts(*s.model);
    // Only failures: nothing changes besides the toasts.
    s.model->insert({d.filePath("notes.txt"), d.filePath("missing.pdf")}, 0);
    QCOMPARE(joined(s.doc()), QStringLiteral("ABCDE"));
    // One toast per failed file, in list order, naming the file without its folder. The first
    // failure does not stop the second file from being tried.
    QCOMPARE(toasts.texts, (QStringList{PDFOps::OpError::open("notes.txt").description(),
                                        PDFOps::OpError::open("missing.pdf").description()}));
    QVERIFY(!s.undo().canUndo());
    QVERIFY(!s.model->isDirty());
    QCOMPARE(s.model->version(), 0);

    // Gap 5 is the end of the five pages, so the picture becomes page 5.
    s.model->insert({d.filePath("scan.PNG")}, 5);
    QCOMPARE(s.doc().pageCount(), 6);
    PdfPagePtr page = s.doc().page(5);
    QVERIFY(page->text().trimmed().isEmpty());
    QCOMPARE(s.model->message(), std::optional<QString>(QStringLiteral("1 sayfa eklendi")));
    QVERIFY(!page->mediaBox().isEmpty());
}

void TestPageCommands::insertFromPanel_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("order");
    // The highest selected index wins over the current page: 4 leads to gap 5, the end, even
    // though page 0 is current.
    QTest::newRow("after the last selected page") << QList<int>{1, 4} << 0 << "ABCDEXY";
    QTest::newRow("after the current page") << QList<int>{} << 0 << "AXYBCDE";
    // Index 9 has no page, so the selection counts as empty and the current page decides: 2 leads
    // to gap 3, between C and D.
    QTest::newRow("after the current page 2") << QList<int>{9} << 2 << "ABCXYDE";
}

void TestPageCommands::insertFromPanel()
{
    QFETCH(QList<int>, selection);
    QFETCH(int, current);
    QFETCH(QString, order);
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    prompts.openAnswer =
        QStringList{writeLabelled(QDir(dir.path()), "x.pdf", {"X"}), writeLabelled(QDir(dir.path()), "y.pdf", {"Y"})};
    ScopedPrompts installed(&prompts);
    Setup s;
    s.model->setSelection(QSet<int>(selection.begin(), selection.end()));
    s.model->setCurrentPage(current);
    s.model->insertFromPanel();
    QCOMPARE(prompts.openCalls, 1);
    QCOMPARE(prompts.openMessage, QStringLiteral("Eklenecek PDF ya da resimleri seç; seçili sayfadan sonra eklenir."));
    QCOMPARE(prompts.openPrompt, QStringLiteral("Ekle"));
    QCOMPARE(prompts.openTypes.first(), QStringLiteral("application/pdf"));
    QVERIFY(prompts.openTypes.size() > 1);
    QCOMPARE(joined(s.doc()), order);
}

void TestPageCommands::insertFromPanelCancelled()
{
    // No answer for the open panel is set, which stands for the user closing it without a choice.
    ScriptedPrompts prompts;
    ScopedPrompts installed(&prompts);
    Setup s;
    s.model->insertFromPanel();
    QCOMPARE(prompts.openCalls, 1);
    QCOMPARE(joined(s.doc()), QStringLiteral("ABCDE"));
    QVERIFY(!s.model->isDirty());
    QVERIFY(!s.model->message());
}

void TestPageCommands::writtenOut()
{
    QTemporaryDir dir;
    QDir d(dir.path());
    const QString extra = writeLabelled(d, "ek.pdf", {"X", "Y"});
    Setup s;
    DocModel& m = *s.model;
    // The indexes of each step refer to the order noted at the end of the line above it, so
    // changing one step shifts the meaning of those that follow.
    m.rotate({1}, 90);    // B at 90
    m.move({0}, 3);       // B C A D E
    m.deletePages({3});   // B C A E
    m.insert({extra}, 2); // B C X Y A E
    m.rotate({3}, -90);   // Y at 270
    m.deletePages({5});   // B C X Y A
    s.undo().undo();      // E is back
    // Gap 3 of BCXYAE lies before Y. B and E are taken in document order although listed the other
    // way round, giving C X, B E, Y A.
    m.move({5, 0}, 3);    // C X B E Y A
    QCOMPARE(joined(s.doc()), QStringLiteral("CXBEYA"));

    const QString out = d.filePath("sonuc.pdf");
    PDFOps::write(s.doc(), out);
    QString check;
    QVERIFY2(tools::qpdfCheck(out, &check), qPrintable(check));
    QCOMPARE(textLabels(out), (QStringList{"C", "X", "B", "E", "Y", "A"}));
    // The angles travel with their pages: B, turned first, is now third with 90, and Y is fifth
    // with 270.
    QCOMPARE(rotations(out, 6), (QList<int>{0, 0, 90, 0, 270, 0}));

    // Undoing everything gives the original document back.
    while (s.undo().canUndo())
        s.undo().undo();
    QCOMPARE(joined(s.doc()), QStringLiteral("ABCDE"));
    const QString back = d.filePath("geri.pdf");
    PDFOps::write(s.doc(), back);
    QVERIFY2(tools::qpdfCheck(back, &check), qPrintable(check));
    QCOMPARE(textLabels(back), (QStringList{"A", "B", "C", "D", "E"}));
    // The labels alone would not show a turn left behind on B or Y; the rotations do.
    QCOMPARE(rotations(back, 5), (QList<int>{0, 0, 0, 0, 0}));
}

void TestPageCommands::reorderings()
{
    // Moves of every kind over a longer document: only the pages that have
    // to move are taken out, and every order comes out as asked and goes
    // back on undo.
    QStringList labels;
    for (char c = 'A'; c <= 'T'; ++c)
        labels << QString(QChar(c));
    Setup s(labels);
    DocModel& m = *s.model;
    const QList<PdfPagePtr> start = s.doc().pages();
    struct Move {
        QList<int> pages;
        int to;
        const char* order;
    };
    // Each row starts from the order the row before it produced. In the third, B, D and F go to
    // gap 10, before K; as all three lay ahead of it, they land from index 7 on, after J.
    const Move moves[] = {
        {{0}, 20, "BCDEFGHIJKLMNOPQRSTA"},
        {{19}, 0, "ABCDEFGHIJKLMNOPQRST"},
        {{1, 3, 5}, 10, "ACEGHIJBDFKLMNOPQRST"},
        {{0, 19}, 10, "CEGHIJBDFATKLMNOPQRS"},
        {{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 0, "IJBDFATKLMCEGHNOPQRS"},
    };
    for (const Move& mv : moves) {
        m.move(mv.pages, mv.to);
        QCOMPARE(joined(s.doc()), QString::fromLatin1(mv.order));
    }
    // One undo per move suffices because every row changes the order; a row without effect would
    // register no step and upset the count.
    for (int i = 0; i < int(std::size(moves)); ++i)
        s.undo().undo();
    QCOMPARE(s.doc().pages(), start);
    for (int i = 0; i < int(std::size(moves)); ++i)
        s.undo().redo();
    QCOMPARE(joined(s.doc()), QString::fromLatin1(moves[std::size(moves) - 1].order));
}

void TestPageCommands::damagedFilesDeleteAndUndo_data()
{
    QTest::addColumn<QString>("file");
    for (const char* name : {"reinsert-after-repair.pdf", "reinsert-null-parent.pdf", "text-of-removed-page-hangs.pdf"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPageCommands::damagedFilesDeleteAndUndo()
{
    // On these files deleting a page and undoing it ended the application.
    QFETCH(QString, file);
    // The damaged files are kept outside the test, so a machine without that folder skips the rows
    // instead of failing them.
    const QString dir = tools::fuzzRegressionsDir();
    if (dir.isEmpty())
        QSKIP("fuzz regressions folder not found (it lies next to the corpus)");
    const PdfDocumentPtr doc = PdfDocument::open(QDir(dir).filePath(file));
    if (!doc || doc->pageCount() == 0)
        return; // refused as unreadable, or nothing to delete
    // One more page, so that one can go.
    doc->insertPage(PdfPage::blank(QRectF(0, 0, 200, 200)), doc->pageCount());
    // Counted after the blank page was added, so it is at least 2 and the deletion is not refused
    // for leaving the document empty.
    const int count = doc->pageCount();
    const PdfPagePtr first = doc->page(0);
    // Declared before the model that receives its address, so it is destroyed after the model. Its
    // undo stack is the one used below.
    FakeWindow w;
    DocModel m(doc);
    m.setWindow(&w);
    ToastLog toasts(m);
    m.deletePages({0});
    QCOMPARE(doc->pageCount(), count - 1);
    (void)first->text(); // the sidebar and find read pages on the undo stack
    w.undo.undo();
    QCOMPARE(doc->pageCount(), count);
    QCOMPARE(doc->page(0), first);
    // Neither the deletion nor the undo may have reported anything; a refusal would have shown up
    // here as a toast.
    QVERIFY2(toasts.texts.isEmpty(), qPrintable(toasts.texts.join('|')));
    w.undo.redo();
    QCOMPARE(doc->pageCount(), count - 1);
}

QTEST_MAIN(TestPageCommands)
#include "tst_pagecommands.moc"
