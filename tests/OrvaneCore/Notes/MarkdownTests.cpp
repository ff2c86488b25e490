#include "OrvaneCore/Notes/Markdown.h"
#include "Support/ResourceCeiling.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <ostream>

using namespace orvane;
using Block = MarkdownBlock;
using Marker = MarkdownMarker;
using Blocks = std::vector<MarkdownBlock>;

namespace orvane {
void PrintTo(const MarkdownBlock& block, std::ostream* os) {
    static const char* kinds[]{"heading", "paragraph", "item", "quote", "code", "rule", "table"};
    *os << kinds[static_cast<int>(block.kind)] << "(level " << block.level << ", depth " << block.depth << ", marker "
        << static_cast<int>(block.marker.kind) << "/" << block.marker.number << "/" << block.marker.done << ", language "
        << block.language.value_or("-") << ", \"" << block.text << "\")";
}
} // namespace orvane

namespace {

// The block a line alone opens; none for a paragraph.
std::optional<Block> parsedLine(const std::string& raw) {
    const Blocks blocks = Markdown::parse(raw);
    if (blocks.size() != 1 || blocks.front().kind == Block::Kind::paragraph) return std::nullopt;
    return blocks.front();
}

} // namespace

TEST(Markdown, LineClassification) {
    const std::vector<std::pair<std::string, std::optional<Block>>> cases{
        {"# Title #", Block::heading(1, "Title")},
        {"## Title ##", Block::heading(2, "Title")},
        {"###### six", Block::heading(6, "six")},
        {"####### seven", std::nullopt},
        {"#Title", std::nullopt},
        {"#", Block::heading(1, "")},
        {"- - -", Block::rule()},
        {"***", Block::rule()},
        {"___", Block::rule()},
        {"* * *", Block::rule()},
        {"--", std::nullopt},
        {"-*-", std::nullopt},
        {"- [x] done", Block::item(Marker::task(true), 0, "done")},
        {"* [ ] milk", Block::item(Marker::task(false), 0, "milk")},
        {"+ [X] Done", Block::item(Marker::task(true), 0, "Done")},
        {"-  [ ] x", Block::item(Marker::task(false), 0, "x")},
        {"- a", Block::item(Marker::bullet(), 0, "a")},
        {"  - a", Block::item(Marker::bullet(), 0, "a")},
        // Four columns in, a line is code.
        {"\t- a", Block::code(std::nullopt, "- a")},
        {"    - a", Block::code(std::nullopt, "- a")},
        {"- a\n  - b\n    - c\n      - d\n        - e\n          - f", std::nullopt},
        {"12) step", Block::item(Marker::numbered(12), 0, "step")},
        {"0. zero", Block::item(Marker::numbered(0), 0, "zero")},
        {"123456789. nine", Block::item(Marker::numbered(123456789), 0, "nine")},
        {"1234567890. ten", std::nullopt},
        {"\u0663. three", std::nullopt}, // an Arabic-Indic digit numbers nothing
        {"> quote", Block::quote("quote")},
        {">> nested", Block::quote("nested")},
        {"> > nested", Block::quote("nested")},
        {">tight", Block::quote("tight")},
        {"plain words", std::nullopt},
    };
    for (const auto& [raw, block] : cases) EXPECT_EQ(parsedLine(raw), block) << raw;
}

TEST(Markdown, ParsingBlocks) {
    const std::vector<std::pair<std::string, Blocks>> cases{
        {"", {}},
        {"one\ntwo  \n\nthree", {Block::paragraph("one\ntwo"), Block::paragraph("three")}},
        {"Title\n---", {Block::heading(2, "Title")}},
        {"Title\n\n---", {Block::paragraph("Title"), Block::rule()}},
        {"> a\n\n> b", {Block::quote("a\nb")}},
        // A line that is not a block's own continues the paragraph before it.
        {"> a\nmiddle\n> b", {Block::quote("a\nmiddle\nb")}},
        {"- a\nafter", {Block::item(Marker::bullet(), 0, "a\nafter")}},
        {"- a\n\nafter", {Block::item(Marker::bullet(), 0, "a"), Block::paragraph("after")}},
        {"```json\n{\n  \"a\": 1\n\n# not a heading", {Block::code("json", "{\n  \"a\": 1\n\n# not a heading")}},
        {"~~~\n```\ncode\n~~~\nafter", {Block::code(std::nullopt, "```\ncode"), Block::paragraph("after")}},
        // A closing fence has no words after it.
        {"~~~\ncode\n~~~ trailing\nafter", {Block::code(std::nullopt, "code\n~~~ trailing\nafter")}},
        {"text\n  ``` swift  \n  let a\n```", {Block::paragraph("text"), Block::code("swift", "let a")}},
        {"```\u0301\nnot a fence", {Block::code("\u0301", "not a fence")}},
        {"# Head\npara\n1. one\n2) two\n***", {Block::heading(1, "Head"), Block::paragraph("para"),
                                               Block::item(Marker::numbered(1), 0, "one"),
                                               Block::item(Marker::numbered(2), 0, "two"), Block::rule()}},
    };
    for (const auto& [text, blocks] : cases) EXPECT_EQ(Markdown::parse(text), blocks) << text;
}

