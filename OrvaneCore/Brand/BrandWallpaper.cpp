/*
 * Gives each painted landscape its three colours. They are kept as hex text in the order sky,
 * horizon, ground, and are parsed on each call.
 */
#include "OrvaneCore/Brand/BrandWallpaper.h"

namespace orvane {
namespace {

// Text that does not parse gives white and no error, so a mistyped literal would go unreported.
BrandColor colorOf(std::string_view hex) { return BrandColor::fromHex(hex).value_or(BrandColor::white); }

WallpaperColors colorsOf(std::string_view sky, std::string_view horizon, std::string_view ground) {
    return {colorOf(sky), colorOf(horizon), colorOf(ground)};
}

} // namespace

WallpaperColors wallpaperColors(BrandWallpaper wallpaper) {
    switch (wallpaper) {
    case BrandWallpaper::dunes: return colorsOf("#F6C9A8", "#F3A87C", "#B8693F");
    case BrandWallpaper::hills: return colorsOf("#BFD9F2", "#E9EEF2", "#5C8A5A");
    case BrandWallpaper::mountains: return colorsOf("#9DB4D6", "#E3E4EE", "#3E4C6E");
    case BrandWallpaper::sea: return colorsOf("#8FD3F0", "#E8F7FB", "#1C7FA8");
    case BrandWallpaper::aurora: return colorsOf("#0B1630", "#1E5D63", "#06101F");
    case BrandWallpaper::sunset: return colorsOf("#5B4B8A", "#F49C7A", "#3A2B4F");
    case BrandWallpaper::meadow: return colorsOf("#CDE7F7", "#F4F1D0", "#7FA650");
    case BrandWallpaper::mist: return colorsOf("#DDE3EA", "#F2F4F6", "#8C98A8");
    }
    // Reached only by a value outside the named landscapes, such as a cast integer, which gets the
    // colours of dunes.
    return colorsOf("#F6C9A8", "#F3A87C", "#B8693F");
}

} // namespace orvane
