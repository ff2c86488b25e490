#pragma once
#include <atomic>
#include "OrvaneCore/Database/DatabaseValue.h"
#include "OrvaneCore/Database/Row.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace orvane {

struct DatabaseConfiguration;

// One SQLite connection, as handed to the closures of DatabaseWriter::read and ::write. It is used
// by one thread at a time and must not escape the closure it was given to.
//
// Statements take positional "?" arguments; their count must match the statement's. Prepared
// statements are cached per connection, so running the same SQL text again is cheap.
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one statement; rows it returns are ignored.
    void execute(std::string_view sql, const StatementArguments& arguments = {});
    // Runs several ";"-separated statements that take no arguments (schema changes, pragmas).
    void executeScript(std::string_view sql);

    std::vector<Row> fetchAll(std::string_view sql, const StatementArguments& arguments = {});
    // Hands each row to `onRow` as it is stepped, none kept: for long reads that make something else
    // of every row. The row is only valid during the call.
    void forEach(std::string_view sql, const StatementArguments& arguments, const std::function<void(const Row&)>& onRow);
    // The first row, or none.
    std::optional<Row> fetchOne(std::string_view sql, const StatementArguments& arguments = {});
    // The first column of every row, decoded as T (use std::optional<T> where NULL may come).
    template <class T> std::vector<T> fetchValues(std::string_view sql, const StatementArguments& arguments = {}) {
        std::vector<T> values;
        for (const Row& row : fetchAll(sql, arguments)) values.push_back(row.get<T>(0));
        return values;
    }
    // The first column of the first row; none when there is no row or the value is NULL.
    template <class T> std::optional<T> fetchValue(std::string_view sql, const StatementArguments& arguments = {}) {
        auto row = fetchOne(sql, arguments);
        if (!row) return std::nullopt;
        return row->get<std::optional<T>>(0);
    }

    std::int64_t lastInsertedRowID() const;
    // Rows changed by the most recent INSERT, UPDATE or DELETE.
    int changesCount() const;
    bool isInsideTransaction() const;

    // Runs `body` in its own immediate transaction: committed when it returns, rolled back when it
    // throws. Only for code given a connection outside a transaction (writeWithoutTransaction).
    void inTransaction(const std::function<void()>& body);

private:
    friend class DatabasePool;
    friend class DatabaseQueue;
    friend class FullTextQueryChecker;

    enum class Role { writer, reader };
    static std::unique_ptr<Database> open(const std::string& filename, Role role,
                                          const DatabaseConfiguration& configuration);
    Database(sqlite3* handle, std::string label);

    sqlite3_stmt* prepared(std::string_view sql);
    // Binds, steps and resets; `onRow` sees each row and answers whether to go on (it may be empty).
    void run(std::string_view sql, const StatementArguments& arguments,
             const std::function<bool(sqlite3_stmt*)>& onRow);
    std::vector<Row> fetch(std::string_view sql, const StatementArguments& arguments, std::size_t limit);
    [[noreturn]] void fail(std::string_view sql) const;
    // SQLite's busy handler for the writer: waits, as its busy timeout would, only on a thread whose
    // writes may wait (WriterPatience), and says meanwhile that it waits.
    static int onBusy(void* database, int count);

    sqlite3* handle_;
    int busyTimeoutMilliseconds_ = 0;
    // Set while the writer waits for another process's hold, when its owner asked to know.
    std::atomic<bool>* waiting_ = nullptr;
    std::string label_;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

} // namespace orvane
