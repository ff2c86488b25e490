#pragma once
#include "LayerKit/Animation/PropertyAnimation.h"

#include <optional>

namespace layerkit {

// From one value to another over the duration. Missing ends are taken, as usual, from what lies
// under the animation: "to" alone animates from the current value, "by" adds to an end.
class BasicAnimation : public PropertyAnimation {
public:
    using PropertyAnimation::PropertyAnimation;
    BasicAnimation(KeyPath keyPath, std::optional<Value> from, std::optional<Value> to, double duration);

    std::optional<Value> fromValue;
    std::optional<Value> toValue;
    std::optional<Value> byValue;

    std::unique_ptr<Animation> clone() const override { return std::make_unique<BasicAnimation>(*this); }
    void validate() const override;

protected:
    void applyPass(LayerState& state, double time, double fraction) const override;
    // How far along from the start value to the end value, at `time` into the pass.
    virtual double progress(double time, double fraction) const;
};

} // namespace layerkit
