#include "OrvaneCore/Capture/ChangeRegions.h"
#include "OrvaneCore/Capture/FrameSignature.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A 32 × 32 signature of gray 100 with its first `changed` cells moved by `by` levels.
FrameSignature moved(int changed, int by) {
    FrameSignature s{std::vector<std::uint8_t>(1024, 100)};
    for (int i = 0; i < changed; ++i) s.values[std::size_t(i)] = std::uint8_t(100 + by);
    return s;
}

} // namespace

TEST(FrameSignature, ChangedFractionCountsCellsBeyondTheThreshold) {
    const FrameSignature still = moved(0, 0);
    struct Case {
        const char* what;
        FrameSignature newer;
        FrameSignature older;
        double fraction;
    };
    const Case cases[] = {
        {"itself", still, still, 0.0},
        {"5 of 1,024 cells beyond 10 levels", moved(5, 11), still, 5.0 / 1024},
        {"4 of 1,024 cells", moved(4, 11), still, 4.0 / 1024},
        {"a difference equal to the threshold is no change", moved(1024, 10), still, 0.0},
        {"every cell", moved(1024, 11), still, 1.0},
        {"an empty newer signature", FrameSignature{}, still, 1.0},
        {"against an empty signature", still, FrameSignature{}, 1.0},
        {"against one of another length", still, FrameSignature{std::vector<std::uint8_t>(1023, 100)}, 1.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.newer.changedFraction(c.older, 10), c.fraction) << c.what;
    // The watch monitor's bar lies between these two.
    EXPECT_GT(moved(5, 11).changedFraction(still, 10), 0.004);
    EXPECT_LT(moved(4, 11).changedFraction(still, 10), 0.004);
}

TEST(FrameSignature, SharesTheCellRuleOfTheChangeRegions) {
    // A block moved exactly by the threshold stays still for both; one level more shows as a region.
    std::vector<std::uint8_t> before(100, 100), atThreshold(100, 100), beyond(100, 100);
    for (int i : {11, 12, 21, 22}) atThreshold[std::size_t(i)] = 124, beyond[std::size_t(i)] = 125;
    const auto grid = [](std::vector<std::uint8_t> v) { return *LuminanceGrid::make(10, 10, std::move(v)); };
    EXPECT_TRUE(ChangeRegions::regions(grid(before), grid(atThreshold), 24, 3).empty());
    EXPECT_EQ(ChangeRegions::regions(grid(before), grid(beyond), 24, 3).size(), 1u);
    EXPECT_EQ(FrameSignature{atThreshold}.changedFraction(FrameSignature{before}, 24), 0.0);
    EXPECT_EQ(FrameSignature{beyond}.changedFraction(FrameSignature{before}, 24), 0.04);
}

TEST(FrameSignature, EqualSignaturesHashAlike) {
    EXPECT_EQ(std::hash<FrameSignature>{}(moved(3, 20)), std::hash<FrameSignature>{}(moved(3, 20)));
    EXPECT_NE(moved(3, 20), moved(4, 20));
}
