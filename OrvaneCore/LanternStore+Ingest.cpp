#include "OrvaneCore/LanternStore.h"

#include <algorithm>

namespace orvane {

void LanternStore::setPinnedPlacement(PinnedPlacement placement) {
    Turn turn(*this);
    if (placement == configuration_.pinnedPlacement) return;
    configuration_.pinnedPlacement = placement;
    publish(StripChange::reloaded());
}

std::optional<Lantern> LanternStore::ingest(const CaptureEvent& event, std::int64_t capacity,
                                            const std::optional<StripID>& strip, bool isPrivate) {
    Turn turn(*this);
    const std::filesystem::path url = event.fileURL.lexically_normal();
    std::optional<LanternKind> kind = event.kind;
    if (!kind) kind = lanternKindOfFile(url);
    if (!kind) return std::nullopt;

    std::vector<LanternID> stale;
    for (const auto& l : stored_) {
        if (l.fileURL != url) continue;
        if (l.state != LanternState::basket) return std::nullopt; // already hung
        stale.push_back(l.id);
    }

    const StripID target = strip.value_or(currentStrip_);
    Lantern lantern;
    lantern.id = LanternID::make();
    lantern.fileURL = url;
    lantern.kind = *kind;
    lantern.source = event.source;
    lantern.createdAt = now();
    lantern.state = LanternState::lit;
    lantern.stripID = target;
    lantern.sourceApp = event.sourceApp;
    if (isPrivate) lantern.privateAt = now();

    std::vector<Lantern> pushedOut;
    for (const auto& l : overflow(target, 1, capacity)) pushedOut.push_back(putOut(l));

    std::vector<Lantern> saved = pushedOut;
    saved.push_back(lantern);
    repository_->save(saved, stale);

    removeFromMemory({stale.begin(), stale.end()});
    upsert(saved);

    if (target == currentStrip_) {
        if (!pushedOut.empty()) publish(StripChange::extinguished({pushedOut.front().id}, ExtinguishReason::capacity));
        publish(StripChange::lit(lantern.id, event.origin));
    } else {
        hungElsewhere_.push_back(lantern.id);
        if (!pushedOut.empty()) publish(StripChange::basketChanged());
    }
    return lantern;
}

std::vector<Lantern> LanternStore::takeHungElsewhere() {
    std::vector<LanternID> ids;
    {
        std::lock_guard queue(handOverLock_);
        ids.swap(hungElsewhereReady_);
    }
    // Nearly always nothing: then the store's lock is not waited for at all.
    if (ids.empty()) return {};
    Turn turn(*this);
    std::vector<Lantern> hung;
    for (const auto& id : ids)
        if (const Lantern* lantern = find(id)) hung.push_back(*lantern);
    return hung;
}

} // namespace orvane
