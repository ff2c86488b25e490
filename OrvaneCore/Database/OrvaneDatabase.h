#pragma once
#include "OrvaneCore/Database/DatabaseMigrator.h"
#include "OrvaneCore/Database/DatabaseWriter.h"

#include <filesystem>
#include <memory>

namespace orvane {

// The application's one database file, "orvane.sqlite", always fully migrated. Every repository is
// built from it and keeps its writer.
class OrvaneDatabase final {
public:
    // Opens (creating when absent) the file as a connection pool and migrates it. Throws
    // DatabaseError when the file cannot be opened or a migration fails.
    static OrvaneDatabase open(const std::filesystem::path& path);
    // A new, empty, fully migrated database in memory.
    static OrvaneDatabase inMemory();

    // Keeps the writer and brings its schema up to date.
    explicit OrvaneDatabase(std::shared_ptr<DatabaseWriter> writer);

    // The migrations "v1" to "v7", registered in order.
    static DatabaseMigrator migrator();
    static void migrate(DatabaseWriter& writer);

    const std::shared_ptr<DatabaseWriter>& writer() const { return writer_; }

private:
    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
