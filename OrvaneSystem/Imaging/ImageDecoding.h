#pragma once
#include <QImage>
#include <QSize>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

// The first image of a file (a HEIF file's primary image), made from the full image (never an
// embedded preview) with the file's orientation applied, its longer side at most maxPixelSize and
// never enlarged, as 8-bit RGBA sRGB with premultiplied alpha. None when the file is not a readable
// image; then `problem`, when given, says why in the decoder's words.
std::optional<QImage> decodeScaledImage(const std::filesystem::path& file, int maxPixelSize,
                                        std::string* problem = nullptr);

// The same at its full size.
std::optional<QImage> decodeFullImage(const std::filesystem::path& file);

// Lets the decoders make images of up to that many pixels at four bytes each: Qt refuses any over
// its allocation limit (256 MB unless raised, a 9000 x 9000 picture) to guard against a small file
// that claims a huge size. For a caller that has checked the size it reads; the limit is
// process-wide and only ever raised.
void allowDecoding(std::int64_t pixels);

// The first image as stored, its orientation not applied, at full size. None when the file is not
// a readable image.
std::optional<QImage> decodeStoredImage(const std::filesystem::path& file);

// The pixel width and height of the file's first image as stored, before its orientation is
// applied. None when the file is not an image or does not say.
std::optional<QSize> storedPixelSize(const std::filesystem::path& file);

// Scale factor that fits a size into maxPixelSize on its longer side without enlarging it.
double fittingScale(QSize size, int maxPixelSize);

} // namespace orvane
