#pragma once
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Model/Strip.h"

#include <vector>

namespace orvane {

// Keeps the user's strips in the table `strip`. Holds no cache; every call is one read or write.
class SQLiteStripRepository final {
public:
    explicit SQLiteStripRepository(OrvaneDatabase database) : database_(std::move(database)) {}

    // Ordered by position. A row whose rules are not a JSON list of texts reads with no rules; a row
    // with a value of the wrong kind elsewhere is skipped, not repaired.
    std::vector<Strip> all() const;
    // Adds the strip, or replaces the row with its id.
    void save(const Strip& strip);
    // Deleting an id without a row is no error; the strip's lanterns are the store's business.
    void remove(const StripID& id);

private:
    OrvaneDatabase database_;
};

} // namespace orvane
