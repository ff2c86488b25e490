#pragma once
#include "OrvaneCore/Brand/BrandColor.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// The painted landscapes of a landscape background, in the order pickers list them.
enum class BrandWallpaper { dunes, hills, mountains, sea, aurora, sunset, meadow, mist };

template <> struct RawCases<BrandWallpaper> {
    static constexpr std::array<std::pair<BrandWallpaper, std::string_view>, 8> cases{{
        {BrandWallpaper::dunes, "dunes"},
        {BrandWallpaper::hills, "hills"},
        {BrandWallpaper::mountains, "mountains"},
        {BrandWallpaper::sea, "sea"},
        {BrandWallpaper::aurora, "aurora"},
        {BrandWallpaper::sunset, "sunset"},
        {BrandWallpaper::meadow, "meadow"},
        {BrandWallpaper::mist, "mist"},
    }};
};

// The three colours a landscape is painted from.
struct WallpaperColors {
    BrandColor sky;     // the top of the sky
    BrandColor horizon; // the sky near the horizon
    BrandColor ground;  // land or water

    friend bool operator==(const WallpaperColors&, const WallpaperColors&) = default;
};

WallpaperColors wallpaperColors(BrandWallpaper wallpaper);

} // namespace orvane
