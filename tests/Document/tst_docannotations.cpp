// Annotation editing on the document model: the tool and selection setters,
// add and remove with undo, highlighting a text selection, resizing.

#include "DocTestSupport.h"

#include "Operations/Files.h"
#include "support/Tools.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace docsupport;

namespace {

// Compares position and size apart, each against an absolute tolerance, so two rectangles match
// only if all four numbers do. A NaN in either one makes its comparison false and the match fails.
// The default of 1e-3 suits values computed in memory; the tests pass 0.01 for quads and for boxes
// read back from a written file.
bool near(const QRectF& a, const QRectF& b, double eps = 1e-3)
{
    return qAbs(a.x() - b.x()) < eps && qAbs(a.y() - b.y()) < eps && qAbs(a.width() - b.width()) < eps &&
           qAbs(a.height() - b.height()) < eps;
}

// Gives a failed QVERIFY2 the rectangle that was really found, which a bare true or false from
// near() would hide.
QString str(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A model over one page with three lines of text and no label.
struct TextSetup : Setup {
    // The base sets up its own model first; this body then replaces it with one over the text
    // fixture. The new model knows neither window nor view, so both have to be set again here, or
    // the checks on the fake view and window would see nothing.
    TextSetup() : Setup({"A"})
    {
        fixtures::Document fixture;
        fixtures::Page page;
        page.text = QStringLiteral("Birinci satir burada\nIkinci satir da burada\nUcuncu satir sonuncu");
        // The same page goes in twice, so the document has two pages with equal text. The tests
        // that select across pages rely on page 1 being there.
        fixture.pages = {page, page};
        model = std::make_unique<DocModel>(PdfDocument::open(fixtures::build(fixture)));
        model->setWindow(&window);
        model->setPdfView(&view);
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test builds its own document and model, so none depends on the
// order they run in.
class TestAnnotations : public QObject {
    Q_OBJECT

private slots:
    void toolSetter();
    void selectedAnnotationSetter();
    void addUndoRedo();
    void removeUndoRedo();
    void removeSelectedAndRemoved();
    void resize_data();
    void resize();
    void resizeIgnoresBadFactors_data();
    void resizeIgnoresBadFactors();
    void highlightThreeLines();
    void highlightAcrossPagesAndThinLines();
    void writtenOut();
    void moveUndo_data();
    void moveUndo();
    void dragMarksNothing();
    void contentsUndo_data();
    void contentsUndo();
    void refreshOncePerTurn();
    void formFieldsThroughModel();
};

// Choosing the select tool keeps the selection, while choosing another tool drops it and takes the
// outline off the view.
void TestAnnotations::toolSetter()
{
    Setup s({"A"});
    DocModel& m = *s.model;
    auto a = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 100, 40));
    m.add(a, s.doc().page(0));
    QSignalSpy tool(&m, &DocModel::toolChanged);

    m.setSelectedAnnotation(a);
    QCOMPARE(s.view.outlined, a);
    m.setTool(Tool::select);
    QCOMPARE(m.selectedAnnotation(), a);
    QCOMPARE(s.view.outlined, a);
    // No signal, because a new model already has the select tool and setting it again is no
    // change.
    QCOMPARE(tool.count(), 0);

    m.setTool(Tool::note);
    QCOMPARE(tool.count(), 1);
    QVERIFY(!m.selectedAnnotation());
    QVERIFY(!s.view.outlined);

    // Same tool again: no change of the tool, but the selection still goes.
    m.setSelectedAnnotation(a);
    m.setTool(Tool::note);
    QCOMPARE(tool.count(), 1);
    QVERIFY(!m.selectedAnnotation());

    m.setTool(Tool::select);
    QCOMPARE(tool.count(), 2);
    QCOMPARE(m.tool(), Tool::select);
}

void TestAnnotations::selectedAnnotationSetter()
{
    Setup s({"A"});
    DocModel& m = *s.model;
    auto a = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 100, 40));
    QSignalSpy spy(&m, &DocModel::selectedAnnotationChanged);
    m.setSelectedAnnotation(a);
    m.setSelectedAnnotation(a);
    QCOMPARE(spy.count(), 1);
    // The view is told every time.
    QCOMPARE(s.view.displays, 2);
    // Null is a valid argument: it clears the selection, counts as a change and removes the
    // outline.
    m.setSelectedAnnotation(nullptr);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!s.view.outlined);
}

