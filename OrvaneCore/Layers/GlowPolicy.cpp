/*
 * Sets how lit each card is from its age order. glows ranks the unpinned lanterns from newest to
 * oldest and has glow turn each rank into brightness and warmth; pinned ones take a fixed Glow.
 * The level functions depend only on their arguments and the policy's constants, so animation
 * needs no stored state.
 */
#include "OrvaneCore/Layers/GlowPolicy.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace orvane {

Glow GlowPolicy::glow(std::int64_t rank, bool breathes) {
    // The steps start from 0.9, not from the newest's 0.98: the newest stands apart.
    const double brightness =
        rank <= 0 ? newestBrightness
                  : std::max(0.9 - brightnessStep * static_cast<double>(rank), minimumBrightness);
    // Warmth mirrors brightness: 0 at newestBrightness, 1 at minimumBrightness.
    const double warmth = std::clamp((newestBrightness - brightness) / (newestBrightness - minimumBrightness), 0.0, 1.0);
    return Glow{brightness, warmth, breathes};
}

std::vector<Glow> GlowPolicy::glows(const std::vector<Lantern>& lanterns, std::int64_t capacity) {
    std::vector<const Lantern*> unpinned;
    for (const Lantern& lantern : lanterns)
        if (!lantern.isPinned()) unpinned.push_back(&lantern);
    // Lanterns with equal createdAt keep their input order, so their ranks don't swap between
    // calls.
    std::stable_sort(unpinned.begin(), unpinned.end(),
                     [](const Lantern* a, const Lantern* b) { return a->createdAt > b->createdAt; });
    std::unordered_map<LanternID, std::int64_t> ranks;
    for (std::size_t i = 0; i < unpinned.size(); ++i) ranks.emplace(unpinned[i]->id, static_cast<std::int64_t>(i));

    const auto count = static_cast<std::int64_t>(unpinned.size());
    std::vector<Glow> result;
    result.reserve(lanterns.size());
    for (const Lantern& lantern : lanterns) {
        const auto rank = ranks.find(lantern.id);
        if (rank == ranks.end()) { // pinned: no rank
            result.push_back(pinned);
            continue;
        }
        // Only the oldest unpinned lantern breathes, and only once capacity is reached: with
        // capacity 3, rank 2 of three breathes, but none of two.
        result.push_back(glow(rank->second, count >= capacity && rank->second == count - 1));
    }
    return result;
}

double GlowPolicy::breathLevel(double time, double phase) {
    // Shifts the sine from -1..1 to 0..1; the next line squeezes that into breathFloor..1.
    const double wave = std::sin(2 * std::numbers::pi * time / breathPeriod + phase) * 0.5 + 0.5;
    return wave * (1 - breathFloor) + breathFloor;
}

// Equals igniteBoost at time 0, then changes exponentially.
double GlowPolicy::igniteLevel(double time) { return std::exp(-igniteDecay * time) * igniteBoost; }

double GlowPolicy::pulseLevel(double time) { return std::exp(-pulseDecay * time) * pulseBoost; }

} // namespace orvane
