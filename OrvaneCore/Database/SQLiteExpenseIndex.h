#pragma once
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Ledger/Expense.h"

#include <memory>
#include <optional>
#include <vector>

namespace orvane {

class Database;
class Row;

// Keeps the expense ledger in the `expense` table, one row per lantern. An entry the user
// corrected is never replaced by a later automatic reading.
class SQLiteExpenseIndex final {
public:
    explicit SQLiteExpenseIndex(const OrvaneDatabase& database);

    // Stores an automatic reading unless the lantern's row was corrected.
    void upsert(const Expense& expense);
    // Stores the user's correction and marks it edited.
    void saveEdited(const Expense& expense);
    // Newest first; rows that do not read are left out.
    std::vector<Expense> all();
    std::optional<Expense> expense(const LanternID& lanternID);
    void remove(const LanternID& lanternID);

    static void write(const Expense& expense, Database& db);
    static std::optional<Expense> expense(const Row& row);

private:
    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