// Follows one annotation through add, undo and redo, checking after each step the page's list, the
// dirty flag and the version, which goes 1, 2, 3 because undo and redo count as changes too.
void TestAnnotations::addUndoRedo()
{
    Setup s({"A", "B"});
    DocModel& m = *s.model;
    PdfPagePtr page = s.doc().page(1);
    // Fills the thumbnail cache first; without this the later check that the add dropped the
    // page's thumbnail would pass even if nothing had been dropped.
    m.thumbnail(1);
    auto a = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 100, 40));
    m.add(a, page);
    QCOMPARE(page->annotations(), QList<PdfAnnotationPtr>{a});
    QVERIFY(m.isDirty() && s.window.edited);
    QCOMPARE(m.version(), 1);
    QVERIFY(!m.hasCachedThumbnail(page));
    QVERIFY(s.undo().undoActionName().isEmpty());

    // The add has already set the flag, so it is cleared here and again before the redo. Only then
    // does the check show that undo and redo set it themselves.
    m.setDirty(false);
    s.undo().undo();
    QVERIFY(page->annotations().isEmpty());
    // Undo detaches the annotation from its page but keeps the object. Redo puts back that same
    // object, so a pointer held from before remains the right one.
    QVERIFY(!a->page());
    QVERIFY(m.isDirty());
    QCOMPARE(m.version(), 2);

    m.setDirty(false);
    s.undo().redo();
    QCOMPARE(page->annotations(), QList<PdfAnnotationPtr>{a});
    QCOMPARE(a->page(), page);
    QVERIFY(m.isDirty());
    QCOMPARE(m.version(), 3);
    QVERIFY(s.undo().canUndo() && !s.undo().canRedo());
}

void TestAnnotations::removeUndoRedo()
{
    Setup s({"A"});
    DocModel& m = *s.model;
    PdfPagePtr page = s.doc().page(0);
    auto a = RedactionMark::create(QRectF(20, 20, 50, 10));
    auto b = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(100, 20, 50, 10));
    m.add(a, page);
    m.add(b, page);
    // Forgets the two adds, so that the undo below can only be that of the removal.
    s.undo().removeAllActions();
    m.remove(a);
    QCOMPARE(page->annotations(), QList<PdfAnnotationPtr>{b});
    QCOMPARE(m.redactionCount(), 0);
    s.undo().undo();
    QCOMPARE(page->annotations().size(), 2);
    // Only membership is checked after the undo, not the place in the list.
    QVERIFY(page->annotations().contains(a));
    QCOMPARE(m.redactionCount(), 1);
    s.undo().redo();
    QCOMPARE(page->annotations(), QList<PdfAnnotationPtr>{b});
}

void TestAnnotations::removeSelectedAndRemoved()
{
    Setup s({"A"});
    DocModel& m = *s.model;
    auto a = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 100, 40));
    m.add(a, s.doc().page(0));
    m.setSelectedAnnotation(a);
    // Removing the selected annotation must also clear the selection, or model and view would go
    // on pointing at something no longer on a page.
    m.remove(a);
    QVERIFY(!m.selectedAnnotation());
    QVERIFY(!s.view.outlined);
    // Taken after the first removal, so both repeated calls below are measured against a state in
    // which that removal is already counted.
    const int steps = s.undo().undoCount();
    const int v = m.version();
    // Already off its page: nothing happens.
    m.remove(a);
    m.remove(nullptr);
    QCOMPARE(s.undo().undoCount(), steps);
    QCOMPARE(m.version(), v);
}

// The rectangle scales about its centre, here (60, 30). With 1.18 the size becomes 118 by 47.2, so
// the left edge is 60 - 59 = 1 and the top 30 - 23.6 = 6.4. With 0.85 it is 85 by 34, which gives
// 17.5 and 13.
void TestAnnotations::resize_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("enlarge") << 1.18 << QRectF(1, 6.4, 118, 47.2);
    QTest::newRow("shrink") << 0.85 << QRectF(17.5, 13, 85, 34);
    QTest::newRow("same") << 1.0 << QRectF(10, 10, 100, 40);
}

