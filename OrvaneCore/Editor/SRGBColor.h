#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <cmath>
#include <functional>

namespace orvane {

// One colour in the sRGB space with its encoded (gamma-compressed) channels, nominally 0 to 1;
// values are stored unclamped.
struct SRGBColor {
    double red = 0;
    double green = 0;
    double blue = 0;

    static constexpr SRGBColor black() { return {0, 0, 0}; }
    static constexpr SRGBColor white() { return {1, 1, 1}; }

    // The WCAG 2 relative luminance.
    double relativeLuminance() const {
        auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
    }

    friend bool operator==(const SRGBColor&, const SRGBColor&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::SRGBColor> {
    std::size_t operator()(const orvane::SRGBColor& c) const noexcept {
        std::size_t seed = 0; // std::hash<double> already hashes 0 and -0 alike
        orvane::hashCombine(seed, c.red);
        orvane::hashCombine(seed, c.green);
        orvane::hashCombine(seed, c.blue);
        return seed;
    }
};
