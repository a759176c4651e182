// The tool window: its state when it opens, the sections each tool shows,
// the sources (file list, folder, document), the options bound to the state
// and to the stored settings, whether each tool can run, the watermark
// preview, drops, Return and Escape, and pictures for review.
#include "ToolWindowSupport.h"

#include "Tools/Ui/Controls.h"
#include "Tools/Ui/FileList.h"
#include "Tools/Ui/Units/ToolUnit.h"
#include "Tools/Ui/WatermarkPreview.h"

#include "Tools/Core/CompressSettings.h"
#include "Tools/Core/JobList.h"
#include "Document/DocModel.h"
#include "Platform/Defaults/Defaults.h"
#include "UiKit/Labels.h"
#include "UiKit/IconBadge.h"
#include "UiKit/Theme.h"

#include "support/Isolation.h"
#include "support/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLayout>
#include <QPainter>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QListWidget>
#include <QFileInfo>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace toolwin;
using Pattern = PDFOps::Pattern;

namespace {

ToolPanel* panelOf(ToolWindow& w) { return w.panel(); }

// Pixels of `image` whose colour is near `c` (each channel within `tol`).
struct Ink {
    // Number of matching pixels. At 0 the two fields below keep their defaults, a (0, 0) point and
    // a null rectangle, so a test checks the count before it trusts them.
    int count = 0;
    // Mean of the matching pixels' centres, in image coordinates with y growing downwards.
    QPointF centroid;
    // Smallest rectangle holding every matching pixel. One stray pixel far off widens it, while
    // the centroid hardly moves.
    QRect bounds;
};

// Visits every pixel and gathers count, sum of positions and bounds in one pass. The tolerance is
// per channel: pure red with a tolerance of 70 takes red from 185 to 255 and green and blue from 0
// to 70, which lets in the softer edge pixels of antialiased text.
Ink inkNear(const QImage& image, const QColor& c, int tol)
{
    Ink ink;
    double sx = 0, sy = 0;
    // Widget grabs and page images may come in different formats; one format with plain,
    // unmultiplied alpha makes the channel comparison below mean the same for both.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Besides the three channels the pixel has to be nearly opaque, alpha above 200, so a
            // transparent pixel that happens to carry the colour is not counted.
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) <= tol && std::abs(p.green() - c.green()) <= tol &&
                std::abs(p.blue() - c.blue()) <= tol && p.alpha() > 200) {
                ++ink.count;
                // Half a pixel is added so that the centre of the pixel is summed, not its corner.
                // A shape filling columns 0 to 105 then has its centroid at exactly 53, the middle
                // of a page 106 wide.
                sx += x + 0.5;
                sy += y + 0.5;
                // Uniting with a null rectangle gives the other one, so the first match sets the
                // bounds and needs no special case.
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    // Without a match the division would be by zero; the centroid then stays at its default.
    if (ink.count)
        ink.centroid = QPointF(sx / ink.count, sy / ink.count);
    return ink;
}

// A drag of local files over `target`, then a drop; whether it was taken.
bool dropOn(QWidget* target, const QStringList& paths)
{
    // The events below only point to this data and do not own it, so it has to live until the drop
    // has been handled.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    // The events are sent straight to the widget and handled before sendEvent returns, with no
    // real mouse or window system drag involved.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    // The drop follows only if the enter event was accepted, as in a real drag. A false result can
    // therefore come from either stage.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

// QtTest runs the private slots in the order declared and calls init and cleanup around each test,
// once per data row. A slot ending in _data fills the rows for the slot of the same name. Tests
// build either a bare ToolPanel, when state and options are enough, or a ToolWindow, when size,
// keys, activation or closing matter, and find the controls by object name.
class TestToolPanel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initialState();
    void everyToolHasItsUnit();
    void sections_data();
    void sections();
    void returnAndEscape();
    void windowStaysOnTheScreen();
    void closingAFreeStandingWindow_data();
    void closingAFreeStandingWindow();
    void errorLineRefitsTheWindow();
    void secondaryButtonFollowsTheJobs();
    void levelIsSharedByEveryWindow();

    void addFiles_data();
    void addFiles();
    void lockedMergeInputIsSaidWhenAdded();
    void listHeights_data();
    void listHeights();
    void sortReorderRemove();
    void openPanelPerTool_data();
    void openPanelPerTool();
    void batchFolderAndItsCount();
    void documentForm();
    void drops();

    void splitControls();
    void passwordMismatchLine_data();
    void passwordMismatchLine();
    void watermarkOptions();
    void findResultLine();
    void patternsAndFindText();
    void batchLevelChoice();

    void canRun_data();
    void canRun();

    void previewOpacityZeroLeavesThePage();
    void previewTextIsCentred_data();
    void previewTextIsCentred();
    void previewCutsLongText();
    void previewFontSize();

    void rightToLeft();
    void screenshots();

private:
    // Made once with the test object, not by init, so files written by one test or row are still
    // there for the next. Tests that count files therefore use a folder of their own.
    QTemporaryDir m_dir;
    // Stands in for the file, folder and colour dialogs: it gives the answers a test sets and
    // records the calls. It is new for each row, so checks such as "one open call" start from
    // zero.
    std::unique_ptr<ToolPrompts> m_prompts;
    // Holds a plain pointer to the object above. It is declared after it, so it is also destroyed
    // before it if cleanup did not run.
    std::unique_ptr<ScopedPrompts> m_scoped;
};

// The compression level and the grey switch live in the shared settings, which panels read when
// they open and write when clicked. A level left by an earlier test would make initialState fail
// on "balanced", so both keys are removed each time.
void TestToolPanel::init()
{
    Defaults::shared().remove(CompressSettings::levelKey);
    Defaults::shared().remove(CompressSettings::grayKey);
    m_prompts = std::make_unique<ToolPrompts>();
    m_scoped = std::make_unique<ScopedPrompts>(m_prompts.get());
}

void TestToolPanel::cleanup()
{
    // The scope goes first, while the prompts it points to still exist.
    m_scoped.reset();
    m_prompts.reset();
}

// --- state and layout ---

void TestToolPanel::everyToolHasItsUnit()
{
    // Goes over the full list of kinds, so a kind added without a unit, or with the unit of
    // another kind, fails here.
    for (ToolKind kind : ToolKinds::allCases()) {
        const std::unique_ptr<ToolUnit> unit = ToolUnits::make(kind);
        // A null unit has to stop the test at this point, because the next lines dereference it.
        // The raw name in the message tells which kind it was.
        QVERIFY2(unit, qPrintable(ToolKinds::rawValue(kind)));
        QCOMPARE(unit->kind(), kind);
        QVERIFY(!unit->runTitle().isEmpty());
        ToolPanel p(kind, nullptr, {}, {});
        QCOMPARE(p.unit().kind(), kind);
    }
}

// Pins the values a new window starts from. Other tests build on them: the two patterns set at the
// start are why a new redactFind panel can run at once, and why returnAndEscape first switches
// both off.
void TestToolPanel::initialState()
{
    const QStringList files{QStringLiteral("/x/a.pdf")};
    ToolPanel p(ToolKind::compress, nullptr, files, {});
    const ToolState& s = p.state();
    QCOMPARE(p.kind(), ToolKind::compress);
    QCOMPARE(p.model(), nullptr);
    QCOMPARE(s.files, files);
    QVERIFY(p.jobs().rows().isEmpty());
    QVERIFY(!p.jobs().running());
    QVERIFY(!s.error);
    // Nothing is stored at this point, as init removed the key, so this is the fallback level.
    QCOMPARE(p.levelRaw(), QStringLiteral("balanced"));
    QCOMPARE(p.gray(), false);
    QCOMPARE(s.splitMode, 0);
    QCOMPARE(s.ranges, QString());
    QCOMPARE(s.everyN, 1);
    QCOMPARE(s.a4, true);
    QCOMPARE(s.imgFormat, PDFOps::ImageFormat::png);
    QCOMPARE(s.dpi, 150.0);
    QCOMPARE(s.pw1, QString());
    QCOMPARE(s.pw2, QString());
    QCOMPARE(s.ownerPw, QString());
    QCOMPARE(s.allowPrint, true);
    QCOMPARE(s.allowCopy, false);
    QCOMPARE(s.wmText, QStringLiteral("ASLI GİBİDİR"));
    QCOMPARE(s.wmOpacity, 0.18);
    QCOMPARE(s.wmSize, 64.0);
    QCOMPARE(s.wmColor, ToolState::systemRed());
    QCOMPARE(s.wmDiagonal, true);
    QCOMPARE(s.patterns, (QSet<Pattern>{Pattern::tckn, Pattern::iban}));
    QCOMPARE(s.findText, QString());
    // No value means that no search has run, which differs from 0, a search that found nothing.
    QVERIFY(!s.found);
    QVERIFY(!s.batchFolder);
    QCOMPARE(s.batchOp, 0);
    QCOMPARE(s.subfolders, true);
    QCOMPARE(s.dropping, false);
    // The width is fixed, the padding all round.
    QCOMPARE(p.width(), 540);
    QCOMPARE(p.layout()->contentsMargins(), QMargins(22, 22, 22, 22));
}

