#include "bench/tools/RecognitionCorpus.h"

#include "OrvaneSystem/GuiApplication.h"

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
    // Reached: 84 % of lines of a shell script in Nimbus Mono on a dark terminal (11 and 13 points),
    // and 92 % of the cells of a table in Firefox and of sqlite3's grids.
    constexpr double leastCodeShare = 0.8, leastTableShare = 0.88;
    // And of all of them together. Reached: 94.8 % of 307 lines and 96.1 % of 280 cells.
    constexpr double leastCode = 0.94, leastCells = 0.95;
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
