// The document window's content: the layout (top bar, sidebar place,
// canvas area), the top bar's buttons and their states, the tools menu,
// the chips stacked over the canvas and the busy overlay. Offscreen, with
// animations off, a recording window registry and scripted prompts.

#include "DocTestSupport.h"

#include "Document/BarButton.h"
#include "Document/Canvas/PageCanvas.h"
#include "Document/Chips.h"
#include "Document/DocView.h"
#include "Document/TopBar.h"
#include "Platform/Pdf/PdfAnnotation.h"
#include "Platform/Pdf/PdfPage.h"
#include "Platform/Workspace/Workspace.h"
#include "Signatures/Signatures.h"
#include "UiKit/BusyOverlay.h"
#include "Workbench/WindowRegistry.h"

#include "support/Isolation.h"
#include "support/Screens.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

using namespace docsupport;

namespace {

using fakes::RecordingRegistry;

// The window's side of the model, recording its title and file.
class TitledWindow : public FakeWindow {
public:
    // Each call appends, so the last entry is the current title and the whole list shows how often
    // the model set it.
    QStringList titles;
    QStringList files;
    void setTitle(const QString& t) override { titles << t; }
    void setRepresentedFile(const QString& p) override { files << p; }
};

// Labels count from 1 while page indexes count from 0: pageLabels(3) gives "1", "2", "3", so the
// page at index 2 carries the text "3". The extraction test relies on this shift.
QStringList pageLabels(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString::number(i);
    return out;
}

// A document window's content over a fresh model, shown offscreen.
struct Window {
    // The order of these members matters. They are destroyed from the last to the first, so the
    // view goes before the model it points to, and the model goes before the host and page view it
    // was given as plain pointers. The folder goes last, after everything that may have used the
    // file in it.
    QTemporaryDir dir;
    TitledWindow host;
    FakeView pageView;
    std::unique_ptr<DocModel> model;
    std::unique_ptr<DocView> view;

