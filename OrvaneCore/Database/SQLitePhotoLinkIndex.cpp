/*
 * Keeps one `photo_link` row per Photos asset, tying it to a lantern. A link is saved whole, and
 * removal from the library is recorded as a date on the row, which the totals then count. Reads of
 * whole links pass through linkFromRow, which leaves out a row lacking a required value.
 */
#include "OrvaneCore/Database/SQLitePhotoLinkIndex.h"

#include "OrvaneCore/Database/IndexRows.h"

namespace orvane {
namespace {

// The conflict is on the asset alone, so saving a known asset with another lantern moves its link
// there instead of adding a second row.
constexpr const char* upsertPhotoLinkSQL =
    "INSERT INTO photo_link (asset_id, lantern_id, created_at, imported_at, removed_at, byte_count, origin) "
    "VALUES (?, ?, ?, ?, ?, ?, ?)\n"
    "ON CONFLICT(asset_id) DO UPDATE SET lantern_id = excluded.lantern_id, created_at = excluded.created_at,\n"
    "    imported_at = excluded.imported_at, removed_at = excluded.removed_at, byte_count = excluded.byte_count,\n"
    "    origin = excluded.origin";

std::optional<PhotoLink> linkFromRow(const Row& row) {
    auto id = indexrows::lanternID(row["lantern_id"]);
    auto assetID = indexrows::value<std::string>(row, "asset_id");
    auto createdAt = indexrows::value<Date>(row, "created_at");
    auto importedAt = indexrows::value<Date>(row, "imported_at");
    auto byteCount = indexrows::value<std::int64_t>(row, "byte_count");
    if (!id || !assetID || !createdAt || !importedAt || !byteCount) return std::nullopt;
    // Unlike the five values above, these two may be missing: no `removed_at` means the asset is
    // not marked removed, and a NULL or unknown origin reads as a screenshot rather than costing
    // the link.
    auto origin = indexrows::value<std::string>(row, "origin");
    return PhotoLink{std::move(*assetID),
                     *id,
                     *createdAt,
                     *importedAt,
                     indexrows::value<Date>(row, "removed_at"),
                     *byteCount,
                     origin ? fromRaw<PhotoOrigin>(*origin).value_or(PhotoOrigin::screenshot) : PhotoOrigin::screenshot};
}

} // namespace

SQLitePhotoLinkIndex::SQLitePhotoLinkIndex(const OrvaneDatabase& database) : writer_(database.writer()) {}

void SQLitePhotoLinkIndex::save(const PhotoLink& l) {
    writer_->write([&](Database& db) {
        db.execute(upsertPhotoLinkSQL, {l.assetID, l.lanternID.rawValue, l.createdAt, l.importedAt, l.removedAt, l.byteCount,
                            toRaw(l.origin)});
    });
}

std::vector<PhotoLink> SQLitePhotoLinkIndex::all() {
    auto rows = writer_->read([](Database& db) { return db.fetchAll("SELECT * FROM photo_link ORDER BY created_at"); });
    std::vector<PhotoLink> out;
    for (const Row& row : rows)
        if (auto l = linkFromRow(row)) out.push_back(std::move(*l));
    return out;
}

// Includes assets marked removed and rows that linkFromRow would drop, since nothing but
// `asset_id` is read. An import that checks this set therefore still recognises them.
std::unordered_set<std::string> SQLitePhotoLinkIndex::assetIDs() {
    auto ids = writer_->read([](Database& db) {
        return db.fetchValues<std::optional<std::string>>("SELECT asset_id FROM photo_link");
    });
    std::unordered_set<std::string> out;
    for (auto& id : ids)
        if (id) out.insert(std::move(*id));
    return out;
}

std::optional<PhotoLink> SQLitePhotoLinkIndex::link(const LanternID& lanternID) {
    auto row = writer_->read([&](Database& db) {
        return db.fetchOne("SELECT * FROM photo_link WHERE lantern_id = ?", {lanternID.rawValue});
    });
    return row ? linkFromRow(*row) : std::nullopt;
}

void SQLitePhotoLinkIndex::markRemoved(const std::vector<std::string>& assetIDs, Date date) {
    if (assetIDs.empty()) return;
    // One write covers the whole list. An asset without a link changes nothing, and one already
    // marked takes the new date.
    writer_->write([&](Database& db) {
        for (const auto& asset : assetIDs)
            db.execute("UPDATE photo_link SET removed_at = ? WHERE asset_id = ?", {date, asset});
    });
}

SQLitePhotoLinkIndex::RemovedTotals SQLitePhotoLinkIndex::removedTotals() {
    auto row = writer_->read([](Database& db) {
        // SUM over no rows is NULL, hence the COALESCE. With removed links of 300 and 500 bytes
        // and a link of 200 not removed, the result is 2 and 800.
        return db.fetchOne("SELECT COUNT(*) AS n, COALESCE(SUM(byte_count), 0) AS bytes FROM photo_link "
                           "WHERE removed_at IS NOT NULL");
    });
    if (!row) return {};
    return RemovedTotals{indexrows::value<std::int64_t>(*row, "n").value_or(0),
                         indexrows::value<std::int64_t>(*row, "bytes").value_or(0)};
}

} // namespace orvane
