/*
 * Wraps one SQLite connection with cached statements, typed values and transactions. Queries go
 * through run, which takes the statement from prepared, binds the arguments, steps it and hands
 * each row to a callback; the fetch methods and forEach differ in what that callback does and when
 * it stops. SQLite failures become a DatabaseError that carries the connection's label. The
 * connection is opened without SQLite's own mutex, so two threads must not use it at once.
 */
#include "OrvaneCore/Database/Database.h"

#include "OrvaneCore/Database/DatabaseConfiguration.h"

#include "OrvaneCore/Database/WriterPatience.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace orvane {

Database::Database(sqlite3* handle, std::string label) : handle_(handle), label_(std::move(label)) {}

Database::~Database() {
    // Statements go first: while one is left, sqlite3_close_v2 puts off the actual closing.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close_v2(handle_);
}

std::unique_ptr<Database> Database::open(const std::string& filename, Role role,
                                         const DatabaseConfiguration& configuration) {
    // Without SQLITE_OPEN_URI the name is taken literally, so a path is never read as a URI.
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    flags |= role == Role::reader ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(filename.c_str(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the message and has to be
        // closed. It is null when memory ran out.
        std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close_v2(handle);
        throw DatabaseError(DatabaseErrorKind::sqlite, message + " (" + filename + ")", {}, rc, configuration.label);
    }
    // Owned from here on, so a throw from the statements below closes the handle. The object's
    // address also stays fixed, which the busy handler's context relies on.
    std::unique_ptr<Database> db(new Database(handle, configuration.label));
    if (role == Role::writer && configuration.writerBusyTimeoutMilliseconds > 0) {
        db->busyTimeoutMilliseconds_ = configuration.writerBusyTimeoutMilliseconds;
        // Installed before the first read, so that opening waits for a lock too. A reader gets no
        // handler here.
        sqlite3_busy_handler(handle, &Database::onBusy, db.get());
    }
    // Reading the schema here makes a file that is not a database fail at open, not at first use.
    db->execute("SELECT count(*) FROM sqlite_master");
    // Set either way because SQLite's default depends on how it was built.
    db->execute(configuration.foreignKeysEnabled ? "PRAGMA foreign_keys = ON" : "PRAGMA foreign_keys = OFF");
    return db;
}

// SQLite calls this when it meets a lock, with the number of earlier calls for the same wait; 0
// gives up and 1 tries again. No start time is kept: the time waited is the sum of the steps
// already taken.
int Database::onBusy(void* context, int count) {
    auto& db = *static_cast<Database*>(context);
    const auto done = [&] {
        if (db.waiting_) *db.waiting_ = false;
        return 0;
    };
    // A thread that never waits out a hold still rides out another process's reader opening or
    // closing the file: refused over that, a pin pressed while a script read the database failed.
    const int patience = WriterPatience::waits()
                             ? db.busyTimeoutMilliseconds_
                             : std::min(db.busyTimeoutMilliseconds_, WriterPatience::impatientMilliseconds);
    // SQLite's own busy timeout waits in these steps, then 100 ms at a time.
    static constexpr int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int stepCount = sizeof steps / sizeof steps[0];
    int waited = 0;
    for (int i = 0; i < count; ++i) waited += i < stepCount ? steps[i] : 100;
    if (waited >= patience) return done();
    // The last sleep is cut to what is left. With a patience of 200, the eleventh call has waited
    // 178 and sleeps 22 instead of 50; the next call counts 228 and gives up.
    const int next = std::min(count < stepCount ? steps[count] : 100, patience - waited);
    if (db.waiting_) *db.waiting_ = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(next));
    return 1;
}

// Reads the error from the connection, so it has to run before another SQLite call replaces it.
void Database::fail(std::string_view sql) const {
    throw DatabaseError(DatabaseErrorKind::sqlite, sqlite3_errmsg(handle_), std::string(sql),
                        sqlite3_extended_errcode(handle_), label_);
}

// The cache owns the statement, so callers must not finalize it. The same text gives the same
// statement, so a row callback must not run the SQL it is being called for.
sqlite3_stmt* Database::prepared(std::string_view sql) {
    if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(handle_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           &tail) != SQLITE_OK)
        fail(sql);
    // Empty text or a lone comment compiles without an error but gives no statement.
    if (!statement) throw DatabaseError(DatabaseErrorKind::misuse, "no statement", std::string(sql), 0, label_);
    // The tail points into the text just past the first statement. `SELECT 1; ` leaves only a
    // blank and passes; `SELECT 1; SELECT 2` throws, since the second part would not be run.
    std::string_view rest(tail, sql.data() + sql.size() - tail);
    if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        sqlite3_finalize(statement);
        throw DatabaseError(DatabaseErrorKind::misuse, "several statements need executeScript", std::string(sql), 0,
                            label_);
    }
    statements_.emplace(std::string(sql), statement);
    return statement;
}

