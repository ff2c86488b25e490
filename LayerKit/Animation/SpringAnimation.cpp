/*
 * Turns the spring's displacement, released at 1 and resting at 0, into progress; velocity toward
 * the end shrinks the displacement, hence the minus.
 */
#include "LayerKit/Animation/SpringAnimation.h"

namespace layerkit {

double SpringAnimation::progress(double time, double) const {
    return 1 - spring().at(time, 1, -initialVelocity).position;
}

} // namespace layerkit
