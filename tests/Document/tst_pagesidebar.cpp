// The page sidebar: cells and their pictures (made off the GUI thread, only
// for what shows), the click rule, the context menu and the foot bar, the
// current page followed, drags of pages and drops of pages and files (with
// synthetic drag events: offscreen, a real drag returns at once), and the
// list following document changes without resetting for every change.

#include "DocTestSupport.h"

#include "Document/BarButton.h"
#include "Document/DocView.h"
#include "Document/Sidebar/PageListModel.h"
#include "Document/Sidebar/PageSidebar.h"
#include "Document/Sidebar/ThumbCell.h"
#include "Document/Sidebar/Thumbnails.h"
#include "Operations/Files.h"
#include "Operations/OpError.h"
#include "Platform/Pdf/PdfAnnotation.h"
#include "Platform/Pdf/PdfDocument.h"
#include "Platform/Pdf/PdfPage.h"

#include "UiKit/Theme.h"

#include "support/Isolation.h"
#include "support/Screens.h"
#include "support/Tools.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace docsupport;

namespace {

// Page indexes in these tests count from zero while the labels count from one, so numbered(3)
// gives "1", "2", "3" and the page at index 2 carries the label "3". For n of zero or less the
// list is empty.
QStringList numbered(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString::number(i);
    return out;
}

// A sidebar over a model of labelled pages, shown offscreen at the width the
// window gives it.
struct Bench {
    // The order of these members matters. The model is handed raw pointers to the window and the
    // view, and the sidebar a raw pointer to the model. Members are destroyed in reverse order, so
    // the sidebar goes first, then the model, and the fakes last. Moving a field up or down would
    // leave one object pointing at another that is already gone.
    FakeWindow window;
    FakeView view;
    std::unique_ptr<DocModel> model;
    std::unique_ptr<PageSidebar> sidebar;

    // Builds a labelled document and delegates to the constructor below, which does the wiring.
    // Passing false for settled leaves the event loop unrun, so a test can look at the sidebar as
    // it is straight after show().
    explicit Bench(const QStringList& labels = {"A", "B", "C", "D", "E"}, int height = 600,
                   Qt::LayoutDirection direction = Qt::LeftToRight, bool settled = true)
        : Bench(labelledDoc(labels), height, direction, settled)
    {
    }
    // Takes any document, for tests whose pages need special boxes or text. The window and the
    // view are set on the model before the sidebar is made, and the direction and size before it
    // shows, so the first layout already has its final shape.
    Bench(PdfDocumentPtr doc, int height, Qt::LayoutDirection direction = Qt::LeftToRight, bool settled = true)
        : model(std::make_unique<DocModel>(std::move(doc)))
    {
        model->setWindow(&window);
        model->setPdfView(&view);
        sidebar = std::make_unique<PageSidebar>(model.get());
        sidebar->setLayoutDirection(direction);
        sidebar->resize(DocView::sidebarWidth, height);
        sidebar->show();
        if (settled)
            settle();
    }
    void settle() { fakes::settle(); }
    // Waits until every picture asked for has arrived.
    void drawn()
    {
        // The pictures are asked for once the list has had its turn of the event loop; without
        // this first settle the count could be zero because nothing was asked yet. The settle at
        // the end lets the arrived pictures reach the screen. On a timeout the macro records a
        // failure and leaves drawn(), not the test that called it.
        settle();
        QTRY_VERIFY_WITH_TIMEOUT(sidebar->thumbnails()->inFlight() == 0, 20000);
        settle();
    }
    QWidget* viewport() { return sidebar->list()->viewport(); }
    // In the viewport's coordinates, so the answer changes when the list scrolls. Take it again
    // after a scroll or a change of the pages.
    QPoint centreOf(int index) { return sidebar->cellRect(index).center(); }
    PdfDocument& doc() { return *model->doc(); }
    QImage grab() { return sidebar->grab().toImage(); }
    // A point of the list's viewport in the sidebar's picture.
    QPoint inSidebar(QPoint p) { return viewport()->mapTo(sidebar.get(), p); }
};

// Sends the event straight to the widget and returns once it is handled. `button` is the one that
// caused the event, `buttons` those held after it: a left press has Left and Left, a release Left
// and NoButton, and a move with the button down NoButton and Left.
void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QCoreApplication::sendEvent(w, &e);
}

