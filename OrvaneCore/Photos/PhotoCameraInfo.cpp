/*
 * Looks through make, model and lens model in turn, treating an absent field and a blank one
 * alike.
 */
#include "OrvaneCore/Photos/PhotoCameraInfo.h"

#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane {

bool PhotoCameraInfo::hasCamera() const {
    for (const auto* field : {&make, &model, &lensModel})
        if (*field && !trimmingBlanks(**field).empty()) return true;
    return false;
}

} // namespace orvane
