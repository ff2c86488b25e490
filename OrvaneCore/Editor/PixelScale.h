#pragma once
#include <optional>

// Conversions between image pixels and screen points.
namespace orvane::PixelScale {

// How many pixels make one point for an image of this resolution: dpi ÷ 72 to the nearest half,
// only when that is above 1 (144 gives 2, 100 gives 1.5). None without a resolution, for one that
// is not finite, or for 72.5 dpi or less: those images are taken at one pixel a point.
std::optional<double> pixelsPerPoint(std::optional<double> dpi);

} // namespace orvane::PixelScale
