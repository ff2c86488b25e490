#pragma once
#include <QImage>

#include <filesystem>

namespace orvane::fixtures {

// Writes `upright` as a JPEG stored sideways, its pixels turned a quarter anticlockwise with EXIF
// orientation 6 (turn clockwise to show), as cameras write a portrait photo. `make` goes into the
// EXIF too, and a small preview of the upright picture when `preview` is set.
void writeSidewaysJpeg(const std::filesystem::path& file, const QImage& upright, const char* make = nullptr,
                       bool preview = false);

} // namespace orvane::fixtures
