/*
 * Checks the path from recognised text lines to an exported table: reconstruct groups positioned
 * lines into rows and columns, cells cuts a line at wide word gaps and ruling, and TableWriter
 * turns the resulting TextTable into TSV, CSV or HTML. Two kinds of input feed it. The helpers
 * here place each cell as a line of its own without word boxes, while test::Screen lays out
 * terminal rows whose columns show only in the gaps between word boxes. Boxes are fractions
 * measured upwards, so a larger y is higher on the page.
 */
#include "OrvaneCore/Analysis/TableReconstructor.h"
#include "OrvaneCore/Analysis/TableWriter.h"

#include "TerminalLines.h"

#include <gtest/gtest.h>

using namespace orvane;
using Cells = std::vector<std::vector<std::string>>;

namespace {

// Smaller than the 0.03 row pitch used by grid, so neighbouring rows stay 0.01 apart and never
// overlap vertically.
constexpr double lineHeight = 0.02;

// A line whose top is at `top`, from x to x + width.
TextLine lineAt(std::string text, double x, double top, double width = 0.1) {
    // The box starts at its lower edge, hence the subtraction: a top of 0.9 gives y 0.88 and a box
    // reaching from 0.88 to 0.9.
    return {std::move(text), {x, top - lineHeight, width, lineHeight}};
}

// Rows of cells laid out in columns 0.1, 0.4, 0.7, one line pitch of 0.03 apart from `top` down.
std::vector<TextLine> grid(const Cells& cells, double top = 0.9) {
    std::vector<TextLine> lines;
    // An empty cell yields no line at all, so the reconstructor has to infer the hole from the
    // columns of the other rows. Cell (1, 2) lands at x 0.7 with its top at 0.87.
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            if (!cells[r][c].empty()) lines.push_back(lineAt(cells[r][c], 0.1 + 0.3 * double(c), top - 0.03 * double(r)));
    return lines;
}

} // namespace

TEST(TableReconstructor, GridOfShortWordsIsATable) {
    const Cells words{{"Name", "Qty", "Price"}, {"Tea", "2", "3.50"}, {"Cake", "1", "4.00"}};
    auto lines = grid(words);
    std::reverse(lines.begin(), lines.end()); // input order does not matter
    auto table = TableReconstructor::reconstruct(lines);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), words);
}

TEST(TableReconstructor, NothingTabular) {
    EXPECT_FALSE(TableReconstructor::reconstruct({}));
    // These two sit side by side like cells of one row, but hold only white space and so count as
    // no text.
    EXPECT_FALSE(TableReconstructor::reconstruct({lineAt("  ", 0.1, 0.9), lineAt("\t", 0.4, 0.9)}));
    // A paragraph: one line per row.
    EXPECT_FALSE(TableReconstructor::reconstruct({lineAt("One line", 0.1, 0.9, 0.8), lineAt("Another", 0.1, 0.87, 0.8),
                                                  lineAt("Third", 0.1, 0.84, 0.8)}));
    // Long cells are prose, not a table.
    const std::string sentence(45, 'x');
    // The positions are those of a regular 2 × 2 grid, so only the 45-character cells can be the
    // reason for the refusal.
    EXPECT_FALSE(TableReconstructor::reconstruct(grid({{sentence, sentence}, {sentence, sentence}})));
}

TEST(TableReconstructor, HeadingDroppedSingleCellBetweenRowsKept) {
    // "note" is the only line of its row, just as the heading is of its own. It stays because rows
    // with several cells lie both above and below it, and its x of 0.4 puts it in the middle
    // column.
    auto lines = grid({{"Name", "Qty", "Price"}, {"Tea", "2", "3.50"}, {"", "note", ""}, {"Cake", "1", "4.00"}});
    // One pitch above the first row and reaching from x 0.1 to 0.6, across the first two columns.
    // Distance alone would not separate it from the table.
    lines.push_back(lineAt("Order summary", 0.1, 0.93, 0.5));
    auto table = TableReconstructor::reconstruct(lines);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), (Cells{{"Name", "Qty", "Price"}, {"Tea", "2", "3.50"}, {"", "note", ""}, {"Cake", "1", "4.00"}}));
}

