#pragma once
#include "OrvaneCore/Database/Database.h"
#include "OrvaneCore/Database/DatabaseWriter.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// Brings a schema up to date. Migrations are registered in order under unique identifiers; each
// pending one runs with the recording of its identifier in one transaction, and the first failure
// rolls back that migration only and is thrown. A recorded migration never runs again, even when
// its definition has changed since.
class DatabaseMigrator {
public:
    // The bookkeeping table: one row per applied migration, column `identifier`.
    static constexpr std::string_view tableName = "database_migration";

    using Migration = std::function<void(Database&)>;

    // Throws DatabaseError (kind misuse) when the identifier is already registered.
    DatabaseMigrator& registerMigration(std::string identifier, Migration migration);

    // Applies every pending migration.
    void migrate(DatabaseWriter& writer) const;
    // Applies the pending migrations up to and including `identifier`, which must be registered.
    void migrate(DatabaseWriter& writer, std::string_view identifier) const;

    // The identifiers recorded in the database, in the order they were applied.
    static std::vector<std::string> appliedIdentifiers(Database& db);

    const std::vector<std::pair<std::string, Migration>>& migrations() const { return migrations_; }

private:
    void migrate(DatabaseWriter& writer, std::size_t count) const;

    std::vector<std::pair<std::string, Migration>> migrations_;
};

} // namespace orvane
