/*
 * Defines the background textures and the table that pairs each with its text name.
 */
#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// The texture laid over a look's background.
enum class BrandTexture { none, grain, halftone, flutedGlass };

template <> struct RawCases<BrandTexture> {
    // A new texture needs its own row here and a higher count.
    static constexpr std::array<std::pair<BrandTexture, std::string_view>, 4> cases{{
        {BrandTexture::none, "none"},
        {BrandTexture::grain, "grain"},
        {BrandTexture::halftone, "halftone"},
        {BrandTexture::flutedGlass, "flutedGlass"},
    }};
};

} // namespace orvane
