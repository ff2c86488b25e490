/*
 * Works out how many lanterns to show, either from a fixed choice or from what fits the screen
 * beside the reserved width. The fitted count is held between the two fit limits; a fixed one is
 * only raised to at least 1.
 */
#include "OrvaneCore/CapacityPolicy.h"

#include <algorithm>
#include <cmath>

namespace orvane {

const std::vector<std::int64_t>& CapacitySetting::fixedChoices() {
    static const std::vector<std::int64_t> choices{25, 50, 100};
    return choices;
}

std::int64_t CapacityPolicy::fitScreenCapacity(double screenWidth, double lanternWidth) {
    // Written as a negation so that NaN is caught along with zero and negative widths.
    if (!(lanternWidth > 0)) return fitMinimum;
    double q = std::floor((screenWidth - reservedWidth) / lanternWidth);
    // The limits are tested while the value is still a double, so the cast below never meets NaN
    // or a number out of range.
    if (std::isnan(q) || q <= fitMinimum) return fitMinimum;
    if (q >= fitMaximum) return fitMaximum;
    return static_cast<std::int64_t>(q);
}

// With a screen of 1000, one width of 300 and a default of 150, 800 is available: 300, 450, 600
// and 750 fit, 900 does not, so the count is 4.
std::int64_t CapacityPolicy::capacityFitting(const std::vector<double>& widths, double screenWidth,
                                             double defaultWidth) {
    auto widthAt = [&](std::size_t i) { return i < widths.size() ? widths[i] : defaultWidth; };
    if (!(widthAt(0) > 0)) return fitMinimum;
    const double available = screenWidth - reservedWidth;
    double sum = 0;
    std::int64_t count = 0;
    // The maximum ends the loop, as the default width never runs out.
    for (std::size_t i = 0; count < fitMaximum; ++i) {
        double width = widthAt(i);
        if (!(width > 0)) break;
        sum += width;
        if (sum > available) break;
        ++count;
    }
    return std::max(count, fitMinimum);
}

std::int64_t CapacityPolicy::capacity(const CapacitySetting& setting, const std::vector<double>& widths,
                                      double screenWidth, double defaultWidth) {
    if (setting.fixedCount) return std::max<std::int64_t>(*setting.fixedCount, 1);
    return capacityFitting(widths, screenWidth, defaultWidth);
}

std::int64_t CapacityPolicy::capacity(const CapacitySetting& setting, double screenWidth, double lanternWidth) {
    if (setting.fixedCount) return std::max<std::int64_t>(*setting.fixedCount, 1);
    return fitScreenCapacity(screenWidth, lanternWidth);
}

} // namespace orvane
