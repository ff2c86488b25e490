#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// Whether a new capture flies onto the strip or arrives without the flight. The raw value is the case's name.
enum class CaptureAnimation { fly, off };

template <> struct RawCases<CaptureAnimation> {
    static constexpr std::array<std::pair<CaptureAnimation, std::string_view>, 2> cases{{
        {CaptureAnimation::fly, "fly"},
        {CaptureAnimation::off, "off"},
    }};
};

inline constexpr std::array<CaptureAnimation, 2> allCaptureAnimations{CaptureAnimation::fly, CaptureAnimation::off};

} // namespace orvane
