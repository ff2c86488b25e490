#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace orvane {

// An inclusive rectangle of pixels: columns left…right, rows top…bottom counted down from the top.
// Both bounds count, so one pixel is 1 × 1.
struct RulerSpan {
    std::int64_t left = 0;
    std::int64_t right = 0;
    std::int64_t top = 0;
    std::int64_t bottom = 0;

    // The span between two pixels given in any order.
    static RulerSpan between(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
    }

    std::int64_t width() const { return right - left + 1; }
    std::int64_t height() const { return bottom - top + 1; }

    friend bool operator==(const RulerSpan&, const RulerSpan&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::RulerSpan> {
    std::size_t operator()(const orvane::RulerSpan& s) const noexcept {
        std::size_t seed = 0;
        for (std::int64_t v : {s.left, s.right, s.top, s.bottom}) orvane::hashCombine(seed, v);
        return seed;
    }
};
