#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <unordered_set>
#include <vector>

namespace orvane {

// Which neighbouring lanterns hang as one stacked cluster: captures of a quick burst from the same
// app. Pure; the hub asks it each time it redraws the strip.
struct ClusterPolicy {
    // The longest time, in seconds, from one member's capture to the next member's.
    static constexpr double maxGap = 90;
    // The most lanterns in one cluster; the next one starts a new run.
    static constexpr int maxMembers = 9;

    // Runs of at least two neighbours in the given order, as ids in that order. Pinned lanterns,
    // files, shelved or synced captures and the lanterns in `apart` cut runs and join none.
    static std::vector<std::vector<LanternID>> clusters(const std::vector<Lantern>& lanterns,
                                                        const std::unordered_set<LanternID>& apart);
};

} // namespace orvane
