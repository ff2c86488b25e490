/*
 * Flattens the blocks read from a text into one run of styled stretches, joining neighbours of
 * equal style as they are added.
 */
#include "OrvaneCore/Notes/MarkdownInline.h"

#include "OrvaneCore/Notes/MarkdownReader.h"
#include "OrvaneCore/Support/UnicodeText.h"

namespace orvane::MarkdownInline {

namespace {

void append(std::vector<MarkdownSpan>& spans, MarkdownSpan span) {
    if (span.text.empty()) return;
    if (!spans.empty()) {
        MarkdownSpan& last = spans.back();
        if (last.emphasized == span.emphasized && last.strong == span.strong && last.code == span.code &&
            last.strikethrough == span.strikethrough && last.link == span.link)
            return last.text.append(span.text), void();
    }
    spans.push_back(std::move(span));
}

// A block's stretches; a table's cells a space apart, its rows a line apart.
std::vector<MarkdownSpan> stretches(const MarkdownBlock& block) {
    // A code block keeps its content in `text` and has no spans, so its one stretch is made here
    // with the code flag set.
    if (block.kind == MarkdownBlock::Kind::code) return {MarkdownSpan{block.text, false, false, true}};
    if (block.kind != MarkdownBlock::Kind::table) return block.spans;
    std::vector<MarkdownSpan> out;
    for (std::size_t row = 0; row < block.rows.size(); ++row) {
        if (row) append(out, MarkdownSpan{"\n"});
        for (std::size_t cell = 0; cell < block.rows[row].size(); ++cell) {
            if (cell) append(out, MarkdownSpan{" "});
            for (const MarkdownSpan& span : block.rows[row][cell]) append(out, span);
        }
    }
    return out;
}

} // namespace

std::optional<std::vector<MarkdownSpan>> parse(std::string_view text) {
    // Repairing changes only malformed text, so a difference means the input was not well formed.
    if (wellFormedUTF8(text) != text) return std::nullopt;
    std::vector<MarkdownSpan> spans;
    bool first = true;
    for (const MarkdownBlock& block : MarkdownReader::blocks(text)) {
        // The break is unstyled and joins plain neighbours: paragraphs "a" and "b" give the one
        // stretch "a\nb". A rule has no stretches but still gets its break, so one between them
        // gives "a\n\nb".
        if (!first) append(spans, MarkdownSpan{"\n"});
        first = false;
        for (MarkdownSpan& span : stretches(block)) append(spans, std::move(span));
    }
    return spans;
}

} // namespace orvane::MarkdownInline
