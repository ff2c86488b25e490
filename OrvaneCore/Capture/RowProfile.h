#pragma once
#include <array>
#include <vector>

namespace orvane {

// A frame summarised along its scroll axis: one row per pixel row (or column), each
// row the frame's line scaled down to 16 gray samples of 0 to 255.
inline constexpr int kProfileWidth = 16;
using ProfileRow = std::array<float, kProfileWidth>;
using RowProfile = std::vector<ProfileRow>;

} // namespace orvane