// What HTML names, tables, task lists and nesting, as CommonMark and GitHub read them.
TEST(Markdown, ReferencesTablesTasksAndNesting) {
    const MarkdownSpan bold{"2", false, true};
    const std::vector<std::pair<std::string, Blocks>> cases{
        {"# Caf&eacute; &amp; bar", {Block::heading(1, "Caf\u00e9 & bar")}},
        {"&hellip; &nbsp;&Aring;&#x263A;&#0; &unknown;", {Block::paragraph("\u2026 \u00a0\u00c5\u263a\ufffd &unknown;")}},
        {"| Name | Price |\n|:-----|------:|\n| Tea | **2** |",
         {Block::table({{{MarkdownSpan{"Name"}}, {MarkdownSpan{"Price"}}}, {{MarkdownSpan{"Tea"}}, {bold}}})}},
        {"| a |\n|---|\n| 1 | 2 |\n\nafter",
         {Block::table({{{MarkdownSpan{"a"}}}, {{MarkdownSpan{"1"}}}}), Block::paragraph("after")}},
        {"- [x] done\n- [ ] to do\n  1. first\n  1. second\n     - deep",
         {Block::item(Marker::task(true), 0, "done"), Block::item(Marker::task(false), 0, "to do"),
          Block::item(Marker::numbered(1), 1, "first"), Block::item(Marker::numbered(2), 1, "second"),
          Block::item(Marker::bullet(), 2, "deep")}},
        {"3. three\n4. four", {Block::item(Marker::numbered(3), 0, "three"), Block::item(Marker::numbered(4), 0, "four")}},
        {"-\n- b", {Block::item(Marker::bullet(), 0, ""), Block::item(Marker::bullet(), 0, "b")}},
    };
    for (const auto& [text, blocks] : cases) EXPECT_EQ(Markdown::parse(text), blocks) << text;
    const Blocks struck = Markdown::parse("~~gone~~ kept");
    ASSERT_EQ(struck.size(), 1u);
    EXPECT_EQ(struck[0].spans, (std::vector<MarkdownSpan>{{"gone", false, false, false, true}, {" kept"}}));
    EXPECT_EQ(struck[0].text, "gone kept");
}

TEST(Markdown, DetectionScore) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"", false},
        {"Hello **world**", false},                 // bold: 1
        {"Hello **world** and `x`", true},          // bold and a code span: 2
        {"- milk\n- eggs", false},                  // two list lines: 1
        {"- [ ] buy milk", true},                   // a task: 2; one list line is no list
        {"[notes](#top)", true},                    // a link: 2
        {"[notes](ftp://x)", false},
        {"# Title", true},
        {"#Title", false},
        {"```", true},
        {"> quoted\n---", true},                     // quote and rule
        {"> quoted", false},
        {"1. one\n2. two\n> q", true},               // list and quote
        {"plain text, nothing else", false},
        {"| a | b |\n|---|:-:|\n| 1 | 2 |", true}, // a table's delimiter row: 2
        {"a | b", false},
    };
    for (const auto& [text, markdown] : cases) EXPECT_EQ(Markdown::looksLikeMarkdown(text), markdown) << text;

    const std::string late = std::string(20000, 'a') + "\n# Heading after the limit";
    EXPECT_FALSE(Markdown::looksLikeMarkdown(late));
    EXPECT_TRUE(Markdown::looksLikeMarkdown(std::string(19000, 'a') + "\n# Heading before it"));
    // Combined characters count once: 19,990 of them are more than 20,000 code points.
    std::string accented;
    for (int i = 0; i < 19990; ++i) accented += "e\u0301";
    EXPECT_TRUE(Markdown::looksLikeMarkdown(accented + "\n# Heading"));
}

