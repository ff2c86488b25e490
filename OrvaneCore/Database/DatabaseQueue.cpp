/*
 * Serves an in-memory database through a single connection, with one mutex held for the whole of
 * each read, write or close. Reads borrow the writer's connection and make it read-only for their
 * duration, so they must restore it before the next caller gets the lock.
 */
#include "OrvaneCore/Database/DatabaseQueue.h"

namespace orvane {

std::shared_ptr<DatabaseQueue> DatabaseQueue::inMemory(DatabaseConfiguration configuration) {
    return std::shared_ptr<DatabaseQueue>(new DatabaseQueue(std::move(configuration)));
}

DatabaseQueue::DatabaseQueue(DatabaseConfiguration configuration) : DatabaseWriter(std::move(configuration)) {
    connection_ = Database::open(":memory:", Database::Role::writer, this->configuration());
}

DatabaseQueue::~DatabaseQueue() = default;

// Waits for a running body to finish. Dropping the connection discards the in-memory data; later
// calls find it null and end in failClosed.
void DatabaseQueue::close() {
    std::lock_guard lock(mutex_);
    connection_.reset();
}

void DatabaseQueue::runRead(const Body& body) {
    std::lock_guard lock(mutex_);
    if (!connection_) failClosed();
    Database& db = *connection_;
    // A read here shares the writer's connection; query_only keeps it a read, as on a pool's readers.
    db.execute("PRAGMA query_only = 1");
    try {
        db.execute("BEGIN DEFERRED TRANSACTION");
        body(db);
        db.execute("COMMIT TRANSACTION");
    } catch (...) {
        // BEGIN may have failed, or SQLite may already have rolled back by itself; a ROLLBACK
        // without an open transaction would raise another error and hide the first.
        if (db.isInsideTransaction()) db.executeScript("ROLLBACK TRANSACTION");
        db.execute("PRAGMA query_only = 0");
        throw;
    }
    db.execute("PRAGMA query_only = 0");
}

void DatabaseQueue::runWrite(const Body& body) {
    std::lock_guard lock(mutex_);
    if (!connection_) failClosed();
    connection_->inTransaction([&] { body(*connection_); });
}

void DatabaseQueue::runWriteWithoutTransaction(const Body& body) {
    std::lock_guard lock(mutex_);
    if (!connection_) failClosed();
    body(*connection_);
}

} // namespace orvane