void click(Bench& b, int index, Qt::KeyboardModifiers modifiers = {})
{
    // The point is taken once, before the press, so that both events land on the same spot even if
    // the press were to change the layout.
    const QPoint at = b.centreOf(index);
    mouse(b.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    mouse(b.viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
    b.settle();
}

// Compares channel by channel and ignores alpha; the tolerance is inclusive. With the default of
// 40, a red of 100 matches 140 but not 141. Lines and text are drawn with soft edges, so an exact
// comparison would miss them.
bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Drag events as the window system delivers them to the list's viewport.
struct Dragging {
    // An aggregate: tests fill it in this field order with braces, so reordering the fields
    // changes what they pass. Neither pointer is owned. The mime data must live until the last
    // event has been sent.
    QWidget* target;
    const QMimeData* data;
    // Three actions on offer by default, so that the sidebar has to choose: hover() expects a move
    // for its own pages and a copy for files from the same offer. Tests of page drags that pass
    // only MoveAction narrow it.
    Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

    // Returns whether the event was taken, and the action proposed.
    std::pair<bool, Qt::DropAction> enter(QPoint at)
    {
        // The event lives on the stack and sendEvent returns after it was handled, so the
        // sidebar's verdict can be read back from it.
        QDragEnterEvent e(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
        return {e.isAccepted(), e.dropAction()};
    }
    // Kept apart from enter() because the two may answer differently: a page of ours is taken on
    // entering over the gap between two cells, yet refused by the move at the same point.
    std::pair<bool, Qt::DropAction> move(QPoint at)
    {
        QDragMoveEvent e(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
        return {e.isAccepted(), e.dropAction()};
    }
    void leave()
    {
        QDragLeaveEvent e;
        QCoreApplication::sendEvent(target, &e);
    }
    // Sends the drop whatever enter() and move() answered, which lets a test check that the drop
    // handler refuses by itself.
    bool drop(QPoint at)
    {
        QDropEvent e(QPointF(at), actions, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
        return e.isAccepted();
    }
    // Enter, hover and drop at one place, as a short drag does.
    bool dropAt(QPoint at)
    {
        // A refused enter ends the drag here, since no drop would follow it in a real one. The
        // answer to the move is not looked at; the result is that of the drop.
        if (!enter(at).first)
            return false;
        move(at);
        return drop(at);
    }
};

// The caller owns the result; the tests wrap it in a unique_ptr.
QMimeData* textData(const QString& text)
{
    auto* d = new QMimeData;
    d->setText(text);
    return d;
}

// An entry containing "://" becomes a URL as written, anything else a local file URL. That is how
// one list can mix files with a web address. The files need not exist, and the caller owns the
// result.
QMimeData* urlData(const QStringList& paths)
{
    auto* d = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << (p.contains(QLatin1String("://")) ? QUrl(p) : QUrl::fromLocalFile(p));
    d->setUrls(urls);
    return d;
}

// Separators are written as "--", so comparing the list checks the grouping of the entries as well
// as their titles.
QStringList titles(const QMenu& menu)
{
    QStringList out;
    for (QAction* a : menu.actions())
        out << (a->isSeparator() ? QStringLiteral("--") : a->text());
    return out;
}

// Matches the whole visible title, down to the single "…" character, and returns null if no entry
// has it. Callers use the result at once, so a title changed in the sidebar has to be changed here
// too.
QAction* entry(const QMenu& menu, const QString& title)
{
    for (QAction* a : menu.actions())
        if (a->text() == title)
            return a;
    return nullptr;
}

// In page order and in degrees. A list of five zeros means that no page of a five-page document is
// turned.
QList<int> rotations(const PdfDocument& doc)
{
    QList<int> out;
    for (int i = 0; i < doc.pageCount(); ++i)
        out << doc.page(i)->rotation();
    return out;
}

// A picture of one page with the given label, as a user's photo.
QString writeImage(const QDir& dir, const QString& name)
{
    // A plain blue area without text: the page made from it has no text to extract, which is how
    // fileDrop() tells it from the labelled pages. The file format follows the name's suffix, and
    // an empty path reports that saving failed.
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(QColor(40, 120, 200));
    const QString path = dir.filePath(name);
    return img.save(path) ? path : QString();
}

// Prompts that also record the selection when the file panel opens.
class PanelPrompts : public ScriptedPrompts {
public:
    // May stay null, and then nothing is recorded. The prompts have to be in place before the
    // Bench exists, so the test fills this in afterwards.
    DocModel* model = nullptr;
    QList<QSet<int>> selectionAtPanel;
    void openFiles(const QString& message, const QString& prompt, const QStringList& types, QWidget* w,
                   std::function<void(const QStringList&)> done) override
    {
        // Recorded before the base class runs: that may call `done` at once, and the insertion
        // that follows can change the selection that is to be caught here.
        if (model)
            selectionAtPanel << model->selection();
        ScriptedPrompts::openFiles(message, prompt, types, w, std::move(done));
    }
};

// Pages whose cells meet the viewport.
int visibleCells(Bench& b)
{
    // A cell cut off by the viewport's edge counts too, since it needs its picture as much as a
    // whole one.
    int n = 0;
    const QRect view = b.viewport()->rect();
    for (int i = 0; i < b.model->doc()->pageCount(); ++i)
        if (b.sidebar->cellRect(i).intersects(view))
            ++n;
    return n;
}

// A document of `n` small pages, made quickly.
PdfDocumentPtr manyPages(int n) { return labelledDoc(numbered(n)); }

} // namespace

// Qt Test runs the private slots as tests, and a slot named with _data fills the table for the
// test of the same name, which then runs once per row. There are no member variables: a test
// builds what it needs itself and hands nothing on to the next.
class TestPageSidebar : public QObject {
    Q_OBJECT

private slots:
    void cellLayout();
    void clickRule_data();
    void clickRule();
    void clickRunsOnRelease();
    void dragStartIsNoClick_data();
    void dragStartIsNoClick();
    void contextMenu_data();
    void contextMenu();
    void deleteEntryInRed();
    void insertAfterReplacesSelection();
    void footBar_data();
    void footBar();
    void followsCurrentPage();
    void hover_data();
    void hover();
    void pageDrops_data();
    void pageDrops();
    void dragOfSelection();
    void foreignTextRefused();
    void fileDrop_data();
    void fileDrop();
    void lockedFileDrop();
    void unusableFilesDropped();
    void droppedFilesOrder_data();
    void droppedFilesOrder();
    void autoScrollWhileDragging();
    void picturesArriveLater();
    void largeDocumentDrawsWhatShows();
    void ringAndLabel();
    void thinPageHasNoPicture();
    void listFollowsChanges();
    void changedPageKeepsItsPicture();
    void rotatedPages();
    void rightToLeft();
    void insideTheWindow();
    void screensForReview();
};

void TestPageSidebar::cellLayout()
{
    Bench b({"A", "B"}, 800);
    const QRect first = b.sidebar->cellRect(0), second = b.sidebar->cellRect(1), tail = b.sidebar->tailRect();
    // Padding 10 at the top, cells 4 apart, the area after the last cell 40 high.
    QCOMPARE(first.top(), PageSidebar::topPadding);
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A cell at top 10
    // with height 200 has its bottom at 209; with a spacing of 4 the next one starts at 214, and
    // 214 - 209 - 1 gives 4.
    QCOMPARE(second.top() - first.bottom() - 1, PageSidebar::cellSpacing);
    QCOMPARE(tail.top() - second.bottom() - 1, PageSidebar::cellSpacing);
    QCOMPARE(tail.height(), PageSidebar::tailHeight);
    // A4 fits the 124 × 160 box by its height.
    const QSizeF thumb = b.sidebar->rows()->thumbnailSize(0);
    // A4 is about 595 × 842 points. Scaled to 160 high it is 595 × 160 / 842 = 113 wide, which
    // fits in 124. Scaled to 124 wide it would be 175 high and stand out of the box.
    QCOMPARE(thumb, QSizeF(113, 160));
    // The height may be a fraction, while list rows are whole pixels; rounding up keeps the foot
    // of the cell from being cut.
    QCOMPARE(first.height(), int(std::ceil(ThumbCell::height(thumb, false))));
    // The cell spans the column.
    QCOMPARE(first.left(), 0);
    QCOMPARE(first.width(), b.viewport()->width());
}

void TestPageSidebar::clickRule_data()
{
    // The modifiers travel as an int and are turned back into flags in the test. Selections are
    // lists for easy writing but are compared as sets, so {5, 2} and {2, 5} mean the same. For
    // both anchor columns -1 stands for no anchor.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("anchor"); // -1: none
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<bool>("went");
    QTest::addColumn<int>("anchorAfter");

    const int none = 0, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("plain on another page") << none << -1 << QList<int>{1, 4} << 2 << QList<int>{2} << true << 2;
    QTest::newRow("plain inside a selection") << none << -1 << QList<int>{1, 4} << 4 << QList<int>{4} << true << 4;
    // Without an anchor the range starts at the smallest selected page, here 2 and not the 5
    // listed first, and runs to the clicked 7. The range click neither goes to the page nor sets
    // an anchor.
    QTest::newRow("shift from the smallest selected")
        << shift << -1 << QList<int>{5, 2} << 7 << QList<int>{2, 3, 4, 5, 6, 7} << false << -1;
    // An anchor wins over the selection: the range runs from 6 back to the clicked 1, and not from
    // the selected 3. The anchor stays at 6, so a further shift-click would measure from the same
    // page.
    QTest::newRow("shift from the anchor")
        << shift << 6 << QList<int>{3} << 1 << QList<int>{1, 2, 3, 4, 5, 6} << false << 6;
    // With neither an anchor nor a selection there is no range to make, and the click acts as a
    // plain one: it selects, goes to the page and sets the anchor.
    QTest::newRow("shift with nothing to start from") << shift << -1 << QList<int>{} << 3 << QList<int>{3} << true << 3;
    QTest::newRow("ctrl adds") << ctrl << -1 << QList<int>{1} << 3 << QList<int>{1, 3} << false << 3;
    // Ctrl moves the anchor to the clicked page even when the click takes that page out of the
    // selection, as here and in the next row.
    QTest::newRow("ctrl removes") << ctrl << 1 << QList<int>{1, 3} << 3 << QList<int>{1} << false << 3;
    QTest::newRow("ctrl removes the last") << ctrl << -1 << QList<int>{3} << 3 << QList<int>{} << false << 3;
    QTest::newRow("ctrl+shift toggles") << (ctrl | shift) << 3 << QList<int>{3} << 5 << QList<int>{3, 5} << false << 5;
}

void TestPageSidebar::clickRule()
{
    QFETCH(int, modifiers);
    QFETCH(int, anchor);
    QFETCH(QList<int>, selection);
    QFETCH(int, clicked);
    QFETCH(QList<int>, after);
    QFETCH(bool, went);
    QFETCH(int, anchorAfter);

    Bench b(numbered(10), 2200);
    // No row clicks page 0, so a current page of 0 after the click proves that the click went
    // nowhere.
    b.model->setCurrentPage(0);
    b.model->setSelection(QSet<int>(selection.begin(), selection.end()));
    // Set after the selection so that it is the last word before the click; a row with -1 leaves
    // the sidebar without an anchor.
    if (anchor >= 0)
        b.sidebar->setAnchor(anchor);
    click(b, clicked, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(b.model->selection(), QSet<int>(after.begin(), after.end()));
    QCOMPARE(b.view.wentTo.contains(clicked), went);
    QCOMPARE(b.model->currentPage(), went ? clicked : 0);
    QCOMPARE(b.sidebar->anchor(), anchorAfter >= 0 ? std::optional<int>(anchorAfter) : std::nullopt);
    // With nothing selected the current page shows as selected.
    if (after.isEmpty())
        QVERIFY(b.sidebar->isSelected(0));
}

void TestPageSidebar::clickRunsOnRelease()
{
    Bench b(numbered(4), 900);
    const QPoint at = b.centreOf(2);
    mouse(b.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    // Looked at between press and release: had the press already toggled the page, the selection
    // would be {2} here.
    QCOMPARE(b.model->selection(), QSet<int>());
    mouse(b.viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    QCOMPARE(b.model->selection(), QSet<int>{2});
    // Released over another cell: no click.
    mouse(b.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(b.viewport(), QEvent::MouseButtonRelease, b.centreOf(0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(b.model->selection(), QSet<int>{2});
    // The selection alone would not show a click run on the press: page 2 was pressed, and it is
    // already the whole selection. A plain click would also have gone to the page, so the view's
    // list has to be empty.
    QVERIFY(b.view.wentTo.isEmpty());
    // A right click selects nothing.
    mouse(b.viewport(), QEvent::MouseButtonPress, b.centreOf(1), Qt::RightButton, Qt::RightButton);
    mouse(b.viewport(), QEvent::MouseButtonRelease, b.centreOf(1), Qt::RightButton, Qt::NoButton);
    QCOMPARE(b.model->selection(), QSet<int>{2});
}

void TestPageSidebar::dragStartIsNoClick_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("after");
    // Dragging a page outside the selection makes that page the selection, while dragging one
    // inside it leaves the selection alone. In neither case does the view go to the page.
    QTest::newRow("a page outside the selection") << QList<int>{0, 2} << 3 << 0 << QList<int>{3};
    QTest::newRow("a page of the selection") << QList<int>{0, 2} << 2 << 0 << QList<int>{0, 2};
    // A Ctrl-drag must not toggle the page out before dragging it.
    QTest::newRow("ctrl on a selected page") << QList<int>{0, 2} << 2 << int(Qt::ControlModifier) << QList<int>{0, 2};
}

void TestPageSidebar::dragStartIsNoClick()
{
    QFETCH(QList<int>, selection);
    QFETCH(int, dragged);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, after);
    Bench b(numbered(5), 1100);
    b.model->setSelection(QSet<int>(selection.begin(), selection.end()));
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // Taken before the press. The move that follows covers 30 pixels, more than Qt's default drag
    // distance of 10, so it counts as the start of a drag and not as a shaky click.
    const QPoint at = b.centreOf(dragged);
    mouse(b.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods);
    // Offscreen the drag ends at once, inside this move.
    mouse(b.viewport(), QEvent::MouseMove, at + QPoint(0, 30), Qt::NoButton, Qt::LeftButton, mods);
    // The release lands 30 below the middle of a cell whose picture alone is 160 high, so it is
    // still over the pressed cell. It would count as a click if the drag had not called that off.
    mouse(b.viewport(), QEvent::MouseButtonRelease, at + QPoint(0, 30), Qt::LeftButton, Qt::NoButton, mods);
    b.settle();
    QCOMPARE(b.model->selection(), QSet<int>(after.begin(), after.end()));
    QVERIFY(b.view.wentTo.isEmpty());
    // The drag ended without a drop, so the pages must be in their old order.
    QCOMPARE(joined(b.doc()), QStringLiteral("12345"));
}

void TestPageSidebar::contextMenu_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QList<int>>("targets");
    QTest::addColumn<QString>("extractName");
    // The suggested name counts pages from one, so index 1 gives "(2)". Several pages are written
    // as a span from the lowest to the highest: {3, 1} gives "(2-4)" although page 3 is not among
    // them.
    QTest::newRow("one page, nothing selected") << QList<int>{} << 1 << 1 << QList<int>{1} << "Adsız (2).pdf";
    QTest::newRow("one page of a selection") << QList<int>{3, 1} << 0 << 3 << QList<int>{1, 3} << "Adsız (2-4).pdf";
    // A right click outside the selection acts on the clicked page alone, and the selection stays
    // as it was.
    QTest::newRow("outside a selection") << QList<int>{3, 1} << 0 << 4 << QList<int>{4} << "Adsız (5).pdf";
    QTest::newRow("every page selected") << QList<int>{0, 1, 2, 3, 4} << 0 << 2 << QList<int>{0, 1, 2, 3, 4}
                                         << "Adsız (1-5).pdf";
}

void TestPageSidebar::contextMenu()
{
    QFETCH(QList<int>, selection);
    QFETCH(int, current);
    QFETCH(int, clicked);
    QFETCH(QList<int>, targets);
    QFETCH(QString, extractName);

    ScriptedPrompts prompts;
    // Installed before the Bench is made, and declared after the prompts it points to, so it is
    // gone before they are.
    ScopedPrompts scoped(&prompts);
    Bench b;
    const QSet<int> chosen(selection.begin(), selection.end());
    b.model->setSelection(chosen);
    b.model->setCurrentPage(current);
    // The menu belongs to the caller. It is never shown here; its actions are triggered directly.
    std::unique_ptr<QMenu> menu(b.sidebar->contextMenu(clicked));
    QCOMPARE(titles(*menu), (QStringList{"Sola Döndür", "Sağa Döndür", "--", "Sonrasına PDF Ekle…",
                                         "Ayrı PDF Olarak Kaydet…", "--", "Sil"}));
    for (QAction* a : menu->actions())
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    // The mark is a dynamic property of the action. An entry without it gives an invalid QVariant,
    // which reads as false.
    QVERIFY(entry(*menu, "Sil")->property("destructive").toBool());
    QVERIFY(!entry(*menu, "Sola Döndür")->property("destructive").toBool());
    QCOMPARE(b.model->selection(), chosen);

    // The targets were fixed when the menu was made.
    b.model->setSelection({});
    entry(*menu, "Ayrı PDF Olarak Kaydet…")->trigger();
    QCOMPARE(prompts.savedNames, QStringList{extractName});

    entry(*menu, "Sola Döndür")->trigger();
    // A left turn is stored as 270 degrees, not -90. With targets {1, 3} the list becomes 0, 270,
    // 0, 270, 0, and the right turn that follows brings it back to zeros.
    QList<int> turned(5, 0);
    for (int i : targets)
        turned[i] = 270;
    QCOMPARE(rotations(b.doc()), turned);
    entry(*menu, "Sağa Döndür")->trigger();
    QCOMPARE(rotations(b.doc()), QList<int>(5, 0));

    // Deleting comes last because it changes which page an index means. The expected text is put
    // together from the labels not targeted: {1, 3} leaves "ACE".
    entry(*menu, "Sil")->trigger();
    QString left;
    for (int i = 0; i < 5; ++i)
        if (!targets.contains(i))
            left += QChar(u'A' + i);
    // A document must keep at least one page, so deleting all five is refused: the pages stay and
    // the model carries a message. The computed text would be empty here, hence the separate
    // check.
    if (targets.size() == 5) {
        QCOMPARE(joined(b.doc()), QStringLiteral("ABCDE"));
        QCOMPARE(b.model->message(), std::optional<QString>(QStringLiteral("Belgede en az bir sayfa kalmalı.")));
    } else {
        QCOMPARE(joined(b.doc()), left);
    }
}

void TestPageSidebar::deleteEntryInRed()
{
    Bench b;
    std::unique_ptr<QMenu> menu(b.sidebar->contextMenu(1));
    // popup() returns at once, where exec() would wait for a choice. The menu has to be laid out
    // before actionGeometry() and the grab mean anything.
    menu->popup(b.sidebar->mapToGlobal(b.centreOf(1)));
    b.settle();
    const QImage shot = menu->grab().toImage();
    // Counts the pixels close to the theme's red within one entry's rectangle. The wide tolerance
    // takes in the soft edges of the letters.
    auto reddish = [&](const QString& title) {
        const QRect r = menu->actionGeometry(entry(*menu, title));
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                n += near(shot.pixelColor(x, y), Theme::red(), 60) ? 1 : 0;
        return n;
    };
    // More than a handful of pixels is enough, since the exact number depends on the font. The
    // zero for the other entry shows that the red belongs to the delete entry and not to the menu
    // as a whole.
    QVERIFY(reddish("Sil") > 10);
    QCOMPARE(reddish("Sola Döndür"), 0);
    menu->close();
}

void TestPageSidebar::insertAfterReplacesSelection()
{
    QTemporaryDir dir;
    PanelPrompts prompts;
    ScopedPrompts scoped(&prompts);
    Bench b;
    prompts.model = b.model.get();
    prompts.openAnswer = QStringList{writeLabelled(QDir(dir.path()), QStringLiteral("x.pdf"), {"X"})};
    b.model->setSelection({0, 2, 4});
    std::unique_ptr<QMenu> menu(b.sidebar->contextMenu(2));
    entry(*menu, "Sonrasına PDF Ekle…")->trigger();
    // The foot bar inserts after the last selected page, so {1, 3} gives "ABCDXE" in footBar().
    // The menu must insert after the clicked page instead, so the selection has shrunk to that
    // page, C at index 2, by the time the panel opens, and X lands right behind it.
    QCOMPARE(prompts.selectionAtPanel, (QList<QSet<int>>{{2}}));
    QCOMPARE(joined(b.doc()), QStringLiteral("ABCXDE"));
}

void TestPageSidebar::footBar_data()
{
    // `button` is the position in footButtons(), so the rows depend on the order of the bar.
    // `turns` has one entry per page left after the click, not per page at the start.
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QString>("pages"); // labels after the click
    QTest::addColumn<QList<int>>("turns");
    QTest::newRow("rotate left") << 0 << "rotate.left"
                                 << "Sola döndür" << QList<int>{1, 3} << "ABCDE" << QList<int>{0, 270, 0, 270, 0};
    // With nothing selected the button acts on the current page, which the test sets to index 2;
    // hence the single 90 in the third place.
    QTest::newRow("rotate right, nothing selected")
        << 1 << "rotate.right"
        << "Sağa döndür" << QList<int>{} << "ABCDE" << QList<int>{0, 0, 90, 0, 0};
    // B and D are gone, so three pages remain and the list of turns has three entries.
    QTest::newRow("delete") << 2 << "trash"
                            << "Sil" << QList<int>{1, 3} << "ACE" << QList<int>{0, 0, 0};
    QTest::newRow("insert") << 3 << "doc.badge.plus"
                            << "Başka PDF'ten sayfa ekle" << QList<int>{1, 3} << "ABCDXE"
                            << QList<int>{0, 0, 0, 0, 0, 0};
}

void TestPageSidebar::footBar()
{
    QFETCH(int, button);
    QFETCH(QString, symbol);
    QFETCH(QString, tip);
    QFETCH(QList<int>, selection);
    QFETCH(QString, pages);
    QFETCH(QList<int>, turns);
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScopedPrompts scoped(&prompts);
    prompts.openAnswer = QStringList{writeLabelled(QDir(dir.path()), QStringLiteral("x.pdf"), {"X"})};
    Bench b;
    b.model->setCurrentPage(2);
    // Guards the indexing on the next line, besides fixing the number of buttons.
    QCOMPARE(b.sidebar->footButtons().size(), 4);
    BarButton* bar = b.sidebar->footButtons()[button];
    QCOMPARE(bar->symbol(), symbol);
    QCOMPARE(bar->toolTip(), tip);
    QVERIFY(!bar->isActive());
    // Read when pressed, not when made.
    b.model->setSelection(QSet<int>(selection.begin(), selection.end()));
    // Clicked through the button itself, so the path from the widget to the model is covered too.
    QTest::mouseClick(bar, Qt::LeftButton);
    b.settle();
    QCOMPARE(joined(b.doc()), pages);
    QCOMPARE(rotations(b.doc()), turns);
}

void TestPageSidebar::followsCurrentPage()
{
    // Before the sidebar shows, the current page is far down: it starts at
    // the top all the same.
    FakeWindow window;
    // Built by hand and not with a Bench, because a Bench makes its sidebar in the constructor,
    // before a test could set the current page.
    DocModel model(manyPages(40));
    model.setWindow(&window);
    model.setCurrentPage(20);
    PageSidebar sidebar(&model);
    sidebar.resize(DocView::sidebarWidth, 600);
    sidebar.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = sidebar.list()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    // Without this the zero above would prove nothing: a list that has nothing to scroll is at
    // zero anyway.
    QVERIFY(bar->maximum() > 0);

    const int middle = sidebar.list()->viewport()->height() / 2;
    model.setCurrentPage(30);
    QCoreApplication::processEvents();
    // One pixel of slack, because both the viewport's height and the cell's centre are halved in
    // whole numbers.
    QVERIFY(std::abs(sidebar.cellRect(30).center().y() - middle) <= 1);
    // Near the ends it goes as far as it can.
    model.setCurrentPage(39);
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), bar->maximum());
    model.setCurrentPage(0);
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), 0);
}

void TestPageSidebar::hover_data()
{
    // Both texts are parsed by the test. The expected target is the index the pages would be
    // inserted before, so 5, one past the last of five pages, is a valid target and means the end.
    QTest::addColumn<QString>("payload"); // ours, foreign, files, web
    QTest::addColumn<QString>("where");   // cell N, tail, gap
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("target"); // -1: none
    QTest::addColumn<int>("action");
    QTest::newRow("our page on a cell") << "ours"
                                        << "cell 3" << true << 3 << int(Qt::MoveAction);
    QTest::newRow("our page after the last") << "ours"
                                             << "tail" << true << 5 << int(Qt::MoveAction);
    // The four pixels between two cells belong to neither, so a drop there is refused and no
    // target is set.
    QTest::newRow("our page between cells") << "ours"
                                            << "gap" << false << -1 << int(Qt::IgnoreAction);
    QTest::newRow("files on a cell") << "files"
                                     << "cell 1" << true << 1 << int(Qt::CopyAction);
    QTest::newRow("files after the last") << "files"
                                          << "tail" << true << 5 << int(Qt::CopyAction);
    // The text looks like one of our page payloads but did not come from dragPayload(), and that
    // alone makes it foreign.
    QTest::newRow("text from elsewhere") << "foreign"
                                         << "cell 2" << false << -1 << int(Qt::IgnoreAction);
    QTest::newRow("a web address") << "web"
                                   << "cell 2" << false << -1 << int(Qt::IgnoreAction);
}

void TestPageSidebar::hover()
{
    QFETCH(QString, payload);
    QFETCH(QString, where);
    QFETCH(bool, taken);
    QFETCH(int, target);
    QFETCH(int, action);
    QTemporaryDir dir;
    Bench b({"A", "B", "C", "D", "E"}, 1200);
    std::unique_ptr<QMimeData> data(payload == "ours" ? b.sidebar->dragPayload(0)
                                    : payload == "files"
                                        ? urlData({writeLabelled(QDir(dir.path()), QStringLiteral("b.pdf"), {"b"})})
                                    : payload == "web" ? urlData({QStringLiteral("https://example.org/a.pdf")})
                                                       : textData(QStringLiteral("kivora-sayfa:0")));
    // The gap point is two rows below the last row of cell 1, inside the spacing of 4. For a cell,
    // mid(5) skips "cell " and leaves the number, so "cell 3" gives 3.
    QPoint at;
    if (where == "tail")
        at = b.sidebar->tailRect().center();
    else if (where == "gap")
        at = QPoint(b.sidebar->cellRect(1).center().x(), b.sidebar->cellRect(1).bottom() + 2);
    else
        at = b.centreOf(where.mid(5).toInt());

    Dragging drag{b.viewport(), data.get()};
    // Payloads the sidebar can use are taken on entering wherever the pointer is, even over a gap:
    // a drag refused on entering gets no moves afterwards, and could not become valid further on.
    // Whether the place is right is answered by the move.
    const auto [entered, proposed] = drag.enter(at);
    if (payload == "ours" || payload == "files")
        QVERIFY(entered);
    const auto [moved, moveAction] = drag.move(at);
    QCOMPARE(moved, taken);
    if (taken)
        QCOMPARE(int(moveAction), action);
    QCOMPARE(b.sidebar->dropTarget(), target >= 0 ? std::optional<int>(target) : std::nullopt);
    // The indicator shows above the cell hovered (none for the area after
    // the last cell).
    b.settle();
    const QImage shot = b.grab();
    // One pixel is read six rows below the top of each cell, at mid-width. It must be blue for the
    // target cell alone; for a target of 5 or -1 no index matches, so no cell may show the bar.
    for (int i = 0; i < 5; ++i) {
        const QRect cell = b.sidebar->cellRect(i);
        const QPoint bar = b.inSidebar(QPoint(cell.center().x(), cell.top() + 6));
        QCOMPARE(near(shot.pixelColor(bar), Theme::blue()), i == target);
    }
    drag.leave();
    // Leaving must clear the target, or the indicator would stay behind after the drag has gone
    // elsewhere.
    QCOMPARE(b.sidebar->dropTarget(), std::nullopt);
}

void TestPageSidebar::pageDrops_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("at"); // a cell, or 5 for the area after the last
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<int>>("selected");
    // The target index counts the pages as they were before the move. A is dropped before index 3;
    // once it is taken out, D has moved up to 2, so A ends at 3 - 1 = 2 and the selection follows
    // it there.
    QTest::newRow("first page before D") << QList<int>{0} << 3 << "BCADE" << QList<int>{2};
    QTest::newRow("last two to the front") << QList<int>{3, 4} << 0 << "DEABC" << QList<int>{0, 1};
    QTest::newRow("B to the end") << QList<int>{1} << 5 << "ACDEB" << QList<int>{4};
    // Dropping a page on itself, or before the page that follows it as in the next row, leaves the
    // order as it was.
    QTest::newRow("B onto itself") << QList<int>{1} << 1 << "ABCDE" << QList<int>{1};
    QTest::newRow("B before C") << QList<int>{1} << 2 << "ABCDE" << QList<int>{1};
    // With an empty selection the drag carries the current page, C at index 2.
    QTest::newRow("nothing selected: the current page") << QList<int>{} << 0 << "CABDE" << QList<int>{0};
}

void TestPageSidebar::pageDrops()
{
    QFETCH(QList<int>, selection);
    QFETCH(int, at);
    QFETCH(QString, after);
    QFETCH(QList<int>, selected);
    Bench b({"A", "B", "C", "D", "E"}, 1200);
    b.model->setCurrentPage(2);
    b.model->setSelection(QSet<int>(selection.begin(), selection.end()));
    std::unique_ptr<QMimeData> data(b.sidebar->dragPayload(selection.isEmpty() ? 2 : selection.first()));
    Dragging drag{b.viewport(), data.get(), Qt::MoveAction};
    const QPoint where = at == 5 ? b.sidebar->tailRect().center() : b.centreOf(at);
    // The drop is accepted in all rows, also where it will change nothing.
    QVERIFY(drag.dropAt(where));
    QCOMPARE(b.sidebar->dropTarget(), std::nullopt);
    // The document changes after the drop has returned.
    QCOMPARE(joined(b.doc()), QStringLiteral("ABCDE"));
    b.settle();
    QCOMPARE(joined(b.doc()), after);
    const bool changed = after != QStringLiteral("ABCDE");
    // A move that leaves the order alone must not leave an undo step, which would seem to do
    // nothing when used.
    QCOMPARE(b.window.undo.canUndo(), changed);
    if (!changed)
        return;
    QCOMPARE(b.model->selection(), QSet<int>(selected.begin(), selected.end()));
    QCOMPARE(b.window.undo.undoActionName(), QStringLiteral("Sayfa Taşı"));
    // Undo and redo act at once, so no settle is needed before the pages are compared.
    b.window.undo.undo();
    QCOMPARE(joined(b.doc()), QStringLiteral("ABCDE"));
    b.window.undo.redo();
    QCOMPARE(joined(b.doc()), after);
}

void TestPageSidebar::dragOfSelection()
{
    // One page of three dragged: all three move, in page order.
    Bench b({"A", "B", "C", "D", "E"}, 1200);
    b.model->setSelection({0, 1, 2});
    const QPoint at = b.centreOf(1);
    mouse(b.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(b.viewport(), QEvent::MouseMove, at + QPoint(0, 40), Qt::NoButton, Qt::LeftButton);
    mouse(b.viewport(), QEvent::MouseButtonRelease, at + QPoint(0, 40), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(b.model->selection(), (QSet<int>{0, 1, 2}));
    // The drag above ended by itself offscreen, so the drop is played with a payload made for the
    // same page. It is made for page 1 only, yet the whole selection has to travel.
    std::unique_ptr<QMimeData> data(b.sidebar->dragPayload(1));
    QVERIFY((Dragging{b.viewport(), data.get(), Qt::MoveAction}.dropAt(b.sidebar->tailRect().center())));
    b.settle();
    QCOMPARE(joined(b.doc()), QStringLiteral("DEABC"));
    QCOMPARE(b.model->selection(), (QSet<int>{2, 3, 4}));
}

void TestPageSidebar::foreignTextRefused()
{
    // Text that is not a page of this sidebar reorders nothing: another
    // program's text, our prefix typed by hand, a page of another
    // document's sidebar, a page payload with more than a number.
    Bench b({"A", "B", "C", "D", "E"}, 1200);
    // A second sidebar with its own document, living at the same time in the same process, so a
    // payload that merely comes from this program is not enough.
    Bench other({"X", "Y"}, 600);
    b.model->setSelection({0});
    std::unique_ptr<QMimeData> typed(textData(QStringLiteral("kivora-sayfa:0")));
    std::unique_ptr<QMimeData> plain(textData(QStringLiteral("Merhaba")));
    std::unique_ptr<QMimeData> theirs(other.sidebar->dragPayload(0));
    // Starts as a genuine payload of this sidebar. setText() replaces the text and nothing else,
    // so the refusal has to come from reading the whole text and not just its beginning.
    std::unique_ptr<QMimeData> longer(b.sidebar->dragPayload(0));
    longer->setText(QStringLiteral("kivora-sayfa:0 ve fazlası"));
    for (QMimeData* d : {typed.get(), plain.get(), theirs.get(), longer.get()}) {
        Dragging drag{b.viewport(), d};
        QVERIFY(!drag.enter(b.centreOf(3)).first);
        QVERIFY(!drag.move(b.centreOf(3)).first);
        QCOMPARE(b.sidebar->dropTarget(), std::nullopt);
        // Sent although the enter was refused: the drop handler must check the payload for itself.
        QVERIFY(!drag.drop(b.centreOf(3)));
    }
    b.settle();
    QCOMPARE(joined(b.doc()), QStringLiteral("ABCDE"));
    QVERIFY(!b.window.undo.canUndo());
}

void TestPageSidebar::fileDrop_data()
{
    QTest::addColumn<int>("at");            // a cell, or 5 for the area after the last
    QTest::addColumn<QStringList>("texts"); // per page of the saved file; "" for the picture
    // The files go in by name order, not in the order dropped: "A.png" comes before "b.pdf", so
    // the picture's page precedes BEE. Dropped on index 2, both land between P2 and P3.
    QTest::newRow("on the cell at index 2") << 2 << QStringList{"P1", "P2", "", "BEE", "P3", "P4", "P5"};
    QTest::newRow("after the last page") << 5 << QStringList{"P1", "P2", "P3", "P4", "P5", "", "BEE"};
}

void TestPageSidebar::fileDrop()
{
    QFETCH(int, at);
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString pdf = writeLabelled(d, QStringLiteral("b.pdf"), {"BEE"});
    const QString png = writeImage(d, QStringLiteral("A.png"));
    // A picture that could not be saved would show up later as a confusing page count, so the test
    // stops here.
    QVERIFY(!png.isEmpty());
    Bench b({"P1", "P2", "P3", "P4", "P5"}, 1200);
    std::unique_ptr<QMimeData> data(urlData({pdf, png}));
    Dragging drag{b.viewport(), data.get()};
    const QPoint where = at == 5 ? b.sidebar->tailRect().center() : b.centreOf(at);
    QCOMPARE(drag.enter(where).second, Qt::CopyAction);
    QVERIFY(drag.drop(where));
    // The drop only takes the files in; the pages arrive once the event loop has run.
    QCOMPARE(b.doc().pageCount(), 5);
    b.settle();
    QCOMPARE(b.doc().pageCount(), 7);
    QCOMPARE(b.model->message(), std::optional<QString>(QStringLiteral("2 sayfa eklendi")));
    QCOMPARE(b.window.undo.undoActionName(), QStringLiteral("Sayfa Ekle"));

    const QString out = d.filePath(QStringLiteral("out.pdf"));
    // Written out and read back with outside tools, so the saved file is checked and not just the
    // pages in memory.
    PDFOps::write(b.doc(), out);
    QString check;
    QVERIFY2(tools::qpdfCheck(out, &check), qPrintable(check));
    QCOMPARE(tools::pageTexts(out), texts);
    // The picture, then b's page, where the drop landed.
    const int picturePage = texts.indexOf(QString()) + 1;
    // The tools count pages from one. Dropped on index 2, the picture is page 3, and reading pages
    // 3 to 4 must give BEE alone, since the picture has no text.
    QCOMPARE(tools::pdftotext(out, picturePage, picturePage + 1).trimmed(), QStringLiteral("BEE"));
    const QList<tools::ListedImage> images = tools::listImages(out);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].page, picturePage);
    // The source files are untouched; one undo takes both out.
    QCOMPARE(tools::pdftotext(pdf).trimmed(), QStringLiteral("BEE"));
    // Both files went in as one step, so a single undo has to remove both pages.
    b.window.undo.undo();
    QCOMPARE(joined(b.doc()), QStringLiteral("P1P2P3P4P5"));
}

void TestPageSidebar::lockedFileDrop()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    // The leading letters of the three names fix the order in which the files are taken: a, b, c.
    // The drop lists them in another order on purpose of the check below.
    const QString locked = writeLabelled(d, QStringLiteral("a-kilitli.pdf"), {"K"}, QStringLiteral("gizli"));
    const QString other = writeLabelled(d, QStringLiteral("b-acik.pdf"), {"O"});
    const QString wrong = writeLabelled(d, QStringLiteral("c-kilitli.pdf"), {"W"}, QStringLiteral("parola"));
    ScriptedPrompts prompts;
    ScopedPrompts scoped(&prompts);
    // Answers are used in turn: the first opens the file whose name starts with a, the second does
    // not open the one starting with c.
    prompts.passwords = {QStringLiteral("gizli"), QStringLiteral("yanlış")};
    Bench b({"A", "B"}, 900);
    std::unique_ptr<QMimeData> data(urlData({wrong, other, locked}));
    QVERIFY((Dragging{b.viewport(), data.get()}.dropAt(b.centreOf(1))));
    b.settle();
    // One question per locked file, in name order; a wrong answer is not
    // asked again.
    QCOMPARE(prompts.passwordPaths, (QStringList{locked, wrong}));
    // Dropped on index 1, so K and O go between A and B in name order. W is missing because its
    // file stayed locked, and that does not hold up the others.
    QCOMPARE(joined(b.doc()), QStringLiteral("AKOB"));
}

void TestPageSidebar::unusableFilesDropped()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    // A real file with the wrong content, beside a PDF path that does not exist and a web address:
    // three different ways for a dropped entry to be of no use.
    QFile text(d.filePath(QStringLiteral("notlar.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a PDF\n");
    text.close();
    Bench b({"A", "B"}, 900);
    std::unique_ptr<QMimeData> data(
        urlData({d.filePath(QStringLiteral("yok.pdf")), text.fileName(), QStringLiteral("https://example.org/c.pdf")}));
    // The drop is accepted although nothing in it can be inserted; that comes out later, when the
    // files are opened.
    QVERIFY((Dragging{b.viewport(), data.get()}.dropAt(b.centreOf(0))));
    b.settle();
    // Each file is reported (the last report shows); nothing changes.
    QCOMPARE(b.model->message(),
             std::optional<QString>(PDFOps::OpError::open(QStringLiteral("yok.pdf")).description()));
    QCOMPARE(joined(b.doc()), QStringLiteral("AB"));
    // A drop that inserted nothing must leave neither an undo step nor a document marked as
    // changed.
    QVERIFY(!b.window.undo.canUndo());
    QVERIFY(!b.model->isDirty());
}

void TestPageSidebar::droppedFilesOrder_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("inserted");
    // Names are compared by code point, without regard to language: A is 65, Z 90, a 97 and b 98,
    // so capitals come before small letters. The suffix does not group the files.
    QTest::newRow("capitals first") << QStringList{"/t/b.pdf", "/t/A.png", "/t/a.pdf", "/t/Z.jpg"}
                                    << QStringList{"/t/A.png", "/t/Z.jpg", "/t/a.pdf", "/t/b.pdf"};
    // By code point z is U+007A, é U+00E9 and İ U+0130. A Turkish or any other dictionary order
    // would place them differently.
    QTest::newRow("letters beyond ASCII by code point")
        << QStringList{"/t/İ.pdf", "/t/é.pdf", "/t/z.pdf"} << QStringList{"/t/z.pdf", "/t/é.pdf", "/t/İ.pdf"};
    // UTF-16 would put the emoji (a surrogate pair) before U+FF5A.
    QTest::newRow("beyond the basic plane")
        << QStringList{"/t/😀.pdf", "/t/ｚ.pdf"} << QStringList{"/t/ｚ.pdf", "/t/😀.pdf"};
    // The e followed by a combining accent (U+0301) sorts as the single letter é, U+00E9, which
    // comes after f, U+0066. Compared raw, its plain e, U+0065, would come before f. The path
    // handed back keeps its decomposed spelling, as the file system may need it.
    QTest::newRow("decomposed like composed") << QStringList{QString::fromUtf8("/t/e\xcc\x81.pdf"), "/t/f.pdf"}
                                              << QStringList{"/t/f.pdf", QString::fromUtf8("/t/e\xcc\x81.pdf")};
    // Only the file name counts, not the folder: 0.pdf moves to the front, while the two files
    // named a.pdf stay in the order dropped, /y before /x. This calls for a stable sort.
    QTest::newRow("equal names keep their order")
        << QStringList{"/y/a.pdf", "/x/a.pdf", "/x/0.pdf"} << QStringList{"/x/0.pdf", "/y/a.pdf", "/x/a.pdf"};
    QTest::newRow("only local files") << QStringList{"https://example.org/a.pdf", "/t/b.pdf"}
                                      << QStringList{"/t/b.pdf"};
}

void TestPageSidebar::droppedFilesOrder()
{
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, inserted);
    // A leading slash marks a local path; the rest is taken as a URL. The files need not exist,
    // since only the order of the paths is tested.
    QList<QUrl> urls;
    for (const QString& p : dropped)
        urls << (p.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(p) : QUrl(p));
    QCOMPARE(PageSidebar::droppedFiles(urls), inserted);
}