    // Builds numbered pages and hands over to the constructor below, which does the work. Tests
    // that need other page content call that one directly.
    explicit Window(int pages = 5, bool withFile = true, QSize size = {1000, 700},
                    Qt::LayoutDirection direction = Qt::LeftToRight)
        : Window(fixtures::labelled(pageLabels(pages)), withFile, size, direction)
    {
    }
    Window(const fixtures::Document& fixture, bool withFile, QSize size, Qt::LayoutDirection direction)
    {
        // The fixed name shows up in expectations elsewhere: the extraction test awaits "Rapor
        // (3-5).pdf", built from it. Without a file the path stays empty, and that is how the
        // model knows the document was never saved.
        const QString path =
            withFile ? fixtures::write(fixture, QDir(dir.path()).filePath(QStringLiteral("Rapor.pdf"))) : QString();
        // With a file the document is read back from disk; without one it is opened from the bytes
        // just built, so nothing of it lies in the folder.
        PdfDocumentPtr doc = withFile ? PdfDocument::open(path) : PdfDocument::open(fixtures::build(fixture));
        model = std::make_unique<DocModel>(doc, path);
        model->setWindow(&host);
        // This only fills the place until the view exists. zoomButtons() checks that afterwards
        // the model's page view is the real canvas.
        model->setPdfView(&pageView);
        view = std::make_unique<DocView>(model.get());
        // Direction and size are set before show(), so the first layout already uses them and no
        // test sees a change from left to right to the other way.
        view->setLayoutDirection(direction);
        view->resize(size);
        view->show();
        settle();
    }
    // Also waits for a save to come back from its worker.
    void settle()
    {
        // Three steps: let pending work run, wait until no save is under way, then let run what
        // the end of the save set off. The wait gives up after 30 seconds without failing by
        // itself, so a save that hangs shows in the checks that follow.
        fakes::settle();
        QTest::qWaitFor([this] { return !model->isSaving(); }, 30000);
        fakes::settle();
    }
    // Waits until the canvas has drawn every page it shows (review
    // pictures only).
    void drawn()
    {
        // pagesNotMirrored() needs this too, since it counts dark pixels on the page and would
        // find none on a page not yet drawn.
        settle();
        auto* canvas = qobject_cast<PageCanvas*>(view->canvas());
        // The check macros return from the function they stand in. A failure here ends drawn() and
        // marks the test as failed, but the calling test goes on with its next line.
        QVERIFY(canvas);
        QTRY_VERIFY_WITH_TIMEOUT(canvas->pendingRenders() == 0, 20000);
        settle();
    }
    TopBar& bar() { return *view->topBar(); }
    // A point of the canvas area in the view's coordinates.
    QPoint inView(QWidget* w, QPoint p) { return w->mapTo(view.get(), p); }
    // The index counts from 0, as in the model.
    PdfPagePtr page(int i) { return model->doc()->page(i); }
};

// Transparent but for one black pixel at (5, 5), so the stamp has some content while covering next
// to nothing.
QImage stampImage()
{
    QImage img(40, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    img.setPixelColor(5, 5, Qt::black);
    return img;
}

// Puts an annotation of `kind` on page 0 and returns it.
PdfAnnotationPtr place(Window& w, const QString& kind, QRectF rect = {100, 100, 100, 50})
{
    // The kind must be one of the five names below, because no branch creates anything for another
    // name. Signature stamps and redaction marks have classes of their own; the rest are plain
    // annotations told apart by their Kind.
    PdfAnnotationPtr a;
    if (kind == QLatin1String("stamp"))
        a = StampAnnotation::create(stampImage(), rect);
    else if (kind == QLatin1String("mark"))
        a = RedactionMark::create(rect);
    else if (kind == QLatin1String("freetext"))
        a = PdfAnnotation::create(PdfAnnotation::Kind::FreeText, rect);
    else if (kind == QLatin1String("note"))
        a = PdfAnnotation::create(PdfAnnotation::Kind::Text, rect);
    else if (kind == QLatin1String("highlight"))
        a = PdfAnnotation::create(PdfAnnotation::Kind::Highlight, rect);
    // Added through the model and not on the page directly, so that the model counts it and
    // notices the change. redactionChipSaves() finds the document dirty with no other edit than
    // this one.
    w.model->add(a, w.page(0));
    return a;
}

// Where the canvas takes the pointer (a scroll area's viewport).
QWidget* pointerTarget(QWidget* canvas)
{
    // Qt delivers a scroll area's mouse and wheel events to its viewport. An event filter on the
    // area itself would not see them, and a count of 0 would then prove nothing.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(canvas))
        return area->viewport();
    return canvas;
}

QStringList chipNames(const DocView& v)
{
    // Keeps the order of chips(), which runs from the top of the stack to the bottom, as
    // chipStack() checks by geometry.
    QStringList out;
    for (Chip* c : v.chips())
        out << c->objectName();
    return out;
}

// Saved signatures in the user's folder: none or one.
void setSignatures(bool some)
{
    // Call this before building a Window. It deletes every file in the folder userFolder() names,
    // so it must run where that is not a real user's folder. The shared object is dropped before
    // the change and again after it, so the check at the end asks a fresh one and shows what is
    // really stored.
    Signatures::resetShared();
    QDir folder(Signatures::userFolder());
    for (const QString& f : folder.entryList(QDir::Files))
        folder.remove(f);
    if (some) {
        QImage img(60, 30, QImage::Format_ARGB32);
        img.fill(Qt::black);
        QVERIFY(Signatures::shared().save(img));
    }
    Signatures::resetShared();
    QCOMPARE(Signatures::shared().items().isEmpty(), !some);
}

// The visible children of the top bar's row, in order, that overlap.
QStringList overlapping(TopBar& bar)
{
    // Hidden children are left out, because their geometry may be stale and they cover nothing on
    // screen.
    QList<QWidget*> items;
    for (QWidget* w : bar.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            items << w;
    // Returns names instead of a yes or no, so a failed comparison prints which pair collides.
    // Each pair is looked at once, as j starts after i. Widgets that merely touch do not count:
    // one over columns 0 to 29 and one from column 30 on share no pixel.
    QStringList out;
    for (int i = 0; i < items.size(); ++i)
        for (int j = i + 1; j < items.size(); ++j)
            if (items[i]->geometry().intersects(items[j]->geometry()))
                out << items[i]->objectName() + QLatin1Char('/') + items[j]->objectName();
    return out;
}

} // namespace

namespace {

// Counts the pointer events that reach a widget.
class PointerCounter : public QObject {
public:
    // A plain click adds 2, one for the press and one for the release. Nothing sets the count
    // back, so a test with several phases must zero it between them.
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: ++count; break;
        default: break;
        }
        // False lets the event go on to the widget, so counting does not change what the widget
        // does.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the test of the same name, and init() and cleanup() run around every row, so each row starts
// with a newly registered registry and prompts.
class TestDocView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // layout
    void minimumSize();
    void topBarFitsNarrowWindow_data();
    void topBarFitsNarrowWindow();
    void sidebarPlace_data();
    void sidebarPlace();
    void sidebarRecreatedOnShow();
    void windowTitleFollowsFile();

    // top bar
    void toolButtons_data();
    void toolButtons();
    void enabledStates_data();
    void enabledStates();
    void pageCounter();
    void dirtyDot();
    void highlightColours();
    void signatureMenu();
    void longTitleIsCut();
    void zoomButtons();
    void zoomWithoutCanvas();

    void saveButton_data();
    void saveButton();
    void heldWindowTakesNoInput();
    void redactionChipSaves_data();
    void redactionChipSaves();
    void share_data();
    void share();
    void mailArguments();
    void keyboardFocusStaysOnCanvas();

    // tools menu
    void toolsMenuStructure();
    void toolsMenuCalls_data();
    void toolsMenuCalls();
    void toolsMenuExtractsTargetPages_data();
    void toolsMenuExtractsTargetPages();
    void toolsMenuPrintsAndRecognises();

    // chips
    void chipStack_data();
    void chipStack();
    void chipsFollowResize();
    void hintDoneReturnsToSelect();
    void annotationChip_data();
    void annotationChip();
    void annotationChipButtons();
    void redactionSentence_data();
    void redactionSentence();
    void toastWrapsInNarrowArea();
    void chipShadowsLetClicksThrough();

    // busy overlay
    void busyProgress_data();
    void busyProgress();
    void busyOverlayCoversCanvasOnly();
    void busyOverlayTakesClicks();

    void pagesNotMirrored_data();
    void pagesNotMirrored();
    void screenshots();

private:
    // Both objects live as long as the test class. init() clears only the registry's calls; the
    // prompts keep their answers and records from one test to the next, so a test must set or
    // clear the fields it depends on before it acts.
    RecordingRegistry m_registry;
    ScriptedPrompts m_prompts;
};

void TestDocView::init()
{
    m_registry.calls.clear();
    WindowRegistry::setInstance(&m_registry);
    Prompts::setInstance(&m_prompts);
    Signatures::resetShared();
}

void TestDocView::cleanup()
{
    // Runs after a failed test as well, so no later code finds the registry or prompts of a test
    // that is over.
    WindowRegistry::setInstance(nullptr);
    Prompts::setInstance(nullptr);
}

// --- layout ---

void TestDocView::minimumSize()
{
    Window w;
    // Far below the minimum on purpose: the widget itself has to hold the size at 640 × 440 or
    // more.
    w.view->resize(100, 100);
    w.settle();
    QVERIFY2(w.view->width() >= 640 && w.view->height() >= 440,
             qPrintable(QStringLiteral("%1×%2").arg(w.view->width()).arg(w.view->height())));
    // The content never asks for more than that, or the window could not
    // be made as small.
    QVERIFY(w.view->minimumSizeHint().width() <= 640);
    // Together with the check above this closes in on the value from both sides: the view refuses
    // to get smaller than 640 × 440, yet its layout must not ask for more than that.
    QVERIFY(w.view->minimumSizeHint().height() <= 440);
    QCOMPARE(w.bar().height(), TopBar::barHeight);
    QCOMPARE(w.bar().geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(w.bar().width(), w.view->width());
}

void TestDocView::topBarFitsNarrowWindow_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("clean") << false << Qt::LeftToRight;
    QTest::newRow("dirty") << true << Qt::LeftToRight;
    QTest::newRow("right to left") << true << Qt::RightToLeft;
}

void TestDocView::topBarFitsNarrowWindow()
{
    QFETCH(bool, dirty);
    QFETCH(Qt::LayoutDirection, direction);
    // The smallest size the view allows, with twelve pages so that the page counter has two digits
    // to show.
    Window w(12, true, {640, 440}, direction);
    if (dirty)
        w.model->markDirty();
    w.settle();
    QCOMPARE(w.view->width(), 640);
    QVERIFY2(w.bar().minimumSizeHint().width() <= 640, qPrintable(QString::number(w.bar().minimumSizeHint().width())));
    // Every control keeps its size and none covers another.
    QCOMPARE(overlapping(w.bar()), QStringList());
    // The casts give the braced list a single element type; with pointers to different classes the
    // loop could not deduce one.
    for (QWidget* b : {static_cast<QWidget*>(w.bar().sidebarToggle()), static_cast<QWidget*>(w.bar().shareButton()),
                       static_cast<QWidget*>(w.bar().toolsMenu()), static_cast<QWidget*>(w.bar().saveButton())}) {
        // geometry() is in the parent's coordinates, so comparing it with the bar's rect() takes
        // these buttons to be direct children of the bar, as overlapping() does.
        QVERIFY2(w.bar().rect().contains(b->geometry()), qPrintable(b->objectName()));
        QCOMPARE(b->size(), b->sizeHint());
    }
    // When room is short the title gives way, since the buttons keep their preferred size, but it
    // may not shrink below this width.
    QVERIFY(w.bar().titleBlock()->width() >= TopBar::titleMinWidth);
    // Mirrored: the sidebar toggle at the right, save at the left.
    const bool rtl = direction == Qt::RightToLeft;
    // Compares the order with the direction, so one line covers both cases: the toggle is to the
    // right of save exactly when the window is mirrored.
    QCOMPARE(w.bar().sidebarToggle()->x() > w.bar().saveButton()->x(), rtl);
}

void TestDocView::sidebarPlace_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Left to right, the canvas starts at 177: the sidebar takes columns 0 to 175 and one column
    // separates the two. Right to left, the sidebar lies at 824 to 999 and column 823 separates
    // them, so the canvas starts at 0 and is 823 wide.
    QTest::addColumn<int>("canvasX");
    QTest::newRow("shown") << true << Qt::LeftToRight << 177;
    QTest::newRow("hidden") << false << Qt::LeftToRight << 0;
    QTest::newRow("shown, right to left") << true << Qt::RightToLeft << 0;
    QTest::newRow("hidden, right to left") << false << Qt::RightToLeft << 0;
}

void TestDocView::sidebarPlace()
{
    QFETCH(bool, shown);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, canvasX);
    Window w(5, true, {1000, 700}, direction);
    if (!shown) {
        // Hides the sidebar through the button, so this row also checks that the button reaches
        // the model. sidebarRecreatedOnShow() takes the other way, through the model alone.
        QTest::mouseClick(w.bar().sidebarToggle(), Qt::LeftButton);
        QCOMPARE(w.model->showSidebar(), false);
        w.settle();
    }
    QWidget* canvas = w.view->canvas();
    // The canvas is not a direct child of the view, so its corner has to be mapped before it can
    // be compared with the window's size.
    const QRect c(canvas->mapTo(w.view.get(), QPoint(0, 0)), canvas->size());
    QCOMPARE(c.x(), canvasX);
    QCOMPARE(c.width(), shown ? 1000 - 177 : 1000);
    // One row is left free under the bar: the bar fills rows 0 to barHeight - 1 and the canvas
    // starts at barHeight + 1.
    QCOMPARE(c.y(), TopBar::barHeight + 1);
    // QRect::bottom() is the last row inside the rectangle, so in a view 700 high the canvas must
    // reach row 699.
    QCOMPARE(c.bottom(), w.view->height() - 1);
    if (!shown) {
        QVERIFY(!w.view->sidebar());
        return;
    }
    QWidget* sidebar = w.view->sidebar();
    QVERIFY(sidebar);
    QCOMPARE(sidebar->width(), DocView::sidebarWidth);
    const int x = sidebar->mapTo(w.view.get(), QPoint(0, 0)).x();
    QCOMPARE(x, direction == Qt::RightToLeft ? 1000 - 176 : 0);
}

void TestDocView::sidebarRecreatedOnShow()
{
    Window w;
    // A QPointer turns null when its widget is deleted. That lets the test tell a sidebar that was
    // destroyed from one that was only hidden.
    QPointer<QWidget> first = w.view->sidebar();
    QVERIFY(first);
    // The menu bar's toggle: the model alone.
    w.model->setShowSidebar(false);
    w.settle();
    QVERIFY(!first);
    QVERIFY(!w.view->sidebar());
    w.model->setShowSidebar(true);
    w.settle();
    QVERIFY(w.view->sidebar());
    QCOMPARE(w.view->sidebar()->width(), 176);
    // Shown again, the sidebar must push the canvas back to where it was, 176 plus the one
    // separating column.
    QCOMPARE(w.view->canvas()->mapTo(w.view.get(), QPoint(0, 0)).x(), 177);
}

