/*
 * Compares two sets of ids with those in step after the last pass. An id on one side only is new
 * there if the previous set lacks it, and was removed from the other side if the set has it.
 */
#include "OrvaneCore/Shared/StripSyncPlan.h"

#include "OrvaneCore/Support/HashCombine.h"

namespace orvane {

StripSyncPlan::StripSyncPlan(const std::set<std::string>& local, const std::set<std::string>& remote,
                             const std::set<std::string>& previous) {
    // With local {a, b}, remote {b, c} and previous {a}, a is put out locally, b stays in step and
    // c is downloaded, leaving synced as {b, c}.
    for (const std::string& id : local) {
        const bool there = remote.contains(id), before = previous.contains(id);
        if (there) synced.insert(id);
        else if (before) putOutLocal.insert(id);
        else upload.insert(id);
    }
    for (const std::string& id : remote) {
        if (local.contains(id)) continue;
        if (previous.contains(id)) deleteRemote.insert(id);
        else download.insert(id);
    }
    synced.insert(upload.begin(), upload.end());
    synced.insert(download.begin(), download.end());
}

} // namespace orvane

std::size_t std::hash<orvane::StripSyncPlan>::operator()(const orvane::StripSyncPlan& plan) const noexcept {
    std::size_t seed = 0;
    for (const auto* set : {&plan.upload, &plan.download, &plan.deleteRemote, &plan.putOutLocal, &plan.synced}) {
        // The size marks where each set begins, so the same id in upload and in download hashes
        // differently.
        orvane::hashCombine(seed, set->size());
        for (const auto& id : *set) orvane::hashCombine(seed, id);
    }
    return seed;
}
