/*
 * Answers whether monitors are mirrored by reading the current layout at each call; without a
 * working display the answer is no.
 */
#include "OrvaneSystem/Desktop/MirrorOnlyWatchDetector.h"

#include "OrvaneSystem/Desktop/X11Display.h"
#include "OrvaneSystem/Desktop/X11Monitors.h"

namespace orvane {

bool MirrorOnlyWatchDetector::isMirroring() const {
    if (!display_ || display_->hasFailed()) return false;
    return monitorsMirror(x11Monitors(*display_));
}

} // namespace orvane
