/*
 * Checks which half-open ranges of a length survive a list of cuts, and that the kept length
 * equals the sum of those ranges.
 */
#include "OrvaneCore/Editor/CutOutPlan.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using CutOutPlan::Range;
using Ranges = std::vector<Range>;

TEST(CutOutPlan, KeptRangesOfALengthOf100) {
    // Cuts may come unsorted, overlap or reach outside the length. {50, 60} and {10, 20} leave {0,
    // 10}, {20, 50} and {60, 100}, 80 in all, while an empty cut such as {40, 40} does not split
    // the range around it.
    struct Case {
        Ranges cuts;
        Ranges kept;
    } cases[] = {
        {{}, {{0, 100}}},
        {{{10, 20}}, {{0, 10}, {20, 100}}},
        {{{10, 20}, {15, 30}}, {{0, 10}, {30, 100}}},
        {{{10, 20}, {20, 30}}, {{0, 10}, {30, 100}}}, // touching cuts leave nothing between them
        {{{50, 60}, {10, 20}}, {{0, 10}, {20, 50}, {60, 100}}},
        {{{0, 100}}, {}},
        {{{-5, 5}}, {{5, 100}}},
        {{{90, 150}}, {{0, 90}}},
        {{{120, 150}, {-20, -10}}, {{0, 100}}},
        {{{40, 40}}, {{0, 100}}},
        {{{30, 60}, {35, 40}, {-10, 0}, {100, 101}}, {{0, 30}, {60, 100}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutOutPlan::keptRanges(100, c.cuts), c.kept) << c.cuts.size() << " cuts";
        std::int64_t sum = 0;
        for (const Range& r : c.kept) sum += r.length();
        EXPECT_EQ(CutOutPlan::keptLength(100, c.cuts), sum);
    }
    // A length of zero or less keeps nothing, with or without cuts.
    for (std::int64_t length : {0, -3}) {
        EXPECT_TRUE(CutOutPlan::keptRanges(length, {}).empty()) << length;
        EXPECT_TRUE(CutOutPlan::keptRanges(length, {{10, 20}}).empty()) << length;
        EXPECT_EQ(CutOutPlan::keptLength(length, {}), 0) << length;
    }
}

} // namespace
} // namespace orvane
