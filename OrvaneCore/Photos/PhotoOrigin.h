#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// What kind of photo an imported library asset was.
enum class PhotoOrigin { screenshot, saved, document, screenRecording };

template <> struct RawCases<PhotoOrigin> {
    static constexpr std::array<std::pair<PhotoOrigin, std::string_view>, 4> cases{{
        {PhotoOrigin::screenshot, "screenshot"},
        {PhotoOrigin::saved, "saved"},
        {PhotoOrigin::document, "document"},
        {PhotoOrigin::screenRecording, "screenRecording"}}};
};

} // namespace orvane
