/*
 * Covers what moves a lantern between pinned, lit and put out: pin, unpin and restore. Pinning
 * checks the lantern's state, the limit and the file, and copies a file from outside into the
 * pinned folder; unpin and restore may each push another lantern out, as the strip's capacity
 * still holds. Refused calls throw a LanternStoreError whose kind the tests compare, and the
 * updates drained after a call show what was published and in which order.
 */
#include "OrvaneCore/Store/StoreFixture.h"

using namespace orvane;
using namespace orvane::testing;

using ErrorKind = LanternStoreError::Kind;

TEST_F(StoreTest, PinningChecksStateLimitAndFile) {
    auto a = hang("a.png"), gone = hang("gone.png"), out = hang("out.png");
    store->takeDown({out.id}, RemovalDisposition::basket, false);
    EXPECT_EQ(errorKind([&] { store->pin(out.id, 20); }), ErrorKind::unknownLantern);
    EXPECT_EQ(errorKind([&] { store->pin(LanternID::make(), 20); }), ErrorKind::unknownLantern);
    fs::remove(gone.fileURL);
    EXPECT_EQ(errorKind([&] { store->pin(gone.id, 20); }), ErrorKind::fileMissing);
    EXPECT_FALSE(store->lantern(gone.id)->isPinned());

    // Odd numbers go to B and even ones to C: five pins, none on the shown strip, still exhaust
    // a's limit of 5 below.
    for (int i = 0; i < 5; ++i) store->pin(hang("p" + std::to_string(i) + ".png", 100, StripID(i % 2 ? "B" : "C")).id, 20);
    try {
        store->pin(a.id, 5);
        FAIL();
    } catch (const LanternStoreError& e) {
        EXPECT_EQ(e, LanternStoreError::tooManyPins(5));
    }
    for (int i = 5; i < 20; ++i) store->pin(hang("p" + std::to_string(i) + ".png").id, 25);
    try {
        // The limit asked for is 25, but the store has its own ceiling of 20, and the error names
        // that one.
        store->pin(a.id, 25);
        FAIL();
    } catch (const LanternStoreError& e) {
        EXPECT_EQ(e, LanternStoreError::tooManyPins(20));
    }
    auto pinnedOne = store->lanterns().front();
    drain();
    store->pin(pinnedOne.id, 20); // already pinned: nothing, even at the limit
    EXPECT_TRUE(drain().empty());
}

TEST_F(StoreTest, PinningAForeignFileCopiesItIntoThePinnedFolder) {
    auto desktop = folder.write("Desktop/shot.png", "mine");
    folder.write("Pinned/shot.png", "taken");
    auto foreign = *store->ingest({desktop, LanternSource::watchedFolder, {}, {}, {}}, 25, StripID("B"));
    auto owned = hang("own.png");
    drain();
    store->pin(foreign.id, 20);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::updated({foreign.id})})); // other strip too
    auto pinnedLantern = *store->lantern(foreign.id);
    // The name shot.png is taken in the pinned folder, so the copy gets a numbered name rather
    // than overwriting it.
    EXPECT_EQ(pinnedLantern.fileURL, pinned / "shot 2.png");
    EXPECT_EQ(TemporaryFolder::read(pinnedLantern.fileURL), "mine");
    EXPECT_TRUE(fs::exists(desktop));
    EXPECT_EQ(TemporaryFolder::read(pinned / "shot.png"), "taken");
    // A file in the captures folder is the store's own and is pinned where it lies.
    store->pin(owned.id, 20);
    EXPECT_EQ(store->lantern(owned.id)->fileURL, owned.fileURL);

    files->failCopies = true;
    auto other = *store->ingest({folder.write("Desktop/o.png"), LanternSource::shelf, {}, {}, {}}, 25);
    EXPECT_THROW(store->pin(other.id, 20), std::runtime_error);
    EXPECT_FALSE(store->lantern(other.id)->isPinned());
}

