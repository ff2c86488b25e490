#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// One colour of a look: sRGB components from 0 to 1, alpha 1 being opaque. Values are kept as
// given, never clamped.
struct BrandColor {
    // The three colours of the default background, and the fallback of a palette text that does
    // not read.
    static const BrandColor defaultColor;       // #272B5C
    static const BrandColor defaultEndColor;    // #FFC882
    static const BrandColor defaultAccentColor; // #7A3E6E
    static const BrandColor white;

    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // A colour from RRGGBB or RRGGBBAA hexadecimal digits after one optional "#", blanks around
    // them allowed (line breaks are not blanks); anything else gives none.
    static std::optional<BrandColor> fromHex(std::string_view text);
    // "#RRGGBB" in upper case, with "AA" appended when the colour is not opaque.
    std::string hex() const;

    // The same hue and saturation at an HSL lightness; a colour of almost no saturation stays as
    // it is. The result is opaque.
    BrandColor withLightness(double lightness) const;
    // The HSL hue turned by a fraction of the circle, alpha kept; a grey stays grey.
    BrandColor shiftedHue(double fraction) const;

    friend bool operator==(const BrandColor&, const BrandColor&) = default;
};

// 8-bit components, for the tables of fixed colours.
constexpr BrandColor rgb(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0, 1}; }

inline constexpr BrandColor BrandColor::defaultColor = rgb(39, 43, 92);
inline constexpr BrandColor BrandColor::defaultEndColor = rgb(255, 200, 130);
inline constexpr BrandColor BrandColor::defaultAccentColor = rgb(122, 62, 110);
inline constexpr BrandColor BrandColor::white = rgb(255, 255, 255);

} // namespace orvane

template <> struct std::hash<orvane::BrandColor> {
    std::size_t operator()(const orvane::BrandColor& c) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, c.red);
        orvane::hashCombine(seed, c.green);
        orvane::hashCombine(seed, c.blue);
        orvane::hashCombine(seed, c.alpha);
        return seed;
    }
};
