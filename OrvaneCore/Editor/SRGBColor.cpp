/*
 * Reads, prints and compares sRGB colours. Both text forms go through byteComponents, so they
 * agree on rounding, while relativeLuminance, contrastRatio and oklch turn the stored channels
 * into linear light with srgbDecoded, without clamping them first. fromHex goes the other way,
 * from text through a checked number to three bytes.
 */
#include "OrvaneCore/Editor/SRGBColor.h"

#include "OrvaneCore/Editor/OKLCH.h"
#include "OrvaneCore/Support/AsciiDigit.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace orvane {
namespace {

// Six characters as an unsigned hexadecimal number, the way the standard integer parser reads
// them: a leading sign takes one of the six places, and minus only ever gives zero.
std::optional<std::uint32_t> hexNumber(std::string_view digits) {
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) return std::nullopt;
        // fromHex passes six characters, so the value stays within 24 bits and cannot overflow.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    if (negative && value != 0) return std::nullopt;
    return value;
}

int byteOf(double channel) {
    // The negated test also catches NaN, whose conversion to int would be undefined.
    if (!(channel >= 0)) return 0;
    return static_cast<int>(std::floor(std::min(channel, 1.0) * 255 + 0.5));
}

} // namespace

// Negative channels take the straight branch, so std::pow never sees a negative base.
double srgbDecoded(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double srgbEncoded(double v) {
    // NaN is tested first because std::clamp has no place for it in the order.
    v = std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

std::optional<SRGBColor> SRGBColor::fromHex(std::string_view text) {
    std::string digits = trimmingBlanks(text);
    if (!digits.empty() && digits.front() == '#') digits.erase(0, 1);
    // The short form doubles each digit: "1af" becomes "11aaff".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() != 6) return std::nullopt;
    const std::optional<std::uint32_t> value = hexNumber(digits);
    if (!value) return std::nullopt;
    // Each cast keeps the low eight bits, so 0x11AAFF splits into 0x11, 0xAA and 0xFF.
    return bytes(static_cast<std::uint8_t>(*value >> 16), static_cast<std::uint8_t>(*value >> 8),
                 static_cast<std::uint8_t>(*value));
}

std::array<int, 3> SRGBColor::byteComponents() const { return {byteOf(red), byteOf(green), byteOf(blue)}; }

std::string SRGBColor::hexString() const {
    const auto [r, g, b] = byteComponents();
    // Room for "#", six digits and the closing null; byteOf stays within 0 to 255, so two digits a
    // channel are enough.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
    return text;
}

std::string SRGBColor::rgbString() const {
    const auto [r, g, b] = byteComponents();
    return "rgb(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
}

double SRGBColor::relativeLuminance() const {
    return 0.2126 * srgbDecoded(red) + 0.7152 * srgbDecoded(green) + 0.0722 * srgbDecoded(blue);
}

double SRGBColor::contrastRatio(const SRGBColor& other) const {
    const double a = relativeLuminance(), b = other.relativeLuminance();
    // The 0.05 keeps the divisor above 0 for black: white against black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The published OKLab matrices, with their ten-digit coefficients.
OKLCH SRGBColor::oklch() const {
    const double r = srgbDecoded(red), g = srgbDecoded(green), b = srgbDecoded(blue);
    // std::cbrt also takes negative sums, which unclamped channels can give; std::pow with 1.0 / 3
    // would return NaN for them.
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double L = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    const double A = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double B = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    OKLCH out{L, std::sqrt(A * A + B * B), std::atan2(B, A) * 180 / std::numbers::pi};
    // std::atan2 gives angles from -180 to 180 degrees, so -30 becomes 330.
    if (out.hue < 0) out.hue += 360;
    if (out.chroma < 0.0005) out.hue = 0; // greys have no hue
    return out;
}

} // namespace orvane
