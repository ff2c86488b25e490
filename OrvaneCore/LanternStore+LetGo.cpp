#include "OrvaneCore/LanternStore.h"

#include <algorithm>

namespace orvane {

namespace fs = std::filesystem;

std::int64_t LanternStore::letGo(const std::vector<Lantern>& chosen, const std::function<bool(const Lantern&)>& movesFile,
                                 bool permanently) {
    if (chosen.empty()) return 0;
    std::vector<Lantern> gone;
    std::vector<std::pair<fs::path, fs::path>> inTrash; // place in the trash, old place
    std::vector<fs::path> refused;
    for (const auto& l : chosen) {
        if (movesFile(l) && fileSystem_->fileExists(l.fileURL)) {
            try {
                if (permanently) {
                    fileSystem_->remove(l.fileURL);
                } else if (const auto place = fileSystem_->trash(l.fileURL)) {
                    inTrash.emplace_back(*place, l.fileURL);
                }
            } catch (...) {
                // Its lantern stays where it is, and the user still finds the file there.
                refused.push_back(l.fileURL);
                continue;
            }
        }
        gone.push_back(l);
    }
    if (!gone.empty()) {
        Turn turn(*this);
        std::unordered_set<LanternID> going;
        for (const auto& l : gone) going.insert(l.id);
        // What changed while the files moved is taken as it is now; a lantern gone meanwhile is no more.
        std::vector<Lantern> stored;
        for (const auto& l : stored_)
            if (going.contains(l.id)) stored.push_back(l);
        try {
            forget(stored);
        } catch (...) {
            for (const auto& [place, old] : inTrash) {
                try {
                    fileSystem_->move(place, old);
                } catch (...) {
                }
            }
            throw;
        }
        for (auto& group : takenDown_)
            std::erase_if(group, [&](const TakenDown& entry) { return going.contains(entry.lantern.id); });
        std::erase_if(takenDown_, [](const TakenDownGroup& group) { return group.empty(); });
        std::vector<LanternID> visible;
        bool archived = false;
        for (const auto& l : stored) {
            if (l.state == LanternState::lit && l.stripID == currentStrip_) visible.push_back(l.id);
            archived = archived || l.state == LanternState::archived;
        }
        if (!visible.empty()) publish(StripChange::extinguished(visible, ExtinguishReason::trashed));
        if (archived) publish(StripChange::riverChanged());
        publish(StripChange::basketChanged());
    }
    if (!refused.empty()) throw LanternStoreError::trashFailed(std::move(refused));
    return static_cast<std::int64_t>(gone.size());
}

} // namespace orvane
