#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// The four built-in beautify looks, in the order menus list them. The raw text is the look's
// identity, stored by the "beautifyPreset" setting.
enum class BeautifyPreset { gradient, solid, window, rounded };

template <> struct RawCases<BeautifyPreset> {
    static constexpr std::array<std::pair<BeautifyPreset, std::string_view>, 4> cases{{
        {BeautifyPreset::gradient, "gradient"},
        {BeautifyPreset::solid, "solid"},
        {BeautifyPreset::window, "window"},
        {BeautifyPreset::rounded, "rounded"},
    }};
};

} // namespace orvane
