#pragma once
#include <optional>

namespace orvane {

// What a key does in the quick-paste picker: the number keys 1 to 5 (main row or keypad) choose a
// card, Return chooses the selected one, Escape cancels and the arrows move the selection. Only
// the key counts, modifiers are ignored.
struct QuickPasteKey {
    enum class Action { choose, cancel, select, ignore, unhandled };
    Action action = Action::unhandled;
    std::optional<int> index;  // the card chosen or selected

    // `key` is a Qt key code.
    static QuickPasteKey of(int key, std::optional<int> selected, int count);
};

} // namespace orvane
