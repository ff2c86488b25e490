/*
 * Gathers the ids of the lanterns in the basket, narrows the links by them and returns the asset
 * ids by creation date. It only names the assets; removing them and setting `removedAt` is left to
 * the caller.
 */
#include "OrvaneCore/Photos/PhotosTidy.h"

#include <algorithm>
#include <unordered_set>

namespace orvane {

std::vector<std::string> PhotosTidy::assetsToRemove(const std::vector<PhotoLink>& links,
                                                    const std::vector<Lantern>& lanterns,
                                                    const std::unordered_set<std::string>& offered) {
    std::unordered_set<LanternID> inBasket;
    for (const auto& l : lanterns)
        if (l.state == LanternState::basket) inBasket.insert(l.id);

    // Pointers into `links` spare copies while sorting and stay good because the list is constant
    // here.
    std::vector<const PhotoLink*> chosen;
    for (const auto& link : links) {
        // Saved photos and documents are not chosen, even when their lantern is in the basket.
        const bool capture = link.origin == PhotoOrigin::screenshot || link.origin == PhotoOrigin::screenRecording;
        if (!link.removedAt && capture && inBasket.contains(link.lanternID) && offered.contains(link.assetID))
            chosen.push_back(&link);
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const PhotoLink* a, const PhotoLink* b) { return a->createdAt < b->createdAt; });

    std::vector<std::string> ids;
    for (const auto* link : chosen) ids.push_back(link->assetID);
    return ids;
}

} // namespace orvane
