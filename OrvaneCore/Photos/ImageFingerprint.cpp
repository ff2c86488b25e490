/*
 * Compares two fingerprints sample by sample with a tolerance once their pixel sizes agree.
 * Matching does not chain: samples 0, 6 and 12 match as neighbours, but 0 and 12 do not.
 */
#include "OrvaneCore/Photos/ImageFingerprint.h"

#include <algorithm>
#include <cstdlib>

namespace orvane {

bool ImageFingerprint::matches(const ImageFingerprint& other) const {
    if (pixelWidth != other.pixelWidth || pixelHeight != other.pixelHeight) return false;
    const std::size_t n = std::min(samples.size(), other.samples.size());
    for (std::size_t i = 0; i < n; ++i)
        if (std::abs(int(samples[i]) - int(other.samples[i])) > 6) return false;
    return true;
}

} // namespace orvane
