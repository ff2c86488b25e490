/*
 * Maps key presses to strip commands and works out which lantern an arrow key selects next. Both
 * functions keep no state: the caller passes in the modifiers, order, selection and clusters, and
 * carries out whatever comes back.
 */
#include "OrvaneCore/Strip/StripKeys.h"

#include "OrvaneCore/Input/KeyCombo.h"

#include <algorithm>

namespace orvane::StripKeys {

namespace {

enum : std::uint32_t { fKey = 3, zKey = 6, cKey = 8, eKey = 14, rKey = 15, oKey = 31, pKey = 35, returnKey = 36,
                       spaceKey = 49, deleteKey = 51, escapeKey = 53, leftKey = 123, rightKey = 124 };

} // namespace

std::optional<Command> command(std::uint32_t keyCode, std::uint32_t modifiers) {
    // Bits outside these four are dropped first, so Caps Lock cannot spoil the exact comparisons
    // below; Command with Shift still matches neither case.
    const std::uint32_t held = modifiers & (KeyCombo::command | KeyCombo::shift | KeyCombo::option | KeyCombo::control);
    const bool none = held == 0, cmd = held == KeyCombo::command;
    switch (keyCode) {
    case fKey: return none ? std::optional(Command::toggleFloat) : cmd ? std::optional(Command::search) : std::nullopt;
    case zKey: return cmd ? std::optional(Command::putBack) : std::nullopt;
    case cKey: return cmd ? std::optional(Command::copy) : std::nullopt;
    case eKey: return cmd ? std::optional(Command::edit) : std::nullopt;
    case rKey: return cmd ? std::optional(Command::reveal) : std::nullopt;
    case oKey: return cmd ? std::optional(Command::open) : std::nullopt;
    case pKey: return none ? std::optional(Command::togglePin) : std::nullopt;
    case returnKey: return none ? std::optional(Command::copy) : std::nullopt;
    case spaceKey: return none ? std::optional(Command::quickLook) : std::nullopt;
    case deleteKey: return none ? std::optional(Command::putOut) : cmd ? std::optional(Command::trash) : std::nullopt;
    // The one key that ignores modifiers: Escape answers whatever is held.
    case escapeKey: return Command::escape;
    case leftKey: return none ? std::optional(Command::left) : std::nullopt;
    case rightKey: return none ? std::optional(Command::right) : std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<LanternID> movedSelection(const std::vector<LanternID>& order,
                                        const std::unordered_set<LanternID>& selection, int step,
                                        const std::vector<std::vector<LanternID>>& closedClusters) {
    if (order.empty()) return std::nullopt;
    // The search follows strip order, so with several lanterns selected the move starts from the
    // leftmost, in either direction.
    const auto selected = std::ranges::find_if(order, [&](const LanternID& id) { return selection.contains(id); });
    const auto last = static_cast<std::ptrdiff_t>(order.size()) - 1;
    // Signed arithmetic lets a step left from index 0 give -1, which the clamp turns back into 0.
    // Without a selection the step's size is not applied.
    std::ptrdiff_t index = selected != order.end() ? (selected - order.begin()) + step : (step < 0 ? last : 0);
    index = std::clamp<std::ptrdiff_t>(index, 0, last);
    const LanternID& landed = order[static_cast<std::size_t>(index)];
    // With order a, b, c, d and closed cluster b, c, d, a step right from a lands on b and returns
    // d.
    if (step > 0) {
        for (const auto& cluster : closedClusters)
            if (!cluster.empty() && cluster.back() != landed && std::ranges::count(cluster, landed) > 0) return cluster.back();
    }
    return landed;
}

} // namespace orvane::StripKeys