void TestAnnotations::resize()
{
    QFETCH(double, factor);
    QFETCH(QRectF, expected);
    Setup s({"A"});
    DocModel& m = *s.model;
    auto a = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 100, 40));
    m.add(a, s.doc().page(0));
    s.undo().removeAllActions();
    m.setDirty(false);
    const int v = m.version();
    m.thumbnail(0);

    m.resizeSelected(factor); // nothing selected
    QVERIFY(near(a->bounds(), QRectF(10, 10, 100, 40)));
    QVERIFY(!s.undo().canUndo());

    m.setSelectedAnnotation(a);
    const int displays = s.view.displays;
    m.resizeSelected(factor);
    QVERIFY2(near(a->bounds(), expected), qPrintable(str(a->bounds())));
    // Holds for the factor 1.0 as well: a resize that changes no number still marks the document
    // and tells the view.
    QVERIFY(m.isDirty());
    // Unlike add and remove, a resize leaves the version alone and keeps the cached thumbnail,
    // which is why one was made above.
    QCOMPARE(m.version(), v);
    QVERIFY(m.hasCachedThumbnail(s.doc().page(0)));
    QCOMPARE(s.view.displays, displays + 1);

    m.setDirty(false);
    s.undo().undo();
    QVERIFY2(near(a->bounds(), QRectF(10, 10, 100, 40)), qPrintable(str(a->bounds())));
    QVERIFY(m.isDirty());
    // A resize can be undone but not redone; the undo leaves nothing on the redo side.
    QVERIFY(!s.undo().canRedo());
}

void TestAnnotations::resizeIgnoresBadFactors_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.18;
    // Every ordered comparison with NaN is false, so a plain test for a factor of zero or less
    // would let it through. It needs a row of its own, as does infinity, which is greater than
    // zero.
    QTest::newRow("NaN") << std::nan("");
    QTest::newRow("infinite") << HUGE_VAL;
}

// A refused factor must leave the bounds as they were and record no undo step. The annotation is
// selected first, since with no selection the call would do nothing for any factor.
void TestAnnotations::resizeIgnoresBadFactors()
{
    QFETCH(double, factor);
    Setup s({"A"});
    auto a = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 100, 40));
    s.model->add(a, s.doc().page(0));
    s.model->setSelectedAnnotation(a);
    s.undo().removeAllActions();
    s.model->resizeSelected(factor);
    QVERIFY(near(a->bounds(), QRectF(10, 10, 100, 40)));
    QVERIFY(!s.undo().canUndo());
}

void TestAnnotations::highlightThreeLines()
{
    TextSetup s;
    DocModel& m = *s.model;
    // The colour is given with full alpha. The highlights must come out with alpha 0.45 and the
    // same red, green and blue.
    m.setHighlightColor(QColor::fromRgbF(0.2, 0.6, 1.0));
    PdfPagePtr page = s.doc().page(0);
    const PdfTextPage text = page->textPage();
    QCOMPARE(text.lineCount(), 3);
    const PdfSelection sel = text.selection(0, int(text.text().size()));
    QCOMPARE(sel.selectionsByLine().size(), 3);

    m.highlight(sel);
    const auto annots = page->annotations();
    QCOMPARE(annots.size(), 3);
    // Each line becomes an annotation with its own undo step and version change, so taking back
    // this one call needs three undos, as done at the end.
    QCOMPARE(s.undo().undoCount(), 3);
    QCOMPARE(s.view.selectionClears, 1);
    QCOMPARE(m.version(), 3);
    const auto lines = sel.selectionsByLine();
    for (int i = 0; i < 3; ++i) {
        const auto& a = annots[i];
        QCOMPARE(a->kind(), PdfAnnotation::Kind::Highlight);
        // The quad is the line; MuPDF may pad the box around its appearance.
        const QRectF line = lines[i].bounds(page.get());
        QCOMPARE(a->quadPoints().size(), 1);
        QVERIFY2(near(a->quadPoints().first().boundingRect(), line, 0.01),
                 qPrintable(str(a->quadPoints().first().boundingRect()) + " " + str(line)));
        // The line is shrunk by 0.01 on every side first, so that a rounding difference at an edge
        // does not fail the containment check.
        QVERIFY(a->bounds().contains(line.adjusted(0.01, 0.01, -0.01, -0.01)));
        const QColor c = a->color();
        QVERIFY2(qAbs(c.alphaF() - 0.45) < 0.01, qPrintable(QString::number(c.alphaF())));
        QVERIFY(qAbs(c.redF() - 0.2) < 0.01 && qAbs(c.greenF() - 0.6) < 0.01 && qAbs(c.blueF() - 1.0) < 0.01);
    }
    // The model's colour itself keeps its alpha.
    QCOMPARE(m.highlightColor().alphaF(), 1.0);

    s.undo().undo();
    QCOMPARE(page->annotations().size(), 2);
    s.undo().undo();
    s.undo().undo();
    QVERIFY(page->annotations().isEmpty());
}

