#pragma once
#include "LayerKit/Animation/SpringAnimation.h"

#include <optional>
#include <string>
#include <string_view>

namespace layerkit {
class Layer;
}

namespace orvane {

// The one kind of motion of the strip: a damped spring.

struct SpringState {
    double position;
    double velocity;
};

// Where an under-damped spring released at x0 with velocity v0 is, and how fast it moves, at
// time t: the displacement from its rest point. For stiffness k, damping c and mass m with
// c < 2√(k m), as every caller passes.
SpringState solveDampedSpring(double t, double x0, double v0, double k, double c, double m);

// The additive spring every moving part of the strip uses, lasting its settling time. Callers set
// the model to the new value at once and add this from (old − new) to 0 under a family key
// (`springKey`), so that springs started while others run add up instead of jumping.
layerkit::SpringAnimation makeSpringAnimation(const std::string& keyPath, std::optional<layerkit::Value> from,
                                              std::optional<layerkit::Value> to, double stiffness, double damping,
                                              double mass);

// "slide." + a fresh UUID: a key of the family that never replaces another.
std::string springKey(std::string_view family);

// Cancels a family: removes every animation whose key is the prefix, a dot and more. A key that
// continues the prefix's letters without the dot ("dropped" for "drop") is kept.
void removeAnimations(std::string_view prefix, layerkit::Layer& layer);

} // namespace orvane
