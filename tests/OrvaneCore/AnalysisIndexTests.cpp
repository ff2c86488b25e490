/*
 * Checks SQLiteAnalysisIndex against an in-memory database: save writes one row per lantern, with
 * lines and codes as JSON and plain text and tags beside them, and analysis rebuilds the object
 * from that row. Search goes through the full-text table analysis_fts, which triggers keep in step
 * with the rows, so a stale entry would show up as a false hit. Some tests write rows directly, to
 * reach states that save does not produce.
 */
#include "OrvaneCore/Database/FullTextTable.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Lines go down the page, the first at y 0.85, since y is lowered before use. The quarter second
// is exact in binary, so a stored and reloaded date can be compared for equality.
LanternAnalysis analysisOf(LanternID id, std::vector<std::string> lines, std::set<ContentTag> tags = {}) {
    LanternAnalysis a{id, {}, {}, std::move(tags), Date{1'700'000'000.25}};
    double y = 0.9;
    for (auto& text : lines) a.lines.push_back(TextLine{std::move(text), Rect{0.1, y -= 0.05, 0.5, 0.04}});
    return a;
}

std::int64_t count(OrvaneDatabase& db, const char* sql) {
    // Dereferencing is fine for a count query, which returns one row even on an empty table.
    return *db.writer()->read([&](Database& d) { return d.fetchValue<std::int64_t>(sql); });
}

} // namespace

TEST(AnalysisIndex, StoresAndReadsBackTheWholeAnalysis) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteAnalysisIndex index(db);
    auto a = analysisOf(LanternID::make(), {"Total", "  42,00 €"}, {ContentTag::document, ContentTag::chart});
    // The double quotes in the payload must survive JSON escaping both ways.
    a.codes.push_back(DetectedCode{"https://example.com/?a=1&b=\"x\"", "QR", Rect{0.5, 0.5, 0.2, 0.2}});
    index.save(a);
    EXPECT_EQ(index.analysis(a.lanternID), a);
    auto stored = db.writer()->read([](Database& d) { return d.fetchOne("SELECT text, tags FROM analysis"); });
    // Lines are joined by a line break with their leading spaces kept.
    EXPECT_EQ(stored->get<std::string>("text"), "Total\n  42,00 €");
    // The tags are joined by a space, with chart first although it was given second.
    EXPECT_EQ(stored->get<std::string>("tags"), "chart document");

    // An analysis that found nothing still gets a row, with empty arrays and strings instead of
    // nulls. That is how it counts as analysed in allLanternIDs.
    const auto empty = analysisOf(LanternID::make(), {});
    index.save(empty);
    auto row = db.writer()->read([&](Database& d) {
        return d.fetchOne("SELECT text, lines_json, codes_json, tags FROM analysis WHERE lantern_id = ?",
                          {empty.lanternID.rawValue});
    });
    EXPECT_EQ(row->get<std::string>("text"), "");
    EXPECT_EQ(row->get<std::string>("lines_json"), "[]");
    EXPECT_EQ(row->get<std::string>("codes_json"), "[]");
    EXPECT_EQ(row->get<std::string>("tags"), "");
    EXPECT_EQ(index.analysis(empty.lanternID), empty);
    EXPECT_EQ(index.allLanternIDs(), (std::unordered_set<LanternID>{a.lanternID, empty.lanternID}));
    EXPECT_FALSE(index.analysis(LanternID::make()));
}

TEST(AnalysisIndex, ABoxJsonCannotHoldIsRefusedBeforeWriting) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteAnalysisIndex index(db);
    auto a = analysisOf(LanternID::make(), {"kept"});
    index.save(a);
    // Reuses the stored id, so a save that wrote anything before failing would destroy the "kept"
    // row checked at the end.
    auto bad = analysisOf(a.lanternID, {"replaced"});
    // JSON has no notation for NaN or infinity, so such a box could not be read back.
    bad.lines[0].box.width = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(index.save(bad), AnalysisIndexError);
    bad = analysisOf(a.lanternID, {"replaced"});
    bad.codes.push_back(DetectedCode{"p", "QR", Rect{0, std::numeric_limits<double>::infinity(), 1, 1}});
    EXPECT_THROW(index.save(bad), AnalysisIndexError);
    EXPECT_EQ(index.analysis(a.lanternID), a);
}

TEST(AnalysisIndex, DamagedRowsReadAsFarAsTheyGo) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteAnalysisIndex index(db);
    const auto id = LanternID::make();
    db.writer()->write([&](Database& d) {
        // Each column is damaged in its own way: the lines are no JSON, the codes are intact, and
        // the tags hold a double blank, a wrongly cased "Code" and an unknown word. One bad part
        // must not cost the others.
        d.execute("INSERT INTO analysis (lantern_id, lines_json, codes_json, tags, analyzed_at) VALUES (?, ?, ?, ?, ?)",
                  {id.rawValue, "not json", R"([{"payload":"p","symbology":"EAN13","box":[[0,0],[1,1]]}])",
                   "chat  Code photo bogus", 12.5});
        // An id that does not parse is left out of allLanternIDs instead of failing the whole
        // query.
        d.execute("INSERT INTO analysis (lantern_id, analyzed_at) VALUES ('not-a-uuid', 1)");
    });
    auto a = index.analysis(id);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->lines.empty());
    EXPECT_EQ(a->codes, (std::vector<DetectedCode>{{"p", "EAN13", Rect{0, 0, 1, 1}}}));
    EXPECT_EQ(a->tags, (std::set<ContentTag>{ContentTag::chat, ContentTag::photo}));
    EXPECT_EQ(a->analyzedAt, Date{12.5});
    EXPECT_EQ(index.allLanternIDs(), std::unordered_set<LanternID>{id});
}

