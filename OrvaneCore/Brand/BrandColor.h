#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// One colour of a look: sRGB components from 0 to 1, alpha 1 being opaque. Values are kept as
// given, never clamped.
struct BrandColor {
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

} // namespace orvane
