#include "OrvaneCore/Store/StoreFixture.h"

using namespace orvane;
using namespace orvane::testing;

TEST_F(StoreTest, TheHistoryKeepsTheNewestThirtyGroups) {
    EXPECT_TRUE(store->putBack(25).empty());
    EXPECT_TRUE(drain().empty());
    store->recordTakenDown({});
    EXPECT_FALSE(store->canPutBack());
    std::vector<Lantern> hung;
    for (int i = 0; i < 31; ++i) {
        hung.push_back(hang("l" + std::to_string(i) + ".png"));
        store->takeDown({hung.back().id}, RemovalDisposition::basket, true);
    }
    auto history = store->history();
    ASSERT_EQ(history.size(), LanternStore::historyLimit);
    EXPECT_EQ(history.front()[0].lantern.id, hung[1].id);
    for (int i = 30; i >= 1; --i) EXPECT_EQ(store->putBack(100), (std::vector<LanternID>{hung[i].id}));
    EXPECT_FALSE(store->canPutBack());
    EXPECT_EQ(store->lantern(hung[0].id)->state, LanternState::basket);
}

TEST_F(StoreTest, PutBackSkipsGroupsThatCanGiveNothingBack) {
    auto a = hang("a.png"), b = hang("b.png"), c = hang("c.png");
    store->takeDown({a.id}, RemovalDisposition::basket, true);
    store->takeDown({b.id}, RemovalDisposition::basket, true);
    store->takeDown({c.id}, RemovalDisposition::basket, true);
    store->restore(c.id, 25);                // lit again by the user: not put back twice
    store->emptyBasket(false);               // a and b are gone for good
    EXPECT_TRUE(store->putBack(25).empty()); // so every group is spent in one call
    EXPECT_FALSE(store->canPutBack());

    auto d = hang("d.png"), e = hang("e.png");
    store->takeDown({d.id}, RemovalDisposition::basket, true);
    store->takeDown({e.id}, RemovalDisposition::basket, true);
    store->markPrivate({e.id}, true);
    store->discard({*store->lantern(d.id)});
    EXPECT_EQ(store->history().size(), 1u);
    auto back = store->putBack(25);
    EXPECT_EQ(back, (std::vector<LanternID>{e.id}));
    EXPECT_TRUE(store->lantern(e.id)->isPrivate()); // a mark set in the basket survives
}

TEST_F(StoreTest, PutBackOntoAFullStripPutsOutOneLanternAndOtherStripsOnlyTouchTheBasket) {
    auto a = hang("a.png", 3), b = hang("b.png", 3), c = hang("c.png", 3);
    store->clearStrip();
    auto x = hang("x.png", 3), y = hang("y.png", 3), z = hang("z.png", 3);
    drain();
    EXPECT_EQ(store->putBack(3), (std::vector<LanternID>{a.id, b.id, c.id}));
    auto updates = drain();
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].change, StripChange::extinguished({x.id}, ExtinguishReason::capacity));
    EXPECT_EQ(updates[1].change, StripChange::putBack({a.id, b.id, c.id}));
    EXPECT_EQ(ids(updates[1].lanterns), (std::vector<LanternID>{a.id, b.id, c.id, y.id, z.id}));

    store->clearStrip();
    store->switchStrip("B");
    drain();
    store->putBack(3);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
}

TEST_F(StoreTest, PutBackKeepsThePinLimitCountingPinsDecidedInTheSameCall) {
    for (int i = 0; i < 18; ++i) store->pin(hang("p" + std::to_string(i) + ".png").id, 20);
    auto a = hang("a.png"), b = hang("b.png"), c = hang("c.png");
    store->pin(a.id, 20);
    auto pinnedA = *store->lantern(a.id);
    store->pin(b.id, 20);
    store->takeDown({a.id, b.id}, RemovalDisposition::basket, true); // one group of two pinned lanterns
    store->pin(c.id, 20);                                           // 19 pinned now: room for one
    EXPECT_EQ(store->putBack(100), (std::vector<LanternID>{a.id, b.id}));
    EXPECT_EQ(store->lantern(a.id)->pinnedAt, pinnedA.pinnedAt);
    EXPECT_FALSE(store->lantern(b.id)->isPinned());
    EXPECT_EQ(store->pinnedCount(), LanternStore::pinLimit);

    // With 20 pinned already, a pinned lantern comes back unpinned; with 19 it keeps its pin.
    store->takeDown({a.id}, RemovalDisposition::basket, true);
    store->pin(b.id, 20);
    store->putBack(100);
    EXPECT_FALSE(store->lantern(a.id)->isPinned());
    store->unpin(b.id, 100);
    store->takeDown({a.id}, RemovalDisposition::basket, false);
    store->recordTakenDown({{pinnedA, std::nullopt, std::nullopt}});
    store->putBack(100);
    EXPECT_TRUE(store->lantern(a.id)->isPinned());
    EXPECT_EQ(repository->row(a.id)->pinnedAt, pinnedA.pinnedAt);
}

