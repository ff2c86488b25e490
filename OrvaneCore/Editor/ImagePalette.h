#pragma once
#include "OrvaneCore/Brand/BrandColor.h"
#include "OrvaneCore/Brand/Hsl.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The dominant colours of an image, and three background colours that suit it (the palette-matched
// background of a look). The HSL conversions are the looks' own (Brand/Hsl.h).
namespace orvane::ImagePalette {

// Up to `count` colours of an 8-bit bitmap of four bytes a pixel (red, green, blue, then one that is
// not read), most important first. About 40,000 pixels on a regular grid are bucketed at five bits a
// channel; saturated pixels weigh up to 14 times more than grey ones, and a colour closer than 0.18
// (RGB distance) to one already taken is passed over. Empty for a bitmap that does not fit its
// buffer or a count of 0 or less.
std::vector<BrandColor> dominantColors(std::span<const std::uint8_t> bytes, std::int64_t width, std::int64_t height,
                                       std::int64_t bytesPerRow, int count);

// Main, end and accent colours around the most saturated, middle-light colour of the list (the
// default background's first colour for an empty list).
std::array<BrandColor, 3> matchingColors(const std::vector<BrandColor>& colors);

// The WCAG 2 relative luminance; alpha is not read.
double relativeLuminance(const BrandColor& color);

} // namespace orvane::ImagePalette
