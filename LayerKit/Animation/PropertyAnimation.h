#pragma once
#include "LayerKit/Animation/Animation.h"
#include "LayerKit/Layers/KeyPath.h"

namespace layerkit {

// An animation of one key path. An additive one adds its value to what lies under it (the model
// value and the animations added before it); any other replaces it.
class PropertyAnimation : public Animation {
public:
    explicit PropertyAnimation(KeyPath keyPath) : keyPath(std::move(keyPath)) {}

    KeyPath keyPath;
    bool additive = false;

    bool placesOnly() const override { return keyPath.isPlacement(); }
    std::optional<double> numberAt(double localTime) const override;

protected:
    // Writes the animation's value at this moment over or onto the state.
    void write(LayerState& state, const Value& value) const;
};

} // namespace layerkit
