/*
 * Checks how a store comes to hold lanterns and what it tells its subscribers about them. Lanterns
 * enter through ingest, are saved to the repository and published as updates; a second store
 * opened on the same repository then loads what the first one saved. A subscription begins with a
 * reloaded greeting, so tests take that greeting, or drain earlier updates, before the step they
 * measure. Failure cases arm the repository first and then check that memory and the published
 * updates are as they were. The last tests do part of the load beforehand with readAhead.
 */
#include "OrvaneCore/Store/StoreFixture.h"

#include <mutex>
#include <thread>

using namespace orvane;
using namespace orvane::testing;

using Ext = StripChange::Extinguished;

TEST_F(StoreTest, ANewStoreIsEmptyAndGreetsEachSubscriberWithReloaded) {
    LanternStore fresh(repository, files, config, clock);
    EXPECT_EQ(fresh.currentStrip(), StripID::main());
    EXPECT_TRUE(fresh.lanterns().empty() && fresh.basket().empty() && fresh.river().empty());
    EXPECT_TRUE(fresh.snoozed().empty() && fresh.allIDs().empty());
    EXPECT_EQ(fresh.pinnedCount(), 0);
    auto first = fresh.updates();
    auto second = fresh.updates();
    EXPECT_EQ(first.tryNext(), (StripUpdate{StripChange::reloaded(), {}, {}, StripID::main()}));
    EXPECT_TRUE(second.tryNext());
    fresh.switchStrip("B");
    EXPECT_EQ(first.tryNext()->change, StripChange::stripSwitched());
    EXPECT_EQ(second.tryNext()->change, StripChange::stripSwitched());
    second.cancel();
    fresh.switchStrip("C"); // a stopped subscriber is dropped, publishing goes on
    EXPECT_EQ(first.tryNext()->stripID, StripID("C"));
}

TEST_F(StoreTest, LoadDropsLanternsWhoseFilesAreGoneAndKeepsRepositoryOrder) {
    auto a = hang("a.png"), b = hang("b.png"), c = hang("c.png");
    fs::remove(b.fileURL);
    LanternStore reopened(repository, files, config, clock);
    auto sub = reopened.updates();
    sub.tryNext();
    reopened.load();
    EXPECT_EQ(ids(reopened.allLanterns()), (std::vector<LanternID>{a.id, c.id}));
    // Loading also writes: the row of the missing file is deleted, so the next start does not meet
    // it again.
    EXPECT_FALSE(repository->row(b.id));
    auto update = sub.tryNext();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->change, StripChange::reloaded());
    EXPECT_EQ(ids(update->lanterns), (std::vector<LanternID>{a.id, c.id}));
    EXPECT_FALSE(sub.tryNext());
}

TEST_F(StoreTest, AFailedLoadChangesNothingAndALaterLoadFills) {
    hang("a.png");
    fs::remove(folder / "Captures/a.png");
    hang("b.png");
    LanternStore reopened(repository, files, config, clock);
    // The file of a.png is gone, so the load has a row to delete; that save is the one that fails.
    // The failure is used up by it, and the second load gets through with b.png alone.
    repository->failSaves = 1;
    EXPECT_THROW(reopened.load(), std::runtime_error);
    EXPECT_TRUE(reopened.allLanterns().empty());
    reopened.load();
    EXPECT_EQ(reopened.allLanterns().size(), 1u);
    repository->failLoads = true;
    EXPECT_THROW(reopened.load(), std::runtime_error);
    EXPECT_EQ(reopened.allLanterns().size(), 1u);
}

TEST_F(StoreTest, IngestTakesTheKindFromTheEventOrTheExtension) {
    struct Case {
        std::string name;
        std::optional<LanternKind> given;
        std::optional<LanternKind> expected;
    };
    // The extension is matched without regard to case, an unknown or absent one refuses the file,
    // and with a kind given report.pdf is taken as that kind.
    const Case cases[] = {{"shot.PNG", std::nullopt, LanternKind::image},
                          {"clip.mov", std::nullopt, LanternKind::video},
                          {"notes.txt", std::nullopt, std::nullopt},
                          {"noext", std::nullopt, std::nullopt},
                          {"report.pdf", LanternKind::file, LanternKind::file}};
    for (const auto& c : cases) {
        auto l = store->ingest({file(c.name), LanternSource::shelf, {}, c.given, "com.example"}, 25);
        EXPECT_EQ(l ? std::optional(l->kind) : std::nullopt, c.expected) << c.name;
        if (l) {
            EXPECT_EQ(l->source, LanternSource::shelf);
            EXPECT_EQ(l->sourceApp, "com.example");
            EXPECT_EQ(repository->row(l->id), l);
        }
    }
}

