#include "OrvaneCore/Analysis/CodeReconstructor.h"

#include "OrvaneCore/Analysis/TableReconstructor.h"
#include "OrvaneCore/Support/UnicodeText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

namespace {

constexpr double charWidth = 0.01;
constexpr double pitch = 0.03;

// A piece of text starting `column` character widths from the left margin on row `row`.
TextLine piece(std::string text, double column, double row) {
    const double width = charWidth * double(text.size());
    return {std::move(text), {0.05 + column * charWidth, 0.9 - row * pitch, width, 0.02}};
}

} // namespace

TEST(CodeReconstructor, NothingOrOneLine) {
    EXPECT_EQ(CodeReconstructor::reconstruct({}), "");
    EXPECT_EQ(CodeReconstructor::reconstruct({piece("   ", 0, 0)}), "");
    EXPECT_EQ(CodeReconstructor::reconstruct({piece("let x = 1", 0, 0)}), "let x = 1");
}

TEST(CodeReconstructor, GapsInsideARowBecomeBlanks) {
    EXPECT_EQ(CodeReconstructor::reconstruct({piece("int", 0, 0), piece("value;", 7, 0)}), "int    value;");
    EXPECT_EQ(CodeReconstructor::reconstruct({piece("int", 0, 0), piece("value;", 2.5, 0)}), "int value;");
}

TEST(CodeReconstructor, IndentationUnits) {
    struct Case { std::vector<double> columns; std::vector<int> blanks; };
    // Offsets a little off a step of four keep to it; a whole character off it is an indent of its
    // own, as the one blank before the star of each line of a C block comment.
    const Case cases[] = {{{0, 4, 8}, {0, 4, 8}},   {{0, 2, 4}, {0, 2, 4}}, {{0, 1, 2}, {0, 1, 2}},
                          {{0, 4, 4.4}, {0, 4, 4}}, {{0, 4, 5}, {0, 4, 5}}, {{0, 4, 8.4}, {0, 4, 8}}};
    for (const auto& c : cases) {
        std::vector<TextLine> lines;
        std::string expected;
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            lines.push_back(piece("statement" + std::to_string(i), c.columns[i], double(i)));
            if (i > 0) expected += '\n';
            expected.append(std::size_t(c.blanks[i]), ' ');
            expected += "statement" + std::to_string(i);
        }
        EXPECT_EQ(CodeReconstructor::reconstruct(lines), expected) << c.columns[2];
    }
}

TEST(CodeReconstructor, NumberCellsAreRemoved) {
    std::vector<TextLine> lines;
    std::string expected;
    for (int i = 1; i <= 10; ++i) {
        lines.push_back(piece(std::to_string(i), 0, i));
        const double indent = (i == 1 || i == 10) ? 0 : 4;
        lines.push_back(piece("line_of_code" + std::to_string(i), 5 + indent, i));
        if (i > 1) expected += '\n';
        expected.append(std::size_t(indent), ' ');
        expected += "line_of_code" + std::to_string(i);
    }
    EXPECT_EQ(CodeReconstructor::reconstruct(lines), expected);
}

TEST(CodeReconstructor, NumbersGluedToTheCodeAreRemoved) {
    EXPECT_EQ(CodeReconstructor::reconstruct({piece("12 int a;", 0, 0), piece("13 int b;", 0, 1), piece("14 int c;", 0, 2)}),
              "int a;\nint b;\nint c;");
    // A tab after the number stays.
    EXPECT_EQ(CodeReconstructor::reconstruct({piece("7\tx;", 0, 0), piece("8\ty;", 0, 1), piece("9\tz;", 0, 2)}),
              "\tx;\n\ty;\n\tz;");
}

TEST(CodeReconstructor, NumbersThatAreNoListingStay) {
    std::vector<TextLine> few;
    for (int i = 0; i < 10; ++i) few.push_back(piece(i < 3 ? std::to_string(i + 1) + " item" : "plain words", 0, i));
    EXPECT_NE(CodeReconstructor::reconstruct(few).find("1 item"), std::string::npos);
    std::vector<TextLine> jumps{piece("3 a", 0, 0), piece("7 b", 0, 1), piece("12 c", 0, 2), piece("20 d", 0, 3)};
    EXPECT_EQ(CodeReconstructor::reconstruct(jumps), "3 a\n7 b\n12 c\n20 d");
    EXPECT_EQ(CodeReconstructor::reconstruct({piece("123456", 0, 0), piece("42abc", 0, 1)}), "123456\n42abc");
}

