#pragma once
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

} // namespace orvane
