/*
 * Joins images in two steps: a plan function works out one rectangle per image and the canvas size
 * in fractional pixels, then combineImages allocates the canvas and paints each image into its
 * rectangle. Places and images share an index, so both must come from the same filtered list. The
 * plan functions divide by image widths and heights and rely on that filter having removed empty
 * images.
 */
#include "Orvane/Tools/CombineImages.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

struct Plan {
    QSizeF canvas;
    std::vector<QRectF> places; // top-left origin, one per image
};

// Scales each image to the largest width, keeping its shape. With s = 10, images of 100x50 and
// 200x300 become 200x100 at y 10 and 200x300 at y 120; y ends at 430, already past the bottom gap,
// so the canvas is 220x430.
Plan vertical(const std::vector<QImage>& images, double s) {
    double widest = 0;
    for (const auto& image : images) widest = std::max(widest, double(image.width()));
    Plan plan;
    double y = s;
    for (const auto& image : images) {
        const double height = image.height() * widest / image.width();
        plan.places.emplace_back(s, y, widest, height);
        y += height + s;
    }
    plan.canvas = {2 * s + widest, y};
    return plan;
}

Plan horizontal(const std::vector<QImage>& images, double s) {
    double tallest = 0;
    for (const auto& image : images) tallest = std::max(tallest, double(image.height()));
    Plan plan;
    double x = s;
    for (const auto& image : images) {
        const double width = image.width() * tallest / image.height();
        plan.places.emplace_back(x, s, width, tallest);
        x += width + s;
    }
    plan.canvas = {x, 2 * s + tallest};
    return plan;
}

Plan grid(const std::vector<QImage>& images, double s) {
    const std::size_t n = images.size();
    // The smallest square that holds n sets the columns: five images take 3, and the rounded-up
    // division (5 + 2) / 3 gives 2 rows.
    std::size_t columns = 1;
    while (columns * columns < n) ++columns;
    const std::size_t rows = (n + columns - 1) / columns;
    double cellWidth = 0, cellHeight = 0;
    for (const auto& image : images) {
        cellWidth = std::max(cellWidth, double(image.width()));
        cellHeight = std::max(cellHeight, double(image.height()));
    }
    Plan plan;
    plan.canvas = {columns * (cellWidth + s) + s, rows * (cellHeight + s) + s};
    for (std::size_t i = 0; i < n; ++i) {
        const QImage& image = images[i];
        // Small images are enlarged to their cell, as large ones are reduced.
        const double scale = std::min(cellWidth / image.width(), cellHeight / image.height());
        const double width = image.width() * scale, height = image.height() * scale;
        const double cellX = double(i % columns) * (cellWidth + s) + s;
        const double cellY = double(i / columns) * (cellHeight + s) + s;
        plan.places.emplace_back(cellX + (cellWidth - width) / 2, cellY + (cellHeight - height) / 2, width, height);
    }
    return plan;
}

} // namespace

std::optional<QImage> combineImages(const std::vector<QImage>& given, CombineLayout layout, const QColor& background,
                                    double spacing) {
    // An empty image has no shape to scale; it is not part of the picture.
    std::vector<QImage> images;
    std::copy_if(given.begin(), given.end(), std::back_inserter(images),
                 [](const QImage& image) { return !image.isNull() && image.width() > 0 && image.height() > 0; });
    if (images.empty()) return std::nullopt;
    Plan plan;
    switch (layout) {
    case CombineLayout::vertical: plan = vertical(images, spacing); break;
    case CombineLayout::horizontal: plan = horizontal(images, spacing); break;
    case CombineLayout::grid: plan = grid(images, spacing); break;
    }
    // Fractions of a pixel are dropped. The cap comes before the cast because a double beyond the
    // range of int has no defined conversion, and a side is at least 1.
    const auto whole = [](double length) { return std::max(1, int(std::min(length, 2147483647.0))); };
    QImage canvas(whole(plan.canvas.width()), whole(plan.canvas.height()), QImage::Format_RGBA8888_Premultiplied);
    if (canvas.isNull()) return std::nullopt;
    canvas.fill(background);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t i = 0; i < images.size(); ++i) painter.drawImage(plan.places[i], images[i]);
    // Painting ends here because the return value is made before the local painter is destroyed.
    painter.end();
    return canvas;
}

} // namespace orvane