void TestDocView::windowTitleFollowsFile()
{
    Window w;
    const QString saved = QDir(w.dir.path()).filePath(QStringLiteral("Yeni Ad.pdf"));
    // Only the path in the model changes; nothing is written. The window and the top bar must both
    // follow from that.
    w.model->setUrl(saved);
    w.settle();
    // value() with an index out of range gives an empty string, so if no title was ever set the
    // comparison fails with a message instead of reading past the list.
    QCOMPARE(w.host.titles.value(w.host.titles.size() - 1), QStringLiteral("Yeni Ad"));
    QCOMPARE(w.host.files.value(w.host.files.size() - 1), saved);
    QCOMPARE(w.bar().titleLabel()->text(), QStringLiteral("Yeni Ad"));
}

// --- top bar ---

void TestDocView::toolButtons_data()
{
    // A click on the active tool goes back to select, and select itself stays. The sign button
    // with no saved signature opens the pad instead and leaves the tool as it was, which is why
    // the row starting from text expects text and not select.
    QTest::addColumn<Tool>("current");
    QTest::addColumn<Tool>("clicked");
    QTest::addColumn<bool>("signatures");
    QTest::addColumn<Tool>("after");
    QTest::addColumn<bool>("padOpened");
    QTest::newRow("select, note") << Tool::select << Tool::note << false << Tool::note << false;
    QTest::newRow("note, note") << Tool::note << Tool::note << false << Tool::select << false;
    QTest::newRow("note, redact") << Tool::note << Tool::redact << true << Tool::redact << false;
    QTest::newRow("select, select") << Tool::select << Tool::select << false << Tool::select << false;
    QTest::newRow("select, sign, none saved") << Tool::select << Tool::sign << false << Tool::select << true;
    QTest::newRow("text, sign, none saved") << Tool::text << Tool::sign << false << Tool::text << true;
    QTest::newRow("select, sign, one saved") << Tool::select << Tool::sign << true << Tool::sign << false;
    QTest::newRow("sign, sign, one saved") << Tool::sign << Tool::sign << true << Tool::select << false;
}

void TestDocView::toolButtons()
{
    QFETCH(Tool, current);
    QFETCH(Tool, clicked);
    QFETCH(bool, signatures);
    QFETCH(Tool, after);
    QFETCH(bool, padOpened);
    // Comes before the Window, so the bar meets the signatures in their final state when the click
    // arrives.
    setSignatures(signatures);
    Window w;
    w.model->setTool(current);
    w.settle();
    QTest::mouseClick(w.bar().toolButton(clicked), Qt::LeftButton);
    w.settle();
    QCOMPARE(w.model->tool(), after);
    QCOMPARE(m_registry.names(), padOpened ? QStringList{QStringLiteral("showSignaturePad")} : QStringList());
    // The pad must be opened for this document, not merely opened.
    if (padOpened)
        QCOMPARE(m_registry.calls.first().model, w.model.get());
    // Exactly the active tool's button is drawn active.
    for (Tool t : allTools())
        QCOMPARE(w.bar().toolButton(t)->isActive(), t == after);
    QCOMPARE(w.bar().toolButton(clicked)->toolTip(), title(clicked));
    QCOMPARE(w.bar().toolButton(clicked)->accessibleName(), title(clicked));
}

void TestDocView::enabledStates_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<bool>("busy");
    // The rule behind the rows is dirty or no file. A clean document without a file can still be
    // saved, since it exists nowhere on disk; a clean one with a file cannot. Being busy changes
    // nothing.
    QTest::addColumn<bool>("saveEnabled");
    QTest::newRow("file, clean") << true << false << false << false;
    QTest::newRow("file, dirty") << true << true << false << true;
    QTest::newRow("no file, clean") << false << false << false << true;
    QTest::newRow("no file, dirty") << false << true << false << true;
    // The overlay covers the canvas only: the bar stays usable.
    QTest::newRow("file, clean, busy") << true << false << true << false;
    QTest::newRow("file, dirty, busy") << true << true << true << true;
}

void TestDocView::enabledStates()
{
    QFETCH(bool, file);
    QFETCH(bool, dirty);
    QFETCH(bool, busy);
    QFETCH(bool, saveEnabled);
    setSignatures(false);
    Window w(3, file);
    if (dirty)
        w.model->markDirty();
    // Only the model's busy text is set and no work runs, so the state lasts until the test ends.
    if (busy)
        w.model->setBusy(QStringLiteral("Metin tanınıyor…"));
    w.settle();
    QCOMPARE(w.bar().saveButton()->isEnabled(), saveEnabled);
    for (Tool t : allTools())
        QVERIFY(w.bar().toolButton(t)->isEnabled());
    for (QWidget* b : {static_cast<QWidget*>(w.bar().sidebarToggle()), static_cast<QWidget*>(w.bar().zoomInButton()),
                       static_cast<QWidget*>(w.bar().zoomOutButton()), static_cast<QWidget*>(w.bar().toolsMenu()),
                       static_cast<QWidget*>(w.bar().shareButton())})
        QVERIFY(b->isEnabled());
    // A save that succeeds disables it again, until the next change.
    if (file && dirty) {
        // Clears the flag as a finished save does, without writing. The step is limited to rows
        // with a file, because without one the button stays enabled whatever the flag says.
        w.model->setDirty(false);
        w.settle();
        QVERIFY(!w.bar().saveButton()->isEnabled());
        w.model->markDirty();
        w.settle();
        QVERIFY(w.bar().saveButton()->isEnabled());
    }
    // Return never presses it.
    QVERIFY(!w.bar().saveButton()->autoDefault());
}

void TestDocView::pageCounter()
{
    Window w(12);
    QCOMPARE(w.bar().pageCounter()->text(), QStringLiteral("Sayfa 1 / 12"));
    // The model counts from 0 and the counter from 1: page 3 is shown as "Sayfa 4 / 12".
    w.model->setCurrentPage(3);
    w.settle();
    QCOMPARE(w.bar().pageCounter()->text(), QStringLiteral("Sayfa 4 / 12"));
    w.model->deletePages({0, 1});
    w.settle();
    // Looks only at the part after the slash: 12 pages less 2 leaves 10. Which page becomes
    // current after the deletion is left open here.
    QCOMPARE(w.bar().pageCounter()->text().section(QLatin1Char('/'), 1).trimmed(), QStringLiteral("10"));
}

void TestDocView::dirtyDot()
{
    Window w;
    QVERIFY(!w.bar().dirtyDot()->isVisible());
    w.model->markDirty();
    w.settle();
    QVERIFY(w.bar().dirtyDot()->isVisible());
    QCOMPARE(w.bar().dirtyDot()->size(), QSize(6, 6));
    QCOMPARE(w.bar().dirtyDot()->toolTip(), QStringLiteral("Kaydedilmemiş değişiklik var"));
    // Orange in the middle.
    const QImage img = w.bar().dirtyDot()->grab().toImage();
    // Pixel (3, 3) of a 6 × 6 dot lies away from its smoothed edge, so the colour there is pure.
    // The position is in image pixels and so counts on a pixel ratio of 1.
    QCOMPARE(img.pixelColor(3, 3).rgb(), QColor(255, 148, 48).rgb());
    w.model->setDirty(false);
    w.settle();
    QVERIFY(!w.bar().dirtyDot()->isVisible());
}

void TestDocView::highlightColours()
{
    Window w;
    // Starts from another tool, so the check below shows that picking a colour also switches to
    // the highlighter.
    w.model->setTool(Tool::note);
    // The caller owns the menu here. It is declared after the window, so it is destroyed before
    // the view that was passed along with it.
    std::unique_ptr<QMenu> menu(w.bar().contextMenu(Tool::highlight, w.view.get()));
    QVERIFY(menu);
    QStringList titles;
    for (QAction* a : menu->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{"Sarı", "Yeşil", "Pembe", "Mavi"}));
    for (QAction* a : menu->actions())
        QVERIFY(!a->isCheckable());
    // Entry 1 is "Yeşil", and entry 1 of highlightColors() must be the same colour. That the green
    // part exceeds the red one is tested too, as names and colours in a different order would
    // otherwise pass.
    menu->actions().at(1)->trigger();
    QCOMPARE(w.model->tool(), Tool::highlight);
    QCOMPARE(w.model->highlightColor(), TopBar::highlightColors().at(1).color);
    QVERIFY(w.model->highlightColor().green() > w.model->highlightColor().red());
    // The plain tools have no menu.
    for (Tool t : {Tool::select, Tool::note, Tool::text, Tool::redact})
        QVERIFY(!std::unique_ptr<QMenu>(w.bar().contextMenu(t, w.view.get())));
    // With this policy Qt turns a right click into a signal instead of calling the button's own
    // event handler, so the button needs it for the menu to open.
    QCOMPARE(w.bar().toolButton(Tool::highlight)->contextMenuPolicy(), Qt::CustomContextMenu);
}

