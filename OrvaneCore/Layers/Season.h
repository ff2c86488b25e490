#pragma once
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace orvane {

// The lantern seasons of the Chinese lunar calendar, which shift the colour of the strip's light.
enum class Season { tet, midAutumn };

template <> struct RawCases<Season> {
    static constexpr std::array<std::pair<Season, std::string_view>, 2> cases{{
        {Season::tet, "tet"}, {Season::midAutumn, "midAutumn"}}};
};

// The season of the lunar day that holds `date` in the time zone `timeZoneID` (an IANA name):
// Tết from the 23rd of the twelfth month to the 15th of the first, mid-autumn from the 10th to the
// 17th of the eighth. Leap months never count. None outside the seasons and for an unknown zone.
std::optional<Season> currentSeason(Date date, std::string_view timeZoneID);

} // namespace orvane
