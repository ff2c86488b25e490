/*
 * Exercises the summary index on an in-memory database: saving, replacing, reading back, searching
 * and removing. The stored row and the searchable text have to change together, so each write is
 * followed by both a lookup and a search.
 */
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

#include <gtest/gtest.h>
#include <unordered_set>

using namespace orvane;

TEST(SummaryIndex, SavesReplacesAndSearchesBothColumns) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteSummaryIndex index(db);
    const LanternSummary beach{LanternID::make(), "Evening at the coast", "Sunsets over a beach", LanternSummary::Origin::model};
    const LanternSummary title{LanternID::make(), "sunset photo", "", LanternSummary::Origin::text};
    index.save(beach);
    index.save(title);
    EXPECT_EQ(index.summary(beach.lanternID), beach);
    EXPECT_EQ(index.all(), (std::unordered_map<LanternID, LanternSummary>{{beach.lanternID, beach}, {title.lanternID, title}}));

    // One lantern matches through its summary, as "Sunsets", and the other through its title.
    // Comparing as sets leaves the order of the results open.
    auto found = index.search("sunset");
    EXPECT_EQ(std::unordered_set<LanternID>(found.begin(), found.end()),
              (std::unordered_set<LanternID>{beach.lanternID, title.lanternID}));

    const LanternSummary again{beach.lanternID, "Receipt", "A till receipt", LanternSummary::Origin::text};
    index.save(again);
    EXPECT_EQ(index.summary(beach.lanternID), again);
    // The replaced title must no longer be found, or searches would return lanterns for text they
    // have lost.
    EXPECT_EQ(index.search("coast"), std::vector<LanternID>{});
    EXPECT_EQ(index.search("till"), std::vector<LanternID>{beach.lanternID});

    index.remove({beach.lanternID});
    EXPECT_FALSE(index.summary(beach.lanternID));
    EXPECT_TRUE(index.search("receipt").empty());
    // A query without any word finds nothing and raises no error.
    EXPECT_TRUE(index.search("...").empty());
}

TEST(SummaryIndex, RowsWithoutAKnownOriginOrIdAreSkipped) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteSummaryIndex index(db);
    const auto odd = LanternID::make();
    // Raw SQL gets in rows that save would not write: an origin in the wrong case and an id that
    // is no UUID.
    db.writer()->write([&](Database& d) {
        d.execute("INSERT INTO lantern_summary (lantern_id, title, generated_by) VALUES (?, 'x', 'Model')",
                  {odd.rawValue});
        d.execute("INSERT INTO lantern_summary (lantern_id, title, generated_by) VALUES ('nope', 'x', 'text')");
    });
    EXPECT_FALSE(index.summary(odd));
    EXPECT_TRUE(index.all().empty());
    EXPECT_FALSE(fromRaw<LanternSummary::Origin>("Text"));
}
