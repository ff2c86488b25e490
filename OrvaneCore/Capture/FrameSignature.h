#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvane {

// The fingerprint of one frame of a watched screen region: the frame drawn as a small gray square
// (32 × 32 for the watch session), row by row. Pure and stateless, so any thread may compare two.
struct FrameSignature {
    std::vector<std::uint8_t> values;

    // The share of cells whose gray levels differ from `older` by more than `threshold`. A
    // signature without values, or one whose size differs from the older one's, counts as
    // wholly changed.
    double changedFraction(const FrameSignature& older, std::uint8_t threshold) const;

    friend bool operator==(const FrameSignature&, const FrameSignature&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::FrameSignature> {
    std::size_t operator()(const orvane::FrameSignature& signature) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, signature.values.size());
        for (auto value : signature.values) orvane::hashCombine(seed, value);
        return seed;
    }
};
