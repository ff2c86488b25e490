#pragma once
#include "OrvaneCore/Editor/SRGBColor.h"

#include <string>

namespace orvane {

// A colour in the polar form of the OKLab space: lightness 0…1 inside the sRGB gamut, chroma 0 and
// up, hue in degrees.
struct OKLCH {
    double lightness = 0;
    double chroma = 0;
    double hue = 0;

    // Back to sRGB, each channel clipped into the gamut (no chroma is given up to stay inside).
    SRGBColor srgb() const;
    // "oklch(62.8% 0.258 29.2)"; only the lightness is clamped (to 0…100 %).
    std::string cssText() const;

    friend bool operator==(const OKLCH&, const OKLCH&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::OKLCH> {
    std::size_t operator()(const orvane::OKLCH& c) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, c.lightness);
        orvane::hashCombine(seed, c.chroma);
        orvane::hashCombine(seed, c.hue);
        return seed;
    }
};
