#pragma once
#include "OrvaneCore/Notes/MarkdownSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// One block of a note written in Markdown, its inline Markdown read.
struct MarkdownBlock {
    enum class Kind { heading, paragraph, item, quote, code, rule, table };
    using Cell = std::vector<MarkdownSpan>;

    Kind kind = Kind::paragraph;
    std::string text;                    // `code` as written; the other kinds' spans as plain text
    std::vector<MarkdownSpan> spans;     // heading, paragraph, item, quote
    int level = 0;                       // `heading`: 1 to 6
    MarkdownMarker marker;               // `item`
    int depth = 0;                       // `item`: how many lists it is nested in, 0 to 4
    std::optional<std::string> language; // `code`
    std::vector<std::vector<Cell>> rows; // `table`: its header row first, every row as wide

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
    static MarkdownBlock table(std::vector<std::vector<Cell>> rows) {
        MarkdownBlock block = of(Kind::table, {});
        block.rows = std::move(rows);
        return block;
    }

    friend bool operator==(const MarkdownBlock&, const MarkdownBlock&) = default;

private:
    // The text as one plain stretch, for the kinds that hold stretches.
    static MarkdownBlock of(Kind kind, std::string text) {
        MarkdownBlock block;
        block.kind = kind;
        block.text = std::move(text);
        if (kind != Kind::code && kind != Kind::rule && !block.text.empty()) block.spans = {MarkdownSpan{block.text}};
        return block;
    }
};

} // namespace orvane
