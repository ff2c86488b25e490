/*
 * Tells from the import links whether a lantern's asset is still in the library: a link without a
 * removal date means yes, no link at all means no.
 */
#include "OrvaneCore/Photos/BackupPolicy.h"

namespace orvane {

bool BackupPolicy::hasLibraryCopy(const std::optional<PhotoLink>& link) { return link && !link->removedAt; }

std::unordered_map<LanternID, bool> BackupPolicy::libraryCopies(const std::vector<Lantern>& lanterns,
                                                                const std::vector<PhotoLink>& links) {
    std::unordered_map<LanternID, const PhotoLink*> byLantern;
    // Assigning overwrites an earlier link of the same lantern. The pointers stay good because
    // `links` does not change during the call.
    for (const auto& link : links) byLantern[link.lanternID] = &link;
    std::unordered_map<LanternID, bool> out;
    for (const auto& lantern : lanterns) {
        auto it = byLantern.find(lantern.id);
        out[lantern.id] = it != byLantern.end() && !it->second->removedAt;
    }
    return out;
}

} // namespace orvane
