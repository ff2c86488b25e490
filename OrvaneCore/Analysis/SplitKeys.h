#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text recognised in a monospaced screen often reads a key with spaces inside it, where the font
// leaves room around a hyphen or an underscore ("sk- proj -4f9K…"): the patterns of tokens and
// secrets would miss it. This joins the words again where a known key prefix was split.
namespace orvane::SplitKeys {

struct Joined {
    // The line with the spaces inside split keys taken out.
    std::string text;
    // For each character of `text`, the position of the character it came from in the line.
    std::vector<std::size_t> origin;
};

// The line with its split keys joined; none when it holds none. A word that begins a key prefix
// (or a part of one after a "=", ":" or quote) takes the next word while the two together still
// spell part of the prefix, or, once the prefix is whole, while a hyphen or underscore stands
// next to the space between them.
std::optional<Joined> join(std::string_view line);

} // namespace orvane::SplitKeys
