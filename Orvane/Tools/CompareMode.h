#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <QString>

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// How the compare tool lays its two images against each other, in the order of its mode picker.
enum class CompareMode { slider, onion, difference };

template <> struct RawCases<CompareMode> {
    static constexpr std::array<std::pair<CompareMode, std::string_view>, 3> cases{{
        {CompareMode::slider, "slider"},
        {CompareMode::onion, "onion"},
        {CompareMode::difference, "difference"},
    }};
};

// The mode's name in the picker, localized.
QString compareModeTitle(CompareMode mode);

} // namespace orvane
