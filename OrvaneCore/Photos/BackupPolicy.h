#pragma once
#include "OrvaneCore/Model/Lantern.h"
#include "OrvaneCore/Photos/PhotoLink.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace orvane {

// Whether an imported asset still lies in the Photos library, lantern by lantern.
struct BackupPolicy {
    static bool hasLibraryCopy(const std::optional<PhotoLink>& link);
    // One entry per lantern; when several links name one lantern, the later link counts.
    static std::unordered_map<LanternID, bool> libraryCopies(const std::vector<Lantern>& lanterns,
                                                             const std::vector<PhotoLink>& links);
};

} // namespace orvane
