#pragma once
#include "OrvaneCore/Support/Point.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// Nine positions on a three-by-three grid: where the light comes from, where the window sits.
enum class BrandAnchor { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };

template <> struct RawCases<BrandAnchor> {
    static constexpr std::array<std::pair<BrandAnchor, std::string_view>, 9> cases{{
        {BrandAnchor::topLeft, "topLeft"},
        {BrandAnchor::top, "top"},
        {BrandAnchor::topRight, "topRight"},
        {BrandAnchor::left, "left"},
        {BrandAnchor::center, "center"},
        {BrandAnchor::right, "right"},
        {BrandAnchor::bottomLeft, "bottomLeft"},
        {BrandAnchor::bottom, "bottom"},
        {BrandAnchor::bottomRight, "bottomRight"},
    }};
};

// The share of the free space that lies left of and below the window when the window sits at the
// anchor (y counts upwards): the top-left anchor leaves all the free space below the window.
constexpr Point placementShare(BrandAnchor anchor) {
    switch (anchor) {
    case BrandAnchor::topLeft: return {0, 1};
    case BrandAnchor::top: return {0.5, 1};
    case BrandAnchor::topRight: return {1, 1};
    case BrandAnchor::left: return {0, 0.5};
    case BrandAnchor::center: return {0.5, 0.5};
    case BrandAnchor::right: return {1, 0.5};
    case BrandAnchor::bottomLeft: return {0, 0};
    case BrandAnchor::bottom: return {0.5, 0};
    case BrandAnchor::bottomRight: return {1, 0};
    }
    return {0.5, 0.5};
}

// Where the light comes from, as a direction (y up); the shadow falls the other way.
constexpr Point lightDirection(BrandAnchor anchor) {
    const Point share = placementShare(anchor);
    return {share.x * 2 - 1, share.y * 2 - 1};
}

} // namespace orvane
