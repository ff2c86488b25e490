#pragma once
// JSON helpers on nlohmann_json. Include this only from .cpp files: the library's
// header is heavy and must stay out of widely included headers.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::json {

using Json = nlohmann::json;

// Parses without throwing; malformed text gives none.
std::optional<Json> parse(std::string_view text);

// Compact text with keys sorted, so equal values always give equal text.
std::string write(const Json& value);

// A list of texts as JSON text, and back; anything but an array of strings gives none.
std::string writeStrings(const std::vector<std::string>& values);
std::optional<std::vector<std::string>> readStrings(std::string_view text);

} // namespace orvane::json
