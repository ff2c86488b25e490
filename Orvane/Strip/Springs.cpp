/*
 * Builds the strip's springs on LayerKit's and names them by family, a dot and a fresh UUID, so
 * that several springs of one family can run side by side and still be taken off together.
 */
#include "Orvane/Strip/Springs.h"

#include "LayerKit/Layers/Layer.h"

#include <QUuid>

namespace orvane {

SpringState solveDampedSpring(double t, double x0, double v0, double k, double c, double m) {
    // The braces want mass, stiffness, damping, which is not the k, c, m order of the arguments.
    const auto state = layerkit::DampedSpring{m, k, c}.at(t, x0, v0);
    return {state.position, state.velocity};
}

layerkit::SpringAnimation makeSpringAnimation(const std::string& keyPath, std::optional<layerkit::Value> from,
                                              std::optional<layerkit::Value> to, double stiffness, double damping,
                                              double mass) {
    layerkit::SpringAnimation spring{layerkit::KeyPath(keyPath)};
    spring.mass = mass;
    spring.stiffness = stiffness;
    spring.damping = damping;
    spring.initialVelocity = 0;
    spring.fromValue = std::move(from);
    spring.toValue = std::move(to);
    // Comes after mass, stiffness, damping and initial velocity, because the settling time is
    // worked out from them.
    spring.duration = spring.settlingDuration();
    spring.additive = true;
    return spring;
}

std::string springKey(std::string_view family) {
    return std::string(family) + "." + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
}

void removeAnimations(std::string_view prefix, layerkit::Layer& layer) {
    const std::string family = std::string(prefix) + ".";
    for (const std::string& key : layer.animationKeys())
        if (key.starts_with(family)) layer.removeAnimation(key);
}

} // namespace orvane
