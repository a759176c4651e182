#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

// The undo history of one document window.
//
// Undo steps are inverses registered while an edit runs. A step refers to
// its target without owning it; a step whose target is gone does nothing.
// Running an undo step usually registers that step's own inverse: while
// undoing, registrations go to the redo stack; while redoing, to the undo
// stack; any other registration starts a new undo step and clears the redo
// stack. Every registration outside undo, redo and an explicit group is a
// step of its own. The step being collected takes the name given by
// setActionName(); a step collected while undoing or redoing without a name
// of its own takes the name of the step that ran.
class UndoManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)
    Q_PROPERTY(QString undoActionName READ undoActionName NOTIFY changed)
    Q_PROPERTY(QString redoActionName READ redoActionName NOTIFY changed)

public:
    explicit UndoManager(QObject* parent = nullptr);
    ~UndoManager() override;

    // Registers `step` with `target`; the step runs only while target lives.
    void registerUndo(QObject* target, std::function<void()> step);
    // The same, handing the live target to the step.
    template <class T>
    void registerUndo(T* target, std::function<void(T&)> step)
    {
        QPointer<T> weak(target);
        registerUndo(static_cast<QObject*>(target), [weak, step = std::move(step)] {
            if (weak)
                step(*weak);
        });
    }

    // Names the step being registered (or the last registered one).
    void setActionName(const QString& name);

    // Several registrations as one step; groups nest, the outermost counts.
    void beginUndoGrouping();
    void endUndoGrouping();

    bool canUndo() const;
    bool canRedo() const;
    QString undoActionName() const;
    QString redoActionName() const;
    bool isUndoing() const { return m_mode == Mode::Undoing; }
    bool isRedoing() const { return m_mode == Mode::Redoing; }

    void undo();
    void redo();
    // The step being undone or redone could not be carried out (its target
    // left everything as it was): it stays on its stack, and whatever it
    // registered meanwhile is dropped. Does nothing outside undo and redo.
    void stepFailed();

    void removeAllActions();
    // Drops the steps registered for `target` (and the empty groups left).
    void removeAllActions(QObject* target);

    int undoCount() const { return int(m_undo.size()); }
    int redoCount() const { return int(m_redo.size()); }

signals:
    void changed();

private:
    struct Action {
        QPointer<QObject> target;
        const QObject* targetKey = nullptr; // identity, also after the target is gone
        std::function<void()> run;
    };
    struct Group {
        std::vector<Action> actions;
        QString name;
        bool named = false;
    };
    enum class Mode { Normal, Undoing, Redoing };

    void runGroup(Group group, Mode mode);
    Group* collecting();

    std::vector<Group> m_undo;
    std::vector<Group> m_redo;
    Mode m_mode = Mode::Normal;
    Group m_pending; // collected while undoing or redoing
    int m_groupDepth = 0;
    bool m_failed = false;    // stepFailed() while running a step
    bool m_groupOpen = false; // an explicit group sits on top of m_undo
};
