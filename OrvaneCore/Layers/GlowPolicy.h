#pragma once
#include "OrvaneCore/Layers/Glow.h"
#include "OrvaneCore/Model/Lantern.h"

#include <cstdint>
#include <vector>

namespace orvane {

// How each lantern of a strip is lit: the newest burns brightest and whitest, older ones dim and
// turn amber, pinned ones keep a steady light, and the next to go out on a full strip breathes.
// Also the light envelopes the card animations sample. Pure; any thread.
struct GlowPolicy {
    static constexpr double newestBrightness = 0.98;
    static constexpr double pinnedBrightness = 0.95;
    static constexpr double brightnessStep = 0.12;
    static constexpr double minimumBrightness = 0.32;
    static constexpr double breathPeriod = 1.7;
    static constexpr double igniteBoost = 0.5;
    static constexpr double igniteDecay = 2.8;
    static constexpr double pulseBoost = 0.25;
    static constexpr double pulseDecay = 6;
    static constexpr double breathFloor = 0.45;
    static constexpr Glow pinned{pinnedBrightness, 0, false};

    // The light of an age rank (0 = newest).
    static Glow glow(std::int64_t rank, bool breathes);
    // One glow per lantern, in the input's order. Only unpinned lanterns take ranks, newest first
    // (ties keep their input order); the oldest of them breathes while they fill `capacity`.
    static std::vector<Glow> glows(const std::vector<Lantern>& lanterns, std::int64_t capacity);

    // A sine between 0.45 and 1 with a period of 1.7 s, shifted by `phase` radians.
    static double breathLevel(double time, double phase);
    // The extra light of a lantern just lit, `time` seconds after it was.
    static double igniteLevel(double time);
    // The short flare of a lantern just copied.
    static double pulseLevel(double time);
};

} // namespace orvane
