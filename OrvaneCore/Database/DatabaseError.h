#pragma once
#include <stdexcept>
#include <string>

namespace orvane {

enum class DatabaseErrorKind {
    sqlite,   // SQLite refused: resultCode() and message() say why
    decoding, // a fetched value does not have the type the caller asked for
    misuse,   // the access layer was called in a way it cannot honour (say, a write inside a write)
};

// The one error of the database access layer. Repositories pass it on unchanged.
class DatabaseError : public std::runtime_error {
public:
    // `label` names the database (DatabaseConfiguration::label) in what().
    DatabaseError(DatabaseErrorKind kind, std::string message, std::string sql = {}, int extendedResultCode = 0,
                  const std::string& label = {});

    DatabaseErrorKind kind() const { return kind_; }
    // SQLite's primary result code (SQLITE_CONSTRAINT is 19, SQLITE_BUSY 5, ...); 0 outside kind sqlite.
    int resultCode() const { return extendedResultCode_ & 0xFF; }
    // SQLite's extended result code (SQLITE_CONSTRAINT_UNIQUE, ...); 0 outside kind sqlite.
    int extendedResultCode() const { return extendedResultCode_; }
    const std::string& message() const { return message_; }
    // The statement that failed, when there was one.
    const std::string& sql() const { return sql_; }

    bool isConstraintViolation() const;
    // The file is locked by another connection or process; with no busy timeout this fails at once.
    bool isBusy() const;
    // The disk (or the database's size limit) refused more: SQLITE_FULL.
    bool isFull() const;

private:
    DatabaseErrorKind kind_;
    std::string message_;
    std::string sql_;
    int extendedResultCode_;
};

} // namespace orvane
