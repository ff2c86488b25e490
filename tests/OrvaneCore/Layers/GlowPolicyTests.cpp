/*
 * Checks how lanterns are given their glow: unpinned ones are ranked from newest to oldest and dim
 * and warm with rank, while pinned ones share one fixed glow outside the ranking. The first test
 * fixes the value for a single rank, and the later ones use that same function to state what a
 * whole list should yield. The light curves over time are tested separately.
 */
#include "OrvaneCore/Layers/GlowPolicy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace orvane;

namespace {

Lantern lantern(double createdAt, bool pinned = false) {
    Lantern l;
    l.id = LanternID::make();
    l.createdAt = Date{createdAt};
    if (pinned) l.pinnedAt = Date{createdAt};
    return l;
}

// Creation times rise with the index, so the list runs oldest first and the last lantern has rank
// 0.
std::vector<Lantern> unpinned(int count) {
    std::vector<Lantern> lanterns;
    for (int i = 0; i < count; ++i) lanterns.push_back(lantern(100 + i));
    return lanterns;
}

} // namespace

TEST(GlowPolicy, RanksDimAndWarmStepByStep) {
    // Warmth follows the share of the dimming already done: rank 1 gives (0.98 - 0.78) / (0.98 -
    // 0.32) = 0.303. Ranks below 0 count as 0, and those above 5 as 5.
    const std::vector<std::tuple<int, double, double>> ranks{
        {-1, 0.98, 0}, {0, 0.98, 0}, {1, 0.78, 0.303}, {2, 0.66, 0.485}, {3, 0.54, 0.667},
        {4, 0.42, 0.848}, {5, 0.32, 1}, {40, 0.32, 1}};
    for (const auto& [rank, brightness, warmth] : ranks) {
        const Glow glow = GlowPolicy::glow(rank, rank == 3);
        EXPECT_NEAR(glow.brightness, brightness, 1e-12) << rank;
        EXPECT_NEAR(glow.warmth, warmth, 0.0005) << rank;
        EXPECT_EQ(glow.breathes, rank == 3);
    }
    EXPECT_EQ(GlowPolicy::glow(5, false).warmth, 1.0) << "exactly the deepest amber";
    EXPECT_EQ(GlowPolicy::glow(0, false).warmth, 0.0);
}

TEST(GlowPolicy, OnlyTheOldestUnpinnedLanternOfAFullStripBreathes) {
    struct Case {
        int unpinned, pinned, capacity;
        int breathing; // rank that breathes, -1 for none
    };
    // Pinned lanterns do not help fill the strip: 9 unpinned and 3 pinned leave a capacity of 10
    // unfilled, so none breathes. With 12 unpinned the strip is over capacity and the oldest, rank
    // 11, still breathes.
    for (const Case c : {Case{9, 3, 10, -1}, Case{10, 0, 10, 9}, Case{10, 3, 10, 9}, Case{12, 0, 10, 11},
                         Case{1, 0, 1, 0}, Case{0, 4, 1, -1}}) {
        std::vector<Lantern> lanterns = unpinned(c.unpinned);
        // Pinned lanterns go at the end so that the index of an unpinned one still gives its rank
        // below.
        for (int i = 0; i < c.pinned; ++i) lanterns.push_back(lantern(500 + i, true));
        const auto glows = GlowPolicy::glows(lanterns, c.capacity);
        ASSERT_EQ(glows.size(), lanterns.size());
        for (std::size_t i = 0; i < lanterns.size(); ++i) {
            if (lanterns[i].isPinned()) {
                EXPECT_EQ(glows[i], GlowPolicy::pinned);
                continue;
            }
            const int rank = c.unpinned - 1 - static_cast<int>(i); // the input is oldest first
            EXPECT_EQ(glows[i], GlowPolicy::glow(rank, rank == c.breathing))
                << c.unpinned << " unpinned, " << c.pinned << " pinned, capacity " << c.capacity << ", rank " << rank;
        }
    }
    EXPECT_TRUE(GlowPolicy::glows({}, 10).empty());
    EXPECT_EQ(GlowPolicy::glows({lantern(1)}, 1), std::vector<Glow>{(Glow{0.98, 0, true})});
}

TEST(GlowPolicy, PinnedLanternsTakeNoRankAndTiesKeepTheirOrder) {
    const std::vector<Lantern> lanterns{lantern(10), lantern(50, true), lantern(20), lantern(20), lantern(5)};
    // Newest first, the two made at 20 take ranks 0 and 1 in list order, then 10 takes rank 2 and
    // 5 rank 3. Four unpinned lanterns do not fill 10 places, so none breathes.
    const auto glows = GlowPolicy::glows(lanterns, 10);
    EXPECT_EQ(glows, (std::vector<Glow>{GlowPolicy::glow(2, false), GlowPolicy::pinned, GlowPolicy::glow(0, false),
                                        GlowPolicy::glow(1, false), GlowPolicy::glow(3, false)}));
    EXPECT_EQ(GlowPolicy::pinned, (Glow{0.95, 0, false}));
}

TEST(GlowPolicy, LightEnvelopes) {
    // The breath swings around 0.725, halfway between 0.45 and 1, with a period of 1.7. The second
    // argument shifts the phase in radians, so a quarter turn starts it at the peak.
    EXPECT_NEAR(GlowPolicy::breathLevel(0, 0), 0.725, 1e-12);
    EXPECT_NEAR(GlowPolicy::breathLevel(1.7 / 4, 0), 1, 1e-12);
    EXPECT_NEAR(GlowPolicy::breathLevel(1.7 * 3 / 4, 0), 0.45, 1e-12);
    EXPECT_NEAR(GlowPolicy::breathLevel(0, M_PI / 2), 1, 1e-12);
    EXPECT_NEAR(GlowPolicy::breathLevel(1.7, 0), GlowPolicy::breathLevel(0, 0), 1e-12);
    EXPECT_DOUBLE_EQ(GlowPolicy::igniteLevel(0), 0.5);
    EXPECT_NEAR(GlowPolicy::igniteLevel(1), 0.5 * std::exp(-2.8), 1e-15);
    EXPECT_DOUBLE_EQ(GlowPolicy::pulseLevel(0), 0.25);
    EXPECT_NEAR(GlowPolicy::pulseLevel(0.5), 0.25 * std::exp(-3), 1e-15);
}
