#pragma once
#include <QImage>

#include <filesystem>
#include <set>
#include <string>

namespace orvane::fixtures {

// Writes `picture` as a HEIC photo the way a phone stores one: HEVC through libheif, with an EXIF
// block naming the camera (Apple, iPhone 15 Pro, its lens), where it was taken (48°8′ N, 11°34′ E,
// 520 m) and when, and an XMP packet with the position and the creating software again.
void writeHeicPhoto(const std::filesystem::path& file, const QImage& picture);

// The tag names exiftool, a reader of another make than ours, finds in a file (all groups).
std::set<std::string> exiftoolTags(const std::filesystem::path& file);

} // namespace orvane::fixtures
