/*
 * Computes the hashes of a change and of the update that carries it. An update feeds in its change
 * first, then both lantern lists and the strip, so the cost grows with the snapshot.
 */
#include "OrvaneCore/Model/StripChange.h"
#include "OrvaneCore/Model/StripUpdate.h"

#include "OrvaneCore/Support/HashCombine.h"

namespace orvane {
namespace {

void combineIDs(std::size_t& seed, const std::vector<LanternID>& ids) {
    hashCombine(seed, ids.size());
    for (const auto& id : ids) hashCombine(seed, id);
}

std::size_t hashOfChange(const StripChange& change) {
    std::size_t seed = 0;
    // An Updated and a PutBack with the same ids feed in the same data after this, so only the
    // ordinal tells them apart.
    hashCombine(seed, change.ordinal());
    std::visit(
        [&](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            // A case without a branch is hashed by its ordinal alone, which suits the empty ones;
            // a new case with fields needs a branch for them to count.
            if constexpr (std::is_same_v<C, StripChange::Lit>) {
                hashCombine(seed, c.id);
                hashCombine(seed, c.origin);
            } else if constexpr (std::is_same_v<C, StripChange::Extinguished>) {
                combineIDs(seed, c.ids);
                hashCombine(seed, static_cast<int>(c.reason));
            } else if constexpr (std::is_same_v<C, StripChange::Updated> || std::is_same_v<C, StripChange::PutBack>) {
                combineIDs(seed, c.ids);
            } else if constexpr (std::is_same_v<C, StripChange::Replaced>) {
                hashCombine(seed, c.oldID);
                hashCombine(seed, c.newID);
            } else if constexpr (std::is_same_v<C, StripChange::Restored>) {
                hashCombine(seed, c.id);
            }
        },
        change.value);
    return seed;
}

std::size_t hashOfUpdate(const StripUpdate& update) {
    std::size_t seed = 0;
    hashCombine(seed, update.change);
    hashCombine(seed, update.lanterns.size());
    for (const auto& l : update.lanterns) hashCombine(seed, l);
    // The two counts mark where one list ends: a lantern moved from the strip's end to the
    // basket's start changes both.
    hashCombine(seed, update.basket.size());
    for (const auto& l : update.basket) hashCombine(seed, l);
    hashCombine(seed, update.stripID);
    return seed;
}

} // namespace
} // namespace orvane

std::size_t std::hash<orvane::StripChange>::operator()(const orvane::StripChange& change) const noexcept {
    return orvane::hashOfChange(change);
}

std::size_t std::hash<orvane::StripUpdate>::operator()(const orvane::StripUpdate& update) const noexcept {
    return orvane::hashOfUpdate(update);
}
