#pragma once
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Model/LanternSummary.h"

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

// Keeps one generated title and description per lantern in `lantern_summary`, searchable through
// `lantern_summary_fts`. Every operation is one read or one write and passes DatabaseError on.
class SQLiteSummaryIndex final {
public:
    explicit SQLiteSummaryIndex(const OrvaneDatabase& database);

    // Inserts, or replaces the lantern's title, description and origin in place.
    void save(const LanternSummary& summary);
    std::optional<LanternSummary> summary(const LanternID& lanternID);
    std::unordered_map<LanternID, LanternSummary> all();
    std::unordered_set<LanternID> allLanternIDs();
    // Lanterns whose title or description match every typed word, best match first.
    std::vector<LanternID> search(std::string_view text);
    void remove(const std::vector<LanternID>& lanternIDs);

private:
    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
