/*
 * Keeps nlohmann_json's errors from reaching callers as exceptions: malformed text gives none, and
 * invalid UTF-8 in a string is written as U+FFFD.
 */
#include "OrvaneCore/Support/Json.h"

namespace orvane::json {

std::optional<Json> parse(std::string_view text) {
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Malformed text yields a discarded value, which is distinct from a valid JSON null.
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string write(const Json& value) {
    // nlohmann::json keeps object keys in a std::map, so the dump is already sorted.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string writeStrings(const std::vector<std::string>& values) { return write(Json(values)); }

std::optional<std::vector<std::string>> readStrings(std::string_view text) {
    auto value = parse(text);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& item : *value) {
        // One item of another type rejects the whole list: ["a",1] gives none, while [] gives an
        // empty list.
        if (!item.is_string()) return std::nullopt;
        out.push_back(item.get<std::string>());
    }
    return out;
}

} // namespace orvane::json
