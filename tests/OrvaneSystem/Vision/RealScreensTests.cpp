#include "bench/tools/RecognitionCorpus.h"

#include "OrvaneSystem/GuiApplication.h"
#include "OrvaneSystem/Vision/GreyImage.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace orvane;

// Screenshots of real programs drawn by a real X server (scripts/make-recognition-screens), read by
// the real text engine, scored against their true text and cells. The floors are what the reading
// reaches now, a little under it; bench_recognition_corpus prints the table.
namespace {

const std::filesystem::path screens = ORVANE_REAL_SCREENS;

class RealScreens : public ::testing::Test {
  protected:
    static void TearDownTestSuite() { VisionAnalyzer::releaseEngines(); }
    void SetUp() override { test::ensureGuiApplication(); }
};

} // namespace

TEST_F(RealScreens, CodeIsCopiedLineForLineAndTablesCellForCell) {
    // The least share of lines right of each capture of code, and of cells of each table.
    // Reached: 89.5 % of lines of a shell script in Nimbus Mono on a dark terminal (11 and 13
    // points), and 92 % of the cells of a table in Firefox and of sqlite3's grids.
    constexpr double leastCodeShare = 0.88, leastTableShare = 0.9;
    // And of all of them together. Reached: 96.7 % of 307 lines and 96.4 % of 280 cells.
    constexpr double leastCode = 0.96, leastCells = 0.96;
    std::size_t codeRight = 0, codeTotal = 0, cellRight = 0, cellTotal = 0;
    for (const corpus::Screen& screen : corpus::screens(screens)) {
        SCOPED_TRACE(screen.name);
        const corpus::Score score = corpus::score(screen, screens);
        if (screen.code) {
            // Code is code, and the columns of its includes, assignments and switch arms no table.
            EXPECT_TRUE(score.taggedCode && score.offersCode);
            EXPECT_FALSE(score.offersTable);
            EXPECT_GE(score.share(), leastCodeShare) << score.copied;
            codeRight += score.right, codeTotal += score.total;
        } else {
            EXPECT_FALSE(score.taggedCode);
            EXPECT_TRUE(score.offersTable);
            EXPECT_GE(score.share(), leastTableShare) << score.copied;
            cellRight += score.right, cellTotal += score.total;
        }
    }
    ASSERT_GT(codeTotal, 200u);
    ASSERT_GT(cellTotal, 200u);
    EXPECT_GE(double(codeRight) / double(codeTotal), leastCode) << codeRight << " of " << codeTotal << " lines";
    EXPECT_GE(double(cellRight) / double(cellTotal), leastCells) << cellRight << " of " << cellTotal << " cells";
}

TEST_F(RealScreens, ScreenshotsHeldOutFromTheTuningAreTakenForWhatTheyAreAndReadAsWell) {
    // Programs, fonts and schemes no reading rule was made with. Reached: all the lines of Python
    // in vim on a light scheme and of C++ in vim with line numbers in Nimbus Mono, none of Rust in
    // mousepad in Noto Sans Mono, whose letters the engine reads poorly (65 % of 80 lines); 82 %
    // of the cells of sqlite3's box mode.
    constexpr double leastCode = 0.6, leastCells = 0.8;
    std::size_t codeRight = 0, codeTotal = 0, cellRight = 0, cellTotal = 0;
    for (const corpus::Screen& screen : corpus::screens(screens, "held-out.txt")) {
        SCOPED_TRACE(screen.name);
        const corpus::Score score = corpus::score(screen, screens);
        EXPECT_EQ(score.taggedCode, screen.code);
        EXPECT_EQ(score.offersCode, screen.code);
        EXPECT_EQ(score.offersTable, !screen.code) << score.copied;
        (screen.code ? codeRight : cellRight) += score.right;
        (screen.code ? codeTotal : cellTotal) += score.total;
    }
    ASSERT_GT(codeTotal, 60u);
    ASSERT_GT(cellTotal, 20u);
    EXPECT_GE(double(codeRight) / double(codeTotal), leastCode) << codeRight << " of " << codeTotal << " lines";
    EXPECT_GE(double(cellRight) / double(cellTotal), leastCells) << cellRight << " of " << cellTotal << " cells";
}

