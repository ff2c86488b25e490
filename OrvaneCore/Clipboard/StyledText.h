#pragma once
#include "OrvaneCore/Clipboard/InkCleaner.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// How a paragraph is set: its alignment, its indents and the space around it, in points. The
// first line starts `firstLineIndent` from the others (negative: a hanging first line).
struct ParagraphStyle {
    enum class Alignment { natural, left, center, right, justified };
    Alignment alignment = Alignment::natural;
    double leftIndent = 0;
    double firstLineIndent = 0;
    double rightIndent = 0;
    double spaceBefore = 0;
    double spaceAfter = 0;

    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

// The attributes of a stretch of styled text that a copied text's rich flavour keeps.
struct TextStyle {
    std::optional<std::string> fontFamily; // none: the document's default typeface
    std::optional<double> pointSize;
    bool bold = false;
    bool italic = false;
    int underline = 0;     // 0: none
    int strikethrough = 0; // 0: none
    std::optional<InkCleaner::Color> foreground;
    std::optional<InkCleaner::Color> background;
    std::optional<std::string> link;
    // The paragraph the text belongs to; none: set as the reader's default.
    std::optional<ParagraphStyle> paragraph;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct StyledRun {
    std::string text; // UTF-8; "\n" ends a paragraph or line
    TextStyle style;
    friend bool operator==(const StyledRun&, const StyledRun&) = default;
};

// Text as runs of one style each.
struct StyledText {
    std::vector<StyledRun> runs;

    std::string plainText() const;
    bool isEmpty() const;
    // Adds text in a style, joining it to the last run when the style is the same.
    void append(std::string text, const TextStyle& style);

    friend bool operator==(const StyledText&, const StyledText&) = default;
};

} // namespace orvane
