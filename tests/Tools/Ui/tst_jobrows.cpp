// Job rows: what each status shows (symbol or spinner, bar, text and its
// colour, buttons), where "Aç" sends a result, the family file manager's
// button, and that a changed row updates its own line alone.

#include "JobRowSupport.h"

#include "Tools/Core/JobList.h"
#include "UiKit/Labels.h"
#include "Tools/Ui/JobRows.h"
#include "Tools/Ui/SiblingFileManager.h"
#include "Tools/Ui/WindowToast.h"
#include "UiKit/Spinner.h"
#include "UiKit/SymbolView.h"
#include "UiKit/Theme.h"

#include "ZMTOrtak/ZMTBaglanti.h"
#include "ZMTOrtak/ZMTMetin.h"
#include "ZMTOrtak/ZMTPencere.h"
#include "ZMTOrtak/ZMTUygulama.h"

#include "support/Fakes.h"
#include "support/Isolation.h"
#include "support/Screens.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>

// Builds JobRows over a JobList, puts the rows into chosen states and reads each line's widgets
// back through its accessors. Where a click leaves the rows, the test swaps in a recording double,
// or a script that logs its arguments, and compares what arrived. These replacements are set up
// before the rows are built. Later tests drive the list itself, by a run paced with a semaphore or
// by repeated setRows calls, and check which lines are kept, updated or replaced.
Q_DECLARE_METATYPE(JobList::Status)

namespace {

using jobrows::row;

// isVisibleTo answers whether w would show if top were shown, so a result of false comes from w or
// a parent below top being hidden, not from the state of the test window.
bool shown(QWidget* w, QWidget* top) { return w->isVisibleTo(top); }

// Installs a family file manager for the scope of a test.
struct FakeSibling {
    // Counts calls to the provider's first function, the one that says whether the file manager is
    // there.
    int asked = 0;
    // Paths handed over by clicks, in click order.
    QStringList shownPaths;
    FakeSibling()
    {
        // The functions capture this, so the object has to stay where it was built for as long as
        // the provider is set.
        SiblingFileManager::setProvider({[this] {
                                             ++asked;
                                             return true;
                                         },
                                         [] { return QStringLiteral("Ostrel'da Göster"); },
                                         [this](const QString& p) { shownPaths << p; }});
    }
    // Replaces the functions that point into this object before it goes, so a later test does not
    // call into a dead one.
    ~FakeSibling() { SiblingFileManager::setProvider({}); }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data first fills the
// table for its namesake. The test then runs once per table row, with all of its local objects
// built anew.
class TestJobRows : public QObject {
    Q_OBJECT

private slots:
    // One row per visible state. The last column stands for the open and the reveal button
    // together, which show or hide as a pair.
    void statuses_data()
    {
        QTest::addColumn<JobList::Status>("status");
        QTest::addColumn<bool>("withOutput");
        QTest::addColumn<QString>("symbol");     // empty: the spinner instead
        QTest::addColumn<QColor>("symbolColor"); // invalid: not checked
        QTest::addColumn<int>("bar");            // -1: no bar
        QTest::addColumn<QString>("message");    // empty: no text
        QTest::addColumn<QColor>("messageColor");
        QTest::addColumn<bool>("buttons");

        // An invalid colour. In messageColor it needs no guard of its own, as that colour is
        // compared only when there is a message.
        const QColor none;
        // Worked out from a default palette and not from the line's own, so the comparison needs
        // both to give the same secondary colour.
        const QColor secondary = Theme::secondary(QPalette());
        // The status is wrapped in JobList::Status because the table checks a value's type against
        // its column; a bare Waiting would not match.
        QTest::newRow("waiting") << JobList::Status(JobList::Waiting{}) << false << "clock" << secondary << -1 << ""
                                 << none << false;
        QTest::newRow("running at 0: spinner, no bar")
            << JobList::Status(JobList::Running{0}) << false << "" << none << -1 << "" << none << false;
        // A negative fraction must not reach the bar: -0.5 gives the same spinner without a bar as
        // 0 does.
        QTest::newRow("running below 0 counts as 0")
            << JobList::Status(JobList::Running{-0.5}) << false << "" << none << -1 << "" << none << false;
        // The bar counts in thousandths: 0.3 is expected as the value 300.
        QTest::newRow("running at 0.3: spinner and bar at 30 %")
            << JobList::Status(JobList::Running{0.3}) << false << "" << none << 300 << "" << none << false;
        // Being done is not enough for buttons: with no output path there is nothing to open or
        // reveal.
        QTest::newRow("done without a result: text, no buttons")
            << JobList::Status(JobList::Done{"3 dosya, 7 sayfa"}) << false << "checkmark.circle.fill" << Theme::green()
            << -1 << "3 dosya, 7 sayfa" << secondary << false;
        // The same status as the row before, now with an output path, and that alone brings the
        // buttons.
        QTest::newRow("done with a result: buttons")
            << JobList::Status(JobList::Done{"1,2 MB → 300 KB (%75 küçüldü)"}) << true << "checkmark.circle.fill"
            << Theme::green() << -1 << "1,2 MB → 300 KB (%75 küçüldü)" << secondary << true;
        // Symbol and text share the orange here, while a finished job has a green symbol and
        // secondary text.
        QTest::newRow("failed: orange triangle and text, no buttons")
            << JobList::Status(JobList::Failed{"“a.pdf” parolalı."}) << false << "exclamationmark.triangle.fill"
            << Theme::orange() << -1 << "“a.pdf” parolalı." << Theme::orange() << false;
    }