void TestDocView::signatureMenu()
{
    // A signature is saved on purpose: a plain click on the sign button would then pick the tool,
    // while this menu entry still opens the pad and leaves the tool at select.
    setSignatures(true);
    Window w;
    std::unique_ptr<QMenu> menu(w.bar().contextMenu(Tool::sign, w.view.get()));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("İmzaları Yönet…"));
    menu->actions().first()->trigger();
    QCOMPARE(m_registry.names(), QStringList{QStringLiteral("showSignaturePad")});
    QCOMPARE(m_registry.calls.first().model, w.model.get());
    QCOMPARE(w.model->tool(), Tool::select);
}

void TestDocView::longTitleIsCut()
{
    QTemporaryDir dir;
    // Window names its file itself, so this test builds its own model and view. The view is
    // declared after the model and therefore goes first.
    const QString name = QStringLiteral("Çok uzun bir belge adı ki üst çubuğa hiçbir zaman sığmaz 2024.pdf");
    const QString path = writeLabelled(QDir(dir.path()), name, {"A"});
    DocModel model(PdfDocument::open(path), path);
    DocView view(&model);
    view.resize(640, 440);
    view.show();
    QCoreApplication::processEvents();
    ElidedLabel* title = view.topBar()->titleLabel();
    // text() keeps the full title, here the name less the four characters of ".pdf", while
    // shownText() is what fits. Only the drawn text may be cut.
    QCOMPARE(title->text(), name.chopped(4));
    QVERIFY(title->shownText().endsWith(QStringLiteral("…")));
    QVERIFY(title->shownText().size() < title->text().size());
    QVERIFY(view.topBar()->titleBlock()->width() >= TopBar::titleMinWidth);
    QVERIFY(view.topBar()->minimumSizeHint().width() <= 640);
    screens::save(&view, QStringLiteral("docwindow-long-title"));
}

void TestDocView::zoomButtons()
{
    Window w;
    auto* canvas = qobject_cast<PageCanvas*>(w.view->canvas());
    QVERIFY(canvas);
    // The canvas has taken the place of the page view that Window gave the model, so the buttons
    // act on the real one.
    QCOMPARE(w.model->pdfView(), static_cast<PageView*>(canvas));
    // The scale the canvas chose by itself to fit its page. Any click on a zoom button ends that
    // fitting.
    const double fitted = canvas->scaleFactor();
    QTest::mouseClick(w.bar().zoomInButton(), Qt::LeftButton);
    QVERIFY(!canvas->autoScales());
    QVERIFY(canvas->scaleFactor() > fitted * 1.2);
    QTest::mouseClick(w.bar().zoomOutButton(), Qt::LeftButton);
    QTest::mouseClick(w.bar().zoomOutButton(), Qt::LeftButton);
    // One step in and two steps out leave the scale one step below the start. The limits are
    // loose, so the test does not fix the exact step.
    QVERIFY(canvas->scaleFactor() < fitted * 0.9);
}

void TestDocView::zoomWithoutCanvas()
{
    Window w;
    // With no page view in the model a click has nothing to zoom. The two clicks pass if the
    // program is still running afterwards, so no check follows them.
    w.model->setPdfView(nullptr);
    QTest::mouseClick(w.bar().zoomInButton(), Qt::LeftButton);
    QTest::mouseClick(w.bar().zoomOutButton(), Qt::LeftButton);
    QCOMPARE(w.bar().zoomInButton()->toolTip(), QStringLiteral("Yakınlaştır"));
    QCOMPARE(w.bar().zoomOutButton()->toolTip(), QStringLiteral("Uzaklaştır"));
    QCOMPARE(w.bar().shareButton()->accessibleName(), QStringLiteral("Paylaş"));
    QCOMPARE(w.bar().sidebarToggle()->accessibleName(), QStringLiteral("Sayfa kenar çubuğu"));
}

void TestDocView::saveButton_data()
{
    QTest::addColumn<bool>("file");
    QTest::newRow("with a file: written there") << true;
    QTest::newRow("without one: the save panel") << false;
}

// While its document is held by a save the window takes no click, key or
// wheel; once free, it does again.
void TestDocView::heldWindowTakesNoInput()
{
    Window w(3, true);
    // Makes an unsaved change, so the save button is enabled. On a disabled button the click would
    // do nothing anyway and the test would prove nothing about the hold.
    w.model->rotate({0}, 90);
    w.settle();
    m_prompts.savedNames.clear();
    w.model->setHeld(true);
    QTest::mouseClick(w.bar().saveButton(), Qt::LeftButton);
    QTest::keyClick(w.view->canvas(), Qt::Key_Right);
    // The plain settle is used and not the window's own, which waits until saving is over and
    // would hide a save that had wrongly begun.
    fakes::settle();
    QVERIFY(!w.model->isSaving());
    QCOMPARE(w.model->currentPage(), 0);
    QVERIFY(w.model->isDirty());
    w.model->setHeld(false);
    // The same click now saves, which shows that the hold was what stopped it before.
    QTest::mouseClick(w.bar().saveButton(), Qt::LeftButton);
    w.settle();
    QVERIFY(!w.model->isDirty());
}

void TestDocView::saveButton()
{
    QFETCH(bool, file);
    Window w(3, file);
    // The rotation makes the document dirty and also leaves a trace that can be read back from the
    // written file.
    w.model->rotate({0}, 90);
    QVERIFY(w.model->isDirty());
    w.settle();
    const QString target = file ? w.model->url() : QDir(w.dir.path()).filePath(QStringLiteral("Yeni.pdf"));
    m_prompts.savedNames.clear();
    // The answer is set in both rows, but with a file it must not be asked for; the empty list of
    // proposed names shows that no panel opened.
    m_prompts.saveAnswer = target;
    QTest::mouseClick(w.bar().saveButton(), Qt::LeftButton);
    w.settle();
    QCOMPARE(m_prompts.savedNames, file ? QStringList() : QStringList{QStringLiteral("Adsız.pdf")});
    QVERIFY(!w.model->isDirty());
    QCOMPARE(w.model->url(), target);
    // Opens the file anew, so the check is about what is on disk and not about the document in
    // memory.
    QCOMPARE(PdfDocument::open(target)->page(0)->rotation(), 90);
    // Saved: nothing left to save, the dot gone, the title the file's.
    QVERIFY(!w.bar().saveButton()->isEnabled());
    QVERIFY(!w.bar().dirtyDot()->isVisible());
    QCOMPARE(w.bar().titleLabel()->text(), QFileInfo(target).completeBaseName());
}

void TestDocView::redactionChipSaves_data()
{
    QTest::addColumn<bool>("file");
    QTest::newRow("with a file: write, which asks first") << true;
    QTest::newRow("without one: the save panel") << false;
}

void TestDocView::redactionChipSaves()
{
    QFETCH(bool, file);
    Window w(3, file);
    place(w, QStringLiteral("mark"));
    w.settle();
    m_prompts.savedNames.clear();
    // With no answer set the save panel counts as cancelled, and with the list of answers cleared
    // the question is declined.
    m_prompts.saveAnswer.reset();
    m_prompts.questions.clear();
    m_prompts.answers.clear();
    QTest::mouseClick(w.view->redactionChip()->saveButton(), Qt::LeftButton);
    w.settle();
    // Declined (the panel cancelled, the black-out question escaped):
    // nothing written, the mark still pending.
    QCOMPARE(m_prompts.savedNames, file ? QStringList() : QStringList{QStringLiteral("Adsız.pdf")});
    // The two rows stop at different points. With a file there is one question and no panel;
    // without one the panel comes first, and cancelling it means the question is never reached.
    QCOMPARE(m_prompts.questions.size(), file ? 1 : 0);
    QCOMPARE(w.model->redactionCount(), 1);
    QVERIFY(w.model->isDirty());
}

