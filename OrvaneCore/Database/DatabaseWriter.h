#pragma once
#include "OrvaneCore/Database/Database.h"
#include "OrvaneCore/Database/DatabaseConfiguration.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace orvane {

// The handle every repository keeps: a pool of connections on a file (DatabasePool) or one
// serialized connection in memory (DatabaseQueue). Shared by pointer; the file closes when the
// last holder lets go. Safe to use from any thread.
//
//   auto count = writer.read([](Database& db) { return db.fetchValue<int>("SELECT count(*) FROM t"); });
//   writer.write([&](Database& db) { db.execute("INSERT INTO t (a) VALUES (?)", {a}); });
class DatabaseWriter {
public:
    virtual ~DatabaseWriter() = default;

    // A read or write started from inside another one of the same writer on the same thread throws
    // DatabaseError (kind misuse) instead of waiting for itself: use the Database you were given.

    // Runs `fn` on a reader connection inside one read transaction, so it sees one committed state
    // throughout. Reads run concurrently with each other and with the write in progress.
    template <class F> auto read(F&& fn) { return run(&DatabaseWriter::runRead, std::forward<F>(fn)); }

    // Runs `fn` on the single writer connection inside one transaction: committed when it returns,
    // rolled back when it throws (the exception then goes on to the caller). Writes are serialized.
    template <class F> auto write(F&& fn) { return run(&DatabaseWriter::runWrite, std::forward<F>(fn)); }

    // Like write, but without the transaction: for work that manages its own (migrations, VACUUM).
    template <class F> auto writeWithoutTransaction(F&& fn) {
        return run(&DatabaseWriter::runWriteWithoutTransaction, std::forward<F>(fn));
    }

    const DatabaseConfiguration& configuration() const { return configuration_; }

    // Closes every connection once the reads and the write in progress are done; a file database
    // folds its write-ahead log into the file first, so the file alone holds everything. Every read
    // and write afterwards throws DatabaseError (kind misuse). Closing again does nothing.
    virtual void close() = 0;

protected:
    explicit DatabaseWriter(DatabaseConfiguration configuration) : configuration_(std::move(configuration)) {}

    using Body = std::function<void(Database&)>;
    virtual void runRead(const Body& body) = 0;
    virtual void runWrite(const Body& body) = 0;
    virtual void runWriteWithoutTransaction(const Body& body) = 0;
    [[noreturn]] void failClosed() const;

private:
    // Marks this writer as in use on the calling thread for its lifetime; throws when it already is.
    class NestingGuard {
    public:
        explicit NestingGuard(const DatabaseWriter* writer);
        ~NestingGuard();
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        const DatabaseWriter* writer_;
    };

    template <class F> auto run(void (DatabaseWriter::*runner)(const Body&), F&& fn) {
        NestingGuard guard(this);
        using Result = std::remove_cvref_t<std::invoke_result_t<F&, Database&>>;
        if constexpr (std::is_void_v<Result>) {
            (this->*runner)([&](Database& db) { fn(db); });
        } else {
            std::optional<Result> result;
            (this->*runner)([&](Database& db) { result.emplace(fn(db)); });
            return std::move(*result);
        }
    }

    DatabaseConfiguration configuration_;
};

} // namespace orvane