TEST_F(StoreTest, APinCopyDropsAStaleRecordOfTheSamePath) {
    // A basket record still names Pinned/x.png, whose file is gone; the copy takes that name.
    folder.write("Pinned/x.png");
    auto stale = *store->ingest({pinned / "x.png", LanternSource::clipboard, {}, {}, {}}, 25);
    store->takeDown({stale.id}, RemovalDisposition::basket, false);
    // With the file gone the name is free again, so the copy is not numbered and meets the old
    // record's path.
    fs::remove(pinned / "x.png");
    auto foreign = *store->ingest({folder.write("Desktop/x.png"), LanternSource::shelf, {}, {}, {}}, 25);
    drain();
    store->pin(foreign.id, 20);
    EXPECT_EQ(store->lantern(foreign.id)->fileURL, pinned / "x.png");
    EXPECT_FALSE(store->lantern(stale.id));
    EXPECT_FALSE(repository->row(stale.id));
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::updated({foreign.id}), StripChange::basketChanged()}));
}

TEST_F(StoreTest, UnpinningMayPutOutTheOldestUnpinnedLantern) {
    auto p = hang("p.png", 3);
    store->pin(p.id, 20);
    // While pinned p takes no room, so all four stay lit.
    auto a = hang("a.png", 3), b = hang("b.png", 3), c = hang("c.png", 3);
    drain();
    store->unpin(p.id, 3);
    // Unpinned, p makes four against a capacity of 3. It was hung first, yet a goes: the lantern
    // just unpinned is spared.
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::updated({p.id}),
                                                   StripChange::extinguished({a.id}, ExtinguishReason::capacity)}));
    store->unpin(p.id, 3);
    store->unpin(LanternID::make(), 3);
    EXPECT_TRUE(drain().empty());

    auto q = hang("q.png", 1, StripID("B"));
    store->pin(q.id, 20);
    auto r = hang("r.png", 1, StripID("B"));
    drain();
    store->unpin(q.id, 1);
    // The capacity puts r in the basket here, but on a strip not shown only the change of q is
    // named.
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::updated({q.id})}));
    EXPECT_EQ(store->lantern(r.id)->state, LanternState::basket);
    (void)b;
    (void)c;
}

TEST_F(StoreTest, RestoringLightsOnTheCurrentStripAsItsNewest) {
    auto a = hang("a.png", 2), b = hang("b.png", 2), old = hang("old.png", 2, StripID("B"));
    store->takeDown({old.id}, RemovalDisposition::basket, false);
    drain();
    clock->advance(10);
    store->restore(old.id, 2);
    // Main already holds its two, so a leaves before old is lit; old comes back to the shown
    // strip, not to B.
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({a.id}, ExtinguishReason::capacity),
                                                   StripChange::restored(old.id)}));
    auto back = *store->lantern(old.id);
    EXPECT_EQ(back.stripID, StripID::main());
    EXPECT_EQ(back.createdAt, clock->now());
    EXPECT_FALSE(back.extinguishedAt);
    EXPECT_EQ(ids(store->lanterns()), (std::vector<LanternID>{b.id, old.id}));
    EXPECT_TRUE(store->lanterns("B").empty());

    EXPECT_EQ(errorKind([&] { store->restore(b.id, 25); }), ErrorKind::unknownLantern);
    store->snooze(b.id, WakeCondition::app("x"));
    EXPECT_EQ(errorKind([&] { store->restore(b.id, 25); }), ErrorKind::unknownLantern);
}

TEST_F(StoreTest, RestoringFromTheRiverKeepsTheArchivedFile) {
    auto a = hang("a.png");
    store->takeDown({a.id}, RemovalDisposition::basket, false);
    store->sendToRiver({a.id});
    auto archived = *store->lantern(a.id);
    drain();
    store->restore(a.id, 25);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::restored(a.id), StripChange::riverChanged()}));
    // Only the record returns; the file is not carried back to the captures folder.
    EXPECT_EQ(store->lantern(a.id)->fileURL, archived.fileURL);
}

TEST_F(StoreTest, RestoringALanternWhoseFileIsGoneForgetsIt) {
    auto a = hang("a.png");
    store->takeDown({a.id}, RemovalDisposition::basket, false);
    fs::remove(a.fileURL);
    drain();
    // This refusal is not without effect: the record is deleted from store and table before the
    // error reaches the caller.
    EXPECT_EQ(errorKind([&] { store->restore(a.id, 25); }), ErrorKind::fileMissing);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    EXPECT_TRUE(store->basket().empty());
    EXPECT_FALSE(repository->row(a.id));
}
