#include "Orvane/Hub/AppController.h"

#include "OrvaneCore/Database/SQLiteNoteIndex.h"

#include <exception>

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

} // namespace orvane
