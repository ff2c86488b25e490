/*
 * Checks which tags are derived from the recognized lines and the image labels. Small builders lay
 * out synthetic pages, and most tests then sit on either side of a threshold, such as 59 and 60
 * words, so moving a limit by one breaks a check. Comparing the full tag set also proves that no
 * other tag slipped in; where other tags don't matter, a test asks only whether one is contained.
 * Code and chat are checked through their own predicates as well as through the combined result.
 */
#include "OrvaneCore/Analysis/ContentTagger.h"

#include "TerminalLines.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Rows step down from 0.9 by 0.05. The default text has three words and no code marker, so ten
// rows make 30 words, too few for a document.
std::vector<TextLine> plainLines(std::size_t count, const std::string& text = "plain words here") {
    std::vector<TextLine> lines;
    for (std::size_t i = 0; i < count; ++i) lines.push_back({text, {0.1, 0.9 - 0.05 * double(i), 0.8, 0.03}});
    return lines;
}

// A page holding `words` words on lines of five.
std::vector<TextLine> page(std::size_t words) {
    std::vector<TextLine> lines;
    for (std::size_t w = 0; w < words; w += 5) {
        std::string text;
        // The bound cuts the last line short: 59 words give eleven lines of five and one of four.
        for (std::size_t i = w; i < std::min(words, w + 5); ++i) {
            if (!text.empty()) text += ' ';
            text += "word";
        }
        lines.push_back({text, {0.1, 0.9 - 0.02 * double(lines.size()), 0.8, 0.015}});
    }
    return lines;
}

// Takes the two edges and the vertical centre; the box is 0.02 high, so its origin lies 0.01 below
// the centre.
TextLine bubble(double left, double right, double midY) { return {"hi there", {left, midY - 0.01, right - left, 0.02}}; }

using Tags = std::set<ContentTag>;

} // namespace

TEST(ContentTagger, CodeNeedsThreeLinesAndThirtyPercentMarkers) {
    EXPECT_EQ(ContentTagger::tags(plainLines(2, "if (a) {"), {}), Tags{});
    auto ten = plainLines(10);
    // Three of ten is exactly 30 percent and still counts. Replacing one of them below leaves 20
    // percent, which does not.
    for (int i : {0, 4, 7}) ten[i].text = "x = f();";
    EXPECT_EQ(ContentTagger::tags(ten, {}), Tags{ContentTag::code});
    ten[7].text = "plain";
    EXPECT_EQ(ContentTagger::tags(ten, {}), Tags{});
    // "return" counts inside a word; "let" needs its blank.
    auto three = plainLines(3);
    three[0].text = "returned";
    EXPECT_EQ(ContentTagger::tags(three, {}), Tags{ContentTag::code});
    three[0].text = "letters";
    EXPECT_EQ(ContentTagger::tags(three, {}), Tags{});
}

TEST(ContentTagger, CodeWithoutMarkersIsToldByItsLook) {
    // Python has none of the markers on most of its lines, and a page of it is long enough to read
    // as a document.
    const std::vector<std::string> python{
        "def insort_right(a, x, lo=0, hi=None, *, key=None):",
        "    \"\"\"Insert item x in list a, and keep it sorted assuming a is sorted.",
        "",
        "    If x is already in a, insert it to the right of the rightmost x.",
        "    \"\"\"",
        "    if key is None:",
        "        lo = bisect_right(a, x, lo, hi)",
        "    else:",
        "        lo = bisect_right(a, key(x), lo, hi, key=key)",
        "    a.insert(lo, x)",
        "    while lo < hi:",
        "        mid = (lo + hi) // 2",
        "        if x < a[mid]: hi = mid",
        "        else: lo = mid + 1",
    };
    const std::vector<std::string> prose{
        "NAME",
        "       ls - list directory contents",
        "DESCRIPTION",
        "       List information about the FILEs (the current directory by default).",
        "       Sort entries alphabetically if none of the options is specified.",
        "       Mandatory arguments to long options are mandatory for short options too.",
    };
    const std::vector<std::string> table{"City     Country    Population", "Porto    Portugal   231800",
                                         "Ghent    Belgium    265000", "Lyon     France     522200"};
    // Letters of a proportional font: narrow i, l, t and f, wide m and w, capitals wider than most.
    const auto proportional = [](char c) {
        // Returns a width factor for each letter. Uneven widths keep equal columns from lining up,
        // which is what separates the second case from the first although the text is the same.
        if (std::string_view("iljtf.,:;'()[]").find(c) != std::string_view::npos) return 0.45;
        if (c == 'm' || c == 'w') return 1.5;
        return c >= 'A' && c <= 'Z' ? 1.3 : 1.0;
    };
    struct Case {
        const char* name;
        std::vector<std::string> shown;
        bool proportionalFont;
        bool code;
    };
    // The third case takes rows 5 to 7 of the Python, from "if key is None:" to "else:". They are
    // indented code, but three rows without markers are not enough to judge by look.
    const std::vector<Case> cases{
        {"indented Python in a terminal", python, false, true},
        {"the same in a proportional font", python, true, false},
        {"three rows are too few", {python.begin() + 5, python.begin() + 8}, false, false},
        {"a manual page: indented, no syntax", prose, false, false},
        {"a table: aligned, nothing indented", table, false, false},
    };
    for (const auto& c : cases) {
        // A new screen for each case keeps the proportional width from carrying over to the next
        // one.
        test::Screen screen;
        if (c.proportionalFont) screen.width = proportional;
        const auto lines = screen.lines(c.shown);
        EXPECT_EQ(ContentTagger::looksLikeCode(lines), c.code) << c.name;
        EXPECT_EQ(ContentTagger::tags(lines, {}).contains(ContentTag::code), c.code) << c.name;
    }
}