// Each row gives the form of the sources section, the exact set of option rows and the run
// button's text. The last two rows repeat batch and merge on a document: the options stay the
// same, but the form becomes "document", and merge loses its sort button.
void TestToolPanel::sections_data()
{
    QTest::addColumn<ToolKind>("kind");
    QTest::addColumn<bool>("withDocument");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("options"); // option rows shown
    QTest::addColumn<bool>("sortButton");
    QTest::addColumn<QString>("runTitle");
    using K = ToolKind;
    QTest::newRow("merge") << K::merge << false << "files" << QStringList{} << true << "Birleştir";
    QTest::newRow("split") << K::split << false << "files" << QStringList{"splitMode", "ranges", "rangesNote"} << false
                           << "Böl";
    QTest::newRow("compress") << K::compress << false << "files" << QStringList{"levels", "gray", "note"} << false
                              << "Sıkıştır";
    QTest::newRow("imagesToPDF") << K::imagesToPDF << false << "files" << QStringList{"a4", "note"} << true
                                 << "PDF Yap";
    QTest::newRow("pdfToImages") << K::pdfToImages << false << "files" << QStringList{"imgFormatRow", "dpiRow"} << false
                                 << "Dışa Aktar";
    QTest::newRow("ocr") << K::ocr << false << "files" << QStringList{"note"} << false << "Metni Tanı";
    QTest::newRow("protect") << K::protect << false << "files"
                             << QStringList{"pw1", "pw2", "ownerPw", "allowPrint", "allowCopy", "note"} << false
                             << "Parola Koy";
    QTest::newRow("unlock") << K::unlock << false << "files" << QStringList{"pw1", "note"} << false
                            << "Parolayı Kaldır";
    QTest::newRow("watermark") << K::watermark << false << "files"
                               << QStringList{"wmText", "presets", "wmOpacityRow", "wmSizeRow", "wmColorRow", "preview"}
                               << false << "Filigranı Ekle";
    QTest::newRow("redactFind") << K::redactFind << true << "document" << QStringList{"patterns", "findText", "note"}
                                << false << "Bul ve İşaretle";
    QTest::newRow("batch") << K::batch << false << "folder" << QStringList{"batchOpRow", "batchLevelRow"} << false
                           << "Başlat";
    QTest::newRow("batch on a document") << K::batch << true << "document" << QStringList{"batchOpRow", "batchLevelRow"}
                                         << false << "Başlat";
    QTest::newRow("merge on a document") << K::merge << true << "document" << QStringList{} << false << "Birleştir";
}

void TestToolPanel::sections()
{
    QFETCH(ToolKind, kind);
    QFETCH(bool, withDocument);
    QFETCH(QString, form);
    QFETCH(QStringList, options);
    QFETCH(bool, sortButton);
    QFETCH(QString, runTitle);
    // Built for every row, used or not. It is declared before the window, so the window and its
    // panel are destroyed before the model they point to.
    docsupport::Setup doc;
    ToolWindow w(kind, withDocument ? doc.model.get() : nullptr, {}, {});
    w.show();
    ToolPanel* p = panelOf(w);
    QCOMPARE(part(p, "sources")->property("form").toString(), form);
    QCOMPARE(shows(p, "fileList"), form == QLatin1String("files"));
    QCOMPARE(shows(p, "folderButton"), form == QLatin1String("folder"));
    QCOMPARE(shows(p, "docTitle"), form == QLatin1String("document"));
    QCOMPARE(shows(p, "sortButton"), sortButton);
    // The order hint comes and goes with the sort button: both show for merge and imagesToPDF on a
    // file list and stay hidden otherwise.
    QCOMPARE(shows(p, "orderHint"), sortButton);
    // Every option row named shows; no other option row does.
    const QStringList all{"splitMode",  "ranges",        "rangesNote", "everyNRow", "levels",   "gray",
                          "a4",         "imgFormatRow",  "dpiRow",     "pw1",       "pw2",      "mismatch",
                          "ownerPw",    "allowPrint",    "allowCopy",  "wmText",    "presets",  "wmOpacityRow",
                          "wmSizeRow",  "wmColorRow",    "preview",    "patterns",  "findText", "foundLine",
                          "batchOpRow", "batchLevelRow", "note"};
    // The comparison works both ways, so a row that is missing and a row too many both fail. The
    // mismatch, everyNRow and foundLine names appear in no data row and so have to be hidden
    // whenever a window opens. A new option row has to be added to this list, or nothing checks
    // that it stays hidden elsewhere.
    for (const QString& name : all)
        QVERIFY2(shows(p, qPrintable(name)) == options.contains(name), qPrintable(name));
    // The header: the tool's badge, title and description.
    auto* badge = part<IconBadge>(p, "badge");
    QCOMPARE(badge->badgeSize(), 38.0);
    QCOMPARE(badge->symbol(), ToolKinds::symbol(kind));
    QCOMPARE(part<QLabel>(p, "title")->text(), ToolKinds::title(kind));
    QCOMPARE(part<QLabel>(p, "detail")->text(), ToolKinds::detail(kind));
    // No error line, no jobs; the two buttons.
    QVERIFY(!shows(p, "error"));
    QVERIFY(!shows(p, "jobs"));
    QCOMPARE(part<QPushButton>(p, "secondary")->text(), QStringLiteral("Vazgeç"));
    QCOMPARE(part<QPushButton>(p, "run")->text(), runTitle);
    QCOMPARE(p->runTitle(), runTitle);
    // The button mirrors canRun instead of having a rule of its own; for most kinds it is disabled
    // here, as no file was given.
    QCOMPARE(part<QPushButton>(p, "run")->isEnabled(), p->canRun());
    // The window is the panel's size.
    QCOMPARE(w.width(), 540);
    QCOMPARE(w.size(), p->size());
}

void TestToolPanel::returnAndEscape()
{
    docsupport::Setup doc;
    int closes = 0;
    // This close action only counts. It does not close the window, so the visibility check at the
    // end does not rest on it.
    ToolWindow w(ToolKind::redactFind, doc.model.get(), {}, [&] { ++closes; });
    w.show();
    ToolPanel* p = panelOf(w);
    // Nothing to look for: Return does nothing.
    click(p, "pattern.tckn");
    click(p, "pattern.iban");
    QVERIFY(!p->canRun());
    QVERIFY(!part<QPushButton>(p, "run")->isEnabled());
    // The key goes to the window itself, with the run button disabled. A found value would mean
    // that the search ran in spite of that.
    QTest::keyClick(&w, Qt::Key_Return);
    QVERIFY(!p->state().found);
    // A text to find: Return runs the search, also from inside the field.
    type(p, "findText", QStringLiteral("yok"));
    QVERIFY(part<QPushButton>(p, "run")->isEnabled());
    // Here the key goes to the text field, which handles Return itself, so this shows that the key
    // still reaches the run action. The text is not in the document, hence 0 and not an empty
    // value.
    QTest::keyClick(part(p, "findText"), Qt::Key_Return);
    QCOMPARE(p->state().found, std::optional<int>(0));
    QCOMPARE(closes, 0);
    // Escape: the jobs are asked to stop, then the window closes.
    QVERIFY(!p->jobs().cancelled());
    // The cancelled flag is checked on both sides of the key press, so it is Escape that sets it
    // and not the search before.
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(closes, 1);
    QVERIFY(p->jobs().cancelled());
    QVERIFY(!w.isVisible());
}

// Covers the case where list and job area together would push the buttons off the screen. Rows are
// added after the window is shown and moved down, so it has to move or shrink while open.
void TestToolPanel::windowStaysOnTheScreen()
{
    // Eight files to compress and a row for each: more than the screen
    // holds at the lists' usual heights. The window stays within the
    // screen's free area, buttons included; the lists scroll instead.
    QStringList files;
    for (int i = 0; i < 8; ++i)
        files << touch(QDir(m_dir.path()), QStringLiteral("uzun-bir-dosya-adi-%1.pdf").arg(i));
    ToolWindow w(ToolKind::compress, nullptr, files, {});
    // The free area leaves out panels and docks of the desktop. It is compared with the frame
    // geometry, title bar included, and not just with the contents.
    const QRect area = w.screen()->availableGeometry();
    w.show();
    // Placed low, as a window centred while it was small would be.
    w.move(area.left() + 40, area.top() + area.height() / 3);
    ToolPanel* p = panelOf(w);
    QList<JobList::Row> rows;
    for (const QString& f : files)
        rows << JobList::Row{QUuid::createUuid(), QFileInfo(f).fileName(),
                             JobList::Done{QStringLiteral("1,2 MB → 800 KB (%33 küçüldü)")}, f};
    // The rows are set directly, without running a job; the job area appears and the panel wants
    // more height.
    p->jobs().setRows(rows);
    QTRY_VERIFY(shows(p, "jobs"));
    // The refit may need several passes of the event loop, so the check is repeated until it holds
    // or times out. The message prints position and sizes, because the result depends on the
    // screen the test runs on.
    QTRY_VERIFY2(area.contains(w.frameGeometry()), qPrintable(QString("%1,%2 %3×%4 in %5×%6")
                                                                  .arg(w.frameGeometry().x())
                                                                  .arg(w.frameGeometry().y())
                                                                  .arg(w.frameGeometry().width())
                                                                  .arg(w.frameGeometry().height())
                                                                  .arg(area.width())
                                                                  .arg(area.height())));
    QCOMPARE(w.size(), p->size());
    for (const char* button : {"run", "secondary"}) {
        // The button's corner is mapped to global coordinates, since the free area is in screen
        // coordinates and the button's own geometry is relative to its parent.
        const QWidget* b = part(p, button);
        QVERIFY2(area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())), button);
    }
    auto* list = part<QListWidget>(p, "fileList");
    // A scroll bar with a maximum above 0 has more content than fits. Both lists have to scroll,
    // which shows that the height was taken from them and not from the buttons.
    QVERIFY(list->verticalScrollBar()->maximum() > 0);
    QVERIFY(part<QScrollArea>(p, "jobs")->verticalScrollBar()->maximum() > 0);
    screens::save(&w, "toolwindow-eight-files");

    // The rows gone again: the lists take their usual heights back.
    p->jobs().setRows({});
    // The reduced height must not stick: with the job rows gone the list returns to the height it
    // has for eight files.
    QTRY_COMPARE(list->height(), FileList::heightFor(8));
}

