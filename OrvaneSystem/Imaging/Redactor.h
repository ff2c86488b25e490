#pragma once
#include "OrvaneCore/Privacy/RedactorStyle.h"
#include "OrvaneCore/Support/Rect.h"

#include <QImage>

#include <filesystem>
#include <optional>
#include <vector>

// Covers regions of an image so that what they show cannot be read. Stateless; any thread.
namespace orvane::Redactor {

// Regions are normalised to the image as seen, origin at the bottom-left corner, y upward; each
// covers the smallest whole-pixel rectangle around it, and whatever reaches past the image is
// clipped. The result has the image's size; none when it cannot be rendered.
std::optional<QImage> redact(const QImage& image, const std::vector<Rect>& regions, Style style);

// The same for the first image of a file, taken upright: the regions were found on the upright
// image, so a photo stored sideways gets its covers where a person sees the secret.
std::optional<QImage> redact(const std::filesystem::path& file, const std::vector<Rect>& regions, Style style);

// The blur strength for an image: 2 % of its shorter side, at least 12 pixels.
double blurStrength(int width, int height);

} // namespace orvane::Redactor
