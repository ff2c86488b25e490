/*
 * Shrinks text to its box down to a floor size, then widens the drawing instead.
 */
#include "OrvaneCore/Analysis/TextFit.h"

#include <algorithm>
#include <cmath>

namespace orvane::TextFit {

namespace {
constexpr double naturalSizeFactor = 0.86;
} // namespace

Result fit(double unitWidth, double boxWidth, double boxHeight, double minimumSize, double minimumFraction) {
    const double natural = std::max(naturalSizeFactor * boxHeight, minimumSize);
    if (unitWidth <= 0) return {natural, boxWidth};
    const double fitting = std::min(boxWidth / unitWidth, natural);
    const double floor = std::max(minimumSize, minimumFraction * natural);
    // With natural size 20, fraction 0.5, minimum 8 and fitting size 6, the floor of 10 wins.
    const double size = std::max(floor, fitting);
    return {size, std::max(boxWidth, std::ceil(size * unitWidth))};
}

} // namespace orvane::TextFit