void TestPageSidebar::autoScrollWhileDragging()
{
    Bench b(numbered(30), 600);
    std::unique_ptr<QMimeData> data(b.sidebar->dragPayload(0));
    Dragging drag{b.viewport(), data.get(), Qt::MoveAction};
    // Four pixels above the lower edge, near enough for the list to start scrolling by itself.
    const QPoint bottom(b.viewport()->width() / 2, b.viewport()->height() - 4);
    drag.enter(bottom);
    drag.move(bottom);
    QScrollBar* bar = b.sidebar->list()->verticalScrollBar();
    // No further move is sent: the list must keep scrolling while the pointer rests near the edge.
    QTRY_VERIFY(bar->value() > 100);
    drag.leave();
    const int stopped = bar->value();
    // Gives a scroll that was not stopped by the leave time to show itself before the values are
    // compared.
    QTest::qWait(100);
    QCOMPARE(bar->value(), stopped);
}

void TestPageSidebar::picturesArriveLater()
{
    // Shown, not yet given a turn of the event loop: no picture is there,
    // the labels are, and the pictures' places are kept.
    Bench b({"A", "B"}, 800, Qt::LeftToRight, false);
    const QRect cell = b.sidebar->cellRect(0);
    const QSizeF thumb = b.sidebar->rows()->thumbnailSize(0);
    // Used here as a calculator: with the thumbnail's size set, it gives the places of picture and
    // label within a cell, the same way the tests for the ring and for right-to-left do.
    ThumbCell geometry;
    geometry.thumbnail = thumb;
    const QRectF box = geometry.pictureRect(cell);
    const QPoint inBox = b.inSidebar(QPoint(int(box.center().x()), int(box.top() + 20)));
    QImage shot = b.grab();
    // Sampled near the cell's corner, away from picture and label, so the test does not depend on
    // a fixed theme colour.
    const QColor background = shot.pixelColor(b.inSidebar(QPoint(2, cell.top() + 2)));
    QCOMPARE(shot.pixelColor(inBox), background);
    const QRectF label = geometry.labelRect(cell);
    // Looks for a pixel clearly darker than the background, by more than 60 steps of lightness,
    // anywhere in the label's place. The exact shape of the letters does not matter.
    bool labelInk = false;
    for (int x = int(label.left()); x < int(label.right()); ++x)
        for (int y = int(label.top()); y < int(label.bottom()); ++y)
            labelInk = labelInk || shot.pixelColor(b.inSidebar(QPoint(x, y))).lightness() < background.lightness() - 60;
    QVERIFY(labelInk);
    b.drawn();
    shot = b.grab();
    QCOMPARE(shot.pixelColor(inBox), QColor(Qt::white));
    // The cell must not move when its picture arrives, or the list would jump under the pointer
    // while pages are still being drawn.
    QCOMPARE(b.sidebar->cellRect(0), cell);
    // The model's own (synchronous) thumbnails were never made.
    QCOMPARE(b.model->cachedThumbnailCount(), 0);
}

