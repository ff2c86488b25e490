/*
 * Stores one context row per lantern and reads rows back singly, in batches or by full-text
 * search. Reads by id share one row decoder, which drops a row it cannot fully decode, so such a
 * row looks the same as an absent one. The id listing skips that decoder, so it can name a lantern
 * for which no context comes back.
 */
#include "OrvaneCore/Database/SQLiteContextIndex.h"

#include "OrvaneCore/Database/IndexRows.h"

namespace orvane {
namespace {

// The conflict clause relies on lantern_id being unique. Updating in place preserves the rowid
// that ties the row to its full-text entry.
constexpr const char* upsertContextSQL =
    "INSERT INTO capture_context (lantern_id, window_title, url, document_path) VALUES (?, ?, ?, ?)\n"
    "ON CONFLICT(lantern_id) DO UPDATE SET window_title = excluded.window_title, url = excluded.url,\n"
    "    document_path = excluded.document_path";

// MATCH names the full-text table and not a column, so a word may be found in any column it
// indexes; ascending rank lists better matches first.
constexpr const char* searchContextSQL = "SELECT capture_context.lantern_id FROM capture_context\n"
                                  "JOIN capture_context_fts ON capture_context_fts.rowid = capture_context.rowid\n"
                                  "WHERE capture_context_fts MATCH ? ORDER BY rank";

std::optional<CaptureContext> contextFromRow(const Row& row) {
    auto id = indexrows::lanternID(row["lantern_id"]);
    auto title = indexrows::value<std::string>(row, "window_title");
    auto url = indexrows::value<std::string>(row, "url");
    auto path = indexrows::value<std::string>(row, "document_path");
    // An empty string passes this test, but NULL in any of the three text columns discards the
    // row.
    if (!id || !title || !url || !path) return std::nullopt;
    return CaptureContext(*id, *title, *url, *path);
}

} // namespace

SQLiteContextIndex::SQLiteContextIndex(const OrvaneDatabase& database) : writer_(database.writer()) {}

void SQLiteContextIndex::save(const CaptureContext& c) {
    writer_->write([&](Database& db) {
        db.execute(upsertContextSQL, {c.lanternID.rawValue, c.windowTitle, c.url, c.documentPath});
    });
}

std::optional<CaptureContext> SQLiteContextIndex::context(const LanternID& lanternID) {
    auto row = writer_->read([&](Database& db) {
        return db.fetchOne("SELECT * FROM capture_context WHERE lantern_id = ?", {lanternID.rawValue});
    });
    return row ? contextFromRow(*row) : std::nullopt;
}

std::unordered_map<LanternID, CaptureContext> SQLiteContextIndex::contexts(const std::vector<LanternID>& lanternIDs) {
    // Without this return the statement would be built with no placeholders between its
    // parentheses.
    if (lanternIDs.empty()) return {};
    // The text grows with the list, one placeholder per id, and must agree with the arguments
    // bound below: three ids need three of both.
    const std::string sql =
        "SELECT * FROM capture_context WHERE lantern_id IN (" + indexrows::placeholders(lanternIDs.size()) + ")";
    auto rows = writer_->read([&](Database& db) { return db.fetchAll(sql, indexrows::arguments(lanternIDs)); });
    std::unordered_map<LanternID, CaptureContext> out;
    // Entries are keyed by the id decoded from the row, so the order of rows does not matter and
    // an id repeated in the request still gives one entry.
    for (const Row& row : rows)
        if (auto c = contextFromRow(row)) out.insert_or_assign(c->lanternID, std::move(*c));
    return out;
}

std::unordered_set<LanternID> SQLiteContextIndex::allLanternIDs() {
    return writer_->read(
        [](Database& db) { return indexrows::lanternIDSet(db.fetchAll("SELECT lantern_id FROM capture_context")); });
}

std::vector<LanternID> SQLiteContextIndex::search(std::string_view text) {
    return indexrows::search(*writer_, searchContextSQL, text);
}

void SQLiteContextIndex::remove(const std::vector<LanternID>& lanternIDs) {
    // Returns before a write is opened when there is nothing to delete.
    if (lanternIDs.empty()) return;
    writer_->write([&](Database& db) {
        db.execute("DELETE FROM capture_context WHERE lantern_id IN (SELECT value FROM json_each(?))",
                   {indexrows::idArray(lanternIDs)});
    });
}

} // namespace orvane
