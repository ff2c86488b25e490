/*
 * Replacing a lit lantern is checked from three sides: the updates it sends, the lists the store
 * answers with, and the row the repository holds. The new lantern takes over the old one's place,
 * pin, privacy mark and creation time, and the old one goes to the basket. A refused or failed
 * replace must leave the lanterns and the put-back history untouched.
 */
#include "OrvaneCore/Store/StoreFixture.h"

using namespace orvane;
using namespace orvane::testing;

TEST_F(StoreTest, AReplacementTakesThePlaceAndPinOfTheOldLantern) {
    auto a = hang("a.png"), b = hang("b.png"), c = hang("c.png");
    store->pin(b.id, 20);
    store->setExpiry({b.id}, clock->now().adding(100));
    store->setSharedBy("Ann", b.id);
    store->markPrivate({b.id}, true);
    auto oldB = *store->lantern(b.id);
    drain();
    auto copy = store->replace(b.id, folder.write("Captures/b edited.PNG"), std::nullopt);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::replaced(b.id, copy.id)}));
    EXPECT_EQ(copy.kind, LanternKind::image);
    EXPECT_EQ(copy.source, LanternSource::derived);
    EXPECT_EQ(copy.createdAt, oldB.createdAt);
    EXPECT_EQ(copy.pinnedAt, oldB.pinnedAt);
    EXPECT_EQ(copy.privateAt, oldB.privateAt);
    EXPECT_FALSE(copy.expiresAt || copy.sharedBy || copy.wake);
    // b was hung second but its pin put it ahead of a and c, and the copy inherits that front
    // place with the pin.
    EXPECT_EQ(ids(store->lanterns()), (std::vector<LanternID>{copy.id, a.id, c.id}));
    auto out = *store->lantern(b.id);
    EXPECT_EQ(out.state, LanternState::basket);
    EXPECT_FALSE(out.isPinned());
    EXPECT_TRUE(fs::exists(out.fileURL));
    EXPECT_EQ(repository->row(copy.id), copy);

    // With no kind given, a .pdf replacing an image still comes out as an image; a kind passed in
    // wins, even for a .png.
    auto doc = store->replace(a.id, folder.write("Captures/a.pdf"), std::nullopt);
    EXPECT_EQ(doc.kind, LanternKind::image);
    auto file = store->replace(c.id, folder.write("Captures/c copy.png"), LanternKind::file);
    EXPECT_EQ(file.kind, LanternKind::file);
}

TEST_F(StoreTest, ReplacingRefusesWhatItCannotDoSoundly) {
    using Kind = LanternStoreError::Kind;
    auto a = hang("a.png"), out = hang("out.png");
    store->takeDown({out.id}, RemovalDisposition::basket, false);
    EXPECT_EQ(errorKind([&] { store->replace(out.id, folder.write("Captures/x.png"), std::nullopt); }),
              Kind::unknownLantern);
    EXPECT_EQ(errorKind([&] { store->replace(LanternID::make(), folder.write("Captures/y.png"), std::nullopt); }),
              Kind::unknownLantern);
    // Its own file: the two lanterns would share one path.
    EXPECT_EQ(errorKind([&] { store->replace(a.id, captures / "sub/../a.png", std::nullopt); }), Kind::unknownLantern);
    EXPECT_EQ(store->lantern(a.id)->state, LanternState::lit);
    EXPECT_FALSE(store->canPutBack());
    // One failing save is enough: the replace must leave no half-made record, so a and out remain
    // the two lanterns.
    repository->failSaves = 1;
    EXPECT_THROW(store->replace(a.id, folder.write("Captures/z.png"), std::nullopt), std::runtime_error);
    EXPECT_EQ(store->allLanterns().size(), 2u);
    EXPECT_FALSE(store->canPutBack());
}

// The basket record sits on strip B, so the search for the file's old record must reach beyond the
// current strip.
TEST_F(StoreTest, AReplacementDropsABasketRecordOfItsFile) {
    auto a = hang("a.png"), old = hang("old.png", 25, StripID("B"));
    store->takeDown({old.id}, RemovalDisposition::basket, false);
    auto copy = store->replace(a.id, old.fileURL, std::nullopt);
    EXPECT_FALSE(store->lantern(old.id));
    EXPECT_FALSE(repository->row(old.id));
    EXPECT_EQ(repository->row(copy.id)->fileURL, old.fileURL);
}
