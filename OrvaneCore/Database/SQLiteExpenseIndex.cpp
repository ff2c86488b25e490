/*
 * Keeps one expense per lantern and protects the ones corrected by hand from being overwritten by
 * later automatic saves. Both ways of saving end in the same insert; they differ in whether the
 * edited flag is checked first or set. Both ways of reading share one row decoder, which rejects a
 * row when a required column is unreadable.
 */
#include "OrvaneCore/Database/SQLiteExpenseIndex.h"

#include "OrvaneCore/Database/IndexRows.h"

namespace orvane {

SQLiteExpenseIndex::SQLiteExpenseIndex(const OrvaneDatabase& database) : writer_(database.writer()) {}

// Runs on the caller's connection, so it joins the write already open there. The amount is stored
// as text, which keeps its decimal digits instead of rounding them to a binary real.
void SQLiteExpenseIndex::write(const Expense& e, Database& db) {
    db.execute("INSERT OR REPLACE INTO expense (lantern_id, amount, currency, direction, counterparty, note, bank, "
               "occurred_at, excluded, edited)\nVALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {e.lanternID.rawValue, e.amount.text(), e.currency, toRaw(e.direction), e.counterparty, e.note, e.bank,
                e.occurredAt, e.isExcluded, e.isEdited});
}

std::optional<Expense> SQLiteExpenseIndex::expense(const Row& row) {
    auto id = indexrows::lanternID(row["lantern_id"]);
    auto amountText = indexrows::value<std::string>(row, "amount");
    auto amount = amountText ? Decimal::parse(*amountText) : std::nullopt;
    auto directionText = indexrows::value<std::string>(row, "direction");
    auto direction = directionText ? fromRaw<TransferReceipt::Direction>(*directionText) : std::nullopt;
    auto currency = indexrows::value<std::string>(row, "currency");
    auto occurredAt = indexrows::value<Date>(row, "occurred_at");
    auto excluded = indexrows::value<bool>(row, "excluded");
    auto edited = indexrows::value<bool>(row, "edited");
    // Counterparty, note and bank may be absent and are passed on as empty optionals; every other
    // column must decode.
    if (!id || !amount || !direction || !currency || !occurredAt || !excluded || !edited) return std::nullopt;
    return Expense(*id, *amount, *currency, *direction, indexrows::value<std::string>(row, "counterparty"),
                   indexrows::value<std::string>(row, "note"), indexrows::value<std::string>(row, "bank"), *occurredAt,
                   *excluded, *edited);
}

void SQLiteExpenseIndex::upsert(const Expense& e) {
    writer_->write([&](Database& db) {
        // The check and the insert share one write, so a correction cannot slip in between them.
        // After saveEdited stores 12, an upsert with 10 returns here and 12 stays. A missing row
        // or an unreadable flag counts as not edited.
        auto edited = db.fetchOne("SELECT edited FROM expense WHERE lantern_id = ?", {e.lanternID.rawValue});
        if (edited && indexrows::value<bool>(*edited, "edited").value_or(false)) return;
        write(e, db);
    });
}

void SQLiteExpenseIndex::saveEdited(const Expense& e) {
    // The flag is set on a copy, whatever the caller passed, and the caller's object stays
    // unchanged.
    Expense corrected = e;
    corrected.isEdited = true;
    writer_->write([&](Database& db) { write(corrected, db); });
}

std::vector<Expense> SQLiteExpenseIndex::all() {
    auto rows = writer_->read([](Database& db) { return db.fetchAll("SELECT * FROM expense ORDER BY occurred_at DESC"); });
    std::vector<Expense> out;
    // Rows that do not decode are skipped, so the list can be shorter than the table.
    for (const Row& row : rows)
        if (auto e = expense(row)) out.push_back(std::move(*e));
    return out;
}

std::optional<Expense> SQLiteExpenseIndex::expense(const LanternID& lanternID) {
    auto row = writer_->read(
        [&](Database& db) { return db.fetchOne("SELECT * FROM expense WHERE lantern_id = ?", {lanternID.rawValue}); });
    return row ? expense(*row) : std::nullopt;
}

void SQLiteExpenseIndex::remove(const LanternID& lanternID) {
    // The edited flag goes with the row, so a later upsert for this lantern is stored again.
    writer_->write([&](Database& db) { db.execute("DELETE FROM expense WHERE lantern_id = ?", {lanternID.rawValue}); });
}

} // namespace orvane