void TestToolPanel::closingAFreeStandingWindow_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("closeActions");
    QTest::addColumn<bool>("cancels");
    // Escape is the secondary button: the jobs are asked to stop, then the
    // close action closes the window. The window's own close button only
    // closes it: the files still waiting go on.
    QTest::newRow("Escape") << true << 1 << true;
    QTest::newRow("close button") << false << 0 << false;
}

void TestToolPanel::closingAFreeStandingWindow()
{
    QFETCH(bool, escape);
    QFETCH(int, closeActions);
    QFETCH(bool, cancels);
    // As the registry makes it: deleted once closed, its close action
    // closing it; a job running over several files.
    QPointer<ToolWindow> self;
    int closes = 0;
    // The window is on the heap because it deletes itself when closed. The action captures the
    // guarded pointer by reference, as the window's address is known only after the constructor
    // returns; the null check covers a call made before that or after deletion.
    auto* w = new ToolWindow(ToolKind::compress, nullptr, {}, [&self, &closes] {
        ++closes;
        if (self)
            self->close();
    });
    self = w;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    JobList& jobs = w->panel()->jobs();
    // One job half done and one waiting: the state in which stopping and merely closing differ.
    jobs.setRows({{QUuid::createUuid(), QStringLiteral("a.pdf"), JobList::Running{0.5}, {}},
                  {QUuid::createUuid(), QStringLiteral("b.pdf"), JobList::Waiting{}, {}}});
    jobs.setRunning(true);
    // Counts the change signal instead of reading the flag later, because the job list may be gone
    // once the window is deleted.
    QSignalSpy cancelled(&jobs, &JobList::cancelledChanged);
    if (escape)
        QTest::keyClick(w, Qt::Key_Escape);
    else
        w->close();
    // Read before the deletion below, while the job list still exists.
    QCOMPARE(cancelled.count(), cancels ? 1 : 0);
    // Closing only posts the deletion. Deferred deletes are not carried out until the event loop
    // gets to them, so they are sent here by hand; the guarded pointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!self);
    QCOMPARE(closes, closeActions);
}

void TestToolPanel::errorLineRefitsTheWindow()
{
    ToolWindow w(ToolKind::split, nullptr, {}, {});
    w.show();
    ToolPanel* p = w.panel();
    const int before = w.height();
    // The state is changed through edit, which also brings the controls in line with it. The error
    // is set directly, so no file and no run are needed.
    p->edit([](ToolState& s) { s.error = PDFOps::OpError::badRange(QStringLiteral("1-x")).description(); });
    QCoreApplication::processEvents();
    QVERIFY(shows(p, "error"));
    // The margin of 10 pixels asks for a real extra line, not a difference from rounding.
    QVERIFY(w.height() > before + 10);
    QCOMPARE(w.size(), p->size());
    QCOMPARE(w.width(), 540);
    p->edit([](ToolState& s) { s.error.reset(); });
    QCoreApplication::processEvents();
    // Shrinking has to reach the exact old height; growing alone would leave an empty strip after
    // each error.
    QTRY_COMPARE(w.height(), before);
}

void TestToolPanel::secondaryButtonFollowsTheJobs()
{
    int closes = 0;
    ToolPanel p(ToolKind::compress, nullptr, {}, [&] { ++closes; });
    auto* secondary = part<QPushButton>(&p, "secondary");
    auto* run = part<QPushButton>(&p, "run");
    // Makes a job row with a fresh id, so replaced rows never share one with the rows before.
    auto row = [](JobList::Status s) { return JobList::Row{QUuid::createUuid(), QStringLiteral("a.pdf"), s, {}}; };
    // Running: "Vazgeç", and the run button waits.
    p.addFiles({QStringLiteral("/x/a.pdf")});
    // With one file the tool could run, so the button being disabled further down is due to the
    // running jobs alone.
    QVERIFY(run->isEnabled());
    p.jobs().setRows({row(JobList::Running{0.3})});
    p.jobs().setRunning(true);
    QCoreApplication::processEvents();
    QCOMPARE(secondary->text(), QStringLiteral("Vazgeç"));
    QVERIFY(!run->isEnabled());
    QVERIFY(shows(&p, "jobs"));
    // Finished: "Kapat".
    p.jobs().setRows({row(JobList::Done{QStringLiteral("tamam")})});
    // The jobs count as finished when running goes back to false while rows remain; before any job
    // the same button reads "Vazgeç".
    p.jobs().setRunning(false);
    QCoreApplication::processEvents();
    QCOMPARE(secondary->text(), QStringLiteral("Kapat"));
    QVERIFY(run->isEnabled());
    // The job area grows with its rows up to 220, then scrolls.
    auto* area = part<QScrollArea>(&p, "jobs");
    const int one = area->height();
    QVERIFY(one > 20 && one < 80);
    QList<JobList::Row> many;
    for (int i = 0; i < 12; ++i)
        many << row(JobList::Done{QStringLiteral("tamam")});
    p.jobs().setRows(many);
    QCoreApplication::processEvents();
    // Twelve rows would need more than the limit, so the area stops at exactly 220.
    QCOMPARE(area->height(), 220);
    // "Kapat" takes the same path as "Vazgeç": the jobs are asked to stop and the close action is
    // called, even when nothing runs any more.
    secondary->click();
    QCOMPARE(closes, 1);
    QVERIFY(p.jobs().cancelled());
}

void TestToolPanel::levelIsSharedByEveryWindow()
{
    // Level names are compared with case: "Small" is not "small" and so falls back to balanced
    // instead of selecting the small level.
    Defaults::shared().setValue(CompressSettings::levelKey, QStringLiteral("Small")); // no level
    // These two panels are open before the level changes and have to follow it later; panel b
    // further down is made after the change and has to read it from the settings.
    ToolPanel c(ToolKind::compress, nullptr, {}, {});
    ToolPanel batch(ToolKind::batch, nullptr, {}, {});
    // Collects every row marked as current, so comparing with a list of one name also shows that
    // no second row stays marked.
    auto current = [](const ToolPanel& p) {
        QStringList on;
        for (auto* row : p.findChildren<ToolControls::LevelRow*>())
            if (row->isCurrent())
                on << row->objectName();
        return on;
    };
    // A stored text that names no level counts as balanced.
    QCOMPARE(current(c), QStringList{"level.balanced"});
    QCOMPARE(part<QComboBox>(&batch, "batchLevel")->currentData().toString(), QStringLiteral("balanced"));

    ToolPanel a(ToolKind::compress, nullptr, {}, {});
    click(&a, "level.small");
    QCOMPARE(Defaults::shared().string(CompressSettings::levelKey), QStringLiteral("small"));
    // The open windows follow at once, a new one starts there.
    QCOMPARE(current(a), QStringList{"level.small"});
    QCOMPARE(current(c), QStringList{"level.small"});
    QCOMPARE(part<QComboBox>(&batch, "batchLevel")->currentData().toString(), QStringLiteral("small"));
    ToolPanel b(ToolKind::compress, nullptr, {}, {});
    QCOMPARE(current(b), QStringList{"level.small"});
    QCOMPARE(b.levelRaw(), QStringLiteral("small"));

    // The grey switch is shared the same way; the batch's level choice too.
    part<QCheckBox>(&b, "gray")->click();
    // The click was made in panel b; the stored value and the box in panel a both have to show it.
    QCOMPARE(Defaults::shared().boolean(CompressSettings::grayKey), true);
    QVERIFY(part<QCheckBox>(&a, "gray")->isChecked());
    auto* combo = part<QComboBox>(&batch, "batchLevel");
    // Setting the index from code does not emit activated, which Qt sends only for a choice by the
    // user, so the signal is emitted by hand. Index 0 is the highest quality.
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QCOMPARE(Defaults::shared().string(CompressSettings::levelKey), QStringLiteral("high"));
    QCOMPARE(current(a), QStringList{"level.high"});
    // A new split window starts on page ranges with no text, whatever the
    // others did.
    ToolPanel split(ToolKind::split, nullptr, {}, {});
    // The split options belong to the state of one panel and are not stored, unlike the level and
    // the grey switch.
    QCOMPARE(split.state().splitMode, 0);
    QCOMPARE(split.state().ranges, QString());
}

// --- sources ---

