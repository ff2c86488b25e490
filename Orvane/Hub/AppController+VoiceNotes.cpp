#include "Orvane/Hub/AppController.h"

#include "OrvaneCore/Database/SQLiteContextIndex.h"
#include "OrvaneCore/Database/SQLiteNoteIndex.h"

#include <exception>
#include <filesystem>

namespace orvane {

std::unordered_map<LanternID, std::string> AppController::voiceNotes(const std::vector<LanternID>& ids) const {
    std::unordered_map<LanternID, std::string> texts;
    if (ids.empty() || !services_.notes) return texts;
    try {
        for (auto& [id, note] : services_.notes->notes(ids))
            if (!note.text.empty()) texts.emplace(id, std::move(note.text));
    } catch (const std::exception&) {
        texts.clear();
    }
    return texts;
}

void AppController::pruneVoiceNotes(const std::unordered_set<LanternID>& live) {
    if (live.empty()) return;
    auto notes = services_.notes;
    auto contexts = services_.contexts;
    const std::filesystem::path folder = services_.directories.notes();
    // Background work below everything the user waits for.
    pools_->start(WorkPools::Kind::housekeeping, [notes, contexts, folder, live] {
        if (notes) {
            std::vector<LanternID> orphans;
            try {
                for (const LanternID& id : notes->allLanternIDs())
                    if (!live.contains(id)) orphans.push_back(id);
            } catch (const std::exception&) {
            }
            std::vector<std::string> recordings;
            try {
                if (!orphans.empty()) recordings = notes->remove(orphans);
            } catch (const std::exception&) {
            }
            // The index hands back bare recording names only, so no removal leaves the folder.
            for (const auto& name : recordings) {
                std::error_code ignored;
                std::filesystem::remove(folder / name, ignored);
            }
        }
        if (contexts) {
            try {
                std::vector<LanternID> gone;
                for (const LanternID& id : contexts->allLanternIDs())
                    if (!live.contains(id)) gone.push_back(id);
                if (!gone.empty()) contexts->remove(gone);
            } catch (const std::exception&) {
            }
        }
    });
}

} // namespace orvane
