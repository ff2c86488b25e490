#pragma once
#include "OrvaneCore/Clipboard/ExportPlan.h"

#include <QImage>

#include <filesystem>
#include <optional>
#include <utility>

namespace orvane {

// Re-encodes an image file by an export plan: PNG or JPEG at a quality, the longest edge capped,
// metadata kept or stripped. Only the first image of a file counts. Any thread.
//
// Copies are always written upright and without an orientation entry: a PNG reader honours no
// EXIF orientation, and a copy stripped of its metadata loses it, so pixels written as stored
// would be shown turned.
struct ImageExporter {
    // Replaces any file at the destination. Throws ImageExportError.
    static void exportImage(const std::filesystem::path& source, const ExportPlan& plan,
                            const std::filesystem::path& destination);
    // The stored pixel width and height, not turned by the orientation tag; none when unreadable.
    static std::optional<std::pair<double, double>> pixelSize(const std::filesystem::path& file);

    // The upright first image of the source at the plan's size; none when it is no readable image.
    static std::optional<QImage> uprightImage(const std::filesystem::path& source, const ExportPlan& plan);
    // Writes pixels made from the source by uprightImage (and perhaps changed since) as the plan
    // says, with what the plan carries of the source's metadata. Throws ImageExportError.
    static void write(QImage image, const ExportPlan& plan, const std::filesystem::path& source,
                      const std::filesystem::path& destination);
    // The pixels alone, stating one pixel a point: decoders keep a file's text chunks and comments
    // with the image, and encoders would write them back out.
    static QImage bare(const QImage& image);
    // The upright first image of the source at full size as PNG bytes, for a clipboard's
    // "image/png": HEIF and camera files decode here too, which Qt's own readers cannot all do.
    // None when it is no readable image.
    static std::optional<QByteArray> pngData(const std::filesystem::path& source);
};

} // namespace orvane
