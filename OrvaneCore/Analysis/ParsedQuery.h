#pragma once
#include "OrvaneCore/Support/DateInterval.h"

#include <optional>
#include <string>

namespace orvane {

// A search text split into the words left for the text search and the time it names.
struct ParsedQuery {
    std::string text;
    std::optional<DateInterval> range;

    friend bool operator==(const ParsedQuery&, const ParsedQuery&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::ParsedQuery> {
    std::size_t operator()(const orvane::ParsedQuery& q) const noexcept {
        std::size_t h = std::hash<std::string>{}(q.text);
        if (q.range) h = h * 31 + std::hash<orvane::DateInterval>{}(*q.range) + 1;
        return h;
    }
};
