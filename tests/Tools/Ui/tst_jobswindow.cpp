// The jobs window's content: "Durdur" only while the job runs, and it stops
// the job before its next file; Return presses "Kapat"; the rows' area grows
// with the rows between 60 and 260 points; the window closes without
// stopping the job.

#include "JobRowSupport.h"

#include "Tools/Core/JobList.h"
#include "Tools/Ui/JobRows.h"
#include "Tools/Ui/JobsWindowView.h"
#include "UiKit/Spinner.h"

#include "support/Isolation.h"
#include "support/Screens.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSemaphore>
#include <QTest>
#include <QVBoxLayout>

namespace {

using jobrows::row;

// Finds the view by its type inside the dialog; findChild gives null if the dialog has none.
JobsWindowView* viewOf(QDialog* d) { return d->findChild<JobsWindowView*>(); }

} // namespace

// Two tests start real work through makeJobsWindow and hold it with a semaphore, so the window can
// be examined at a known point. The others fill a JobList by hand and put a JobsWindowView on it,
// with no work running.
class TestJobsWindow : public QObject {
    Q_OBJECT

private slots:
    void stopOnlyWhileRunning()
    {
        // Holds the first file in its work, so the job is certain to be running while the buttons
        // are checked.
        QSemaphore go;
        // Atomic because the work counts on a worker thread while the test reads. The close
        // counter is a plain int, as the key press calls it on the test's own thread.
        std::atomic<int> worked{0};
        int closes = 0;
        QDialog* d = makeJobsWindow(
            "Sıkıştırılıyor", {"/tmp/a.pdf", "/tmp/b.pdf", "/tmp/c.pdf"},
            [&](const QString&, std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
                ++worked;
                go.acquire();
                return {QStringLiteral("tamam"), std::nullopt};
            },
            [&closes] { ++closes; });
        d->show();
        JobsWindowView* view = viewOf(d);
        QVERIFY(view->jobs()->running());
        QVERIFY(view->stopButton()->isVisible());
        QVERIFY(view->spinner()->isVisible());
        QCOMPARE(view->rows()->count(), 3);
        QCOMPARE(view->findChild<QLabel*>("jobsTitle")->text(), QStringLiteral("Sıkıştırılıyor"));

        // Return presses "Kapat", even while the job runs.
        QTest::keyClick(d, Qt::Key_Return);
        // The callback only counts, so the window stays open and the test can go on with it.
        QCOMPARE(closes, 1);
        QVERIFY(!view->jobs()->cancelled());

        // Waits until the first file is under way. A stop before that could leave the count at 0
        // instead of 1.
        QTRY_COMPARE(worked.load(), 1);
        QTest::mouseClick(view->stopButton(), Qt::LeftButton);
        QVERIFY(view->jobs()->cancelled());
        // Released only after the stop, so the job finds itself cancelled when the first file ends
        // and does not take the second.
        go.release();
        QTRY_VERIFY(!view->jobs()->running());
        QCOMPARE(worked.load(), 1); // the files after the one under way were left
        QVERIFY(!view->stopButton()->isVisible());
        QVERIFY(!view->spinner()->isVisible());
        QVERIFY(view->closeButton()->isVisible());
        QVERIFY(view->closeButton()->isDefault());
        // makeJobsWindow hands over a plain pointer, and nothing here makes the dialog delete
        // itself on closing.
        delete d;
    }

    // Closing the window is no stop: the work goes on and writes its result.
    void closingKeepsTheJobGoing()
    {
        QSemaphore go;
        std::atomic<int> finished{0};
        // Turns null once the dialog is deleted, which is how the test learns that the window is
        // gone.
        QPointer<QDialog> d = makeJobsWindow(
            "Metin tanınıyor", {"/tmp/a.pdf", "/tmp/b.pdf"},
            [&](const QString&, std::function<void(double)> progress) -> std::pair<QString, std::optional<QString>> {
                go.acquire();
                progress(0.5);
                ++finished;
                return {QStringLiteral("tamam"), std::nullopt};
            },
            {});
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        QVERIFY(viewOf(d)->jobs()->running());
        QTest::mouseClick(viewOf(d)->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(d.isNull());
        // Both permits come after the window's end, so each file reports its progress and finishes
        // with no window left.
        go.release(2);
        QTRY_COMPARE(finished.load(), 2);
        // The work refers to the semaphore and the counter on this stack, so no worker may be left
        // when the test returns.
        QTRY_COMPARE(JobList::activeWorkers(), 0);
    }

    // Bounds for the height of the scroll area. The four-row case has a range because a row's
    // height depends on the font; the others sit exactly on the lower or upper limit.
    void rowsAreaFollowsTheRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("none") << 0 << 60 << 60;
        QTest::newRow("one") << 1 << 60 << 60;
        QTest::newRow("four") << 4 << 120 << 259;
        QTest::newRow("forty") << 40 << 260 << 260;
    }

