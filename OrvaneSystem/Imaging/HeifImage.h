#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// HEIF and HEIC files, which Qt's image readers do not know, read through libheif.
namespace orvane::HeifImage {

// Whether the file's first bytes are of a HEIF container libheif can read, whatever its name.
bool isHeif(const std::filesystem::path& file);

// The primary image at full size with the file's rotation and mirroring applied, tagged with its
// colour space; none when the file cannot be read or decoded, or its picture is larger than the
// decoders make (its stated size, or a grid's that claims more than it states); then `problem`,
// when given, says why.
std::optional<QImage> decode(const std::filesystem::path& file, std::string* problem = nullptr);

// The primary image's size as stored, before its rotation; none when the file cannot be read.
std::optional<QSize> storedSize(const std::filesystem::path& file);

// The primary image's metadata blocks: each EXIF block as TIFF data (from its byte-order mark on)
// and each XMP packet. None when the file cannot be read.
struct Metadata {
    std::vector<std::string> exif;
    std::vector<std::string> xmp;
};
std::optional<Metadata> metadata(const std::filesystem::path& file);

// Writes the picture as a new HEIC file, upright (no rotation box), in its colour space, with at most
// one EXIF block (TIFF data) and one XMP packet and nothing else. False when libheif has no HEVC
// encoder or any step fails; then no file is left behind.
bool write(const QImage& picture, const std::filesystem::path& file, const std::string& exif, const std::string& xmp,
           int quality);

// The image as a HEIC file's bytes, HEVC through libheif's x265 encoder at a lossy quality of 0 to
// 100, tagged sRGB, with an alpha plane when the image has one; none when it cannot be encoded.
std::optional<QByteArray> encode(const QImage& image, int quality);

} // namespace orvane::HeifImage