TEST_F(StoreTest, ADuplicatePathIsRefusedUnlessItLiesOnlyInTheBasket) {
    auto a = hang("a.png");
    // Paths are compared in normal form: sub/../a.png comes down to the a.png already hung, so
    // nothing is returned.
    auto again = store->ingest({captures / "sub/../a.png", LanternSource::clipboard, {}, {}, {}}, 25);
    EXPECT_FALSE(again);
    drain();
    store->takeDown({a.id}, RemovalDisposition::basket, false);
    auto back = store->ingest({captures / "./a.png", LanternSource::clipboard, {}, {}, {}}, 25);
    ASSERT_TRUE(back);
    // The arrival replaces the basket record instead of reviving it: a new id, the normalised
    // path, and the old row deleted, which leaves one row for the file.
    EXPECT_NE(back->id, a.id);
    EXPECT_EQ(back->fileURL, captures / "a.png");
    EXPECT_TRUE(store->basket().empty());
    EXPECT_FALSE(repository->row(a.id));
    EXPECT_EQ(repository->rows().size(), 1u);
}

TEST_F(StoreTest, IngestBeyondCapacityPutsOutOnlyTheOldestUnpinnedLantern) {
    auto a = hang("a.png", 3), b = hang("b.png", 3), c = hang("c.png", 3);
    drain();
    auto d = hang("d.png", 3);
    auto updates = drain();
    ASSERT_EQ(updates.size(), 2u);
    // The lantern put out is told before the one lit, yet both belong to one ingest: the second
    // update already shows b, c and d lit and a in the basket.
    EXPECT_EQ(updates[0].change, StripChange::extinguished({a.id}, ExtinguishReason::capacity));
    EXPECT_EQ(updates[1].change, StripChange::lit(d.id, CaptureOrigin::unknown()));
    EXPECT_EQ(ids(updates[1].lanterns), (std::vector<LanternID>{b.id, c.id, d.id}));
    EXPECT_EQ(ids(updates[1].basket), (std::vector<LanternID>{a.id}));
    auto out = *store->lantern(a.id);
    EXPECT_EQ(out.state, LanternState::basket);
    EXPECT_EQ(out.extinguishedAt, clock->now());
    EXPECT_EQ(repository->row(a.id), out);

    // The capacity was lowered: still one lantern out per arrival.
    hang("e.png", 1);
    // Four would be lit with e; one goes out, so three stay although the capacity is now 1, and
    // the basket holds a and b.
    EXPECT_EQ(store->lanterns().size(), 3u);
    EXPECT_EQ(store->basket().size(), 2u);
}

TEST_F(StoreTest, PinnedLanternsNeverOverflowAndOtherStripsOnlyTouchTheBasket) {
    auto a = hang("a.png", 2), b = hang("b.png", 2);
    store->pin(a.id, 20);
    store->pin(b.id, 20);
    // Pinned lanterns take no room: with a capacity of 2 and two pins, c is the only one counted.
    hang("c.png", 2);
    EXPECT_EQ(store->lanterns().size(), 3u);
    EXPECT_TRUE(store->basket().empty());

    auto x = hang("x.png", 1, StripID("B"));
    drain();
    // The shown strip is still main, so y pushing x out on B is told only as a change of the
    // basket, which is not tied to a strip.
    hang("y.png", 1, StripID("B"));
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    EXPECT_EQ(store->lantern(x.id)->state, LanternState::basket);
    hang("z.png", 5, StripID("C"));
    EXPECT_TRUE(changes().empty());
}

TEST_F(StoreTest, PrivateCapturesAreMarkedFromBirth) {
    clock->advance(1);
    auto l = store->ingest({file("p.png"), LanternSource::clipboard, {}, {}, {}}, 25, std::nullopt, true);
    ASSERT_TRUE(l && l->privateAt);
    EXPECT_GE(*l->privateAt, l->createdAt);
    EXPECT_EQ(l->stripID, StripID::main());
}

TEST_F(StoreTest, AFailedIngestSaveChangesNothing) {
    auto a = hang("a.png", 1);
    drain();
    repository->failSaves = 1;
    // At capacity 1 this ingest would add b and put a out. When its save fails neither may show: a
    // must still be lit and b unknown.
    EXPECT_THROW(store->ingest({file("b.png"), LanternSource::clipboard, {}, {}, {}}, 1), std::runtime_error);
    EXPECT_EQ(ids(store->allLanterns()), (std::vector<LanternID>{a.id}));
    EXPECT_EQ(store->lantern(a.id)->state, LanternState::lit);
    EXPECT_TRUE(drain().empty());
}