void TestPageSidebar::largeDocumentDrawsWhatShows()
{
    Bench b(manyPages(2000), 700);
    b.drawn();
    const int shown = visibleCells(b);
    // Makes sure the limits below are measured against a list that shows something.
    QVERIFY(shown >= 3);
    const int margin = 2;
    // A few cells beyond the visible ones may be asked for; the point is that the number follows
    // what shows and not the 2000 pages.
    QVERIFY2(
        b.sidebar->thumbnails()->requested() <= shown + margin,
        qPrintable(QStringLiteral("%1 pictures for %2 cells").arg(b.sidebar->thumbnails()->requested()).arg(shown)));
    QVERIFY(b.sidebar->thumbnails()->requested() >= shown);
    // Straight to the end: only the cells there (and a few around) are drawn,
    // none of the pages passed over.
    const int before = b.sidebar->thumbnails()->requested();
    QScrollBar* bar = b.sidebar->list()->verticalScrollBar();
    bar->setValue(bar->maximum());
    b.drawn();
    QVERIFY(b.sidebar->thumbnails()->requested() - before <= visibleCells(b) + margin);
    QVERIFY(b.sidebar->cellRect(1999).intersects(b.viewport()->rect()));
    QCOMPARE(b.model->cachedThumbnailCount(), 0);
}

