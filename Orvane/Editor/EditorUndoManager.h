#pragma once
#include <QObject>

#include <functional>
#include <vector>

namespace orvane {

// The editor's undo history: each registered action is one step, with no limit on their number.
// An action registered while undoing becomes the redo step, one registered while redoing the undo
// step, so undo and redo alternate between two snapshots without end. A new action registered
// otherwise clears what could be redone. Main thread only.
class EditorUndoManager final : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;

    void registerUndo(Action action);
    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    bool isUndoing() const { return mode_ == Mode::undoing; }
    bool isRedoing() const { return mode_ == Mode::redoing; }
    void undo();
    void redo();

signals:
    // Whether undo or redo became possible or impossible.
    void changed();

private:
    enum class Mode { idle, undoing, redoing };
    void run(std::vector<Action>& stack, Mode mode);

    std::vector<Action> undoStack_, redoStack_;
    Mode mode_ = Mode::idle;
};

} // namespace orvane