    void rowsAreaFollowsTheRows()
    {
        QFETCH(int, count);
        QFETCH(int, low);
        QFETCH(int, high);
        // The view shares ownership of the list, hence a shared pointer and not a local object.
        auto jobs = std::make_shared<JobList>();
        QList<JobList::Row> rows;
        for (int i = 0; i < count; ++i)
            rows << row(QStringLiteral("belge-%1.pdf").arg(i), JobList::Status(JobList::Waiting{}));
        jobs->setRows(rows);
        JobsWindowView view("Sıkıştırılıyor", jobs, {});
        view.show();
        // Lets the layout settle before heights are read.
        QCoreApplication::processEvents();
        QCOMPARE(view.width(), JobsWindowView::viewWidth);
        const int h = view.scrollArea()->height();
        QVERIFY2(h >= low && h <= high, qPrintable(QString::number(h)));
        // Everything fits without a scroll bar until the area is full.
        if (high < 260) {
            // Below the limit the area must be tall enough for all rows; at 260 the rest is
            // reached by scrolling.
            QVERIFY(view.rows()->height() <= view.scrollArea()->viewport()->height());
            QVERIFY(!view.scrollArea()->verticalScrollBar()->isVisible());
        } else {
            QVERIFY(view.scrollArea()->verticalScrollBar()->isVisible());
        }
    }

    // Puts every status into one window, with long names and a long error, checks the widths and
    // saves a picture in both layout directions.
    void review()
    {
        auto jobs = std::make_shared<JobList>();
        jobs->setRows(
            {row("2024 Yıllık Faaliyet Raporu.pdf", JobList::Status(JobList::Done{"2,4 MB → 610 KB (%74 küçüldü)"}),
                 "/tmp/2024 Yıllık Faaliyet Raporu-kucuk.pdf"),
             row("Şirket sözleşmesi (imzalı).pdf",
                 JobList::Status(JobList::Failed{"“Şirket sözleşmesi (imzalı).pdf” "
                                                 "parola korumalı; önce parolasını kaldır."})),
             row("taranmış dilekçe.pdf", JobList::Status(JobList::Running{0.42})),
             row("Kira kontratı ve ekleri — 2025 yenilemesi, noter onaylı son imzalı kopya.pdf",
                 JobList::Status(JobList::Running{0})),
             row("Ek-3 İmza sirküleri.pdf", JobList::Status(JobList::Waiting{}))});
        // Sets the running state by hand, so the window looks as it does during a job although no
        // work was started.
        jobs->setRunning(true);
        QDialog d;
        auto* layout = new QVBoxLayout(&d);
        layout->setContentsMargins(0, 0, 0, 0);
        // Keeps the dialog at the size its layout asks for, so the picture shows the view's
        // natural size.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* view = new JobsWindowView("Sıkıştırılıyor", jobs, {}, &d);
        layout->addWidget(view);
        d.show();
        QCoreApplication::processEvents();
        // The first pass can post further layout events, and this second one handles them before
        // the geometry is read.
        QCoreApplication::processEvents();
        // Nothing of a row sticks out of the rows' area.
        for (int i = 0; i < view->rows()->count(); ++i) {
            JobRowLine* line = view->rows()->line(i);
            QVERIFY(line->geometry().right() <= view->rows()->width());
        }
        screens::save(&d, "jobs-window");

        d.setLayoutDirection(Qt::RightToLeft);
        QCoreApplication::processEvents();
        screens::save(&d, "jobs-window-rtl");
    }
};

KIVORA_TEST_MAIN(TestJobsWindow)
#include "tst_jobswindow.moc"