void TestPageSidebar::ringAndLabel()
{
    Bench b({"A", "B", "C"}, 800);
    b.model->setSelection({1});
    b.drawn();
    const QImage shot = b.grab();
    for (int i = 0; i < 3; ++i) {
        ThumbCell geometry;
        geometry.thumbnail = b.sidebar->rows()->thumbnailSize(i);
        const QRect cell = b.sidebar->cellRect(i);
        const QRectF box = geometry.pictureRect(cell);
        const bool selected = i == 1;
        // The ring's line runs 3 outside the picture, on every side.
        const int y = int(box.center().y());
        // A right edge lies one past the last pixel, a left edge on the first one. With a picture
        // from 10 to 123 the left sample is pixel 7 and the right one 125, both three away from
        // the picture's outermost pixels, 10 and 122.
        for (const QPoint p : {QPoint(int(box.left()) - 3, y), QPoint(int(std::ceil(box.right())) + 2, y),
                               QPoint(int(box.center().x()), int(box.top()) - 3)})
            QCOMPARE(near(shot.pixelColor(b.inSidebar(p)), Theme::blue()), selected);
        // Inside, the picture is untouched.
        QCOMPARE(shot.pixelColor(b.inSidebar(QPoint(int(box.left()) + 2, y))), QColor(Qt::white));
        // The label is blue only when selected.
        const QRectF label = geometry.labelRect(cell);
        // The tolerance is wider than for the ring, because thin letters are mostly soft edge and
        // seldom reach the full colour.
        bool blue = false;
        for (int x = int(label.left()); x < int(label.right()); ++x)
            for (int yy = int(label.top()); yy < int(label.bottom()); ++yy)
                blue = blue || near(shot.pixelColor(b.inSidebar(QPoint(x, yy))), Theme::blue(), 60);
        QCOMPARE(blue, selected);
    }
}

