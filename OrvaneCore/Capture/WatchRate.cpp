/*
 * Converts a chosen rate into seconds between looks: 5 gives 0.2, while an unlisted 3 counts as 1.
 */
#include "OrvaneCore/Capture/WatchRate.h"

#include <algorithm>

namespace orvane::WatchRate {

int effectiveRate(int framesPerSecond) {
    return std::ranges::find(choices, framesPerSecond) != choices.end() ? framesPerSecond : 1;
}

double interval(int framesPerSecond, bool lowPower) {
    return lowPower ? lowPowerInterval : 1.0 / effectiveRate(framesPerSecond);
}

} // namespace orvane::WatchRate
