#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Conversions between image pixels and screen points.
namespace orvane::PixelScale {

// How many pixels make one point for an image of this resolution: dpi ÷ 72 to the nearest half,
// only when that is above 1 (144 gives 2, 96 gives 1.5). None without a resolution, for one that
// is not finite, or for 72.5 dpi or less: those images are taken at one pixel a point.
std::optional<double> pixelsPerPoint(std::optional<double> dpi);

// A length in pixels as points; a scale of 0 or less counts as 0.0001.
double points(std::int64_t pixels, double scale);
// The same rounded to half points: "12" for a whole number, else "12.5".
std::string pointsText(std::int64_t pixels, double scale);

} // namespace orvane::PixelScale
