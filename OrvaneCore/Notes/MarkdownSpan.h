#pragma once
#include <optional>
#include <string>

namespace orvane {

// A stretch of one block's text after its inline Markdown is read, with the styles it carries.
struct MarkdownSpan {
    std::string text;
    bool emphasized = false;
    bool strong = false;
    bool code = false;
    bool strikethrough = false;
    std::optional<std::string> link; // the address of the link around it

    friend bool operator==(const MarkdownSpan&, const MarkdownSpan&) = default;
};

} // namespace orvane
