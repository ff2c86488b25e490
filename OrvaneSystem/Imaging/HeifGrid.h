#pragma once
#include <QSize>

#include <filesystem>
#include <optional>

// A HEIF picture stored as a grid of tiles says the size it assembles in the grid's own header,
// apart from the size the file states for the picture; libheif allocates the first before it
// looks at the second. This reads that header from the file's boxes.
namespace orvane::HeifGrid {

// The output size in the header of the primary item when that item is a grid; none when it is
// not a grid or its boxes cannot be read.
std::optional<QSize> primaryGridSize(const std::filesystem::path& file);

} // namespace orvane::HeifGrid
