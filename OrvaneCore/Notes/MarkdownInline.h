#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

namespace MarkdownInline {

// Reads the CommonMark inline syntax of one block's text (emphasis and strong emphasis, code
// spans, links and autolinks, backslash escapes, character references) with GitHub's ~~strike~~,
// keeping white space and line breaks as written. A picture shows its description; inline HTML
// stays text. Neighbouring stretches of one style are joined. None when the text is not
// well-formed UTF-8. Pure; any thread.
//
// The block structure has been read already (Markdown::parse), so a "#", "-" or ">" at a line's
// start is text here, which is why this is not a whole-document parser.
std::optional<std::vector<MarkdownSpan>> parse(std::string_view text);

} // namespace MarkdownInline
} // namespace orvane
