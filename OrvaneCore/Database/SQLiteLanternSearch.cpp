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

// The rows the listed lanterns (?1, a JSON array of ids) have in the first `tables` content tables,
// each with its table's place in the order above, found by id. The ids are read once and each
// table looked up by them: with `lantern_id IN (SELECT ...)` for every table, SQLite put the ten
// thousand ids of a basket into a temporary index once for each.
std::string listedRowsSQL(std::size_t tables) {
    std::string sql = "WITH listed(id) AS MATERIALIZED (SELECT value FROM json_each(?1))";
    for (std::size_t i = 0; i < tables; ++i) {
        const std::string table = searchedTables[i];
        sql += std::string(i == 0 ? "\n" : "\nUNION ALL ") + "SELECT " + std::to_string(i) + ", " + table + ".rowid, " +
               table + ".lantern_id FROM listed CROSS JOIN " + table + " ON " + table + ".lantern_id = listed.id";
    }
    return sql;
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
        static const std::string listedRows[] = {listedRowsSQL(1), listedRowsSQL(2), listedRowsSQL(3), listedRowsSQL(4)};
        struct Rows {
            std::unordered_map<std::int64_t, LanternID> ids;
            std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
            std::int64_t highest = std::numeric_limits<std::int64_t>::min();
        };
        std::vector<Rows> rows(tables);
        db.forEach(listedRows[tables - 1], {ids}, [&](const Row& row) {
            const auto table = row.get<std::optional<std::int64_t>>(0);
            const auto rowid = row.get<std::optional<std::int64_t>>(1);
            const auto id = indexrows::lanternID(row[2]);
            if (!table || *table < 0 || static_cast<std::size_t>(*table) >= tables || !rowid || !id) return;
            Rows& those = rows[static_cast<std::size_t>(*table)];
            those.ids.emplace(*rowid, *id);
            those.lowest = std::min(those.lowest, *rowid);
            those.highest = std::max(those.highest, *rowid);
        });
        for (std::size_t i = 0; i < tables && found.size() < listed.size(); ++i) {
            if (rows[i].ids.empty()) continue;
            db.forEach(foundRowsSQL(searchedTables[i]), {*query, rows[i].lowest, rows[i].highest}, [&](const Row& row) {
                if (auto hit = rows[i].ids.find(row.get<std::int64_t>(0)); hit != rows[i].ids.end()) found.insert(hit->second);
            });
        }
        return found;
    });
}

} // namespace orvane
