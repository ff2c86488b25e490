#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A file name made from text the user did not type as one (a title read from an image): no
// slash, NUL or control character, no leading dot, never "." or "..", and short enough that a
// counter (" 2") still fits in the 255 bytes a name may hold. None when nothing usable is left;
// the caller then takes the file's own name.
struct SafeFileName {
    static constexpr std::size_t maxBytes = 240;
    static std::optional<std::string> make(std::string_view name);
};

} // namespace orvane