void TestAnnotations::highlightAcrossPagesAndThinLines()
{
    TextSetup s;
    DocModel& m = *s.model;
    PdfPagePtr p0 = s.doc().page(0), p1 = s.doc().page(1);
    PdfSelection sel;
    // Seven characters cover just the first word, "Birinci", and so stay within one line. Each
    // page therefore contributes one highlight.
    const PdfSelection first = p0->textPage().selection(0, 7);
    const PdfSelection second = p1->textPage().selection(0, 7);
    QCOMPARE(first.lines().size(), 1);
    sel.append(first);
    sel.append(second);
    // A line no wider than half a point makes nothing.
    sel.append(PdfSelection::Line{p0, QRectF(300, 300, 0.5, 12), QStringLiteral("|")});
    // One call handles lines from different pages, and each highlight goes to the page its line
    // names. The third line is exactly 0.5 wide, which tests the limit itself: it adds neither an
    // annotation nor an undo step.
    m.highlight(sel);
    QCOMPARE(p0->annotations().size(), 1);
    QCOMPARE(p1->annotations().size(), 1);
    QCOMPARE(s.undo().undoCount(), 2);

    // An empty selection makes nothing but still clears the view's selection.
    m.highlight(PdfSelection());
    QCOMPARE(s.undo().undoCount(), 2);
    QCOMPARE(s.view.selectionClears, 2);
}

// Runs highlight, add, resize and remove on one document, writes it, and checks the result both in
// the file's text and through a fresh model.
void TestAnnotations::writtenOut()
{
    TextSetup s;
    DocModel& m = *s.model;
    PdfPagePtr page = s.doc().page(0);
    const PdfTextPage text = page->textPage();
    m.highlight(text.selection(0, int(text.text().size())));
    auto mark = RedactionMark::create(QRectF(60, 60, 120, 30));
    m.add(mark, s.doc().page(1));
    auto square = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(10, 10, 100, 40));
    m.add(square, s.doc().page(1));
    // resizeSelected works on the selection, so the square has to be selected first.
    m.setSelectedAnnotation(square);
    m.resizeSelected(1.18);
    // Takes away the middle one of three highlights, hence the two expected in the file and on
    // page 0 when read back.
    m.remove(page->annotations().at(1));

    QTemporaryDir dir;
    const QString out = dir.filePath("notlu.pdf");
    PDFOps::write(s.doc(), out);
    QString check;
    QVERIFY2(tools::qpdfCheck(out, &check), qPrintable(check));
    QCOMPARE(tools::grepCount(out, "/Subtype /Highlight"), 2);
    // One match is the plain square; the other is the redaction mark, which is written with the
    // same subtype.
    QCOMPARE(tools::grepCount(out, "/Subtype /Square"), 2);

    auto back = PdfDocument::open(out);
    QVERIFY(back);
    QCOMPARE(back->page(0)->annotations().size(), 2);
    // The new model has seen no add call, so its count can only come from the marks recognised in
    // the reopened file.
    DocModel reread(back);
    QCOMPARE(reread.redactionCount(), 1);
    bool found = false;
    // The cast tells the mark from the plain square, and the flag makes the test fail if no plain
    // square is met, where the loop alone would pass without checking anything.
    for (const auto& a : back->page(1)->annotations())
        if (!std::dynamic_pointer_cast<RedactionMark>(a)) {
            QVERIFY2(near(a->bounds(), QRectF(1, 6.4, 118, 47.2), 0.01), qPrintable(str(a->bounds())));
            found = true;
        }
    QVERIFY(found);
}

