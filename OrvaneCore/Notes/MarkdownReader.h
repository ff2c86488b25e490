#pragma once
#include "OrvaneCore/Notes/MarkdownBlock.h"

#include <string_view>
#include <vector>

// A note's Markdown read by md4c: CommonMark with GitHub's tables, task lists and strikethrough,
// and character references resolved as HTML names them. Shared by the block and the inline
// readings; pure, any thread.
namespace orvane::MarkdownReader {

// The blocks of a well-formed UTF-8 text in document order.
std::vector<MarkdownBlock> blocks(std::string_view text);

} // namespace orvane::MarkdownReader
