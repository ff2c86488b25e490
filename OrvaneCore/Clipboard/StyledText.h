#pragma once
#include "OrvaneCore/Clipboard/InkCleaner.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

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
