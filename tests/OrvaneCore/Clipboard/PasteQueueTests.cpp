/*
 * Drives a paste queue through its life on a clock set by hand, so no test sleeps. An item is
 * marked placed, reads of it are recorded, and a step then waits, places the next item or
 * finishes, depending on how long ago the last read came. Skipping moves on without any read. A
 * finished queue answers idle and takes no more items.
 */
#include "OrvaneCore/Clipboard/PasteQueue.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

namespace {

// The clock reads this object through a captured pointer, so it must stay in place and outlive the
// queue; setting now moves the queue's time.
struct FakeUptime {
    double now = 0;
    PasteQueue::Clock clock() {
        return [this] { return now; };
    }
};

std::vector<PasteQueueItem> queueItems(int n) {
    std::vector<PasteQueueItem> items;
    for (int i = 0; i < n; ++i) items.push_back(PasteQueueItem::text("item " + std::to_string(i)));
    return items;
}

} // namespace

TEST(PasteQueue, MakingClampsTheLimitAndKeepsTheFirstItems) {
    FakeUptime time;
    struct Case {
        int items, limit, keptLimit, kept;
    };
    // The limit is held between 1 and 20: -5 becomes 1 and keeps one of three items, while 25
    // items under limit 20 keep the first 20.
    for (const Case c : {Case{3, 0, 1, 1}, Case{3, -5, 1, 1}, Case{3, 50, 20, 3}, Case{25, 20, 20, 20}}) {
        PasteQueue q(queueItems(c.items), c.limit, time.clock());
        EXPECT_EQ(q.limit(), c.keptLimit);
        EXPECT_EQ(q.count(), c.kept);
        EXPECT_EQ(q.current(), PasteQueueItem::text("item 0"));
        EXPECT_TRUE(q.isRunning());
    }
    PasteQueue empty({}, 5, time.clock());
    EXPECT_EQ(empty.stopReason(), PasteQueueStop::finished);
    EXPECT_EQ(empty.position(), 0);
    EXPECT_EQ(empty.count(), 0);
    EXPECT_FALSE(empty.current());
    EXPECT_EQ(empty.step(), PasteQueueStep::idle());
}

TEST(PasteQueue, ReadsCountFromTheEarlyWindowOn) {
    FakeUptime time;
    PasteQueue q(queueItems(2), 5, time.clock());
    EXPECT_FALSE(q.recordRead(5.0)); // not placed yet
    time.now = 10.0;
    q.markPlaced();
    struct Case {
        std::optional<double> at;
        bool counted;
        std::size_t reads;
    };
    // With the placing at 10.0, a read 0.1 later is too early and one 0.15 later counts; NaN is
    // refused and leaves the single read alone.
    for (const Case c : {Case{10.1, false, 0}, Case{10.15, true, 1}, Case{std::nan(""), false, 1}}) {
        EXPECT_EQ(q.recordRead(c.at), c.counted);
        EXPECT_EQ(q.reads().size(), c.reads);
    }
    time.now = 10.5;
    EXPECT_TRUE(q.recordRead()); // the clock's time
    EXPECT_EQ(q.reads().back(), 10.5);
}

TEST(PasteQueue, MovesOnOnlyAfterTheReadsSettle) {
    FakeUptime time;
    PasteQueue q(queueItems(2), 5, time.clock());
    time.now = 10;
    q.markPlaced();
    time.now = 100;
    EXPECT_EQ(q.step(), PasteQueueStep::idle()); // no read, however long after the placing
    ASSERT_TRUE(q.recordRead(11.0));
    ASSERT_TRUE(q.recordRead(11.2));
    // A table of (clock, expected step) on the fake uptime.
    time.now = 11.5;
    // Settling is timed from the latest read, so the step names 11.6 as the time to wait for; at
    // 12.0 that has passed and the next item is due.
    EXPECT_EQ(q.step(), PasteQueueStep::wait(11.2 + 0.4));
    time.now = 12.0;
    EXPECT_EQ(q.step(), PasteQueueStep::place(PasteQueueItem::text("item 1")));
    EXPECT_TRUE(q.reads().empty());
    EXPECT_FALSE(q.placedAt());
    EXPECT_EQ(q.position(), 2);

    q.markPlaced();
    ASSERT_TRUE(q.recordRead(12.2));
    time.now = 12.6;
    // The read at 12.2 settles at 12.6, and reaching that time exactly is enough.
    EXPECT_EQ(q.step(), PasteQueueStep::finished());
    EXPECT_EQ(q.stopReason(), PasteQueueStop::finished);
    EXPECT_EQ(q.index(), 1);
    EXPECT_EQ(q.position(), q.count());
    EXPECT_FALSE(q.recordRead(20.0));
    EXPECT_EQ(q.step(), PasteQueueStep::idle());
}

TEST(PasteQueue, AppendSkipAndStop) {
    FakeUptime time;
    PasteQueue q(queueItems(18), 20, time.clock());
    // Two places are left under the limit of 20, so three of the five items are turned away.
    EXPECT_EQ(q.append(queueItems(5)), 2);
    EXPECT_EQ(q.count(), 20);
    EXPECT_EQ(q.room(), 0);

    const LanternID gone = LanternID::make();
    PasteQueue broken({PasteQueueItem::lantern(gone), PasteQueueItem::text("next")}, 5, time.clock());
    // Skipping needs neither a placing nor a read, so an item that cannot be placed does not block
    // the queue.
    EXPECT_EQ(broken.skip(), PasteQueueStep::place(PasteQueueItem::text("next")));
    EXPECT_EQ(broken.skip(), PasteQueueStep::finished());
    EXPECT_EQ(broken.skip(), PasteQueueStep::idle());
    EXPECT_EQ(broken.append(queueItems(1)), 0);

    q.markPlaced();
    time.now = 1;
    ASSERT_TRUE(q.recordRead());
    q.stop(PasteQueueStop::copiedElsewhere);
    // The first reason stands; a later stop does not overwrite it.
    q.stop(PasteQueueStop::stopped);
    EXPECT_EQ(q.stopReason(), PasteQueueStop::copiedElsewhere);
    EXPECT_TRUE(q.reads().empty());
    EXPECT_EQ(q.skip(), PasteQueueStep::idle());
}
