#pragma once
#include "OrvaneCore/Database/DatabaseMigrator.h"
#include "OrvaneCore/Database/DatabaseWriter.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace orvane {

// The application's one database file, "orvane.sqlite", always fully migrated. Every repository is
// built from it and keeps its writer.
class OrvaneDatabase final {
public:
    // Opens (creating when absent) the file as a connection pool and migrates it. Throws
    // DatabaseError when the file cannot be opened or a migration fails.
    static OrvaneDatabase open(const std::filesystem::path& path);
    // The same, but while the file is busy (another connection holds it or recovers its log) it
    // tries again for as long as `again` answers true; `again` waits a moment before it answers.
    static OrvaneDatabase open(const std::filesystem::path& path, const std::function<bool()>& again);
    // A new, empty, fully migrated database in memory.
    static OrvaneDatabase inMemory();

    // Keeps the writer and brings its schema up to date.
    explicit OrvaneDatabase(std::shared_ptr<DatabaseWriter> writer);

    // The migrations "v1" to "v7", registered in order.
    static DatabaseMigrator migrator();
    static void migrate(DatabaseWriter& writer);

    const std::shared_ptr<DatabaseWriter>& writer() const { return writer_; }
    // At the end of the run: the file alone then holds every change (see DatabaseWriter::close).
    void close() const { writer_->close(); }

private:
    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
