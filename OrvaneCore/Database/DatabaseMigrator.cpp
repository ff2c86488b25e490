/*
 * Applies registered schema changes to a database in registration order and records each by
 * identifier in a bookkeeping table. Both public migrate overloads reduce their request to a count
 * of leading entries, and the private one walks that prefix, skipping what the table already
 * lists. Registration order is therefore the order of execution, and an identifier must stay the
 * same once a database has recorded it.
 */
#include "OrvaneCore/Database/DatabaseMigrator.h"

#include <algorithm>
#include <set>

namespace orvane {

DatabaseMigrator& DatabaseMigrator::registerMigration(std::string identifier, Migration migration) {
    for (const auto& [known, _] : migrations_)
        if (known == identifier)
            throw DatabaseError(DatabaseErrorKind::misuse, "the migration " + identifier + " is registered twice");
    migrations_.emplace_back(std::move(identifier), std::move(migration));
    return *this;
}

void DatabaseMigrator::migrate(DatabaseWriter& writer) const { migrate(writer, migrations_.size()); }

void DatabaseMigrator::migrate(DatabaseWriter& writer, std::string_view identifier) const {
    auto found = std::find_if(migrations_.begin(), migrations_.end(),
                              [&](const auto& m) { return m.first == identifier; });
    if (found == migrations_.end())
        throw DatabaseError(DatabaseErrorKind::misuse, "no migration " + std::string(identifier) + " is registered");
    // Turns a position into a count that includes the match: an identifier at index 2 gives 3, so
    // entries 0, 1 and 2 are considered.
    migrate(writer, static_cast<std::size_t>(found - migrations_.begin()) + 1);
}

static std::string createTableSQL() {
    return "CREATE TABLE IF NOT EXISTS " + std::string(DatabaseMigrator::tableName) +
           " (identifier TEXT NOT NULL PRIMARY KEY)";
}

std::vector<std::string> DatabaseMigrator::appliedIdentifiers(Database& db) {
    auto exists = db.fetchValue<int>("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                                     {std::string(tableName)});
    // A database that was never migrated has no table yet; answering with an empty list keeps this
    // a pure read, usable on a read-only connection.
    if (exists.value_or(0) == 0) return {};
    return db.fetchValues<std::string>("SELECT identifier FROM " + std::string(tableName) + " ORDER BY rowid");
}

void DatabaseMigrator::migrate(DatabaseWriter& writer, std::size_t count) const {
    // Each migration opens its own transaction below, and SQLite does not nest BEGIN, so the
    // connection must arrive outside one.
    writer.writeWithoutTransaction([&](Database& db) {
        db.execute(createTableSQL());
        auto applied = appliedIdentifiers(db);
        std::set<std::string> done(applied.begin(), applied.end());
        const std::string record = "INSERT INTO " + std::string(tableName) + " (identifier) VALUES (?)";
        for (std::size_t i = 0; i < count; ++i) {
            const auto& identifier = migrations_[i].first;
            const auto& migration = migrations_[i].second;
            if (done.count(identifier)) continue;
            db.inTransaction([&] {
                // Foreign keys are checked once the whole migration has run, so it may reshape tables freely.
                db.execute("PRAGMA defer_foreign_keys = ON");
                migration(db);
                db.execute(record, {identifier});
            });
        }
    });
}

} // namespace orvane
