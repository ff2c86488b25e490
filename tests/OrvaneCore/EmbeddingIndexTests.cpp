/*
 * Checks the storage of one embedding vector for each lantern, the similarity scores computed from
 * the stored bytes, and a keyword search over analysis texts and summaries. The indexes are built
 * on one in-memory database, so what the analysis and summary indexes save is what the embedding
 * index then searches. Damaged rows are written with plain SQL.
 */
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteEmbeddingIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(EmbeddingIndex, OneVectorPerLanternWhateverTheModel) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteEmbeddingIndex index(db);
    const auto a = LanternID::make(), b = LanternID::make();
    index.save({1.0f, -2.5f, 0.125f}, a, "old-model");
    index.save({0.5f}, b, "new-model");
    // Saving a again under another model replaces its row, so the old model is left with no
    // vectors and no lanterns.
    index.save({3.0f, 4.0f}, a, "new-model");

    EXPECT_EQ(index.vectors("new-model"),
              (std::unordered_map<LanternID, std::vector<float>>{{a, {3.0f, 4.0f}}, {b, {0.5f}}}));
    EXPECT_TRUE(index.vectors("old-model").empty());
    EXPECT_TRUE(index.lanternIDs(std::string("old-model")).empty());
    EXPECT_EQ(index.lanternIDs(std::nullopt), (std::unordered_set<LanternID>{a, b}));

    const auto damaged = LanternID::make();
    // Ten bytes are not a whole number of four-byte floats: the vector reads as empty, but its
    // lantern stays listed. The row whose id cannot be parsed is skipped, which leaves three
    // entries.
    db.writer()->write([&](Database& d) {
        d.execute("INSERT INTO lantern_embedding (lantern_id, model, vector) VALUES (?, 'new-model', ?)",
                  {damaged.rawValue, Blob(10, 0x01)});
        d.execute("INSERT INTO lantern_embedding (lantern_id, model, vector) VALUES ('nope', 'new-model', x'0000803F')");
    });
    auto vectors = index.vectors("new-model");
    ASSERT_TRUE(vectors.contains(damaged));
    EXPECT_TRUE(vectors.at(damaged).empty());
    EXPECT_EQ(vectors.size(), 3u);
    // Similarities read the same stored bytes: a damaged vector, or one of another length, is 0.
    const auto similar = index.similarities("new-model", {6.0f, 8.0f});
    // The score is the cosine, so length does not matter: (3 × 6 + 4 × 8) / (5 × 10) = 1. Against
    // {0, 1} it is 4 / 5 = 0.8.
    EXPECT_EQ(similar, (std::unordered_map<LanternID, float>{{a, 1.0f}, {b, 0.0f}, {damaged, 0.0f}}));
    EXPECT_FLOAT_EQ(index.similarities("new-model", {0.0f, 1.0f}).at(a), 0.8f);

    // An empty set and an id that was never stored are both accepted and remove nothing.
    index.remove({});
    index.remove({a, LanternID::make()});
    EXPECT_EQ(index.lanternIDs(std::nullopt), (std::unordered_set<LanternID>{b, damaged}));
}

TEST(EmbeddingIndex, KeywordSearchListsTextHitsThenSummaryHits) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteAnalysisIndex analyses(db);
    SQLiteSummaryIndex summaries(db);
    SQLiteEmbeddingIndex index(db);
    const auto road = LanternID::make(), both = LanternID::make(), titled = LanternID::make();
    analyses.save(LanternAnalysis{road, {{"Đường Lê Lợi", {}}}, {}, {}, Date{1}});
    analyses.save(LanternAnalysis{both, {{"invoice from the bakery", {}}}, {}, {}, Date{1}});
    summaries.save(LanternSummary{both, "Bakery invoice", "", LanternSummary::Origin::text});
    summaries.save(LanternSummary{titled, "Invoice for March", "", LanternSummary::Origin::model});

    // Case and accents are folded, the barred Đ included, so plain "duong" finds "Đường".
    EXPECT_EQ(index.keywordSearch({"duong"}, 5), std::vector<LanternID>{road});
    // The lantern named both matches in its text and in its summary, yet it is listed once, at its
    // place among the text hits.
    EXPECT_EQ(index.keywordSearch({"Invoice"}, 5), (std::vector<LanternID>{both, titled}));
    EXPECT_EQ(index.keywordSearch({"nothing", "lợi"}, 5), std::vector<LanternID>{road});
    // The limit holds for each list, not for the joined result, so a limit of 1 can return two
    // lanterns.
    EXPECT_EQ(index.keywordSearch({"march", "lợi"}, 1), (std::vector<LanternID>{road, titled})); // one from each list
    EXPECT_EQ(index.keywordSearch({"bakery"}, 1), std::vector<LanternID>{both});
    EXPECT_TRUE(index.keywordSearch({"invoice"}, 0).empty());
    EXPECT_TRUE(index.keywordSearch({"invoice"}, -1).empty());
    // Words without a letter or digit leave nothing to search for, and the result is empty instead
    // of an error.
    EXPECT_TRUE(index.keywordSearch({"--", " "}, 5).empty());
    // A word holding a quote (a letter joined to it) is searched as it stands, beside the others.
    EXPECT_EQ(index.keywordSearch({"\u0D4E\"x", "bakery"}, 5), std::vector<LanternID>{both});
}
