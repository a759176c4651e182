// The document window's motions, with animations on: the sidebar slides
// only when toggled from the top bar, chips move with the spring when the
// message or the tool changes (and jump otherwise), and a resize during a
// motion sends the chips to their new places. The animations are driven by
// setting their time, never by waiting.

#include "DocTestSupport.h"

#include "Document/Chips.h"
#include "Document/DocView.h"
#include "Document/TopBar.h"
#include "Platform/Pdf/PdfAnnotation.h"
#include "Platform/Pdf/PdfPage.h"

#include "support/Isolation.h"
#include "support/Screens.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTest>

using namespace docsupport;

namespace {

// The running animation of `property` on `target` (Anim parents it there),
// paused: from then on only the test moves it.
QPropertyAnimation* motion(QObject* target, const char* property)
{
    for (QPropertyAnimation* a : target->findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly))
        if (a->propertyName() == property && a->state() != QAbstractAnimation::Stopped) {
            a->pause();
            return a;
        }
    return nullptr;
}

using fakes::settle;

// Runs an animation to its end at once.
void finish(QPropertyAnimation* a)
{
    QPointer<QPropertyAnimation> p(a);
    a->setCurrentTime(a->totalDuration());
    settle();
    QVERIFY(!p || p->state() == QAbstractAnimation::Stopped);
}

struct View {
    Setup setup;
    DocView view;
    View() : view(setup.model.get())
    {
        view.resize(1000, 700);
        view.show();
        settle();
    }
    DocModel& model() { return *setup.model; }
    QWidget* slot() { return view.sidebarSlot(); }
};

} // namespace

class TestDocViewMotion : public QObject {
    Q_OBJECT

private slots:
    void animationsAreOn();
    void sidebarSlidesFromTheTopBar();
    void sidebarJumpsFromTheMenu();
    void toastRisesAndFades();
    void resizeDuringMotionRetargets();
    void otherChangesJump();
    void toastLeaves();
};

void TestDocViewMotion::animationsAreOn() { QVERIFY(Anim::enabled()); }

void TestDocViewMotion::sidebarSlidesFromTheTopBar()
{
    View v;
    QCOMPARE(v.slot()->width(), 177);
    QTest::mouseClick(v.view.topBar()->sidebarToggle(), Qt::LeftButton);
    QCOMPARE(v.model().showSidebar(), false);
    settle();
    QPropertyAnimation* a = motion(v.slot(), "slotWidth");
    QVERIFY(a);
    QCOMPARE(a->duration(), 200);
    // Half way (ease-in-out: half the width), the sidebar still there.
    a->setCurrentTime(100);
    settle();
    screens::save(&v.view, QStringLiteral("docwindow-sidebar-sliding"));
    QVERIFY2(std::abs(v.slot()->width() - 88) <= 2, qPrintable(QString::number(v.slot()->width())));
    QVERIFY(v.view.sidebar());
    QCOMPARE(v.view.sidebar()->width(), 176);
    finish(a);
    QCOMPARE(v.slot()->width(), 0);
    QVERIFY(!v.view.sidebar());
    QCOMPARE(v.view.canvas()->mapTo(&v.view, QPoint(0, 0)).x(), 0);
    // And back in, a new sidebar sliding from the edge.
    QTest::mouseClick(v.view.topBar()->sidebarToggle(), Qt::LeftButton);
    settle();
    a = motion(v.slot(), "slotWidth");
    QVERIFY(a);
    QVERIFY(v.view.sidebar());
    a->setCurrentTime(50);
    QVERIFY(v.slot()->width() > 0 && v.slot()->width() < 88);
    // The sidebar keeps its width and sits against the canvas.
    QCOMPARE(v.view.sidebar()->width(), 176);
    QCOMPARE(v.view.sidebar()->geometry().right() + 1, v.slot()->width() - 1);
    finish(a);
    QCOMPARE(v.slot()->width(), 177);
}

void TestDocViewMotion::sidebarJumpsFromTheMenu()
{
    View v;
    v.model().setShowSidebar(false);
    settle();
    QVERIFY(!motion(v.slot(), "slotWidth"));
    QCOMPARE(v.slot()->width(), 0);
    QVERIFY(!v.view.sidebar());
    v.model().setShowSidebar(true);
    settle();
    QVERIFY(!motion(v.slot(), "slotWidth"));
    QCOMPARE(v.slot()->width(), 177);
}

