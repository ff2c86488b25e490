/*
 * Turns a region's length into wheel clicks and learns from the result: sent clicks pile up as
 * pending until a kept frame uses them to set the points per click.
 */
#include "OrvaneCore/Capture/ScrollPace.h"

#include <algorithm>
#include <cmath>

namespace orvane {

int ScrollPace::stepDistance(double regionLength) { return static_cast<int>(std::max(0.0, regionLength) * share); }

int ScrollPace::clicks(double regionLength) const {
    // A 1000-point region aims at 450 points, and at the initial 90 points a click that is 5
    // clicks.
    return std::max(1, static_cast<int>(std::lround(stepDistance(regionLength) / pointsPerClick_)));
}

void ScrollPace::sent(double clicks) { pending_ += std::max(0.0, clicks); }

void ScrollPace::moved(double points, double regionLength, std::optional<double> clicks) {
    // Clamping to pending_ keeps the later subtraction from going negative.
    const double before = std::clamp(clicks.value_or(pending_), 0.0, pending_);
    if (before > 0 && points > 0 && points < regionLength) {
        pointsPerClick_ = points / before;
        measured_ = true;
    }
    pending_ -= before;
}

void ScrollPace::unmeasured(std::optional<double> clicks) { pending_ -= std::clamp(clicks.value_or(pending_), 0.0, pending_); }

std::optional<double> ScrollPace::expectedTravel(double clicks) const {
    if (!measured_ || clicks <= 0) return std::nullopt;
    return clicks * pointsPerClick_;
}

} // namespace orvane
