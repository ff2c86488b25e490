#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Standard Base64 with padding and no line breaks.
std::string base64Encoded(const std::vector<std::uint8_t>& bytes);
// None for anything but that form: a wrong length, a character outside the alphabet, misplaced padding.
std::optional<std::vector<std::uint8_t>> base64Decoded(std::string_view text);

} // namespace orvane