void TestToolPanel::addFiles_data()
{
    QTest::addColumn<ToolKind>("kind");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("after");
    using K = ToolKind;
    // Covers the filter's edge cases: the extension counts in any case, and a name without one is
    // dropped. The two paths differing only in case are both kept, so duplicates are told apart by
    // the exact path.
    const QStringList mixed{"/d/x.pdf", "/d/X.PDF", "/d/a.heic", "/d/a.txt", "/d/noext"};
    QTest::newRow("merge: PDFs and pictures")
        << K::merge << QStringList{} << mixed << QStringList{"/d/x.pdf", "/d/X.PDF", "/d/a.heic"};
    QTest::newRow("imagesToPDF: PDFs too")
        << K::imagesToPDF << QStringList{} << mixed << QStringList{"/d/x.pdf", "/d/X.PDF", "/d/a.heic"};
    QTest::newRow("compress: PDFs only") << K::compress << QStringList{} << mixed
                                         << QStringList{"/d/x.pdf", "/d/X.PDF"};
    QTest::newRow("pdfToImages") << K::pdfToImages << QStringList{} << mixed << QStringList{"/d/x.pdf", "/d/X.PDF"};
    QTest::newRow("ocr") << K::ocr << QStringList{} << mixed << QStringList{"/d/x.pdf", "/d/X.PDF"};
    // A tool for one file replaces what it had with the first file that passes the filter; the
    // other PDF is dropped.
    QTest::newRow("split keeps the first") << K::split << QStringList{"/d/old.pdf"} << mixed << QStringList{"/d/x.pdf"};
    QTest::newRow("protect: a picture is passed over")
        << K::protect << QStringList{} << QStringList{"/d/a.heic", "/d/y.pdf"} << QStringList{"/d/y.pdf"};
    // Replacing happens only if something passes the filter. With nothing usable added, the old
    // file stays.
    QTest::newRow("unlock: nothing kept leaves the file")
        << K::unlock << QStringList{"/d/old.pdf"} << QStringList{"/d/a.txt", "/d/a.heic"} << QStringList{"/d/old.pdf"};
    QTest::newRow("watermark") << K::watermark << QStringList{} << QStringList{"/d/a.webp", "/d/B.Pdf"}
                               << QStringList{"/d/B.Pdf"};
    QTest::newRow("batch: by drop only, one")
        << K::batch << QStringList{} << QStringList{"/d/a.pdf", "/d/b.pdf"} << QStringList{"/d/a.pdf"};
    // Duplicates are dropped both against the list and within the added files: y.pdf comes twice
    // and is listed once.
    QTest::newRow("merge: already listed")
        << K::merge << QStringList{"/d/x.pdf"} << QStringList{"/d/x.pdf", "/d/y.pdf", "/d/y.pdf"}
        << QStringList{"/d/x.pdf", "/d/y.pdf"};
    QTest::newRow("merge: pictures of every kind")
        << K::merge << QStringList{}
        << QStringList{"/d/a.jpg", "/d/b.PNG", "/d/c.tif", "/d/d.bmp", "/d/e.gif", "/d/f.svg", "/d/g.webp"}
        << QStringList{"/d/a.jpg", "/d/b.PNG", "/d/c.tif", "/d/d.bmp", "/d/e.gif", "/d/f.svg", "/d/g.webp"};
}

void TestToolPanel::addFiles()
{
    QFETCH(ToolKind, kind);
    QFETCH(QStringList, before);
    QFETCH(QStringList, added);
    QFETCH(QStringList, after);
    // The files from before go in through the constructor, and only the added ones through
    // addFiles. The paths need not exist, as the kind is judged by name.
    ToolPanel p(kind, nullptr, before, {});
    p.addFiles(added);
    QCOMPARE(p.state().files, after);
    // The list widget is looked up first, because a kind with another form of sources may have
    // none; the state is checked in any case.
    if (auto* list = part<FileList>(&p, "fileList"))
        QCOMPARE(list->files(), after);
}

// A PDF that needs a password cannot be merged: the error line says so as
// it is added (listed all the same), not only once the run fails.
void TestToolPanel::lockedMergeInputIsSaidWhenAdded()
{
    const QDir dir(m_dir.path());
    const QString open = pagesPdf(dir, "Acik.pdf", 1);
    const QString locked = pagesPdf(dir, "Kilitli.pdf", 1, QStringLiteral("parola"));
    const QString picture = dir.filePath(QStringLiteral("resim.png"));
    // The picture is written as a real PNG, so that looking into the added files finds a valid one
    // and no error comes from it.
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(picture));
    ToolWindow w(ToolKind::merge, nullptr, {}, {});
    ToolPanel* p = w.panel();
    w.show();
    p->addFiles({open, picture});
    // An open PDF and a picture give no error, so the error further down comes from the locked
    // file alone.
    QCOMPARE(p->state().error, std::nullopt);
    p->addFiles({locked});
    QCOMPARE(p->state().files, (QStringList{open, picture, locked}));
    // The message names the file without its folder. It is built by the same function the panel's
    // text comes from, so a change of wording does not break the test.
    const QString said = PDFOps::OpError::locked(QStringLiteral("Kilitli.pdf")).description();
    QCOMPARE(p->state().error, std::optional<QString>(said));
    QVERIFY(shows(p, "error"));
    // Other tools take it to ask for its password or work on it as before.
    ToolPanel other(ToolKind::unlock, nullptr, {}, {});
    other.addFiles({locked});
    QCOMPARE(other.state().error, std::nullopt);
}

void TestToolPanel::listHeights_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    // An empty list keeps 70 pixels to hold its hint. With files the heights fit 28 a row plus 12:
    // one file gives 40 and six give 180. Seven would need 208 and are held at 200, as are twenty.
    QTest::newRow("none") << 0 << 70;
    QTest::newRow("one") << 1 << 40;
    QTest::newRow("six") << 6 << 180;
    QTest::newRow("seven") << 7 << 200;
    QTest::newRow("twenty") << 20 << 200;
}

void TestToolPanel::listHeights()
{
    QFETCH(int, count);
    QFETCH(int, height);
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << touch(QDir(m_dir.path()), QStringLiteral("h%1.pdf").arg(i));
    ToolWindow w(ToolKind::merge, nullptr, files, {});
    w.show();
    auto* list = part<FileList>(w.panel(), "fileList");
    // The height on screen and the one the function computes are checked apart, so a layout that
    // squeezes the list shows up even when the sum is right.
    QCOMPARE(list->height(), height);
    QCOMPARE(FileList::heightFor(count), height);
    QCOMPARE(list->count(), count);
    // The empty list's hint; "Temizle" only with files.
    QCOMPARE(list->placeholder(), QStringLiteral("PDF'leri buraya sürükle"));
    QCOMPARE(shows(w.panel(), "clearButton"), count > 0);
}