TEST_F(StoreTest, AFailedPutBackChangesNothingAndKeepsTheGroups) {
    auto a = hang("a.png"), b = hang("b.png");
    auto copy = folder.write("Captures/b edited.png");
    auto replacement = store->replace(b.id, copy, std::nullopt);
    store->takeDown({a.id}, RemovalDisposition::trash, true);
    drain();
    repository->failSaves = 1;
    EXPECT_THROW(store->putBack(25), std::runtime_error);
    EXPECT_EQ(store->history().size(), 2u);
    EXPECT_FALSE(store->lantern(a.id));
    EXPECT_TRUE(drain().empty());
    // The file came back from the trash already; the next try finds it in place.
    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{a.id}));
    repository->failSaves = 1;
    EXPECT_THROW(store->putBack(25), std::runtime_error);
    EXPECT_EQ(store->lantern(replacement.id)->state, LanternState::lit);
    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{b.id}));
    EXPECT_EQ(store->lantern(replacement.id)->state, LanternState::basket);
}

TEST_F(StoreTest, ATrashedLanternComesBackOnlyToAFreePlace) {
    auto a = hang("a.png"), b = hang("b.png");
    store->takeDown({a.id}, RemovalDisposition::trash, true);
    store->takeDown({b.id}, RemovalDisposition::trash, true);
    // b's file is back where it was by other means; a's old path belongs to a new lit lantern.
    fs::rename(trashFolder / "b.png", b.fileURL);
    folder.write("Captures/a.png", "new");
    auto newcomer = *store->ingest({a.fileURL, LanternSource::clipboard, {}, {}, {}}, 25);
    int trashedBefore = files->trashed;
    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{b.id}));
    EXPECT_TRUE(store->putBack(25).empty());
    EXPECT_EQ(store->lantern(newcomer.id)->state, LanternState::lit);
    EXPECT_EQ(files->trashed, trashedBefore);
}

TEST_F(StoreTest, ATrashedLanternTakesItsPathBackFromABasketRecordOnlyWhenItsOwnCopyIsGone) {
    // a's old path now holds another capture, in the basket, while a's own file is still in the
    // trash: relighting a there would take the other capture's file, so that entry is refused.
    auto a = hang("a.png");
    store->takeDown({a.id}, RemovalDisposition::trash, true);
    folder.write("Captures/a.png", "newer");
    auto newcomer = *store->ingest({a.fileURL, LanternSource::clipboard, {}, {}, {}}, 25);
    store->takeDown({newcomer.id}, RemovalDisposition::basket, false);
    drain();
    EXPECT_TRUE(store->putBack(25).empty());
    EXPECT_FALSE(store->lantern(a.id));
    EXPECT_EQ(store->lantern(newcomer.id)->state, LanternState::basket);
    EXPECT_EQ(TemporaryFolder::read(a.fileURL), "newer");
    EXPECT_TRUE(fs::exists(trashFolder / "a.png"));

    // b's file left the trash by other means and came back as a basket record: b takes its path
    // back, and the basket record on it goes in the same save, or the table would hold it twice.
    auto b = hang("b.png");
    store->takeDown({b.id}, RemovalDisposition::trash, true);
    fs::rename(trashFolder / "b.png", b.fileURL);
    auto again = *store->ingest({b.fileURL, LanternSource::clipboard, {}, {}, {}}, 25);
    store->takeDown({again.id}, RemovalDisposition::basket, false);
    drain();
    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{b.id}));
    EXPECT_FALSE(store->lantern(again.id));
    EXPECT_FALSE(repository->row(again.id));
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::putBack({b.id}), StripChange::basketChanged()}));
}

TEST_F(StoreTest, PuttingBackAReplaceSwapsTheTwoLanterns) {
    auto a = hang("a.png"), b = hang("b.png");
    auto copy = store->replace(a.id, folder.write("Captures/a edited.png"), std::nullopt);
    drain();
    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{a.id}));
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::replaced(copy.id, a.id)}));
    EXPECT_EQ(store->lantern(copy.id)->state, LanternState::basket);
    EXPECT_EQ(ids(store->lanterns()), (std::vector<LanternID>{a.id, b.id}));
}
