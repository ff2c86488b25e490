/*
 * Checks that strips survive a round trip through the SQLite table and that damaged rows do not
 * stop the rest from loading. Each test opens its own in-memory database, fills it through the
 * repository or with raw SQL, and reads it back with all().
 */
#include "OrvaneCore/Database/SQLiteStripRepository.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(SQLiteStripRepository, SavesReplacesListsByPositionAndDeletes) {
    auto database = OrvaneDatabase::inMemory();
    SQLiteStripRepository strips(database);
    EXPECT_TRUE(strips.all().empty());
    Strip work{"work", "Work", 2, {"com.a", "com.b"}, "share-1"};
    Strip home{"home", "Home", 1, {}, std::nullopt};
    // Saved in the opposite order to their positions, so the result shows that all() sorts by
    // position.
    strips.save(work);
    strips.save(home);
    EXPECT_EQ(strips.all(), (std::vector<Strip>{home, work}));
    EXPECT_TRUE(strips.all()[1].isShared());
    EXPECT_EQ(database.writer()->read([](Database& db) {
        return db.fetchValue<std::string>("SELECT app_rules FROM strip WHERE id = 'home'");
    }), "[]");

    work.name = "Office";
    work.shareID.reset();
    // Same ID as before: the row is replaced, and the cleared share ID must come back empty.
    strips.save(work);
    EXPECT_EQ(strips.all(), (std::vector<Strip>{home, work}));

    strips.remove("home");
    // Removing an ID that does not exist is harmless.
    strips.remove("nothing");
    EXPECT_EQ(strips.all(), (std::vector<Strip>{work}));
}

TEST(SQLiteStripRepository, RulesThatAreNotAJsonListReadAsNone) {
    auto database = OrvaneDatabase::inMemory();
    database.writer()->write([](Database& db) {
        // The second value is valid JSON but holds numbers instead of strings; both strips still
        // load, without rules.
        db.execute("INSERT INTO strip (id, name, position, app_rules) VALUES ('a', 'A', 0, 'not json'), "
                   "('b', 'B', 1, '[1, 2]')");
    });
    auto all = SQLiteStripRepository(database).all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].appRules.empty());
    EXPECT_TRUE(all[1].appRules.empty());
}

TEST(SQLiteStripRepository, ARowThatDoesNotDecodeIsSkippedAndTheOthersLoad) {
    auto database = OrvaneDatabase::inMemory();
    database.writer()->write([](Database& db) {
        // Strip b has a blob for a name and c has text for a position; a and d must still load, in
        // order.
        db.execute("INSERT INTO strip (id, name, position) VALUES ('a', 'A', 0), ('b', X'00FF', 1), "
                   "('c', 'C', 'first'), ('d', 'D', 3)");
    });
    auto all = SQLiteStripRepository(database).all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, StripID("a"));
    EXPECT_EQ(all[1].id, StripID("d"));
}
