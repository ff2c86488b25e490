#include "OrvaneCore/Database/DatabasePool.h"

#include "OrvaneCore/Database/WriterPatience.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace orvane {

namespace {

// Every read sees one committed state from its first statement to its end.
void inReadTransaction(Database& db, const std::function<void(Database&)>& body) {
    db.execute("BEGIN DEFERRED TRANSACTION");
    try {
        body(db);
    } catch (...) {
        if (db.isInsideTransaction()) db.executeScript("ROLLBACK TRANSACTION");
        throw;
    }
    db.execute("COMMIT TRANSACTION");
}

} // namespace

std::shared_ptr<DatabasePool> DatabasePool::open(const std::filesystem::path& path,
                                                 DatabaseConfiguration configuration) {
    return std::shared_ptr<DatabasePool>(new DatabasePool(path, std::move(configuration)));
}

DatabasePool::DatabasePool(std::filesystem::path path, DatabaseConfiguration configuration)
    : DatabaseWriter(std::move(configuration)), path_(std::move(path)) {
    writer_ = Database::open(path_.string(), Database::Role::writer, this->configuration());
    writer_->waiting_ = &writerWaits_;
    // journal_mode answers the mode it ended in; a file that cannot use WAL must not pass as one.
    auto mode = writer_->fetchValue<std::string>("PRAGMA journal_mode = WAL");
    if (mode != "wal")
        throw DatabaseError(DatabaseErrorKind::sqlite, "the file cannot use write-ahead logging (" + path_.string() + ")",
                            "PRAGMA journal_mode = WAL", 0, this->configuration().label);
    writer_->execute("PRAGMA synchronous = NORMAL");
}

DatabasePool::~DatabasePool() { close(); }

void DatabasePool::close() {
    std::lock_guard writing(writerMutex_);
    {
        std::unique_lock lock(readersMutex_);
        closed_ = true;
        openReaders_ -= static_cast<int>(idleReaders_.size());
        idleReaders_.clear();
        // Readers in use close as they come back.
        readerReturned_.wait(lock, [&] { return openReaders_ == 0; });
    }
    if (!writer_) return;
    // Readers close before the writer, so the last connection to close removes the log files; the
    // checkpoint first leaves the log empty even where another process keeps the file open.
    try {
        writer_->execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const DatabaseError&) {
        // Closing still folds in what it can.
    }
    writer_.reset();
}

std::unique_ptr<Database> DatabasePool::takeReader() {
    std::unique_lock lock(readersMutex_);
    int limit = std::max(1, configuration().maximumReaderCount);
    readerReturned_.wait(lock, [&] { return closed_ || !idleReaders_.empty() || openReaders_ < limit; });
    if (closed_) failClosed();
    if (!idleReaders_.empty()) {
        auto reader = std::move(idleReaders_.back());
        idleReaders_.pop_back();
        return reader;
    }
    ++openReaders_;
    lock.unlock();
    try {
        return Database::open(path_.string(), Database::Role::reader, configuration());
    } catch (...) {
        lock.lock();
        --openReaders_;
        readerReturned_.notify_one();
        throw;
    }
}

void DatabasePool::giveBack(std::unique_ptr<Database> reader) {
    {
        std::lock_guard lock(readersMutex_);
        if (reader && !closed_) idleReaders_.push_back(std::move(reader));
        else --openReaders_;
        reader.reset();
    }
    readerReturned_.notify_all();
}

void DatabasePool::runRead(const Body& body) {
    auto reader = takeReader();
    try {
        inReadTransaction(*reader, body);
    } catch (...) {
        // A reader left inside a transaction would pin an old state forever; drop it instead.
        if (reader->isInsideTransaction()) reader.reset();
        giveBack(std::move(reader));
        throw;
    }
    giveBack(std::move(reader));
}

namespace {

// A write that waited for another process and then went through no longer waits.
struct Waited {
    std::atomic<bool>& waits;
    ~Waited() { waits = false; }
};

} // namespace

std::unique_lock<std::mutex> DatabasePool::lockWriter() {
    std::unique_lock lock(writerMutex_, std::defer_lock);
    if (WriterPatience::waits()) {
        lock.lock();
        return lock;
    }
    while (!lock.try_lock()) {
        if (writerWaits_)
            throw DatabaseError(DatabaseErrorKind::sqlite, "database is locked", {}, SQLITE_BUSY, configuration().label);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return lock;
}

void DatabasePool::runWrite(const Body& body) {
    const auto lock = lockWriter();
    const Waited waited{writerWaits_};
    if (!writer_) failClosed();
    writer_->inTransaction([&] { body(*writer_); });
}

void DatabasePool::runWriteWithoutTransaction(const Body& body) {
    const auto lock = lockWriter();
    const Waited waited{writerWaits_};
    if (!writer_) failClosed();
    body(*writer_);
}

} // namespace orvane
