/*
 * Converts colours between RGB and hue, saturation and lightness. The way back derives two bounds,
 * p and q, from saturation and lightness, then reads red, green and blue off one curve at hues a
 * third of the circle apart.
 */
#include "OrvaneCore/Brand/Hsl.h"

#include <algorithm>
#include <cmath>

namespace orvane {

Hsl rgbToHSL(double red, double green, double blue) {
    const double high = std::max({red, green, blue});
    const double low = std::min({red, green, blue});
    Hsl hsl;
    hsl.lightness = (high + low) / 2;
    // Greys leave here, before the divisions by a range of 0.
    if (high == low) return hsl;
    const double range = high - low;
    hsl.saturation = hsl.lightness > 0.5 ? range / (2 - high - low) : range / (high + low);
    double hue = 0;
    // Hue is counted in sixths here; adding 6 keeps it from going negative: (1, 0, 0.5) gives −0.5
    // + 6 = 5.5, then 0.917.
    if (high == red) hue = (green - blue) / range + (green < blue ? 6 : 0);
    else if (high == green) hue = (blue - red) / range + 2;
    else hue = (red - green) / range + 4;
    hsl.hue = hue / 6;
    return hsl;
}

double hueToChannel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

BrandColor hslColor(double hue, double saturation, double lightness, double alpha) {
    saturation = std::min(saturation, 1.0);
    lightness = std::clamp(lightness, 0.0, 1.0);
    // Written as a negation so that NaN also lands here.
    if (!(saturation > 0)) return {lightness, lightness, lightness, alpha};
    const double q = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    // −0.25 becomes 0.75. The offsets of a third then stay within one turn, which is all
    // hueToChannel wraps.
    hue -= std::floor(hue);
    return {hueToChannel(p, q, hue + 1.0 / 3), hueToChannel(p, q, hue), hueToChannel(p, q, hue - 1.0 / 3), alpha};
}

} // namespace orvane
