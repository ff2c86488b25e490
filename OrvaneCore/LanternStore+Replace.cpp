#include "OrvaneCore/LanternStore.h"

namespace orvane {

Lantern LanternStore::replace(const LanternID& id, const std::filesystem::path& with, std::optional<LanternKind> kind) {
    Turn turn(*this);
    const Lantern* found = find(id);
    if (!found || found->state != LanternState::lit) throw LanternStoreError::unknownLantern();
    const Lantern old = *found;
    const std::filesystem::path url = with.lexically_normal();
    // The copy must be a new file: on the lantern's own path the two would share one record's path
    // and the old lantern would be deleted as stale.
    if (url == old.fileURL) throw LanternStoreError::unknownLantern();
    if (!kind) kind = lanternKindOfFile(url);

    Lantern copy;
    copy.id = LanternID::make();
    copy.fileURL = url;
    copy.kind = kind.value_or(old.kind);
    copy.source = LanternSource::derived;
    copy.createdAt = old.createdAt;
    copy.state = LanternState::lit;
    copy.pinnedAt = old.pinnedAt;
    copy.stripID = old.stripID;
    copy.sourceApp = old.sourceApp;
    copy.privateAt = old.privateAt;

    const Lantern outgoing = putOut(old);
    std::vector<LanternID> stale;
    for (const Lantern* l : heldAt(url)) stale.push_back(l->id);
    repository_->save({outgoing, copy}, stale);
    removeFromMemory({stale.begin(), stale.end()});
    upsert({outgoing, copy});
    recordTakenDown({{old, std::nullopt, copy.id}});
    publish(StripChange::replaced(id, copy.id));
    return copy;
}

} // namespace orvane
