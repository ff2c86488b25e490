#pragma once
// Reading helpers shared by the lantern indexes. A row that does not decode is skipped by the
// index that reads it, never repaired or reported, so these answer none instead of throwing.
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Model/LanternID.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orvane::indexrows {

// The column's value as T, or none when it is NULL or of another kind.
template <class T> std::optional<T> value(const Row& row, std::string_view column) {
    return DatabaseValueConvertible<T>::decode(row[column]);
}

// A lantern id from UUID text; none for anything else.
std::optional<LanternID> lanternID(const DatabaseValue& value);

// The lantern ids of the first column of every row, in row order, non-UUID texts dropped.
std::vector<LanternID> lanternIDs(const std::vector<Row>& rows);
std::unordered_set<LanternID> lanternIDSet(const std::vector<Row>& rows);

// The ids as statement arguments, their UUID texts in list order.
StatementArguments arguments(const std::vector<LanternID>& ids);

// The ids as one argument, a JSON array of their UUID texts, for `lantern_id IN (SELECT value FROM
// json_each(?))`: one statement, prepared once whatever the count, which also leaves a full-text
// index one change to fold in instead of one per id.
DatabaseValue idArray(const std::vector<LanternID>& ids);

// "?,?,?" with one "?" per argument.
std::string placeholders(std::size_t count);

// The search every full-text index shares: the typed text becomes the query builder's expression
// (no expression, no read), `sql` runs with it as its one argument, and the lantern ids come back
// in the order the statement gives them (best match first).
std::vector<LanternID> search(DatabaseWriter& writer, std::string_view sql, std::string_view typed);

} // namespace orvane::indexrows
