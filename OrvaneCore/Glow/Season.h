#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// The two lantern seasons of the lunar calendar, during which the strip's light is tinted.
enum class Season { tet, midAutumn };

template <> struct RawCases<Season> {
    static constexpr std::array<std::pair<Season, std::string_view>, 2> cases{{
        {Season::tet, "tet"},
        {Season::midAutumn, "midAutumn"},
    }};
};

} // namespace orvane
