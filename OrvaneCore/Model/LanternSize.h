#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// How large the lanterns on the strip are drawn. The raw value is the case's name.
enum class LanternSize { small, medium, large };

template <> struct RawCases<LanternSize> {
    static constexpr std::array<std::pair<LanternSize, std::string_view>, 3> cases{{
        {LanternSize::small, "small"},
        {LanternSize::medium, "medium"},
        {LanternSize::large, "large"},
    }};
};

inline constexpr std::array<LanternSize, 3> allLanternSizes{LanternSize::small, LanternSize::medium, LanternSize::large};

} // namespace orvane