void TestToolPanel::sortReorderRemove()
{
    const QDir dir(m_dir.path());
    // The names tell the sort orders apart. By number and without regard to case the result is 1,
    // 2, 10; a plain text sort would put the capital "Sayfa2" first and 10 ahead of 2.
    const QStringList files{touch(dir, "sayfa10.pdf"), touch(dir, "Sayfa2.pdf"), touch(dir, "sayfa1.pdf")};
    ToolWindow w(ToolKind::imagesToPDF, nullptr, files, {});
    w.show();
    ToolPanel* p = w.panel();
    auto* list = part<FileList>(p, "fileList");
    QCOMPARE(list->placeholder(), QStringLiteral("Resimleri buraya sürükle"));
    QCOMPARE(part<QAbstractButton>(p, "sortButton")->toolTip(), QStringLiteral("Ada göre sırala"));
    click(p, "sortButton");
    const QStringList sorted{files[2], files[1], files[0]};
    QCOMPARE(p->state().files, sorted);
    QCOMPARE(list->files(), sorted);
    // A row dragged to the top moves the file there.
    QVERIFY(list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
    QCOMPARE(p->state().files, (QStringList{files[0], files[2], files[1]}));
    // Backspace and Delete remove the selected rows.
    list->setFocus();
    // Row 1 is now "sayfa1.pdf", so 10 and 2 are left after Backspace.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Backspace);
    QCOMPARE(p->state().files, (QStringList{files[0], files[1]}));
    list->selectAll();
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(p->state().files.isEmpty());
    // The empty list goes back to the height of its hint.
    QCOMPARE(list->height(), 70);
    // "Temizle" empties the list.
    p->addFiles(files);
    QVERIFY(shows(p, "clearButton"));
    click(p, "clearButton");
    QVERIFY(p->state().files.isEmpty());
    QVERIFY(!shows(p, "clearButton"));
}

void TestToolPanel::openPanelPerTool_data()
{
    QTest::addColumn<ToolKind>("kind");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<QStringList>("files");
    const QStringList images = PDFOps::imageTypes;
    // The types offered are the PDF type followed by the image types, in that order. The answer
    // holds a text file too: what the dialog returns passes the same filter as a drop.
    QTest::newRow("merge") << ToolKind::merge << QStringList{"application/pdf"} + images
                           << QStringList{"/d/a.pdf", "/d/b.jpg", "/d/c.txt"} << QStringList{"/d/a.pdf", "/d/b.jpg"};
    QTest::newRow("imagesToPDF") << ToolKind::imagesToPDF << images << QStringList{"/d/b.jpg", "/d/c.png"}
                                 << QStringList{"/d/b.jpg", "/d/c.png"};
    // Even if the dialog returns two files, a tool for one file keeps the first.
    QTest::newRow("split: one file") << ToolKind::split << QStringList{"application/pdf"}
                                     << QStringList{"/d/a.pdf", "/d/b.pdf"} << QStringList{"/d/a.pdf"};
    QTest::newRow("cancelled") << ToolKind::compress << QStringList{"application/pdf"} << QStringList{}
                               << QStringList{};
}

void TestToolPanel::openPanelPerTool()
{
    QFETCH(ToolKind, kind);
    QFETCH(QStringList, types);
    QFETCH(QStringList, answer);
    QFETCH(QStringList, files);
    ToolPanel p(kind, nullptr, {}, {});
    // With no answer set the dialog counts as cancelled, which is what the last data row needs.
    if (!answer.isEmpty())
        m_prompts->openAnswer = answer;
    click(&p, "addButton");
    QCOMPARE(m_prompts->openCalls, 1);
    QCOMPARE(m_prompts->openTypes, types);
    QCOMPARE(p.state().files, files);
}

void TestToolPanel::batchFolderAndItsCount()
{
    // The folder lies under the home folder, so that its path is shown shortened to "~/toplu".
    const QDir root(QDir::home().filePath(QStringLiteral("toplu")));
    QDir().mkpath(root.path());
    pagesPdf(root, "a.pdf", 1);
    pagesPdf(root, "B.PDF", 1);
    // The hidden file and the text file must not be counted, nor the PDF in the subfolder that
    // receives the results; otherwise a second run would process the results of the first.
    touch(root, ".gizli.pdf");
    touch(root, "not.txt");
    QDir().mkpath(root.filePath("alt"));
    pagesPdf(QDir(root.filePath("alt")), "c.pdf", 1);
    QDir().mkpath(root.filePath("Kivora"));
    pagesPdf(QDir(root.filePath("Kivora")), "eski.pdf", 1);

    ToolWindow w(ToolKind::batch, nullptr, {}, {});
    w.show();
    ToolPanel* p = w.panel();
    QCOMPARE(part<ElidedLabel>(p, "folderPath")->text(), QStringLiteral("Klasör seçilmedi"));
    QVERIFY(!shows(p, "folderCount"));
    QVERIFY(!p->canRun());
    // A cancelled folder panel changes nothing.
    click(p, "folderButton");
    QCOMPARE(m_prompts->folderMessages, QStringList{"İçindeki PDF'ler işlenecek klasörü seç"});
    // The folder answer is still unset here, which stands for a cancelled dialog.
    QVERIFY(!p->state().batchFolder);
    m_prompts->folderAnswer = root.path();
    click(p, "folderButton");
    QCOMPARE(p->state().batchFolder, std::optional<QString>(root.path()));
    QCOMPARE(part<ElidedLabel>(p, "folderPath")->text(), QStringLiteral("~/toplu"));
    // The three are a.pdf, B.PDF, whose extension is in capitals, and c.pdf in the subfolder
    // "alt".
    QCOMPARE(p->batchCount(), 3);
    QCOMPARE(part<QLabel>(p, "folderCount")->text(),
             QStringLiteral("3 PDF bulundu. Sonuçlar klasördeki “Kivora” alt klasörüne yazılır; özgün dosyalara "
                            "dokunulmaz."));
    QVERIFY(p->canRun());
    part<QCheckBox>(p, "subfolders")->click();
    // Without subfolders c.pdf drops out, and a.pdf and B.PDF remain.
    QCOMPARE(p->batchCount(), 2);

    // A file that appears is counted when the window next becomes active,
    // not each time it is drawn.
    pagesPdf(root, "d.pdf", 1);
    // Grabbing and repainting both draw the window. The count stays at 2 although the folder now
    // has three PDFs, so drawing does not read the disk.
    w.grab();
    w.repaint();
    QCOMPARE(p->batchCount(), 2);
    // A second window takes the focus away, so that the window under test can become active anew.
    // Each step is waited for, since the window system grants activation later.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
    // Subfolders are still switched off, so the three are a.pdf, B.PDF and the new d.pdf.
    QTRY_COMPARE(p->batchCount(), 3);

    // Only PDFs in "Kivora": nothing to do.
    const QDir only(QDir::home().filePath(QStringLiteral("yalniz")));
    QDir().mkpath(only.filePath("Kivora"));
    pagesPdf(QDir(only.filePath("Kivora")), "x.pdf", 1);
    m_prompts->folderAnswer = only.path();
    click(p, "folderButton");
    QCOMPARE(p->batchCount(), 0);
    QVERIFY(!p->canRun());
    QVERIFY(!part<QPushButton>(p, "run")->isEnabled());
}

void TestToolPanel::documentForm()
{
    docsupport::Setup doc({"A", "B", "C"}, m_dir.filePath("Rapor.pdf"));
    ToolWindow w(ToolKind::batch, doc.model.get(), {}, {});
    w.show();
    ToolPanel* p = w.panel();
    // The title is the file's name without its extension.
    QCOMPARE(part<QLabel>(p, "docTitle")->text(), QStringLiteral("Rapor"));
    QCOMPARE(part<QLabel>(p, "docPages")->text(), QStringLiteral("3 sayfa"));
    QVERIFY(!shows(p, "folderButton"));
    // A page more in the document: the count follows.
    doc.model->deletePages({0});
    QCoreApplication::processEvents();
    QTRY_COMPARE(part<QLabel>(p, "docPages")->text(), QStringLiteral("2 sayfa"));
    // The output folder is the document's.
    QCOMPARE(p->outputFolderHint(), m_dir.path());
    ToolPanel alone(ToolKind::split, nullptr, {}, {});
    QCOMPARE(alone.outputFolderHint(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}

void TestToolPanel::drops()
{
    const QDir dir(m_dir.path());
    const QString a = touch(dir, "a.pdf"), b = touch(dir, "b.pdf"), t = touch(dir, "t.txt");
    // Two PDFs on a split window: the first one alone, in place of the file
    // chosen before.
    {
        ToolWindow w(ToolKind::split, nullptr, {touch(dir, "once.pdf")}, {});
        w.show();
        QVERIFY(dropOn(w.panel(), {a, b}));
        // The state is read after a pass of the event loop, so the check holds whether the panel
        // takes the files at once or just after the drop.
        QCoreApplication::processEvents();
        QCOMPARE(w.panel()->state().files, QStringList{a});
        QVERIFY(!w.panel()->state().dropping);
    }
    // A merge window keeps both, and passes over the text file.
    {
        ToolWindow w(ToolKind::merge, nullptr, {}, {});
        w.show();
        // The text file lies between the two PDFs: it is passed over and the order of the others
        // is kept.
        QVERIFY(dropOn(w.panel(), {a, t, b}));
        QCoreApplication::processEvents();
        QCOMPARE(w.panel()->state().files, (QStringList{a, b}));
    }
    // On a window of a document: refused, the files added all the same.
    {
        docsupport::Setup doc;
        ToolWindow w(ToolKind::compress, doc.model.get(), {}, {});
        w.show();
        // The refusal is what the source of the drag is told; the file still reaches the state, as
        // the next check shows.
        QVERIFY(!dropOn(w.panel(), {a}));
        QCoreApplication::processEvents();
        QCOMPARE(w.panel()->state().files, QStringList{a});
    }
    // No files in the drag: not taken, nothing marked.
    {
        ToolPanel p(ToolKind::merge, nullptr, {}, {});
        QMimeData data;
        data.setText(QStringLiteral("metin"));
        // Only the enter event is sent here, as the mark and the acceptance are decided before any
        // drop.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&p, &enter);
        QVERIFY(!enter.isAccepted());
        QVERIFY(!p.state().dropping);
    }
    // While a drag with files is over the window it is marked.
    {
        ToolPanel p(ToolKind::merge, nullptr, {}, {});
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(a)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&p, &enter);
        QVERIFY(p.state().dropping);
        // A drag that goes away without a drop has to clear the mark too, or the window would stay
        // highlighted.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&p, &leave);
        QVERIFY(!p.state().dropping);
    }
}

// --- options ---

void TestToolPanel::splitControls()
{
    ToolWindow w(ToolKind::split, nullptr, {}, {});
    w.show();
    ToolPanel* p = w.panel();
    type(p, "ranges", QStringLiteral("1-2, 5"));
    QCOMPARE(p->state().ranges, QStringLiteral("1-2, 5"));
    auto* mode = part<ToolControls::Segmented>(p, "splitMode");
    // Segment 0 is page ranges and segment 1 a new file every N pages; the index is stored as
    // splitMode, and just one of the two option rows shows.
    mode->button(1)->click();
    QCOMPARE(p->state().splitMode, 1);
    QVERIFY(!shows(p, "ranges"));
    QVERIFY(!shows(p, "rangesNote"));
    QVERIFY(shows(p, "everyNRow"));
    // Takes the first spin box found, so this relies on the split panel having just one.
    auto* spin = p->findChild<QSpinBox*>();
    // The text of a spin box includes its prefix and suffix, so the whole sentence is compared,
    // not only the number.
    QCOMPARE(spin->text(), QStringLiteral("Her 1 sayfada yeni dosya"));
    // The stepper stops at 1 and at 500.
    spin->stepDown();
    QCOMPARE(p->state().everyN, 1);
    // From 499 the first step reaches 500 and the second changes nothing.
    spin->setValue(499);
    spin->stepUp();
    spin->stepUp();
    QCOMPARE(p->state().everyN, 500);
    QCOMPARE(spin->text(), QStringLiteral("Her 500 sayfada yeni dosya"));
    // Back to ranges: the typed text is still there.
    mode->button(0)->click();
    QVERIFY(shows(p, "ranges"));
    QVERIFY(!shows(p, "everyNRow"));
    QCOMPARE(part<QLineEdit>(p, "ranges")->text(), QStringLiteral("1-2, 5"));
    QCOMPARE(p->state().everyN, 500);
}

void TestToolPanel::passwordMismatchLine_data()
{
    QTest::addColumn<QString>("pw1");
    QTest::addColumn<QString>("pw2");
    QTest::addColumn<bool>("warned");
    // Both strings look the same on screen but hold different characters. They have to count as
    // equal, since keyboards and systems differ in which form they produce.
    const QString nfc = QStringLiteral("şifre\u00E7");  // ç as one character
    const QString nfd = QStringLiteral("şifrec\u0327"); // c and a combining cedilla
    QTest::newRow("only the first") << "gizli"
                                    << "" << false;
    QTest::newRow("different") << "gizli"
                               << "gizl" << true;
    QTest::newRow("same") << "gizli"
                          << "gizli" << false;
    // Blanks are part of a password and are not trimmed, so one at the end makes a difference.
    QTest::newRow("trailing blank") << "gizli"
                                    << "gizli " << true;
    QTest::newRow("case") << "Gizli"
                          << "gizli" << true;
    QTest::newRow("composed and decomposed") << nfc << nfd << false;
    // The warning needs some text in the second field: an empty first field with "x" in the second
    // is a mismatch, while a filled first field with an empty second is not one yet.
    QTest::newRow("only the second") << ""
                                     << "x" << true;
}

void TestToolPanel::passwordMismatchLine()
{
    QFETCH(QString, pw1);
    QFETCH(QString, pw2);
    QFETCH(bool, warned);
    ToolWindow w(ToolKind::protect, nullptr, {}, {});
    w.show();
    ToolPanel* p = w.panel();
    type(p, "pw1", pw1);
    type(p, "pw2", pw2);
    // The state keeps each password exactly as typed. Composed and decomposed forms are made equal
    // only for the comparison.
    QCOMPARE(p->state().pw1, pw1);
    QCOMPARE(p->state().pw2, pw2);
    QCOMPARE(shows(p, "mismatch"), warned);
    QCOMPARE(part<QLabel>(p, "mismatch")->text(), QStringLiteral("Parolalar aynı değil."));
    // The fields are password fields.
    for (const char* f : {"pw1", "pw2", "ownerPw"})
        QCOMPARE(part<QLineEdit>(p, f)->echoMode(), QLineEdit::Password);
    // Emptying the second hides the line.
    type(p, "pw2", QString());
    QVERIFY(!shows(p, "mismatch"));
}

void TestToolPanel::watermarkOptions()
{
    ToolWindow w(ToolKind::watermark, nullptr, {}, {});
    w.show();
    ToolPanel* p = w.panel();
    auto* preview = part<WatermarkPreview>(p, "preview");
    QCOMPARE(preview->look().text, QStringLiteral("ASLI GİBİDİR"));
    // Each keystroke reaches the preview.
    type(p, "wmText", QStringLiteral("Benim yazım"));
    QCOMPARE(p->state().wmText, QStringLiteral("Benim yazım"));
    QCOMPARE(preview->look().text, QStringLiteral("Benim yazım"));
    // A preset replaces the whole text.
    QStringList titles;
    // The presets are found by index, so their order is part of what is checked.
    for (int i = 0; i < 4; ++i)
        titles << part<QAbstractButton>(p, qPrintable(QStringLiteral("preset.%1").arg(i)))->text();
    QCOMPARE(titles, (QStringList{"ASLI GİBİDİR", "TASLAK", "GİZLİDİR", "ÖRNEKTİR"}));
    click(p, "preset.1");
    // The text goes both ways: a preset has to change the state and also the field, which was
    // typed into just before.
    QCOMPARE(p->state().wmText, QStringLiteral("TASLAK"));
    QCOMPARE(part<QLineEdit>(p, "wmText")->text(), QStringLiteral("TASLAK"));
    // The sliders end exactly on their bounds.
    auto sliders = p->findChildren<ToolControls::Slider*>();
    // The sliders have no names here and are told apart by order, opacity first and size second. A
    // slider added before them would shift both.
    QCOMPARE(sliders.size(), 2);
    ToolControls::Slider* opacity = sliders[0];
    ToolControls::Slider* size = sliders[1];
    opacity->setValue(opacity->minimum());
    // Doubles are compared with only a tiny relative tolerance, so the ends have to give the
    // bounds themselves and not a value a rounding step away.
    QCOMPARE(p->state().wmOpacity, 0.05);
    opacity->setValue(opacity->maximum());
    QCOMPARE(p->state().wmOpacity, 0.6);
    size->setValue(size->minimum());
    QCOMPARE(p->state().wmSize, 24.0);
    size->setValue(size->maximum());
    QCOMPARE(p->state().wmSize, 140.0);
    size->setValue(ToolControls::Slider::steps / 2);
    // Half of the steps is the middle of the range: 24 + (140 - 24) / 2 = 82.
    QCOMPARE(p->state().wmSize, 82.0);
    QCOMPARE(preview->look().size, 82.0);
    // The initial values stand where the sliders start.
    ToolPanel fresh(ToolKind::watermark, nullptr, {}, {});
    auto freshSliders = fresh.findChildren<ToolControls::Slider*>();
    // A slider stands on whole steps, so the starting value is met only to the nearest step; hence
    // a tolerance here and not an exact comparison.
    QVERIFY(std::abs(freshSliders[0]->number() - 0.18) < 0.001);
    QVERIFY(std::abs(freshSliders[1]->number() - 64) < 0.2);
    // The colour well asks for a colour; a cancel keeps the old one.
    click(p, "wmColor");
    // No colour answer is set yet, so this first click stands for a cancelled dialog: it was asked
    // once and the colour stayed.
    QCOMPARE(m_prompts->colorCalls, 1);
    QCOMPARE(p->state().wmColor, ToolState::systemRed());
    // The half-transparent blue shows that the alpha chosen in the dialog is kept and reaches the
    // preview.
    m_prompts->colorAnswer = QColor(0, 0, 255, 128);
    click(p, "wmColor");
    QCOMPARE(p->state().wmColor, QColor(0, 0, 255, 128));
    QCOMPARE(preview->look().color, QColor(0, 0, 255, 128));
    part<QCheckBox>(p, "wmDiagonal")->click();
    QCOMPARE(p->state().wmDiagonal, false);
    QCOMPARE(preview->look().diagonal, false);
    // A blank text cannot run.
    p->addFiles({QStringLiteral("/d/a.pdf")});
    QVERIFY(p->canRun());
    // The watermark text is trimmed before the check, unlike the text to find and the passwords,
    // where blanks count.
    type(p, "wmText", QStringLiteral("   "));
    QVERIFY(!p->canRun());
}

void TestToolPanel::findResultLine()
{
    docsupport::Setup doc;
    ToolWindow w(ToolKind::redactFind, doc.model.get(), {}, {});
    w.show();
    ToolPanel* p = w.panel();
    QVERIFY(!shows(p, "foundLine"));
    auto* line = part<QLabel>(p, "foundLine");
    // The result is set directly, without a search. Zero has to show the line as well, since only
    // a missing value hides it.
    p->edit([](ToolState& s) { s.found = 0; });
    QVERIFY(shows(p, "foundLine"));
    QCOMPARE(line->text(), QStringLiteral("Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap."));
    QCOMPARE(line->palette().color(QPalette::WindowText), Theme::orange());
    p->edit([](ToolState& s) { s.found = 3; });
    QCOMPARE(line->text(), QStringLiteral("3 yer işaretlendi. Sayfada kontrol et, sonra Kaydet."));
    // The colour follows the result too: orange for nothing found, green for one or more.
    QCOMPARE(line->palette().color(QPalette::WindowText), Theme::green());
}

void TestToolPanel::patternsAndFindText()
{
    docsupport::Setup doc;
    ToolWindow w(ToolKind::redactFind, doc.model.get(), {}, {});
    w.show();
    ToolPanel* p = w.panel();
    QStringList titles;
    for (Pattern pattern : PDFOps::allPatterns())
        titles << part<QCheckBox>(p, qPrintable(QStringLiteral("pattern.") + PDFOps::rawValue(pattern)))->text();
    QCOMPARE(titles, (QStringList{"T.C. kimlik numaraları", "IBAN'lar", "Telefon numaraları", "E-posta adresleri"}));
    // Adds a third pattern to the two set at the start; the clicks further down then take all
    // three away one by one.
    click(p, "pattern.phone");
    QCOMPARE(p->state().patterns, (QSet<Pattern>{Pattern::tckn, Pattern::iban, Pattern::phone}));
    click(p, "pattern.tckn");
    click(p, "pattern.iban");
    click(p, "pattern.phone");
    QVERIFY(p->state().patterns.isEmpty());
    // Every pattern off and no text: nothing to run.
    QVERIFY(!p->canRun());
    QVERIFY(!part<QPushButton>(p, "run")->isEnabled());
    // A text of blanks counts.
    type(p, "findText", QStringLiteral("  "));
    QVERIFY(p->canRun());
    QVERIFY(part<QPushButton>(p, "run")->isEnabled());
}

void TestToolPanel::batchLevelChoice()
{
    // Stored before the window is made, so the box has to open on the stored level and not on
    // balanced.
    Defaults::shared().setValue(CompressSettings::levelKey, QStringLiteral("smallest"));
    ToolWindow w(ToolKind::batch, nullptr, {}, {});
    w.show();
    ToolPanel* p = w.panel();
    auto* combo = part<QComboBox>(p, "batchLevel");
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    QCOMPARE(entries, (QStringList{"Yüksek kalite", "Dengeli", "Küçük", "En küçük"}));
    QCOMPARE(combo->currentText(), QStringLiteral("En küçük"));
    // No grey switch in the batch.
    QVERIFY(!part(p, "gray"));
    auto* op = p->findChild<ToolControls::Segmented*>();
    op->button(1)->click();
    QCOMPARE(p->state().batchOp, 1);
    // The second operation has no use for a level, so its row is hidden.
    QVERIFY(!shows(p, "batchLevelRow"));
    op->button(0)->click();
    QVERIFY(shows(p, "batchLevelRow"));
    // Hiding the row does not reset the level chosen in it.
    QCOMPARE(combo->currentText(), QStringLiteral("En küçük"));
}

// --- whether a tool can run ---

void TestToolPanel::canRun_data()
{
    QTest::addColumn<ToolKind>("kind");
    QTest::addColumn<bool>("withDocument");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("pw1");
    QTest::addColumn<QString>("pw2");
    QTest::addColumn<QString>("text"); // watermark text, or find text
    QTest::addColumn<bool>("noPatterns");
    QTest::addColumn<int>("batchPdfs"); // -1: no folder chosen
    QTest::addColumn<bool>("expected");
    using K = ToolKind;
    const QString nfc = QStringLiteral("\u00E7ay"), nfd = QStringLiteral("c\u0327ay");
    // One line per case, in the order of the columns above. An empty pair of braces gives an empty
    // text.
    struct Row {
        const char* name;
        K kind;
        bool doc;
        int files;
        QString pw1, pw2, text;
        bool noPatterns;
        int batch;
        bool expected;
    };
    // Merge needs two sources, and the document counts as one. Split, protect and unlock refuse a
    // second file. Protect also needs equal, non-empty passwords, and unlock needs a password and
    // a file. Batch needs a folder with at least one PDF. For redactFind only patterns and text
    // are looked at, so it counts as ready even without a document.
    const QList<Row> rows = {
        {"merge: nothing", K::merge, false, 0, {}, {}, {}, false, -1, false},
        {"merge: one file", K::merge, false, 1, {}, {}, {}, false, -1, false},
        {"merge: two files", K::merge, false, 2, {}, {}, {}, false, -1, true},
        {"merge: document alone", K::merge, true, 0, {}, {}, {}, false, -1, false},
        {"merge: document and a file", K::merge, true, 1, {}, {}, {}, false, -1, true},
        {"split: nothing", K::split, false, 0, {}, {}, {}, false, -1, false},
        {"split: one file", K::split, false, 1, {}, {}, {}, false, -1, true},
        {"split: two files", K::split, false, 2, {}, {}, {}, false, -1, false},
        {"split: document", K::split, true, 0, {}, {}, {}, false, -1, true},
        {"compress: nothing", K::compress, false, 0, {}, {}, {}, false, -1, false},
        {"compress: two files", K::compress, false, 2, {}, {}, {}, false, -1, true},
        {"compress: document", K::compress, true, 0, {}, {}, {}, false, -1, true},
        {"imagesToPDF: nothing", K::imagesToPDF, false, 0, {}, {}, {}, false, -1, false},
        {"imagesToPDF: one", K::imagesToPDF, false, 1, {}, {}, {}, false, -1, true},
        {"imagesToPDF: document", K::imagesToPDF, true, 0, {}, {}, {}, false, -1, true},
        {"pdfToImages: nothing", K::pdfToImages, false, 0, {}, {}, {}, false, -1, false},
        {"pdfToImages: two", K::pdfToImages, false, 2, {}, {}, {}, false, -1, true},
        {"pdfToImages: document", K::pdfToImages, true, 0, {}, {}, {}, false, -1, true},
        {"ocr: nothing", K::ocr, false, 0, {}, {}, {}, false, -1, false},
        {"ocr: one", K::ocr, false, 1, {}, {}, {}, false, -1, true},
        {"ocr: document", K::ocr, true, 0, {}, {}, {}, false, -1, true},
        {"protect: same, one file", K::protect, false, 1, "gizli", "gizli", {}, false, -1, true},
        {"protect: same, document", K::protect, true, 0, "gizli", "gizli", {}, false, -1, true},
        {"protect: same, no source", K::protect, false, 0, "gizli", "gizli", {}, false, -1, false},
        {"protect: same, two files", K::protect, false, 2, "gizli", "gizli", {}, false, -1, false},
        {"protect: trailing blank", K::protect, false, 1, "gizli", "gizli ", {}, false, -1, false},
        {"protect: both empty", K::protect, false, 1, {}, {}, {}, false, -1, false},
        {"protect: second empty", K::protect, false, 1, "gizli", {}, {}, false, -1, false},
        {"protect: composed and decomposed", K::protect, false, 1, nfc, nfd, {}, false, -1, true},
        {"protect: blanks", K::protect, false, 1, "  ", "  ", {}, false, -1, true},
        {"unlock: one file", K::unlock, false, 1, "gizli", {}, {}, false, -1, true},
        {"unlock: no password", K::unlock, false, 1, {}, {}, {}, false, -1, false},
        {"unlock: two files", K::unlock, false, 2, "gizli", {}, {}, false, -1, false},
        // The document itself is never unlocked: it alone gives nothing to do.
        {"unlock: document alone", K::unlock, true, 0, "gizli", {}, {}, false, -1, false},
        {"unlock: blanks", K::unlock, false, 1, " ", {}, {}, false, -1, true},
        {"watermark: text, one file", K::watermark, false, 1, {}, {}, "TASLAK", false, -1, true},
        {"watermark: text, document", K::watermark, true, 0, {}, {}, "TASLAK", false, -1, true},
        {"watermark: blanks", K::watermark, false, 1, {}, {}, "  \t", false, -1, false},
        {"watermark: no source", K::watermark, false, 0, {}, {}, "TASLAK", false, -1, false},
        {"redactFind: patterns", K::redactFind, true, 0, {}, {}, {}, false, -1, true},
        {"redactFind: nothing", K::redactFind, true, 0, {}, {}, {}, true, -1, false},
        {"redactFind: blanks", K::redactFind, true, 0, {}, {}, "  ", true, -1, true},
        {"redactFind: no document", K::redactFind, false, 0, {}, {}, {}, false, -1, true},
        {"batch: no folder", K::batch, false, 0, {}, {}, {}, false, -1, false},
        {"batch: empty folder", K::batch, false, 0, {}, {}, {}, false, 0, false},
        {"batch: two PDFs", K::batch, false, 0, {}, {}, {}, false, 2, true},
    };
    // The values are streamed in the order the columns were added. QtTest checks their types
    // against the columns when the test runs, not when it is compiled.
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.kind << r.doc << r.files << r.pw1 << r.pw2 << r.text << r.noPatterns << r.batch
                              << r.expected;
}

void TestToolPanel::canRun()
{
    QFETCH(ToolKind, kind);
    QFETCH(bool, withDocument);
    QFETCH(int, files);
    QFETCH(QString, pw1);
    QFETCH(QString, pw2);
    QFETCH(QString, text);
    QFETCH(bool, noPatterns);
    QFETCH(int, batchPdfs);
    QFETCH(bool, expected);
    docsupport::Setup doc;
    QStringList paths;
    // These files do not exist; whether a tool can run depends here on how many are listed, not on
    // what is in them.
    for (int i = 0; i < files; ++i)
        paths << QStringLiteral("/d/f%1.pdf").arg(i);
    ToolPanel p(kind, withDocument ? doc.model.get() : nullptr, paths, {});
    std::optional<QString> folder;
    // -1 leaves the folder unset, while 0 makes a folder that exists and is empty. Neither can
    // run, but for different reasons.
    if (batchPdfs >= 0) {
        // The number of PDFs is part of the folder's name, because the temporary folder is shared
        // by all rows and files of one row would be counted in another.
        const QDir dir(m_dir.filePath(QStringLiteral("batch-%1").arg(batchPdfs)));
        QDir().mkpath(dir.path());
        for (int i = 0; i < batchPdfs; ++i)
            touch(dir, QStringLiteral("p%1.pdf").arg(i));
        folder = dir.path();
    }
    p.edit([&](ToolState& s) {
        s.pw1 = pw1;
        s.pw2 = pw2;
        // One data column serves two fields: the watermark text for that tool, the text to find
        // for the others.
        if (kind == ToolKind::watermark)
            s.wmText = text;
        else
            s.findText = text;
        // Otherwise the two patterns set at the start stay on, which is enough for redactFind to
        // run.
        if (noPatterns)
            s.patterns.clear();
        s.batchFolder = folder;
    });
    QCOMPARE(p.canRun(), expected);
    QCOMPARE(part<QPushButton>(&p, "run")->isEnabled(), expected);
}

// --- the watermark preview ---

void TestToolPanel::previewOpacityZeroLeavesThePage()
{
    WatermarkPreview::Look look{QStringLiteral("ASLI GİBİDİR"), 0, 140, Qt::red, true};
    const QImage none = WatermarkPreview::pageImage(look);
    // The same page with no text at all. An opacity of 0 has to give the identical image, not
    // merely a very faint text.
    const QImage empty = WatermarkPreview::pageImage({QString(), 0.5, 140, Qt::red, true});
    QCOMPARE(none.size(), QSize(106, 150));
    QCOMPARE(none, empty);
    // Only white and the bars' grey.
    const QImage img = none.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y));
    // Every colour has to be a grey or very nearly one. A trace of the red text would have a red
    // channel well above the other two and fail.
    for (QRgb c : colours)
        QVERIFY2(qRed(c) == qGreen(c) || std::abs(qRed(c) - qBlue(c)) < 8, qPrintable(QColor(c).name()));
    QVERIFY(colours.contains(qRgb(255, 255, 255)));
    // Looks for the text's colour itself, with a wide tolerance that takes in faded edges.
    QVERIFY(inkNear(none, Qt::red, 60).count == 0);
    // Nine bars, the third of each three shorter.
    auto runs = [&](int x) {
        // Walks down one column of pixels and counts the bars it crosses.
        int n = 0;
        bool in = false;
        for (int y = 0; y < img.height(); ++y) {
            const bool bar = img.pixel(x, y) != qRgb(255, 255, 255);
            // Adds 1 only on the first pixel of a bar, when the pixel above was white, so a bar
            // several pixels thick counts once.
            n += bar && !in;
            in = bar;
        }
        return n;
    };
    QCOMPARE(runs(10), 9);
    QCOMPARE(runs(53), 9);
    // Column 80 lies beyond the end of the three shorter bars, so 9 - 3 = 6 are left; columns 10
    // and 53 cross all nine.
    QCOMPARE(runs(80), 6);
}

