/*
 * Turns ChangeRegions' count of changed cells into a share, after a size check that also keeps the
 * divisor above zero.
 */
#include "OrvaneCore/Capture/FrameSignature.h"

#include "OrvaneCore/Capture/ChangeRegions.h"

namespace orvane {

double FrameSignature::changedFraction(const FrameSignature& older, std::uint8_t threshold) const {
    if (values.empty() || values.size() != older.values.size()) return 1.0;
    return double(ChangeRegions::changedCount(older.values, values, threshold)) / double(values.size());
}

} // namespace orvane
