#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <unordered_set>

namespace orvane {

// The hub's record of the extras around the strip, changed in place by the parts that own each
// field. The smart titles and their queue are the hub's summary fields.
struct ExperienceState {
    // Lanterns the user took out of their cluster: the strip's grouping leaves them single.
    std::unordered_set<LanternID> apart;
};

} // namespace orvane