void TestToolPanel::previewTextIsCentred_data()
{
    QTest::addColumn<bool>("diagonal");
    QTest::newRow("across") << true;
    QTest::newRow("level") << false;
}

void TestToolPanel::previewTextIsCentred()
{
    QFETCH(bool, diagonal);
    const WatermarkPreview::Look look{QStringLiteral("TASLAK"), 1, 64, Qt::red, diagonal};
    // Full opacity and pure red make the text easy to tell from the grey bars; the tolerance of 70
    // also takes in its smoothed edges.
    const Ink ink = inkNear(WatermarkPreview::pageImage(look), Qt::red, 70);
    // Has to come first: with no ink the centroid would be (0, 0) and the messages below would
    // mislead.
    QVERIFY(ink.count > 40);
    // The page is 106 by 150, so its centre is at 53 and 75. Two pixels are allowed, as the
    // letters do not spread their ink evenly.
    QVERIFY2(std::abs(ink.centroid.x() - 53) < 2.0, qPrintable(QString::number(ink.centroid.x())));
    QVERIFY2(std::abs(ink.centroid.y() - 75) < 2.0, qPrintable(QString::number(ink.centroid.y())));
    if (diagonal) {
        // Rising from left to right.
        QVERIFY(ink.bounds.height() > ink.bounds.width());
        const QImage img = WatermarkPreview::pageImage(look);
        // The page is cut into halves 53 wide. Both cuts start at the top, so their y values can
        // be compared; y grows downwards, and a text that rises to the right has the larger y on
        // the left.
        const Ink left = inkNear(img.copy(0, 0, 53, 150), Qt::red, 70);
        const Ink right = inkNear(img.copy(53, 0, 53, 150), Qt::red, 70);
        QVERIFY(left.centroid.y() > right.centroid.y() + 10);
    } else {
        // A size of 64 is drawn about 64 × 0.22 = 14 pixels high, so a level line stays below 20.
        QVERIFY(ink.bounds.height() < 20);
        QVERIFY(ink.bounds.width() > 40);
    }
    // The colour's own alpha and the opacity multiply.
    const Ink faint = inkNear(WatermarkPreview::pageImage({look.text, 0.5, 64, QColor(255, 0, 0, 128), diagonal}),
                              QColor(255, 191, 191), 12);
    // An opacity of 0.5 times an alpha of 128/255 is about 0.25. Red at that strength over white
    // leaves green and blue at 255 × 0.75, about 191, which is the colour looked for.
    QVERIFY(faint.count > 20);
}

