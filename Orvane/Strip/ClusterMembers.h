#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <algorithm>
#include <vector>

namespace orvane {

// Whether a cluster of the strip (its lanterns' ids) takes in the lantern `id`.
inline bool holds(const std::vector<LanternID>& cluster, const LanternID& id) {
    return std::find(cluster.begin(), cluster.end(), id) != cluster.end();
}

} // namespace orvane
