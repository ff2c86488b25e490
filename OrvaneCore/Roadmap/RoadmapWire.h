#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvane {

// The JSON the roadmap service is spoken to in, apart from the roadmap reply itself.
struct RoadmapWire {
    using Value = std::variant<std::string, std::int64_t, bool>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    // A request's compact JSON object: the fields, then "key" and "language" (which replace
    // fields of those names). A field not given is simply absent, never null.
    static std::string body(const Fields& fields, const std::string& key, const std::string& language);

    // The whole-number member "suggestionsLeft" of a suggestion reply; 0 for anything else (not
    // JSON, not an object, the member missing or not a whole number).
    static std::int64_t suggestionsLeft(std::string_view reply);
};

} // namespace orvane
