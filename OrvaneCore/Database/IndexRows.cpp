/*
 * Converts between lantern ids and the database's values in both directions, and runs the shared
 * full-text search on top of that. Ids go out as separate arguments or as one JSON array, and come
 * back from a row's first column.
 */
#include "OrvaneCore/Database/IndexRows.h"

#include "OrvaneCore/Database/FullTextQuery.h"

namespace orvane::indexrows {

std::optional<LanternID> lanternID(const DatabaseValue& value) {
    const std::string* text = value.text();
    if (!text) return std::nullopt;
    auto uuid = Uuid::parse(*text);
    if (!uuid) return std::nullopt;
    return LanternID{*uuid};
}

std::vector<LanternID> lanternIDs(const std::vector<Row>& rows) {
    std::vector<LanternID> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows)
        if (auto id = lanternID(row[0])) ids.push_back(*id);
    return ids;
}

// Unlike the list form, this folds repeated ids into one and keeps no order.
std::unordered_set<LanternID> lanternIDSet(const std::vector<Row>& rows) {
    std::unordered_set<LanternID> ids;
    for (const Row& row : rows)
        if (auto id = lanternID(row[0])) ids.insert(*id);
    return ids;
}

StatementArguments arguments(const std::vector<LanternID>& ids) {
    StatementArguments args;
    args.reserve(ids.size());
    for (const auto& id : ids) args.emplace_back(id.rawValue);
    return args;
}

DatabaseValue idArray(const std::vector<LanternID>& ids) {
    // Canonical UUID texts hold hex digits and dashes only: nothing to escape.
    std::string json = "[";
    // A size above 1 means an id already follows the bracket, so a comma is due. An empty list
    // gives `[]`, from which json_each yields no rows.
    for (const auto& id : ids) json += (json.size() > 1 ? ",\"" : "\"") + id.rawValue.text() + "\"";
    return DatabaseValue(json + "]");
}

std::string placeholders(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += i == 0 ? "?" : ",?";
    return out;
}

std::vector<LanternID> search(DatabaseWriter& writer, std::string_view sql, std::string_view typed) {
    auto query = fullTextQuery(typed);
    if (!query) return {};
    // This opens a read of its own, so a search with words throws when called inside another read
    // or write of the same writer.
    return writer.read([&](Database& db) { return lanternIDs(db.fetchAll(sql, {*query})); });
}

} // namespace orvane::indexrows
