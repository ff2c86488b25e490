/*
 * Writes a length in seconds as clock-style text, taking each field from one rounded whole number.
 */
#include "OrvaneCore/Layers/DurationText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvane {

std::string formatDuration(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    constexpr double limit = 9.0e15; // keeps the integer conversion defined for absurd values
    // Rounding before the split carries over: 59.6 reads "1:00" and 3599.5 reads "1:00:00".
    const long long s = static_cast<long long>(std::round(std::min(seconds, limit)));
    char text[64];
    if (s < 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld", s / 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, (s % 3600) / 60, s % 60);
    return text;
}

} // namespace orvane