TEST(AnalysisIndex, SearchFoldsDiacriticsAndFollowsUpserts) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteAnalysisIndex index(db);
    const auto street = analysisOf(LanternID::make(), {"Đường phố Hàng Bạc"});
    const auto invoice = analysisOf(LanternID::make(), {"Invoice 2024-117", "Due Friday"}, {ContentTag::document});
    index.save(street);
    index.save(invoice);

    // Đ has no decomposition into D and a mark, so removing combining marks alone would not make
    // "duong" match.
    EXPECT_EQ(index.search("duong"), std::vector<LanternID>{street.lanternID});
    EXPECT_EQ(index.search("HANG bac"), std::vector<LanternID>{street.lanternID});
    // Query words match as prefixes and in any place: "inv" begins "Invoice", and "117" is a word
    // of its own after the hyphen.
    EXPECT_EQ(index.search("inv 117"), std::vector<LanternID>{invoice.lanternID});
    EXPECT_EQ(index.search("docu"), std::vector<LanternID>{invoice.lanternID}); // tag words are indexed
    // Every word must match. "invoice" alone would find a row, but "street" stands in neither.
    EXPECT_TRUE(index.search("invoice street").empty());
    // With no letters or digits left there is nothing to search for, and the result is empty
    // rather than a query syntax error.
    EXPECT_TRUE(index.search(" ?! ").empty());

    // The same id with new text and no tags replaces the row, so the old words must leave the
    // full-text table too.
    index.save(analysisOf(invoice.lanternID, {"Receipt 9"}));
    EXPECT_TRUE(index.search("invoice").empty());
    EXPECT_EQ(index.search("receipt"), std::vector<LanternID>{invoice.lanternID});
    // Three saves, two rows. The integrity check that follows is given rank 1, which makes FTS5
    // compare its index with the content table as well and fail if they differ.
    EXPECT_EQ(count(db, "SELECT count(*) FROM analysis"), 2);
    // One full-text entry per row, still in step with its content.
    EXPECT_NO_THROW(db.writer()->write(
        [](Database& d) { d.execute("INSERT INTO analysis_fts (analysis_fts, rank) VALUES ('integrity-check', 1)"); }));

    // An id without a row is ignored, and so is an empty set.
    index.remove({street.lanternID, LanternID::make()});
    EXPECT_TRUE(index.search("duong").empty());
    index.remove({});
    EXPECT_EQ(index.allLanternIDs(), std::unordered_set<LanternID>{invoice.lanternID});
}

TEST(AnalysisIndex, RowsStoredBeforeTheFullTextTableAreFoundAfterItsRebuild) {
    auto db = OrvaneDatabase::inMemory();
    const auto id = LanternID::make();
    db.writer()->write([&](Database& d) {
        // The triggers go along with the table, since an insert would otherwise fire them against
        // a table that is gone.
        d.executeScript("DROP TRIGGER __analysis_fts_ai; DROP TRIGGER __analysis_fts_ad; "
                        "DROP TRIGGER __analysis_fts_au; DROP TABLE analysis_fts");
        d.execute("INSERT INTO analysis (lantern_id, text, analyzed_at) VALUES (?, 'Cà phê sữa đá', 1)",
                  {id.rawValue});
        // Creating the table must also index the rows already there: this one was inserted while
        // no trigger existed, so nothing else would add it.
        FullTextTable{"analysis_fts", "analysis", {"text", "tags"}, "unicode61 remove_diacritics 2"}.create(d);
    });
    EXPECT_EQ(SQLiteAnalysisIndex(db).search("ca phe sua"), std::vector<LanternID>{id});
}

TEST(AnalysisIndex, TagLookupMatchesWholeTagWords) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteAnalysisIndex index(db);
    // "chart" and "chat" share their first letters and both occur in the data, so a loose text
    // match could mix them up.
    const auto both = analysisOf(LanternID::make(), {}, {ContentTag::chart, ContentTag::code});
    const auto chat = analysisOf(LanternID::make(), {}, {ContentTag::chat});
    index.save(both);
    index.save(chat);
    const auto reversed = LanternID::make();
    db.writer()->write([&](Database& d) {
        // Written directly to place the tag at the end of the list. A lookup must find a tag word
        // at the start, at the end or alone.
        d.execute("INSERT INTO analysis (lantern_id, tags, analyzed_at) VALUES (?, 'code chart', 1)",
                  {reversed.rawValue});
    });
    EXPECT_EQ(index.lanternIDs(ContentTag::chart), (std::unordered_set<LanternID>{both.lanternID, reversed}));
    EXPECT_EQ(index.lanternIDs(ContentTag::chat), std::unordered_set<LanternID>{chat.lanternID});
    EXPECT_TRUE(index.lanternIDs(ContentTag::photo).empty());
}