TEST(CodeReconstructor, NumberedBlanksAndParagraphGaps) {
    // Rows 1..5, the third holding only its number; rows 4 and 5 far apart.
    std::vector<TextLine> lines{piece("1", 0, 0), piece("a();", 3, 0), piece("2", 0, 1), piece("b();", 3, 1),
                                piece("3", 0, 2), piece("4", 0, 3), piece("c();", 3, 3), piece("5", 0, 6),
                                piece("d();", 3, 6)};
    EXPECT_EQ(CodeReconstructor::reconstruct(lines), "a();\nb();\n\nc();\n\nd();");
    // Exactly 1.7 pitches apart: no blank line; more: one.
    EXPECT_EQ(CodeReconstructor::reconstruct({piece("x;", 0, 0), piece("y;", 0, 1), piece("z;", 0, 2.7)}), "x;\ny;\nz;");
    EXPECT_EQ(CodeReconstructor::reconstruct({piece("x;", 0, 0), piece("y;", 0, 1), piece("z;", 0, 2.8)}), "x;\ny;\n\nz;");
}

// Boxes come back from stored analyses, which a damaged or foreign database can fill with
// anything: neither reconstruction throws, and none writes more blanks than the image is wide.
TEST(CodeReconstructor, BoxesFromADamagedAnalysisNeitherThrowNorBloat) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Rect> hostile{{1e15, 0.87, 0.05, 0.02}, {-1e15, 0.87, 0.05, 0.02}, {0.5, 0.87, 1e300, 0.02},
                                    {1e308, 0.87, 1e308, 0.02}, {inf, 0.87, 0.05, 0.02},   {nan, 0.87, 0.05, 0.02},
                                    {0.5, nan, 0.05, 0.02},      {0.5, 0.87, -inf, 0.02},   {0.5, 0.87, 0.05, inf}};
    for (const Rect& box : hostile) {
        std::vector<TextLine> lines{piece("int", 0, 1), piece("value;", 7, 1), piece("if (x)", 0, 2),
                                    piece("y();", 4, 3), {"far();", box}, piece("12", 0, 4), piece("z", 3, 4)};
        std::string code;
        EXPECT_NO_THROW(code = CodeReconstructor::reconstruct(lines)) << box.x << " " << box.width;
        EXPECT_LT(code.size(), 100'000u) << box.x << " " << box.width;
        EXPECT_NE(code.find("int    value;"), std::string::npos) << code.substr(0, 200);
        std::optional<TextTable> table;
        EXPECT_NO_THROW(table = TableReconstructor::reconstruct(lines));
        // The columns of a block are cut from the box positions alone.
        EXPECT_NO_THROW(TableReconstructor::table({{{"a", box}, {"b", box}}, {{"c", box}, {"d", {0.1, 0.8, 0.1, 0.02}}}}));
    }
}

TEST(CodeReconstructor, APagersPromptBelowTheCodeIsNoCode) {
    // What less, more and man show on their last line, as the engine reads it in reverse video
    // with the cursor after it; the same words in the code, or a last line of code, stay.
    struct Case { std::string last; bool prompt; };
    const Case cases[] = {{"pack.c (END)", true},       {"Beck.c (EN D", true},   {"debounce.js (END)_", true},
                          {":", true},                  {"--More--(42%)", true},  {"lines 1-34/40 85%", true},
                          {"backup.sh lines 1-25/31 80%", true},
                          {" Manual page ls(1) line 1 (press h for help or q to quit)", true},
                          {"}", false},                 {"return END;", false},   {"x = a ? b : c;", false},
                          {"print(\"lines 1-2\")", false}};
    for (const auto& c : cases) {
        const std::vector<TextLine> lines{piece("int main() {", 0, 0), piece("return 0;", 4, 1), piece(c.last, 0, 2)};
        const std::string code = CodeReconstructor::reconstruct(lines);
        EXPECT_EQ(code.find(trimmingBlanks(c.last)) == std::string::npos, c.prompt) << c.last << "\n" << code;
        EXPECT_TRUE(code.starts_with("int main() {\n    return 0;")) << code;
    }
    // A capture of the prompt alone is what it is.
    EXPECT_EQ(CodeReconstructor::reconstruct({piece("pack.c (END)", 0, 0)}), "pack.c (END)");
}