namespace {

// Resets the statement and drops its bindings however the run ends, so the cache never holds a
// statement mid-way or pointing at argument memory that is gone.
struct StatementReset {
    sqlite3_stmt* statement;
    ~StatementReset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

int bind(sqlite3_stmt* statement, int index, const DatabaseValue& value) {
    struct Binder {
        sqlite3_stmt* s;
        int i;
        int operator()(std::monostate) const { return sqlite3_bind_null(s, i); }
        int operator()(std::int64_t v) const { return sqlite3_bind_int64(s, i, v); }
        int operator()(double v) const { return sqlite3_bind_double(s, i, v); }
        int operator()(const std::string& v) const {
            // SQLITE_STATIC makes no copy, so the string must stay alive until StatementReset
            // clears the binding.
            return sqlite3_bind_text64(s, i, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        int operator()(const Blob& v) const {
            // A zero-length blob still has to be a blob, not NULL.
            if (v.empty()) return sqlite3_bind_zeroblob(s, i, 0);
            return sqlite3_bind_blob64(s, i, v.data(), v.size(), SQLITE_STATIC);
        }
    };
    return std::visit(Binder{statement, index}, value.storage());
}

DatabaseValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return DatabaseValue(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return DatabaseValue(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
        // Fetched before the length, since fetching can convert the value and change its byte
        // count. It is copied because the next step invalidates the pointer, and the length keeps
        // embedded zero bytes.
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return DatabaseValue(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
    }
    case SQLITE_BLOB: {
        auto bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
        return DatabaseValue(Blob(bytes, bytes + sqlite3_column_bytes(statement, column)));
    }
    default:
        return DatabaseValue();
    }
}

} // namespace

void Database::run(std::string_view sql, const StatementArguments& arguments,
                   const std::function<bool(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* statement = prepared(sql);
    // Declared before the binding, so a wrong count or a failed bind is cleaned up too.
    StatementReset reset{statement};
    int expected = sqlite3_bind_parameter_count(statement);
    if (expected != static_cast<int>(arguments.size()))
        throw DatabaseError(DatabaseErrorKind::misuse,
                            "the statement takes " + std::to_string(expected) + " arguments, " +
                                std::to_string(arguments.size()) + " given",
                            std::string(sql), 0, label_);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (bind(statement, static_cast<int>(i + 1), arguments[i]) != SQLITE_OK) fail(sql);
    for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) return;
        if (rc != SQLITE_ROW) fail(sql);
        // A callback can stop early because the reset ends the statement; without one, rows are
        // stepped through and dropped.
        if (onRow && !onRow(statement)) return;
    }
}

void Database::execute(std::string_view sql, const StatementArguments& arguments) { run(sql, arguments, nullptr); }

// Takes no arguments and leaves the statement cache alone. Statements before a failing one keep
// their effect unless a transaction is open around them.
void Database::executeScript(std::string_view sql) {
    std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(handle_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message ? message : sqlite3_errmsg(handle_);
        sqlite3_free(message);
        throw DatabaseError(DatabaseErrorKind::sqlite, reason, text, sqlite3_extended_errcode(handle_), label_);
    }
}

std::vector<Row> Database::fetchAll(std::string_view sql, const StatementArguments& arguments) {
    return fetch(sql, arguments, static_cast<std::size_t>(-1));
}

std::vector<Row> Database::fetch(std::string_view sql, const StatementArguments& arguments, std::size_t limit) {
    std::vector<Row> rows;
    std::shared_ptr<std::vector<std::string>> names;
    run(sql, arguments, [&](sqlite3_stmt* statement) {
        int count = sqlite3_column_count(statement);
        if (!names) {
            names = std::make_shared<std::vector<std::string>>();
            for (int c = 0; c < count; ++c) names->emplace_back(sqlite3_column_name(statement, c));
        }
        std::vector<DatabaseValue> values;
        values.reserve(static_cast<std::size_t>(count));
        for (int c = 0; c < count; ++c) values.push_back(columnValue(statement, c));
        rows.emplace_back(names, std::move(values));
        // Checked after adding, so a limit of 1 stops at the first row.
        return rows.size() < limit;
    });
    return rows;
}

void Database::forEach(std::string_view sql, const StatementArguments& arguments,
                       const std::function<void(const Row&)>& onRow) {
    // The callback sees the same Row each time with new values, so it has to copy what it wants to
    // keep.
    std::optional<Row> row;
    run(sql, arguments, [&](sqlite3_stmt* statement) {
        int count = sqlite3_column_count(statement);
        if (!row) {
            auto names = std::make_shared<std::vector<std::string>>();
            for (int c = 0; c < count; ++c) names->emplace_back(sqlite3_column_name(statement, c));
            row.emplace(std::move(names), std::vector<DatabaseValue>());
            row->values_.reserve(static_cast<std::size_t>(count));
        }
        // One value vector for every row, and one list of names.
        row->values_.clear();
        for (int c = 0; c < count; ++c) row->values_.push_back(columnValue(statement, c));
        onRow(*row);
        return true;
    });
}

std::optional<Row> Database::fetchOne(std::string_view sql, const StatementArguments& arguments) {
    auto rows = fetch(sql, arguments, 1);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::int64_t Database::lastInsertedRowID() const { return sqlite3_last_insert_rowid(handle_); }

int Database::changesCount() const { return sqlite3_changes(handle_); }

bool Database::isInsideTransaction() const { return sqlite3_get_autocommit(handle_) == 0; }

void Database::inTransaction(const std::function<void()>& body) {
    // IMMEDIATE takes the write lock now, so any wait for it comes before body has done anything.
    // A nested call throws here, outside the try, and leaves the outer transaction open.
    execute("BEGIN IMMEDIATE TRANSACTION");
    try {
        body();
        // A failed commit also lands in the catch, as it can leave the transaction open.
        execute("COMMIT TRANSACTION");
    } catch (...) {
        // SQLite may already have rolled back on its own (after some I/O errors).
        if (isInsideTransaction()) sqlite3_exec(handle_, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
        // The result of the rollback is ignored, so the caller gets the exception that caused it.
        throw;
    }
}

} // namespace orvane
