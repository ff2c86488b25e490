#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <vector>

namespace orvane {

// The ids of the lanterns, in their order.
inline std::vector<LanternID> idsOf(const std::vector<Lantern>& lanterns) {
    std::vector<LanternID> ids;
    for (const auto& lantern : lanterns) ids.push_back(lantern.id);
    return ids;
}

} // namespace orvane
