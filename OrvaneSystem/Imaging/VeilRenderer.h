#pragma once
#include <QImage>

#include <optional>

namespace orvane {

// Pictures that stand in for content that must not be readable.
namespace VeilRenderer {

// The image shrunk by a whole factor (1 or more) in each direction, each side at least one pixel,
// smoothly: shown stretched back to its size it reads as a blur (a copied text's veil takes 10).
// None for an image that has no pixels.
std::optional<QImage> downsample(const QImage& image, int factor);

} // namespace VeilRenderer
} // namespace orvane
