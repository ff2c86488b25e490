#pragma once
#include "OrvaneSystem/Imaging/ImageFileType.h"
#include "OrvaneSystem/Imaging/ImageWriteError.h"

#include <QImage>

#include <filesystem>
#include <optional>
#include <string>

// Reading and writing image files, for every feature that reads a capture or saves an image it
// made. Stateless; any thread.
namespace orvane {

// The file's first image upright (its orientation applied, full or bounded alike), as 8-bit RGBA
// sRGB with premultiplied alpha. Bounded, it is made from the full image with its longer side at
// most maxPixelSize, never enlarged; `full` ignores the bound. None when the file cannot be read.
std::optional<QImage> loadImage(const std::filesystem::path& file, int maxPixelSize, bool full);

// Writes the image as that type (lossy types at quality 0.92), replacing a file of that name.
// Written aside and renamed into place, so a failure leaves no half file and keeps what was there.
// Throws ImageWriteError.
void writeImage(const QImage& image, const std::filesystem::path& file, const ImageFileType& type);

// Writes the image under the first free name of the folder ("name.png", else "name 2.png", …),
// never over another file, even one that appears meanwhile. The path written; throws
// ImageWriteError, leaving nothing behind.
std::filesystem::path writeImageUnder(const QImage& image, const std::string& name, const std::filesystem::path& folder,
                                      const ImageFileType& type);

// A beautified copy of a capture as "<source name> (beautified).png" in the folder (made when
// missing). The name is reused, so beautifying the same capture again replaces its earlier copy.
// None when it cannot be written.
std::optional<std::filesystem::path> writeBeautifiedFile(const QImage& image, const std::filesystem::path& source,
                                                         const std::filesystem::path& folder);

} // namespace orvane
