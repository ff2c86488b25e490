#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <vector>

namespace orvane {

// Where the store keeps its lanterns. Both calls are synchronous and may throw; the store never
// retries.
class LanternRepository {
public:
    virtual ~LanternRepository() = default;
    // Every saved lantern that can be read back, oldest first.
    virtual std::vector<Lantern> loadAll() = 0;
    // One write: the records of `deleting` go, then each lantern is stored (replacing the record with
    // the same id). Either all of it happens or it throws and nothing changed.
    virtual void save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) = 0;
};

} // namespace orvane
