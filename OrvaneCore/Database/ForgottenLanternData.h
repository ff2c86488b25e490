#pragma once
#include "OrvaneCore/Model/LanternID.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvane {

class SQLiteAnalysisIndex;
class SQLiteContextIndex;
class SQLiteNoteIndex;
class SQLiteSummaryIndex;

// What is kept about a lantern besides its record: its summary, its analysis (the recognised text),
// its voice note and where it was captured. Any of them may be missing.
struct LanternDataIndexes {
    SQLiteSummaryIndex* summaries = nullptr;
    SQLiteAnalysisIndex* analyses = nullptr;
    SQLiteNoteIndex* notes = nullptr;
    SQLiteContextIndex* contexts = nullptr;
};

// The most lanterns one transaction forgets: a clean-up of a year's captures leaves the database to
// everything else between its batches, so a capture arriving meanwhile waits for one batch at most.
inline constexpr std::size_t forgetBatchSize = 1000;

// Every lantern the indexes keep something about. A failing index adds none.
std::unordered_set<LanternID> lanternsWithData(const LanternDataIndexes& indexes);

// Removes what the indexes keep about these lanterns through their keys, at most forgetBatchSize
// lanterns a transaction. `goOn` is asked before each batch; once it says no the rest stays. A
// failing index is skipped: what it holds stays until the next clean-up. Hands back the file names
// of the voice-note recordings whose notes went, for the caller to delete.
std::vector<std::string> forgetLanternData(const std::vector<LanternID>& ids, const LanternDataIndexes& indexes,
                                           const std::function<bool()>& goOn = {});

} // namespace orvane