TEST(RealScreensScoring, LinesCountOnlyWhenExactAndInOrderAndCellsAtTheirPlace) {
    using corpus::Cells;
    // Indentation counts, trailing blanks do not, a line out of order does not.
    EXPECT_EQ(corpus::codeLinesRight({"int a;", "    b();", "}"}, "int a;\n   b();\n}   \n"), 2u);
    EXPECT_EQ(corpus::codeLinesRight({"a", "b", "c"}, "c\na\nb"), 2u);
    // A prompt above the table shifts its rows; an empty first column shifts its cells.
    const Cells truth{{"item", "qty"}, {"Tea", "15"}};
    EXPECT_EQ(corpus::cellsRight(truth, Cells{{"$ sqlite3", ""}, {"item", "qty"}, {"Tea", "15"}}), 4u);
    EXPECT_EQ(corpus::cellsRight(truth, Cells{{"", "item", "qty"}, {"", "Tea", "1S"}}), 3u);
    EXPECT_EQ(corpus::cellsRight(truth, Cells{}), 0u);
}

TEST(RealScreensCursor, OnlyTheCursorsCellChangesAndItsGlyphStandsAsTheOthersDo) {
    test::ensureGuiApplication();
    enum class Cursor { none, reversed, boxed };
    struct Case {
        const char* screen;
        Cursor cursor;
        QRect cell; // the cursor's, in the screenshot's pixels
    };
    const std::vector<Case> cases{
        // vim's block cursor on the first character, light on dark schemes (DejaVu Sans Mono at 12
        // and 14 points, Nimbus Mono at 14 where the # reaches the top of its cell and the line
        // numbers stand beside it).
        {"c-vim-12-dark.png", Cursor::reversed, QRect(4, 4, 10, 20)},
        {"js-vim-14-dark.png", Cursor::reversed, QRect(4, 4, 12, 24)},
        {"cpp-vim-14-nimbus-dark.png", Cursor::reversed, QRect(52, 4, 12, 20)},
        // xterm without the keyboard boxes the character instead.
        {"py-vim-11-light.png", Cursor::boxed, QRect(4, 4, 9, 19)},
        // No cursor: an M's stem beside an L at 10 points, bold capitals on a dark terminal, less's
        // prompt in reverse video, mousepad's thin bar, a page in Firefox.
        {"c-less-10-light.png", Cursor::none, {}},
        {"sh-less-13-nimbus-dark.png", Cursor::none, {}},
        {"js-less-11-dark.png", Cursor::none, {}},
        {"py-mousepad-11.png", Cursor::none, {}},
        {"table-firefox.png", Cursor::none, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const QImage before = GreyImage::onWhite(QImage(QString::fromStdString((screens / c.screen).string())));
        ASSERT_FALSE(before.isNull());
        QImage after = before;
        GreyImage::turnCursorBlocks(after);
        QRect changed;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (before.constScanLine(y)[x] != after.constScanLine(y)[x]) changed |= QRect(x, y, 1, 1);
        EXPECT_EQ(changed, c.cell);
        if (c.cursor == Cursor::none) continue;
        // The cell takes the shade of the paper above it, and its glyph that of the text.
        const int paper = before.constScanLine(c.cell.top() - 1)[c.cell.left()];
        std::vector<int> shades;
        for (int y = c.cell.top(); y <= c.cell.bottom(); ++y)
            for (int x = c.cell.left(); x <= c.cell.right(); ++x) shades.push_back(after.constScanLine(y)[x]);
        std::nth_element(shades.begin(), shades.begin() + long(shades.size() / 2), shades.end());
        EXPECT_NEAR(shades[shades.size() / 2], paper, 20);
        const auto edge = [&](int x, int y) { return after.constScanLine(y)[x]; };
        EXPECT_NEAR(edge(c.cell.left(), c.cell.top()), paper, 20);
        EXPECT_NEAR(edge(c.cell.right(), c.cell.bottom()), paper, 20);
        // Some of the cell is as far from the paper as text is.
        const auto darkest = std::minmax_element(shades.begin(), shades.end());
        EXPECT_GT(paper < 128 ? *darkest.second - paper : paper - *darkest.first, 120);
    }
}