void TestToolPanel::previewCutsLongText()
{
    const QString text = QStringLiteral("ÇOK UZUN BİR FİLİGRAN YAZISI SAYFADAN TAŞAR");
    const WatermarkPreview::Look look{text, 1, 140, Qt::red, false};
    const QImage page = WatermarkPreview::pageImage(look);
    const Ink ink = inkNear(page, Qt::red, 70);
    // It runs to both edges of the page, on one line.
    QVERIFY2(ink.bounds.left() <= 1, qPrintable(QString::number(ink.bounds.left())));
    // The last column of the page is 105, as the right edge of a QRect is the last pixel inside
    // it; one pixel is allowed for smoothing.
    QVERIFY2(ink.bounds.right() >= 104, qPrintable(QString::number(ink.bounds.right())));
    // At size 140 a line is about 31 pixels high. A text wrapped onto a second line would exceed
    // 40.
    QVERIFY(ink.bounds.height() < 40);
    // In the widget nothing of it is drawn beside the page.
    WatermarkPreview w;
    w.setLook(look);
    // Much wider than the page, so there is room on both sides where text that is not cut off
    // would show.
    w.resize(400, w.sizeHint().height());
    const QImage shot = w.grab().toImage();
    const QRect page2 = w.pageRect().toRect();
    const Ink all = inkNear(shot, Qt::red, 70);
    // The text has to be cut off at the page, and the next two checks make sure that it still
    // reaches both edges and was not shrunk to fit.
    QVERIFY(page2.contains(all.bounds));
    QVERIFY(all.bounds.left() <= page2.left() + 1);
    QVERIFY(all.bounds.right() >= page2.right() - 1);
    // The page is centred in the widget: half of 400.
    QCOMPARE(w.pageRect().center().x(), 200.0);
}