void TestDocView::share_data()
{
    QTest::addColumn<QString>("state"); // "no file", "clean", "dirty", "dirty, unwritable"
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("toast");
    QTest::newRow("no file") << "no file" << false << "Paylaşmadan önce kaydet.";
    QTest::newRow("clean") << "clean" << true << "";
    QTest::newRow("dirty: saved first") << "dirty" << true << "Kaydedildi";
    QTest::newRow("dirty, the save fails") << "dirty, unwritable" << false << "";
}

void TestDocView::share()
{
    QFETCH(QString, state);
    QFETCH(bool, offered);
    QFETCH(QString, toast);
    Window w(3, state != QLatin1String("no file"));
    QString path = w.model->url();
    if (state.startsWith(QLatin1String("dirty"))) {
        // Turns the page at index 1, so the shared file can be checked for this very change
        // further down.
        w.model->rotate({1}, 90);
        if (state.endsWith(QLatin1String("unwritable"))) {
            // Neither of the two folders exists, so the write fails whoever runs the test. Taking
            // away write permission would not stop an administrator.
            path = QDir(w.dir.path()).filePath(QStringLiteral("yok/klasör/Rapor.pdf"));
            w.model->setUrl(path);
        }
    }
    w.settle();
    m_prompts.sharedPaths.clear();
    m_prompts.shareAnchors.clear();
    m_prompts.alerts.clear();
    QTest::mouseClick(w.bar().shareButton(), Qt::LeftButton);
    w.settle();
    // Sharing takes a path, so it needs a saved file: a clean document goes out as it is, a dirty
    // one is saved first, and if that save fails nothing is shared.
    QCOMPARE(m_prompts.sharedPaths, offered ? QStringList{path} : QStringList());
    if (offered) {
        // Below the share button, and the file on disk is what shows.
        QCOMPARE(m_prompts.shareAnchors.first(), w.bar().shareButton());
        QVERIFY(!w.model->isDirty());
        if (state == QLatin1String("dirty"))
            QCOMPARE(PdfDocument::open(path)->page(1)->rotation(), 90);
    }
    // An absent message and an empty one count as equal here. The row with the failing save
    // expects no toast at all.
    QCOMPARE(w.model->message().value_or(QString()), toast);
    if (state.endsWith(QLatin1String("unwritable"))) {
        // After a failed save the change must still be marked as unsaved, and nothing may have
        // been left at the path.
        QVERIFY(w.model->isDirty());
        QVERIFY(!QFileInfo::exists(path));
    }
}

void TestDocView::mailArguments()
{
    // A stand-in e-mail program first on the PATH writes down what it got.
    QTemporaryDir bin;
    const QString log = bin.filePath(QStringLiteral("args.txt"));
    {
        QFile script(bin.filePath(QStringLiteral("xdg-email")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes to a ".part" file and then renames it. The test waits for the final
        // name to appear, so it cannot read a list of arguments that is only half written.
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1.part\"\n"
                                    "mv \"%1.part\" \"%1\"\n")
                         .arg(log)
                         .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray savedPath = qgetenv("PATH");
    // Put in front of the old PATH and not in its place, since the script itself has to find mv.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + savedPath);
    // A name a shell would take apart.
    QTemporaryDir docs;
    // A space, a semicolon, a command substitution and both kinds of quote: a shell would split
    // this name or run part of it. It has to arrive as one argument, unchanged.
    const QString file = writeLabelled(QDir(docs.path()), QStringLiteral("a b;$(echo x)'\"ç.pdf"), {"A"});
    DesktopWorkspace ws;
    QVERIFY(ws.canMail());
    QVERIFY(ws.mailAttachment(file));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log), 20000);
    qputenv("PATH", savedPath);
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // One argument per line. The newline after the last one would add an empty entry, which
    // SkipEmptyParts drops.
    const QStringList args = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(args, (QStringList{QStringLiteral("--attach"), QFileInfo(file).absoluteFilePath()}));
}

void TestDocView::keyboardFocusStaysOnCanvas()
{
    setSignatures(false);
    Window w;
    QWidget* canvas = w.view->canvas();
    // Lets the canvas take the focus whatever its own policy is, so the test is only about whether
    // the buttons take it away.
    canvas->setFocusPolicy(Qt::StrongFocus);
    // focusWidget() follows the active window, so the view must be active before the focus can be
    // compared.
    w.view->activateWindow();
    canvas->setFocus();
    QCOMPARE(QApplication::focusWidget(), canvas);
    // Brings up the hint chip, whose button is clicked at the end. The highlight button in the
    // loop changes the tool, but that tool has a hint as well.
    w.model->setTool(Tool::note);
    w.settle();
    for (QWidget* b : {static_cast<QWidget*>(w.bar().toolButton(Tool::highlight)),
                       static_cast<QWidget*>(w.bar().sidebarToggle()), static_cast<QWidget*>(w.bar().zoomInButton())}) {
        const QPoint at = b->mapTo(w.view.get(), b->rect().center());
        // Sent to the window and not to the button, so Qt looks up the widget at that point as it
        // does for a real click.
        QTest::mouseClick(w.view->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(QApplication::focusWidget(), canvas);
    }
    // The loop has clicked the sidebar toggle, which changes the canvas area and moves the chip
    // centred in it. The button's place is read only after that has settled.
    w.settle();
    QWidget* done = w.view->hintChip()->doneButton();
    QTest::mouseClick(w.view->windowHandle(), Qt::LeftButton, {}, done->mapTo(w.view.get(), done->rect().center()));
    QCOMPARE(QApplication::focusWidget(), canvas);
}

// --- tools menu ---

void TestDocView::toolsMenuStructure()
{
    Window w;
    ToolsMenu* button = w.bar().toolsMenu();
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->toolTip(), QStringLiteral("Araçlar"));
    QCOMPARE(button->width(), 30);
    QMenu* menu = button->menu();
    QVERIFY(menu);
    QStringList shape;
    for (QAction* a : menu->actions()) {
        // A separator with a text is a section heading and is noted as "[Sayfalar]"; one without
        // is a plain line and is noted as a dash. One list of strings thus holds the entries, the
        // groups and their order.
        if (a->isSeparator())
            shape << (a->text().isEmpty() ? QStringLiteral("—") : QStringLiteral("[%1]").arg(a->text()));
        else
            shape << a->text();
        if (!a->isSeparator()) {
            QVERIFY(a->isEnabled());
            QVERIFY(a->shortcut().isEmpty());
        }
    }
    QCOMPARE(shape, (QStringList{"[Sayfalar]", "Başka PDF'ten Sayfa Ekle…", "Seçili Sayfaları Ayrı PDF Olarak Kaydet…",
                                 "Böl…", "[Dönüştür]", "Sıkıştır…", "Resim Olarak Dışa Aktar…", "—", "Metni Tanı (OCR)",
                                 "Form ve İmza…", "Hassas Bilgileri Bul ve Karart…", "Filigran Ekle…", "Parola Koy…",
                                 "—", "Yazdır…"}));
    // No menu arrow beside the wand: the button draws only its symbol, so
    // its right half stays empty where the arrow would be.
    const QImage img = button->grab().toImage();
    // Counts dark, visible pixels in columns 24 to 29 of the button, which is 30 wide. Light or
    // nearly transparent pixels are passed over, so the background does not count as ink.
    int inkRight = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 24; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 40 && qGray(img.pixel(x, y)) < 128)
                ++inkRight;
    QCOMPARE(inkRight, 0);
}

void TestDocView::toolsMenuCalls_data()
{
    QTest::addColumn<QString>("entry");
    // An empty call marks the entry that opens no other window but asks for files at once.
    QTest::addColumn<QString>("call");
    QTest::newRow("split") << "split"
                           << "showTool split";
    QTest::newRow("compress") << "compress"
                              << "showTool compress";
    QTest::newRow("pdfToImages") << "pdfToImages"
                                 << "showTool pdfToImages";
    QTest::newRow("redactFind") << "redactFind"
                                << "showTool redactFind";
    QTest::newRow("watermark") << "watermark"
                               << "showTool watermark";
    QTest::newRow("protect") << "protect"
                             << "showTool protect";
    QTest::newRow("signature pad") << "signaturePad"
                                   << "showSignaturePad";
    QTest::newRow("insert") << "insert"
                            << "";
}

