#pragma once
#include "LayerKit/Animation/Animation.h"

#include <memory>
#include <vector>

namespace layerkit {

// Several animations run as one: their begin times count from the group's start, and the group's
// duration, repeat and fill bound them. It stops (and reports) as one animation.
class AnimationGroup : public Animation {
public:
    AnimationGroup() = default;
    AnimationGroup(const AnimationGroup& other);

    void add(const Animation& animation) { animations_.push_back(animation.clone()); }
    const std::vector<std::unique_ptr<Animation>>& animations() const { return animations_; }

    std::unique_ptr<Animation> clone() const override { return std::make_unique<AnimationGroup>(*this); }
    bool placesOnly() const override;
    void validate() const override;

protected:
    void applyPass(LayerState& state, double time, double fraction) const override;

private:
    std::vector<std::unique_ptr<Animation>> animations_;
};

} // namespace layerkit
