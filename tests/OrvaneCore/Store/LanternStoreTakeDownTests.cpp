/*
 * Checks how lanterns leave the store: to the basket, to the trash, by being forgotten, or because
 * their files are gone. Most tests hang real files, clear the stream, take lanterns down, and then
 * compare four things that must agree: the published changes, the lanterns left in the store, the
 * files on disk and the undo history. Failures are switched on in the fixture's repository and
 * file system. Two tests use a second thread to show that the store still answers while a save is
 * held or files are looked at.
 */
#include "OrvaneCore/Store/StoreFixture.h"

#include <fstream>
#include <functional>
#include <future>
#include <thread>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Holds the next save once armed, inside the store's operation and so under its lock, until released.
class HeldSaveRepository final : public LanternRepository {
public:
    explicit HeldSaveRepository(std::shared_ptr<LanternRepository> inner) : inner_(std::move(inner)) {}
    // Loads pass straight through; just save() can be held.
    std::vector<Lantern> loadAll() override { return inner_->loadAll(); }
    std::vector<Lantern> load(Part part) override { return inner_->load(part); }
    void save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) override {
        // The exchange disarms the hold in the same step, so one save stops here and later ones
        // pass. It also keeps reached from being set twice, which would throw.
        if (armed.exchange(false)) {
            reached.set_value();
            released.wait();
        }
        inner_->save(lanterns, deleting);
    }

    std::atomic<bool> armed{false};
    // Set from the saving thread once it stands inside save(), so the test knows the operation is
    // under way.
    std::promise<void> reached;
    // Must be assigned before armed is set, because the saving thread waits on it as soon as it
    // sees the flag.
    std::shared_future<void> released;

private:
    std::shared_ptr<LanternRepository> inner_;
};

} // namespace

TEST_F(StoreTest, WhatLeftIsTakenWithoutWaitingForAnOperationUnderWay) {
    // This test's own store wraps the fixture's repository, so its saves still land in the same
    // database.
    auto held = std::make_shared<HeldSaveRepository>(repository);
    LanternStore store(held, files, config, clock);
    const auto hangHere = [&](const std::string& name) {
        clock->advance(1);
        return *store.ingest(CaptureEvent{file(name), LanternSource::screenshotFolder, CaptureOrigin::unknown(),
                                          std::nullopt, std::nullopt},
                             100);
    };
    const Lantern gone = hangHere("gone.png"), busy = hangHere("busy.png");
    // This operation finishes before the hold is armed, so its lantern is already waiting to be
    // collected.
    store.takeDown({gone.id}, RemovalDisposition::forget, false);

    // Another thread's operation holds the store's lock, as a worker walking a year of captures does.
    std::promise<void> release;
    held->released = release.get_future().share();
    held->armed = true;
    std::thread operation([&] { store.takeDown({busy.id}, RemovalDisposition::forget, false); });
    // Without this wait the two questions below could be asked before the other thread has entered
    // its save, and the test would prove nothing.
    held->reached.get_future().wait();
    auto departed = std::async(std::launch::async, [&] { return store.takeDeparted(); });
    auto hung = std::async(std::launch::async, [&] { return store.takeHungElsewhere(); });
    // The answers are judged before the save is released; afterwards even a store that blocks
    // would reply. The limit of two seconds turns a blocked call into a failed check instead of a
    // hang.
    const bool answered = departed.wait_for(std::chrono::seconds(2)) == std::future_status::ready &&
                          hung.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    // Release and join come before the ASSERT, which may return early. Destroying a joinable
    // thread ends the process, and futures from std::async wait in their destructors for a call
    // that could still be blocked.
    release.set_value();
    operation.join();
    ASSERT_TRUE(answered) << "waited for the operation under way";
    EXPECT_EQ(departed.get(), std::vector<LanternID>{gone.id}) << "only what whole operations let go of";
    EXPECT_TRUE(hung.get().empty());
    // The held operation has now finished, so its lantern is handed out. Taking empties the list,
    // hence nothing on the next call.
    EXPECT_EQ(store.takeDeparted(), std::vector<LanternID>{busy.id});
    EXPECT_TRUE(store.takeDeparted().empty());
}

