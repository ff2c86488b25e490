#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <QString>

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// How the combine tool joins its images, in the order its layout picker shows them.
enum class CombineLayout { vertical, horizontal, grid };

template <> struct RawCases<CombineLayout> {
    static constexpr std::array<std::pair<CombineLayout, std::string_view>, 3> cases{{
        {CombineLayout::vertical, "vertical"},
        {CombineLayout::horizontal, "horizontal"},
        {CombineLayout::grid, "grid"},
    }};
};

// The layout's name in the picker, localized.
QString combineLayoutTitle(CombineLayout layout);

} // namespace orvane
