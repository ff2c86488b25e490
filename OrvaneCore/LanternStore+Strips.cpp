/*
 * Changes which strip is shown and which strip lanterns belong to. Deleting a strip is a move of
 * its lanterns to the main strip, run inside the deletion's own turn, so the updates of both go
 * out together once the outermost turn ends.
 */
#include "OrvaneCore/LanternStore.h"

#include <algorithm>

namespace orvane {

void LanternStore::switchStrip(const StripID& strip) {
    Turn turn(*this);
    if (strip == currentStrip_) return;
    currentStrip_ = strip;
    publish(StripChange::stripSwitched());
}

void LanternStore::move(const std::vector<LanternID>& ids, const StripID& toStrip) {
    Turn turn(*this);
    ensureRiverFor(ids);
    std::unordered_set<LanternID> wanted(ids.begin(), ids.end());
    std::vector<Lantern> moved;
    for (const auto& l : stored_) {
        if (!wanted.contains(l.id) || l.stripID == toStrip) continue;
        Lantern next = l;
        next.stripID = toStrip;
        moved.push_back(std::move(next));
    }
    if (moved.empty()) return;
    // Read before upsert(), which rewrites stripID: afterwards no moved lantern would still be
    // listed here.
    std::unordered_set<LanternID> visible;
    for (const auto& l : lanterns(currentStrip_)) visible.insert(l.id);

    repository_->save(moved, {});
    upsert(moved);

    std::vector<LanternID> left;
    for (const auto& l : moved)
        if (visible.contains(l.id)) left.push_back(l.id);
    // A move between two strips that are not shown publishes nothing.
    if (!left.empty()) publish(StripChange::extinguished(left, ExtinguishReason::moved));
    else if (toStrip == currentStrip_) publish(StripChange::reloaded());
}

void LanternStore::deleteStrip(const StripID& strip) {
    Turn turn(*this);
    if (strip == StripID::main()) return;
    // Archived lanterns carry a strip too, so the river must be in before the scan, or they would
    // keep the deleted strip's id.
    ensureRiver();
    std::vector<LanternID> onStrip;
    for (const auto& l : stored_)
        if (l.stripID == strip) onStrip.push_back(l.id);
    move(onStrip, StripID::main());
    // A later put back relights these on the main strip, since their own strip is gone.
    for (auto& group : takenDown_)
        for (auto& entry : group)
            if (entry.lantern.stripID == strip) entry.lantern.stripID = StripID::main();
    if (currentStrip_ == strip) {
        currentStrip_ = StripID::main();
        publish(StripChange::stripSwitched());
    }
}

} // namespace orvane
