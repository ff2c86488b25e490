#pragma once
#include "OrvaneCore/Editor/SRGBColor.h"
#include "OrvaneCore/Support/Rect.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QImage;

namespace orvane {

// The pixels of an image in one known layout (8-bit RGBA, sRGB, alpha premultiplied, the top
// row first), so colours can be read at pixel coordinates. Immutable once made.
class PixelBitmap final {
public:
    // None for an image with a zero side.
    static std::shared_ptr<const PixelBitmap> make(const QImage& image, std::optional<double> pixelsPerPoint);
    // The first image of a file at its full size, upright, with the pixels per point its stated
    // resolution gives. None when the file, its pixel size or its image cannot be read.
    static std::shared_ptr<const PixelBitmap> make(const std::filesystem::path& file);

    std::int64_t width() const { return width_; }
    std::int64_t height() const { return height_; }
    std::optional<double> pixelsPerPoint() const { return pixelsPerPoint_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // The pixel over white; coordinates outside are clamped to the nearest edge pixel.
    SRGBColor colorOverWhite(std::int64_t x, std::int64_t y) const;
    bool contains(std::int64_t x, std::int64_t y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    // The luma (0.2126 R + 0.7152 G + 0.0722 B of the colour over white, not linearised) of every
    // pixel of a row, left to right, or of a column, top to bottom.
    std::vector<double> rowLuminance(std::int64_t y) const;
    std::vector<double> columnLuminance(std::int64_t x) const;
    // The (2 radius + 1)² cells around a pixel, row by row from the top, each its colour over
    // white or none outside the bitmap; the centre is at index 2 radius² + 2 radius.
    std::vector<std::optional<SRGBColor>> neighbourhood(std::int64_t x, std::int64_t y, int radius) const;
    // About `count` (at least 1) colours on a regular grid over the rectangle's whole pixels
    // inside the bitmap; every pixel of a small rectangle; none outside the bitmap.
    std::vector<SRGBColor> samples(int count, const Rect& rect) const;
    // Grid samples of the four bands of width `margin` around the rectangle, a quarter of
    // `count` (at least 4) each: above, below, left, right.
    std::vector<SRGBColor> ringSamples(int count, const Rect& rect, double margin) const;

private:
    PixelBitmap() = default;

    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
    std::optional<double> pixelsPerPoint_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace orvane
