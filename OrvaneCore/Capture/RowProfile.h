#pragma once
#include <array>
#include <vector>

namespace orvane {

// A frame summarised along its scroll axis: one row per pixel row (or column), each
// row the frame's line scaled down to 64 gray samples of 0 to 255. Fewer, wider samples blur
// lines of text into one another: a terminal's numbered lines then match a line off as well as
// the true shift, and the step cannot be told.
inline constexpr int kProfileWidth = 64;
using ProfileRow = std::array<float, kProfileWidth>;
using RowProfile = std::vector<ProfileRow>;

} // namespace orvane
