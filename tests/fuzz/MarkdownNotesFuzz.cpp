// Copied text shown as a note: whether it reads as Markdown, its blocks, each block's inline
// Markdown, and its title.
#include "OrvaneCore/Notes/Markdown.h"
#include "OrvaneCore/Notes/MarkdownInline.h"

#include <cstdint>
#include <string_view>

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Markdown::looksLikeMarkdown(text);
    for (const MarkdownBlock& block : Markdown::parse(text)) MarkdownInline::parse(block.text);
    Markdown::titleAndBody(text);
    Markdown::collapsingBlankLines(text);
    return 0;
}
