#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The bytes of a text file as UTF-8: as they stand when they already are, else decoded from the
// character set ICU's detector finds most likely (a byte-order mark decides it for UTF-16 and
// UTF-32, and is dropped). None when nothing is detected or the bytes do not convert.
std::optional<std::string> decodedText(std::string_view bytes);

} // namespace orvane
