#pragma once
// Shared by the roadmap's decoders only; include from .cpp files (it carries the JSON library).
#include "OrvaneCore/Support/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace orvane::roadmapjson {

// A JSON number that is a whole number within 64 bits: 3 and 3.0 are 3; 2.5 and 2^63 are none.
inline std::optional<std::int64_t> wholeNumber(const json::Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) != number || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

} // namespace orvane::roadmapjson
