#include "OrvaneCore/Editor/PixelScale.h"

#include <cmath>

namespace orvane::PixelScale {

std::optional<double> pixelsPerPoint(std::optional<double> dpi) {
    if (!dpi || !std::isfinite(*dpi) || *dpi <= 72.5) return std::nullopt;
    const double scale = std::round(*dpi / 72 * 2) / 2;
    if (scale <= 1) return std::nullopt;
    return scale;
}

} // namespace orvane::PixelScale
