#include "LayerKit/Animation/TimingFunction.h"

#include <algorithm>
#include <cmath>

namespace layerkit {

namespace {

// One coordinate of the curve at parameter u, with end points 0 and 1.
double bezier(double u, double p1, double p2) {
    const double v = 1 - u;
    return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
}

double slope(double u, double p1, double p2) {
    const double v = 1 - u;
    return 3 * v * v * p1 + 6 * v * u * (p2 - p1) + 3 * u * u * (1 - p2);
}

} // namespace

double TimingFunction::operator()(double fraction) const {
    const double x = std::clamp(fraction, 0.0, 1.0);
    if (x1_ == y1_ && x2_ == y2_) return x;
    // Newton steps from the fraction itself, then bisection when the slope is too flat.
    double u = x;
    for (int i = 0; i < 8; ++i) {
        const double error = bezier(u, x1_, x2_) - x;
        if (std::abs(error) < 1e-7) return bezier(u, y1_, y2_);
        const double d = slope(u, x1_, x2_);
        if (std::abs(d) < 1e-6) break;
        u = std::clamp(u - error / d, 0.0, 1.0);
    }
    double low = 0, high = 1;
    u = x;
    for (int i = 0; i < 40; ++i) {
        const double value = bezier(u, x1_, x2_);
        if (std::abs(value - x) < 1e-7) break;
        (value < x ? low : high) = u;
        u = (low + high) / 2;
    }
    return bezier(u, y1_, y2_);
}

} // namespace layerkit
