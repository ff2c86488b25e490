/*
 * Reads and writes colours as hexadecimal text and derives new colours by way of HSL. Text holds 8
 * bits per component, so a colour that goes through `hex` and `fromHex` can come back slightly
 * changed.
 */
#include "OrvaneCore/Brand/BrandColor.h"

#include "OrvaneCore/Brand/Hsl.h"
#include "OrvaneCore/Support/AsciiDigit.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvane {
namespace {

// 0 at or below 0, else the nearest byte (halves away from zero) of the component capped at 1.
int byteOf(double component) {
    // The negated test also sends NaN to 0, which `lround` could not convert.
    if (!(component > 0)) return 0;
    return static_cast<int>(std::lround(255 * std::min(component, 1.0)));
}

} // namespace

std::optional<BrandColor> BrandColor::fromHex(std::string_view text) {
    std::string digits = trimmingBlanks(text);
    if (!digits.empty() && digits.front() == '#') digits.erase(0, 1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // The last entry is the alpha that six digits leave untouched.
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
    // Tested before rounding: an alpha of 0.999 still appends "FF".
    if (alpha < 1) {
        std::snprintf(text, sizeof text, "%02X", byteOf(alpha));
        out += text;
    }
    return out;
}

BrandColor BrandColor::withLightness(double lightness) const {
    const Hsl hsl = rgbToHSL(red, green, blue);
    // Near grey the hue means little, and a new lightness could bring out a chance tint. This path
    // keeps the alpha as well.
    if (hsl.saturation < 0.05) return *this;
    return hslColor(hsl.hue, hsl.saturation, lightness, 1);
}

BrandColor BrandColor::shiftedHue(double fraction) const {
    const Hsl hsl = rgbToHSL(red, green, blue);
    // A grey has no hue to turn, so it is rebuilt from its lightness alone, capped to 0 to 1.
    if (hsl.saturation <= 0) {
        const double grey = hsl.lightness > 0 ? std::min(hsl.lightness, 1.0) : 0;
        return {grey, grey, grey, alpha};
    }
    return hslColor(hsl.hue + fraction, hsl.saturation, hsl.lightness, alpha);
}

} // namespace orvane
