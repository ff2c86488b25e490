#include "OrvaneCore/Capture/ScrollPace.h"

#include <algorithm>
#include <cmath>

namespace orvane {

int ScrollPace::stepDistance(double regionLength) { return static_cast<int>(std::max(0.0, regionLength) * share); }

int ScrollPace::clicks(double regionLength) const {
    return std::max(1, static_cast<int>(std::lround(stepDistance(regionLength) / pointsPerClick_)));
}

void ScrollPace::sent(int clicks) { pending_ += std::max(0, clicks); }

void ScrollPace::moved(double points, double regionLength) {
    if (pending_ > 0 && points > 0 && points < regionLength) pointsPerClick_ = points / pending_;
    pending_ = 0;
}

void ScrollPace::unmeasured() { pending_ = 0; }

} // namespace orvane
