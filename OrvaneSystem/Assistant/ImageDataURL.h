#pragma once
#include <filesystem>
#include <optional>
#include <string>

class QImage;

namespace orvane {

// An image as the OpenAI-compatible chat API carries it: a data URL of its pixels alone, decoded
// with their orientation applied and fitted into 2048 pixels, a JPEG photo as JPEG and any other
// image as PNG; none of the file's metadata goes along. None when the file is no image that can be
// read.
std::optional<std::string> imageDataURL(const std::filesystem::path& file);

// A picture made in memory, as PNG.
std::string pngDataURL(const QImage& image);

} // namespace orvane
