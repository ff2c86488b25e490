/*
 * Converts a lightness, chroma and hue to sRGB channels or to CSS text. The way to sRGB undoes
 * SRGBColor::oklch step by step, and srgbEncoded clips each channel at the end.
 */
#include "OrvaneCore/Editor/OKLCH.h"

#include "OrvaneCore/Support/FixedPointText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane {

// The published inverse OKLab matrices, with their ten-digit coefficients.
SRGBColor OKLCH::srgb() const {
    const double radians = hue * std::numbers::pi / 180;
    const double A = chroma * std::cos(radians), B = chroma * std::sin(radians);
    // Cubing undoes the cube root taken in SRGBColor::oklch; with the whole exponent 3, std::pow
    // also accepts the negative sums that strongly saturated input can give.
    const double l = std::pow(lightness + 0.3963377774 * A + 0.2158037573 * B, 3);
    const double m = std::pow(lightness - 0.1055613458 * A - 0.0638541728 * B, 3);
    const double s = std::pow(lightness - 0.0894841775 * A - 1.2914855480 * B, 3);
    return {srgbEncoded(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
            srgbEncoded(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
            srgbEncoded(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)};
}

std::string OKLCH::cssText() const {
    return "oklch(" + fixedPointText(std::clamp(lightness * 100, 0.0, 100.0), 1) + "% " + fixedPointText(chroma, 3) +
           " " + fixedPointText(hue, 1) + ")";
}

} // namespace orvane