void TestPageSidebar::thinPageHasNoPicture()
{
    // A page too thin to give a picture of one pixel shows its label alone
    // and is never asked of the workers.
    fixtures::Document fixture = fixtures::labelled({"A"});
    fixtures::Page thin;
    // To fit 124 wide, the page is scaled by 124 / 14400, which leaves 2 × 124 / 14400 = 0.017 of
    // a pixel in height. The model gives that as a height of 0, meaning no picture.
    thin.mediaBox = QRectF(0, 0, 14400, 2);
    fixture.pages.append(thin);
    Bench b(PdfDocument::open(fixtures::build(fixture)), 800);
    b.drawn();
    QCOMPARE(b.sidebar->rows()->thumbnailSize(1).height(), 0.0);
    // One request, for page A. The thin page is in view as well, but there is nothing to draw for
    // it.
    QCOMPARE(b.sidebar->thumbnails()->requested(), 1);
    QVERIFY(b.sidebar->thumbnails()->picture(*b.doc().page(1), 1).isNull());
    QVERIFY(!b.sidebar->cellRect(1).isEmpty());
}

void TestPageSidebar::listFollowsChanges()
{
    Bench b({"A", "B", "C", "D", "E"}, 500);
    b.drawn();
    PageListModel* rows = b.sidebar->rows();
    // The three signals tell the kinds of update apart: a reset rebuilds the whole list, a layout
    // change measures the rows again, and a data change repaints some cells.
    QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(rows, &QAbstractItemModel::layoutChanged);
    QSignalSpy cells(rows, &QAbstractItemModel::dataChanged);
    // Turns the recorded ranges, from the first to the last row of each signal, into a set of rows
    // and then empties the spy. A call therefore reports what changed since the call before.
    auto changedRows = [&] {
        QSet<int> out;
        for (const auto& args : cells)
            for (int r = args[0].toModelIndex().row(); r <= args[1].toModelIndex().row(); ++r)
                out.insert(r);
        cells.clear();
        return out;
    };

    // An annotation: that cell only.
    b.model->add(PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(100, 100, 200, 200)), b.doc().page(2));
    b.settle();
    QCOMPARE(resets.count(), 0);
    QCOMPARE(layouts.count(), 0);
    QCOMPARE(changedRows(), QSet<int>{2});
    // A turn: that cell's size; the list keeps its rows.
    b.model->rotate({1}, 90);
    b.settle();
    QCOMPARE(resets.count(), 0);
    // The turned page has another height, so the rows below it move: one layout change, with the
    // data change for row 1 alone.
    QCOMPARE(layouts.count(), 1);
    QCOMPARE(changedRows(), QSet<int>{1});
    // Selection and current page: the model's rows stay as they are.
    b.model->setSelection({3});
    b.model->setCurrentPage(4);
    b.settle();
    // The 1 is still the layout change from the turn above; selecting pages and changing the
    // current one has added nothing.
    QCOMPARE(resets.count() + layouts.count(), 1);
    QCOMPARE(changedRows(), QSet<int>());
    // Pages moved, deleted, inserted back: a reset each, with the place in
    // the list kept.
    QScrollBar* bar = b.sidebar->list()->verticalScrollBar();
    bar->setValue(150);
    // Checks that the list is long enough to scroll that far. A value cut short here would make
    // the comparisons below fail for the wrong reason.
    QCOMPARE(bar->value(), 150);
    b.model->move({0}, 3);
    b.settle();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(bar->value(), 150);
    b.model->deletePages({4});
    b.settle();
    QCOMPARE(resets.count(), 2);
    QCOMPARE(rows->rowCount(), 4);
    // Brings the deleted page back, which is an insertion for the list and so a third reset.
    b.window.undo.undo();
    b.settle();
    QCOMPARE(resets.count(), 3);
    QCOMPARE(rows->rowCount(), 5);
}

