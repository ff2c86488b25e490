#include "OrvaneCore/Database/SQLiteLanternSearch.h"

#include "OrvaneCore/Database/FullTextQuery.h"
#include "OrvaneCore/Database/IndexRows.h"

#include <string>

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

// The rowids the listed lanterns (?1, a JSON array of ids) have in each content table, lowest and
// highest, one row for each of the first `tables` in the order above; NULLs where none of them has
// a row.
std::string boundsSQL(std::size_t tables) {
    std::string sql;
    for (std::size_t i = 0; i < tables; ++i) {
        const char* table = searchedTables[i];
        if (!sql.empty()) sql += "\nUNION ALL ";
        sql += std::string("SELECT min(rowid), max(rowid) FROM ") + table +
               " WHERE lantern_id IN (SELECT value FROM json_each(?1))";
    }
    return sql;
}

// One index asked for the listed lanterns only (?1 the expression, ?2 their ids): their rows are
// found by id, and the full-text index is walked only between the bounds given, so the newest
// captures of a strip, whose rows are the last ones written, cost a few entries of a word found on
// every capture of the year. The bounds are numbers bound to the statement: given as subqueries,
// SQLite evaluated them again for every entry walked. The "+" keeps the full-text rowids out of the
// id index's lookup: given both lists there, SQLite looked up every id with every rowid.
std::string amongSQL(const std::string& table, int lowest) {
    const std::string fts = table + "_fts";
    return "SELECT lantern_id FROM " + table + " WHERE lantern_id IN (SELECT value FROM json_each(?2))\n" +
           " AND +rowid IN (SELECT rowid FROM " + fts + " WHERE " + fts + " MATCH ?1 AND rowid BETWEEN ?" +
           std::to_string(lowest) + " AND ?" + std::to_string(lowest + 1) + ")";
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
    static const std::string bounds[] = {boundsSQL(1), boundsSQL(2), boundsSQL(3), boundsSQL(4)};
    const DatabaseValue ids = indexrows::idArray(among);
    return writer_->read([&](Database& db) {
        const auto spans = db.fetchAll(bounds[tables - 1], {ids});
        // One statement over the indexes the lanterns have rows in; its text is one of a few, each
        // prepared once.
        std::string sql;
        StatementArguments arguments{*query, ids};
        for (std::size_t i = 0; i < tables && i < spans.size(); ++i) {
            const auto lowest = spans[i].get<std::optional<std::int64_t>>(0);
            const auto highest = spans[i].get<std::optional<std::int64_t>>(1);
            if (!lowest || !highest) continue;
            if (!sql.empty()) sql += "\nUNION ALL ";
            sql += amongSQL(searchedTables[i], static_cast<int>(arguments.size()) + 1);
            arguments.emplace_back(*lowest);
            arguments.emplace_back(*highest);
        }
        if (sql.empty()) return std::unordered_set<LanternID>{};
        return indexrows::lanternIDSet(db.fetchAll(sql, arguments));
    });
}

} // namespace orvane
