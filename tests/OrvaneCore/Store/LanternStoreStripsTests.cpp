/*
 * Checks what switching, moving between and deleting strips does to the lanterns, and which
 * updates subscribers receive. The tests act on the store, then read its published updates through
 * drain() or changes(), which empty the stream, so a check covers just the steps since the
 * previous read. Where a lantern ended up is then looked up in the store or the repository.
 */
#include "OrvaneCore/Store/StoreFixture.h"

using namespace orvane;
using namespace orvane::testing;

TEST_F(StoreTest, SwitchingPublishesOnlyARealChange) {
    // The lantern hangs on B while main is current, so the later switch has something to show.
    auto b = hang("b.png", 25, StripID("B"));
    store->switchStrip(StripID::main());
    EXPECT_TRUE(drain().empty());
    store->switchStrip("B");
    auto updates = drain();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].change, StripChange::stripSwitched());
    EXPECT_EQ(updates[0].stripID, StripID("B"));
    EXPECT_EQ(ids(updates[0].lanterns), (std::vector<LanternID>{b.id}));
}

TEST_F(StoreTest, MovingKeepsStateAndPinAndTellsOnlyWhatTheStripShows) {
    auto lit = hang("a.png"), out = hang("b.png"), pinnedOne = hang("c.png");
    store->takeDown({out.id}, RemovalDisposition::basket, false);
    store->pin(pinnedOne.id, 20);
    drain();
    // An unknown ID and a move to the strip the lantern is already on both publish nothing.
    store->move({LanternID::make()}, "B");
    store->move({lit.id}, StripID::main());
    EXPECT_TRUE(drain().empty());

    store->move({lit.id, out.id, pinnedOne.id}, "B");
    auto updates = drain();
    ASSERT_EQ(updates.size(), 1u);
    // The basket lantern changes strip too, but it was not lit, so the update leaves it out.
    EXPECT_EQ(updates[0].change, StripChange::extinguished({lit.id, pinnedOne.id}, ExtinguishReason::moved));
    EXPECT_TRUE(updates[0].lanterns.empty());
    EXPECT_EQ(store->lantern(out.id)->state, LanternState::basket);
    EXPECT_EQ(store->lantern(out.id)->stripID, StripID("B"));
    EXPECT_TRUE(store->lantern(pinnedOne.id)->isPinned());
    EXPECT_EQ(repository->row(lit.id)->stripID, StripID("B"));

    store->move({lit.id}, StripID::main());
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::reloaded()}));
    store->move({lit.id}, "C"); // not on the current strip any more
    store->move({lit.id}, "D");
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::extinguished({lit.id}, ExtinguishReason::moved)}));
    // One failing save: the exception reaches the caller and the lantern stays on D in memory.
    repository->failSaves = 1;
    EXPECT_THROW(store->move({lit.id}, "E"), std::runtime_error);
    EXPECT_EQ(store->lantern(lit.id)->stripID, StripID("D"));
}

TEST_F(StoreTest, DeletingTheCurrentStripMovesItsLanternsAndHistoryToMain) {
    store->deleteStrip(StripID::main());
    store->switchStrip("B");
    auto a = hang("a.png"), b = hang("b.png");
    store->takeDown({b.id}, RemovalDisposition::basket, true);
    drain();

    store->deleteStrip("B");
    auto updates = drain();
    ASSERT_EQ(updates.size(), 2u);
    // The update for B comes first, already empty, and the switch to main follows with the moved
    // lantern.
    EXPECT_EQ(updates[0].change, StripChange::extinguished({a.id}, ExtinguishReason::moved));
    EXPECT_EQ(updates[0].stripID, StripID("B"));
    EXPECT_TRUE(updates[0].lanterns.empty());
    EXPECT_EQ(updates[1].change, StripChange::stripSwitched());
    EXPECT_EQ(updates[1].stripID, StripID::main());
    EXPECT_EQ(ids(updates[1].lanterns), (std::vector<LanternID>{a.id}));

    // The lantern taken down from the deleted strip comes back on the main strip.
    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{b.id}));
    EXPECT_EQ(ids(store->lanterns()), (std::vector<LanternID>{a.id, b.id}));

    auto c = hang("c.png", 25, StripID("C"));
    store->switchStrip("D");
    drain();
    // D is current, so neither emptying C nor filling main is told.
    store->deleteStrip("C");
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(store->lantern(c.id)->stripID, StripID::main());
}
