// The start's load: the lanterns off the river at once, the river, a year of captures, after them.
#include "OrvaneCore/Store/StoreFixture.h"

#include <atomic>
#include <future>
#include <thread>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Waits until released before it reads the river: what the store does meanwhile is what a start
// does while a year of river is read.
class HeldRiverRepository final : public LanternRepository {
public:
    explicit HeldRiverRepository(std::shared_ptr<LanternRepository> inner) : inner_(std::move(inner)) {}
    std::vector<Lantern> loadAll() override { return inner_->loadAll(); }
    std::vector<Lantern> load(Part part) override {
        // Only the first reading of the river is held; a later one reads at once.
        if (part == Part::river && !heldOnce_.exchange(true)) {
            reached.set_value();
            released.wait();
        }
        return inner_->load(part);
    }
    void save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) override {
        inner_->save(lanterns, deleting);
    }

    std::promise<void> reached;
    std::shared_future<void> released;

private:
    std::shared_ptr<LanternRepository> inner_;
    std::atomic<bool> heldOnce_{false};
};

} // namespace

TEST_F(StoreTest, TheLoadShowsTheLanternsOffTheRiverWhileTheRiverIsStillBeingRead) {
    auto lit = hang("lit.png"), put = hang("put.png"), old = hang("old.png"), gone = hang("gone.png");
    store->takeDown({put.id, old.id, gone.id}, RemovalDisposition::basket, false);
    ASSERT_EQ(store->sendToRiver({old.id, gone.id}), 2);
    fs::remove(archive / "gone.png");

    auto held = std::make_shared<HeldRiverRepository>(repository);
    std::promise<void> release;
    held->released = release.get_future().share();
    LanternStore reopened(held, files, config, clock);
    auto sub = reopened.updates();
    sub.tryNext();
    std::thread reading([&] { reopened.readAhead(); });
    held->reached.get_future().wait();
    reopened.load();
    EXPECT_EQ(sub.tryNext()->change, StripChange::reloaded());
    EXPECT_EQ(ids(reopened.lanterns()), std::vector<LanternID>{lit.id});
    EXPECT_EQ(ids(reopened.basket()), std::vector<LanternID>{put.id});
    // Bringing the river in waits for its reading, and the store answers meanwhile.
    auto arrived = std::async(std::launch::async, [&] { reopened.loadRiver(); });
    EXPECT_EQ(arrived.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_EQ(ids(reopened.lanterns()), std::vector<LanternID>{lit.id});

    release.set_value();
    reading.join();
    arrived.get();
    EXPECT_EQ(sub.tryNext()->change, StripChange::riverChanged());
    EXPECT_EQ(ids(reopened.river()), std::vector<LanternID>{old.id});
    EXPECT_EQ(ids(reopened.allLanterns()), (std::vector<LanternID>{lit.id, put.id, old.id})) << "oldest first";
    // The river's record of a file that went is dropped as the load drops the others.
    EXPECT_FALSE(repository->row(gone.id));
    EXPECT_EQ(reopened.takeDeparted(), std::vector<LanternID>{gone.id});
    reopened.loadRiver();
    EXPECT_FALSE(sub.tryNext()) << "brought in once";
}

TEST_F(StoreTest, WhatNeedsTheRiverBringsItInFirstAndALanternGoneMeanwhileStaysGone) {
    auto first = hang("first.png"), second = hang("second.png"), kept = hang("kept.png"), dropped = hang("dropped.png");
    store->takeDown({first.id, second.id, kept.id, dropped.id}, RemovalDisposition::basket, false);
    ASSERT_EQ(store->sendToRiver({first.id, second.id}), 2);
    {
        // Without loadRiver(): the lanterns, the ids and a lantern looked for by its id bring it in.
        const std::vector<std::function<bool(LanternStore&)>> asks = {
            [&](LanternStore& s) { return s.allIDs().contains(first.id); },
            [&](LanternStore& s) { return s.lantern(second.id).has_value(); },
            [&](LanternStore& s) { return s.river().size() == 2; },
            [&](LanternStore& s) { return s.allLanterns().size() == 4; },
        };
        for (std::size_t i = 0; i < asks.size(); ++i) {
            LanternStore reopened(repository, files, config, clock);
            reopened.load();
            EXPECT_TRUE(asks[i](reopened)) << "ask " << i;
        }
    }

    // The river is read ahead while basket lanterns go to it, and one of them is then discarded.
    auto held = std::make_shared<HeldRiverRepository>(repository);
    std::promise<void> release;
    held->released = release.get_future().share();
    LanternStore reopened(held, files, config, clock);
    std::thread reading([&] { reopened.readAhead(); });
    held->reached.get_future().wait();
    reopened.load();
    ASSERT_EQ(reopened.sendToRiver({kept.id, dropped.id}), 2);
    release.set_value();
    reading.join();
    const Lantern keptOnRiver = *reopened.lantern(kept.id);
    reopened.discard({*reopened.lantern(dropped.id)});
    reopened.loadRiver();
    EXPECT_EQ(ids(reopened.river()), (std::vector<LanternID>{keptOnRiver.id, second.id, first.id}));
    EXPECT_EQ(*reopened.lantern(kept.id), keptOnRiver) << "the store's own copy";
    EXPECT_FALSE(reopened.lantern(dropped.id));
    EXPECT_FALSE(repository->row(dropped.id));
}

TEST_F(StoreTest, EveryoneWaitingForTheRiversReadingFindsItWholeAndALoadAfterItReadsTheRiverAgain) {
    auto lit = hang("lit.png"), first = hang("first.png"), second = hang("second.png");
    store->takeDown({first.id, second.id}, RemovalDisposition::basket, false);
    ASSERT_EQ(store->sendToRiver({first.id, second.id}), 2);
    const std::unordered_set<LanternID> everyone{lit.id, first.id, second.id};

    auto held = std::make_shared<HeldRiverRepository>(repository);
    std::promise<void> release;
    held->released = release.get_future().share();
    LanternStore reopened(held, files, config, clock);
    std::thread reading([&] { reopened.readAhead(); });
    held->reached.get_future().wait();
    reopened.load();
    // The one that brings the river in takes the reading's lanterns; the others come after it.
    std::vector<std::future<std::unordered_set<LanternID>>> waiting;
    for (int i = 0; i < 3; ++i) waiting.push_back(std::async(std::launch::async, [&] { return reopened.allIDs(); }));
    auto listed = std::async(std::launch::async, [&] { return reopened.river(); });
    auto all = std::async(std::launch::async, [&] { return reopened.allLanterns(); });
    release.set_value();
    reading.join();
    for (auto& ids : waiting) EXPECT_EQ(ids.get(), everyone);
    EXPECT_EQ(ids(listed.get()), (std::vector<LanternID>{second.id, first.id}));
    EXPECT_EQ(all.get().size(), 3u);

    reopened.load();
    EXPECT_EQ(reopened.allIDs(), everyone) << "the river read again, not the reading already taken";
    EXPECT_EQ(ids(reopened.river()), (std::vector<LanternID>{second.id, first.id}));
}
