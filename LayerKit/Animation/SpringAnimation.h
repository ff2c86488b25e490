#pragma once
#include "LayerKit/Animation/BasicAnimation.h"
#include "LayerKit/Animation/DampedSpring.h"

namespace layerkit {

// A basic animation paced by a damped spring released at the start value: it follows the
// spring's real time, not the duration, and may overshoot the end value. Set the duration to
// `settlingDuration()` to let it come to rest before it ends.
class SpringAnimation : public BasicAnimation {
public:
    using BasicAnimation::BasicAnimation;

    double mass = 1;
    double stiffness = 100;
    double damping = 10;
    // In units of the whole change per second, toward the end value.
    double initialVelocity = 0;

    DampedSpring spring() const { return {mass, stiffness, damping}; }
    // Seconds until the spring stays within a thousandth of the change of its end value.
    double settlingDuration() const { return spring().settlingTime(1, -initialVelocity); }

    std::unique_ptr<Animation> clone() const override { return std::make_unique<SpringAnimation>(*this); }

protected:
    double progress(double time, double fraction) const override;
};

} // namespace layerkit