TEST(TableReconstructor, LargerBlockWinsAndTiesGoToTheUpper) {
    auto upper = grid({{"a", "b"}, {"c", "d"}}, 0.9);
    // The upper block ends near 0.85 and this one starts at 0.5, a gap far beyond the row pitch,
    // so they are two candidates. This one has six cells against four.
    auto lower = grid({{"e", "f", "g"}, {"h", "i", "j"}}, 0.5);
    std::vector<TextLine> both = upper;
    both.insert(both.end(), lower.begin(), lower.end());
    EXPECT_EQ(TableReconstructor::reconstruct(both)->rows(), (Cells{{"e", "f", "g"}, {"h", "i", "j"}}));
    // Four cells again, so the sizes tie and only the position can decide.
    auto lowerSame = grid({{"w", "x"}, {"y", "z"}}, 0.5);
    both = upper;
    both.insert(both.end(), lowerSame.begin(), lowerSame.end());
    EXPECT_EQ(TableReconstructor::reconstruct(both)->rows(), (Cells{{"a", "b"}, {"c", "d"}}));
}

TEST(TableReconstructor, LinesOfOneColumnJoinLeftFirst) {
    auto lines = grid({{"Name", "Qty"}, {"Tea", "2"}, {"Cake", "1"}});
    // Added last and reaching from 0.16 to 0.19, within the 0.1 to 0.2 of "Tea". The joined text
    // must therefore follow x, not input order.
    lines.push_back(lineAt("green", 0.16, 0.87, 0.03)); // beside "Tea", inside the first column
    auto table = TableReconstructor::reconstruct(lines);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows()[1][0], "Tea green");
}

TEST(TableReconstructor, ALineSplitsIntoCellsAtWideGapsAndRuling) {
    struct Case {
        const char* name;
        std::string shown;
        std::vector<std::string> cells;
    };
    const std::vector<Case> cases{
        {"one blank keeps words together", "New York is big", {"New York is big"}},
        {"two blanks part cells", "Porto  Portugal     231800", {"Porto", "Portugal", "231800"}},
        {"bars part cells and go", "| Bread    | 2     | 3.50  |", {"Bread", "2", "3.50"}},
        {"bars glued to words go too", "|Bread |2| 3.50|", {"Bread", "2", "3.50"}},
        {"box drawing bars", "\u2502 Tea \u2502 1 \u2502", {"Tea", "1"}},
        {"a rule is no cell", "+--------+-----+", {}},
        {"a double rule neither", "========  =====", {}},
        {"a minus or a plus is content", "- 2 + 3", {"- 2 + 3"}},
    };
    // With the default pitch of 0.01 and ink ending 0.002 short, one blank leaves a gap of 0.012
    // and two leave 0.022. The line's text has single spaces either way, so only the word boxes
    // tell the two apart.
    const test::Screen screen;
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        // A line made of ruling alone gives no cells, which leaves texts empty and equal to {}.
        for (const auto& cell : TableReconstructor::cells({screen.line(c.shown, 0)})) texts.push_back(cell.text);
        EXPECT_EQ(texts, c.cells) << c.name;
    }

    // Without word boxes, with fewer boxes than words, or with boxes too narrow or too wide for
    // their words, a line is not cut; only a line that is all ruling goes.
    TextLine unboxed = lineAt("| a | b |", 0.1, 0.9, 0.5);
    TextLine fewer = screen.line("Porto  Portugal", 0);
    // Two words with one box left: boxes can no longer be paired with words.
    fewer.words.pop_back();
    TextLine sliver = screen.line("Warning:  you   are   using  the  root", 0);
    // "using" would be 0.048 wide and "the" 0.028. Now the first is too narrow for five characters
    // and the second too wide for three, although the number of boxes still matches.
    sliver.words[3].width = 0.008;
    sliver.words[4].width = 0.05;
    // Whole lines are compared, so the three uncut ones must come back unchanged and in order,
    // even with the bars still in the text of unboxed.
    EXPECT_EQ(TableReconstructor::cells({unboxed, fewer, sliver, lineAt("+----+----+", 0.1, 0.8, 0.5)}),
              (std::vector<TextLine>{unboxed, fewer, sliver}));
}

TEST(TableReconstructor, TerminalTablesAreRebuiltFromTheirWords) {
    const Cells expected{{"Food", "Qty", "Price"}, {"Bread", "2", "3.50"}, {"Ice cream", "1", "4.20"}};
    struct Case {
        const char* name;
        std::vector<std::string> shown;
    };
    // All three layouts must give the same rows. "Ice cream" has a single blank and stays one
    // cell, and border rows add no row. The box-drawn case has no bar after the last column, so
    // the line's end must close that cell.
    const std::vector<Case> cases{
        {"plain columns", {"Food       Qty   Price", "Bread      2     3.50", "Ice cream  1     4.20"}},
        {"ruled",
         {"+-----------+-----+-------+", "| Food      | Qty | Price |", "+-----------+-----+-------+",
          "| Bread     | 2   | 3.50  |", "| Ice cream | 1   | 4.20  |", "+-----------+-----+-------+"}},
        {"drawn with box characters",
         {"\u250c\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u252c\u2500\u2500\u2500\u2500\u2500\u2510",
          "\u2502 Food      \u2502 Qty \u2502 Price", "\u2502 Bread     \u2502 2   \u2502 3.50",
          "\u2502 Ice cream \u2502 1   \u2502 4.20"}},
    };
    for (const auto& c : cases) {
        // Each character takes one pitch whatever its byte length, so the box-drawing bars line up
        // with the columns as they do on screen.
        const auto table = TableReconstructor::reconstruct(test::Screen{}.lines(c.shown));
        ASSERT_TRUE(table) << c.name;
        EXPECT_EQ(table->rows(), expected) << c.name;
    }
}

