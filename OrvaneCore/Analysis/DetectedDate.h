#pragma once
#include "OrvaneCore/Support/Date.h"
#include "OrvaneCore/Support/HashCombine.h"

#include <string>

namespace orvane {

// A date or time found in recognised text.
struct DetectedDate {
    Date date;             // the moment the phrase denotes
    double duration = 0;   // seconds a range phrase spans; 0 when none, never negative
    bool hasTime = false;  // the phrase names a time of day
    std::string text;      // the phrase as written
    std::string line;      // the row it stood in, trimmed

    friend bool operator==(const DetectedDate&, const DetectedDate&) = default;
};

} // namespace orvane

template <> struct std::hash<orvane::DetectedDate> {
    std::size_t operator()(const orvane::DetectedDate& d) const noexcept {
        std::size_t seed = 0;
        orvane::hashCombine(seed, d.date);
        orvane::hashCombine(seed, d.duration);
        orvane::hashCombine(seed, d.hasTime);
        orvane::hashCombine(seed, d.text);
        orvane::hashCombine(seed, d.line);
        return seed;
    }
};
