/*
 * Gathers and removes the side data of lanterns across up to four indexes. Null index pointers are
 * passed over, and each index call has its own catch, so a failure in one index does not keep the
 * others from being asked. Removal goes batch by batch, collecting recording names along the way.
 */
#include "OrvaneCore/Database/ForgottenLanternData.h"

#include "OrvaneCore/Database/SQLiteAnalysisIndex.h"
#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

#include <algorithm>
#include <exception>

namespace orvane {

namespace {

template <class Index> void addIDs(Index* index, std::unordered_set<LanternID>& into) {
    if (!index) return;
    try {
        // Merging moves the set's nodes over without copying; an id that an earlier index already
        // gave stays behind in the temporary.
        into.merge(index->allLanternIDs());
    } catch (const std::exception&) {
    }
}

template <class Run> void tryIndex(Run run) {
    try {
        run();
    } catch (const std::exception&) {
    }
}

} // namespace

std::unordered_set<LanternID> lanternsWithData(const LanternDataIndexes& indexes) {
    std::unordered_set<LanternID> ids;
    addIDs(indexes.summaries, ids);
    addIDs(indexes.analyses, ids);
    addIDs(indexes.notes, ids);
    addIDs(indexes.contexts, ids);
    return ids;
}

std::vector<std::string> forgetLanternData(const std::vector<LanternID>& ids, const LanternDataIndexes& indexes,
                                           const std::function<bool()>& goOn) {
    std::vector<std::string> recordings;
    // With 2500 ids the batches start at 0, 1000 and 2000, and the last holds 500.
    for (std::size_t start = 0; start < ids.size(); start += forgetBatchSize) {
        if (goOn && !goOn()) break;
        const std::vector<LanternID> batch(ids.begin() + static_cast<std::ptrdiff_t>(start),
                                           ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), start + forgetBatchSize)));
        if (indexes.summaries) tryIndex([&] { indexes.summaries->remove(batch); });
        if (indexes.analyses) tryIndex([&] { indexes.analyses->remove(batch); });
        if (indexes.contexts) tryIndex([&] { indexes.contexts->remove(batch); });
        if (indexes.notes)
            tryIndex([&] {
                // Names are added only once the removal has returned, so a removal that throws
                // contributes no recordings to delete.
                auto gone = indexes.notes->remove(batch);
                recordings.insert(recordings.end(), gone.begin(), gone.end());
            });
    }
    return recordings;
}

} // namespace orvane
