/*
 * Clones a group member by member, hands its questions on to the members, and turns the paced
 * fraction of a pass into the time at which each member shapes the state.
 */
#include "LayerKit/Animation/AnimationGroup.h"

#include <algorithm>

namespace layerkit {

AnimationGroup::AnimationGroup(const AnimationGroup& other) : Animation(other) {
    for (const auto& animation : other.animations_) animations_.push_back(animation->clone());
}

bool AnimationGroup::placesOnly() const {
    return std::all_of(animations_.begin(), animations_.end(), [](const auto& a) { return a->placesOnly(); });
}

void AnimationGroup::validate() const {
    for (const auto& animation : animations_) animation->validate();
}

void AnimationGroup::applyPass(LayerState& state, double, double fraction) const {
    const double length = duration > 0 ? duration : 0.25;
    // Paced time, so the group's timing function bends its members too: halfway through 2 s is 1
    // s, and a member beginning at 0.4 is asked for 0.6.
    const double groupTime = fraction * length;
    for (const auto& animation : animations_)
        animation->apply(state, groupTime - animation->beginTime, groupTime >= length);
}

} // namespace layerkit
