#pragma once
#include "OrvaneCore/Model/CapacitySetting.h"

#include <cstdint>
#include <vector>

namespace orvane {

// Turns the user's capacity choice into a number. The store never computes capacity itself:
// the application asks this each time it calls an operation that needs one.
struct CapacityPolicy {
    static constexpr std::int64_t fitMinimum = 3;
    static constexpr std::int64_t fitMaximum = 12;
    // Screen width, in points, kept free of lanterns when fitting to the screen.
    static constexpr double reservedWidth = 200.0;

    static std::int64_t fitScreenCapacity(double screenWidth, double lanternWidth);
    // Counts lanterns of their own widths (then `defaultWidth` each) until the next would not fit.
    static std::int64_t capacityFitting(const std::vector<double>& widths, double screenWidth, double defaultWidth);
    static std::int64_t capacity(const CapacitySetting& setting, const std::vector<double>& widths,
                                 double screenWidth, double defaultWidth);
    static std::int64_t capacity(const CapacitySetting& setting, double screenWidth, double lanternWidth);
};

} // namespace orvane
