#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <filesystem>
#include <optional>

// HEIF and HEIC files, which Qt's image readers do not know, read through libheif.
namespace orvane::HeifImage {

// Whether the file's first bytes are of a HEIF container libheif can read, whatever its name.
bool isHeif(const std::filesystem::path& file);

// The primary image at full size with the file's rotation and mirroring applied, tagged with its
// colour space; none when the file cannot be read or decoded.
std::optional<QImage> decode(const std::filesystem::path& file);

// The primary image's size as stored, before its rotation; none when the file cannot be read.
std::optional<QSize> storedSize(const std::filesystem::path& file);

// The image as a HEIC file's bytes, HEVC through libheif's x265 encoder at a lossy quality of 0 to
// 100, tagged sRGB, with an alpha plane when the image has one; none when it cannot be encoded.
std::optional<QByteArray> encode(const QImage& image, int quality);

} // namespace orvane::HeifImage
