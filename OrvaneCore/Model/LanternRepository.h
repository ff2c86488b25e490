#pragma once
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Model/LanternID.h"

#include <vector>

namespace orvane {

// Where the store keeps its lanterns. Both operations are synchronous, may throw, and are never
// retried by the store.
class LanternRepository {
public:
    virtual ~LanternRepository() = default;

    // Every saved, not deleted lantern whose record reads back, oldest first.
    virtual std::vector<Lantern> loadAll() = 0;
    // Those of loadAll() on the river (archived), or all the others: the start reads the few that
    // the strips, the basket and the snoozed hold before a year of river.
    enum class Part { offRiver, river };
    virtual std::vector<Lantern> load(Part part) = 0;

    // One write: the records of `deleting` go first, then each lantern replaces the record with its
    // id or is added. Either all of it happens or it throws and nothing changed. A lantern may take
    // the file path of another stored lantern only when that one is deleted in the same call.
    virtual void save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) = 0;
};

} // namespace orvane
