#include "OrvaneCore/Capture/ChangeRegions.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A grid of 20 × 10 gray-128 cells with the given cells set to `level`.
LuminanceGrid grid(const std::vector<std::pair<int, int>>& cells, std::uint8_t level = 200, int width = 20,
                   int height = 10) {
    std::vector<std::uint8_t> values(std::size_t(width * height), 128);
    for (auto [x, y] : cells) values[std::size_t(x + y * width)] = level;
    return *LuminanceGrid::make(width, height, std::move(values));
}

// The cells of a block.
std::vector<std::pair<int, int>> block(int x, int y, int w, int h) {
    std::vector<std::pair<int, int>> cells;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) cells.emplace_back(i, j);
    return cells;
}

std::vector<std::pair<int, int>> operator+(std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A normalised rectangle of cells on the 20 × 10 grid.
Rect cells(double x, double y, double w, double h) { return {x / 20, y / 10, w / 20, h / 10}; }

} // namespace

TEST(LuminanceGrid, IsMadeOnlyWithWidthTimesHeightValues) {
    EXPECT_TRUE(LuminanceGrid::make(2, 3, std::vector<std::uint8_t>(6)));
    EXPECT_FALSE(LuminanceGrid::make(2, 3, std::vector<std::uint8_t>(5)));
    EXPECT_FALSE(LuminanceGrid::make(0, 3, {}));
    EXPECT_EQ(LuminanceGrid::make(2, 1, {7, 9})->value(1, 0), 9);
}

TEST(ChangeRegions, FindsPaddedBoxesAroundBlobsInReadingOrder) {
    const LuminanceGrid before = grid({});
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> changed;
        int maxRegions;
        std::vector<Rect> regions;
    };
    const Case cases[] = {
        {"nothing changed", {}, 3, {}},
        {"a lone cell is noise", {{5, 5}}, 3, {}},
        {"cells apart even at corners are noise", {{2, 2}, {4, 2}, {2, 4}}, 3, {}},
        {"cells touching at a corner are one blob", {{2, 2}, {3, 3}}, 3, {cells(1, 1, 4, 4)}},
        {"a block grown by one cell", block(5, 3, 4, 2), 3, {cells(4, 2, 6, 4)}},
        {"padding stops at the edge", block(0, 0, 2, 2), 3, {cells(0, 0, 3, 3)}},
        {"one unchanged column apart merge", block(2, 2, 2, 2) + block(5, 2, 2, 2), 3, {cells(1, 1, 7, 4)}},
        {"far apart stay apart, read top first", block(14, 6, 2, 2) + block(2, 1, 2, 2), 3,
         {cells(1, 0, 4, 4), cells(13, 5, 4, 4)}},
        {"same top, left first", block(14, 2, 2, 2) + block(2, 2, 2, 2), 3, {cells(1, 1, 4, 4), cells(13, 1, 4, 4)}},
        {"one region takes every blob", block(14, 6, 2, 2) + block(2, 1, 2, 2), 1, {cells(1, 0, 16, 9)}},
        {"no regions wanted", block(5, 3, 4, 2), 0, {}},
        {"60 % changed is a new picture", block(0, 0, 20, 6), 3, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ChangeRegions::regions(before, grid(c.changed), 24, c.maxRegions), c.regions) << c.what;
}

TEST(ChangeRegions, CountsOnlyDifferencesAboveTheThresholdAndGridsOfOneSize) {
    const LuminanceGrid before = grid({});
    EXPECT_TRUE(ChangeRegions::regions(before, grid(block(5, 5, 2, 2), 128 + 24), 24, 3).empty());
    EXPECT_EQ(ChangeRegions::regions(before, grid(block(5, 5, 2, 2), 128 + 25), 24, 3).size(), 1u);
    EXPECT_TRUE(ChangeRegions::regions(before, grid(block(5, 5, 2, 2), 200, 20, 11), 24, 3).empty());
    // Just under the ceiling: 119 of 200 cells.
    auto most = block(0, 0, 20, 5) + block(0, 5, 19, 1);
    EXPECT_EQ(ChangeRegions::regions(before, grid(most), 24, 3), (std::vector<Rect>{cells(0, 0, 20, 7)}));
}
