// The start window's content: ten tool tiles in as many columns as the
// width allows, up to six recent documents with "~" for the home folder,
// the drop zone's click and the three kinds of drop, and what every tile,
// row and button asks of the window registry.

#include "Document/RecentDocuments.h"
#include "Platform/Defaults/Defaults.h"
#include "Tools/Ui/HomeView.h"
#include "Tools/Ui/LoadUrls.h"
#include "Tools/Ui/ToolPanel.h"
#include "UiKit/Labels.h"
#include "Workbench/ToolKind.h"

#include "support/Fakes.h"
#include "support/Isolation.h"
#include "support/Screens.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Drives a HomeView with synthetic clicks and drags, then compares its labels, geometry and
// colours, and the lines a recording registry has collected, with expected values. The registry is
// installed through a scoped object before the view is built, so what the view asks for becomes
// text such as "open a|b". The recent documents are state shared by the tests, so they are cleared
// before each run and filled again through small helpers that create real files. Layout and
// dropped files settle through the event loop, so the tests run it before reading those results.
QString home() { return QDir::cleanPath(QDir::homePath()); }

// An empty file at `path` (folders made), returned as given.
QString touch(const QString& path)
{
    // The parent folder must exist first, as opening a file for writing creates the file but not
    // its folders. Opening also empties a file already at that path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

QMimeData* filesData(const QStringList& paths)
{
    // The caller owns the result. Drag and drop events keep only a pointer to it, so the tests
    // hold it in a unique_ptr that outlives the events.
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data->setUrls(urls);
    return data;
}

void noteRecent(const QStringList& newestLast)
{
    // Starting from an empty list makes the order depend on the argument alone. Each noted path
    // goes ahead of the earlier ones, so the last path given is the first row shown.
    RecentDocuments::clear();
    for (const QString& p : newestLast)
        RecentDocuments::note(p);
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds a slot once for each row of the
// slot with the same name plus "_data". Renaming one of such a pair without the other breaks that
// link.
class TestHomeView : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees documents noted by an earlier one.
    void init() { RecentDocuments::clear(); }

    void tenToolsInTheirOrder()
    {
        fakes::RecordingRegistry reg;
        // Declared after the registry and before the view, so on leaving the test the view goes
        // first, then this scope, and the registry it points to last.
        ScopedWindowRegistry scoped(&reg);
        HomeView view;
        const QList<ToolTile*> tiles = view.tiles();
        QCOMPARE(tiles.size(), 10);
        QCOMPARE(ToolKinds::home().size(), 10);
        for (int i = 0; i < tiles.size(); ++i) {
            QCOMPARE(tiles[i]->kind(), ToolKinds::home()[i]);
            QCOMPARE(tiles[i]->titleLabel()->text(), ToolKinds::title(ToolKinds::home()[i]));
            // The tool with this title must not appear among the home tiles.
            QVERIFY(tiles[i]->titleLabel()->text() != QStringLiteral("Bul ve Karart"));
        }
        view.resize(820, 600);
        view.show();
        QTest::mouseClick(tiles[2], Qt::LeftButton);
        // The whole list is compared, so the click must cause exactly one call. The line ends in a
        // space because no files follow the tool's name.
        QCOMPARE(reg.lines(), QStringList{"showTool compress "});

        // The pointer over a tile darkens it a little; leaving undoes it.
        const QPoint inside = tiles[4]->rect().center();
        // Each call renders the tile afresh and reads one pixel near its top edge, at the middle
        // of its width, so readings before, during and after hovering are comparable.
        auto fillAt = [&] { return tiles[4]->grab().toImage().pixelColor(inside.x(), 4); };
        const QColor resting = fillAt();
        // The event is built by hand with local, window and global positions and sent straight to
        // the tile, so the result does not hang on where the real pointer is.
        QEnterEvent enter{QPointF(inside), QPointF(inside), QPointF(tiles[4]->mapToGlobal(inside))};
        QCoreApplication::sendEvent(tiles[4], &enter);
        QVERIFY(tiles[4]->hover());
        QVERIFY(fillAt().lightness() < resting.lightness());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(tiles[4], &leave);
        QVERIFY(!tiles[4]->hover());
        QCOMPARE(fillAt(), resting);
        QTest::mouseClick(view.dropZone(), Qt::LeftButton);
        // Only the last line is checked here, as the earlier tile click is still in the record.
        QCOMPARE(reg.lines().last(), QStringLiteral("openPanel"));
    }

    void columnsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // With columns of 196 and gaps of 12, n columns need 208n - 12: 612 for three, 820 for
        // four, 1028 for five. A view of 820 still gives three, because the grid inside it is
        // narrower than the view, and 1000 cannot hold five.
        QTest::newRow("680") << 680 << 3;
        QTest::newRow("820") << 820 << 3;
        QTest::newRow("1000") << 1000 << 4;
    }

    void columnsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        noteRecent({touch(home() + "/Belgeler/a.pdf"), touch(home() + "/Belgeler/b.pdf")});
        HomeView view;
        view.resize(width, 640);
        view.show();
        // Layout requests are posted events, so geometry is read only after the queue has run. The
        // second pass takes up what the first one caused.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(view.grid()->columns(), columns);
        QCOMPARE(TileGridLayout::columnsFor(view.grid()->geometry().width()), columns);
        // Columns of at least 196, 12 apart, filling the width.
        const QList<ToolTile*> tiles = view.tiles();
        const QRect area = view.grid()->geometry();
        int right = 0;
        for (int i = 0; i < tiles.size(); ++i) {
            const QRect g = tiles[i]->geometry();
            QVERIFY2(g.width() >= TileGridLayout::minimumColumn, qPrintable(QString::number(g.width())));
            QVERIFY(g.height() >= ToolTile::minimumTileHeight);
            // The first tile of a row has no left neighbour. QRect::right() is left + width - 1,
            // hence the extra 1: a tile ending at 195 and the next starting at 208 give 208 - 195
            // - 1 = 12.
            if (i % columns != 0)
                QCOMPARE(g.left() - tiles[i - 1]->geometry().right() - 1, TileGridLayout::gap);
            right = std::max(right, g.right());
            // Nothing of a tile's texts is cut.
            QLabel* title = tiles[i]->titleLabel();
            // heightForWidth is the height the wrapped text needs at the label's present width, so
            // a lower label would cut off lines.
            QVERIFY2(title->height() >= title->heightForWidth(title->width()), qPrintable(title->text()));
            QVERIFY(tiles[i]->rect().contains(title->geometry()));
            QLabel* detail = tiles[i]->detailLabel();
            QVERIFY2(detail->height() >= detail->heightForWidth(detail->width()), qPrintable(detail->text()));
            QVERIFY(tiles[i]->rect().contains(detail->geometry()));
        }
        // The largest right edge of all tiles must meet the grid's own, so no strip stays unused
        // through rounding. Both are QRect edges, so no correction by 1 is needed.
        QCOMPARE(right, area.right());
        // Tiles of one row are equally high and rows do not overlap.
        for (int i = columns; i < tiles.size(); ++i)
            QCOMPARE(tiles[i]->geometry().top(), tiles[i - columns]->geometry().bottom() + 1 + TileGridLayout::gap);
        QVERIFY(!view.scrollArea()->horizontalScrollBar()->isVisible());
        screens::save(&view, QStringLiteral("home-columns-%1").arg(width));
    }

    void recentDocuments_data()
    {
        QTest::addColumn<int>("noted");
        QTest::addColumn<int>("shown");
        QTest::newRow("none: no heading") << 0 << 0;
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("ten: the newest six") << 10 << 6;
    }

    void recentDocuments()
    {
        QFETCH(int, noted);
        QFETCH(int, shown);
        fakes::RecordingRegistry reg;
        ScopedWindowRegistry scoped(&reg);
        QStringList paths;
        for (int i = 0; i < noted; ++i)
            paths << touch(home() + QStringLiteral("/Belgeler/belge-%1.pdf").arg(i));
        noteRecent(paths);
        HomeView view;
        view.resize(820, 640);
        view.show();
        QCOMPARE(view.recentRows().size(), shown);
        // isVisible is true only once the window itself is shown, so the view has to be shown
        // before this.
        QCOMPARE(view.recentHeading()->isVisible(), shown > 0);
        QCOMPARE(view.recentList()->isVisible(), shown > 0);
        if (shown > 0)
            QCOMPARE(view.recentHeading()->text(), QStringLiteral("Son açılanlar"));
        for (int i = 0; i < shown; ++i) {
            // Newest first.
            const QString expected = paths[noted - 1 - i];
            // With ten noted, row 0 is paths[9] and row 5 is paths[4]; the four oldest have no
            // row.
            QCOMPARE(view.recentRows()[i]->path(), expected);
            QCOMPARE(view.recentRows()[i]->nameLabel()->text(), QFileInfo(expected).fileName());
            QCOMPARE(view.recentRows()[i]->folderLabel()->text(), QStringLiteral("~/Belgeler"));
        }
        if (shown > 0) {
            QTest::mouseClick(view.recentRows()[0], Qt::LeftButton);
            QCOMPARE(reg.lines(), QStringList{"open " + paths.last()});
            // Emptying the list empties the window's list too.
            RecentDocuments::clear();
            // No events are processed after the clearing, so the view must drop its rows within
            // that very call.
            QVERIFY(view.recentRows().isEmpty());
            QVERIFY(!view.recentHeading()->isVisible());
        }
    }

    void folderText_data()
    {
        QTest::addColumn<QString>("path"); // "{home}" is the home folder
        QTest::addColumn<QString>("expected");
        QTest::newRow("in the home folder") << "{home}/a.pdf"
                                            << "~";
        QTest::newRow("below it") << "{home}/Belgeler/2024/a.pdf"
                                  << "~/Belgeler/2024";
        // With /home/u as home, /home/u2 must stay as it is: a match has to end at a folder
        // boundary, not just share the first letters. The last row asks that it also begin at the
        // start of the path.
        QTest::newRow("a neighbour whose name begins the same") << "{home}2/a.pdf"
                                                                << "{home}2";
        QTest::newRow("elsewhere") << "/srv/paylasim/a.pdf"
                                   << "/srv/paylasim";
        QTest::newRow("the home folder's name further down") << "/yedek{home}/a.pdf"
                                                             << "/yedek{home}";
    }

    void folderText()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        path.replace("{home}", home());
        expected.replace("{home}", home());
        QCOMPARE(HomeView::folderText(path), expected);
        // The tool window shows its batch folder by the same rule.
        QCOMPARE(ToolPanel::homeShortened(QFileInfo(path).absolutePath()), expected);
    }

    void drops_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("calls");
        // The temporary folder exists only while a row runs, so the rows carry a placeholder that
        // the test replaces in both files and expected calls.
        const QString d = QStringLiteral("{dir}/");
        QTest::newRow("two PDFs and a JPEG: the PDFs open")
            << QStringList{d + "a.pdf", d + "foto.jpg", d + "b.pdf"} << QStringList{"open {dir}/a.pdf|{dir}/b.pdf"};
        QTest::newRow("three PNGs: the images tool, in their order")
            << QStringList{d + "3.png", d + "1.png", d + "2.png"}
            << QStringList{"showTool imagesToPDF {dir}/3.png|{dir}/1.png|{dir}/2.png"};
        QTest::newRow("PDF in capitals counts as a PDF")
            << QStringList{d + "TARAMA.PDF", d + "x.png"} << QStringList{"open {dir}/TARAMA.PDF"};
        // The registry is still called, with an empty list, which leaves "open " with nothing
        // after the space.
        QTest::newRow("only a text file: nothing to open") << QStringList{d + "not.txt"} << QStringList{"open "};
    }

    void drops()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, calls);
        QTemporaryDir dir;
        // replace changes the string in place and touch returns the same path, so the list then
        // names files that exist.
        for (QString& f : files)
            f = touch(f.replace("{dir}", dir.path()));
        for (QString& c : calls)
            c.replace("{dir}", dir.path());
        fakes::RecordingRegistry reg;
        ScopedWindowRegistry scoped(&reg);
        HomeView view;
        view.resize(820, 640);
        view.show();

        std::unique_ptr<QMimeData> data(filesData(files));
        const QPoint at = view.dropZone()->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // The events go to the view itself, not to the drop zone, so the view has to accept them
        // and pass the highlight on to the zone.
        QCoreApplication::sendEvent(&view, &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY(view.dropping());
        // A colour stores its alpha as an integer, so 0.14 does not come back exactly. In 8 bits
        // it would be 36/255, about 0.141, well within the margin.
        QVERIFY(std::abs(view.dropZone()->fillColor().alphaF() - 0.14) < 0.005);
        QVERIFY(std::abs(view.dropZone()->borderColor().alphaF() - 0.8) < 0.005);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &drop);
        QVERIFY(drop.isAccepted());
        QVERIFY(!view.dropping());
        // After the drop both colours must be back at their resting strength, not just the flag
        // cleared.
        QVERIFY(std::abs(view.dropZone()->fillColor().alphaF() - 0.06) < 0.005);
        QVERIFY(std::abs(view.dropZone()->borderColor().alphaF() - 0.35) < 0.005);
        // The files arrive later, on the GUI thread.
        QVERIFY(reg.lines().isEmpty());
        QTRY_COMPARE(reg.lines(), calls);
    }

    void dragsWithoutFilesAreRefused()
    {
        HomeView view;
        view.show();
        QMimeData text;
        text.setText(QStringLiteral("merhaba"));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &enter);
        QVERIFY(!enter.isAccepted());
        QVERIFY(!view.dropping());

        // The refusal before must leave the view able to take a later drag. No such file is
        // created here; the drag just carries a local file URL.
        std::unique_ptr<QMimeData> files(filesData({"/tmp/a.pdf"}));
        QDragEnterEvent again(QPoint(10, 10), Qt::CopyAction, files.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &again);
        QVERIFY(view.dropping());
        // Leaving without a drop must end the highlight too, or the zone would stay lit after a
        // drag passes over.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&view, &leave);
        QVERIFY(!view.dropping());
    }

    void loadURLsAnswersOnce_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("nothing") << QList<QUrl>{} << QStringList{};
        QTest::newRow("no local file") << QList<QUrl>{QUrl("https://example.org/a.pdf")} << QStringList{};
        // The web address between the two files is left out without disturbing their order, and
        // the space in the name must survive the way from URL to path.
        QTest::newRow("files in their order") << QList<QUrl>{QUrl::fromLocalFile("/tmp/b c.pdf"),
                                                             QUrl("https://x.org/"), QUrl::fromLocalFile("/tmp/a.png")}
                                              << QStringList{"/tmp/b c.pdf", "/tmp/a.png"};
    }

    void loadURLsAnswersOnce()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, paths);
        QObject context;
        QList<QStringList> answers;
        loadURLs(urls, &context, [&answers](const QStringList& p) { answers << p; });
        QVERIFY(answers.isEmpty()); // never from inside the call
        // Even an empty list of URLs must be answered, with an empty list of paths; a caller
        // waiting for the answer would otherwise never go on.
        QTRY_COMPARE(answers.size(), 1);
        // One more pass of the event loop gives a wrongly repeated answer the chance to arrive
        // before the count is checked again.
        QCoreApplication::processEvents();
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first(), paths);
    }

    void review()
    {
        const QString docs = home() + "/Belgeler";
        // Seven are noted, oldest first, so the one under /tmp drops out and six rows remain. The
        // long name and the Turkish letters put the row layout to the test.
        noteRecent({touch("/tmp/kivora-ornek/Sunum taslağı.pdf"), touch(docs + "/Kira sözleşmesi 2025.pdf"),
                    touch(docs + "/Vergi/Beyanname Mart.pdf"), touch(home() + "/İndirilenler/fatura-0042.pdf"),
                    touch(docs + "/Şirket/Genel kurul toplantı tutanağı ve hazirun cetveli (imzalı son hali).pdf"),
                    touch(docs + "/Özgeçmiş.pdf"), touch(docs + "/taranmış dilekçe.pdf")});
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Kivora"));
        auto* view = new HomeView;
        // The window takes ownership of the view and deletes it, so the view is made with new and
        // never deleted here.
        window.setCentralWidget(view);
        window.resize(820, 640);
        window.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(view->recentRows().size(), 6);
        for (RecentRow* row : view->recentRows()) {
            // The name stays readable beside its folder.
            QVERIFY(row->nameLabel()->width() >= std::min(row->nameLabel()->sizeHint().width(), 160));
            QVERIFY(row->folderLabel()->geometry().left() >= row->nameLabel()->geometry().right());
        }
        screens::save(&window, "home-window");

        // Scrolled to its end: the recent list.
        view->scrollArea()->verticalScrollBar()->setValue(view->scrollArea()->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        screens::save(&window, "home-window-recent");

        // The direction passes down to child widgets that have not set their own, so setting it on
        // the window mirrors the view as well.
        window.setLayoutDirection(Qt::RightToLeft);
        view->scrollArea()->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Mirrored: the first tile at the right.
        QVERIFY(view->tiles()[0]->geometry().left() > view->tiles()[1]->geometry().left());
        screens::save(&window, "home-window-rtl");
        view->scrollArea()->verticalScrollBar()->setValue(view->scrollArea()->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        screens::save(&window, "home-window-rtl-recent");

        // The direction is put back before the window is widened, so the last picture shows the
        // width's effect alone.
        window.setLayoutDirection(Qt::LeftToRight);
        window.resize(1000, 700);
        view->scrollArea()->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        screens::save(&window, "home-window-wide");
    }
};

KIVORA_TEST_MAIN(TestHomeView)
#include "tst_homeview.moc"