TEST_F(StoreTest, TakingDownToTheBasketPutsOutLitLanternsOnlyAndCanBeUndone) {
    auto a = hang("a.png"), b = hang("b.png"), other = hang("o.png", 25, StripID("B"));
    store->pin(other.id, 20);
    // An unknown ID leaves no undo entry, even though undo was asked for.
    store->takeDown({LanternID::make()}, RemovalDisposition::basket, true);
    drain();
    EXPECT_FALSE(store->canPutBack());

    clock->advance(5);
    // The repeated ID counts once. The lantern on B is put out as well, but the update names just
    // the one on the current strip.
    store->takeDown({a.id, a.id, other.id}, RemovalDisposition::basket, true);
    auto updates = drain();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].change, StripChange::extinguished({a.id}, ExtinguishReason::removed));
    auto outOther = *store->lantern(other.id);
    EXPECT_EQ(outOther.state, LanternState::basket);
    // Going to the basket takes the pin away; putting the lantern back restores it below.
    EXPECT_FALSE(outOther.isPinned());
    EXPECT_EQ(outOther.extinguishedAt, clock->now());
    EXPECT_EQ(repository->row(a.id)->state, LanternState::basket);

    // Already in the basket: nothing changes, but the (empty) change is still told.
    store->takeDown({a.id}, RemovalDisposition::basket, false);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({}, ExtinguishReason::removed)}));

    // Undo brings back both lanterns of the recorded step. The take-down just above passed false,
    // so it added no step of its own.
    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{a.id, other.id}));
    EXPECT_EQ(ids(store->lanterns()), (std::vector<LanternID>{a.id, b.id}));
    EXPECT_TRUE(store->lantern(other.id)->isPinned());
    EXPECT_FALSE(store->lantern(a.id)->extinguishedAt);
    // The lantern on B returned too, but the update lists what came back to the current strip.
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::putBack({a.id})}));
}

TEST_F(StoreTest, TakingDownToTheTrashCollectsOnlyTrashFailures) {
    auto a = hang("a.png"), b = hang("b.png"), gone = hang("gone.png");
    // Three cases in one call: a file that can be trashed, one the trash refuses, and one already
    // missing from disk.
    fs::remove(gone.fileURL);
    files->refuseTrash.insert(b.fileURL);
    drain();
    try {
        store->takeDown({a.id, b.id, gone.id}, RemovalDisposition::trash, true);
        FAIL() << "no trashFailed";
    } catch (const LanternStoreError& e) {
        // The error names the refused file alone; a missing file is no failure, since there is
        // nothing left to trash.
        EXPECT_EQ(e, LanternStoreError::trashFailed({b.fileURL}));
    }
    // The call threw, yet the work for the other two lanterns was done and published.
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
    // The next save throws. The file must then be at its old path and the lantern still lit, with
    // no undo step and no update, as if nothing had been asked.
    repository->failSaves = 1;
    EXPECT_THROW(store->takeDown({a.id}, RemovalDisposition::trash, true), std::runtime_error);
    EXPECT_TRUE(fs::exists(a.fileURL));
    EXPECT_EQ(store->lantern(a.id)->state, LanternState::lit);
    EXPECT_FALSE(store->canPutBack());
    EXPECT_TRUE(drain().empty());
}

TEST_F(StoreTest, TrashingABasketOrArchivedLanternRecordsNoUndo) {
    auto a = hang("a.png"), r = hang("r.png");
    // One lantern stays in the basket and the other goes on to the river, so neither is lit when
    // it is trashed.
    store->takeDown({a.id, r.id}, RemovalDisposition::basket, false);
    store->sendToRiver({r.id});
    drain();
    store->takeDown({a.id, r.id}, RemovalDisposition::trash, true);
    // No lit lantern went out, so the first change carries an empty list; the archived one is told
    // as a river change.
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({}, ExtinguishReason::trashed),
                                                   StripChange::riverChanged()}));
    EXPECT_FALSE(store->canPutBack());
    EXPECT_EQ(files->trashed, 2);
}

