#include "OrvaneCore/Editor/StitchPlanner.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using StitchPlanner::RowRange;
using Rows = std::vector<std::int64_t>;

TEST(StitchPlanner, RowSignaturesIgnoreTheTwoLowestBits) {
    const std::vector<std::uint8_t> a{4, 5, 6, 7}, b{4, 4, 4, 4}, c{4, 4, 4, 8};
    EXPECT_EQ(StitchPlanner::rowSignature(a), StitchPlanner::rowSignature(b));
    EXPECT_NE(StitchPlanner::rowSignature(a), StitchPlanner::rowSignature(c));
    EXPECT_EQ(StitchPlanner::rowSignature({}), static_cast<std::int64_t>(0xcbf29ce484222325ULL));
}

// Two captures of 100 rows: a 2-row header, a 3-row footer, and `repeated` rows at the end of the
// first's middle that open the second's middle.
std::vector<Rows> scrolled(int repeated) {
    Rows first(100), second(100);
    for (int i = 0; i < 100; ++i) {
        first[i] = 1000 + i;
        second[i] = 2000 + i;
    }
    for (int i : {0, 1}) second[i] = first[i];
    for (int i : {97, 98, 99}) second[i] = first[i];
    for (int i = 0; i < repeated; ++i) second[2 + i] = first[97 - repeated + i];
    return {first, second};
}

TEST(StitchPlanner, PlansDropHeadersFootersAndOverlaps) {
    EXPECT_EQ(StitchPlanner::plan(scrolled(57)), (std::vector<RowRange>{{0, 97}, {59, 100}}));
    // Twenty shared rows are fewer than the minimum: no overlap is taken.
    EXPECT_EQ(StitchPlanner::plan(scrolled(20)), (std::vector<RowRange>{{0, 97}, {2, 100}}));
    EXPECT_EQ(StitchPlanner::overlap(scrolled(57)[0], scrolled(57)[1]), 0); // the footer is in the way

    EXPECT_TRUE(StitchPlanner::plan(std::vector<Rows>{}).empty());
    EXPECT_EQ(StitchPlanner::plan(std::vector<Rows>{Rows(30, 7)}), (std::vector<RowRange>{{0, 30}}));
    EXPECT_EQ(StitchPlanner::plan(std::vector<std::int64_t>{30, 0}), (std::vector<RowRange>{{0, 30}, {0, 0}}));
}

TEST(StitchPlanner, ARepeatedCaptureGivesNothingAndTheNextIsMatchedAgainstTheLastThatGaveRows) {
    const std::vector<Rows> pair = scrolled(57);
    const std::vector<RowRange> planned = StitchPlanner::plan({pair[0], pair[0], pair[1]});
    // The repeat stays empty instead of taking the first capture's rows a second time.
    EXPECT_EQ(planned, (std::vector<RowRange>{{0, 97}, {0, 0}, {59, 100}}));
    EXPECT_EQ(StitchPlanner::plan({pair[0], pair[1], pair[1]}), (std::vector<RowRange>{{0, 97}, {59, 100}, {0, 0}}));
}

TEST(StitchPlanner, PrefixSuffixAndOverlap) {
    EXPECT_EQ(StitchPlanner::commonPrefixLength(Rows{1, 2, 3}, Rows{1, 2}), 2);
    EXPECT_EQ(StitchPlanner::commonSuffixLength(Rows{9, 2, 3}, Rows{1, 2, 3}), 2);
    EXPECT_EQ(StitchPlanner::commonSuffixLength(Rows{}, Rows{1}), 0);
    Rows a(40), b(40);
    for (int i = 0; i < 40; ++i) a[i] = i, b[i] = i + 10; // a's last 30 rows open b
    EXPECT_EQ(StitchPlanner::overlap(a, b), 30);
    EXPECT_EQ(StitchPlanner::overlap(Rows(23, 1), Rows(23, 1)), 0);
    EXPECT_EQ(StitchPlanner::overlap(Rows(24, 1), Rows(30, 1)), 24); // the largest match wins
}

} // namespace
} // namespace orvane
