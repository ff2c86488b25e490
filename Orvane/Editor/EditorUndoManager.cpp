/*
 * Moves undo steps between two stacks, the current mode deciding which one a newly registered
 * action joins.
 */
#include "Orvane/Editor/EditorUndoManager.h"

namespace orvane {

void EditorUndoManager::registerUndo(Action action) {
    switch (mode_) {
    case Mode::undoing: redoStack_.push_back(std::move(action)); break;
    case Mode::redoing: undoStack_.push_back(std::move(action)); break;
    case Mode::idle:
        undoStack_.push_back(std::move(action));
        redoStack_.clear();
        break;
    }
    emit changed();
}

void EditorUndoManager::undo() { run(undoStack_, Mode::undoing); }

void EditorUndoManager::redo() { run(redoStack_, Mode::redoing); }

void EditorUndoManager::run(std::vector<Action>& stack, Mode mode) {
    // An undo or redo asked for from inside a running action does nothing, since the mode is no
    // longer idle.
    if (stack.empty() || mode_ != Mode::idle) return;
    Action action = std::move(stack.back());
    stack.pop_back();
    mode_ = mode;
    action();
    mode_ = Mode::idle;
    emit changed();
}

} // namespace orvane
