#pragma once
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Photos/PhotoLink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvane {

// Keeps the links between Photos library assets and the lanterns made from them in `photo_link`.
// Links are never deleted: a removed asset keeps its link so it is not imported again.
class SQLitePhotoLinkIndex final {
public:
    struct RemovedTotals {
        std::int64_t count = 0;
        std::int64_t bytes = 0;
        friend bool operator==(const RemovedTotals&, const RemovedTotals&) = default;
    };

    explicit SQLitePhotoLinkIndex(const OrvaneDatabase& database);

    // Inserts, or replaces every other column of the asset's link (clearing a removal date).
    void save(const PhotoLink& link);
    // Oldest asset first.
    std::vector<PhotoLink> all();
    std::unordered_set<std::string> assetIDs();
    std::optional<PhotoLink> link(const LanternID& lanternID);
    void markRemoved(const std::vector<std::string>& assetIDs, Date date);
    // How many linked assets left the library, and how many bytes they held.
    RemovedTotals removedTotals();

private:
    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
