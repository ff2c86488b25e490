#include "OrvaneCore/Database/SQLiteLanternSearch.h"

#include "OrvaneCore/Database/FullTextQuery.h"
#include "OrvaneCore/Database/IndexRows.h"

namespace orvane {

namespace {

// The analysis rows are large (every recognised line and its box): their ids come from the index
// of rowids and ids instead, which the planner would not pick for a rowid on its own.
constexpr const char* searchSQL =
    "SELECT lantern_id FROM analysis INDEXED BY analysis_on_rowid_lantern_id\n"
    " WHERE rowid IN (SELECT rowid FROM analysis_fts WHERE analysis_fts MATCH ?1)\n"
    "UNION ALL SELECT lantern_id FROM lantern_note\n"
    " WHERE rowid IN (SELECT rowid FROM lantern_note_fts WHERE lantern_note_fts MATCH ?1)\n"
    "UNION ALL SELECT lantern_id FROM capture_context\n"
    " WHERE rowid IN (SELECT rowid FROM capture_context_fts WHERE capture_context_fts MATCH ?1)";

constexpr const char* titlesSQL =
    "\nUNION ALL SELECT lantern_id FROM lantern_summary\n"
    " WHERE rowid IN (SELECT rowid FROM lantern_summary_fts WHERE lantern_summary_fts MATCH ?1)";

} // namespace

SQLiteLanternSearch::SQLiteLanternSearch(const OrvaneDatabase& database) : writer_(database.writer()) {}

std::unordered_set<LanternID> SQLiteLanternSearch::lanternsMatching(std::string_view text, bool withTitles) {
    const auto query = fullTextQuery(text);
    if (!query) return {};
    const std::string sql = withTitles ? std::string(searchSQL) + titlesSQL : std::string(searchSQL);
    return writer_->read([&](Database& db) { return indexrows::lanternIDSet(db.fetchAll(sql, {*query})); });
}

} // namespace orvane
