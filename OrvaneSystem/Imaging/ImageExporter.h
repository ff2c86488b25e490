#pragma once
#include "OrvaneCore/Clipboard/ExportPlan.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace orvane {

// Re-encodes an image file by an export plan: PNG or JPEG at a quality, the longest edge capped,
// metadata kept or stripped. Only the first image of a file counts.
struct ImageExporter {
    // Replaces any file at the destination. Throws ImageExportError.
    static void exportImage(const std::filesystem::path& source, const ExportPlan& plan,
                            const std::filesystem::path& destination);
    // The stored pixel width and height, not turned by the orientation tag; none when unreadable.
    static std::optional<std::pair<double, double>> pixelSize(const std::filesystem::path& file);
};

} // namespace orvane
