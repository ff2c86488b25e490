#pragma once
#include <filesystem>
#include <optional>

namespace orvane {

// The horizontal resolution an image file states, in dots per inch: a PNG's physical pixel size,
// else the EXIF resolution, else a JPEG's JFIF density. None when the file states none (a decoded
// image's own resolution cannot tell "none" from the toolkit's default).
std::optional<double> horizontalResolution(const std::filesystem::path& file);

} // namespace orvane
