/*
 * Hashes a river group by starting from its period's hash and folding in the lantern count and
 * then the lanterns in order.
 */
#include "OrvaneCore/River/RiverGroup.h"

#include "OrvaneCore/Support/HashCombine.h"

std::size_t std::hash<orvane::RiverGroup::Period>::operator()(const orvane::RiverGroup::Period& period) const noexcept {
    using Kind = orvane::RiverGroup::Period::Kind;
    std::size_t seed = 0;
    orvane::hashCombine(seed, static_cast<int>(period.kind()));
    // Today and yesterday both hold the zero date, so the kind alone tells them apart.
    if (period.kind() == Kind::day || period.kind() == Kind::month) orvane::hashCombine(seed, period.start());
    return seed;
}

std::size_t std::hash<orvane::RiverGroup>::operator()(const orvane::RiverGroup& group) const noexcept {
    std::size_t seed = std::hash<orvane::RiverGroup::Period>{}(group.period);
    orvane::hashCombine(seed, group.lanterns.size());
    for (const auto& lantern : group.lanterns) orvane::hashCombine(seed, lantern);
    return seed;
}
