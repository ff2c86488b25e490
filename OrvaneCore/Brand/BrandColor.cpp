#include "OrvaneCore/Brand/BrandColor.h"

#include "OrvaneCore/Support/AsciiDigit.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvane {
namespace {

struct Hsl {
    double hue = 0; // a fraction of the circle, 0 up to 1
    double saturation = 0;
    double lightness = 0;
};

Hsl hslOf(const BrandColor& c) {
    const double high = std::max({c.red, c.green, c.blue});
    const double low = std::min({c.red, c.green, c.blue});
    Hsl hsl;
    hsl.lightness = (high + low) / 2;
    const double range = high - low;
    if (range == 0) return hsl;
    hsl.saturation = hsl.lightness > 0.5 ? range / (2 - high - low) : range / (high + low);
    double hue = 0;
    if (high == c.red) hue = (c.green - c.blue) / range + (c.green < c.blue ? 6 : 0);
    else if (high == c.green) hue = (c.blue - c.red) / range + 2;
    else hue = (c.red - c.green) / range + 4;
    hsl.hue = hue / 6;
    return hsl;
}

double channel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

BrandColor colorOf(const Hsl& hsl, double alpha) {
    if (hsl.saturation == 0) return {hsl.lightness, hsl.lightness, hsl.lightness, alpha};
    const double q = hsl.lightness < 0.5 ? hsl.lightness * (1 + hsl.saturation)
                                         : hsl.lightness + hsl.saturation - hsl.lightness * hsl.saturation;
    const double p = 2 * hsl.lightness - q;
    return {channel(p, q, hsl.hue + 1.0 / 3), channel(p, q, hsl.hue), channel(p, q, hsl.hue - 1.0 / 3), alpha};
}

int byteOf(double component) {
    if (component <= 0) return 0;
    return static_cast<int>(std::lround(255 * std::min(component, 1.0)));
}

} // namespace

std::optional<BrandColor> BrandColor::fromHex(std::string_view text) {
    std::string digits = trimmingBlanks(text);
    if (!digits.empty() && digits.front() == '#') digits.erase(0, 1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    double parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = hexDigitValue(digits[i]), low = hexDigitValue(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        parts[i / 2] = (high * 16 + low) / 255.0;
    }
    return BrandColor{parts[0], parts[1], parts[2], parts[3]};
}

std::string BrandColor::hex() const {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byteOf(red), byteOf(green), byteOf(blue));
    std::string out = text;
    if (alpha < 1) {
        std::snprintf(text, sizeof text, "%02X", byteOf(alpha));
        out += text;
    }
    return out;
}

BrandColor BrandColor::withLightness(double lightness) const {
    Hsl hsl = hslOf(*this);
    if (hsl.saturation < 0.05) return *this;
    hsl.saturation = std::min(hsl.saturation, 1.0);
    hsl.lightness = std::clamp(lightness, 0.0, 1.0);
    return colorOf(hsl, 1);
}

BrandColor BrandColor::shiftedHue(double fraction) const {
    Hsl hsl = hslOf(*this);
    if (hsl.saturation <= 0) {
        const double grey = hsl.lightness > 0 ? std::min(hsl.lightness, 1.0) : 0;
        return {grey, grey, grey, alpha};
    }
    hsl.saturation = std::min(hsl.saturation, 1.0);
    hsl.lightness = std::clamp(hsl.lightness, 0.0, 1.0);
    hsl.hue = hsl.hue + fraction - std::floor(hsl.hue + fraction);
    return colorOf(hsl, alpha);
}

} // namespace orvane
