#include "OrvaneCore/Store/StoreFixture.h"

using namespace orvane;
using namespace orvane::testing;

TEST_F(StoreTest, TakingDownToTheBasketPutsOutLitLanternsOnlyAndCanBeUndone) {
    auto a = hang("a.png"), b = hang("b.png"), other = hang("o.png", 25, StripID("B"));
    store->pin(other.id, 20);
    store->takeDown({LanternID::make()}, RemovalDisposition::basket, true);
    drain();
    EXPECT_FALSE(store->canPutBack());

    clock->advance(5);
    store->takeDown({a.id, a.id, other.id}, RemovalDisposition::basket, true);
    auto updates = drain();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].change, StripChange::extinguished({a.id}, ExtinguishReason::removed));
    auto outOther = *store->lantern(other.id);
    EXPECT_EQ(outOther.state, LanternState::basket);
    EXPECT_FALSE(outOther.isPinned());
    EXPECT_EQ(outOther.extinguishedAt, clock->now());
    EXPECT_EQ(repository->row(a.id)->state, LanternState::basket);

    // Already in the basket: nothing changes, but the (empty) change is still told.
    store->takeDown({a.id}, RemovalDisposition::basket, false);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({}, ExtinguishReason::removed)}));

    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{a.id, other.id}));
    EXPECT_EQ(ids(store->lanterns()), (std::vector<LanternID>{a.id, b.id}));
    EXPECT_TRUE(store->lantern(other.id)->isPinned());
    EXPECT_FALSE(store->lantern(a.id)->extinguishedAt);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::putBack({a.id})}));
}

TEST_F(StoreTest, TakingDownToTheTrashCollectsOnlyTrashFailures) {
    auto a = hang("a.png"), b = hang("b.png"), gone = hang("gone.png");
    fs::remove(gone.fileURL);
    files->refuseTrash.insert(b.fileURL);
    drain();
    try {
        store->takeDown({a.id, b.id, gone.id}, RemovalDisposition::trash, true);
        FAIL() << "no trashFailed";
    } catch (const LanternStoreError& e) {
        EXPECT_EQ(e, LanternStoreError::trashFailed({b.fileURL}));
    }
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({a.id, gone.id}, ExtinguishReason::trashed)}));
    EXPECT_EQ(ids(store->allLanterns()), (std::vector<LanternID>{b.id}));
    EXPECT_FALSE(fs::exists(a.fileURL));
    EXPECT_TRUE(fs::exists(trashFolder / "a.png"));
    // Only the lantern whose file reached the trash can come back.
    auto history = store->history();
    ASSERT_EQ(history.size(), 1u);
    ASSERT_EQ(history[0].size(), 1u);
    EXPECT_EQ(history[0][0].lantern.id, a.id);
    EXPECT_EQ(history[0][0].inTrash, trashFolder / "a.png");

    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{a.id}));
    EXPECT_TRUE(fs::exists(a.fileURL));
    EXPECT_EQ(repository->row(a.id)->state, LanternState::lit);
}

TEST_F(StoreTest, ATrashTakeDownWhoseSaveFailsBringsTheFilesBackAndRecordsNothing) {
    auto a = hang("a.png");
    drain();
    repository->failSaves = 1;
    EXPECT_THROW(store->takeDown({a.id}, RemovalDisposition::trash, true), std::runtime_error);
    EXPECT_TRUE(fs::exists(a.fileURL));
    EXPECT_EQ(store->lantern(a.id)->state, LanternState::lit);
    EXPECT_FALSE(store->canPutBack());
    EXPECT_TRUE(drain().empty());
}

TEST_F(StoreTest, TrashingABasketOrArchivedLanternRecordsNoUndo) {
    auto a = hang("a.png"), r = hang("r.png");
    store->takeDown({a.id, r.id}, RemovalDisposition::basket, false);
    store->sendToRiver({r.id});
    drain();
    store->takeDown({a.id, r.id}, RemovalDisposition::trash, true);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({}, ExtinguishReason::trashed),
                                                   StripChange::riverChanged()}));
    EXPECT_FALSE(store->canPutBack());
    EXPECT_EQ(files->trashed, 2);
}

TEST_F(StoreTest, ForgettingKeepsFilesAndTellsTheRightPlace) {
    auto a = hang("a.png"), r = hang("r.png");
    store->takeDown({r.id}, RemovalDisposition::basket, false);
    store->sendToRiver({r.id});
    auto archived = *store->lantern(r.id);
    drain();
    store->takeDown({r.id}, RemovalDisposition::forget, true);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged(), StripChange::riverChanged()}));
    EXPECT_TRUE(fs::exists(archived.fileURL));
    store->takeDown({a.id}, RemovalDisposition::forget, true);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({a.id}, ExtinguishReason::fileGone)}));
    EXPECT_TRUE(fs::exists(a.fileURL));
    EXPECT_FALSE(store->canPutBack());
    EXPECT_TRUE(repository->rows().empty());
}

