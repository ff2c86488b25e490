#pragma once
#include "OrvaneCore/Capture/LuminanceGrid.h"
#include "OrvaneCore/Support/Rect.h"

#include <filesystem>
#include <optional>
#include <vector>

// Where a screenshot changed since the one before it, from small gray samples of both.
namespace orvane::ChangeSampler {

constexpr int changeThreshold = 24;
constexpr int mostRegions = 3;

// At most three regions (normalised, origin top-left, y downward) where the later screenshot
// differs from the earlier, compared at `width` samples a row. Empty when the files cannot be
// compared: unreadable, or their stored pixel sizes differ or are empty.
std::vector<Rect> changes(const std::filesystem::path& earlier, const std::filesystem::path& later, int width);

// The file's first image, upright, drawn over white into width × height gray levels, the top row
// first. None when the file cannot be read.
std::optional<LuminanceGrid> sample(const std::filesystem::path& file, int width, int height);

} // namespace orvane::ChangeSampler
