#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <cstdint>
#include <vector>

namespace orvane {

// A compact description of an image that tells near-identical images from different ones.
struct ImageFingerprint {
    std::int64_t pixelWidth = 0;
    std::int64_t pixelHeight = 0;
    std::vector<std::uint8_t> samples;

    // Same pixel size and no pair of samples more than 6 apart, over the shorter sample list.
    bool matches(const ImageFingerprint& other) const;

    friend bool operator==(const ImageFingerprint&, const ImageFingerprint&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::ImageFingerprint> {
    std::size_t operator()(const orvane::ImageFingerprint& f) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, f.pixelWidth);
        orvane::hashCombine(seed, f.pixelHeight);
        for (auto s : f.samples) orvane::hashCombine(seed, s);
        return seed;
    }
};
