/*
 * Lists the states a lantern can be in, each with its raw text.
 */
#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

enum class LanternState { lit, basket, snoozed, archived };

template <> struct RawCases<LanternState> {
    // A new state needs a pair here and a larger array size.
    static constexpr std::array<std::pair<LanternState, std::string_view>, 4> cases{{
        {LanternState::lit, "lit"},
        {LanternState::basket, "basket"},
        {LanternState::snoozed, "snoozed"},
        {LanternState::archived, "archived"}}};
};

} // namespace orvane
