#include "OrvaneCore/Database/ForgottenLanternData.h"
#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

namespace {

LanternAnalysis analysisWithLine(LanternID id, std::string line) {
    return LanternAnalysis{id, {TextLine{std::move(line), Rect{0.1, 0.5, 0.5, 0.04}}}, {}, {}, Date{1'700'000'000}};
}

} // namespace

// Private, textless and never-summarised lanterns have an analysis but no summary; their text
// goes with them all the same.
TEST(ForgottenLanternData, RemovesSummariesAndAnalysesOfEveryUnknownLantern) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteSummaryIndex summaries(db);
    SQLiteAnalysisIndex analyses(db);
    const auto kept = LanternID::make(), summarised = LanternID::make(), unsummarised = LanternID::make();
    for (const auto& id : {kept, summarised, unsummarised}) analyses.save(analysisWithLine(id, "Quarterly invoice " + id.description()));
    summaries.save({kept, "Kept", "", LanternSummary::Origin::text});
    summaries.save({summarised, "Invoice", "", LanternSummary::Origin::text});

    auto gone = forgetLanternData({kept}, summaries, analyses);
    std::vector<LanternID> expected{summarised, unsummarised};
    std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.rawValue < b.rawValue; });
    EXPECT_EQ(gone, expected);
    EXPECT_EQ(analyses.allLanternIDs(), std::unordered_set<LanternID>{kept});
    EXPECT_EQ(summaries.all().size(), 1u);
    EXPECT_EQ(analyses.search("invoice"), std::vector<LanternID>{kept}) << "the text index forgets them too";

    EXPECT_TRUE(forgetLanternData({kept}, summaries, analyses).empty());
}
