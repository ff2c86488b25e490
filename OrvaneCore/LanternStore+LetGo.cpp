#include "OrvaneCore/LanternStore.h"

#include <algorithm>
#include <tuple>

namespace orvane {

namespace fs = std::filesystem;

namespace {

// The most lanterns one save of a letting go forgets: tens of milliseconds of deletions.
constexpr std::size_t letGoRun = 250;

} // namespace

void LanternStore::tellGone(const std::vector<Lantern>& forgotten, const std::unordered_set<LanternID>& going) {
    Turn turn(*this);
    for (auto& group : takenDown_)
        std::erase_if(group, [&](const TakenDown& entry) { return going.contains(entry.lantern.id); });
    std::erase_if(takenDown_, [](const TakenDownGroup& group) { return group.empty(); });
    std::vector<LanternID> visible;
    bool archived = false;
    for (const auto& l : forgotten) {
        if (l.state == LanternState::lit && l.stripID == currentStrip_) visible.push_back(l.id);
        archived = archived || l.state == LanternState::archived;
    }
    if (!visible.empty()) publish(StripChange::extinguished(visible, ExtinguishReason::trashed));
    if (archived) publish(StripChange::riverChanged());
    publish(StripChange::basketChanged());
}

std::int64_t LanternStore::letGo(const std::vector<Lantern>& chosen, const std::function<bool(const Lantern&)>& movesFile,
                                 bool permanently) {
    if (chosen.empty()) return 0;
    std::vector<Lantern> gone;
    std::vector<std::tuple<LanternID, fs::path, fs::path>> inTrash; // the lantern, its place in the trash, its old place
    std::vector<fs::path> refused;
    for (const auto& l : chosen) {
        if (movesFile(l) && fileSystem_->fileExists(l.fileURL)) {
            try {
                if (permanently) {
                    fileSystem_->remove(l.fileURL);
                } else if (const auto place = fileSystem_->trash(l.fileURL)) {
                    inTrash.emplace_back(l.id, *place, l.fileURL);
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
        // Forgotten a run at a time, each run its own turn: one save of ten thousand deletions held
        // the lock, and with it every other caller of the store (the main thread among them), for
        // most of a second. Between runs the rest are still held, out of sight of a wipe's caller,
        // which keeps them pending until the whole is done.
        std::vector<Lantern> forgotten;
        std::unordered_set<LanternID> going;
        for (std::size_t from = 0; from < gone.size(); from += letGoRun) {
            const std::size_t to = std::min(gone.size(), from + letGoRun);
            Turn turn(*this);
            // What changed while the files moved is taken as it is now; a lantern gone meanwhile is no more.
            std::vector<Lantern> stored;
            for (std::size_t i = from; i < to; ++i)
                if (const Lantern* held = find(gone[i].id)) stored.push_back(*held);
            try {
                forget(stored);
            } catch (...) {
                // The runs forgotten stay gone; the files of the rest come back from the trash.
                std::unordered_set<LanternID> kept;
                for (std::size_t i = from; i < gone.size(); ++i) kept.insert(gone[i].id);
                for (const auto& [id, place, old] : inTrash) {
                    if (!kept.contains(id)) continue;
                    try {
                        fileSystem_->move(place, old);
                    } catch (...) {
                    }
                }
                if (!forgotten.empty()) tellGone(forgotten, going);
                throw;
            }
            for (auto& l : stored) {
                going.insert(l.id);
                forgotten.push_back(std::move(l));
            }
        }
        Turn turn(*this);
        tellGone(forgotten, going);
    }
    if (!refused.empty()) throw LanternStoreError::trashFailed(std::move(refused));
    return static_cast<std::int64_t>(gone.size());
}

} // namespace orvane