// The negative values are no annotation kinds: -1 and -2 pick the stamp and the redaction mark,
// which have create functions of their own. The other rows are cast back to the enum.
void TestAnnotations::moveUndo_data()
{
    QTest::addColumn<int>("kind");
    // Every kind the canvas moves; notes and free text had their rectangle
    // made by MuPDF, which changed in place crashed it.
    QTest::newRow("stamp") << -1;
    QTest::newRow("mark") << -2;
    QTest::newRow("note") << int(PdfAnnotation::Kind::Text);
    QTest::newRow("free text") << int(PdfAnnotation::Kind::FreeText);
    QTest::newRow("highlight") << int(PdfAnnotation::Kind::Highlight);
}

void TestAnnotations::moveUndo()
{
    QFETCH(int, kind);
    Setup s({"A"});
    DocModel& m = *s.model;
    const QRectF origin(100, 200, 60, 30);
    QImage red(30, 15, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The conditional operator needs one common type, so the pointers to the derived classes are
    // converted to the base pointer explicitly.
    const PdfAnnotationPtr a = kind == -1   ? PdfAnnotationPtr(StampAnnotation::create(red, origin))
                               : kind == -2 ? PdfAnnotationPtr(RedactionMark::create(origin))
                                            : PdfAnnotation::create(PdfAnnotation::Kind(kind), origin);
    m.add(a, s.doc().page(0));
    const QRectF placed = a->bounds(); // MuPDF may size a note to its icon
    const QList<QPolygonF> quads = a->quadPoints();
    s.undo().removeAllActions();
    m.setDirty(false);
    const int version = m.version();

    m.moveAnnotation(a, QPointF(10, 5));
    QVERIFY(near(a->bounds(), placed.translated(10, 5)));
    // Where an annotation has quads, they must travel with the bounds, or the marked area would
    // part from its box.
    if (!quads.isEmpty())
        QVERIFY(near(a->quadPoints().first().boundingRect(), quads.first().boundingRect().translated(10, 5)));
    QCOMPARE(s.undo().undoCount(), 1);
    // The name is compared literally, so a changed label in the model has to be changed here too.
    // Add and contents edits, by contrast, record steps without a name.
    QCOMPARE(s.undo().undoActionName(), QStringLiteral("Taşı"));
    QVERIFY(m.isDirty());
    QCOMPARE(m.version(), version); // a move is no page change for the lists

    m.setDirty(false);
    s.undo().undo();
    QVERIFY(near(a->bounds(), placed));
    QVERIFY(m.isDirty());
    QVERIFY(!s.undo().canRedo());
    // Written out, it is where it was put back.
    QTemporaryDir dir;
    const QString out = dir.filePath("tasindi.pdf");
    PDFOps::write(s.doc(), out);
    QVERIFY(tools::qpdfCheck(out));
    auto back = PdfDocument::open(out);
    QVERIFY(near(back->page(0)->annotations().value(0)->bounds(), placed));
}

// A drag applies each small offset at once but records nothing, unlike moveAnnotation. Sixty steps
// of (1, 0.5) add up to (60, 30), which takes the corner from (10, 10) to (70, 40).
void TestAnnotations::dragMarksNothing()
{
    Setup s({"A"});
    DocModel& m = *s.model;
    auto a = RedactionMark::create(QRectF(10, 10, 50, 50));
    m.add(a, s.doc().page(0));
    s.undo().removeAllActions();
    m.setDirty(false);
    for (int i = 0; i < 60; ++i)
        m.dragAnnotation(a, QPointF(1, 0.5));
    QVERIFY(near(a->bounds(), QRectF(70, 40, 50, 50)));
    QVERIFY(!m.isDirty());
    QVERIFY(!s.undo().canUndo());
}

void TestAnnotations::contentsUndo_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("note") << int(PdfAnnotation::Kind::Text) << "abc"
                          << "yeni metin";
    QTest::newRow("free text") << int(PdfAnnotation::Kind::FreeText) << QString::fromUtf8("Çağrı") << "";
    // The null string stands for an annotation that never had contents, as opposed to the empty
    // text in the row above. Undo has to bring back that difference.
    QTest::newRow("note without text") << int(PdfAnnotation::Kind::Text) << QString() << "ilk";
}

