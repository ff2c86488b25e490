#include "OrvaneCore/Database/SQLiteLanternSearch.h"

#include "OrvaneCore/Database/FullTextQuery.h"
#include "OrvaneCore/Database/IndexRows.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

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

// The indexes a search reads, each over its content table; the titles' last, read only when asked.
constexpr const char* searchedTables[] = {"analysis", "lantern_note", "capture_context", "lantern_summary"};

// The rows the listed lanterns (?1, a JSON array of ids) have in a content table, found by id.
std::string listedRowsSQL(const std::string& table) {
    return "SELECT rowid, lantern_id FROM " + table + " WHERE lantern_id IN (SELECT value FROM json_each(?1))";
}

// The rowids a full-text index finds (?1 the expression) between two of its rowids (?2, ?3). The
// bounds are numbers bound to the statement: given as subqueries, SQLite evaluated them again for
// every entry walked.
std::string foundRowsSQL(const std::string& table) {
    const std::string fts = table + "_fts";
    return "SELECT rowid FROM " + fts + " WHERE " + fts + " MATCH ?1 AND rowid BETWEEN ?2 AND ?3";
}

} // namespace

SQLiteLanternSearch::SQLiteLanternSearch(const OrvaneDatabase& database) : writer_(database.writer()) {}

std::unordered_set<LanternID> SQLiteLanternSearch::lanternsMatching(std::string_view text, bool withTitles) {
    const auto query = fullTextQuery(text);
    if (!query) return {};
    const std::string sql = withTitles ? std::string(searchSQL) + titlesSQL : std::string(searchSQL);
    return writer_->read([&](Database& db) { return indexrows::lanternIDSet(db.fetchAll(sql, {*query})); });
}

std::unordered_set<LanternID> SQLiteLanternSearch::lanternsMatching(std::string_view text, bool withTitles,
                                                                    const std::vector<LanternID>& among) {
    return matchingAmong(text, among, withTitles ? std::size(searchedTables) : std::size(searchedTables) - 1);
}

std::unordered_set<LanternID> SQLiteLanternSearch::recognizedTextMatching(std::string_view text,
                                                                          const std::vector<LanternID>& among) {
    return matchingAmong(text, among, 1);
}

std::unordered_set<LanternID> SQLiteLanternSearch::matchingAmong(std::string_view text,
                                                                 const std::vector<LanternID>& among,
                                                                 std::size_t tables) {
    if (among.empty()) return {};
    const auto query = fullTextQuery(text);
    if (!query) return {};
    const DatabaseValue ids = indexrows::idArray(among);
    const std::unordered_set<LanternID> listed(among.begin(), among.end());
    return writer_->read([&](Database& db) {
        std::unordered_set<LanternID> found;
        // Each index is walked only between the lowest and the highest of the listed lanterns'
        // rows, and what it finds is kept when it is one of theirs: the newest captures of a strip,
        // whose rows are the last ones written, cost a few entries of a word found on every
        // capture of the year, and a basket spread over the year a walk of the index's entries
        // beside a lookup of its own rows. Joined in SQL, the index was walked once for every
        // listed row, or every entry it found was put in a temporary index before the listed
        // rows were looked up in it.
        for (std::size_t i = 0; i < tables && found.size() < listed.size(); ++i) {
            const std::string table = searchedTables[i];
            std::unordered_map<std::int64_t, LanternID> rows;
            std::int64_t lowest = std::numeric_limits<std::int64_t>::max(), highest = std::numeric_limits<std::int64_t>::min();
            db.forEach(listedRowsSQL(table), {ids}, [&](const Row& row) {
                const auto rowid = row.get<std::optional<std::int64_t>>(0);
                const auto id = indexrows::lanternID(row[1]);
                if (!rowid || !id || found.contains(*id)) return;
                rows.emplace(*rowid, *id);
                lowest = std::min(lowest, *rowid);
                highest = std::max(highest, *rowid);
            });
            if (rows.empty()) continue;
            db.forEach(foundRowsSQL(table), {*query, lowest, highest}, [&](const Row& row) {
                if (auto hit = rows.find(row.get<std::int64_t>(0)); hit != rows.end()) found.insert(hit->second);
            });
        }
        return found;
    });
}

} // namespace orvane
