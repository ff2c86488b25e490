/*
 * Checks the measuring of even runs in rows and columns of values, the conversion of pixels to
 * points, and the mapping between an image and a view it fills. A span is two runs through one
 * point, one along the row and one along the column, with both ends included. The mapping is
 * followed in both directions, and points outside the image give no pixel.
 */
#include "OrvaneCore/Editor/AspectFillMapping.h"
#include "OrvaneCore/Editor/PixelRuler.h"
#include "OrvaneCore/Editor/PixelScale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane {
namespace {

TEST(PixelRuler, RunsAreMeasuredAgainstTheirStartNotTheNeighbour) {
    // The result is the last index still within tolerance of the start value, so a run that cannot
    // move returns its own start, even one outside the values.
    struct Case {
        std::vector<double> values;
        std::int64_t start, step;
        std::int64_t expected;
        double tolerance = 0.1;
    } cases[] = {
        // 0.61 is within 0.03 of its neighbour but 0.11 away from the start.
        {{0.5, 0.52, 0.58, 0.61, 0.9}, 0, +1, 2},
        {{0.5, 0.52, 0.58, 0.61, 0.9}, 4, -1, 4},
        {{0.5, 0.625, 0.75}, 1, -1, 0, 0.125}, // exactly the tolerance still counts
        {{0.5, 0.625, 0.75}, 0, +1, 1, 0.125},
        {{0.2, 0.2, 0.2}, 1, 0, 1},     // no step
        {{0.2, 0.2, 0.2}, 3, +1, 3},    // a start outside the values
        {{0.2, 0.2, 0.2}, -1, -1, -1},
        {{0.2, std::nan(""), 0.2}, 0, +1, 0}, // a value that is no number ends the run
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelRuler::extent(c.values, c.start, c.step, c.tolerance), c.expected) << c.start << " by " << c.step;
}

TEST(PixelRuler, SpansThroughAPoint) {
    const std::vector<double> uniform(10, 0.4);
    for (std::int64_t x : {0, 4, 9}) {
        const RulerSpan s = PixelRuler::span(uniform, uniform, x, 3);
        EXPECT_EQ(s, (RulerSpan{0, 9, 0, 9}));
        EXPECT_EQ(s.width(), 10);
    }
    const std::vector<double> column{0, 0, 1, 1, 1, 0};
    // Each axis is measured by itself: x = -1 lies outside the row and stays put at both ends,
    // while the column still finds its ones at 2 to 4.
    EXPECT_EQ(PixelRuler::span(uniform, column, -1, 3), (RulerSpan{-1, -1, 2, 4}));
    EXPECT_EQ(PixelRuler::span(uniform, column, 10, 3), (RulerSpan{10, 10, 2, 4}));
    EXPECT_EQ(PixelRuler::span(uniform, column, 5, 6), (RulerSpan{0, 9, 6, 6}));

    // The arguments are two corners, (7, 2) and (3, 9), sorted on each axis. Both ends count, so
    // the width is 7 - 3 + 1 = 5.
    const RulerSpan between = RulerSpan::between(7, 2, 3, 9);
    EXPECT_EQ(between, (RulerSpan{3, 7, 2, 9}));
    EXPECT_EQ(between.width(), 5);
    EXPECT_EQ(between.height(), 8);
}

TEST(PixelScale, PointsAndTheirText) {
    EXPECT_EQ(PixelScale::pointsText(25, 2), "12.5");
    EXPECT_EQ(PixelScale::pointsText(24, 2), "12");
    EXPECT_EQ(PixelScale::pointsText(13, 3), "4.5"); // 4.33 to the nearest half
    // A scale of zero or less is replaced by 0.0001, which keeps the division finite: 1 / 0.0001 =
    // 10000.
    EXPECT_EQ(PixelScale::pointsText(1, 0), "10000");
    EXPECT_DOUBLE_EQ(PixelScale::points(3, -2), 30000);
}

TEST(AspectFillMapping, CoversTheViewAndMapsBothWays) {
    // The larger of 200 / 100 and 200 / 50 is the scale, 4. The image becomes 400 wide and is
    // centred, so its left edge lies at (200 - 400) / 2 = -100, and view x = 199 falls in pixel
    // 299 / 4 = 74.75, cut to 74.
    const AspectFillMapping m{{100, 50}, {200, 200}};
    EXPECT_EQ(m.scale(), 4);
    EXPECT_EQ(m.offset(), (Point{-100, 0}));
    EXPECT_EQ(m.map({0, 0}), (Point{-100, 0}));
    using Pixel = std::pair<std::int64_t, std::int64_t>;
    EXPECT_EQ(m.pixel({0, 0}), (Pixel{25, 0}));
    EXPECT_EQ(m.pixel({199, 199}), (Pixel{74, 49}));
    EXPECT_EQ(m.pixel({-101, 0}), std::nullopt);
    EXPECT_EQ(m.pixel({0, 200}), std::nullopt);

    // An image without area takes scale 1 instead of dividing by zero; its offset is the middle of
    // the view.
    const AspectFillMapping empty{{0, 0}, {200, 100}};
    EXPECT_EQ(empty.scale(), 1);
    EXPECT_EQ(empty.offset(), (Point{100, 50}));
    EXPECT_EQ(empty.pixel({100, 50}), std::nullopt);
}

} // namespace
} // namespace orvane
