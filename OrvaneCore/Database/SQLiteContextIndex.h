#pragma once
#include "OrvaneCore/Assistant/CaptureContext.h"
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

// Keeps where each capture was taken in `capture_context`, searchable by window title, address
// and document path through `capture_context_fts`. Contexts read back go through the
// CaptureContext initializer, so older rows come back normalised too.
class SQLiteContextIndex final {
public:
    explicit SQLiteContextIndex(const OrvaneDatabase& database);

    void save(const CaptureContext& context);
    std::optional<CaptureContext> context(const LanternID& lanternID);
    // Only the ids that have a context appear; an empty list reads nothing.
    std::unordered_map<LanternID, CaptureContext> contexts(const std::vector<LanternID>& lanternIDs);
    std::unordered_set<LanternID> allLanternIDs();
    std::vector<LanternID> search(std::string_view text);
    void remove(const std::vector<LanternID>& lanternIDs);

private:
    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
