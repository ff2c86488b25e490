/*
 * Exercises the photo link table through an in-memory database, so each test starts empty and
 * leaves nothing on disk. Links normally go in through save() and come back through all(), link()
 * and assetIDs(), while markRemoved() feeds removedTotals(). The second test writes rows with raw
 * SQL instead, to reach values that a PhotoLink cannot hold.
 */
#include "OrvaneCore/Database/SQLitePhotoLinkIndex.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

PhotoLink linkOf(std::string asset, double created, std::int64_t bytes = 1000,
                 PhotoOrigin origin = PhotoOrigin::screenshot) {
    return PhotoLink{std::move(asset), LanternID::make(), Date{created}, Date{created + 60}, std::nullopt, bytes, origin};
}

} // namespace

TEST(PhotoLinkIndex, KeepsLinksOldestFirstAndReplacesByAsset) {
    auto db = OrvaneDatabase::inMemory();
    SQLitePhotoLinkIndex index(db);
    EXPECT_TRUE(index.all().empty());
    // The newer link is saved first, so all() can only return early before late by sorting on the
    // creation date.
    auto late = linkOf("late", 300, 2500, PhotoOrigin::screenRecording), early = linkOf("early", 100, 1000, PhotoOrigin::document);
    index.save(late);
    index.save(early);
    EXPECT_EQ(index.all(), (std::vector<PhotoLink>{early, late}));
    EXPECT_EQ(index.assetIDs(), (std::unordered_set<std::string>{"early", "late"}));
    EXPECT_EQ(index.link(late.lanternID), late);
    EXPECT_FALSE(index.link(LanternID::make()));

    EXPECT_EQ(index.removedTotals(), (SQLitePhotoLinkIndex::RemovedTotals{0, 0}));
    // An unknown asset is ignored and an empty set changes nothing. The totals become 2 links and
    // 2500 + 1000 = 3500 bytes.
    index.markRemoved({"early", "late", "unknown"}, Date{500});
    index.markRemoved({}, Date{600});
    EXPECT_EQ(index.removedTotals(), (SQLitePhotoLinkIndex::RemovedTotals{2, 3500}));
    EXPECT_EQ(index.link(early.lanternID)->removedAt, Date{500});

    late.byteCount = 4000;
    index.save(late); // saved again without a removal date: back in the library
    EXPECT_EQ(index.link(late.lanternID), late);
    // Only early still counts as removed; the new 4000 bytes of late stay out of the sum.
    EXPECT_EQ(index.removedTotals(), (SQLitePhotoLinkIndex::RemovedTotals{1, 1000}));
}

TEST(PhotoLinkIndex, UnknownOriginsReadAsScreenshotsAndBadIdsAreSkipped) {
    auto db = OrvaneDatabase::inMemory();
    SQLitePhotoLinkIndex index(db);
    const auto id = LanternID::make();
    db.writer()->write([&](Database& d) {
        d.execute("INSERT INTO photo_link (asset_id, lantern_id, created_at, imported_at, origin) VALUES ('a', ?, 1, 2, 'Screenshot')",
                  {id.rawValue});
        d.execute("INSERT INTO photo_link (asset_id, lantern_id, created_at, imported_at) VALUES ('b', 'bad', 1, 2)");
    });
    auto all = index.all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].origin, PhotoOrigin::screenshot);
    EXPECT_EQ(all[0].lanternID, id);
    // assetIDs() still lists b, although all() drops that row because its lantern id does not
    // parse.
    EXPECT_EQ(index.assetIDs(), (std::unordered_set<std::string>{"a", "b"}));
    EXPECT_FALSE(fromRaw<PhotoOrigin>("Screenshot"));
    EXPECT_EQ(fromRaw<PhotoOrigin>("screenRecording"), PhotoOrigin::screenRecording);
}