TEST(Markdown, CRLFReadsLikeLF) {
    const std::string lf = "# Title\n\n- [x] done\n  - nested\n> a\n> b\n```\ncode\n```\nend";
    std::string crlf;
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Markdown::parse(crlf), Markdown::parse(lf));
    EXPECT_EQ(Markdown::looksLikeMarkdown("- a\r\n- b"), Markdown::looksLikeMarkdown("- a\n- b"));
    EXPECT_TRUE(Markdown::looksLikeMarkdown("x\r\n# Heading\r\n"));
    EXPECT_EQ(Markdown::titleAndBody("Title\r\n\r\nbody"), Markdown::titleAndBody("Title\n\nbody"));
}

TEST(Markdown, TitleDetection) {
    using Split = std::pair<std::optional<std::string>, std::string>;
    const std::string longLine(121, 'a'), longest(120, 'a');
    const std::vector<std::pair<std::string, Split>> cases{
        {"", {std::nullopt, ""}},
        {"Shopping\n\n\nmilk\n\neggs", {"Shopping", "milk\n\neggs"}},
        {"  Shopping  \n  milk  ", {"Shopping", "  milk"}},
        {"one line", {std::nullopt, "one line"}},
        {"\n\n one line \n", {std::nullopt, "one line"}},
        {longLine + "\nbody", {std::nullopt, longLine + "\nbody"}},
        {longest + "\nbody", {longest, "body"}},
        {"Title\n \t\nbody", {"Title", "body"}},
    };
    for (const auto& [text, split] : cases) EXPECT_EQ(Markdown::titleAndBody(text), split) << text;
    EXPECT_EQ(Markdown::titleAndBody(std::string(60, 'x') + "\u00e9\u0301" + std::string(59, 'x') + "\nb").first.has_value(), true)
        << "120 characters, one of them combined";
}

namespace {

std::string repeated(std::string_view piece, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + piece.size());
    while (out.size() < bytes) out += piece;
    return out;
}

// Processor time of this thread, so that a busy machine does not decide the outcome.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Reads the text every way a copied text is read whole on the main thread (the inline reading
// only ever sees the short start a card shows) and exits: with 0 when each reading took under
// 50 ms of processor time, else with 1 and the reading named. A reading that grows with the
// square of the line is stopped by the ceiling, not waited out.
[[noreturn]] void readAndExit(const std::string& text) {
    orvane::testing::limitProcess(3, 512u << 20);
    const std::vector<std::pair<const char*, std::function<void()>>> readings{
        {"detection", [&] { Markdown::looksLikeMarkdown(text); }},
        {"blocks", [&] { Markdown::parse(text); }},
        {"title", [&] { Markdown::titleAndBody(text); }},
        {"blank lines", [&] { Markdown::collapsingBlankLines(text); }},
    };
    for (const auto& [reading, read] : readings) {
        // The least of three: the first also pays for the memory a fresh process maps.
        double spent = 1e9;
        for (int round = 0; round < 3; ++round) {
            const double start = threadMilliseconds();
            read();
            spent = std::min(spent, threadMilliseconds() - start);
        }
        if (spent > 50) {
            std::fprintf(stderr, "%s took %.0f ms\n", reading, spent);
            std::_Exit(1);
        }
    }
    std::_Exit(0);
}

} // namespace

// Copied text is read on the main thread, every line of it, whatever it holds: a 200 KB line
// shaped against each sign must be read in a moment, not in a time that grows with its square.
TEST(Markdown, AHostileLineIsReadInAMoment) {
    constexpr std::size_t size = 200'000;
    const std::vector<std::pair<const char*, std::string>> lines{
        {"brackets never closed", repeated("[a", size)},
        {"links never closed", repeated("[a](#", size)},
        {"links without an address", repeated("[a]", size)},
        {"a heading ending in spaces", "# a" + std::string(size, ' ') + "b"},
        {"a heading of closing marks", "# a" + repeated(" #", size) + "b"},
        {"bold never closed", repeated("**a", size)},
        {"underscores", repeated("__a_", size)},
        {"code spans never closed", repeated("`a", size / 2) + "\n" + repeated("``a", size / 2)},
        {"a quote of quotes", repeated(">", size) + " a"},
        {"a list item of markers", "- " + repeated("- [", size)},
        {"blank lines of tabs", "a\n" + repeated("\t", size / 2) + "\n\t\n" + repeated(" \t", size / 2) + "b"},
        {"emphasis runs", repeated("*a_", size)},
        {"strike runs", repeated("~~a", size)},
        {"references", repeated("&#", size)},
        {"autolinks never closed", repeated("<a:", size)},
    };
    for (const auto& [name, line] : lines) EXPECT_EXIT(readAndExit(line), ::testing::ExitedWithCode(0), "") << name;
}
