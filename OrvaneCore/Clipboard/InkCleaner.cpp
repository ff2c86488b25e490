/*
 * Judges text and background colours by luminance, keeping, darkening or dropping them.
 */
#include "OrvaneCore/Clipboard/InkCleaner.h"

#include <algorithm>
#include <cmath>

namespace orvane::InkCleaner {
namespace {

// Undoes the sRGB transfer curve, since luminance weights apply to linear light.
double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Color scaled(const Color& c, double factor) { return {c.red * factor, c.green * factor, c.blue * factor, c.alpha}; }

} // namespace

double relativeLuminance(const Color& c) {
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

std::optional<Color> clean(const Color& color) {
    if (relativeLuminance(color) <= 0.3) return color;
    const double largest = std::max({color.red, color.green, color.blue});
    const double smallest = std::min({color.red, color.green, color.blue});
    // Saturation below a quarter counts as neutral: white has 0 and gives none.
    if (largest <= 0 || (largest - smallest) / largest < 0.25) return std::nullopt;
    // Steps counted in twentieths so the factors are exactly 1.0, 0.95, ... and never drift below 0.2.
    int twentieths = 20;
    while (twentieths > 4 && relativeLuminance(scaled(color, twentieths / 20.0)) > 0.18) --twentieths;
    // The curve is not linear, so the loop measures again at each step. Yellow (1, 1, 0) is still
    // about 0.199 at 0.5 and falls to about 0.158 at 0.45, giving (0.45, 0.45, 0).
    return scaled(color, twentieths / 20.0);
}

bool keepsBackground(const Color& color) { return color.alpha >= 0.05 && relativeLuminance(color) >= 0.5; }

} // namespace orvane::InkCleaner
