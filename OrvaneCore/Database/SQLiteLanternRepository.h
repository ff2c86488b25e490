#pragma once
#include "OrvaneCore/Database/DatabaseWriter.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Model/LanternRepository.h"

#include <memory>
#include <string>

namespace orvane {

// Keeps lanterns in the table `lantern`, one row each. Holds no cache: every load reads the table.
class SQLiteLanternRepository final : public LanternRepository {
public:
    explicit SQLiteLanternRepository(const OrvaneDatabase& database);
    // A repository over a new in-memory database.
    static SQLiteLanternRepository inMemory();

    // Rows that make no lantern (bad id, unknown kind, source or state) are skipped, not repaired.
    std::vector<Lantern> loadAll() override;
    std::vector<Lantern> load(Part part) override;
    // Throws DatabaseError, leaving the table as it was, when a lantern would take the file path of
    // another stored lantern that is not deleted in the same call.
    void save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) override;

private:
    // `many` when the rows may be a year of captures: room for all of them is made first.
    std::vector<Lantern> loadRows(const std::string& sql, bool many);

    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
