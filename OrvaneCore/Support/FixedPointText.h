#pragma once
#include <string>

namespace orvane {

// The number with `decimals` digits after a point, as printf's "%.Nf" writes it in the C locale:
// the same text whatever locale the process runs in (a French one would write a comma).
std::string fixedPointText(double value, int decimals);

} // namespace orvane
