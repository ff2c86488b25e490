/*
 * Holds an image as tightly packed sRGB bytes and answers colour questions about it. Both make
 * functions end in the same conversion, and the one for files adds the scale derived from the
 * stated resolution. Every reading goes through colorOverWhite, so transparency is treated alike
 * in single colours, luminance lines, neighbourhoods and samples.
 */
#include "OrvaneSystem/Imaging/PixelBitmap.h"

#include "OrvaneCore/Editor/PixelScale.h"
#include "OrvaneSystem/Imaging/ImageDecoding.h"
#include "OrvaneSystem/Imaging/ImageResolution.h"

#include <QColorSpace>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace orvane {

std::shared_ptr<const PixelBitmap> PixelBitmap::make(const QImage& image, std::optional<double> pixelsPerPoint) {
    if (image.width() <= 0 || image.height() <= 0) return nullptr;
    QImage pixels = image;
    // An image without a colour space is taken as sRGB and its values stay as they are.
    if (pixels.colorSpace().isValid() && pixels.colorSpace() != QColorSpace(QColorSpace::SRgb))
        pixels.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    pixels = pixels.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (pixels.isNull()) return nullptr;
    std::shared_ptr<PixelBitmap> bitmap(new PixelBitmap);
    bitmap->width_ = pixels.width();
    bitmap->height_ = pixels.height();
    bitmap->pixelsPerPoint_ = pixelsPerPoint;
    const auto rowBytes = std::size_t(pixels.width()) * 4;
    bitmap->bytes_.resize(rowBytes * std::size_t(pixels.height()));
    // Copied row by row because a QImage may have its own row length, while colorOverWhite finds a
    // pixel at (y × width + x) × 4.
    for (int y = 0; y < pixels.height(); ++y)
        std::copy_n(pixels.constScanLine(y), rowBytes, bitmap->bytes_.begin() + std::ptrdiff_t(rowBytes * std::size_t(y)));
    return bitmap;
}

std::shared_ptr<const PixelBitmap> PixelBitmap::make(const std::filesystem::path& file) {
    const auto stored = storedPixelSize(file);
    if (!stored) return nullptr;
    // The stored longer side is the bound, so that the image is decoded at its full size.
    const auto image = decodeScaledImage(file, std::max(stored->width(), stored->height()));
    if (!image) return nullptr;
    return make(*image, PixelScale::pixelsPerPoint(horizontalResolution(file)));
}

SRGBColor PixelBitmap::colorOverWhite(std::int64_t x, std::int64_t y) const {
    // Positions outside the image read the nearest edge pixel. make refuses empty images, so the
    // upper bounds are never below 0.
    x = std::clamp<std::int64_t>(x, 0, width_ - 1);
    y = std::clamp<std::int64_t>(y, 0, height_ - 1);
    const std::uint8_t* p = &bytes_[std::size_t((y * width_ + x) * 4)];
    const double clear = 1 - p[3] / 255.0;
    // The colours are already multiplied by alpha, so laying them over white only adds the
    // uncovered share. Half-transparent red, stored as 128, 0, 0, 128, gives red 0.502 + 0.498 = 1
    // and 0.498 for green and blue.
    return {p[0] / 255.0 + clear, p[1] / 255.0 + clear, p[2] / 255.0 + clear};
}

std::vector<double> PixelBitmap::rowLuminance(std::int64_t y) const {
    std::vector<double> values(static_cast<std::size_t>(width_));
    for (std::int64_t x = 0; x < width_; ++x) values[std::size_t(x)] = colorOverWhite(x, y).luma();
    return values;
}

std::vector<double> PixelBitmap::columnLuminance(std::int64_t x) const {
    std::vector<double> values(static_cast<std::size_t>(height_));
    for (std::int64_t y = 0; y < height_; ++y) values[std::size_t(y)] = colorOverWhite(x, y).luma();
    return values;
}

// Goes row by row from the top left, so radius 1 gives nine cells with the centre at index 4.
// Cells outside the image are none rather than the clamped edge colour, which keeps the grid
// complete: around (0, 0) five of the nine are none.
std::vector<std::optional<SRGBColor>> PixelBitmap::neighbourhood(std::int64_t x, std::int64_t y, int radius) const {
    std::vector<std::optional<SRGBColor>> cells;
    cells.reserve(std::size_t(2 * radius + 1) * std::size_t(2 * radius + 1));
    for (std::int64_t row = y - radius; row <= y + radius; ++row)
        for (std::int64_t column = x - radius; column <= x + radius; ++column)
            cells.push_back(contains(column, row) ? std::optional(colorOverWhite(column, row)) : std::nullopt);
    return cells;
}

std::vector<SRGBColor> PixelBitmap::samples(int count, const Rect& rect) const {
    const Rect r = rect.standardized();
    // The rect is widened to whole pixels and then clipped to the image: x 2.3 with width 4 covers
    // columns 2 to 6.
    const double left = std::max(0.0, std::floor(r.x)), top = std::max(0.0, std::floor(r.y));
    const double right = std::min(double(width_), std::ceil(r.x + r.width));
    const double bottom = std::min(double(height_), std::ceil(r.y + r.height));
    if (right - left < 1 || bottom - top < 1) return {};
    const double area = (right - left) * (bottom - top);
    // One step serves both directions. For 100 × 50 pixels and a count of 50 it is √(5000 / 50) =
    // 10, giving 10 × 5 samples. The count is a target, not a limit: a strip of 1 × 100 with count
    // 4 gets step 5 and 20 samples.
    auto step = std::int64_t(std::ceil(std::sqrt(area / std::max(1, count))));
    if (step < 2) step = 1;
    std::vector<SRGBColor> colors;
    for (auto y = std::int64_t(top); y < std::int64_t(bottom); y += step)
        for (auto x = std::int64_t(left); x < std::int64_t(right); x += step) colors.push_back(colorOverWhite(x, y));
    return colors;
}

std::vector<SRGBColor> PixelBitmap::ringSamples(int count, const Rect& rect, double margin) const {
    const Rect r = rect.standardized();
    const Rect grown{r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
    // The corners belong to the bands above and below, while the side bands have only the rect's
    // own height. A 100 × 50 rect with margin 10 gives two bands of 120 × 10 and two of 10 × 50.
    const Rect bands[] = {
        {grown.x, grown.y, grown.width, margin},      // above
        {grown.x, r.maxY(), grown.width, margin},     // below
        {grown.x, r.y, margin, r.height},             // left
        {r.maxX(), r.y, margin, r.height},            // right
    };
    std::vector<SRGBColor> colors;
    for (const Rect& band : bands) {
        // Each band gets a quarter of the count whatever its size, and a band outside the image
        // adds nothing.
        const auto part = samples(count / 4, band);
        colors.insert(colors.end(), part.begin(), part.end());
    }
    return colors;
}

} // namespace orvane
