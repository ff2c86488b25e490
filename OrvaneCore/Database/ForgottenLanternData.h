#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <unordered_set>
#include <vector>

namespace orvane {

class SQLiteAnalysisIndex;
class SQLiteSummaryIndex;

// Removes the summaries and the analyses of every lantern the store no longer holds, whether or
// not it ever had a summary: a private, textless or never-summarised lantern's recognised text
// must not outlive it either. Returns the ids that went (sorted), so the caller drops their
// search items and in-memory entries as well. A failing index is skipped: what it holds stays
// until the next clean-up.
std::vector<LanternID> forgetLanternData(const std::unordered_set<LanternID>& knownIDs, SQLiteSummaryIndex& summaries,
                                         SQLiteAnalysisIndex& analyses);

} // namespace orvane