TEST_F(StoreTest, ForgettingKeepsFilesAndTellsTheRightPlace) {
    auto a = hang("a.png"), r = hang("r.png");
    store->takeDown({r.id}, RemovalDisposition::basket, false);
    store->sendToRiver({r.id});
    // Read again after sendToRiver, because the copy from hang() keeps the values it had when it
    // was made.
    auto archived = *store->lantern(r.id);
    drain();
    store->takeDown({r.id}, RemovalDisposition::forget, true);
    // The lantern was not on the strip, so basket and river changes are told and nothing is
    // extinguished.
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged(), StripChange::riverChanged()}));
    EXPECT_TRUE(fs::exists(archived.fileURL));
    store->takeDown({a.id}, RemovalDisposition::forget, true);
    // A lit lantern that is forgotten is reported with the reason fileGone, although its file is
    // still there.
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
    // In display order just the pinned lantern 3 stands before 1, and pins are spared. An unknown
    // ID does nothing either.
    store->takeDownOlder(one.id);
    store->takeDownOlder(LanternID::make());
    EXPECT_TRUE(drain().empty());
    // Lantern 3 is first in display order, so nothing stands before it.
    store->takeDownOlder(three.id);
    EXPECT_TRUE(drain().empty());
    // Of 3, 1, 2, 4, just 4 comes after 2.
    store->takeDownNewer(two.id);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({four.id}, ExtinguishReason::removed)}));
    store->putBack(25);
    // Starting from the pinned lantern at the front, the run covers 1, 2 and 4.
    store->takeDownNewer(three.id);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::putBack({four.id}),
                                                   StripChange::extinguished({one.id, two.id, four.id},
                                                                             ExtinguishReason::removed)}));
    store->putBack(25);
    drain();
    // Clearing spares the pin as well, and a single putBack returns the whole cleared group.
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
    // The file still exists, so the lantern stays and the answer is false.
    EXPECT_FALSE(store->takeDownIfPresent(a.id));
    EXPECT_FALSE(store->takeDownIfPresent(LanternID::make()));
    EXPECT_EQ(store->pruneMissingFiles(), 0);
    fs::remove(a.fileURL);
    fs::remove(store->lantern(r.id)->fileURL);
    EXPECT_TRUE(store->takeDownIfPresent(a.id));
    fs::remove(b.fileURL);
    // Two are dropped here, the lit b and the archived r; a already went through
    // takeDownIfPresent.
    EXPECT_EQ(store->pruneMissingFiles(), 2);
    EXPECT_TRUE(store->allLanterns().empty());
}

TEST_F(StoreTest, MissingFilesAreLookedForWithoutHoldingTheStore) {
    // A year of captures is a hundred thousand looks at the disk: meanwhile the store answers.
    auto a = hang("a.png"), b = hang("b.png"), back = hang("back.png");
    fs::remove(b.fileURL);
    fs::remove(back.fileURL);
    std::future<std::unordered_set<LanternID>> asked;
    bool answered = false;
    files->onLook = [&](const fs::path& file) {
        // Acts on the first look at a's file alone; without the valid() test a second look would
        // ask again.
        if (file != a.fileURL || asked.valid()) return;
        asked = std::async(std::launch::async, [&] { return store->allIDs(); });
        // If the store were locked during the looks, this wait would run out after two seconds and
        // leave answered false, rather than block forever.
        answered = asked.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
        // One that comes back while the rest are looked at stays.
        std::ofstream(back.fileURL) << "again";
    };
    EXPECT_EQ(store->pruneMissingFiles(), 1);
    // The hook refers to locals of this test while the file system belongs to the fixture, so it
    // is cleared before anything else looks at a file.
    files->onLook = nullptr;
    EXPECT_TRUE(answered) << "the store was held while its files were looked at";
    // Asked in the middle of the pruning, when none of the three had been dropped yet.
    EXPECT_EQ(asked.get().size(), 3u);
    EXPECT_FALSE(store->lantern(b.id));
    EXPECT_TRUE(store->lantern(back.id));
    EXPECT_TRUE(store->lantern(a.id));
}

