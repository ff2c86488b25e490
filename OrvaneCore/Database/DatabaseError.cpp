/*
 * Builds the one-line text that what() returns for a database error and sorts SQLite failures into
 * constraint, busy and full by their primary result code.
 */
#include "OrvaneCore/Database/DatabaseError.h"

#include <sqlite3.h>

namespace orvane {

static std::string describe(DatabaseErrorKind kind, const std::string& message, const std::string& sql,
                            int code, const std::string& label) {
    std::string text = label.empty() ? std::string() : label + " database: ";
    switch (kind) {
    case DatabaseErrorKind::sqlite:
        text += "SQLite error " + std::to_string(code) + ": " + message;
        break;
    case DatabaseErrorKind::decoding:
        text += "cannot decode: " + message;
        break;
    case DatabaseErrorKind::misuse:
        text += "misused: " + message;
        break;
    }
    if (!sql.empty()) text += " (in: " + sql + ")";
    return text;
}

// The base class is initialised before the members, so describe still reads message and sql
// intact; only afterwards are they moved into their fields.
DatabaseError::DatabaseError(DatabaseErrorKind kind, std::string message, std::string sql, int extendedResultCode,
                             const std::string& label)
    : std::runtime_error(describe(kind, message, sql, extendedResultCode, label)), kind_(kind),
      message_(std::move(message)), sql_(std::move(sql)), extendedResultCode_(extendedResultCode) {}

bool DatabaseError::isConstraintViolation() const {
    return kind_ == DatabaseErrorKind::sqlite && resultCode() == SQLITE_CONSTRAINT;
}

// Comparing the primary code covers the extended variants too: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xFF is 5, SQLITE_BUSY. The kind is tested first because the code means something only for
// SQLite errors.
bool DatabaseError::isBusy() const {
    return kind_ == DatabaseErrorKind::sqlite && (resultCode() == SQLITE_BUSY || resultCode() == SQLITE_LOCKED);
}

bool DatabaseError::isFull() const { return kind_ == DatabaseErrorKind::sqlite && resultCode() == SQLITE_FULL; }

} // namespace orvane
