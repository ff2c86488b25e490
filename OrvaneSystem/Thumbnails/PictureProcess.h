#pragma once
#include "OrvaneSystem/Thumbnails/Thumbnail.h"

#include <chrono>
#include <filesystem>
#include <optional>

// Thumbnails of images other programs wrote are made in a process of their own, the screenshot
// reader started as `orvane-reader --picture <size> <file>` under its ceiling on memory: a decoder
// that a hostile file sends into gigabytes or into a loop takes down that process, never the
// application. Safe from any thread; each call starts its own process.
namespace orvane::PictureProcess {

// Far longer than any picture takes to decode.
inline constexpr std::chrono::milliseconds answerTime = std::chrono::seconds(30);

// The file's thumbnail, its longer side at most maxPixelSize, made by `program`; none when the
// program cannot be started, finds no picture, dies or takes longer than `time` (then it is killed).
std::optional<Thumbnail> make(const std::filesystem::path& program, const std::filesystem::path& file, int maxPixelSize,
                              std::chrono::milliseconds time = answerTime);

// The program's side: writes the file's thumbnail to `out` as make() reads it. The exit status: 0
// when written, 2 when the file holds no picture.
int serve(const std::filesystem::path& file, int maxPixelSize, int out);

} // namespace orvane::PictureProcess