    // Shows one status in a list of two rows and compares each widget of its line with the table.
    void statuses()
    {
        QFETCH(JobList::Status, status);
        QFETCH(bool, withOutput);
        QFETCH(QString, symbol);
        QFETCH(QColor, symbolColor);
        QFETCH(int, bar);
        QFETCH(QString, message);
        QFETCH(QColor, messageColor);
        QFETCH(bool, buttons);

        JobList jobs;
        // The status under test stands second, after a waiting row, so a line that took its name
        // or state from the wrong index would fail. The output is an optional: no path is nullopt,
        // not an empty string.
        jobs.setRows(
            {row("rapor.pdf", JobList::Status(JobList::Waiting{})),
             row("ikinci.pdf", status, withOutput ? std::optional<QString>("/tmp/ikinci-kucuk.pdf") : std::nullopt)});
        JobRows rows(jobs);
        // Gives the rows exactly the height they ask for at this width, as a layout would.
        rows.resize(440, rows.heightForWidth(440));
        rows.show();
        QCOMPARE(rows.count(), 2);
        JobRowLine* line = rows.line(1);
        QCOMPARE(line->name()->text(), QStringLiteral("ikinci.pdf"));

        // Spinner and symbol are checked against opposite answers from one column, so exactly one
        // of them shows.
        QCOMPARE(shown(line->spinner(), &rows), symbol.isEmpty());
        QCOMPARE(shown(line->symbol(), &rows), !symbol.isEmpty());
        if (!symbol.isEmpty())
            QCOMPARE(line->symbol()->symbol(), symbol);
        if (symbolColor.isValid())
            QCOMPARE(line->symbol()->color(), symbolColor);
        QCOMPARE(shown(line->bar(), &rows), bar >= 0);
        if (bar >= 0) {
            QCOMPARE(line->bar()->value(), bar);
            QCOMPARE(line->bar()->maximum(), JobRowLine::barSteps);
            // The bar has an upper width of its own and does not stretch across the 440 of the
            // row.
            QVERIFY(line->bar()->width() <= 200);
        }
        QCOMPARE(shown(line->message(), &rows), !message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(line->message()->text(), message);
            // Messages can carry file names. As plain text, a name with markup characters in it is
            // shown as it is and not read as rich text.
            QCOMPARE(line->message()->textFormat(), Qt::PlainText);
            // QLabel draws its text in the WindowText role, so that is where the colour is looked
            // up.
            QCOMPARE(line->message()->palette().color(QPalette::WindowText), messageColor);
        }
        QCOMPARE(shown(line->openButton(), &rows), buttons);
        QCOMPARE(shown(line->revealButton(), &rows), buttons);
        // The family file manager is not installed here.
        QVERIFY(!shown(line->siblingButton(), &rows));
        if (buttons) {
            QCOMPARE(line->openButton()->text(), QStringLiteral("Aç"));
            QCOMPARE(line->revealButton()->toolTip(), QStringLiteral("Dosya yöneticisinde göster"));
            // Return belongs to the window's own button.
            QVERIFY(!line->openButton()->autoDefault());
        }
    }

