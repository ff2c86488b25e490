#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Database/SQLiteLanternSearch.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

#include <gtest/gtest.h>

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
