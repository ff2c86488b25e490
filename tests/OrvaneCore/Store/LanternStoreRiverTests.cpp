/*
 * Lanterns in the basket are sent on to the river, the archive, and later purged from it by
 * creation date. Each test hangs or ingests files, takes them down, and then checks the records
 * together with what is on disk, because files and rows have to change as one. Files inside the
 * captures folder may be moved or trashed, while files from elsewhere are copied and their
 * originals stay. The last test compares the running store's river with that of a newly loaded
 * store.
 */
#include "OrvaneCore/Store/StoreFixture.h"

using namespace orvane;
using namespace orvane::testing;

TEST_F(StoreTest, DriftingMovesOwnedFilesAndCopiesForeignOnes) {
    auto owned = hang("shot.png");
    auto desktop = folder.write("Desktop/shot.png", "foreign");
    // Makes foreign the later of the two, which is why the river lists it before owned at the end.
    clock->advance(1);
    auto foreign = *store->ingest({desktop, LanternSource::shelf, {}, {}, {}}, 25);
    auto gone = hang("gone.png"), lit = hang("lit.png");
    store->setExpiry({owned.id}, clock->now().adding(100));
    store->takeDown({owned.id, foreign.id, gone.id}, RemovalDisposition::basket, false);
    fs::remove(gone.fileURL);
    drain();
    // A lit lantern is not in the basket, so it is passed over without a count or an update.
    EXPECT_EQ(store->sendToRiver({lit.id}), 0);
    EXPECT_TRUE(drain().empty());

    // The count covers gone as well: its file is missing, so its record is dropped instead of
    // being archived.
    EXPECT_EQ(store->sendToRiver({owned.id, foreign.id, gone.id}), 3);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged(), StripChange::riverChanged()}));
    auto a = *store->lantern(owned.id), b = *store->lantern(foreign.id);
    EXPECT_EQ(a.fileURL, archive / "shot.png");
    // Both files are called shot.png. The owned one claims the name in the archive, so the copy of
    // the foreign one gets a number.
    EXPECT_EQ(b.fileURL, archive / "shot 2.png");
    EXPECT_EQ(a.state, LanternState::archived);
    EXPECT_FALSE(a.expiresAt);
    EXPECT_FALSE(fs::exists(owned.fileURL));
    EXPECT_EQ(TemporaryFolder::read(desktop), "foreign");
    EXPECT_FALSE(store->lantern(gone.id));
    EXPECT_EQ(ids(store->river()), (std::vector<LanternID>{foreign.id, owned.id}));
}

TEST_F(StoreTest, AFailedCopyKeepsTheLanternInTheBasket) {
    auto foreign = *store->ingest({folder.write("Desktop/x.png"), LanternSource::shelf, {}, {}, {}}, 25);
    store->takeDown({foreign.id}, RemovalDisposition::basket, false);
    files->failCopies = true;
    drain();
    EXPECT_EQ(store->sendToRiver({foreign.id}), 0);
    // The basket update is sent although nothing drifted, so a count of 0 does not mean a silent
    // call.
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    EXPECT_EQ(store->lantern(foreign.id)->state, LanternState::basket);
    makeStore(PinnedPlacement::front, false);
    EXPECT_EQ(store->sendToRiver({foreign.id}), 0);
}

TEST_F(StoreTest, ARiverWhoseSaveFailsPutsTheFilesBackAndLeavesNoCopies) {
    auto owned = hang("shot.png");
    auto desktop = folder.write("Desktop/borrowed.png", "foreign");
    clock->advance(1);
    auto foreign = *store->ingest({desktop, LanternSource::shelf, {}, {}, {}}, 25);
    store->takeDown({owned.id, foreign.id}, RemovalDisposition::basket, false);
    drain();
    repository->failSaves = 1;
    // Files are handled before the save, so a save that throws has to undo both kinds of work: the
    // moved file goes back and the copy is deleted, which leaves the archive empty.
    EXPECT_THROW(store->sendToRiver({owned.id, foreign.id}), std::runtime_error);
    EXPECT_TRUE(fs::exists(owned.fileURL));
    EXPECT_EQ(TemporaryFolder::read(desktop), "foreign");
    EXPECT_TRUE(fs::is_empty(archive));
    EXPECT_TRUE(drain().empty());

    // The records still point at files that are there, so a fresh load keeps both.
    makeStore();
    store->load();
    EXPECT_EQ(ids(store->basket()).size(), 2u);
    // The single failure is used up, so the same two lanterns now drift without trouble.
    EXPECT_EQ(store->sendToRiver({owned.id, foreign.id}), 2);
}

