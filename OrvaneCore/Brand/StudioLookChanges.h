#pragma once
#include "OrvaneCore/Brand/BrandPreset.h"

#include <cstdint>
#include <functional>
#include <string>

// The changes the studio's one-off background choices make to a look, each to be passed to the
// editor document's look change. A background written whole resets what the choice does not name
// to the defaults, so a picture chosen after a gradient does not keep the gradient's colours.
namespace orvane::StudioLookChanges {

using Change = std::function<void(BrandPreset&)>;

// The background that matching colours and painted landscapes start from, #272B5C.
BrandColor baseColor();

// A new seed for soft blobs and Shuffle: uniform over 1 … 2^64 − 1 from the system's random source.
std::uint64_t randomSeed();

Change usePicture(std::string path);
Change matchingColors();
// On soft blobs already: only a new seed. Otherwise soft blobs that keep the background's two
// colours, seed 7.
Change softBlobs(std::uint64_t newSeed);
Change paintedLandscape(BrandWallpaper wallpaper);
Change readyMade(BrandBackground background);
Change shuffle(std::uint64_t newSeed);
Change plainColor(BrandColor color);

} // namespace orvane::StudioLookChanges
