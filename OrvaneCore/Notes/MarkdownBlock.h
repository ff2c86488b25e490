#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace orvane {

// What a list line is marked with: its written number, a task box, or a bullet.
struct MarkdownMarker {
    enum class Kind { number, task, bullet };

    Kind kind = Kind::bullet;
    std::int64_t number = 0; // `number` only
    bool done = false;       // `task` only

    static MarkdownMarker numbered(std::int64_t number) { return {Kind::number, number, false}; }
    static MarkdownMarker task(bool done) { return {Kind::task, 0, done}; }
    static MarkdownMarker bullet() { return {}; }

    friend bool operator==(const MarkdownMarker&, const MarkdownMarker&) = default;
};

// One block of a note written in Markdown. Inline syntax inside the text is left to the renderer.
struct MarkdownBlock {
    enum class Kind { heading, paragraph, item, quote, code, rule };

    Kind kind = Kind::paragraph;
    std::string text;                    // every kind but `rule`
    int level = 0;                       // `heading`: the number of hash signs, 1 to 6
    MarkdownMarker marker;               // `item`
    int depth = 0;                       // `item`: 0 to 4
    std::optional<std::string> language; // `code`

    static MarkdownBlock heading(int level, std::string text) {
        MarkdownBlock block = of(Kind::heading, std::move(text));
        block.level = level;
        return block;
    }
    static MarkdownBlock paragraph(std::string text) { return of(Kind::paragraph, std::move(text)); }
    static MarkdownBlock item(MarkdownMarker marker, int depth, std::string text) {
        MarkdownBlock block = of(Kind::item, std::move(text));
        block.marker = marker;
        block.depth = depth;
        return block;
    }
    static MarkdownBlock quote(std::string text) { return of(Kind::quote, std::move(text)); }
    static MarkdownBlock code(std::optional<std::string> language, std::string text) {
        MarkdownBlock block = of(Kind::code, std::move(text));
        block.language = std::move(language);
        return block;
    }
    static MarkdownBlock rule() { return of(Kind::rule, {}); }

    friend bool operator==(const MarkdownBlock&, const MarkdownBlock&) = default;

private:
    static MarkdownBlock of(Kind kind, std::string text) {
        MarkdownBlock block;
        block.kind = kind;
        block.text = std::move(text);
        return block;
    }
};

} // namespace orvane