TEST_F(StoreTest, ClearingAndTakingDownRunsSparePinnedLanterns) {
    auto one = hang("1.png"), two = hang("2.png"), three = hang("3.png"), four = hang("4.png");
    store->pin(three.id, 20);
    // Display order with pins in front: 3, 1, 2, 4.
    drain();
    store->takeDownOlder(one.id);
    store->takeDownOlder(LanternID::make());
    EXPECT_TRUE(drain().empty());
    store->takeDownOlder(three.id);
    EXPECT_TRUE(drain().empty());
    store->takeDownNewer(two.id);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({four.id}, ExtinguishReason::removed)}));
    store->putBack(25);
    store->takeDownNewer(three.id);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::putBack({four.id}),
                                                   StripChange::extinguished({one.id, two.id, four.id},
                                                                             ExtinguishReason::removed)}));
    store->putBack(25);
    drain();
    store->clearStrip();
    EXPECT_EQ(ids(store->lanterns()), (std::vector<LanternID>{three.id}));
    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{one.id, two.id, four.id}));
    store->takeDown({one.id, two.id, four.id}, RemovalDisposition::basket, false);
    drain();
    store->clearStrip(); // only pinned lanterns left
    EXPECT_TRUE(drain().empty());
}

TEST_F(StoreTest, MissingFilesAreDroppedInEveryState) {
    auto a = hang("a.png"), b = hang("b.png"), r = hang("r.png");
    store->takeDown({r.id}, RemovalDisposition::basket, false);
    store->sendToRiver({r.id});
    EXPECT_FALSE(store->takeDownIfPresent(a.id));
    EXPECT_FALSE(store->takeDownIfPresent(LanternID::make()));
    EXPECT_EQ(store->pruneMissingFiles(), 0);
    fs::remove(a.fileURL);
    fs::remove(store->lantern(r.id)->fileURL);
    EXPECT_TRUE(store->takeDownIfPresent(a.id));
    fs::remove(b.fileURL);
    EXPECT_EQ(store->pruneMissingFiles(), 2);
    EXPECT_TRUE(store->allLanterns().empty());
}

TEST_F(StoreTest, TheBasketSweepKeepsTheCutOffAndTouchesOnlyOwnedFiles) {
    makeStore(PinnedPlacement::front, /*withArchive=*/false);
    auto owned = hang("owned.png");
    clock->advance(1);
    auto foreignFile = folder.write("Desktop/foreign.png");
    auto foreign = *store->ingest({foreignFile, LanternSource::shelf, {}, {}, {}}, 25);
    auto kept = hang("kept.png");
    store->takeDown({owned.id, foreign.id}, RemovalDisposition::basket, false);
    const Date cutOff = clock->now();
    clock->advance(1);
    store->takeDown({kept.id}, RemovalDisposition::basket, false);
    drain();

    EXPECT_EQ(store->sweepBasket(cutOff, true, false), 0); // put out exactly at the cut-off: kept
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(store->sweepBasket(cutOff.adding(0.5), true, false), 2); // no archive folder: forgotten
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    EXPECT_FALSE(fs::exists(owned.fileURL));
    EXPECT_TRUE(fs::exists(trashFolder / "owned.png"));
    EXPECT_TRUE(fs::exists(foreignFile));
    EXPECT_EQ(ids(store->basket()), (std::vector<LanternID>{kept.id}));

    store->emptyBasket(true);
    EXPECT_FALSE(fs::exists(kept.fileURL));
    EXPECT_EQ(files->removed, 1);
    EXPECT_TRUE(repository->rows().empty());
    drain();
    store->emptyBasket(false);
    EXPECT_TRUE(drain().empty());
}

TEST_F(StoreTest, DiscardLeavesShelfFilesAndErasesTheHistory) {
    auto shelfFile = folder.write("Desktop/drop.png");
    auto shelf = *store->ingest({shelfFile, LanternSource::shelf, {}, {}, {}}, 25);
    auto shot = hang("shot.png");
    store->takeDown({shelf.id, shot.id}, RemovalDisposition::basket, true);
    EXPECT_TRUE(store->canPutBack());
    store->discard({shelf, shot});
    EXPECT_FALSE(store->canPutBack());
    EXPECT_TRUE(fs::exists(shelfFile));
    EXPECT_FALSE(fs::exists(shot.fileURL));
    EXPECT_TRUE(fs::exists(trashFolder / "shot.png"));
    EXPECT_TRUE(store->allLanterns().empty());
}

TEST_F(StoreTest, EmptyingTheBasketKeepsTheLanternsWhoseFilesTheTrashRefusedAndNamesThem) {
    auto refused = hang("refused.png"), taken = hang("taken.png"), gone = hang("gone.png"), lit = hang("lit.png");
    auto foreignFile = folder.write("Desktop/foreign.png");
    auto foreign = *store->ingest({foreignFile, LanternSource::shelf, {}, {}, {}}, 25);
    store->takeDown({refused.id, taken.id, gone.id, foreign.id}, RemovalDisposition::basket, false);
    fs::remove(gone.fileURL);
    files->refuseTrash.insert(refused.fileURL);
    drain();
    try {
        store->emptyBasket(false);
        FAIL() << "a refused file is a failure";
    } catch (const LanternStoreError& error) {
        EXPECT_EQ(error.kind(), LanternStoreError::Kind::trashFailed);
        EXPECT_EQ(error.urls(), std::vector<fs::path>{refused.fileURL});
    }
    EXPECT_EQ(ids(store->basket()), std::vector<LanternID>{refused.id});
    EXPECT_TRUE(fs::exists(refused.fileURL));
    EXPECT_TRUE(fs::exists(trashFolder / "taken.png"));
    EXPECT_TRUE(fs::exists(foreignFile)) << "a file from elsewhere is only forgotten";
    EXPECT_EQ(ids(store->lanterns()), std::vector<LanternID>{lit.id});
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    EXPECT_TRUE(repository->row(refused.id));
    EXPECT_FALSE(repository->row(taken.id));
}
