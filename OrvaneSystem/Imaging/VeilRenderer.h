#pragma once
#include <QImage>

#include <optional>

namespace orvane {

// Pictures that stand in for content that must not be readable. Both run on any thread.
namespace VeilRenderer {

// The veil of a capture: scaled down (never up) to at most `longestSide` pixels on its longer
// side, blurred with a sigma of `blurShare` of its shorter side (at least `leastBlur`) with the
// edges held, then slightly desaturated and darkened, so the colours and the rough layout stay and
// nothing else. Equal images give equal veils. None for an image that has no pixels.
constexpr int longestSide = 160;
constexpr double blurShare = 0.06;
constexpr double leastBlur = 2;
constexpr double saturation = 0.85;
constexpr double brightness = -0.06;
std::optional<QImage> render(const QImage& image);

// The image shrunk by a whole factor (1 or more) in each direction, each side at least one pixel,
// smoothly: shown stretched back to its size it reads as a blur (a copied text's veil takes 10).
// None for an image that has no pixels.
std::optional<QImage> downsample(const QImage& image, int factor);

} // namespace VeilRenderer
} // namespace orvane
