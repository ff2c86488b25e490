#include "OrvaneCore/Support/FixedPointText.h"

#include <charconv>

namespace orvane {

std::string fixedPointText(double value, int decimals) {
    char buffer[400]; // the longest double written in full, with room for the decimals
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return {};
    return std::string(buffer, end);
}

} // namespace orvane