void TestDocViewMotion::toastRisesAndFades()
{
    View v;
    QWidget* area = v.view.canvasArea();
    v.model().setMessage(QStringLiteral("Kaydedildi"));
    settle();
    Toast* toast = v.view.toast();
    QPropertyAnimation* move = motion(toast, "pos");
    QPropertyAnimation* fade = motion(toast->fade(), "opacity");
    QVERIFY(move && fade);
    QCOMPARE(move->duration(), 450);
    move->setCurrentTime(0);
    fade->setCurrentTime(0);
    // From below the area, transparent.
    QCOMPARE(toast->y(), area->height());
    QVERIFY(toast->fade()->opacity() < 0.05);
    QCOMPARE(toast->shadow()->pos(), toast->pos() - QPoint(12, 10));
    move->setCurrentTime(120);
    fade->setCurrentTime(120);
    QVERIFY(toast->y() < area->height() && toast->y() > area->height() - 16 - toast->height());
    QVERIFY(toast->fade()->opacity() > 0.2 && toast->fade()->opacity() < 1.0);
    finish(move);
    finish(fade);
    QCOMPARE(toast->y() + toast->height(), area->height() - 16);
    QCOMPARE(toast->fade()->opacity(), 1.0);
}

void TestDocViewMotion::resizeDuringMotionRetargets()
{
    View v;
    QWidget* area = v.view.canvasArea();
    v.model().setTool(Tool::note);
    v.model().setMessage(QStringLiteral("Kaydedildi"));
    settle();
    Toast* toast = v.view.toast();
    HintChip* hint = v.view.hintChip();
    QPropertyAnimation* move = motion(toast, "pos");
    QVERIFY(move);
    move->setCurrentTime(100);
    v.view.resize(800, 900);
    settle();
    // Still moving, now towards the new bottom centre.
    QPropertyAnimation* again = motion(toast, "pos");
    QVERIFY(again);
    const QPoint target((area->width() - toast->width()) / 2, area->height() - 16 - toast->height());
    QCOMPARE(again->endValue().toPoint(), target);
    finish(again);
    QCOMPARE(toast->pos(), target);
    if (QPropertyAnimation* h = motion(hint, "pos"))
        finish(h);
    QCOMPARE(hint->y() + hint->height(), toast->y() - 8);
    QVERIFY(std::abs(hint->geometry().center().x() - area->width() / 2) <= 1);
}

void TestDocViewMotion::otherChangesJump()
{
    View v;
    // A black-out mark appears: no message or tool changed, so no motion.
    PdfAnnotationPtr mark = RedactionMark::create(QRectF(50, 50, 80, 40));
    v.model().add(mark, v.model().doc()->page(0));
    settle();
    RedactionChip* chip = v.view.redactionChip();
    QVERIFY(chip->isVisible());
    QVERIFY(!motion(chip, "pos"));
    QVERIFY(!motion(chip->fade(), "opacity"));
    QCOMPARE(chip->fade()->opacity(), 1.0);
    QCOMPARE(chip->y() + chip->height(), v.view.canvasArea()->height() - 16);
    // A toast now: the chip above it moves up with the spring.
    v.model().setMessage(QStringLiteral("Kaydedildi"));
    settle();
    QPropertyAnimation* up = motion(chip, "pos");
    QVERIFY(up);
    finish(up);
    // Above where the toast will stand (it is still rising).
    const int toastTop = v.view.canvasArea()->height() - 16 - v.view.toast()->height();
    QCOMPARE(chip->y() + chip->height(), toastTop - 8);
}

void TestDocViewMotion::toastLeaves()
{
    View v;
    v.model().setMessage(QStringLiteral("Kaydedildi"));
    settle();
    Toast* toast = v.view.toast();
    if (QPropertyAnimation* a = motion(toast, "pos"))
        finish(a);
    if (QPropertyAnimation* a = motion(toast->fade(), "opacity"))
        finish(a);
    v.model().setMessage(std::nullopt);
    settle();
    // Leaving: no longer one of the chips, still drawn while it fades and
    // sinks.
    QVERIFY(v.view.chips().isEmpty());
    QVERIFY(toast->isVisible());
    QPropertyAnimation* fade = motion(toast->fade(), "opacity");
    QPropertyAnimation* sink = motion(toast, "pos");
    QVERIFY(fade && sink);
    QCOMPARE(sink->endValue().toPoint().y(), v.view.canvasArea()->height());
    // Clicks go through it to the canvas meanwhile.
    QVERIFY(toast->testAttribute(Qt::WA_TransparentForMouseEvents));
    QWidget* hit = v.view.childAt(toast->mapTo(&v.view, toast->rect().center()));
    QVERIFY(hit && hit != toast && !toast->isAncestorOf(hit));
    finish(sink);
    finish(fade);
    QVERIFY(!toast->isVisible());
    QVERIFY(!toast->shadow()->isVisible());
}

// Windows tests run isolated, but with the motions left on.
int main(int argc, char** argv)
{
    isolation::setUp();
    qunsetenv("KIVORA_NO_ANIMATION");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDocViewMotion tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_docviewmotion.moc"