TEST_F(StoreTest, DisplayOrderFollowsThePinnedPlacement) {
    auto one = hang("1.png"), two = hang("2.png"), three = hang("3.png");
    clock->advance(1);
    store->pin(three.id, 20);
    clock->advance(1);
    store->pin(one.id, 20);
    // With pins in front they follow the time of pinning, not of hanging: three was pinned before
    // one, and the unpinned two comes last.
    EXPECT_EQ(ids(store->lanterns()), (std::vector<LanternID>{three.id, one.id, two.id}));
    drain();
    store->setPinnedPlacement(PinnedPlacement::front);
    EXPECT_TRUE(drain().empty());
    store->setPinnedPlacement(PinnedPlacement::inPlace);
    auto updates = drain();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].change, StripChange::reloaded());
    EXPECT_EQ(ids(updates[0].lanterns), (std::vector<LanternID>{one.id, two.id, three.id}));
    EXPECT_EQ(store->pinnedCount(), 2);
}

namespace {

// Real files, noting which threads asked after them.
class ThreadNotingFiles final : public LanternFileSystem {
public:
    // May be called from the worker and from the test's thread, so the set is guarded; it is
    // mutable because the interface makes this call const.
    bool fileExists(const fs::path& url) const override {
        std::lock_guard guard(lock_);
        askedFrom_.insert(std::this_thread::get_id());
        return fs::exists(url);
    }
    std::optional<fs::path> trash(const fs::path&) override { throw std::runtime_error("not here"); }
    void move(const fs::path&, const fs::path&) override { throw std::runtime_error("not here"); }
    fs::path copyInto(const fs::path&, const fs::path&) override { throw std::runtime_error("not here"); }
    fs::path moveInto(const fs::path&, const fs::path&) override { throw std::runtime_error("not here"); }
    void remove(const fs::path&) override { throw std::runtime_error("not here"); }

    bool askedFrom(std::thread::id thread) const {
        std::lock_guard guard(lock_);
        return askedFrom_.contains(thread);
    }

private:
    mutable std::mutex lock_;
    mutable std::set<std::thread::id> askedFrom_;
};

} // namespace

TEST_F(StoreTest, ALoadReadAheadOnAWorkerChecksNoFileItselfAndLoadsWhatAPlainLoadWould) {
    auto a = hang("a.png"), b = hang("b.png"), c = hang("c.png");
    fs::remove(b.fileURL);
    auto noting = std::make_shared<ThreadNotingFiles>();
    LanternStore reopened(repository, noting, config, clock);
    auto sub = reopened.updates();
    sub.tryNext();
    // The join makes the reading complete before load() starts, so the load can take it over
    // whole.
    std::thread([&] { reopened.readAhead(); }).join();
    reopened.load();
    EXPECT_FALSE(noting->askedFrom(std::this_thread::get_id()));
    EXPECT_EQ(reopened.allLanterns(), (std::vector<Lantern>{a, c}));
    // The lantern whose file went is dropped from the table and counts as departed, as by a plain load.
    EXPECT_FALSE(repository->row(b.id));
    EXPECT_EQ(reopened.takeDeparted(), (std::vector<LanternID>{b.id}));
    auto update = sub.tryNext();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->change, StripChange::reloaded());
    EXPECT_EQ(ids(update->lanterns), (std::vector<LanternID>{a.id, c.id}));
}

TEST_F(StoreTest, ALoadReadsAgainWhenTheReadingAheadMayHaveMissedSomething) {
    auto a = hang("a.png");
    {
        // A lantern hung through the store after the reading began is in the load.
        LanternStore reopened(repository, files, config, clock);
        reopened.readAhead();
        clock->advance(1);
        // The reading above holds only a. Using it unchanged would lose b, which was saved after
        // it.
        auto b = reopened.ingest({file("b.png"), LanternSource::shelf, {}, std::nullopt, std::nullopt}, 25);
        ASSERT_TRUE(b);
        reopened.load();
        EXPECT_EQ(reopened.allLanterns(), (std::vector<Lantern>{a, *b}));
    }
    {
        // A reading that failed is made again by the load, and its error would be the load's own.
        repository->failLoads = true;
        LanternStore reopened(repository, files, config, clock);
        // The error does not come out of readAhead(); the flag is cleared afterwards so that the
        // load's own reading succeeds, with a and b from the block above.
        reopened.readAhead();
        repository->failLoads = false;
        reopened.load();
        EXPECT_EQ(reopened.allLanterns().size(), 2u);
    }
    {
        // Once the load has begun a reading ahead is not made: a later load reads the table afresh.
        LanternStore reopened(repository, files, config, clock);
        reopened.load();
        reopened.readAhead();
        // Hung through the fixture's store, so reopened can learn of c only from the table; a
        // reading kept from the line above would give two lanterns, not three.
        hang("c.png");
        reopened.load();
        EXPECT_EQ(reopened.allLanterns().size(), 3u);
    }
}
