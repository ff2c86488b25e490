#include "OrvaneCore/Database/ForgottenLanternData.h"

#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

#include <algorithm>
#include <exception>

namespace orvane {

std::vector<LanternID> forgetLanternData(const std::unordered_set<LanternID>& knownIDs, SQLiteSummaryIndex& summaries,
                                         SQLiteAnalysisIndex& analyses) {
    std::unordered_set<LanternID> stored;
    try {
        for (const auto& [id, summary] : summaries.all()) stored.insert(id);
    } catch (const std::exception&) {
    }
    try {
        for (const LanternID& id : analyses.allLanternIDs()) stored.insert(id);
    } catch (const std::exception&) {
    }
    std::vector<LanternID> gone;
    for (const LanternID& id : stored)
        if (!knownIDs.contains(id)) gone.push_back(id);
    if (gone.empty()) return gone;
    std::sort(gone.begin(), gone.end(), [](const LanternID& a, const LanternID& b) { return a.rawValue < b.rawValue; });
    try {
        summaries.remove(gone);
    } catch (const std::exception&) {
    }
    try {
        analyses.remove(gone);
    } catch (const std::exception&) {
    }
    return gone;
}

} // namespace orvane
