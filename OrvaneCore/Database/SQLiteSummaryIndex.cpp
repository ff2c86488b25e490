/*
 * Stores summaries in one table and finds them through a full-text index joined on rowid. Rows
 * come back through summaryFromRow, which turns a row it cannot read into no value, so the single
 * lookup reports it as absent and the full listing leaves it out. allLanternIDs reads the id
 * column alone, so it can name a lantern whose summary all() drops.
 */
#include "OrvaneCore/Database/SQLiteSummaryIndex.h"

#include "OrvaneCore/Database/IndexRows.h"

namespace orvane {
namespace {

// The conflicting row is updated in place and keeps its rowid, which the search joins on. INSERT
// OR REPLACE would delete the row and could give it another rowid.
constexpr const char* upsertSummarySQL =
    "INSERT INTO lantern_summary (lantern_id, title, alt_text, generated_by) VALUES (?, ?, ?, ?)\n"
    "ON CONFLICT(lantern_id) DO UPDATE SET title = excluded.title, alt_text = excluded.alt_text,\n"
    "    generated_by = excluded.generated_by";

// FTS5's rank is smaller for a better match, so plain ascending order puts the best one first.
constexpr const char* searchSummarySQL = "SELECT lantern_summary.lantern_id FROM lantern_summary\n"
                                  "JOIN lantern_summary_fts ON lantern_summary_fts.rowid = lantern_summary.rowid\n"
                                  "WHERE lantern_summary_fts MATCH ? ORDER BY rank";

std::optional<LanternSummary> summaryFromRow(const Row& row) {
    auto id = indexrows::lanternID(row["lantern_id"]);
    auto origin = indexrows::value<std::string>(row, "generated_by");
    auto title = indexrows::value<std::string>(row, "title");
    auto altText = indexrows::value<std::string>(row, "alt_text");
    if (!id || !origin || !title || !altText) return std::nullopt;
    // A stored text that matches no known origin costs the whole summary, not just this field.
    auto kind = fromRaw<LanternSummary::Origin>(*origin);
    if (!kind) return std::nullopt;
    return LanternSummary{*id, std::move(*title), std::move(*altText), *kind};
}

} // namespace

SQLiteSummaryIndex::SQLiteSummaryIndex(const OrvaneDatabase& database) : writer_(database.writer()) {}

void SQLiteSummaryIndex::save(const LanternSummary& s) {
    writer_->write([&](Database& db) {
        db.execute(upsertSummarySQL, {s.lanternID.rawValue, s.title, s.altText, toRaw(s.origin)});
    });
}

std::optional<LanternSummary> SQLiteSummaryIndex::summary(const LanternID& lanternID) {
    auto row = writer_->read([&](Database& db) {
        return db.fetchOne("SELECT * FROM lantern_summary WHERE lantern_id = ?", {lanternID.rawValue});
    });
    return row ? summaryFromRow(*row) : std::nullopt;
}

std::unordered_map<LanternID, LanternSummary> SQLiteSummaryIndex::all() {
    auto rows = writer_->read([](Database& db) { return db.fetchAll("SELECT * FROM lantern_summary"); });
    std::unordered_map<LanternID, LanternSummary> out;
    for (const Row& row : rows)
        if (auto s = summaryFromRow(row)) out.insert_or_assign(s->lanternID, std::move(*s));
    return out;
}

std::unordered_set<LanternID> SQLiteSummaryIndex::allLanternIDs() {
    return writer_->read(
        [](Database& db) { return indexrows::lanternIDSet(db.fetchAll("SELECT lantern_id FROM lantern_summary")); });
}

std::vector<LanternID> SQLiteSummaryIndex::search(std::string_view text) {
    return indexrows::search(*writer_, searchSummarySQL, text);
}

void SQLiteSummaryIndex::remove(const std::vector<LanternID>& lanternIDs) {
    if (lanternIDs.empty()) return;
    writer_->write([&](Database& db) {
        // The ids are bound as one JSON array that json_each unpacks, so the statement keeps a
        // single parameter however many ids there are.
        db.execute("DELETE FROM lantern_summary WHERE lantern_id IN (SELECT value FROM json_each(?))",
                   {indexrows::idArray(lanternIDs)});
    });
}

} // namespace orvane
