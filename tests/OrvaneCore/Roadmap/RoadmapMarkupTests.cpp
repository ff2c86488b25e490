#include "OrvaneCore/Roadmap/RoadmapMarkup.h"

#include <gtest/gtest.h>

using namespace orvane;
using Block = RoadmapMarkup::Block;
using MarkupRun = RoadmapMarkup::Run;

TEST(RoadmapMarkup, LinesBecomeBlocksAndBulletMarkersAreReadAfterTrimming) {
    struct Case {
        const char* text;
        std::vector<Block> blocks;
    };
    const Case cases[] = {
        {"one line", {{false, "one line"}}},
        {"- a\n- b", {{true, "a"}, {true, "b"}}},
        {"  * starred\n\u2022 dot", {{true, "starred"}, {true, "dot"}}},
        {"-   x", {{true, "  x"}}},
        {"-x\n*y", {{false, "-x"}, {false, "*y"}}},
        {"# x", {{false, "# x"}}},
        {"\na\n\n\nb\n", {{false, "a"}, {false, "b"}}},
        {"   ", {{false, ""}}},
        {"a\r\nb", {{false, "a\r\nb"}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RoadmapMarkup::blocks(c.text), c.blocks) << c.text;
}

TEST(RoadmapMarkup, InlineMarkupBecomesStyledRunsAndWhatDoesNotCloseStaysText) {
    using S = RoadmapMarkup::Style;
    struct Case {
        const char* text;
        std::vector<MarkupRun> runs;
    };
    const Case cases[] = {
        {"a **bold** word", {{"a "}, {"bold", S::strong}, {" word"}}},
        {"*it* and _it_", {{"it", S::emphasis}, {" and "}, {"it", S::emphasis}}},
        {"***both***", {{"both", S::strong | S::emphasis}}},
        {"`a*b*` ~~gone~~", {{"a*b*", S::code}, {" "}, {"gone", S::strikethrough}}},
        {"2 * 3 * 4", {{"2 * 3 * 4"}}},
        {"snake_case_name", {{"snake_case_name"}}},
        {"**open", {{"**open"}}},
        {"\\*not\\*", {{"*not*"}}},
        {"see [the **docs**](https://example.com/a_b) now",
         {{"see "}, {"the ", S::plain, "https://example.com/a_b"}, {"docs", S::strong, "https://example.com/a_b"}, {" now"}}},
        {"<mailto:dev@example.com>", {{"mailto:dev@example.com", S::plain, "mailto:dev@example.com"}}},
        // Only web and mail addresses are links; the words of any other stay as text.
        {"[run](javascript:alert(1))", {{"run"}}},
        {"[f](file:///etc/passwd) <file:///x>", {{"f <file:///x>"}}},
        {"[unclosed](", {{"[unclosed]("}}},
    };
    for (const Case& c : cases) {
        const auto runs = RoadmapMarkup::inlineRuns(c.text);
        ASSERT_TRUE(runs) << c.text;
        EXPECT_EQ(*runs, c.runs) << c.text;
    }
}

TEST(RoadmapMarkup, TextThatCannotBeReadIsReportedSoItShowsPlain) {
    EXPECT_EQ(RoadmapMarkup::inlineRuns("bad \xC3( byte"), std::nullopt);
    std::string deep;
    for (int i = 0; i < 40; ++i) deep += "[";
    deep += "x";
    for (int i = 0; i < 40; ++i) deep += "](https://a)";
    EXPECT_EQ(RoadmapMarkup::inlineRuns(deep), std::nullopt);
}
