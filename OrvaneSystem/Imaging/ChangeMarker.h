#pragma once
#include "OrvaneCore/Support/Rect.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <filesystem>
#include <optional>
#include <vector>

// Draws a rounded, haloed outline around each changed region of a screenshot. Regions are
// normalised with the origin at the top-left corner, y downward. Stateless; any thread.
namespace orvane::ChangeMarker {

// The colour of the marks, opaque: the bug report's own views draw theirs in it too.
QColor markColor();

// The file's first image with the regions marked: with `full` at its size as stored (orientation
// not applied), otherwise upright with its longer side at most maxPixelSize. No regions leave it
// unmarked. None when the file cannot be read.
std::optional<QImage> image(const std::filesystem::path& file, const std::vector<Rect>& regions, int maxPixelSize,
                            bool full);

// The marking alone. Outlines are 0.35 % of the longer side thick (at least 3 pixels) around each
// region grown by that thickness and kept half a thickness inside the image; a region left no
// more than two thicknesses wide or high there is not drawn.
std::optional<QImage> marked(const QImage& image, const std::vector<Rect>& regions);

std::optional<QByteArray> pngData(const QImage& image);
// Quality from 0 to 1.
std::optional<QByteArray> jpegData(const QImage& image, double quality);

} // namespace orvane::ChangeMarker
