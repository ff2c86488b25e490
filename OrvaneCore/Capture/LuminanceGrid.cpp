/*
 * Checks the dimensions before building a grid; the product is taken in size_t, so it cannot
 * overflow int.
 */
#include "OrvaneCore/Capture/LuminanceGrid.h"

namespace orvane {

std::optional<LuminanceGrid> LuminanceGrid::make(int width, int height, std::vector<std::uint8_t> values) {
    if (width <= 0 || height <= 0 || values.size() != std::size_t(width) * std::size_t(height)) return std::nullopt;
    return LuminanceGrid(width, height, std::move(values));
}

} // namespace orvane
