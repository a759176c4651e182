// The undo manager on its own, and the action names the page commands give
// their steps.

#include "DocTestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace docsupport;

namespace {

// A counter whose changes register their own inverse, as model commands do.
class Counter : public QObject {
public:
    // The manager is held by reference, so it has to outlive the counter. The tests declare it
    // first for that reason.
    explicit Counter(UndoManager& u) : undo(u) {}
    UndoManager& undo;
    int value = 0;
    // The inverse is add(-n), which registers add(n) in turn, so one function serves both
    // directions. That inner call passes no name and leaves the step's name alone.
    void add(int n, const QString& name = {})
    {
        value += n;
        undo.registerUndo<Counter>(this, [n](Counter& c) { c.add(-n); });
        if (!name.isNull())
            undo.setActionName(name);
    }
};

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void inverseOfAnUndoBecomesTheRedo();
    void newEditClearsRedo();
    void namesCarryOver();
    void eachRegistrationIsItsOwnStep();
    void grouping();
    void targetGone();
    void removeAll();
    // Qt Test pairs this slot with pageCommandNames() by the _data suffix and runs that test once
    // per row.
    void pageCommandNames_data();
    void pageCommandNames();
    void noWindowNoUndo();
    void failedStepStays();
};

void TestUndo::inverseOfAnUndoBecomesTheRedo()
{
    UndoManager u;
    Counter c(u);
    QVERIFY(!u.canUndo() && !u.canRedo());
    c.add(5, QStringLiteral("Ekle"));
    QCOMPARE(c.value, 5);
    QVERIFY(u.canUndo());
    u.undo();
    QCOMPARE(c.value, 0);
    QVERIFY(!u.canUndo());
    QVERIFY(u.canRedo());
    u.redo();
    QCOMPARE(c.value, 5);
    QVERIFY(u.canUndo() && !u.canRedo());
    // Running a step uses it up and registers one opposite step, so the value goes 5, 0, 5, 0 and
    // the counts end at 0 and 1 instead of growing.
    u.undo();
    u.redo();
    u.undo();
    QCOMPARE(c.value, 0);
    QCOMPARE(u.undoCount(), 0);
    QCOMPARE(u.redoCount(), 1);
}

void TestUndo::newEditClearsRedo()
{
    UndoManager u;
    Counter c(u);
    c.add(1);
    c.add(2);
    u.undo();
    QVERIFY(u.canRedo());
    // The undo above left the value at 1 with one step on each side. This edit makes it 11 and
    // drops the redo of 2, so the two undos below give 1 and then 0.
    c.add(10);
    QVERIFY(!u.canRedo());
    QCOMPARE(u.undoCount(), 2);
    u.undo();
    u.undo();
    QCOMPARE(c.value, 0);
}

void TestUndo::namesCarryOver()
{
    UndoManager u;
    Counter c(u);
    c.add(1, QStringLiteral("Bir"));
    QCOMPARE(u.undoActionName(), QStringLiteral("Bir"));
    u.undo(); // the inverse names nothing: the redo step keeps "Bir"
    QCOMPARE(u.redoActionName(), QStringLiteral("Bir"));
    u.redo();
    QCOMPARE(u.undoActionName(), QStringLiteral("Bir"));

    // An inverse that names itself wins.
    u.removeAllActions();
    // Set directly, not through add(), so that no step is registered and the one below is alone on
    // the stack.
    c.value = 0;
    c.undo.registerUndo<Counter>(&c, [](Counter& k) { k.add(7, QStringLiteral("Geri")); });
    // This names the undo step only. When that step runs, add(7) names the redo step "Geri", which
    // replaces the name that would have carried over.
    u.setActionName(QStringLiteral("İleri"));
    u.undo();
    QCOMPARE(c.value, 7);
    QCOMPARE(u.redoActionName(), QStringLiteral("Geri"));
}

void TestUndo::eachRegistrationIsItsOwnStep()
{
    UndoManager u;
    Counter c(u);
    c.add(1);
    c.add(1);
    c.add(1);
    QCOMPARE(u.undoCount(), 3);
    u.undo();
    QCOMPARE(c.value, 2);
}

void TestUndo::grouping()
{
    UndoManager u;
    Counter c(u);
    u.beginUndoGrouping();
    c.add(1);
    c.add(2);
    // Set once inside the group, the name covers both additions. The value goes to 3 here and 7
    // after add(4). The first undo gives 3, and the second reverts 2 and 1 together.
    u.setActionName(QStringLiteral("İkisi"));
    u.endUndoGrouping();
    c.add(4);
    QCOMPARE(u.undoCount(), 2);
    u.undo();
    QCOMPARE(c.value, 3);
    QCOMPARE(u.undoActionName(), QStringLiteral("İkisi"));
    u.undo();
    QCOMPARE(c.value, 0);
    QCOMPARE(u.redoCount(), 2);
    QCOMPARE(u.redoActionName(), QStringLiteral("İkisi"));
    u.redo();
    QCOMPARE(c.value, 3);
}

void TestUndo::targetGone()
{
    UndoManager u;
    int ran = 0;
    {
        QObject target;
        // The target dies at the end of this block while its step stays on the stack. Undoing uses
        // the step up without calling the lambda, so nothing registers a redo.
        u.registerUndo(&target, [&ran] { ++ran; });
    }
    QVERIFY(u.canUndo());
    u.undo();
    QCOMPARE(ran, 0);
    QVERIFY(!u.canRedo());

    // A model step whose model is gone does nothing either.
    FakeWindow w;
    {
        // The window is declared outside the block so that its undo manager is still there after
        // the model is gone.
        DocModel m(labelledDoc({"A", "B"}));
        m.setWindow(&w);
        m.rotate({0}, 90);
    }
    QVERIFY(w.undo.canUndo());
    w.undo.undo();
    QVERIFY(!w.undo.canRedo());
}

