#include "OrvaneCore/Database/SQLiteStripRepository.h"

#include "OrvaneCore/Support/Json.h"

namespace orvane {

std::vector<Strip> SQLiteStripRepository::all() const {
    auto rows = database_.writer()->read([](Database& db) { return db.fetchAll("SELECT * FROM strip ORDER BY position"); });
    std::vector<Strip> strips;
    strips.reserve(rows.size());
    for (const Row& row : rows) {
        Strip s;
        s.id = StripID(row.get<std::string>("id"));
        s.name = row.get<std::string>("name");
        s.position = row.get<std::int64_t>("position");
        s.shareID = row.get<std::optional<std::string>>("share_id");
        auto rules = row.get<std::optional<std::string>>("app_rules");
        s.appRules = rules ? json::readStrings(*rules).value_or(std::vector<std::string>{}) : std::vector<std::string>{};
        strips.push_back(std::move(s));
    }
    return strips;
}

void SQLiteStripRepository::save(const Strip& strip) {
    const std::string rules = json::writeStrings(strip.appRules);
    database_.writer()->write([&](Database& db) {
        db.execute("INSERT OR REPLACE INTO strip (id, name, position, app_rules, share_id) VALUES (?, ?, ?, ?, ?)",
                   {strip.id.rawValue, strip.name, strip.position, rules, strip.shareID});
    });
}

void SQLiteStripRepository::remove(const StripID& id) {
    database_.writer()->write([&](Database& db) { db.execute("DELETE FROM strip WHERE id = ?", {id.rawValue}); });
}

} // namespace orvane
