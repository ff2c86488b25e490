#pragma once
#include <QImage>

#include <filesystem>
#include <vector>

// The combine tool's exports of its source images, each one as it is (no layout, spacing or
// background): a PDF page per image, an animated GIF frame per image. Any thread.
namespace orvane {

// One page per readable file, in order, each the size of its image at 72 points per inch;
// unreadable files are skipped. The pages written; with none, no file is written. Throws
// ImageWriteError, leaving whatever was at `destination` as it was.
int writePDF(const std::vector<std::filesystem::path>& files, const std::filesystem::path& destination);

// One frame per image, in order, each at its own size and reduced to its own palette, shown for
// `delaySeconds`, looping for ever. The frames written; with none, no file is written. Throws
// ImageWriteError, leaving whatever was at `destination` as it was.
int writeGIF(const std::vector<QImage>& images, const std::filesystem::path& destination, double delaySeconds);

} // namespace orvane
