/*
 * Names the four corners, ties them to their text forms and splits a corner into two independent
 * tests, from which the layout picks the logo's x and y.
 */
#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// The canvas corner that holds a look's logo.
enum class BrandCorner { topLeft, topRight, bottomLeft, bottomRight };

template <> struct RawCases<BrandCorner> {
    // The length is written out, so a further corner needs an entry and a larger count.
    static constexpr std::array<std::pair<BrandCorner, std::string_view>, 4> cases{{
        {BrandCorner::topLeft, "topLeft"},
        {BrandCorner::topRight, "topRight"},
        {BrandCorner::bottomLeft, "bottomLeft"},
        {BrandCorner::bottomRight, "bottomRight"},
    }};
};

constexpr bool isLeft(BrandCorner corner) { return corner == BrandCorner::topLeft || corner == BrandCorner::bottomLeft; }
constexpr bool isTop(BrandCorner corner) { return corner == BrandCorner::topLeft || corner == BrandCorner::topRight; }

} // namespace orvane
