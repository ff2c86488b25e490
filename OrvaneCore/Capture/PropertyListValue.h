#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orvane {

// A decoded property-list value. Dates, data and identifiers are kept only as "other": nothing
// here reads them. Dictionaries keep their members in the order the file holds them.
struct PropertyListValue {
    struct Other {
        friend bool operator==(const Other&, const Other&) = default;
    };
    using Array = std::vector<PropertyListValue>;
    using Dictionary = std::vector<std::pair<std::string, PropertyListValue>>;

    std::variant<Other, bool, std::int64_t, double, std::string, Array, Dictionary> value = Other{};

    const bool* boolValue() const { return std::get_if<bool>(&value); }
    const std::int64_t* intValue() const { return std::get_if<std::int64_t>(&value); }
    const double* doubleValue() const { return std::get_if<double>(&value); }
    const std::string* stringValue() const { return std::get_if<std::string>(&value); }
    const Array* arrayValue() const { return std::get_if<Array>(&value); }
    const Dictionary* dictionaryValue() const { return std::get_if<Dictionary>(&value); }
    // Integers and reals alike, as a double; null for any other value.
    bool isNumber() const { return intValue() || doubleValue(); }
    double numberValue() const { return intValue() ? static_cast<double>(*intValue()) : doubleValue() ? *doubleValue() : 0; }

    friend bool operator==(const PropertyListValue&, const PropertyListValue&) = default;
};

} // namespace orvane
