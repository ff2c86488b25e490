/*
 * Stores capture contexts in an in-memory database and reads them back by lantern id, by a set of
 * ids and by text search. Saving under an existing id replaces both the row and the words it is
 * found by. Rows inserted with plain SQL, past the index's own save, are tidied when they are
 * read.
 */
#include "OrvaneCore/Database/SQLiteContextIndex.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(ContextIndex, SavesReplacesAndSearchesEveryColumn) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteContextIndex index(db);
    const CaptureContext page(LanternID::make(), "Pull request #42", "https://github.com/orvane/strip/pull/42", "");
    const CaptureContext doc(LanternID::make(), "Budget.numbers", "", "/Users/an/Documents/Budget.numbers");
    index.save(page);
    index.save(doc);

    EXPECT_EQ(index.search("github"), std::vector<LanternID>{page.lanternID});
    // Matching ignores case: the document's path holds both words with capitals.
    EXPECT_EQ(index.search("documents budget"), std::vector<LanternID>{doc.lanternID});
    EXPECT_EQ(index.context(page.lanternID), page);

    index.save(CaptureContext(page.lanternID, "Release notes", "", ""));
    EXPECT_TRUE(index.search("pull").empty());
    EXPECT_EQ(index.search("release"), std::vector<LanternID>{page.lanternID});
    EXPECT_EQ(index.context(page.lanternID)->url, "");

    const auto missing = LanternID::make();
    // The repeated id yields one entry and the unknown id none, so three ids give a map of size 1.
    auto some = index.contexts({doc.lanternID, missing, doc.lanternID});
    ASSERT_EQ(some.size(), 1u);
    EXPECT_EQ(some.at(doc.lanternID), doc);
    EXPECT_TRUE(index.contexts({}).empty());
    EXPECT_EQ(index.allLanternIDs(), (std::unordered_set<LanternID>{page.lanternID, doc.lanternID}));

    // An empty list must remove nothing; the document still listed at the end depends on it.
    index.remove({});
    index.remove({page.lanternID});
    EXPECT_FALSE(index.context(page.lanternID));
    EXPECT_EQ(index.allLanternIDs(), std::unordered_set<LanternID>{doc.lanternID});
}

TEST(ContextIndex, OlderRowsReadBackNormalised) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteContextIndex index(db);
    const auto id = LanternID::make();
    // Writing to the table directly leaves the spaces, the newline and the percent-encoded file
    // URL in the row, so the read itself has to trim and decode them.
    db.writer()->write([&](Database& d) {
        d.execute("INSERT INTO capture_context (lantern_id, window_title, url, document_path) VALUES (?, ?, ?, ?)",
                  {id.rawValue, "  Inbox — Mail \n", " https://mail.example.com ", "file:///Users/an/My%20File.pdf"});
        // A row whose id does not parse is left out of the listing instead of making it fail.
        d.execute("INSERT INTO capture_context (lantern_id, window_title) VALUES ('bad id', 'x')");
    });
    auto c = index.context(id);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle, "Inbox — Mail");
    EXPECT_EQ(c->url, "https://mail.example.com");
    EXPECT_EQ(c->documentPath, "/Users/an/My File.pdf");
    EXPECT_EQ(index.allLanternIDs(), std::unordered_set<LanternID>{id});
}
