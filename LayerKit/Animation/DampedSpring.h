#pragma once

namespace layerkit {

// A mass on a spring with damping, displaced from its rest point. Under-damped springs swing
// through the rest point; critically and over-damped ones creep back without crossing more than once.
struct DampedSpring {
    double mass = 1;
    double stiffness = 100;
    double damping = 10;

    struct State {
        double position;
        double velocity;
    };

    // Displacement and velocity at time t after release from x0 with velocity v0.
    State at(double t, double x0, double v0) const;
    // How long until the motion from (x0, v0) stays within 0.001 of rest for good, measured on
    // the envelope of the swing, never on a lucky crossing of the rest point.
    double settlingTime(double x0, double v0) const;
    double dampingRatio() const;
};

} // namespace layerkit