void TestToolPanel::previewFontSize()
{
    // A watermark of 100 points is drawn 22 pixels high, heavy.
    const QFont f = WatermarkPreview::textFont(100);
    // QFontInfo reports the font really used and not just the one asked for. The scale is 0.22, so
    // 100 gives 22 and 50 gives 11.
    QCOMPARE(QFontInfo(f).pixelSize(), 22);
    QCOMPARE(f.weight(), QFont::ExtraBold);
    QCOMPARE(QFontInfo(WatermarkPreview::textFont(50)).pixelSize(), 11);
}

// --- looks ---

void TestToolPanel::rightToLeft()
{
    const QString a = touch(QDir(m_dir.path()), "a.pdf");
    ToolWindow w(ToolKind::compress, nullptr, {a}, {});
    // Set on the window before it is shown; the panel inside inherits it.
    w.setLayoutDirection(Qt::RightToLeft);
    w.show();
    ToolPanel* p = w.panel();
    // The badge at the right, the run button at the left of the secondary.
    QVERIFY(part(p, "badge")->geometry().left() > p->width() / 2);
    // Both buttons are compared in the coordinates of their parent, where the run button has to
    // end before the secondary one begins.
    const QRect run = part(p, "run")->geometry();
    const QRect secondary = part(p, "secondary")->geometry();
    QVERIFY(run.right() < secondary.left());
    QVERIFY(run.left() < p->width() / 2);
    // Texts start at the right.
    auto* title = part<QLabel>(p, "title");
    QVERIFY(title->alignment() & Qt::AlignRight);
    screens::save(&w, QStringLiteral("tool-compress-rtl"));
}

void TestToolPanel::screenshots()
{
    // Every tool's window with some content, for review.
    const QDir dir(m_dir.path());
    // The long name with Turkish letters is there to show how a row copes with a name wider than
    // the list.
    const QString one = pagesPdf(dir, "Yıllık faaliyet raporu 2025 (son hali, imzalı).pdf", 3);
    const QString two = pagesPdf(dir, "Kira sözleşmesi.pdf", 2);
    const QString pic = touch(dir, "Fatura fotoğrafı.jpg");
    docsupport::Setup doc({"A", "B", "C", "D"}, m_dir.filePath("Başvuru dilekçesi.pdf"));
    m_prompts->folderAnswer = QDir::home().filePath(QStringLiteral("Belgeler/Taramalar"));
    // The folder has to exist and hold a PDF, so that the batch window shows a count and not an
    // empty result.
    QDir().mkpath(*m_prompts->folderAnswer);
    pagesPdf(QDir(*m_prompts->folderAnswer), "tarama1.pdf", 1);

    for (ToolKind kind : ToolKinds::allCases()) {
        const bool onDocument = kind == ToolKind::redactFind;
        QStringList files;
        if (kind == ToolKind::merge)
            files = {one, two, pic};
        else if (kind == ToolKind::imagesToPDF)
            files = {pic};
        else if (kind != ToolKind::batch)
            files = {one};
        ToolWindow w(kind, onDocument ? doc.model.get() : nullptr, files, {});
        ToolPanel* p = w.panel();
        // Two different passwords bring up the mismatch line, so the picture shows it.
        if (kind == ToolKind::protect)
            p->edit([](ToolState& s) {
                s.pw1 = QStringLiteral("gizli");
                s.pw2 = QStringLiteral("gizl");
            });
        // The folder is chosen through the button, which takes the answer set above.
        if (kind == ToolKind::batch)
            click(p, "folderButton");
        if (kind == ToolKind::split)
            p->edit([](ToolState& s) { s.error = PDFOps::OpError::badRange(QStringLiteral("1-x")).description(); });
        if (kind == ToolKind::redactFind)
            p->edit([](ToolState& s) { s.found = 4; });
        w.show();
        // The edits above can change the height, so the layout is settled before geometry is read.
        // The check that follows takes direct children only, as a widget's geometry is relative to
        // its own parent and would mean something else for deeper ones.
        QCoreApplication::processEvents();
        // Nothing pokes out of the window.
        for (QWidget* child : p->findChildren<QWidget*>())
            if (child->isVisibleTo(p) && child->parentWidget() == p)
                QVERIFY2(p->rect().contains(child->geometry()), qPrintable(child->objectName()));
        screens::save(&w, QStringLiteral("tool-") + ToolKinds::rawValue(kind));
    }
    // The preview alone, at the sizes and turns a user would try.
    QImage sheet(4 * 120, 160, QImage::Format_ARGB32_Premultiplied);
    // A grey ground sets the white pages apart from the sheet.
    sheet.fill(QColor(236, 236, 236));
    {
        // The painter has a block of its own, so that it has finished with the sheet before the
        // sheet is saved.
        QPainter painter(&sheet);
        const QList<WatermarkPreview::Look> looks = {
            {QStringLiteral("ASLI GİBİDİR"), 0.18, 64, ToolState::systemRed(), true},
            {QStringLiteral("TASLAK"), 0.6, 140, Qt::blue, false},
            {QStringLiteral("GİZLİDİR GİZLİDİR GİZLİDİR"), 0.4, 140, QColor(0, 128, 0), true},
            {QStringLiteral("ÖRNEKTİR"), 0.05, 24, Qt::black, true}};
        // Each cell is 120 wide and holds a page of 106 with 7 on either side; the third page
        // starts at 7 + 240 = 247. Above and below, 5 each fill the height of 160.
        for (int i = 0; i < looks.size(); ++i)
            WatermarkPreview::paintPage(painter, QRectF(7 + 120 * i, 5, 106, 150), looks[i]);
    }
    screens::save(sheet, QStringLiteral("tool-watermark-preview"));
}

// The test class is declared in a source file and not in a header, so the code moc generates for
// it has to be included here, after the class.
KIVORA_TEST_MAIN(TestToolPanel)
#include "tst_toolpanel.moc"