void TestPageSidebar::changedPageKeepsItsPicture()
{
    Bench b({"A", "B"}, 800);
    b.drawn();
    // Later counts are compared with this one, so the test does not care how many pictures the
    // first showing took.
    const int asked = b.sidebar->thumbnails()->requested();
    PdfPagePtr page = b.doc().page(0);
    const QImage before = b.sidebar->thumbnails()->picture(*page, 1);
    QVERIFY(!before.isNull());
    // A filled red square, large enough that the new picture is sure to differ in its pixels from
    // the old one.
    PdfAnnotationPtr square = PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(100, 100, 300, 300));
    square->setColor(Qt::red);
    square->setInteriorColor(Qt::red);
    b.model->add(square, page);
    // Until the new picture comes, the old one stands in (no flicker).
    QCOMPARE(b.sidebar->thumbnails()->picture(*page, 1).cacheKey(), before.cacheKey());
    b.drawn();
    // One more request: the changed page alone is drawn again, not its neighbour.
    QCOMPARE(b.sidebar->thumbnails()->requested(), asked + 1);
    const QImage after = b.sidebar->thumbnails()->picture(*page, 1);
    // Equal cache keys mean the very same image, so a new key shows that the picture was replaced.
    // The comparison after it shows that the content changed too.
    QVERIFY(after.cacheKey() != before.cacheKey());
    QVERIFY(after != before);
    // Moving a page keeps its picture: nothing is drawn again.
    b.model->move({0}, 2);
    b.drawn();
    // Pictures belong to the page and not to its row, so a page in a new place still finds its
    // own.
    QCOMPARE(b.sidebar->thumbnails()->requested(), asked + 1);
}

