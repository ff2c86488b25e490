#include "OrvaneCore/Assistant/AskPrompt.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <gtest/gtest.h>

using namespace orvane;

using Lines = std::vector<std::string>;

namespace {

// "L01xxx…" 79 characters long, numbered from 1.
std::string numbered(int n, std::size_t length = 79) {
    std::string line = "L" + std::string(n < 10 ? "0" : "") + std::to_string(n) + " ";
    return line + std::string(length - line.size(), 'x');
}

} // namespace

TEST(AskPrompt, WritesTheFirstSixSourcesAsNumberedBlocks) {
    std::vector<AskSource> sources;
    for (int i = 1; i <= 7; ++i)
        sources.push_back({"Title " + std::to_string(i), "12 Mar 2025, 10:0" + std::to_string(i), "Safari", {"line"}});
    sources[1].app = std::nullopt;
    sources[2].app = "";
    sources[3].lines = {"   ", "\t"};
    sources[4].lines = {"  indented\t", "", "kept"};
    const std::string text = AskPrompt::sources(sources, {"anything"});
    EXPECT_EQ(text,
              "[1] Title 1\nDate: 12 Mar 2025, 10:01\nApp: Safari\nText:\nline\n\n"
              "[2] Title 2\nDate: 12 Mar 2025, 10:02\nText:\nline\n\n"
              "[3] Title 3\nDate: 12 Mar 2025, 10:03\nText:\nline\n\n"
              "[4] Title 4\nDate: 12 Mar 2025, 10:04\nApp: Safari\nText:\n\n\n"
              "[5] Title 5\nDate: 12 Mar 2025, 10:05\nApp: Safari\nText:\nindented\nkept\n\n"
              "[6] Title 6\nDate: 12 Mar 2025, 10:06\nApp: Safari\nText:\nline");
    EXPECT_EQ(text.find("[7]"), std::string::npos);
    EXPECT_EQ(AskPrompt::sources({}, {"x"}), "");
    EXPECT_EQ(AskPrompt::block(1, {"", "d", std::nullopt, {}}, {}), "[2] \nDate: d\nText:\n");
}

TEST(AskPrompt, AnExcerptOverBudgetOffersTheHitsWithTheirNeighboursFirst) {
    // 100 lines of 79 characters, the only hit on line 30: lines 29 to 31 first, then 1 onwards
    // while they fit, written in line order.
    Lines lines;
    for (int i = 1; i <= 100; ++i) lines.push_back(i == 30 ? numbered(i).replace(4, 7, "Invoice") : numbered(i));
    const std::string excerpt = AskPrompt::excerpt(lines, {"invoice"});
    Lines expected;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 29, 30, 31}) expected.push_back(lines[static_cast<std::size_t>(i - 1)]);
    std::string joined;
    for (const auto& line : expected) joined += (joined.empty() ? "" : "\n") + line;
    EXPECT_EQ(excerpt, joined);
    EXPECT_EQ(characterCount(excerpt), 799u);

    // Keywords fold and match by prefix.
    EXPECT_EQ(AskPrompt::excerpt({numbered(1, 500), "hoa don 2024", numbered(3, 500)}, {"Hóa"}, 300),
              "hoa don 2024");
}

TEST(AskPrompt, AnExcerptFitsItsBudgetInCharactersAndCutsALoneLongLine) {
    // Everything that fits is written whole, whatever the keywords.
    Lines shortLines(40, "short line");
    std::string whole;
    for (const auto& line : shortLines) whole += (whole.empty() ? "" : "\n") + line;
    EXPECT_EQ(AskPrompt::excerpt(shortLines, {"nothing"}), whole);

    // No line fits alone: the first 800 characters of the first.
    const std::string thousand = numbered(1, 1000);
    EXPECT_EQ(AskPrompt::excerpt({thousand, numbered(2, 900), numbered(3, 900)}, {}), thousand.substr(0, 800));

    // A line that does not fit is passed over for a shorter one further on.
    EXPECT_EQ(AskPrompt::excerpt({numbered(1, 700), numbered(2, 200), numbered(3, 90)}, {}),
              numbered(1, 700) + "\n" + numbered(3, 90));

    // User-perceived characters: a letter with its combining accent is one.
    const std::string accented = [] {
        std::string s;
        for (int i = 0; i < 10; ++i) s += "e\u0301";
        return s;
    }();
    EXPECT_EQ(AskPrompt::excerpt({accented, accented}, {}, 21), accented + "\n" + accented);
    EXPECT_EQ(AskPrompt::excerpt({accented + accented}, {}, 5), "e\u0301e\u0301e\u0301e\u0301e\u0301");
}