    // Expected call lists for the two places a result can go. In each row exactly one of them is
    // filled, so a result sent to both would fail.
    void openAndReveal_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("registry");
        QTest::addColumn<QStringList>("workspace");

        QTest::newRow("PDF: a document window")
            << "/tmp/x/sonuc.pdf" << QStringList{"open /tmp/x/sonuc.pdf"} << QStringList{};
        // The ending is compared without regard to case: .PDF goes the same way as .pdf.
        QTest::newRow("PDF in capitals: a document window too")
            << "/tmp/x/TARAMA.PDF" << QStringList{"open /tmp/x/TARAMA.PDF"} << QStringList{};
        QTest::newRow("picture: the desktop's program")
            << "/tmp/x/sayfa-01.png" << QStringList{} << QStringList{"file /tmp/x/sayfa-01.png"};
        // A name without an ending goes to the desktop as well. The test creates none of these
        // paths, so a PDF has to be told by its name.
        QTest::newRow("folder of results: the desktop's program")
            << "/tmp/x/Belge parçaları" << QStringList{} << QStringList{"file /tmp/x/Belge parçaları"};
    }

    // Clicks the open button, then the reveal button, and compares what the two recorders took
    // down.
    void openAndReveal()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, registry);
        QFETCH(QStringList, workspace);
        // Each recorder is declared before the guard that points to it. Locals are destroyed in
        // reverse order, so the guard is gone before its recorder.
        fakes::RecordingRegistry reg;
        ScopedWindowRegistry scopedRegistry(&reg);
        fakes::RecordingWorkspace desk;
        ScopedWorkspace scopedWorkspace(&desk);

        JobList jobs;
        jobs.setRows({row("x", JobList::Status(JobList::Done{"tamam"}), output)});
        JobRows rows(jobs);
        rows.show();
        QTest::mouseClick(rows.line(0)->openButton(), Qt::LeftButton);
        QCOMPARE(reg.lines(), registry);
        QCOMPARE(desk.calls, workspace);

