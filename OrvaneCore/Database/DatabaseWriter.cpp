/*
 * Refuses nested use of one writer on a thread: the guard held around each body lists its writer
 * in a per-thread vector, and a second guard for that writer throws.
 */
#include "OrvaneCore/Database/DatabaseWriter.h"

#include <algorithm>
#include <vector>

namespace orvane {

namespace {
thread_local std::vector<const DatabaseWriter*> writersInUse;
}

DatabaseWriter::NestingGuard::NestingGuard(const DatabaseWriter* writer) : writer_(writer) {
    // The throw comes before the push, so a refused guard leaves the outer guard's entry alone.
    if (std::find(writersInUse.begin(), writersInUse.end(), writer) != writersInUse.end())
        throw DatabaseError(DatabaseErrorKind::misuse,
                            "a read or write was started inside another one of the same database",
                            {}, 0, writer->configuration().label);
    writersInUse.push_back(writer);
}

DatabaseWriter::NestingGuard::~NestingGuard() {
    writersInUse.erase(std::find(writersInUse.begin(), writersInUse.end(), writer_));
}

void DatabaseWriter::failClosed() const {
    throw DatabaseError(DatabaseErrorKind::misuse, "the database is closed", {}, 0, configuration_.label);
}

} // namespace orvane
