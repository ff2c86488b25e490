/*
 * Hashes a strip over the fields its equality compares, so equal strips hash alike.
 */
#include "OrvaneCore/Model/Strip.h"

#include "OrvaneCore/Support/HashCombine.h"

std::size_t std::hash<orvane::Strip>::operator()(const orvane::Strip& s) const noexcept {
    using orvane::hashCombine;
    std::size_t seed = 0;
    hashCombine(seed, s.id);
    hashCombine(seed, s.name);
    hashCombine(seed, s.position);
    // Marks how many rules follow, so an empty list still adds to the seed.
    hashCombine(seed, s.appRules.size());
    for (const auto& rule : s.appRules) hashCombine(seed, rule);
    hashCombine(seed, s.shareID.has_value());
    if (s.shareID) hashCombine(seed, *s.shareID);
    return seed;
}
