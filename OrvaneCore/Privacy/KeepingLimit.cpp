/*
 * Compares two limits with 0 or less as unlimited: going from 0 to 30 keeps less, from 30 to 0
 * does not.
 */
#include "OrvaneCore/Privacy/KeepingLimit.h"

namespace orvane {

bool KeepingLimit::keepsLess(std::int64_t before, std::int64_t after) {
    if (after <= 0) return false;
    return before <= 0 || after < before;
}

} // namespace orvane