        // Drops what opening left behind, so that the next comparison sees the reveal call alone.
        desk.calls.clear();
        QTest::mouseClick(rows.line(0)->revealButton(), Qt::LeftButton);
        // Revealing does not depend on the kind of file: a PDF, too, goes to the workspace here.
        QCOMPARE(desk.calls, QStringList{"reveal " + output});
    }

    // The magnifier says so when nothing could show the file.
    void revealWithoutAFileManager_data()
    {
        QTest::addColumn<bool>("shows");
        QTest::newRow("a file manager answers") << true;
        QTest::newRow("nothing answers") << false;
    }

    // Clicks reveal with a workspace that answers yes or no, and looks for the toast in the window
    // around the rows.
    void revealWithoutAFileManager()
    {
        QFETCH(bool, shows);
        fakes::RecordingWorkspace desk;
        // The double's answer to the reveal call. The call itself is recorded either way, as the
        // check after the click shows.
        desk.shows = shows;
        ScopedWorkspace scopedWorkspace(&desk);
        const QString output = QStringLiteral("/tmp/x/a-kucuk.pdf");
        JobList jobs;
        jobs.setRows({row("a.pdf", JobList::Status(JobList::Done{"tamam"}), output)});
        // The rows get a parent window because the toast is looked up among the window's children
        // and must fit inside it.
        QWidget window;
        window.resize(480, 300);
        // The window owns the rows. It is declared after the list, so it is destroyed first and
        // the rows do not outlive the list they show.
        auto* rows = new JobRows(jobs, &window);
        rows->setGeometry(20, 20, 440, rows->heightForWidth(440));
        window.show();
        QTest::mouseClick(rows->line(0)->revealButton(), Qt::LeftButton);
        QCOMPARE(desk.calls, QStringList{"reveal " + output});
        // After a reveal that worked the current message is empty; otherwise it names the full
        // path, so the user can still find the file.
        QCOMPARE(WindowToast::current(rows), shows ? QString() : "Dosya yöneticisi açılamadı. Dosya: " + output);
        if (!shows) {
            auto* toast = window.findChild<QWidget*>("windowToast");
            QVERIFY(toast && toast->isVisible());
            QVERIFY(window.rect().contains(toast->geometry()));
            screens::save(&window, "jobrows-reveal-toast");
            // A second click: one message still.
            QTest::mouseClick(rows->line(0)->revealButton(), Qt::LeftButton);
            // Carries out pending deleteLater calls at once. Without this, a toast already
            // replaced but not yet deleted would still be found and counted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(window.findChildren<QWidget*>("windowToast").size(), 1);
        }
    }

    // Of the three rows only the first has an output. The second failed and the third is done
    // without a file, so neither may show the button even though the provider says yes.
    void familyFileManagerButton()
    {
        FakeSibling sibling;
        JobList jobs;
        jobs.setRows({row("a.pdf", JobList::Status(JobList::Done{"tamam"}), QStringLiteral("/tmp/a-kucuk.pdf")),
                      row("b.pdf", JobList::Status(JobList::Failed{"bozuk"})),
                      row("c.pdf", JobList::Status(JobList::Done{"tamam"}))});
        JobRows rows(jobs);
        rows.resize(440, rows.heightForWidth(440));
        rows.show();
        // At least one question, as how often the rows ask while being built is left open.
        QVERIFY(sibling.asked >= 1);
        QToolButton* button = rows.line(0)->siblingButton();
        QVERIFY(shown(button, &rows));
        // The tooltip is the text of the provider's second function, taken over unchanged.
        QCOMPARE(button->toolTip(), QStringLiteral("Ostrel'da Göster"));
        QVERIFY(!shown(rows.line(1)->siblingButton(), &rows));
        QVERIFY(!shown(rows.line(2)->siblingButton(), &rows));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(sibling.shownPaths, QStringList{"/tmp/a-kucuk.pdf"});

        // Painting never asks.
        const int asked = sibling.asked;
        // The count is taken just before, so questions from building and showing do not matter.
        // grab() renders into a pixmap and repaint() paints at once, and neither may add to it.
        rows.grab();
        rows.repaint();
        QCOMPARE(sibling.asked, asked);
    }

    // The family module's own answer: the file manager's desktop entry in
    // the user's data folder, its program a script that records what it is
    // given.
    void familyFileManagerFromItsEntry_data()
    {
        // Three meanings: "-" writes no entry, an empty text writes an entry without a version
        // line, and anything else is written as the version.
        QTest::addColumn<QString>("version"); // "-": no entry
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("sent"); // else the panel
        QTest::newRow("not installed: no button") << "-" << false << false;
        QTest::newRow("recent enough: sent") << "1.4.0" << true << true;
        // An entry that names no version counts as recent enough.
        QTest::newRow("no version: sent") << "" << true << true;
        // Together with 1.4.0 this brackets the limit: 1.3.9 still gets the button, but a click
        // opens the panel and starts nothing.
        QTest::newRow("outdated: the update panel") << "1.3.9" << true << false;
    }

    // Writes a script and a desktop entry that starts it, clicks the button and follows the click
    // either to the script's log or to the panel.
    void familyFileManagerFromItsEntry()
    {
        QFETCH(QString, version);
        QFETCH(bool, button);
        QFETCH(bool, sent);
        // Fixes the language list to Turkish, because the tooltip is compared with Turkish text
        // below.
        ZMTMetin::setTercihProvider([] { return QStringList{QStringLiteral("tr")}; });
        ZMTBaglanti::setBuUygulama(QStringLiteral("kivora"));
        QTemporaryDir dir;
        const QString log = dir.filePath("argv.txt");
        const QString script = dir.filePath("ostrel.sh");
        {
            // The inner block closes the file before the click, so the script is fully written and
            // no longer open for writing when it is started.
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Prints each argument on a line of its own and appends, so a second argument or a
            // second start would show up in the log.
            f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + QFile::encodeName(log) + "'\n");
            // The entry names the script itself as its program, so it needs the right to execute.
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // XDG_DATA_HOME has to be set: if it were empty, the path would become /applications.
        const QString apps = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
        QDir().mkpath(apps);
        const QString entry = apps + QLatin1Char('/') + ZMTUygulama::ostrel().bundleID + QStringLiteral(".desktop");
        // The data folder is not tied to one table row. An entry left by a row that failed halfway
        // would give the "not installed" row a button.
        QFile::remove(entry);
        if (version != QLatin1String("-")) {
            QFile f(entry);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // %u stands for a single URL, which the script then gets as its one argument.
            f.write("[Desktop Entry]\nType=Application\nName=Ostrel\nExec=" + QFile::encodeName(script) + " %u\n");
            if (!version.isEmpty())
                f.write("X-ZMT-Version=" + version.toUtf8() + "\n");
        }
        // The name holds a blank, non-ASCII letters, & and +. An unescaped & would cut the query
        // value short, and the + must not come back as a blank.
        const QString output = dir.filePath("a küçük & b+c.pdf");
        JobList jobs;
        jobs.setRows({row("a.pdf", JobList::Status(JobList::Done{"tamam"}), output)});
        JobRows rows(jobs);
        rows.resize(440, rows.heightForWidth(440));
        rows.show();
        QToolButton* sibling = rows.line(0)->siblingButton();
        QCOMPARE(shown(sibling, &rows), button);
        if (button) {
            QCOMPARE(sibling->toolTip(), QStringLiteral("Ostrel'da Göster"));
            QTest::mouseClick(sibling, Qt::LeftButton);
            if (sent) {
                const QUrl expected =
                    *ZMTBaglanti::adres(ZMTUygulama::ostrel(), QStringLiteral("goster"), {QUrl::fromLocalFile(output)});
                // The file is there as soon as the script's shell opens it:
                // read it once its line is written.
                const auto written = [&] {
                    // Gives an empty result while the log does not exist yet, so the wait below
                    // simply goes on.
                    QFile f(log);
                    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                };
                // The script is a separate process, so its output is waited for, up to five
                // seconds.
                QTRY_VERIFY_WITH_TIMEOUT(written().endsWith('\n'), 5000);
                const QByteArray got = written().trimmed();
                // Compares the whole log, less its final newline, with the encoded address. An
                // extra argument would add a line and fail.
                QCOMPARE(got, expected.toEncoded());
                // Reads the address back the way a receiver would: fully decoded, the query value
                // is the plain path again, with & and + intact.
                QCOMPARE(QUrlQuery(QUrl(QString::fromUtf8(got))).allQueryItemValues("dosya", QUrl::FullyDecoded),
                         QStringList{output});
                QVERIFY(!ZMTPencere::mevcut());
            } else {
                QVERIFY(ZMTPencere::mevcut());
                QCOMPARE(ZMTPencere::mevcut()->findChild<ZMTEkranView*>()->ekran().tur, ZMTEkran::eskiSurum);
                // Gives a script started by mistake a moment to write its log before the log's
                // absence is checked.
                QTest::qWait(50);
                QVERIFY(!QFile::exists(log));
            }
        }
        // Closes the panel that the outdated row opened, so the next row's check for no panel
        // starts from none.
        ZMTPencere::kapat();
        QFile::remove(entry);
    }

    // A run changes one row at a time; only that row's line takes the change,
    // and no line is made anew.
    void onlyTheChangedRowUpdates()
    {
        // Declared before the list, so it is destroyed after it; the work holds a reference to it.
        QSemaphore go;
        JobList jobs;
        JobRows rows(jobs);
        // The work blocks until the test hands out a permit, so each file stays at running until
        // then. It reports no progress, which keeps the update counts exact.
        jobs.run({"/tmp/a.pdf", "/tmp/b.pdf", "/tmp/c.pdf"},
                 [&go](const QString& path, std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
                     go.acquire();
                     return {QStringLiteral("tamam"), path};
                 });
        QCOMPARE(rows.count(), 3);
        // Kept to compare with the lines at the end: the same pointers mean that the run replaced
        // none of them.
        QList<JobRowLine*> lines{rows.line(0), rows.line(1), rows.line(2)};
        QTRY_VERIFY(std::holds_alternative<JobList::Running>(jobs.rows()[0].status));
        QTRY_COMPARE(lines[0]->updates(), 2); // made, then running
        QCOMPARE(lines[1]->updates(), 1);
        QCOMPARE(lines[2]->updates(), 1);

        // One permit finishes the first file only; the run then moves on to the second and blocks
        // again.
        go.release();
        QTRY_VERIFY(std::holds_alternative<JobList::Running>(jobs.rows()[1].status));
        QTRY_COMPARE(lines[1]->updates(), 2);
        // Made, running, done: three updates for the first line, while the third still has only
        // the one from being made.
        QCOMPARE(lines[0]->updates(), 3); // done
        QCOMPARE(lines[2]->updates(), 1);
        QVERIFY(shown(lines[0]->openButton(), &rows) || !rows.isVisible());
        QCOMPARE(lines[0]->row().output, std::optional<QString>("/tmp/a.pdf"));

        // One permit each for the second and third file, so the run can end.
        go.release(2);
        QTRY_VERIFY(!jobs.running());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rows.line(i), lines[i]);
    }

    // Unlike a run, setRows builds the list of lines anew, and the height the rows ask for follows
    // their number.
    void newRowsReplaceTheLines()
    {
        JobList jobs;
        JobRows rows(jobs);
        QCOMPARE(rows.count(), 0);
        QSignalSpy content(&rows, &JobRows::contentChanged);
        jobs.setRows(
            {row("a.pdf", JobList::Status(JobList::Waiting{})), row("b.pdf", JobList::Status(JobList::Waiting{}))});
        QCOMPARE(rows.count(), 2);
        // The signal has to come, but how often is left open.
        QVERIFY(content.count() >= 1);
        // The height for two rows, against which the single row is measured next.
        const int two = rows.heightForWidth(440);
        jobs.setRows({row("c.pdf", JobList::Status(JobList::Waiting{}))});
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.line(0)->name()->text(), QStringLiteral("c.pdf"));
        QVERIFY(rows.heightForWidth(440) < two);
        jobs.setRows({});
        QCOMPARE(rows.count(), 0);
        // Without rows the height is exactly 0, so no margin or spacing may remain.
        QCOMPARE(rows.heightForWidth(440), 0);
    }

    // A long result text wraps and keeps its whole height; a long name is
    // shortened in the middle.
    void longTextsWrapAndNamesShorten()
    {
        JobList jobs;
        const QString name =
            QStringLiteral("çok uzun bir dosya adı olan bir belge, taranmış ve imzalanmış son hali.pdf");
        const QString text =
            QStringLiteral("“Şirket sözleşmesi — 2024 yılı genel kurul tutanağı.pdf” açılamadı; PDF bozuk ya da "
                           "desteklenmiyor olabilir.");
        jobs.setRows({row(name, JobList::Status(JobList::Failed{text}))});
        JobRows rows(jobs);
        const int h = rows.heightForWidth(440);
        rows.resize(440, h);
        rows.show();
        JobRowLine* line = rows.line(0);
        // The text must take at least two lines; the 1 taken off leaves room for rounding in the
        // font's measures.
        QVERIFY(line->message()->height() >= 2 * line->message()->fontMetrics().lineSpacing() - 1);
        QVERIFY(line->name()->shownText() != name);
        // U+2026 is the ellipsis. With the start and the .pdf ending both still there, the cut
        // must lie in between.
        QVERIFY(line->name()->shownText().contains(QChar(0x2026)));
        QVERIFY(line->name()->shownText().startsWith(QStringLiteral("çok")));
        QVERIFY(line->name()->shownText().endsWith(QStringLiteral(".pdf")));
        // The line ends within the height promised by heightForWidth, so the wrapped text was
        // counted in it.
        QVERIFY(line->geometry().bottom() < h);

        // Right to left, the (Latin) text stands at the right like the rest.
        QVERIFY(line->message()->alignment() & Qt::AlignLeft);
        rows.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(line->message()->alignment() & Qt::AlignRight);
        // Without AlignAbsolute, Qt mirrors left and right in a right-to-left layout, and
        // AlignRight would be drawn at the left.
        QVERIFY(line->message()->alignment() & Qt::AlignAbsolute);
    }
};

// The moc file is included below because the class with Q_OBJECT stands in a .cpp file and has no
// header for moc to read.
KIVORA_TEST_MAIN(TestJobRows)
#include "tst_jobrows.moc"
