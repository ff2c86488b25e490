/*
 * Cuts the ratio to hundredths before formatting, leaving the formatter nothing to round up.
 */
#include "OrvaneCore/Editor/ContrastReport.h"

#include "OrvaneCore/Support/FixedPointText.h"

#include <cmath>

namespace orvane {

std::string ContrastReport::ratioText() const { return fixedPointText(std::floor(ratio * 100) / 100, 2) + ":1"; }

} // namespace orvane
