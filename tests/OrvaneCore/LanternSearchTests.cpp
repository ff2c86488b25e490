#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Database/SQLiteLanternSearch.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

// One statement over every index a capture's text is in; a lantern is found when one of its texts
// holds every word, each as a prefix.
TEST(LanternSearch, FindsLanternsByAnyOfTheirTextsEveryWordAsAPrefix) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteAnalysisIndex analyses(db);
    SQLiteSummaryIndex summaries(db);
    SQLiteNoteIndex notes(db);
    SQLiteContextIndex contexts(db);
    const auto invoice = LanternID::make(), boarding = LanternID::make(), dentist = LanternID::make(),
               pull = LanternID::make(), paid = LanternID::make();
    const auto read = [&](const LanternID& id, const std::string& text) {
        analyses.save(LanternAnalysis{id, {TextLine{text, {}}}, {}, {}, Date{1}});
    };
    read(invoice, "Quarterly invoice 2024");
    summaries.save(LanternSummary{boarding, "Boarding pass", "A boarding pass to Hanoi", LanternSummary::Origin::text});
    notes.save(LanternNote{dentist, "call the dentist", LanternNote::audioFileName(dentist), 2, Date{1}});
    contexts.save(CaptureContext(pull, "Pull request #42", "https://example.org/pull/42", ""));
    // Found through its text and through its note, and listed once.
    read(paid, "invoice");
    notes.save(LanternNote{paid, "invoice paid", LanternNote::audioFileName(paid), 2, Date{1}});

    SQLiteLanternSearch search(db);
    using Found = std::unordered_set<LanternID>;
    const struct {
        const char* text;
        bool withTitles;
        Found found;
    } cases[] = {
        {"invoice", true, {invoice, paid}},
        {"  QUARTER inv\t", true, {invoice}},
        {"invoice paid", true, {paid}},
        {"boarding", true, {boarding}},
        {"boarding", false, {}},
        {"dentist", false, {dentist}},
        {"pull req", false, {pull}},
        {"example", false, {pull}},
        {"zebra", true, {}},
        {"", true, {}},
        {"?!", true, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(search.lanternsMatching(c.text, c.withTitles), c.found) << c.text;

    // Gone with its analysis.
    analyses.remove({invoice});
    EXPECT_EQ(search.lanternsMatching("quarterly", true), Found{});
}

// Asked among some lanterns only, the search finds exactly those of them the whole search finds:
// whichever of their texts holds the words, wherever their rows lie among the others', and none
// for lanterns without a row or for no lanterns.
TEST(LanternSearch, AmongListedLanternsFindsWhatTheWholeSearchFindsOfThem) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteAnalysisIndex analyses(db);
    SQLiteSummaryIndex summaries(db);
    SQLiteNoteIndex notes(db);
    SQLiteContextIndex contexts(db);
    std::vector<LanternID> ids;
    // Rows of 300 lanterns, their texts of every kind taking turns, so that the listed ones have
    // rows spread over every table with other lanterns' rows between them.
    for (int n = 0; n < 300; ++n) {
        const auto id = LanternID::make();
        ids.push_back(id);
        const std::string text = (n % 2 ? "quarterly invoice " : "monthly receipt ") + std::to_string(n);
        switch (n % 4) {
        case 0: analyses.save(LanternAnalysis{id, {TextLine{text, {}}}, {}, {}, Date{1}}); break;
        case 1: notes.save(LanternNote{id, text, LanternNote::audioFileName(id), 2, Date{1}}); break;
        case 2: contexts.save(CaptureContext(id, text, "", "")); break;
        case 3: summaries.save(LanternSummary{id, text, "", LanternSummary::Origin::text}); break;
        }
    }
    SQLiteLanternSearch search(db);
    const auto pick = [&](std::initializer_list<int> numbers) {
        std::vector<LanternID> picked;
        for (int n : numbers) picked.push_back(ids[static_cast<std::size_t>(n)]);
        return picked;
    };
    const std::vector<LanternID> lists[] = {
        pick({299, 298, 297, 296}),              // the newest, one of each kind
        pick({0, 1, 2, 3, 150, 151, 297, 298}),  // far apart
        pick({5}),
        {LanternID::make(), LanternID::make()},  // no rows at all
        {},
        ids,
    };
    for (const char* text : {"quarterly", "q", "inv 29", "monthly rec", "invoice 5", "zebra", ""}) {
        for (bool withTitles : {true, false}) {
            const auto whole = search.lanternsMatching(text, withTitles);
            for (const auto& among : lists) {
                std::unordered_set<LanternID> expected;
                for (const auto& id : among)
                    if (whole.contains(id)) expected.insert(id);
                EXPECT_EQ(search.lanternsMatching(text, withTitles, among), expected)
                    << "\"" << text << "\" among " << among.size() << (withTitles ? " with titles" : "");
            }
        }
        // The recognised text alone, as the analysis index's own search reads it.
        const auto recognized = analyses.search(text);
        for (const auto& among : lists) {
            std::unordered_set<LanternID> expected;
            for (const auto& id : recognized)
                if (std::find(among.begin(), among.end(), id) != among.end()) expected.insert(id);
            EXPECT_EQ(search.recognizedTextMatching(text, among), expected) << "\"" << text << "\" among " << among.size();
        }
    }
    EXPECT_EQ(search.lanternsMatching("invoice 299", true, pick({299, 0})), std::unordered_set<LanternID>{ids[299]});
}
