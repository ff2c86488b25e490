#include "OrvaneCore/LanternStore.h"

namespace orvane {

namespace fs = std::filesystem;

std::int64_t LanternStore::sendToRiver(const std::vector<LanternID>& ids) {
    Turn turn(*this);
    if (!configuration_.archiveDirectory) return 0;
    std::unordered_set<LanternID> wanted(ids.begin(), ids.end());
    std::vector<Lantern> candidates;
    for (const auto& l : stored_)
        if (wanted.contains(l.id) && l.state == LanternState::basket) candidates.push_back(l);
    if (candidates.empty()) return 0;
    return archive(candidates, *configuration_.archiveDirectory);
}

std::int64_t LanternStore::archive(const std::vector<Lantern>& lanterns, const fs::path& into) {
    Turn turn(*this);
    std::vector<LanternID> gone;
    std::vector<Lantern> archived;
    for (const auto& l : lanterns) {
        if (!fileExists(l)) {
            gone.push_back(l.id);
            continue;
        }
        fs::path placed;
        try {
            // A file from elsewhere is copied and left where the user keeps it.
            placed = isOwned(l.fileURL) ? fileSystem_->moveInto(l.fileURL, into) : fileSystem_->copyInto(l.fileURL, into);
        } catch (...) {
            continue;
        }
        Lantern next = l;
        next.fileURL = placed.lexically_normal();
        next.state = LanternState::archived;
        next.expiresAt.reset();
        archived.push_back(std::move(next));
    }
    std::unordered_set<LanternID> archivedIDs;
    for (const auto& l : archived) archivedIDs.insert(l.id);
    std::vector<LanternID> deleting = gone;
    for (const auto& l : stored_) {
        if (archivedIDs.contains(l.id)) continue;
        for (const auto& a : archived)
            if (l.fileURL == a.fileURL) {
                deleting.push_back(l.id);
                break;
            }
    }
    repository_->save(archived, deleting);
    removeFromMemory({deleting.begin(), deleting.end()});
    upsert(archived);
    publish(StripChange::basketChanged());
    if (!archived.empty()) publish(StripChange::riverChanged());
    return static_cast<std::int64_t>(archived.size() + gone.size());
}

std::int64_t LanternStore::purgeRiver(Date olderThan) {
    Turn turn(*this);
    std::vector<Lantern> old;
    for (const auto& l : stored_)
        if (l.state == LanternState::archived && l.createdAt < olderThan) old.push_back(l);
    if (old.empty()) return 0;
    forget(old);
    for (const auto& l : old) {
        if (!isOwned(l.fileURL) || !fileExists(l)) continue;
        try {
            fileSystem_->trash(l.fileURL);
        } catch (...) {
        }
    }
    publish(StripChange::riverChanged());
    return static_cast<std::int64_t>(old.size());
}

} // namespace orvane
