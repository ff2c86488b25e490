#pragma once
#include "LayerKit/Animation/PropertyAnimation.h"

#include <vector>

namespace layerkit {

// Through a list of values at given fractions of the duration.
class KeyframeAnimation : public PropertyAnimation {
public:
    using PropertyAnimation::PropertyAnimation;

    enum class Calculation { linear, discrete };

    std::vector<Value> values;
    // One per value, rising from 0 to 1; empty spaces the values evenly.
    std::vector<double> keyTimes;
    // One per stretch between two values; a shorter list repeats its last entry, empty is linear.
    std::vector<TimingFunction> timingFunctions;
    Calculation calculationMode = Calculation::linear;

    std::unique_ptr<Animation> clone() const override { return std::make_unique<KeyframeAnimation>(*this); }
    void validate() const override;

protected:
    void applyPass(LayerState& state, double time, double fraction) const override;

private:
    double keyTime(std::size_t index) const;
};

} // namespace layerkit
