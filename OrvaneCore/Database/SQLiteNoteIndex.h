#pragma once
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Model/LanternNote.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

// Keeps one voice note per lantern in `lantern_note`, its transcript searchable through
// `lantern_note_fts`. It never touches the recordings themselves.
class SQLiteNoteIndex final {
public:
    explicit SQLiteNoteIndex(const OrvaneDatabase& database);

    // Inserts, or replaces the lantern's note (text, file, duration and creation time).
    void save(const LanternNote& note);
    // Sets the transcript only of the note made at `createdAt`, so a late transcript of a replaced
    // recording changes nothing.
    void updateText(const std::string& text, const LanternID& lanternID, Date createdAt);
    std::optional<LanternNote> note(const LanternID& lanternID);
    std::unordered_map<LanternID, LanternNote> notes(const std::vector<LanternID>& lanternIDs);
    std::unordered_set<LanternID> allLanternIDs();
    std::vector<LanternID> search(std::string_view text);
    // Deletes the notes and hands back the recordings' file names for the caller to remove: only
    // bare "<UUID>.m4a" names, so a stored name can never point the removal outside the Notes folder.
    std::vector<std::string> remove(const std::vector<LanternID>& lanternIDs);

    // Whether `name` is a bare recording name: a UUID's text and ".m4a", no folder.
    static bool isRecordingName(std::string_view name);

private:
    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
