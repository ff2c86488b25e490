/*
 * Turns voice notes into rows of `lantern_note` and back through the database's shared writer.
 * Whole-note reads pass through noteFromRow, which drops a row lacking a field. Search goes from
 * the full-text table to the note by rowid, and no statement here writes that full-text table.
 * Removal deletes rows and reports file names, with isRecordingName deciding which names may be
 * reported.
 */
#include "OrvaneCore/Database/SQLiteNoteIndex.h"

#include "OrvaneCore/Database/IndexRows.h"

namespace orvane {
namespace {

// Updating in place keeps the row's rowid, by which searchNoteSQL joins the full-text table; a
// delete and fresh insert could give the note another one.
constexpr const char* upsertNoteSQL =
    "INSERT INTO lantern_note (lantern_id, text, audio_file, duration, created_at) VALUES (?, ?, ?, ?, ?)\n"
    "ON CONFLICT(lantern_id) DO UPDATE SET text = excluded.text, audio_file = excluded.audio_file,\n"
    "    duration = excluded.duration, created_at = excluded.created_at";

// FTS5 gives a better match a lower rank, so ascending order puts the best first.
constexpr const char* searchNoteSQL = "SELECT lantern_note.lantern_id FROM lantern_note\n"
                                  "JOIN lantern_note_fts ON lantern_note_fts.rowid = lantern_note.rowid\n"
                                  "WHERE lantern_note_fts MATCH ? ORDER BY rank";

std::optional<LanternNote> noteFromRow(const Row& row) {
    auto id = indexrows::lanternID(row["lantern_id"]);
    auto text = indexrows::value<std::string>(row, "text");
    auto audioFile = indexrows::value<std::string>(row, "audio_file");
    auto duration = indexrows::value<double>(row, "duration");
    auto createdAt = indexrows::value<Date>(row, "created_at");
    if (!id || !text || !audioFile || !duration || !createdAt) return std::nullopt;
    return LanternNote{*id, std::move(*text), std::move(*audioFile), *duration, *createdAt};
}

} // namespace

SQLiteNoteIndex::SQLiteNoteIndex(const OrvaneDatabase& database) : writer_(database.writer()) {}

bool SQLiteNoteIndex::isRecordingName(std::string_view name) {
    // UUID text of 36 characters and a suffix of 4 make exactly 40, so a recording name with "../"
    // in front (43) fails on length alone.
    constexpr std::string_view suffix = ".m4a";
    return name.size() == 36 + suffix.size() && name.ends_with(suffix) && Uuid::parse(name.substr(0, 36));
}

void SQLiteNoteIndex::save(const LanternNote& n) {
    writer_->write([&](Database& db) {
        db.execute(upsertNoteSQL, {n.lanternID.rawValue, n.text, n.audioFile, n.duration, n.createdAt});
    });
}

void SQLiteNoteIndex::updateText(const std::string& text, const LanternID& lanternID, Date createdAt) {
    writer_->write([&](Database& db) {
        // Matching no row is not an error, so a late transcript does not bring back a removed
        // note. `createdAt` must equal the date the note was saved with.
        db.execute("UPDATE lantern_note SET text = ? WHERE lantern_id = ? AND created_at = ?",
                   {text, lanternID.rawValue, createdAt});
    });
}

std::optional<LanternNote> SQLiteNoteIndex::note(const LanternID& lanternID) {
    auto row = writer_->read([&](Database& db) {
        return db.fetchOne("SELECT * FROM lantern_note WHERE lantern_id = ?", {lanternID.rawValue});
    });
    return row ? noteFromRow(*row) : std::nullopt;
}

std::unordered_map<LanternID, LanternNote> SQLiteNoteIndex::notes(const std::vector<LanternID>& lanternIDs) {
    if (lanternIDs.empty()) return {};
    const std::string sql =
        "SELECT * FROM lantern_note WHERE lantern_id IN (" + indexrows::placeholders(lanternIDs.size()) + ")";
    auto rows = writer_->read([&](Database& db) { return db.fetchAll(sql, indexrows::arguments(lanternIDs)); });
    std::unordered_map<LanternID, LanternNote> out;
    for (const Row& row : rows)
        if (auto n = noteFromRow(row)) out.insert_or_assign(n->lanternID, std::move(*n));
    return out;
}

std::unordered_set<LanternID> SQLiteNoteIndex::allLanternIDs() {
    // Reads the id column alone, so a lantern whose note noteFromRow would drop is still listed.
    return writer_->read(
        [](Database& db) { return indexrows::lanternIDSet(db.fetchAll("SELECT lantern_id FROM lantern_note")); });
}

std::vector<LanternID> SQLiteNoteIndex::search(std::string_view text) {
    return indexrows::search(*writer_, searchNoteSQL, text);
}

std::vector<std::string> SQLiteNoteIndex::remove(const std::vector<LanternID>& lanternIDs) {
    if (lanternIDs.empty()) return {};
    const DatabaseValue ids = indexrows::idArray(lanternIDs);
    return writer_->write([&](Database& db) {
        std::unordered_map<LanternID, std::string> stored;
        // The names must be read before the DELETE, as the rows are what holds them. A row whose
        // name is refused is still deleted.
        for (const Row& row : db.fetchAll("SELECT lantern_id, audio_file FROM lantern_note WHERE lantern_id IN "
                                          "(SELECT value FROM json_each(?))", {ids})) {
            const auto id = indexrows::lanternID(row["lantern_id"]);
            const auto file = indexrows::value<std::string>(row, "audio_file");
            if (id && file && isRecordingName(*file)) stored.emplace(*id, *file);
        }
        db.execute("DELETE FROM lantern_note WHERE lantern_id IN (SELECT value FROM json_each(?))", {ids});
        // In the order asked, each once.
        std::vector<std::string> files;
        // extract takes the entry out of the map: asked for [A, B, A], the second A finds nothing
        // and A's file is given once.
        for (const auto& id : lanternIDs)
            if (const auto file = stored.extract(id)) files.push_back(std::move(file.mapped()));
        return files;
    });
}

} // namespace orvane
