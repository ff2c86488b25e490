#pragma once
#include "OrvaneCore/Notes/MarkdownBlock.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The small text toolkit behind copied text shown as a note: whether a text reads as Markdown,
// which blocks it is made of, and whether its first line can serve as a title. Pure; any thread.
namespace orvane::Markdown {

// Weighs the signs of Markdown in the first 20,000 characters; two points or more say yes.
bool looksLikeMarkdown(std::string_view text);

// The blocks in document order, read as CommonMark with GitHub's tables, task lists and
// strikethrough; an empty text has none.
std::vector<MarkdownBlock> parse(std::string_view text);

// A short first line over more lines is a title; the body follows it without the blank lines
// right after it. Otherwise no title, and the whole text trimmed is the body.
std::pair<std::optional<std::string>, std::string> titleAndBody(std::string_view text);

// Every run of two or more blank lines (lines of only spaces and tabs) shrunk to one.
std::string collapsingBlankLines(std::string_view text);

} // namespace orvane::Markdown
