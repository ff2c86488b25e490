#pragma once
#include <optional>

namespace orvane {

// Colour rules for copied styled text, whose colours were often chosen for another background:
// dark ink stays, pale neutral ink is dropped so the default ink shows, pale saturated ink is darkened
// until it reads on white, and only light highlights are kept.
namespace InkCleaner {

// sRGB components, normally 0 to 1.
struct Color {
    double red = 0, green = 0, blue = 0, alpha = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// WCAG 2 relative luminance, 0 (black) to 1 (white); alpha is ignored.
double relativeLuminance(const Color& color);
// The text colour to use instead, or none when the default ink should show.
std::optional<Color> clean(const Color& color);
// Whether a background colour stays.
bool keepsBackground(const Color& color);

} // namespace InkCleaner
} // namespace orvane
