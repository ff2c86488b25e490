#pragma once
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/Row.h"
#include "OrvaneCore/Rules/CaptureRule.h"

#include <optional>
#include <vector>

namespace orvane {

// Keeps the user's capture rules in `capture_rule`, one row per rule with its JSON beside its id,
// place and switch. The whole list is loaded at once and saved at once; a row whose JSON cannot be
// read is left out of the list and left alone in the table, and so are the readable rules past the
// most a user keeps (a table edited by hand may hold more). No state besides the writer.
class SQLiteRuleRepository final {
public:
    struct Stored {
        // The first CaptureRule::limit readable rules, each "text contains" condition bounded
        // (RuleText::bounded).
        std::vector<CaptureRule> rules;
        // The readable rules after those, in order: set aside, kept in the table.
        std::vector<CaptureRule> setAside;
        // The rules whose words were cut to the bound.
        std::vector<Uuid> cut;
        friend bool operator==(const Stored&, const Stored&) = default;
    };

    explicit SQLiteRuleRepository(const OrvaneDatabase& database) : writer_(database.writer()) {}

    // In the user's order: by position, ties by id. Throws the database's error.
    Stored load() const;
    // Afterwards the table holds exactly these rules in this order, apart from unreadable rows and
    // the rows of `setAside`, which are left as they are. Throws RuleJSONError before touching the
    // table when a rule has no JSON form, and the database's error when the write fails (the table
    // is then as it was).
    void save(const std::vector<CaptureRule>& rules, const std::vector<Uuid>& setAside = {}) const;
    // The rule of one row: its JSON, with the `id` and `enabled` columns winning. None when the
    // JSON is NULL or unreadable.
    static std::optional<CaptureRule> rule(const Row& row);

private:
    std::shared_ptr<DatabaseWriter> writer_;
};

} // namespace orvane
