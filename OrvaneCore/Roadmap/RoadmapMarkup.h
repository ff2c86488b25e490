#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// The light markup of the developers' texts on the roadmap: one block per line, bullet items
// marked "- ", "* " or "• ", and inline Markdown (emphasis, strong emphasis, code, strikethrough,
// links) inside each block. Block syntax beyond the bullets is left as written.
struct RoadmapMarkup {
    struct Block {
        bool bullet = false;
        std::string text; // without its marker
        friend bool operator==(const Block&, const Block&) = default;
    };

    enum Style : unsigned { plain = 0, strong = 1, emphasis = 2, code = 4, strikethrough = 8 };

    struct Run {
        Run() = default;
        Run(std::string text, unsigned style = plain, std::string link = {})
            : text(std::move(text)), style(style), link(std::move(link)) {}

        std::string text;
        unsigned style = plain;
        std::string link; // empty: not a link; else an http, https or mailto address
        friend bool operator==(const Run&, const Run&) = default;
    };

    // The blocks of a text: cut at each line feed that does not follow a carriage return, empty
    // pieces dropped, each trimmed of blanks and then read for a bullet marker.
    static std::vector<Block> blocks(std::string_view text);

    // The runs of one block's inline markup, adjacent runs of one style merged. Markup that does
    // not close is text. A link to any other scheme than http, https or mailto keeps its words and
    // loses its address. None when the text cannot be read (ill-formed UTF-8, nesting too deep):
    // the caller then shows it plain.
    static std::optional<std::vector<Run>> inlineRuns(std::string_view text);
};

} // namespace orvane
