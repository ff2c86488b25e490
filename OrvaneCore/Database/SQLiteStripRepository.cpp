/*
 * Translates strips to and from rows of one table. Each call hands a lambda to the database's
 * writer, and all() builds Strip values only after its read has returned. The app rules travel as
 * JSON text in a single column, written by save and parsed back by stripFromRow.
 */
#include "OrvaneCore/Database/SQLiteStripRepository.h"

#include "OrvaneCore/Database/DatabaseError.h"
#include "OrvaneCore/Support/Json.h"

namespace orvane {

namespace {

Strip stripFromRow(const Row& row) {
    Strip s;
    s.id = StripID(row.get<std::string>("id"));
    s.name = row.get<std::string>("name");
    s.position = row.get<std::int64_t>("position");
    s.shareID = row.get<std::optional<std::string>>("share_id");
    // Read as optional because null is accepted here; like text that json::readStrings rejects, it
    // gives an empty list.
    auto rules = row.get<std::optional<std::string>>("app_rules");
    s.appRules = rules ? json::readStrings(*rules).value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    return s;
}

} // namespace

std::vector<Strip> SQLiteStripRepository::all() const {
    auto rows = database_.writer()->read([](Database& db) { return db.fetchAll("SELECT * FROM strip ORDER BY position"); });
    std::vector<Strip> strips;
    strips.reserve(rows.size());
    for (const Row& row : rows) {
        try {
            strips.push_back(stripFromRow(row));
        } catch (const DatabaseError& error) {
            // A value of the wrong kind in a column: the row makes no strip, and the others still load.
            if (error.kind() != DatabaseErrorKind::decoding) throw;
        }
    }
    return strips;
}

void SQLiteStripRepository::save(const Strip& strip) {
    const std::string rules = json::writeStrings(strip.appRules);
    database_.writer()->write([&](Database& db) {
        // REPLACE deletes the old row and inserts a new one, so a column missing from this list
        // would fall back to its default on each save.
        db.execute("INSERT OR REPLACE INTO strip (id, name, position, app_rules, share_id) VALUES (?, ?, ?, ?, ?)",
                   {strip.id.rawValue, strip.name, strip.position, rules, strip.shareID});
    });
}

void SQLiteStripRepository::remove(const StripID& id) {
    database_.writer()->write([&](Database& db) { db.execute("DELETE FROM strip WHERE id = ?", {id.rawValue}); });
}

} // namespace orvane
