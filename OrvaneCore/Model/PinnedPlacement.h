#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// Where pinned lanterns stand on their strip.
enum class PinnedPlacement {
    front,   // first, in the order they were pinned
    inPlace, // where their creation time puts them
};

template <> struct RawCases<PinnedPlacement> {
    static constexpr std::array<std::pair<PinnedPlacement, std::string_view>, 2> cases{
        {{PinnedPlacement::front, "front"}, {PinnedPlacement::inPlace, "inPlace"}}};
};

inline constexpr std::array<PinnedPlacement, 2> allPinnedPlacements{PinnedPlacement::front, PinnedPlacement::inPlace};

} // namespace orvane
