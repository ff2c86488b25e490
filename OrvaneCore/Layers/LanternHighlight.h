#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <optional>
#include <unordered_set>

namespace orvane {

// How a search colours a lantern card.
enum class LanternHighlight {
    none,  // no search runs
    match, // the card shows the selection ring
    miss,  // the card is dimmed
};

// `none` while no search runs (no matches at all); otherwise whether the search matched the lantern.
inline LanternHighlight lanternHighlight(const LanternID& id, const std::optional<std::unordered_set<LanternID>>& matches) {
    if (!matches) return LanternHighlight::none;
    return matches->contains(id) ? LanternHighlight::match : LanternHighlight::miss;
}

} // namespace orvane
