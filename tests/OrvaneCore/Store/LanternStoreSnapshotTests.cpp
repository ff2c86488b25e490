/*
 * A LanternList is a value that never changes: prepending yields a new list that shares the stored
 * runs of the old one. The first two tests check this on bare lists, along with counting how many
 * lanterns one list has in front of another. The other two check the store's updates, which carry
 * such lists: each must match what the store's queries answer after the operation, and unchanged
 * parts must be the same objects in memory, not equal copies.
 */
#include "OrvaneCore/Store/StoreFixture.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

// Makes a lantern with no file behind it and a new id on each call, so two lanterns of the same
// name are still not equal.
Lantern named(const std::string& name, std::optional<double> extinguishedAt = std::nullopt) {
    Lantern l;
    l.id = LanternID::make();
    l.fileURL = "/shots/" + name;
    if (extinguishedAt) l.extinguishedAt = Date{*extinguishedAt};
    return l;
}

std::vector<std::string> names(const LanternList& list) {
    std::vector<std::string> out;
    for (const auto& l : list) out.push_back(l.fileURL.filename().string());
    return out;
}

} // namespace

TEST(LanternList, PrependingMakesANewListAndLeavesTheOldOneAsItWas) {
    const LanternList empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.begin(), empty.end());

    const LanternList one = empty.prepending({named("a")});
    LanternList list = one;
    std::vector<std::string> expected{"a"};
    // Enough arrivals, one and several at a time, that runs are merged again and again.
    for (int i = 0; i < 300; ++i) {
        std::vector<Lantern> front{named(std::to_string(i))};
        std::vector<std::string> frontNames{std::to_string(i)};
        // Every seventh round brings two lanterns, 43 of the 300 rounds, so the list ends with 1 +
        // 300 + 43 = 344.
        if (i % 7 == 0) {
            front.push_back(named(std::to_string(i) + "b"));
            frontNames.push_back(std::to_string(i) + "b");
        }
        // Copied before the prepend so that the check below catches a merge that writes into
        // storage the older list still uses.
        const LanternList before = list;
        const auto beforeNames = names(before);
        list = list.prepending(front);
        expected.insert(expected.begin(), frontNames.begin(), frontNames.end());
        ASSERT_EQ(names(before), beforeNames);
    }
    EXPECT_EQ(names(list), expected);
    EXPECT_EQ(list.size(), expected.size());
    // Indexes 0, 1, 172 and 343 reach both ends and the middle, so looking up by index has to find
    // the right run each time.
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, expected.size() / 2, expected.size() - 1})
        EXPECT_EQ(list[i].fileURL.filename(), expected[i]);
    EXPECT_EQ(names(one), std::vector<std::string>{"a"});

    // Equal when the lanterns are, however they are stored.
    EXPECT_EQ(list, LanternList(list.toVector()));
    EXPECT_NE(list, LanternList(one.toVector()));
    EXPECT_EQ(LanternList(), LanternList(std::vector<Lantern>{}));
}

TEST(LanternList, TellsHowManyCameInFrontAndReadsOnlyWhatTheListsDoNotShare) {
    std::vector<Lantern> many;
    for (int i = 0; i < 1000; ++i) many.push_back(named("old " + std::to_string(i)));
    const LanternList long_(many);
    // The two ends of the range: a list has nothing in front of itself, and all of its 1000
    // lanterns in front of an empty list.
    EXPECT_EQ(long_.inFrontOf(long_), 0u);
    EXPECT_EQ(long_.inFrontOf(LanternList()), 1000u);
    // Through merges of the front runs, each prepend is told as such, having read only the merged.
    LanternList list = long_;
    for (int i = 0; i < 200; ++i) {
        std::vector<Lantern> front{named(std::to_string(i))};
        if (i % 5 == 0) front.push_back(named(std::to_string(i) + "b"));
        const LanternList before = list;
        list = list.prepending(front);
        // The counter is shared by all lists and keeps running, so the cost of one comparison is
        // the difference around it.
        const std::size_t readBefore = LanternList::lanternsRead();
        EXPECT_EQ(list.inFrontOf(before), front.size()) << i;
        EXPECT_LT(LanternList::lanternsRead() - readBefore, 500u) << "the long run is shared, never compared";
        EXPECT_EQ(list.inFrontOf(long_), list.size() - 1000);
    }
    // Anything else is not a prepend: one gone, one changed, a shorter list. A copy of the same
    // lanterns, or a copy with one in front, is told so after comparing them all.
    auto fewer = list.toVector();
    // The list now holds 240 arrivals before the 1000 old ones, so index 300 is "old 60", deep in
    // the long run.
    fewer.erase(fewer.begin() + 300);
    EXPECT_FALSE(LanternList(fewer).inFrontOf(list));
    auto changed = list.toVector();
    // Size and id stay the same here and the file path alone differs, so comparing lengths or ids
    // would not be enough.
    changed[600].fileURL = "/shots/renamed";
    EXPECT_FALSE(LanternList(changed).inFrontOf(list));
    EXPECT_FALSE(long_.inFrontOf(list));
    EXPECT_EQ(LanternList(list.toVector()).inFrontOf(list), 0u);
    auto withNew = list.toVector();
    withNew.insert(withNew.begin(), named("new"));
    EXPECT_EQ(LanternList(withNew).inFrontOf(list), 1u);
}

