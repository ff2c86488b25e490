/*
 * Finds the stretch of the value list that the paced fraction falls in, then writes either the
 * value that opens it or a mix of its two ends.
 */
#include "LayerKit/Animation/KeyframeAnimation.h"

#include "LayerKit/Layers/LayerState.h"

#include <algorithm>
#include <stdexcept>

namespace layerkit {

void KeyframeAnimation::validate() const {
    for (const Value& value : values)
        if (kindOf(value) != keyPath.kind())
            throw std::invalid_argument("LayerKit: wrong kind of value for " + keyPath.text());
    // keyTime() uses the list only when the counts match, so a list of another length would be
    // ignored in favour of even spacing.
    if (!keyTimes.empty() && keyTimes.size() != values.size())
        throw std::invalid_argument("LayerKit: key times and values differ in number for " + keyPath.text());
}

// Needs at least one value. Four values fall at 0, 1/3, 2/3 and 1 when linear, but at 0, 1/4, 1/2
// and 3/4 when discrete, so that the last one is also shown for a quarter of the pass.
double KeyframeAnimation::keyTime(std::size_t index) const {
    if (keyTimes.size() == values.size()) return keyTimes[index];
    const std::size_t stretches = calculationMode == Calculation::discrete ? values.size() : values.size() - 1;
    return stretches == 0 ? 0 : double(index) / double(stretches);
}

void KeyframeAnimation::applyPass(LayerState& state, double, double fraction) const {
    if (values.empty()) return;
    const std::size_t last = values.size() - 1;
    // Stops at the last key already reached. With keys at 0, 0.5 and 1, a fraction of 0.75 gives
    // index 1 and, below, a local fraction of 0.5.
    std::size_t index = 0;
    while (index < last && keyTime(index + 1) <= fraction) ++index;
    if (calculationMode == Calculation::discrete || index == last || fraction <= keyTime(0)) {
        write(state, fraction < keyTime(0) ? values.front() : values[index]);
        return;
    }
    const double start = keyTime(index), span = keyTime(index + 1) - start;
    double local = span > 0 ? (fraction - start) / span : 1;
    if (!timingFunctions.empty()) local = timingFunctions[std::min(index, timingFunctions.size() - 1)](local);
    write(state, interpolate(values[index], values[index + 1], local));
}

} // namespace layerkit
