#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane::Redactor {

// How a redacted region is covered: a soft, coarse blur that keeps the colours, or opaque black.
enum class Style { blur, black };

} // namespace orvane::Redactor

template <> struct orvane::RawCases<orvane::Redactor::Style> {
    static constexpr std::array<std::pair<orvane::Redactor::Style, std::string_view>, 2> cases{{
        {orvane::Redactor::Style::blur, "blur"},
        {orvane::Redactor::Style::black, "black"}}};
};