void TestAnnotations::contentsUndo()
{
    QFETCH(int, kind);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Setup s({"A"});
    DocModel& m = *s.model;
    auto a = PdfAnnotation::create(PdfAnnotation::Kind(kind), QRectF(100, 100, 120, 40));
    // A null value is not set at all, so that the annotation really starts without contents.
    if (!before.isNull())
        a->setContents(before);
    m.add(a, s.doc().page(0));
    s.undo().removeAllActions();
    m.setDirty(false);

    m.setContents(a, after);
    QCOMPARE(a->contents(), after);
    QVERIFY(!a->contents().isNull()); // an empty text is a text
    QVERIFY(m.isDirty());
    QCOMPARE(s.undo().undoCount(), 1);
    QVERIFY(s.undo().undoActionName().isEmpty());
    m.setDirty(false);
    s.undo().undo();
    QCOMPARE(a->contents(), before);
    // QString treats null and empty as equal, so the comparison above cannot tell them apart and
    // nullness is checked separately.
    QCOMPARE(a->contents().isNull(), before.isNull());
    QVERIFY(m.isDirty());
    QVERIFY(!s.undo().canRedo());
}

void TestAnnotations::refreshOncePerTurn()
{
    TextSetup s;
    DocModel& m = *s.model;
    QSignalSpy versions(&m, &DocModel::versionChanged);
    QSignalSpy refreshes(&m, &DocModel::pagesChanged);
    PdfPagePtr p0 = s.doc().page(0), p1 = s.doc().page(1);
    PdfSelection sel = p0->textPage().selection(0, int(p0->textPage().text().size()));
    sel.append(p1->textPage().selection(0, 7));
    m.highlight(sel);
    // Three lines on page 0 and one on page 1 make four highlights.
    QCOMPARE(versions.count(), 4);  // one per highlight, as before
    QCOMPARE(refreshes.count(), 0); // views hear of it after this turn...
    // The refresh is delivered through the event loop, so it arrives only once events are
    // processed, with both pages gathered in one signal.
    QCoreApplication::processEvents();
    QCOMPARE(refreshes.count(), 1); // ... once
    const PageChanges c = refreshes.first().first().value<PageChanges>();
    QCOMPARE(c.pages, QSet<quint64>({p0->id(), p1->id()}));
    QVERIFY(!c.layout && !c.all);

    // Page changes carry the layout, annotation moves only their page.
    m.rotate({1}, 90);
    m.moveAnnotation(p0->annotations().first(), QPointF(3, 3));
    QCoreApplication::processEvents();
    QCOMPARE(refreshes.count(), 2);
    const PageChanges d = refreshes.last().first().value<PageChanges>();
    QVERIFY(d.layout);
    QCOMPARE(d.pages, QSet<quint64>({p0->id(), p1->id()}));
    // Nothing noted: nothing sent.
    QCoreApplication::processEvents();
    QCOMPARE(refreshes.count(), 2);
}

// Builds the model directly, with a fake window but no view, and checks that filling a field marks
// the document and refreshes once, while a refused toggle leaves it unmarked.
void TestAnnotations::formFieldsThroughModel()
{
    fixtures::Document fixture = fixtures::labelled({"A"});
    fixture.pages[0].formField = true;
    DocModel m(PdfDocument::open(fixtures::build(fixture)));
    FakeWindow w;
    m.setWindow(&w);
    QSignalSpy refreshes(&m, &DocModel::pagesChanged);
    const PdfPagePtr page = m.doc()->page(0);
    const QList<PdfFormField> fields = page->formFields();
    QCOMPARE(fields.size(), 1);
    QCOMPARE(fields[0].name, QStringLiteral("alan"));
    QVERIFY(!m.toggleField(page, fields[0])); // a text field is not ticked
    QVERIFY(!m.isDirty());
    QVERIFY(m.setFieldText(page, fields[0], QString::fromUtf8("Ayşe")));
    QVERIFY(m.isDirty());
    QVERIFY(!w.undo.canUndo()); // form filling has no undo
    QCoreApplication::processEvents();
    QCOMPARE(refreshes.count(), 1);
    // The fields are fetched again, because the list above was taken before the text was set.
    QCOMPARE(page->formFields()[0].value, QString::fromUtf8("Ayşe"));
}

// Supplies main(). The moc include after it is needed because the class with Q_OBJECT is declared
// in this source file and not in a header.
QTEST_MAIN(TestAnnotations)
#include "tst_docannotations.moc"