void TestUndo::removeAll()
{
    UndoManager u;
    QSignalSpy spy(&u, &UndoManager::changed);
    Counter a(u), b(u);
    a.add(1);
    b.add(2);
    a.add(3);
    u.undo();
    QCOMPARE(u.redoCount(), 1);
    // Drops a's steps from both stacks without running them, so a keeps the value 1 and only b's
    // step is left to undo.
    u.removeAllActions(&a);
    QCOMPARE(u.undoCount(), 1);
    QCOMPARE(u.redoCount(), 0);
    u.undo();
    QCOMPARE(b.value, 0);
    QCOMPARE(a.value, 1);
    // Puts b's step back on the undo stack, so that the full clear below has something to remove.
    u.redo();
    u.removeAllActions();
    QVERIFY(!u.canUndo() && !u.canRedo());
    QVERIFY(spy.count() > 0);
}

void TestUndo::pageCommandNames_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("undoName");
    QTest::addColumn<QString>("redoName");
    QTest::addColumn<QString>("undoNameAfterRedo");
    QTest::newRow("rotate") << "rotate"
                            << "Döndür"
                            << "Döndür"
                            << "Döndür";
    QTest::newRow("delete") << "delete"
                            << "Sayfa Sil"
                            << "Sayfa Sil"
                            << "Sayfa Sil";
    QTest::newRow("move") << "move"
                          << "Sayfa Taşı"
                          << "Sayfa Taşı"
                          << "Sayfa Taşı";
    // Undoing an insertion deletes the pages, and that names the redo step.
    QTest::newRow("insert") << "insert"
                            << "Sayfa Ekle"
                            << "Sayfa Sil"
                            << "Sayfa Sil";
}

void TestUndo::pageCommandNames()
{
    QFETCH(QString, command);
    QFETCH(QString, undoName);
    QFETCH(QString, redoName);
    QFETCH(QString, undoNameAfterRedo);
    // Declared before the setup, so the directory and the inserted x.pdf outlive the model through
    // undo and redo.
    QTemporaryDir dir;
    Setup s({"A", "B", "C"});
    if (command == "rotate")
        s.model->rotate({0}, 90);
    else if (command == "delete")
        s.model->deletePages({1});
    else if (command == "move")
        s.model->move({0}, 3);
    else
        s.model->insert({writeLabelled(QDir(dir.path()), "x.pdf", {"X"})}, 1);
    QCOMPARE(s.undo().undoActionName(), undoName);
    s.undo().undo();
    QCOMPARE(joined(s.doc()), QStringLiteral("ABC"));
    QCOMPARE(s.undo().redoActionName(), redoName);
    s.undo().redo();
    QCOMPARE(s.undo().undoActionName(), undoNameAfterRedo);
    QVERIFY(!s.undo().canRedo());
}

void TestUndo::noWindowNoUndo()
{
    // Without a window (or without an undo manager) commands still work.
    DocModel m(labelledDoc({"A", "B"}));
    m.rotate({0}, 90);
    m.deletePages({1});
    QCOMPARE(m.doc()->pageCount(), 1);
    QCOMPARE(m.doc()->page(0)->rotation(), 90);
    FakeWindow w;
    w.hasUndoManager = false;
    m.setWindow(&w);
    // Rotation adds to what the page has: 90 from before plus 90 gives 180.
    m.rotate({0}, 90);
    QCOMPARE(m.doc()->page(0)->rotation(), 180);
    QVERIFY(w.edited);
}

void TestUndo::failedStepStays()
{
    UndoManager u;
    Counter c(u);
    c.add(5, QStringLiteral("Beş"));
    c.add(2, QStringLiteral("İki"));
    // A step whose target cannot carry it out: it stays, and what it
    // registered on the way is dropped.
    bool fail = true;
    u.registerUndo<Counter>(&c, [&fail, &u](Counter& k) {
        if (fail) {
            // Registered only to show that a failing step's registrations are thrown away:
            // canRedo() stays false below.
            k.undo.registerUndo<Counter>(&k, [](Counter&) {});
            u.stepFailed();
            return;
        }
        // Adding 0 leaves the value at 7 but still registers an inverse, which is what makes redo
        // available once the step succeeds.
        k.add(0);
    });
    u.setActionName(QStringLiteral("Bozuk"));
    u.undo();
    QCOMPARE(u.undoCount(), 3);
    QCOMPARE(u.undoActionName(), QStringLiteral("Bozuk"));
    QVERIFY(!u.canRedo());
    fail = false;
    u.undo();
    QCOMPARE(u.undoCount(), 2);
    QVERIFY(u.canRedo());
    // Outside undo and redo it means nothing.
    u.stepFailed();
    // If the call above had left a failure mark behind, this step would stay and the count would
    // remain 2. Instead it takes 7 to 5 and leaves one step.
    u.undo();
    QCOMPARE(c.value, 5);
    QCOMPARE(u.undoCount(), 1);
}

// The test class is declared in a .cpp file, so its moc output has to be included below for
// Q_OBJECT to link.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