void TestDocView::toolsMenuCalls()
{
    QFETCH(QString, entry);
    QFETCH(QString, call);
    // Saved signatures do not matter here, unlike for the sign button.
    setSignatures(true);
    Window w;
    // Looked up by object name, so a change of the visible text does not break this test;
    // toolsMenuStructure() covers the texts.
    auto* action = w.bar().toolsMenu()->menu()->findChild<QAction*>(entry);
    QVERIFY(action);
    m_prompts.openCalls = 0;
    // Without an answer the open panel counts as cancelled, so only the asking is tested and no
    // pages are inserted.
    m_prompts.openAnswer.reset();
    action->trigger();
    if (call.isEmpty()) {
        // Inserting asks for the files in the open panel.
        QCOMPARE(m_registry.calls.size(), 0);
        QCOMPARE(m_prompts.openCalls, 1);
        return;
    }
    QCOMPARE(m_registry.names(), QStringList{call});
    QCOMPARE(m_registry.calls.first().model, w.model.get());
    // The tool gets the open document through its model, and no separate list of files.
    QCOMPARE(m_registry.calls.first().files, QStringList());
}

void TestDocView::toolsMenuExtractsTargetPages_data()
{
    // Indexes count from 0, so the selection {2, 4} means the pages labelled 3 and 5. The proposed
    // name joins the first and the last with a dash, "(3-5)", though page 4 is not among them.
    // With nothing selected the current page is taken: index 3 gives "(4)".
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("pages 3 and 5 selected") << QList<int>{2, 4} << 0 << "Rapor (3-5).pdf" << QStringList{"3", "5"};
    QTest::newRow("nothing selected") << QList<int>() << 3 << "Rapor (4).pdf" << QStringList{"4"};
}

void TestDocView::toolsMenuExtractsTargetPages()
{
    QFETCH(QList<int>, selection);
    QFETCH(int, current);
    QFETCH(QString, name);
    QFETCH(QStringList, pages);
    Window w(6);
    w.model->setSelection(QSet<int>(selection.begin(), selection.end()));
    w.model->setCurrentPage(current);
    const QString out = QDir(w.dir.path()).filePath(QStringLiteral("parça.pdf"));
    m_prompts.savedNames.clear();
    m_prompts.saveAnswer = out;
    w.bar().toolsMenu()->menu()->findChild<QAction*>(QStringLiteral("extract"))->trigger();
    w.settle();
    QCOMPARE(m_prompts.savedNames, QStringList{name});
    // Reads the labels from the new file, which shows that the right pages were written and in the
    // right order.
    QCOMPARE(labels(*PdfDocument::open(out)), pages);
    // The open document is not changed.
    QVERIFY(!w.model->isDirty());
    QCOMPARE(w.model->doc()->pageCount(), 6);
}

void TestDocView::toolsMenuPrintsAndRecognises()
{
    Window w(4);
    m_prompts.printPageCounts.clear();
    QMenu* menu = w.bar().toolsMenu()->menu();
    menu->findChild<QAction*>(QStringLiteral("print"))->trigger();
    QCOMPARE(m_prompts.printPageCounts, QList<int>{4});
    // Recognition starts in the background, behind the busy overlay.
    menu->findChild<QAction*>(QStringLiteral("ocr"))->trigger();
    // Checked before any events run, so the busy state has to be set by the menu entry itself and
    // not later by the background work.
    QVERIFY(w.model->busy().has_value());
    w.settle();
    QVERIFY(w.view->busyOverlay()->isVisible());
    // The pages have text already: it ends without changing them.
    QTRY_VERIFY_WITH_TIMEOUT(!w.model->busy().has_value(), 60000);
    w.settle();
    QVERIFY(!w.view->busyOverlay()->isVisible());
    QCOMPARE(labels(*w.model->doc()), (QStringList{"1", "2", "3", "4"}));
}

// --- chips ---

void TestDocView::chipStack_data()
{
    QTest::addColumn<QString>("selected"); // annotation kind, "" for none
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<int>("marks");
    QTest::addColumn<QString>("message");
    // Each list runs from top to bottom. The order is fixed, annotation, hint, redaction, toast,
    // and a chip with nothing to say leaves no gap.
    QTest::addColumn<QStringList>("chips");
    QTest::newRow("stamp, 2 marks, toast")
        << "stamp" << Tool::select << 2 << "Kaydedildi" << QStringList{"annotationChip", "redactionChip", "toast"};
    QTest::newRow("note tool") << "" << Tool::note << 0 << "" << QStringList{"hintChip"};
    QTest::newRow("nothing") << "" << Tool::select << 0 << "" << QStringList();
    QTest::newRow("highlight, toast") << "" << Tool::highlight << 0 << "Kaydedildi" << QStringList{"hintChip", "toast"};
    QTest::newRow("all four") << "stamp" << Tool::redact << 1 << "Kaydedildi"
                              << QStringList{"annotationChip", "hintChip", "redactionChip", "toast"};
    QTest::newRow("one mark") << "" << Tool::select << 1 << "" << QStringList{"redactionChip"};
}

void TestDocView::chipStack()
{
    QFETCH(QString, selected);
    QFETCH(Tool, tool);
    QFETCH(int, marks);
    QFETCH(QString, message);
    QFETCH(QStringList, chips);
    Window w;
    // Marks are 40 high and 60 apart, so they do not overlap: the first covers 50 to 90, the
    // second 110 to 150.
    for (int i = 0; i < marks; ++i)
        place(w, QStringLiteral("mark"), QRectF(50, 50 + 60 * i, 80, 40));
    w.model->setTool(tool);
    if (!selected.isEmpty())
        w.model->setSelectedAnnotation(place(w, selected));
    if (!message.isEmpty())
        w.model->setMessage(message);
    w.settle();
    QCOMPARE(chipNames(*w.view), chips);
    QWidget* area = w.view->canvasArea();
    // Holds the first row below the chip before, not its last row, so that the difference to the
    // next top is exactly the gap. The -1 is never used, since the first chip has nothing above it
    // to compare with.
    int lastBottom = -1;
    const QList<Chip*> shown = w.view->chips();
    for (int i = 0; i < shown.size(); ++i) {
        Chip* c = shown[i];
        QVERIFY(c->isVisible());
        QCOMPARE(c->parentWidget(), area);
        // Being visible is not enough, since a chip that is still fading in is visible too; full
        // opacity shows that the fade has ended.
        QCOMPARE(c->fade()->opacity(), 1.0);
        const QRect r = c->geometry();
        // Centred, inside the area.
        QVERIFY2(std::abs(r.center().x() - area->width() / 2) <= 1, qPrintable(c->objectName()));
        QVERIFY(area->rect().contains(r));
        if (i > 0)
            QCOMPARE(r.top() - lastBottom, DocView::chipSpacing);
        lastBottom = r.top() + r.height();
    }
    // The stack stands on the bottom of the area: its last chip ends chipBottom above the edge,
    // and the others are piled on top of it.
    if (!shown.isEmpty())
        QCOMPARE(lastBottom, area->height() - DocView::chipBottom);
    // Nothing else floats over the canvas.
    for (Chip* c : area->findChildren<Chip*>()) {
        // Goes over all chips in the area, including hidden ones that chips() does not list. A
        // shadow is a widget of its own, so it has to be hidden along with its chip.
        QCOMPARE(c->isVisible(), shown.contains(c));
        if (c->shadow())
            QCOMPARE(c->shadow()->isVisible(), shown.contains(c));
    }
}

void TestDocView::chipsFollowResize()
{
    Window w;
    w.model->setTool(Tool::text);
    w.model->setMessage(QStringLiteral("Kaydedildi"));
    w.settle();
    // Narrower and taller at once, so both the centring and the distance from the bottom have to
    // be worked out anew.
    w.view->resize(800, 900);
    w.settle();
    QWidget* area = w.view->canvasArea();
    const QRect toast = w.view->toast()->geometry();
    // The 16 here and the 8 below are written as numbers, while chipStack() uses the named
    // constants. A change of those constants therefore shows up here.
    QCOMPARE(toast.top() + toast.height(), area->height() - 16);
    QVERIFY(std::abs(toast.center().x() - area->width() / 2) <= 1);
    const QRect hint = w.view->hintChip()->geometry();
    QCOMPARE(toast.top() - (hint.top() + hint.height()), 8);
}

void TestDocView::hintDoneReturnsToSelect()
{
    Window w;
    w.model->setTool(Tool::redact);
    w.settle();
    HintChip* chip = w.view->hintChip();
    QVERIFY(chip->isVisible());
    QCOMPARE(chip->text(), hint(Tool::redact));
    QCOMPARE(chip->doneButton()->text(), QStringLiteral("Bitti"));
    // A real click at the button's place on the window, not a call.
    QWidget* done = chip->doneButton();
    const QPoint at = done->mapTo(w.view.get(), done->rect().center());
    // Nothing may lie over the button, neither a shadow nor another chip, or the click would go
    // there instead.
    QCOMPARE(w.view->childAt(at), done);
    QTest::mouseClick(w.view->windowHandle(), Qt::LeftButton, {}, at);
    w.settle();
    QCOMPARE(w.model->tool(), Tool::select);
    QVERIFY(!chip->isVisible());
    QCOMPARE(chipNames(*w.view), QStringList());
}

