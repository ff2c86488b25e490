#include "OrvaneCore/Database/SQLiteLanternRepository.h"

#include "OrvaneCore/Support/RawEnum.h"

namespace orvane {

namespace {

// Every row, or those that `where` keeps, in the order they were made.
std::string selectLanterns(std::string_view where = "") {
    return std::string("SELECT id, file_path, kind, source, created_at, state, pinned_at, extinguished_at, strip_id, "
                       "source_app, wake_at, wake_app, expires_at, shared_by, private_at FROM lantern ") +
           std::string(where) + " ORDER BY created_at, rowid";
}

// Conflicts on `id` update the row in place (so it keeps its insertion order). A conflict on
// `file_path` is left to fail: updating the other lantern's row would give that row this lantern's
// fields under the other id, and memory and table would no longer agree.
constexpr const char* upsertLanternSQL =
    "INSERT INTO lantern (id, file_path, kind, source, created_at, state, pinned_at, extinguished_at, strip_id, "
    "source_app, wake_at, wake_app, expires_at, shared_by, private_at) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT (id) DO UPDATE SET file_path = excluded.file_path, kind = excluded.kind, "
    "source = excluded.source, created_at = excluded.created_at, state = excluded.state, "
    "pinned_at = excluded.pinned_at, extinguished_at = excluded.extinguished_at, strip_id = excluded.strip_id, "
    "source_app = excluded.source_app, wake_at = excluded.wake_at, wake_app = excluded.wake_app, "
    "expires_at = excluded.expires_at, shared_by = excluded.shared_by, private_at = excluded.private_at";

// The columns of selectLanterns, in its order: read by place, not by name, as a year of lanterns is
// read at every start.
enum Column : std::size_t {
    idColumn, filePathColumn, kindColumn, sourceColumn, createdAtColumn, stateColumn, pinnedAtColumn,
    extinguishedAtColumn, stripIDColumn, sourceAppColumn, wakeAtColumn, wakeAppColumn, expiresAtColumn,
    sharedByColumn, privateAtColumn
};

template <class E> std::optional<E> rawCase(const Row& row, Column column) {
    return fromRaw<E>(row.get<std::string>(column));
}

std::optional<Lantern> lanternFromRow(const Row& row) {
    auto id = Uuid::parse(row.get<std::string>(idColumn));
    auto kind = rawCase<LanternKind>(row, kindColumn);
    auto source = rawCase<LanternSource>(row, sourceColumn);
    auto state = rawCase<LanternState>(row, stateColumn);
    if (!id || !kind || !source || !state) return std::nullopt;

    Lantern l;
    l.id = LanternID{*id};
    l.fileURL = std::filesystem::path(row.get<std::string>(filePathColumn));
    l.kind = *kind;
    l.source = *source;
    l.createdAt = row.get<Date>(createdAtColumn);
    l.state = *state;
    l.pinnedAt = row.get<std::optional<Date>>(pinnedAtColumn);
    l.extinguishedAt = row.get<std::optional<Date>>(extinguishedAtColumn);
    l.stripID = StripID(row.get<std::string>(stripIDColumn));
    l.sourceApp = row.get<std::optional<std::string>>(sourceAppColumn);
    if (auto at = row.get<std::optional<Date>>(wakeAtColumn)) l.wake = WakeCondition::date(*at);
    else if (auto app = row.get<std::optional<std::string>>(wakeAppColumn)) l.wake = WakeCondition::app(*app);
    l.expiresAt = row.get<std::optional<Date>>(expiresAtColumn);
    l.sharedBy = row.get<std::optional<std::string>>(sharedByColumn);
    l.privateAt = row.get<std::optional<Date>>(privateAtColumn);
    return l;
}

StatementArguments recordOf(const Lantern& l) {
    const Date* wakeAt = l.wake ? l.wake->wakeDate() : nullptr;
    const std::string* wakeApp = l.wake ? l.wake->wakeApp() : nullptr;
    return {l.id.rawValue,
            l.fileURL.string(),
            toRaw(l.kind),
            toRaw(l.source),
            l.createdAt,
            toRaw(l.state),
            l.pinnedAt,
            l.extinguishedAt,
            l.stripID.rawValue,
            l.sourceApp,
            wakeAt ? DatabaseValue(*wakeAt) : DatabaseValue(),
            wakeApp ? DatabaseValue(*wakeApp) : DatabaseValue(),
            l.expiresAt,
            l.sharedBy,
            l.privateAt};
}

// One statement for any number of ids, prepared once per connection; a statement per id count
// would each stay prepared for the life of the connection.
void deleteRows(Database& db, const std::vector<LanternID>& ids) {
    for (const LanternID& id : ids) db.execute("DELETE FROM lantern WHERE id = ?", {id.rawValue});
}

} // namespace

SQLiteLanternRepository::SQLiteLanternRepository(const OrvaneDatabase& database) : writer_(database.writer()) {}

SQLiteLanternRepository SQLiteLanternRepository::inMemory() {
    return SQLiteLanternRepository(OrvaneDatabase::inMemory());
}

std::vector<Lantern> SQLiteLanternRepository::loadAll() { return loadRows(selectLanterns(), true); }

std::vector<Lantern> SQLiteLanternRepository::load(Part part) {
    return part == Part::river ? loadRows(selectLanterns("WHERE state = 'archived'"), true)
                               : loadRows(selectLanterns("WHERE state <> 'archived'"), false);
}

std::vector<Lantern> SQLiteLanternRepository::loadRows(const std::string& sql, bool many) {
    // Each row becomes its lantern as it is stepped: no list of rows beside the list of lanterns.
    return writer_->read([&](Database& db) {
        std::vector<Lantern> lanterns;
        if (auto count = many ? db.fetchValue<std::int64_t>("SELECT count(*) FROM lantern") : std::nullopt)
            lanterns.reserve(static_cast<std::size_t>(*count));
        db.forEach(sql, {}, [&](const Row& row) {
            try {
                if (auto lantern = lanternFromRow(row)) lanterns.push_back(std::move(*lantern));
            } catch (const DatabaseError& error) {
                // A value of the wrong kind in a column: the row makes no lantern.
                if (error.kind() != DatabaseErrorKind::decoding) throw;
            }
        });
        return lanterns;
    });
}

void SQLiteLanternRepository::save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) {
    writer_->write([&](Database& db) {
        deleteRows(db, deleting);
        for (const Lantern& lantern : lanterns) db.execute(upsertLanternSQL, recordOf(lantern));
    });
}

} // namespace orvane