TEST(ContentTagger, DocumentAndPhotoByWordCount) {
    EXPECT_EQ(ContentTagger::tags(page(60), {}), Tags{ContentTag::document});
    EXPECT_EQ(ContentTagger::tags(page(59), {"sky"}), Tags{});
    auto coded = page(60);
    // A semicolon on each line makes the page code, and the exact set shows that code then
    // replaces the document tag although there are still 60 words.
    for (auto& l : coded) l.text += ";";
    EXPECT_EQ(ContentTagger::tags(coded, {}), Tags{ContentTag::code});
    // A photo label counts only beside little text: seven words pass, eight do not. The label must
    // also match in case, as "Sky" shows.
    EXPECT_EQ(ContentTagger::tags(page(7), {"sky"}), Tags{ContentTag::photo});
    EXPECT_EQ(ContentTagger::tags(page(8), {"sky"}), Tags{});
    EXPECT_EQ(ContentTagger::tags(page(7), {"Sky"}), Tags{});
    // Without any lines the labels alone decide, and one image can be both chart and photo.
    EXPECT_EQ(ContentTagger::tags({}, {"graph", "people"}), (Tags{ContentTag::chart, ContentTag::photo}));
    // Only the space separates words: a tab-joined line is one word.
    EXPECT_EQ(ContentTagger::tags({{"a\tb\tc\td\te\tf\tg\th", {0, 0, 1, 0.1}}}, {"food"}), Tags{ContentTag::photo});
}

TEST(ContentTagger, ChartLabelsMatchExactly) {
    // A label named after another tag does not produce that tag: "code" adds nothing here, and
    // "chat" below gives neither chat nor chart.
    EXPECT_EQ(ContentTagger::tags(page(10), {"chart", "code"}), Tags{ContentTag::chart});
    EXPECT_EQ(ContentTagger::tags(page(10), {"chat"}), Tags{});
}

TEST(ContentTagger, ChatBubblesOnBothSides) {
    // Two bubbles start at 0.05 and two at 0.5, each at its own height. The variants below each
    // change one bubble of this layout to break it.
    std::vector<TextLine> chat{bubble(0.05, 0.4, 0.9), bubble(0.5, 0.9, 0.8), bubble(0.05, 0.4, 0.7), bubble(0.5, 0.9, 0.6)};
    EXPECT_TRUE(ContentTagger::looksLikeChat(chat));
    EXPECT_TRUE(ContentTagger::tags(chat, {}).contains(ContentTag::chat));

    auto sharedRow = chat;
    sharedRow[1] = bubble(0.5, 0.9, 0.9); // beside the first left bubble
    EXPECT_FALSE(ContentTagger::looksLikeChat(sharedRow));

    auto wide = chat;
    wide[3] = {"hi there", {0.3, 0.59, 0.6, 0.02}}; // 0.6 wide: no bubble, only three left
    EXPECT_FALSE(ContentTagger::looksLikeChat(wide));

    auto longText = chat;
    // The box stays the same, so the length of the text alone decides: 80 characters are too many
    // for a bubble, 79 are not.
    longText[3].text = std::string(80, 'a');
    EXPECT_FALSE(ContentTagger::looksLikeChat(longText));
    longText[3].text = std::string(79, 'a');
    EXPECT_TRUE(ContentTagger::looksLikeChat(longText));

    auto notRight = chat;
    notRight[3] = bubble(0.3, 0.9, 0.6); // left edge exactly 0.3
    EXPECT_FALSE(ContentTagger::looksLikeChat(notRight));
}
