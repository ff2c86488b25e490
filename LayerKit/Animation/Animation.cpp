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
    const double interval = 1 / framesPerSecond;
    const auto now = numberAt(localTime), next = numberAt(localTime + interval);
    if (!now || !next) return framesPerSecond;
    // As many frames as keep each one's change within the step at the pace the curve has now.
    const double needed = framesPerSecond * std::abs(*next - *now) / visibleStep;
    return std::clamp(needed, framesPerSecond / 3, framesPerSecond);
}

} // namespace layerkit
