/*
 * Filters the candidates, sorts them oldest first and cuts the list to size. The cut falls on
 * opposite ends: a later run drops the newest beyond its cap, the first run drops the oldest
 * beyond its limit.
 */
#include "OrvaneCore/Photos/PhotoImportPlan.h"

#include <algorithm>

namespace orvane {
namespace {

// Creation date first; equal dates by asset id. UTF-8 byte order is Unicode scalar order.
bool comesBefore(const PhotoCandidate& a, const PhotoCandidate& b) {
    if (a.createdAt != b.createdAt) return a.createdAt < b.createdAt;
    return a.assetID < b.assetID;
}

} // namespace

PhotoImportPlan PhotoImportPlan::make(const std::vector<PhotoCandidate>& candidates,
                                      const std::unordered_set<std::string>& linked, std::optional<Date> floor,
                                      Date now, long long limit) {
    std::vector<PhotoCandidate> kept;
    const Date start = floor ? *floor : now.adding(-firstRunLookBack);
    for (const auto& c : candidates) {
        if (linked.contains(c.assetID) || c.createdAt < start) continue;
        // Only the first run leaves out assets dated after `now`.
        if (!floor && now < c.createdAt) continue;
        kept.push_back(c);
    }
    std::stable_sort(kept.begin(), kept.end(), comesBefore);

    if (floor) {
        // The floor is handed back unchanged, so assets cut off here still lie within the range of
        // a next run that uses it.
        if (kept.size() > perRunCap) kept.resize(perRunCap);
        return PhotoImportPlan{std::move(kept), *floor};
    }
    // Testing the sign before the cast keeps a negative limit from turning into a huge count. With
    // 10 kept and a limit of 3, the first 7 are erased.
    const std::size_t keep = limit <= 0 ? 0 : std::min<std::size_t>(kept.size(), static_cast<std::size_t>(limit));
    kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(keep));
    // Starting at the oldest asset taken leaves the older ones cut by the limit below the floor,
    // so later runs skip them.
    const Date planFloor = kept.empty() ? start : kept.front().createdAt;
    return PhotoImportPlan{std::move(kept), planFloor};
}

} // namespace orvane
