#pragma once
#include "OrvaneCore/Support/Date.h"

namespace orvane {

// A span of time from `start` to `end`; whether `end` itself belongs to it is the reader's call.
struct DateInterval {
    Date start;
    Date end;

    double duration() const { return end.secondsSince(start); }

    friend bool operator==(const DateInterval&, const DateInterval&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::DateInterval> {
    std::size_t operator()(const orvane::DateInterval& i) const noexcept {
        return std::hash<orvane::Date>{}(i.start) * 31 + std::hash<orvane::Date>{}(i.end);
    }
};