// Every update carries the state after its operation, whichever way its lists were made: from
// before plus the lanterns put out meanwhile, or afresh.
TEST_F(StoreTest, EveryUpdatesListsAreWhatTheQueriesAnswerAfterItsOperation) {
    // The operations run in order on one store, each starting from the state the one before left,
    // so moving or removing one can break those after it.
    std::vector<std::pair<std::string, std::function<void()>>> operations;
    std::vector<Lantern> hung;
    // With room for three, the fourth and later arrivals each put one out, so five are in the
    // basket after this loop. The index is copied into each lambda because they run after the loop
    // has ended.
    for (int i = 0; i < 8; ++i)
        operations.emplace_back("hang onto a full strip", [&, i] { hung.push_back(hang(std::to_string(i) + ".png", 3)); });
    // Recorded in the history, since the next operation needs a group to put back.
    operations.emplace_back("take down two at one moment", [&] {
        const auto lit = store->lanterns();
        store->takeDown({lit[0].id, lit[1].id}, RemovalDisposition::basket, true);
    });
    operations.emplace_back("put them back", [&] { store->putBack(3); });
    operations.emplace_back("restore from the middle of the basket",
                            [&] { store->restore(store->basket()[2].id, 3); });
    operations.emplace_back("pin", [&] { store->pin(store->lanterns()[1].id, LanternStore::pinLimit); });
    // The pinned lantern stands at the front in this placement, so the last one can be snoozed; a
    // pinned one would be refused.
    operations.emplace_back("snooze", [&] { store->snooze(store->lanterns().back().id, WakeCondition::app("x")); });
    operations.emplace_back("take down without the clock moving", [&] {
        store->takeDown({store->lanterns().back().id}, RemovalDisposition::basket, false);
    });
    // The first hang alone would send no update, as it touches neither the current strip nor the
    // basket. The second pushes it into the basket, which does.
    operations.emplace_back("hang onto another full strip", [&] {
        hang("other.png", 1, StripID("design"));
        hang("other 1.png", 1, StripID("design"));
    });
    operations.emplace_back("switch strip", [&] { store->switchStrip(StripID("design")); });
    operations.emplace_back("hang there", [&] { hang("other 2.png", 1); });
    operations.emplace_back("switch back", [&] { store->switchStrip(StripID::main()); });
    operations.emplace_back("in place", [&] { store->setPinnedPlacement(PinnedPlacement::inPlace); });
    // Needs the lantern snoozed earlier to be still asleep.
    operations.emplace_back("wake", [&] { store->wake(store->snoozed()[0].id, 3); });
    operations.emplace_back("sweep part of the basket", [&] { store->sweepBasket(Date{1'000'006}, false, true); });
    operations.emplace_back("hang after the sweep", [&] { hang("late.png", 3); });
    operations.emplace_back("empty the basket", [&] { store->emptyBasket(true); });
    operations.emplace_back("hang into an empty basket", [&] { hang("last.png", 3); });

    for (const auto& [what, operation] : operations) {
        operation();
        const auto updates = drain();
        ASSERT_FALSE(updates.empty()) << what;
        // One operation may send several updates, such as a lantern put out and another hung. Even
        // the first of them must carry the final lists, not a state in between.
        for (const auto& update : updates) {
            EXPECT_TRUE(update.lanterns.toVector() == store->lanterns()) << what;
            EXPECT_TRUE(update.basket.toVector() == store->basket()) << what;
            EXPECT_EQ(update.stripID, store->currentStrip()) << what;
        }
    }
}

TEST_F(StoreTest, SubscribersAndUpdatesShareTheListsThatDidNotChange) {
    for (int i = 0; i < 4; ++i) hang(std::to_string(i) + ".png", 2);
    // This subscriber gets one update on joining, which is why it is read twice below before being
    // compared with the fixture's.
    auto second = store->updates();
    drain();
    // A capture onto another strip leaves the current strip and the basket as they were.
    hang("elsewhere.png", 100, StripID("design"));
    store->publish(StripChange::reloaded());
    const auto mine = drain();
    ASSERT_EQ(mine.size(), 1u);
    ASSERT_TRUE(second.tryNext().has_value());
    const auto theirs = second.tryNext();
    ASSERT_TRUE(theirs.has_value());
    ASSERT_EQ(mine[0].basket.size(), 2u);
    // Comparing addresses shows that both subscribers hold the same storage; equal values would
    // not prove that.
    EXPECT_EQ(&mine[0].basket[0], &theirs->basket[0]);
    EXPECT_EQ(&mine[0].lanterns[0], &theirs->lanterns[0]);

    // A lantern put out joins the front of the shared basket; the older lanterns are not copied.
    const Lantern* older = &mine[0].basket[1];
    hang("4.png", 2);
    const auto next = drain();
    ASSERT_FALSE(next.empty());
    // Room for two means 4.png puts out 2.png, which goes ahead of 1.png and 0.png. The last entry
    // must still be the object seen before.
    EXPECT_EQ(names(next.back().basket), (std::vector<std::string>{"2.png", "1.png", "0.png"}));
    EXPECT_EQ(&next.back().basket[2], older);
}
