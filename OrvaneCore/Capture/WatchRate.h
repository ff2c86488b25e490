#pragma once
#include <array>

namespace orvane::WatchRate {

// The frame rates offered for watched regions, in frames a second.
inline constexpr std::array<int, 3> choices{1, 2, 5};
// One look every 2 seconds in Low Power, whatever is chosen.
inline constexpr double lowPowerInterval = 2.0;

// The chosen rate itself when it is one of the choices, else 1.
int effectiveRate(int framesPerSecond);
// Seconds between two looks at a watched region.
double interval(int framesPerSecond, bool lowPower);

} // namespace orvane::WatchRate
