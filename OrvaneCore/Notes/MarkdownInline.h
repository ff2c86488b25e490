#pragma once
#include "OrvaneCore/Notes/MarkdownSpan.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

namespace MarkdownInline {

// Reads a text's Markdown as md4c reads CommonMark, with GitHub's ~~strike~~, as one stretch of
// styled text: its blocks' texts one after another, a line break between two blocks. Emphasis and
// strong emphasis, code spans, links and autolinks, backslash escapes and every character
// reference HTML names; a picture shows its description and inline HTML stays text. Neighbouring
// stretches of one style are joined. None when the text is not well-formed UTF-8. Pure; any
// thread.
std::optional<std::vector<MarkdownSpan>> parse(std::string_view text);

} // namespace MarkdownInline
} // namespace orvane
