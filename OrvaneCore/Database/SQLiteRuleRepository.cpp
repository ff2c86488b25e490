/*
 * Loads the user's capture rules from `capture_rule` and writes the list back, with list order
 * stored as `position`. Loading parses each row's JSON, then splits the readable rules at the
 * limit. Saving deletes readable rows that are in neither list it is given, so the ids of the
 * rules load() set aside must be passed back to save(), or their rows are lost.
 */
#include "OrvaneCore/Database/SQLiteRuleRepository.h"

#include "OrvaneCore/Rules/CaptureRuleJSON.h"
#include "OrvaneCore/Rules/RuleJSONError.h"
#include "OrvaneCore/Rules/RuleText.h"

#include <algorithm>
#include <string>
#include <utility>

namespace orvane {

std::optional<CaptureRule> SQLiteRuleRepository::rule(const Row& row) {
    const DatabaseValue& json = row["json"];
    if (!json.text()) return std::nullopt;
    std::optional<CaptureRule> rule;
    try {
        rule = CaptureRuleJSON::read(*json.text());
    } catch (const RuleJSONError&) {
        return std::nullopt;
    }
    // An id that does not parse, or an `enabled` that is not an integer, leaves the JSON's own
    // value standing.
    if (const std::string* id = row["id"].text())
        if (const auto uuid = Uuid::parse(*id)) rule->id = *uuid;
    if (const std::int64_t* enabled = row["enabled"].integer()) rule->enabled = *enabled != 0;
    return rule;
}

SQLiteRuleRepository::Stored SQLiteRuleRepository::load() const {
    const auto rows =
        writer_->read([](Database& db) { return db.fetchAll("SELECT * FROM capture_rule ORDER BY position, id"); });
    Stored stored;
    for (const Row& row : rows) {
        auto read = rule(row);
        if (!read) continue;
        // Unreadable rows take no place in the count: were the limit 3, rows A, unreadable, B, C,
        // D would load A, B and C and set D aside.
        if (stored.rules.size() >= static_cast<std::size_t>(CaptureRule::limit)) {
            stored.setAside.push_back(std::move(*read));
            continue;
        }
        bool cut = false;
        for (RuleCondition& condition : read->conditions)
            if (auto* text = std::get_if<RuleCondition::TextContains>(&condition.value);
                text && text->text.size() > RuleText::maximumBytes) {
                text->text = RuleText::bounded(text->text);
                cut = true;
            }
        // The id is taken before the rule is moved from, and once however many conditions were
        // cut. The table keeps the longer words until the next save.
        if (cut) stored.cut.push_back(read->id);
        stored.rules.push_back(std::move(*read));
    }
    return stored;
}

void SQLiteRuleRepository::save(const std::vector<CaptureRule>& rules, const std::vector<Uuid>& setAside) const {
    std::vector<std::string> texts;
    texts.reserve(rules.size());
    for (const CaptureRule& rule : rules) texts.push_back(CaptureRuleJSON::write(rule));

    writer_->write([&](Database& db) {
        // Rows are read again inside the write, so deletion is decided on the table as it now
        // stands. Unreadable rows do not enter `stored` and so are not deleted.
        std::vector<Uuid> stored;
        for (const Row& row : db.fetchAll("SELECT * FROM capture_rule"))
            if (auto read = rule(row)) stored.push_back(read->id);
        for (const Uuid& id : stored) {
            const bool kept = std::any_of(rules.begin(), rules.end(), [&](const CaptureRule& r) { return r.id == id; }) ||
                              std::find(setAside.begin(), setAside.end(), id) != setAside.end();
            if (!kept) db.execute("DELETE FROM capture_rule WHERE id = ?", {id.text()});
        }
        // With A, B, C stored, saving [C, A] has deleted B above and now gives C position 0 and A
        // position 1.
        for (std::size_t index = 0; index < rules.size(); ++index)
            db.execute("INSERT INTO capture_rule (id, position, enabled, json) VALUES (?, ?, ?, ?)\n"
                       "ON CONFLICT(id) DO UPDATE SET position = excluded.position, enabled = excluded.enabled, "
                       "json = excluded.json",
                       {rules[index].id.text(), static_cast<std::int64_t>(index), rules[index].enabled, texts[index]});
    });
}

} // namespace orvane
