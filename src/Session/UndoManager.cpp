/*
 * Keeps two stacks of groups, each a list of inverse actions that run together as one step. undo()
 * and redo() pop the top group and pass it to runGroup(), which switches the mode, so that
 * whatever the actions register gathers in a pending group bound for the opposite stack. The mode,
 * the open-group flag and collecting() together decide where a registration lands.
 */
#include "UndoManager.h"

#include <algorithm>

UndoManager::UndoManager(QObject* parent) : QObject(parent) {}

UndoManager::~UndoManager() = default;

UndoManager::Group* UndoManager::collecting()
{
    if (m_mode != Mode::Normal)
        return &m_pending;
    if (m_groupOpen && !m_undo.empty())
        return &m_undo.back();
    return nullptr;
}

void UndoManager::registerUndo(QObject* target, std::function<void()> step)
{
    if (!step)
        return;
    Action a{QPointer<QObject>(target), target, std::move(step)};
    if (Group* g = collecting()) {
        g->actions.push_back(std::move(a));
        return;
    }
    // A new edit: a step of its own, and nothing left to redo.
    m_redo.clear();
    Group g;
    g.actions.push_back(std::move(a));
    m_undo.push_back(std::move(g));
    // The first registration opens the group, not beginUndoGrouping(), so a begin/end pair without
    // registrations leaves no step. With two registrations inside a pair, the first pushes a group
    // here and the second is appended to it through collecting().
    if (m_groupDepth > 0)
        m_groupOpen = true;
    emit changed();
}

void UndoManager::setActionName(const QString& name)
{
    Group* g = collecting();
    if (!g && !m_undo.empty())
        g = &m_undo.back();
    if (!g)
        return;
    g->name = name;
    g->named = true;
    // While undoing or redoing, the name goes to the pending group, which no property shows yet;
    // undo() and redo() emit changed() when they finish.
    if (m_mode == Mode::Normal)
        emit changed();
}

void UndoManager::beginUndoGrouping() { ++m_groupDepth; }

void UndoManager::endUndoGrouping()
{
    if (m_groupDepth == 0)
        return;
    if (--m_groupDepth == 0)
        m_groupOpen = false;
}

bool UndoManager::canUndo() const { return !m_undo.empty() && m_mode == Mode::Normal; }

bool UndoManager::canRedo() const { return !m_redo.empty() && m_mode == Mode::Normal; }

QString UndoManager::undoActionName() const { return m_undo.empty() ? QString() : m_undo.back().name; }

QString UndoManager::redoActionName() const { return m_redo.empty() ? QString() : m_redo.back().name; }

void UndoManager::stepFailed()
{
    if (m_mode != Mode::Normal)
        m_failed = true;
}

void UndoManager::runGroup(Group group, Mode mode)
{
    m_mode = mode;
    m_pending = Group{};
    m_failed = false;
    // Inverses run in the opposite order of their registration.
    for (auto it = group.actions.rbegin(); it != group.actions.rend(); ++it)
        if (it->target && it->run)
            it->run();
    Group inverse = std::move(m_pending);
    m_pending = Group{};
    m_mode = Mode::Normal;
    if (m_failed) {
        // Nothing happened: the step can be tried again.
        m_failed = false;
        (mode == Mode::Undoing ? m_undo : m_redo).push_back(std::move(group));
        return;
    }
    // A step that registered no inverse leaves nothing on the opposite stack.
    if (!inverse.actions.empty()) {
        if (!inverse.named)
            inverse.name = group.name;
        inverse.named = true;
        (mode == Mode::Undoing ? m_redo : m_undo).push_back(std::move(inverse));
    }
}

void UndoManager::undo()
{
    if (m_mode != Mode::Normal || m_undo.empty())
        return;
    // The flag speaks of the top of m_undo, which is popped next. A later registration inside the
    // same begin/end pair therefore starts a new group.
    m_groupOpen = false;
    Group g = std::move(m_undo.back());
    m_undo.pop_back();
    runGroup(std::move(g), Mode::Undoing);
    emit changed();
}

void UndoManager::redo()
{
    if (m_mode != Mode::Normal || m_redo.empty())
        return;
    m_groupOpen = false;
    Group g = std::move(m_redo.back());
    m_redo.pop_back();
    runGroup(std::move(g), Mode::Redoing);
    emit changed();
}

void UndoManager::removeAllActions()
{
    const bool had = !m_undo.empty() || !m_redo.empty();
    m_undo.clear();
    m_redo.clear();
    m_pending = Group{};
    m_groupOpen = false;
    if (had)
        emit changed();
}

void UndoManager::removeAllActions(QObject* target)
{
    bool removed = false;
    auto prune = [&](std::vector<Group>& stack) {
        for (auto& g : stack) {
            auto& v = g.actions;
            const auto before = v.size();
            // Compared by key because the QPointer reads as null once its target is destroyed.
            v.erase(std::remove_if(v.begin(), v.end(), [&](const Action& a) { return a.targetKey == target; }),
                    v.end());
            removed |= v.size() != before;
        }
        stack.erase(std::remove_if(stack.begin(), stack.end(), [](const Group& g) { return g.actions.empty(); }),
                    stack.end());
    };
    prune(m_undo);
    prune(m_redo);
    auto& p = m_pending.actions;
    // Pending actions are in neither stack, so dropping them alone changes no count or name and
    // emits nothing.
    p.erase(std::remove_if(p.begin(), p.end(), [&](const Action& a) { return a.targetKey == target; }), p.end());
    if (removed)
        emit changed();
}
