#pragma once
#include <QColor>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

class QFont;
class QTextCursor;
class QTextDocument;

namespace orvane {

struct ClipText;
struct StyledText;

// Turns one copied text into a styled text that reads like a small note, for the strip's text
// cards, the hover preview and floating notes. Three paths: a copy with a readable rich flavour
// keeps its own styling brought to the note's size, ink and spacing; a text that reads as Markdown
// is laid out block by block with its inline styles; any other text gets a semibold title when its
// first line is short, then its body with runs of blank lines collapsed. The result is a new
// document owned by the caller (fonts sized in layer points, no margin); whoever shows it sets its
// width and device. Main thread only: it makes fonts and text formats. Nothing fails: every input
// gives a document, possibly empty.
namespace NoteRenderer {

struct Style {
    double size = 14;      // the body size in points; every other size follows from it
    QColor ink;            // the text
    QColor secondary;      // list markers, quotes, rules and the text of done tasks
    QColor link;           // the text of links
    QColor codeBackground; // behind code spans and code blocks
    bool isDark = false;
    double lineHeight = 1.4; // the wanted line height as a multiple of the size
};

// The copy's rich flavour restyled, else its Markdown, else its plain text; with a limit only
// the first `limit` characters (UTF-16 code units of a rich flavour) are read.
std::unique_ptr<QTextDocument> render(const ClipText& item, const Style& style, std::optional<std::size_t> limit);
std::unique_ptr<QTextDocument> restyle(const StyledText& text, const Style& style);
std::unique_ptr<QTextDocument> renderMarkdown(std::string_view text, const Style& style);
std::unique_ptr<QTextDocument> renderPlain(std::string_view text, const Style& style);
// Appends one block's text at the cursor with its inline Markdown read, in `font` and `colour`;
// a text the inline reader refuses goes in whole with those attributes.
void renderInline(QTextCursor& cursor, std::string_view text, const QFont& font, const QColor& colour,
                  const Style& style);

} // namespace NoteRenderer
} // namespace orvane