TEST(TextTable, RowsArePaddedAndPlausibilityIsChecked) {
    // The widest row, the second, sets the column count; shorter rows are filled with empty cells
    // on the right.
    TextTable t({{"a"}, {"b", "c", "d"}, {"e", "f"}});
    EXPECT_EQ(t.rows(), (Cells{{"a", "", ""}, {"b", "c", "d"}, {"e", "f", ""}}));
    EXPECT_EQ(t.columnCount(), 3u);
    EXPECT_TRUE(t.looksLikeTable());
    // Two rows with three of four cells filled are refused, while the table above passes with six
    // of nine filled over three rows.
    EXPECT_FALSE(TextTable({{"a", "b"}, {"c", ""}}).looksLikeTable());
    EXPECT_EQ(TextTable().columnCount(), 0u);
}

TEST(TableWriter, WritesTsvCsvAndHtml) {
    TextTable t({{"1,5", "say \"hi\"", " lead"}, {"plain", "", "tab\there\nnext"}});
    // A tab or line break inside a cell would read as a new cell or row, so each becomes a space.
    // Rows are separated, not ended, by a line break.
    EXPECT_EQ(TableWriter::tsv(t), "1,5\tsay \"hi\"\t lead\nplain\t\ttab here next");
    // Commas, double quotes, line breaks and outer spaces cause quoting, and inner quotes are
    // doubled. Unlike TSV, the cell keeps its tab and line break, and every record ends in CRLF.
    EXPECT_EQ(TableWriter::csv(t), "\"1,5\",\"say \"\"hi\"\"\",\" lead\"\r\nplain,,\"tab\there\nnext\"\r\n");
    // The three leading bytes are the UTF-8 byte order mark, by which spreadsheet programs
    // recognise the encoding.
    EXPECT_EQ(TableWriter::csvData(t), "\xEF\xBB\xBF" + TableWriter::csv(t));
    EXPECT_EQ(TableWriter::csv(TextTable()), "\r\n");
    EXPECT_EQ(TableWriter::tsv(TextTable()), "");
    EXPECT_EQ(TableWriter::csvField("trail "), "\"trail \"");
    EXPECT_EQ(TableWriter::csvField("cr\rx"), "\"cr\rx\"");
}

TEST(TableWriter, CsvCellsNeverRunAsFormulas) {
    struct Case { const char* cell; const char* field; };
    // The apostrophe goes in before quoting, so in the HYPERLINK case it stands inside the quotes.
    // Plain numbers keep their sign, as "-500" must stay a number, and an equals sign matters only
    // at the start.
    const Case cases[] = {{"=SUM(A1)", "'=SUM(A1)"}, {"+1+1", "'+1+1"}, {"@cmd", "'@cmd"}, {"-x", "'-x"},
                          {"\tlead", "'\tlead"}, {"=HYPERLINK(\"a\",\"b\")", "\"'=HYPERLINK(\"\"a\"\",\"\"b\"\")\""},
                          {"-500", "-500"}, {"+3.5", "+3.5"}, {"-1e3", "-1e3"}, {"a=b", "a=b"}};
    for (const auto& c : cases) EXPECT_EQ(TableWriter::csvField(c.cell), c.field) << c.cell;
    // Tab-separated text is for pasting, not for files: it keeps cells as recognised.
    EXPECT_EQ(TableWriter::tsv(TextTable(Cells{{"=1+1", "x"}})), "=1+1\tx");
    // The ampersand of "&lt;" is itself escaped, so text that already looks like markup shows
    // literally. The apostrophe needs no escape in element content.
    EXPECT_EQ(TableWriter::html(TextTable(Cells{{"a<b & \"c\"", "&lt;'"}})),
              "<html><head><meta charset=\"utf-8\"></head><body><table><tr><td>a&lt;b &amp; &quot;c&quot;</td>"
              "<td>&amp;lt;'</td></tr></table></body></html>");
}
