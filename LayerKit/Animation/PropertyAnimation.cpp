/*
 * Samples an animation's number on a scratch state, and writes values into a state by adding or
 * replacing.
 */
#include "LayerKit/Animation/PropertyAnimation.h"

#include "LayerKit/Layers/LayerState.h"

namespace layerkit {

std::optional<double> PropertyAnimation::numberAt(double localTime) const {
    if (keyPath.kind() != ValueKind::number) return std::nullopt;
    // A default state, not the layer's: an end left unset is taken from the defaults here.
    LayerState state;
    apply(state, localTime, true);
    return std::get<double>(keyPath.get(state));
}

void PropertyAnimation::write(LayerState& state, const Value& value) const {
    if (additive) keyPath.add(state, value);
    else keyPath.set(state, value);
}

} // namespace layerkit
