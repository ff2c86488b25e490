/*
 * Works out a start and an end value from whichever of from, to and by are set, and writes the mix
 * of the two that progress() asks for.
 */
#include "LayerKit/Animation/BasicAnimation.h"

#include "LayerKit/Layers/LayerState.h"

#include <stdexcept>

namespace layerkit {

BasicAnimation::BasicAnimation(KeyPath keyPath, std::optional<Value> from, std::optional<Value> to, double seconds)
    : PropertyAnimation(std::move(keyPath)), fromValue(std::move(from)), toValue(std::move(to)) {
    duration = seconds;
}

void BasicAnimation::validate() const {
    for (const auto* value : {&fromValue, &toValue, &byValue})
        if (*value && kindOf(**value) != keyPath.kind())
            throw std::invalid_argument("LayerKit: wrong kind of value for " + keyPath.text());
}

double BasicAnimation::progress(double, double fraction) const { return fraction; }

void BasicAnimation::applyPass(LayerState& state, double time, double fraction) const {
    // An additive animation counts from zero, because write() adds the result to what is in the
    // state; counting from the state would add that value twice.
    const Value under = additive ? zeroOf(keyPath.kind()) : keyPath.get(state);
    Value start = under, end = under;
    // The first pair that is set wins, so "by" is ignored when both ends are given. Over a value
    // of 20, "by" 5 alone runs from 20 to 25; with "from" 10 it runs from 10 to 15.
    if (fromValue && toValue) start = *fromValue, end = *toValue;
    else if (fromValue && byValue) start = *fromValue, end = add(*fromValue, *byValue);
    else if (byValue && toValue) start = subtract(*toValue, *byValue), end = *toValue;
    else if (fromValue) start = *fromValue;
    else if (toValue) end = *toValue;
    else if (byValue) end = add(under, *byValue);
    write(state, interpolate(start, end, progress(time, fraction)));
}

} // namespace layerkit
