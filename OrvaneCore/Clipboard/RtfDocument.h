#pragma once
#include "OrvaneCore/Clipboard/StyledText.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvane {

// RTF as the clipboard carries it: the character formatting a copied text keeps (typefaces, sizes,
// bold, italic, underline, strikethrough, text and highlight colours, links) and its paragraphs.
// Pictures, objects, tables and page layout are not read; their text, where they have any, is.
namespace RtfDocument {

// None when the bytes are not an RTF document.
std::optional<StyledText> read(std::span<const std::uint8_t> rtf);
// The whole text as one RTF document, plain ASCII with every other character as a Unicode escape.
std::vector<std::uint8_t> write(const StyledText& text);

} // namespace RtfDocument
} // namespace orvane
