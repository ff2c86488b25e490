#include "OrvaneCore/Store/StoreFixture.h"

using namespace orvane;
using namespace orvane::testing;

TEST_F(StoreTest, MarkingPrivateChangesOnlyWhatDiffers) {
    auto a = hang("a.png"), out = hang("out.png");
    store->takeDown({out.id}, RemovalDisposition::basket, false);
    drain();
    store->markPrivate({a.id}, true);
    auto first = store->lantern(a.id)->privateAt;
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::updated({a.id})}));
    clock->advance(10);
    store->markPrivate({a.id}, true);
    store->markPrivate({out.id}, false);
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(store->lantern(a.id)->privateAt, first);
    store->markPrivate({out.id}, true);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    store->markPrivate({a.id, out.id}, false);
    EXPECT_FALSE(repository->row(a.id)->privateAt);
}

TEST_F(StoreTest, ThePrivatePurgeKeepsTheCutOffAndPinnedLitLanterns) {
    auto lit = hang("lit.png"), pinnedLit = hang("pinned.png"), outPinned = hang("outpinned.png"), river = hang("river.png");
    store->pin(pinnedLit.id, 20);
    store->pin(outPinned.id, 20);
    store->takeDown({outPinned.id, river.id}, RemovalDisposition::basket, false);
    store->sendToRiver({river.id});
    auto riverFile = store->lantern(river.id)->fileURL;
    const Date ten = clock->now();
    store->markPrivate({pinnedLit.id, outPinned.id}, true);
    clock->advance(3600);
    const Date eleven = clock->now();
    store->markPrivate({lit.id, river.id}, true);
    EXPECT_FALSE(LanternStore(repository, files, config, clock).nextPrivateDeadline(3600));
    EXPECT_EQ(store->nextPrivateDeadline(3600), ten.adding(3600)); // the basket one counts, the pinned lit one not

    EXPECT_EQ(store->purgePrivate(ten), std::vector<LanternID>{});
    EXPECT_EQ(ids(store->privateDue(eleven)), (std::vector<LanternID>{outPinned.id})) << "what the purge takes next";
    EXPECT_EQ(store->purgePrivate(eleven), (std::vector<LanternID>{outPinned.id}));
    EXPECT_EQ(store->nextPrivateDeadline(3600), eleven.adding(3600));
    EXPECT_EQ(store->purgePrivate(eleven.adding(1)), (std::vector<LanternID>{lit.id, river.id}));
    EXPECT_FALSE(fs::exists(riverFile));
    EXPECT_TRUE(fs::exists(trashFolder / riverFile.filename()));
    EXPECT_TRUE(store->lantern(pinnedLit.id));
    EXPECT_FALSE(store->nextPrivateDeadline(3600));
}

TEST_F(StoreTest, TheWipeTakesEveryUnpinnedLanternButTheRiverAndKeepsShelfFiles) {
    auto lit = hang("lit.png"), pinnedLit = hang("pinned.png"), out = hang("out.png"), snoozed = hang("s.png"),
         river = hang("river.png");
    auto dropFile = folder.write("Desktop/drop.png");
    auto shelf = *store->ingest({dropFile, LanternSource::shelf, {}, {}, {}}, 25);
    store->pin(pinnedLit.id, 20);
    store->takeDown({out.id}, RemovalDisposition::basket, true);
    store->takeDown({river.id}, RemovalDisposition::basket, false);
    store->sendToRiver({river.id});
    store->snooze(snoozed.id, WakeCondition::app("x"));
    EXPECT_EQ(ids(store->privateLanterns()), (std::vector<LanternID>{lit.id, out.id, snoozed.id, shelf.id}));

    EXPECT_EQ(store->discardPrivate(std::unordered_set<LanternID>{}), 0);
    EXPECT_EQ(store->discardPrivate(std::unordered_set<LanternID>{lit.id, pinnedLit.id}), 1);
    drain();
    EXPECT_EQ(store->discardPrivate(std::nullopt), 3);
    auto published = changes();
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), StripChange::basketChanged());
    EXPECT_TRUE(fs::exists(dropFile));
    EXPECT_FALSE(fs::exists(out.fileURL));
    EXPECT_FALSE(store->canPutBack());
    EXPECT_EQ(ids(store->allLanterns()), (std::vector<LanternID>{pinnedLit.id, river.id}));
}
