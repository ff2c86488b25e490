#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvane::Transcript {

// The words of a recognised text joined by single spaces; none when it holds no word.
std::optional<std::string> normalized(std::string_view text);

} // namespace orvane::Transcript
