#include "OrvaneCore/Analysis/DocumentTable.h"

#include <gtest/gtest.h>

using namespace orvane;
using DocumentTable::Cell;
using Rows = std::vector<std::vector<std::string>>;

namespace {

Cell cell(int row, int column, std::string text) { return {row, row, column, column, std::move(text)}; }

// A full grid of rows × columns cells whose texts say where they are.
DocumentTable::Recognized grid(int rows, int columns) {
    DocumentTable::Recognized cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) cells.push_back(cell(r, c, std::to_string(r) + "," + std::to_string(c)));
    return cells;
}

} // namespace

TEST(DocumentTable, CellsFillTheirTopLeftPositionOfAGridAsLargeAsTheyReach) {
    const DocumentTable::Recognized cells{
        {0, 0, 0, 2, "Header"},           // spans the three columns
        cell(1, 0, "two\nwords "),        // a line feed inside, a space after
        cell(1, 2, "x"), cell(3, 1, "y"), // rows 2 and most of 3 missing
        cell(3, 1, "z"),                  // a later cell at one position wins
    };
    EXPECT_EQ(DocumentTable::table(cells).rows(),
              (Rows{{"Header", "", ""}, {"two words", "", "x"}, {"", "", ""}, {"", "z", ""}}));
    EXPECT_TRUE(DocumentTable::table({}).rows().empty());
}

TEST(DocumentTable, TheLargestPlausibleTableWinsAndTheFirstOnATie) {
    auto threeByFour = grid(3, 4), fourByThree = grid(4, 3);
    fourByThree[0].transcript = "later";
    EXPECT_EQ(DocumentTable::largestPlausible({threeByFour, fourByThree})->rows()[0][0], "0,0");
    // A ten-row list of one column is the largest but no table.
    EXPECT_EQ(DocumentTable::largestPlausible({grid(10, 1), grid(2, 2)})->rows().size(), 2u);
    EXPECT_FALSE(DocumentTable::largestPlausible({grid(10, 1)}));
    EXPECT_FALSE(DocumentTable::largestPlausible({}));
}
