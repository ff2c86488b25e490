/*
 * Checks that forgetting lanterns clears them from the summary, analysis, note and context indexes
 * together, and that large removals run in batches. A fixture puts the four indexes on one
 * in-memory database and hands them over as a set of pointers. The tests fill the indexes
 * unevenly, forget some lanterns, then ask which ones still have data.
 */
#include "OrvaneCore/Database/ForgottenLanternData.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

namespace {

LanternAnalysis analysisWithLine(LanternID id, std::string line) {
    return LanternAnalysis{id, {TextLine{std::move(line), Rect{0.1, 0.5, 0.5, 0.04}}}, {}, {}, Date{1'700'000'000}};
}

// Members are initialised in the order they are declared, so the database must stay above the
// indexes built from it. The pointers from all() lead into this object and are good only while it
// lives.
struct Indexes {
    OrvaneDatabase db = OrvaneDatabase::inMemory();
    SQLiteSummaryIndex summaries{db};
    SQLiteAnalysisIndex analyses{db};
    SQLiteNoteIndex notes{db};
    SQLiteContextIndex contexts{db};
    LanternDataIndexes all() { return {&summaries, &analyses, &notes, &contexts}; }
};

} // namespace

// Private, textless and never-summarised lanterns have an analysis but no summary; their text
// goes with them all the same, and so do their notes and contexts.
TEST(ForgottenLanternData, FindsAndForgetsWhatEveryIndexKeepsAboutTheLanternsNamed) {
    Indexes x;
    // Each lantern is known to a different mix of indexes: unsummarised has only an analysis, and
    // noted has a note and a context but no analysis.
    const auto kept = LanternID::make(), summarised = LanternID::make(), unsummarised = LanternID::make(),
               noted = LanternID::make();
    for (const auto& id : {kept, summarised, unsummarised})
        x.analyses.save(analysisWithLine(id, "Quarterly invoice " + id.description()));
    x.summaries.save({kept, "Kept", "", LanternSummary::Origin::text});
    x.summaries.save({summarised, "Invoice", "", LanternSummary::Origin::text});
    for (const auto& id : {kept, noted}) {
        x.notes.save({id, "Spoken", LanternNote::audioFileName(id), 1, Date{0}});
        x.contexts.save(CaptureContext(id, "Secret window", "https://example.com", ""));
    }
    EXPECT_EQ(lanternsWithData(x.all()), (std::unordered_set<LanternID>{kept, summarised, unsummarised, noted}));
    // A null index is passed over, so only lanterns with a summary are found here.
    EXPECT_EQ(lanternsWithData({&x.summaries, nullptr, nullptr, nullptr}),
              (std::unordered_set<LanternID>{kept, summarised}));

    // The call returns the recording file names of the forgotten notes; the one that belongs to
    // kept must not be among them.
    const auto recordings = forgetLanternData({summarised, unsummarised, noted}, x.all());
    EXPECT_EQ(recordings, std::vector<std::string>{LanternNote::audioFileName(noted)});
    EXPECT_EQ(lanternsWithData(x.all()), std::unordered_set<LanternID>{kept});
    EXPECT_EQ(x.analyses.search("invoice"), std::vector<LanternID>{kept}) << "the text index forgets them too";
    EXPECT_TRUE(x.contexts.context(kept));
    // Forgetting a lantern a second time is harmless and yields no recordings.
    EXPECT_TRUE(forgetLanternData({summarised}, x.all()).empty());
}

// A year of captures is forgotten a thousand at a time, each batch committed before the next is
// asked for, and an ending run leaves the rest for the next start.
TEST(ForgottenLanternData, ForgetsInCommittedBatchesOfAThousandAndStopsWhenAsked) {
    Indexes x;
    std::vector<LanternID> gone;
    for (int i = 0; i < 2'500; ++i) gone.push_back(LanternID::make());
    // The rows go in with plain SQL inside a single write, instead of 2,500 separate saves.
    x.db.writer()->write([&](Database& db) {
        for (const auto& id : gone)
            db.execute("INSERT INTO analysis (lantern_id, text, analyzed_at) VALUES (?, 'old text', 0)", {id.rawValue});
    });
    const auto stored = [&] { return x.analyses.allLanternIDs().size(); };

    std::vector<std::size_t> seenBeforeEachBatch;
    // The callback runs before each batch and stops the work by returning false. It sees 2,500
    // rows, then 1,500 once the first thousand are gone, and its second answer ends the run there.
    forgetLanternData(gone, x.all(), [&] {
        seenBeforeEachBatch.push_back(stored());
        return seenBeforeEachBatch.size() < 2;
    });
    EXPECT_EQ(seenBeforeEachBatch, (std::vector<std::size_t>{2'500, 1'500}));
    EXPECT_EQ(stored(), 1'500u);

    // The full list is passed again, so ids that are already gone must do no harm while the
    // remaining 1,500 are removed.
    forgetLanternData(gone, x.all(), [] { return true; });
    EXPECT_EQ(stored(), 0u);
    EXPECT_TRUE(x.analyses.search("old").empty());
}