void TestDocView::annotationChip_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label");
    // Only stamps and free text get the two size buttons. A redaction mark has a label of its own,
    // and all other kinds but the stamp share one.
    QTest::addColumn<bool>("resizable");
    QTest::newRow("stamp") << "stamp"
                           << "İmza" << true;
    QTest::newRow("free text") << "freetext"
                               << "Eklenti" << true;
    QTest::newRow("note") << "note"
                          << "Eklenti" << false;
    QTest::newRow("highlight") << "highlight"
                               << "Eklenti" << false;
    QTest::newRow("mark") << "mark"
                          << "Karartma alanı" << false;
}

void TestDocView::annotationChip()
{
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QFETCH(bool, resizable);
    Window w;
    PdfAnnotationPtr a = place(w, kind);
    w.model->setSelectedAnnotation(a);
    w.settle();
    AnnotationChip* chip = w.view->annotationChip();
    QVERIFY(chip->isVisible());
    QCOMPARE(chip->label(), label);
    QCOMPARE(chip->shrinkButton()->isVisible(), resizable);
    QCOMPARE(chip->growButton()->isVisible(), resizable);
    QVERIFY(chip->removeButton()->isVisible());
    QCOMPARE(chip->removeButton()->toolTip(), QStringLiteral("Sil"));
    // Buttons sit inside the capsule, side by side.
    const QRect capsule = chip->rect();
    // Hidden buttons are skipped, as the layout gives them no place and their geometry means
    // nothing.
    for (QPushButton* b : chip->findChildren<QPushButton*>())
        if (b->isVisible())
            QVERIFY2(capsule.contains(b->geometry()), qPrintable(b->objectName()));
}

void TestDocView::annotationChipButtons()
{
    Window w;
    PdfAnnotationPtr stamp = place(w, QStringLiteral("stamp"), QRectF(100, 100, 100, 40));
    w.model->setSelectedAnnotation(stamp);
    w.settle();
    AnnotationChip* chip = w.view->annotationChip();
    QTest::mouseClick(chip->shrinkButton(), Qt::LeftButton);
    QTest::mouseClick(chip->growButton(), Qt::LeftButton);
    // The two factors are not inverse: 0.85 × 1.18 = 1.003.
    QVERIFY2(std::abs(stamp->bounds().width() - 100.3) < 1e-3, qPrintable(QString::number(stamp->bounds().width())));
    // Both steps scale around the centre. The stamp spans 100 to 200, shrinks to a width of 85 and
    // grows to 100.3, and its centre stays at 150.
    QVERIFY(std::abs(stamp->bounds().center().x() - 150) < 1e-3);
    QVERIFY(w.model->isDirty());
    QTest::mouseClick(chip->removeButton(), Qt::LeftButton);
    w.settle();
    // The test still holds the stamp, so it can look for it in the model after the removal.
    QVERIFY(!w.model->allAnnotations().contains(stamp));
    QVERIFY(!w.model->selectedAnnotation());
    QVERIFY(!chip->isVisible());
}

void TestDocView::redactionSentence_data()
{
    QTest::addColumn<int>("marks");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << "1 alan karartılacak; kaydedince kalıcı olur.";
    QTest::newRow("three") << 3 << "3 alan karartılacak; kaydedince kalıcı olur.";
}

void TestDocView::redactionSentence()
{
    QFETCH(int, marks);
    QFETCH(QString, text);
    Window w;
    QList<PdfAnnotationPtr> placed;
    for (int i = 0; i < marks; ++i)
        placed << place(w, QStringLiteral("mark"), QRectF(50, 50 + 60 * i, 80, 40));
    // Other annotations are not counted.
    place(w, QStringLiteral("note"));
    w.settle();
    QCOMPARE(w.view->redactionChip()->text(), text);
    QCOMPARE(w.view->redactionChip()->saveButton()->text(), QStringLiteral("Kaydet"));
    // The count follows every change of the pages.
    w.model->remove(placed.last());
    w.settle();
    if (marks == 1)
        QVERIFY(!w.view->redactionChip()->isVisible());
    else
        QCOMPARE(w.view->redactionChip()->text(), RedactionChip::sentence(marks - 1));
}

void TestDocView::toastWrapsInNarrowArea()
{
    Window w(3, true, {640, 440});
    const QString text = QStringLiteral("Bu çok uzun bir bildirimdir; kanvasın genişliğine sığmadığı için satır "
                                        "satır kırılarak gösterilmeli ve kapsülün dışına taşmamalıdır.");
    w.model->setMessage(text);
    w.settle();
    Toast* toast = w.view->toast();
    QWidget* area = w.view->canvasArea();
    const QRect r = toast->geometry();
    QVERIFY(area->rect().contains(r));
    QVERIFY(r.width() <= area->width());
    // The height of one text line in the toast's own font, so the check below holds for whatever
    // font the machine has.
    const int oneLine = QFontMetrics(toast->findChild<QWidget*>(QStringLiteral("toastText"))->font()).height();
    QVERIFY2(r.height() > 2 * oneLine, qPrintable(QString::number(r.height())));
    QCOMPARE(r.top() + r.height(), area->height() - 16);
    screens::save(w.view.get(), QStringLiteral("docwindow-long-toast"));
}

void TestDocView::chipShadowsLetClicksThrough()
{
    Window w;
    w.model->setMessage(QStringLiteral("Kaydedildi"));
    w.settle();
    Toast* toast = w.view->toast();
    QWidget* shadow = toast->shadow();
    QVERIFY(shadow && shadow->isVisible());
    // The shadow is a separate widget, larger than the toast and around it, so part of it covers
    // canvas where the user may click.
    QVERIFY(shadow->geometry().contains(toast->geometry()));
    // Painted: a little darker just below the capsule than far away.
    const QImage img = w.view->grab().toImage();
    // Three pixels below the capsule, inside the shadow. The point compared with it lies in the
    // same column, 60 above the toast's top edge.
    const QPoint below = w.inView(toast, QPoint(toast->width() / 2, toast->height() + 3));
    const QPoint far = w.inView(toast, QPoint(toast->width() / 2, -60));
    QVERIFY(qGray(img.pixel(below)) < qGray(img.pixel(far)));
    // A click there lands on the canvas.
    PointerCounter canvasEvents;
    pointerTarget(w.view->canvas())->installEventFilter(&canvasEvents);
    QTest::mouseClick(w.view->windowHandle(), Qt::LeftButton, {}, below);
    // The press and the release both reach the canvas, so the shadow takes neither.
    QCOMPARE(canvasEvents.count, 2);
    // The shadow goes with its chip.
    w.model->setMessage(std::nullopt);
    w.settle();
    QVERIFY(!shadow->isVisible());
}

// --- busy overlay ---

void TestDocView::busyProgress_data()
{
    QTest::addColumn<std::optional<double>>("progress");
    // The bar runs from 0 to 1000, so a progress of 0.5 becomes 500. The -1 of the last row is
    // never compared, because without a progress the bar is hidden.
    QTest::addColumn<int>("value");
    QTest::newRow("half") << std::optional<double>(0.5) << 500;
    QTest::newRow("start") << std::optional<double>(0.0) << 0;
    QTest::newRow("done") << std::optional<double>(1.0) << 1000;
    QTest::newRow("indeterminate") << std::optional<double>() << -1;
}

void TestDocView::busyProgress()
{
    QFETCH(std::optional<double>, progress);
    QFETCH(int, value);
    Window w;
    w.model->setBusy(QStringLiteral("Metin tanınıyor…"));
    w.model->setProgress(progress);
    w.settle();
    BusyOverlay* o = w.view->busyOverlay();
    QVERIFY(o->isVisible());
    QCOMPARE(o->text(), QStringLiteral("Metin tanınıyor…"));
    // Bar and spinner exclude each other: a known progress shows the bar, an unknown one the
    // spinner, and the spinner turns only while it is shown. A progress of 0.0 is known and so
    // shows the bar.
    QCOMPARE(o->progressBar()->isVisible(), progress.has_value());
    QCOMPARE(o->spinner()->isVisible(), !progress.has_value());
    QCOMPARE(o->spinner()->isSpinning(), !progress.has_value());
    if (progress) {
        QCOMPARE(o->progressBar()->maximum(), 1000);
        QCOMPARE(o->progressBar()->value(), value);
        QCOMPARE(o->progressBar()->width(), 220);
    }
    // The card is centred over the canvas area.
    const QPoint off = o->card()->geometry().center() - o->rect().center();
    QVERIFY(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1);
    w.model->setBusy(std::nullopt);
    w.model->setProgress(std::nullopt);
    w.settle();
    QVERIFY(!o->isVisible());
    QVERIFY(!o->spinner()->isSpinning());
}