TEST_F(StoreTest, TheRiverPurgeKeepsTheCutOffAndForeignFiles) {
    auto owned = hang("owned.png");
    const Date cutOff = clock->now();
    clock->advance(1);
    auto foreign = *store->ingest({folder.write("Elsewhere/f.png"), LanternSource::shelf, {}, {}, {}}, 25);
    store->takeDown({owned.id, foreign.id}, RemovalDisposition::basket, false);
    store->sendToRiver({owned.id});
    // A river lantern whose file lies outside the owned folders (an archive folder that moved).
    store->archive({*store->lantern(foreign.id)}, folder / "OldArchive");
    auto outside = store->lantern(foreign.id)->fileURL;
    ASSERT_EQ(store->lantern(foreign.id)->state, LanternState::archived);
    drain();
    EXPECT_EQ(store->purgeRiver(cutOff), 0); // created exactly at the cut-off: kept
    EXPECT_TRUE(drain().empty());
    // Half a second past owned's creation makes it old enough, while foreign, a second younger,
    // stays in the river.
    EXPECT_EQ(store->purgeRiver(cutOff.adding(0.5)), 1);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::riverChanged()}));
    EXPECT_FALSE(fs::exists(archive / "owned.png"));
    EXPECT_TRUE(fs::exists(trashFolder / "owned.png"));
    // This cut-off takes foreign too, but only its record goes; the file outside the owned folders
    // is left where it is.
    EXPECT_EQ(store->purgeRiver(clock->now().adding(1)), 1);
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(store->river().empty());
}

TEST_F(StoreTest, TheRiverListedAfterEachChangeIsTheRiverAFreshLoadLists) {
    // Each check lists the river first, so the next change meets a list already made.
    const auto expectAsLoaded = [&](const char* after) {
        // The second store shares the repository, so it lists what was really saved. A change made
        // in memory but not saved, or saved but missing from the kept list, shows up as a
        // difference.
        LanternStore fresh(repository, files, config, clock);
        fresh.load();
        EXPECT_EQ(store->river(), fresh.river()) << "after " << after;
    };
    std::vector<Lantern> hung;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) hung.push_back(hang(name));
    std::vector<LanternID> all = ids(hung);
    store->takeDown(all, RemovalDisposition::basket, false);
    expectAsLoaded("taking down");
    store->sendToRiver({all[0], all[1], all[2]});
    expectAsLoaded("drifting");
    store->markPrivate({all[1]}, true);
    expectAsLoaded("a river lantern turned private");
    store->setSharedBy("Sam", all[2]);
    expectAsLoaded("a river lantern shared");
    // Takes a lantern out of the river by another way than purging, so the kept list must lose it
    // too.
    store->restore(all[0], 25);
    expectAsLoaded("restoring from the river");
    clock->advance(1);
    store->sendToRiver({all[3]});
    expectAsLoaded("a second drift");
    // The cut-off falls just after b was created, so b goes. a is already lit again, and c and d
    // are younger; discarding c then leaves d alone.
    store->purgeRiver(hung[1].createdAt.adding(0.5));
    expectAsLoaded("the purge");
    store->discard({*store->lantern(all[2])});
    expectAsLoaded("discarding");
    EXPECT_EQ(ids(store->river()), (std::vector<LanternID>{all[3]}));
}
