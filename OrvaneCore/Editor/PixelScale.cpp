/*
 * Derives an image's scale from its resolution and expresses pixel lengths in points at such a
 * scale.
 */
#include "OrvaneCore/Editor/PixelScale.h"

#include "OrvaneCore/Support/FixedPointText.h"

#include <algorithm>
#include <cmath>

namespace orvane::PixelScale {

std::optional<double> pixelsPerPoint(std::optional<double> dpi) {
    if (!dpi || !std::isfinite(*dpi) || *dpi <= 72.5) return std::nullopt;
    const double scale = std::round(*dpi / 72 * 2) / 2;
    // The first test lets 80 dpi through, but 80 / 72 * 2 is 2.22, which rounds to 2 and halves to
    // 1, so it ends here.
    if (scale <= 1) return std::nullopt;
    return scale;
}

double points(std::int64_t pixels, double scale) { return static_cast<double>(pixels) / std::max(scale, 0.0001); }

std::string pointsText(std::int64_t pixels, double scale) {
    const double halves = std::round(2 * points(pixels, scale)) / 2;
    if (halves == std::round(halves)) return fixedPointText(halves, 0);
    return fixedPointText(halves, 1);
}

} // namespace orvane::PixelScale
