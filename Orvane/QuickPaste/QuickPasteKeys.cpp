/*
 * Maps a key press to a picker action, with card indexes counted from zero.
 */
#include "Orvane/QuickPaste/QuickPasteKeys.h"

#include <Qt>

#include <algorithm>

namespace orvane {

QuickPasteKey QuickPasteKey::of(int key, std::optional<int> selected, int count) {
    using enum Action;
    if (key >= Qt::Key_1 && key <= Qt::Key_5 && key - Qt::Key_1 < count) return {choose, key - Qt::Key_1};
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return selected ? QuickPasteKey{choose, selected} : QuickPasteKey{ignore, std::nullopt};
    case Qt::Key_Escape:
        return {cancel, std::nullopt};
    case Qt::Key_Left:
        // Without a selection both arrows land on the first card: 1 - 1 = 0 here, -1 + 1 = 0 for
        // Right. At either end the selection stays put.
        return {select, std::max(selected.value_or(1) - 1, 0)};
    case Qt::Key_Right:
        return {select, std::min(selected.value_or(-1) + 1, count - 1)};
    default:
        return {unhandled, std::nullopt};
    }
}

} // namespace orvane
