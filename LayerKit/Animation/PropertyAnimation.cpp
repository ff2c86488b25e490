#include "LayerKit/Animation/PropertyAnimation.h"

namespace layerkit {

void PropertyAnimation::write(LayerState& state, const Value& value) const {
    if (additive) keyPath.add(state, value);
    else keyPath.set(state, value);
}

} // namespace layerkit
