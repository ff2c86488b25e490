#pragma once
#include "OrvaneCore/Support/HashCombine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orvane {

// A picture reduced to gray levels (0 black, 255 white), row by row from the top row, each row
// from its first column. A grid that exists always holds width × height values.
class LuminanceGrid {
public:
    static std::optional<LuminanceGrid> make(int width, int height, std::vector<std::uint8_t> values);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& values() const { return values_; }
    std::uint8_t value(int x, int y) const { return values_[std::size_t(x + y * width_)]; }

    friend bool operator==(const LuminanceGrid&, const LuminanceGrid&) = default;

private:
    LuminanceGrid(int width, int height, std::vector<std::uint8_t> values)
        : width_(width), height_(height), values_(std::move(values)) {}

    int width_;
    int height_;
    std::vector<std::uint8_t> values_;
};

} // namespace orvane

template <> struct std::hash<orvane::LuminanceGrid> {
    std::size_t operator()(const orvane::LuminanceGrid& grid) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, grid.width());
        orvane::hashCombine(seed, grid.height());
        for (auto value : grid.values()) orvane::hashCombine(seed, value);
        return seed;
    }
};
