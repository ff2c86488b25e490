#include "LayerKit/Animation/Animation.h"

#include <algorithm>
#include <cmath>

namespace layerkit {

namespace {

double passes(double repeatCount) { return repeatCount > 0 ? repeatCount : 1; }

double passDuration(double duration) { return duration > 0 ? duration : 0.25; }

} // namespace

double Animation::activeDuration() const {
    const double cycle = passDuration(duration) * (autoreverses ? 2 : 1);
    return std::isinf(repeatCount) ? endless : cycle * passes(repeatCount);
}

std::optional<double> Animation::passTime(double localTime, bool holdEnd) const {
    const double pass = passDuration(duration);
    const double cycle = pass * (autoreverses ? 2 : 1);
    const double active = activeDuration();
    if (localTime < 0) {
        if (fillMode != FillMode::backwards && fillMode != FillMode::both) return std::nullopt;
        return 0.0;
    }
    double inCycle;
    if (localTime >= active) {
        if (!holdEnd && fillMode != FillMode::forwards && fillMode != FillMode::both) return std::nullopt;
        // A whole number of cycles ends at the end of the last one, not at the start of the next.
        inCycle = std::fmod(active, cycle);
        if (inCycle == 0) inCycle = cycle;
    } else {
        inCycle = std::fmod(localTime, cycle);
    }
    return inCycle > pass ? cycle - inCycle : inCycle;
}

void Animation::apply(LayerState& state, double localTime, bool holdEnd) const {
    const std::optional<double> time = passTime(localTime, holdEnd);
    if (!time) return;
    applyPass(state, *time, timingFunction(*time / passDuration(duration)));
}

double Animation::framesPerSecondAt(double localTime) const {
    if (framesPerSecond <= 0 || visibleStep <= 0) return framesPerSecond;
    const auto now = numberAt(localTime);
    if (!now) return framesPerSecond;
    // The next frame is due when the number will have moved by the step from where this frame
    // shows it, looked for an interval at a time up to a second ahead, and placed between the two
    // intervals where it gets there.
    const double interval = 1 / framesPerSecond;
    const int ahead = std::max(1, int(std::ceil(framesPerSecond)));
    double before = 0;
    for (int k = 1; k <= ahead; ++k) {
        const auto later = numberAt(localTime + k * interval);
        if (!later) return framesPerSecond;
        const double change = std::abs(*later - *now);
        if (change > visibleStep)
            return framesPerSecond / std::max(1.0, k - 1 + (visibleStep - before) / (change - before));
        before = change;
    }
    return framesPerSecond / ahead;
}

} // namespace layerkit