TEST_F(StoreTest, TheBasketSweepKeepsTheCutOffAndTouchesOnlyOwnedFiles) {
    // Replaces the fixture's store before anything hangs, because this sweep must run without an
    // archive folder.
    makeStore(PinnedPlacement::front, /*withArchive=*/false);
    auto owned = hang("owned.png");
    clock->advance(1);
    auto foreignFile = folder.write("Desktop/foreign.png");
    auto foreign = *store->ingest({foreignFile, LanternSource::shelf, {}, {}, {}}, 25);
    auto kept = hang("kept.png");
    store->takeDown({owned.id, foreign.id}, RemovalDisposition::basket, false);
    // The clock starts at 1,000,000 and has moved three times by one second, so owned and foreign
    // go out at 1,000,003, the cut-off itself, and kept at 1,000,004.
    const Date cutOff = clock->now();
    clock->advance(1);
    store->takeDown({kept.id}, RemovalDisposition::basket, false);
    drain();

    EXPECT_EQ(store->sweepBasket(cutOff, true, false), 0); // put out exactly at the cut-off: kept
    EXPECT_TRUE(drain().empty());
    // A cut-off of 1,000,003.5 lies after the first two and before kept, so exactly two are swept.
    EXPECT_EQ(store->sweepBasket(cutOff.adding(0.5), true, false), 2); // no archive folder: forgotten
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    EXPECT_FALSE(fs::exists(owned.fileURL));
    EXPECT_TRUE(fs::exists(trashFolder / "owned.png"));
    // The file on the desktop lies outside the captures folder: its lantern goes, the file stays.
    EXPECT_TRUE(fs::exists(foreignFile));
    EXPECT_EQ(ids(store->basket()), (std::vector<LanternID>{kept.id}));

    store->emptyBasket(true);
    EXPECT_FALSE(fs::exists(kept.fileURL));
    // Passing true deletes through remove(). The sweep used the trash, so this is the first
    // removal counted.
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
    // These copies were made before the take-down, so they still describe the lanterns as they
    // were when hung.
    store->discard({shelf, shot});
    // The recorded take-down named both lanterns; once they are discarded there is nothing left to
    // put back.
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
    // The basket now holds one file the trash will refuse, one it will take, one about to vanish
    // and one from outside the captures folder.
    store->takeDown({refused.id, taken.id, gone.id, foreign.id}, RemovalDisposition::basket, false);
    fs::remove(gone.fileURL);
    files->refuseTrash.insert(refused.fileURL);
    drain();
    try {
        store->emptyBasket(false);
        FAIL() << "a refused file is a failure";
    } catch (const LanternStoreError& error) {
        EXPECT_EQ(error.kind(), LanternStoreError::Kind::trashFailed);
        // The vanished file is not named; its lantern simply leaves the basket.
        EXPECT_EQ(error.urls(), std::vector<fs::path>{refused.fileURL});
    }
    EXPECT_EQ(ids(store->basket()), std::vector<LanternID>{refused.id});
    EXPECT_TRUE(fs::exists(refused.fileURL));
    EXPECT_TRUE(fs::exists(trashFolder / "taken.png"));
    EXPECT_TRUE(fs::exists(foreignFile)) << "a file from elsewhere is only forgotten";
    EXPECT_EQ(ids(store->lanterns()), std::vector<LanternID>{lit.id});
    // One change covers the whole emptying, and it is published although the call threw.
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    EXPECT_TRUE(repository->row(refused.id));
    EXPECT_FALSE(repository->row(taken.id));
}