void TestPageSidebar::rotatedPages()
{
    Bench b({"A", "B", "C"}, 900);
    b.drawn();
    // No settle follows: the next check must see the moment after the turn, before a new picture
    // can have come.
    b.model->rotate({1}, 90);
    // A turned page has no stand-in of the wrong shape.
    QVERIFY(b.sidebar->thumbnails()->picture(*b.doc().page(1), 1).isNull());
    b.drawn();
    // Lying on its side, A4 is 842 × 595 and fits by its width: 595 × 124 / 842 = 87.6, rounded to
    // 88. The upright page was limited by its height instead.
    QCOMPARE(b.sidebar->rows()->thumbnailSize(1), QSizeF(124, 88));
    const QImage picture = b.sidebar->thumbnails()->picture(*b.doc().page(1), 1);
    // The picture's pixels come within one of the cell's box.
    QVERIFY2(std::abs(picture.width() - 124) <= 1 && std::abs(picture.height() - 88) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
    b.model->setSelection({1});
    b.settle();
    screens::save(b.grab(), QStringLiteral("sidebar-rotated"));
}

void TestPageSidebar::rightToLeft()
{
    // Text from the page's top-left corner: the picture must keep it there.
    fixtures::Document fixture = fixtures::labelled({"A", "B"});
    fixture.pages[0].text = QStringLiteral("Satır bir\nSatır iki\nSatır üç");
    Bench b(PdfDocument::open(fixtures::build(fixture)), 700, Qt::RightToLeft);
    b.drawn();
    const QList<BarButton*> foot = b.sidebar->footButtons();
    // Mirrored: the first button stands furthest to the right within its pair.
    QVERIFY(foot[0]->x() > foot[1]->x());
    QVERIFY(foot[2]->x() > foot[3]->x());
    ThumbCell geometry;
    geometry.thumbnail = b.sidebar->rows()->thumbnailSize(0);
    const QRectF box = geometry.pictureRect(b.sidebar->cellRect(0));
    const QImage shot = b.grab();
    // Counts dark pixels in the top fifth of the picture, between two fractions of its width. The
    // lines of text stand there, so the count tells on which side they are.
    auto ink = [&](double fromX, double toX) {
        int n = 0;
        for (int x = int(box.left() + box.width() * fromX); x < int(box.left() + box.width() * toX); ++x)
            for (int y = int(box.top()); y < int(box.top() + box.height() * 0.2); ++y)
                n += shot.pixelColor(b.inSidebar(QPoint(x, y))).lightness() < 200 ? 1 : 0;
        return n;
    };
    QVERIFY(ink(0.0, 0.5) > 0);
    // Ink in the left half and none in the right: the layout is mirrored, but the picture of the
    // page is not.
    QCOMPARE(ink(0.5, 1.0), 0);
    screens::save(shot, QStringLiteral("sidebar-rtl"));
}

void TestPageSidebar::insideTheWindow()
{
    DocModel model(labelledDoc({"A", "B", "C"}));
    FakeWindow window;
    model.setWindow(&window);
    DocView view(&model);
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
    auto* first = qobject_cast<PageSidebar*>(view.sidebar());
    QVERIFY(first);
    QCOMPARE(first->width(), DocView::sidebarWidth);
    QTRY_VERIFY(first->thumbnails()->inFlight() == 0);
    // State that lives in the sidebar object, set so that its absence later proves a new sidebar
    // was made.
    first->setAnchor(2);
    // Kept as a pointer of its own because `first` must not be used once the sidebar has been
    // hidden. The pictures have to outlive it.
    Thumbnails* pictures = first->thumbnails();
    const int asked = pictures->requested();
    QVERIFY(asked >= 3);
    model.setShowSidebar(false);
    QCoreApplication::processEvents();
    model.setShowSidebar(true);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto* second = qobject_cast<PageSidebar*>(view.sidebar());
    QVERIFY(second);
    // Made afresh (no anchor, no drop target), with the window's pictures.
    QCOMPARE(second->anchor(), std::nullopt);
    QCOMPARE(second->dropTarget(), std::nullopt);
    QCOMPARE(second->thumbnails(), pictures);
    QTRY_VERIFY(pictures->inFlight() == 0);
    // The count has not grown, so the new sidebar showed the pictures already there without having
    // any page drawn again.
    QCOMPARE(pictures->requested(), asked);
}

void TestPageSidebar::screensForReview()
{
    // Writing the pictures takes an explicit switch; an ordinary run reports this test as skipped.
    if (!screens::enabled())
        QSKIP("KIVORA_SCREENS=1 writes the review pictures");
    Bench b({"A", "B", "C", "D", "E"}, 640);
    b.model->setSelection({1, 2});
    b.drawn();
    screens::save(b.grab(), QStringLiteral("sidebar-selection"));

    std::unique_ptr<QMimeData> data(b.sidebar->dragPayload(1));
    Dragging drag{b.viewport(), data.get(), Qt::MoveAction};
    // The drag is left hanging over a cell without a drop, so the indicator is still there when
    // the picture is taken. The leave afterwards removes it before the menu opens.
    drag.enter(b.centreOf(1));
    drag.move(b.centreOf(1));
    b.settle();
    screens::save(b.grab(), QStringLiteral("sidebar-drop-indicator"));
    drag.leave();

    std::unique_ptr<QMenu> menu(b.sidebar->contextMenu(1));
    menu->popup(b.sidebar->mapToGlobal(b.centreOf(1)));
    b.settle();
    screens::save(menu.get(), QStringLiteral("sidebar-menu"));
    menu->close();

    // A second sidebar, for the look of a list with a single page and a lot of empty space below
    // it.
    Bench one({"A"}, 500);
    one.drawn();
    screens::save(one.grab(), QStringLiteral("sidebar-one-page"));
}

// The .moc include after this line is needed because the class with Q_OBJECT is declared in a
// source file and not in a header.
KIVORA_TEST_MAIN(TestPageSidebar)
#include "tst_pagesidebar.moc"