void TestDocView::busyOverlayCoversCanvasOnly()
{
    Window w;
    w.model->setMessage(QStringLiteral("Kaydedildi"));
    w.model->setBusy(QStringLiteral("Metin tanınıyor…"));
    w.settle();
    BusyOverlay* o = w.view->busyOverlay();
    // The overlay's geometry must equal the area's own rectangle, which starts at (0, 0): it fills
    // the canvas area and nothing beyond.
    QCOMPARE(o->geometry(), w.view->canvasArea()->rect());
    // childAt() returns the innermost widget, which may be the card or something on it, so
    // children of the overlay count as the overlay.
    auto isOverlay = [o](QWidget* hit) { return hit && (hit == o || o->isAncestorOf(hit)); };
    QWidget* canvas = w.view->canvas();
    // Over the canvas and over the chips: the overlay.
    QVERIFY(isOverlay(w.view->childAt(w.inView(canvas, QPoint(20, 20)))));
    QVERIFY(isOverlay(w.view->childAt(w.inView(w.view->toast(), w.view->toast()->rect().center()))));
    // The top bar and the sidebar stay reachable.
    QWidget* save = w.bar().saveButton();
    // The document is clean, so save is disabled here. childAt() finds disabled widgets too, and
    // the check is only about what lies on top.
    QCOMPARE(w.view->childAt(w.inView(save, save->rect().center())), save);
    QWidget* sidebar = w.view->sidebar();
    QVERIFY(!isOverlay(w.view->childAt(w.inView(sidebar, sidebar->rect().center()))));
}

void TestDocView::busyOverlayTakesClicks()
{
    Window w;
    PointerCounter canvasEvents, areaEvents;
    pointerTarget(w.view->canvas())->installEventFilter(&canvasEvents);
    // Qt passes a mouse event that a widget ignores on to its parent. If the overlay let events
    // through that way they would turn up here, though the canvas saw none.
    w.view->canvasArea()->installEventFilter(&areaEvents);
    const QPoint at = w.inView(w.view->canvas(), QPoint(100, 100));
    // Without the overlay the canvas gets the click ...
    QTest::mouseClick(w.view->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(canvasEvents.count, 2);
    canvasEvents.count = 0;
    // ... with it, neither the canvas nor its parent sees anything.
    w.model->setBusy(QStringLiteral("Metin tanınıyor…"));
    w.settle();
    // The click made before the overlay appeared may have reached the area as well, so its count
    // starts again from here.
    areaEvents.count = 0;
    QTest::mouseClick(w.view->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w.view->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseClick(w.view->windowHandle(), Qt::RightButton, {}, at);
    // An angle delta of -120 is one notch of an ordinary mouse wheel, turned downwards.
    QWheelEvent wheel(QPointF(at), w.view->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent straight to the widget under the point, the overlay or a child of it. From there an
    // ignored wheel event would also climb to the parents, where the filters count it.
    QApplication::sendEvent(w.view->childAt(at), &wheel);
    QCOMPARE(canvasEvents.count, 0);
    QCOMPARE(areaEvents.count, 0);
}

// --- right to left ---

void TestDocView::pagesNotMirrored_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestDocView::pagesNotMirrored()
{
    QFETCH(Qt::LayoutDirection, direction);
    fixtures::Document fixture;
    fixtures::Page page;
    page.text = QStringLiteral("Birinci satir burada\nIkinci satir da burada");
    fixture.pages = {page};
    Window w(fixture, true, {1000, 700}, direction);
    w.drawn();
    auto* canvas = qobject_cast<PageCanvas*>(w.view->canvas());
    const QRect r = canvas->pageRect(0).toRect();
    // Makes sure the page is wide enough for its left and right thirds to be compared in a
    // meaningful way.
    QVERIFY(r.width() > 300);
    // Taken from the viewport, because the page rectangle is used below as a position in this
    // image.
    const QImage img = canvas->viewport()->grab().toImage();
    // The lines start near the page's left edge, whichever way the window
    // runs: ink in the top band's left third, none in its right third.
    auto ink = [&](int x0, int x1) {
        int n = 0;
        for (int y = r.top(); y < r.top() + r.height() / 6; ++y)
            for (int x = x0; x < x1; ++x)
                if (qGray(img.pixel(x, y)) < 100)
                    ++n;
        return n;
    };
    QVERIFY(ink(r.left(), r.left() + r.width() / 3) > 50);
    // Checks the right third as well, since ink on the left alone would also be found if a line
    // ran across the whole page.
    QCOMPARE(ink(r.right() - r.width() / 3, r.right()), 0);
    if (direction == Qt::RightToLeft)
        screens::save(w.view.get(), QStringLiteral("docwindow-arabic-text"));
}

// --- review pictures ---

void TestDocView::screenshots()
{
    // Without the setting this test is reported as skipped and not as passed. It compares nothing:
    // it only writes pictures for a person to look at.
    if (!screens::enabled())
        QSKIP("KIVORA_SCREENS=1 writes the review pictures");
    setSignatures(false);
    {
        // Each block has a window of its own, destroyed at the closing brace before the next one
        // is built.
        Window w(12, true, {1120, 800});
        QTest::mouseClick(w.bar().zoomOutButton(), Qt::LeftButton);
        QTest::mouseClick(w.bar().zoomOutButton(), Qt::LeftButton);
        w.drawn();
        screens::save(w.view.get(), QStringLiteral("docwindow-plain"));
        w.model->markDirty();
        PdfAnnotationPtr stamp = place(w, QStringLiteral("stamp"));
        place(w, QStringLiteral("mark"), QRectF(40, 40, 60, 30));
        place(w, QStringLiteral("mark"), QRectF(40, 140, 60, 30));
        w.model->setSelectedAnnotation(stamp);
        w.model->setMessage(QStringLiteral("Kaydedildi: Rapor.pdf"));
        w.drawn();
        screens::save(w.view.get(), QStringLiteral("docwindow-chips"));
        w.model->setSelectedAnnotation(nullptr);
        w.model->setTool(Tool::redact);
        w.drawn();
        screens::save(w.view.get(), QStringLiteral("docwindow-chips-hint"));
        w.model->setBusy(QStringLiteral("Metin tanınıyor…"));
        // Shown as a bar at 420 of 1000; taking the progress away further down gives the spinner
        // for the next picture.
        w.model->setProgress(0.42);
        w.drawn();
        screens::save(w.view.get(), QStringLiteral("docwindow-busy-progress"));
        w.model->setProgress(std::nullopt);
        w.drawn();
        screens::save(w.view.get(), QStringLiteral("docwindow-busy"));
        // Takes the menu over from the button. It is detached and loses its parent, so that the
        // pointer alone deletes it and the view does not do so a second time.
        std::unique_ptr<QMenu> menu(w.bar().toolsMenu()->menu());
        w.bar().toolsMenu()->setMenu(nullptr);
        menu->setParent(nullptr, Qt::Popup);
        // The menu was never opened and so never got its size; without this the picture would have
        // arbitrary dimensions.
        menu->adjustSize();
        screens::save(menu.get(), QStringLiteral("docwindow-tools-menu"));
    }
    {
        Window w(3, false, {640, 440});
        // Set on the model directly, because with no saved signature a click on the sign button
        // would open the pad and leave the tool unchanged.
        w.model->setTool(Tool::sign);
        w.model->markDirty();
        w.model->setMessage(QStringLiteral("İmzanın duracağı yere tıkla"));
        w.drawn();
        screens::save(w.view.get(), QStringLiteral("docwindow-narrow"));
        w.model->setShowSidebar(false);
        w.drawn();
        screens::save(w.view.get(), QStringLiteral("docwindow-narrow-nosidebar"));
    }
    {
        Window w(12, true, {1120, 800}, Qt::RightToLeft);
        w.model->markDirty();
        place(w, QStringLiteral("mark"));
        w.model->setTool(Tool::highlight);
        w.model->setMessage(QStringLiteral("Kaydedildi"));
        w.drawn();
        screens::save(w.view.get(), QStringLiteral("docwindow-arabic"));
    }
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included at the end; without it the class would have no meta-object and the program
// would not link.
KIVORA_TEST_MAIN(TestDocView)
#include "tst_docview.moc"
