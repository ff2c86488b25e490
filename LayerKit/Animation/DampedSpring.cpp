/*
 * Solves the motion of a damped spring in closed form, so any time can be asked for directly,
 * without stepping through the ones before. The damping ratio picks one of three formulas:
 * swinging below 1, critical at 1, creeping above. The settling time uses the same constants, but
 * follows the envelope of the motion instead of the position.
 */
#include "LayerKit/Animation/DampedSpring.h"

#include <cmath>

namespace layerkit {

namespace {

constexpr double settledWithin = 0.001;

} // namespace

double DampedSpring::dampingRatio() const { return damping / (2 * std::sqrt(stiffness * mass)); }

DampedSpring::State DampedSpring::at(double t, double x0, double v0) const {
    // Without mass or stiffness there is no spring: it is at rest at once.
    if (mass <= 0 || stiffness <= 0) return {0, 0};
    const double w0 = std::sqrt(stiffness / mass);
    const double zeta = dampingRatio();
    if (zeta < 1) {
        const double wd = w0 * std::sqrt(1 - zeta * zeta);
        const double decay = std::exp(-zeta * w0 * t);
        // Chosen so that the velocity at time 0 comes out as v0; the velocity returned below is
        // the exact derivative of the position.
        const double b = (v0 + zeta * w0 * x0) / wd;
        const double c = std::cos(wd * t), s = std::sin(wd * t);
        return {decay * (x0 * c + b * s),
                decay * ((b * wd - zeta * w0 * x0) * c - (b * zeta * w0 + wd * x0) * s)};
    }
    // Needs its own formula: here both rates of the over-damped case would be equal, and c2 would
    // divide by zero.
    if (zeta == 1) {
        const double decay = std::exp(-w0 * t);
        const double b = v0 + w0 * x0;
        return {decay * (x0 + b * t), decay * (b - w0 * (x0 + b * t))};
    }
    const double root = w0 * std::sqrt(zeta * zeta - 1);
    const double r1 = -zeta * w0 + root, r2 = -zeta * w0 - root;
    // The two parts add up to x0 at time 0, and their rates to v0.
    const double c2 = (v0 - r1 * x0) / (r2 - r1), c1 = x0 - c2;
    const double e1 = std::exp(r1 * t), e2 = std::exp(r2 * t);
    return {c1 * e1 + c2 * e2, c1 * r1 * e1 + c2 * r2 * e2};
}

double DampedSpring::settlingTime(double x0, double v0) const {
    if (mass <= 0 || stiffness <= 0) return 0;
    const double w0 = std::sqrt(stiffness / mass);
    const double zeta = dampingRatio();
    if (zeta < 1) {
        const double wd = w0 * std::sqrt(1 - zeta * zeta);
        const double b = (v0 + zeta * w0 * x0) / wd;
        const double amplitude = std::hypot(x0, b);
        if (amplitude <= settledWithin) return 0;
        // Solves amplitude · e^(−zeta w0 t) = 0.001 for t. With the default spring, w0 is 10 and
        // zeta 0.5; from (1, 0) the amplitude is 1.155, which gives ln(1155) / 5, about 1.41 s.
        // Without damping the result is infinite.
        return std::log(amplitude / settledWithin) / (zeta * w0);
    }
    // The envelope |c1| e^(r1 t) + |c2| e^(r2 t) (or (|x0| + |b| t) e^(−w0 t)) only falls once it
    // has peaked; step out until it is below the bound, then bisect.
    const auto envelope = [&](double t) {
        if (zeta == 1) return (std::abs(x0) + std::abs(v0 + w0 * x0) * t) * std::exp(-w0 * t);
        const double root = w0 * std::sqrt(zeta * zeta - 1);
        const double r1 = -zeta * w0 + root, r2 = -zeta * w0 - root;
        const double c2 = (v0 - r1 * x0) / (r2 - r1), c1 = x0 - c2;
        return std::abs(c1) * std::exp(r1 * t) + std::abs(c2) * std::exp(r2 * t);
    };
    // The critical envelope peaks no later than 1 / w0, so the search starts where it already
    // falls. The doubling ends at the first time of an hour or more, even if the motion has not
    // settled by then.
    double high = 1 / w0;
    while (envelope(high) > settledWithin && high < 3600) high *= 2;
    double low = 0;
    // After a doubling, the first middle is the previous high, known to be above the bound. Sixty
    // halvings narrow the gap to about the precision of a double.
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (envelope(middle) > settledWithin ? low : high) = middle;
    }
    return high;
}

} // namespace layerkit
