#pragma once
#include "OrvaneCore/Capture/PropertyListValue.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace orvane {

// Property lists in any of their formats (binary or XML) through libplist.
struct PropertyListReader {
    // None when the bytes are not a property list.
    static std::optional<PropertyListValue> parse(std::string_view bytes);
    static std::optional<PropertyListValue> read(const std::filesystem::path& file);
};

} // namespace orvane
