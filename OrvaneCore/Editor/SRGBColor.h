#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

struct OKLCH;

// One colour in the sRGB space with its encoded (gamma-compressed) channels, nominally 0 to 1;
// values are stored unclamped, and each operation clamps only where it says so.
struct SRGBColor {
    double red = 0;
    double green = 0;
    double blue = 0;

    static constexpr SRGBColor black() { return {0, 0, 0}; }
    static constexpr SRGBColor white() { return {1, 1, 1}; }

    static constexpr SRGBColor bytes(std::uint8_t red8, std::uint8_t green8, std::uint8_t blue8) {
        return {red8 / 255.0, green8 / 255.0, blue8 / 255.0};
    }
    // "#abc", "aabbcc" or "#AABBCC", blanks around it allowed (line breaks are not blanks); none
    // for anything else.
    static std::optional<SRGBColor> fromHex(std::string_view text);

    // Each channel as a byte: 0 below 0 or for a channel that is no number, else min(c, 1) × 255
    // with halves rounded up.
    std::array<int, 3> byteComponents() const;
    std::string hexString() const; // "#FF8000"
    std::string rgbString() const; // "rgb(255, 128, 0)"

    // 0.2126 R + 0.7152 G + 0.0722 B of the encoded channels: what the pixel ruler compares.
    double luma() const { return 0.2126 * red + 0.7152 * green + 0.0722 * blue; }
    // The WCAG 2 relative luminance.
    double relativeLuminance() const;
    // The WCAG 2 contrast ratio, 1 to 21, whichever colour is lighter.
    double contrastRatio(const SRGBColor& other) const;
    OKLCH oklch() const;

    friend bool operator==(const SRGBColor&, const SRGBColor&) = default;
};

// sRGB's transfer functions: an encoded channel to linear light (not clamped), and linear light
// back (clamped to 0…1 first; a value that is no number gives 0).
double srgbDecoded(double channel);
double srgbEncoded(double linear);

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
