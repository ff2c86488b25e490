/*
 * Checks how a strip's lanterns are grouped into clusters. The policy walks them in the given
 * order and extends a run while each lantern is close enough in time to the one before and their
 * apps agree. Runs of fewer than two are dropped. The helpers build bursts with controlled times
 * and translate the resulting ids back into positions, so expectations read as index lists.
 */
#include "OrvaneCore/Strip/ClusterPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace orvane;

namespace {

struct Burst {
    std::vector<Lantern> lanterns;

    // The returned reference points into the vector, so the next add may invalidate it. The shared
    // default app keeps the app rule out of tests about other rules.
    Lantern& add(double createdAt, std::optional<std::string> app = "org.gnome.Nautilus") {
        Lantern lantern;
        lantern.id = LanternID::make();
        lantern.createdAt = Date{createdAt};
        lantern.sourceApp = std::move(app);
        return lanterns.emplace_back(std::move(lantern));
    }

    // Cluster sizes, then which lanterns (by position) each cluster holds.
    std::vector<std::vector<std::size_t>> clusters(const std::unordered_set<LanternID>& apart = {}) const {
        std::vector<std::vector<std::size_t>> positions;
        for (const auto& cluster : ClusterPolicy::clusters(lanterns, apart)) {
            auto& members = positions.emplace_back();
            for (const auto& id : cluster) {
                // Ids are made fresh on each run, so they are turned into positions; an id not in
                // the burst would show up as the position one past the end.
                const auto found = std::find_if(lanterns.begin(), lanterns.end(), [&](const Lantern& l) { return l.id == id; });
                members.push_back(static_cast<std::size_t>(found - lanterns.begin()));
            }
        }
        return positions;
    }
};

Burst burstOf(int count, double gap = 1) {
    Burst burst;
    for (int i = 0; i < count; ++i) burst.add(1000 + i * gap);
    return burst;
}

using Positions = std::vector<std::vector<std::size_t>>;

} // namespace

TEST(ClusterPolicy, NeighboursJoinWithinNinetySecondsAndNinePerCluster) {
    // A gap of exactly 90 seconds still joins.
    EXPECT_EQ(burstOf(2, 90).clusters(), (Positions{{0, 1}}));
    EXPECT_EQ(burstOf(2, 90.5).clusters(), Positions{});
    EXPECT_EQ(burstOf(10).clusters(), (Positions{{0, 1, 2, 3, 4, 5, 6, 7, 8}})) << "the tenth alone is no cluster";
    EXPECT_EQ(burstOf(11).clusters(), (Positions{{0, 1, 2, 3, 4, 5, 6, 7, 8}, {9, 10}}));
    EXPECT_EQ(burstOf(0).clusters(), Positions{});
    EXPECT_EQ(burstOf(1).clusters(), Positions{});
}

TEST(ClusterPolicy, NewestFirstNeverClusters) {
    Burst burst;
    // The times run 1000, 999, 998, 997: each lantern is earlier than its predecessor, which
    // breaks the run however small the gap.
    for (int i = 0; i < 4; ++i) burst.add(1000 - i);
    EXPECT_EQ(burst.clusters(), Positions{});
    Burst same;
    same.add(1000);
    same.add(1000);
    EXPECT_EQ(same.clusters(), (Positions{{0, 1}})) << "the same instant is not earlier";
}

TEST(ClusterPolicy, PinnedFilesShelvedSyncedAndApartLanternsCutTheRun) {
    const std::vector<std::function<void(Lantern&)>> breakers{
        [](Lantern& l) { l.pinnedAt = Date{1}; },
        [](Lantern& l) { l.kind = LanternKind::file; },
        [](Lantern& l) { l.source = LanternSource::shelf; },
        [](Lantern& l) { l.source = LanternSource::sync; },
    };
    for (std::size_t i = 0; i < breakers.size(); ++i) {
        Burst burst = burstOf(5);
        breakers[i](burst.lanterns[2]);
        // The lantern at position 2 is left out and also splits the run: 1 and 3 are only two
        // seconds apart but are not bridged.
        EXPECT_EQ(burst.clusters(), (Positions{{0, 1}, {3, 4}})) << "breaker " << i;
    }
    Burst burst = burstOf(5);
    EXPECT_EQ(burst.clusters({burst.lanterns[2].id}), (Positions{{0, 1}, {3, 4}}));

    Burst others = burstOf(4);
    others.lanterns[0].source = LanternSource::clipboard;
    others.lanterns[1].source = LanternSource::derived;
    others.lanterns[2].source = LanternSource::watchedFolder;
    EXPECT_EQ(others.clusters(), (Positions{{0, 1, 2, 3}}));
}

TEST(ClusterPolicy, AppsMustAgreeUnlessOneIsUnknown) {
    Burst burst;
    burst.add(1000, "a");
    burst.add(1001, "a");
    burst.add(1002, "b");
    burst.add(1003, std::nullopt); // joins b's run, and the next is compared with it
    burst.add(1004, "c");
    // Only direct neighbours are compared, so b and c end up in one cluster through the unknown
    // app between them.
    EXPECT_EQ(burst.clusters(), (Positions{{0, 1}, {2, 3, 4}}));
}
