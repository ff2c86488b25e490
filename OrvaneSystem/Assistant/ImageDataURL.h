#pragma once
#include <filesystem>
#include <optional>
#include <string>

class QImage;

namespace orvane {

// An image as the OpenAI-compatible chat API carries it: a data URL. A PNG, JPEG or WebP file of
// at most 20 MB goes as it is; any other image (HEIC, TIFF, a larger file) is decoded with its
// orientation applied, fitted into 2048 pixels and sent as PNG. None when the file is no image
// that can be read.
std::optional<std::string> imageDataURL(const std::filesystem::path& file);

// A picture made in memory, as PNG.
std::string pngDataURL(const QImage& image);

} // namespace orvane
