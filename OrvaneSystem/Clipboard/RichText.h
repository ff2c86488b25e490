#pragma once
#include "OrvaneCore/Clipboard/StyledText.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QTextDocument;

namespace orvane {

// Whether a copied text keeps a rich flavour, and that flavour as an RTF document. Styling is kept
// only when it means something: bold or italic type, coloured text, links, highlights, underlines,
// strikethroughs or a mix of typefaces. HTML is read offline: scripts, embedded objects, pictures,
// resource attributes and CSS url() references are cut first, and no resource is ever fetched.
// Every operation answers none instead of failing.
namespace RichText {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t maxRTFBytes = 4'194'304;
inline constexpr std::size_t maxHTMLBytes = 524'288;

std::optional<Bytes> richRTFFromRTF(std::span<const std::uint8_t> rtf);
// Reads HTML with Qt's text document, which works off the GUI thread too: the watcher converts
// there, so no copy can hold up the application.
std::optional<Bytes> richRTFFromHTML(std::span<const std::uint8_t> html);

std::optional<StyledText> fromRTF(std::span<const std::uint8_t> rtf);
// The document's text with its character styles; with `paragraphs`, each block's alignment,
// indents and spacing too, where they differ from the plain paragraph.
StyledText fromDocument(const QTextDocument& document, bool paragraphs = false);
// Trailing line feeds dropped, text colours cleaned, dark or invisible highlights removed.
StyledText normalize(StyledText text);
std::optional<Bytes> rtfData(const StyledText& text);
// Scripts, style sheets and embedded objects with their content, resource tags, CSS url()
// references (as "none") and resource attributes cut, each in one pass over the text; the passes
// run again while they still cut something, at most a few times, so sanitizing the result again
// changes nothing.
std::string sanitizeHTML(const std::string& html);
// The same markup in a shape Qt's reader takes in time linear in its length, in one pass:
// inline styling nested at most 64 deep, blocks one after another, list and table frames gone
// with their items and cells as plain blocks, titles, comments and declarations dropped.
std::string boundedHTML(const std::string& html);
// Whether the styling means something (see above).
bool isStyled(const StyledText& text);

} // namespace RichText
} // namespace orvane
