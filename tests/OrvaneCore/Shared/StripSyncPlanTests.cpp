/*
 * Checks a three-way comparison of local names, remote names and the names synced at the last
 * pass. A name on one side alone is new if it was not synced before, and deleted on the other side
 * if it was.
 */
#include "OrvaneCore/Shared/StripSyncPlan.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(StripSyncPlan, ActsOnlyOnWhatChangedOnOneSideSinceTheLastPass) {
    using Set = std::set<std::string>;
    EXPECT_TRUE(StripSyncPlan({}, {}, {}).isEmpty());
    EXPECT_TRUE(StripSyncPlan({}, {}, {}).synced.empty());

    const StripSyncPlan first({"here", "both"}, {"there", "both"}, {});
    EXPECT_EQ(first.upload, Set{"here"});
    EXPECT_EQ(first.download, Set{"there"});
    EXPECT_TRUE(first.deleteRemote.empty());
    EXPECT_TRUE(first.putOutLocal.empty());
    EXPECT_EQ(first.synced, (Set{"here", "there", "both"}));

    // "gone-there" left the remote side, "gone-here" the local one, "gone" both; "both" was never
    // synced but needs nothing.
    const StripSyncPlan later({"gone-there", "both", "new"}, {"gone-here", "both"}, {"gone-there", "gone-here", "gone"});
    EXPECT_EQ(later.putOutLocal, Set{"gone-there"});
    EXPECT_EQ(later.deleteRemote, Set{"gone-here"});
    EXPECT_EQ(later.upload, Set{"new"});
    EXPECT_TRUE(later.download.empty());
    EXPECT_EQ(later.synced, (Set{"both", "new"}));

    const StripSyncPlan dropOnly({}, {}, {"gone"});
    // Dropping "gone" from the synced set is no work for either side, so the plan counts as empty
    // even though that set has changed.
    EXPECT_TRUE(dropOnly.isEmpty());
    EXPECT_TRUE(dropOnly.synced.empty());
}
