/*
 * Checks how the rule list is kept in the capture_rule table, where each row holds a rule's JSON
 * beside its own id, position and enabled columns. Saving replaces the readable rules with the
 * given list and numbers them anew, while rows that cannot be read, or that the caller names as
 * set aside, stay. Loading orders by position, lets the columns override the JSON, limits the
 * number of rules and shortens oversized word lists, reporting what it set aside or cut. Some
 * tests write rows directly, because a save could not produce the states they need.
 */
#include "OrvaneCore/Database/SQLiteRuleRepository.h"
#include "OrvaneCore/Rules/CaptureRuleJSON.h"
#include "OrvaneCore/Rules/RuleJSONError.h"
#include "OrvaneCore/Rules/RuleText.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

CaptureRule storedRule(std::string name, std::vector<RuleAction> actions = {RuleAction::pin()}) {
    return CaptureRule{Uuid::random(), std::move(name), true, {RuleCondition::source({RuleSource::screenshot})},
                       std::move(actions)};
}

// Each test makes its own table in a fresh in-memory database, so no rows carry over between
// tests.
struct RuleTable {
    OrvaneDatabase database = OrvaneDatabase::inMemory();
    // Built from the member above, which therefore has to be declared first: members are
    // initialised in the order of declaration.
    SQLiteRuleRepository repository{database};

    // Reads the raw rows past the repository, so a test can also see those that load skips. Values
    // are joined with "|", as in "ID|0|1" for the default columns.
    std::vector<std::string> rows(const std::string& columns = "id, position, enabled") {
        return database.writer()->read([&](Database& db) {
            std::vector<std::string> out;
            for (const Row& row : db.fetchAll("SELECT " + columns + " FROM capture_rule ORDER BY position, id")) {
                std::string line;
                for (std::size_t i = 0; i < row.size(); ++i) {
                    const DatabaseValue& v = row[i];
                    // Text is tried first, then an integer; a value that is neither prints as
                    // NULL.
                    line += (i ? "|" : "") + (v.text() ? *v.text() : v.integer() ? std::to_string(*v.integer()) : "NULL");
                }
                out.push_back(line);
            }
            return out;
        });
    }
    // Writes the columns and the JSON independently, which lets them disagree or the JSON be
    // unreadable.
    void insert(const std::string& id, std::int64_t position, bool enabled, const std::string& json) {
        database.writer()->write([&](Database& db) {
            db.execute("INSERT INTO capture_rule (id, position, enabled, json) VALUES (?, ?, ?, ?)", {id, position, enabled, json});
        });
    }
};

std::vector<std::string> ruleNames(const std::vector<CaptureRule>& rules) {
    std::vector<std::string> out;
    for (const CaptureRule& r : rules) out.push_back(r.name);
    return out;
}

} // namespace

TEST(SQLiteRuleRepository, SavesTheWholeListInOrderAndLoadsItBack) {
    RuleTable table;
    const CaptureRule a = storedRule("a", {RuleAction::copyToFolder("~/Invoices/2025")}), b = storedRule("b"), c = storedRule("c");
    table.repository.save({a, b, c});
    EXPECT_EQ(table.repository.load().rules, (std::vector<CaptureRule>{a, b, c}));
    // The slash is stored escaped and loads back plain.
    EXPECT_NE(table.rows("json")[0].find(R"(~\/Invoices\/2025)"), std::string::npos);

    // Leaving out b deletes its row, and the other two take the positions of their new order: c
    // moves from 2 to 0 and a from 0 to 1.
    table.repository.save({c, a});
    EXPECT_EQ(table.repository.load().rules, (std::vector<CaptureRule>{c, a}));
    EXPECT_EQ(table.rows(), (std::vector<std::string>{c.id.text() + "|0|1", a.id.text() + "|1|1"}));

    table.repository.save({});
    EXPECT_TRUE(table.repository.load().rules.empty());
    EXPECT_TRUE(table.rows().empty());
}

TEST(SQLiteRuleRepository, TheColumnsWinOverTheJSONAndTiesGoByIdText) {
    RuleTable table;
    CaptureRule stored = storedRule("stored");
    const std::string json = CaptureRuleJSON::write(stored);
    // Column and JSON disagree twice: the JSON carries a random id and enabled as true, the column
    // another id and false.
    table.insert("ffffffff-0000-0000-0000-000000000001", 3, false, json);
    CaptureRule second = storedRule("second");
    second.id = *Uuid::parse("00000000-0000-0000-0000-000000000002");
    // Same position as the row above, so the id text decides: "0000..." sorts before "ffff..."
    // although it was inserted later.
    table.insert(second.id.text(), 3, true, CaptureRuleJSON::write(second));

    const auto loaded = table.repository.load().rules;
    ASSERT_EQ(ruleNames(loaded), (std::vector<std::string>{"second", "stored"}));
    // The id comes from the column, and its lower-case text is given back in capitals.
    EXPECT_EQ(loaded[1].id.text(), "FFFFFFFF-0000-0000-0000-000000000001");
    EXPECT_FALSE(loaded[1].enabled);
}

TEST(SQLiteRuleRepository, AnUnreadableRowIsSkippedOnLoadAndSurvivesASave) {
    RuleTable table;
    const CaptureRule readable = storedRule("readable");
    table.insert(readable.id.text(), 0, true, CaptureRuleJSON::write(readable));
    // Valid JSON but not a valid rule, as one action names two cases; the next row is not JSON at
    // all.
    table.insert("BROKEN", 1, true, R"({"actions":[{"pin":{},"dontHang":{}}],"conditions":[],"enabled":true,"id":"x","name":""})");
    table.insert("NOT-JSON", 2, true, "rules");

    EXPECT_EQ(ruleNames(table.repository.load().rules), std::vector<std::string>{"readable"});
    // The list no longer holds "readable", so that row is deleted; the two unreadable rows cannot
    // appear in any list a caller got from load, and deleting them would lose them unseen.
    table.repository.save({storedRule("new")});
    EXPECT_EQ(ruleNames(table.repository.load().rules), std::vector<std::string>{"new"});
    const auto left = table.rows("id");
    // The new rule and the two unreadable rows.
    EXPECT_EQ(left.size(), 3u);
    EXPECT_NE(std::find(left.begin(), left.end(), "BROKEN"), left.end());
    EXPECT_NE(std::find(left.begin(), left.end(), "NOT-JSON"), left.end());
}

TEST(SQLiteRuleRepository, ARuleWithoutJSONFailsTheSaveBeforeTheTableIsTouched) {
    RuleTable table;
    const CaptureRule kept = storedRule("kept");
    table.repository.save({kept});
    // The first rule could be written and the second cannot, as FF never occurs in UTF-8. All the
    // JSON has to exist before the first row changes, or the save would stop halfway with "kept"
    // already gone.
    EXPECT_THROW(table.repository.save({storedRule("fine"), storedRule("bad\xFF")}), RuleJSONError);
    EXPECT_EQ(table.repository.load().rules, std::vector<CaptureRule>{kept});
}

// A table edited by hand: 26 readable rules load as the first 20, the other six set aside and
// kept through a save; a 5 MB word list is cut to whole words within the bound, and said to be.
TEST(SQLiteRuleRepository, RulesPastTheMostAreSetAsideAndKeptAndAHugeWordListIsCut) {
    RuleTable table;
    std::vector<CaptureRule> all;
    for (int i = 0; i < 26; ++i) all.push_back(storedRule("rule " + std::to_string(i)));
    std::string words;
    while (words.size() < 5'000'000) words += "invoice, ";
    all[3].conditions = {RuleCondition::textContains(words)};
    // Saving applies no limit of its own: all 26 rules are stored, and the twenty are picked on
    // load.
    table.repository.save(all);

    const auto stored = table.repository.load();
    ASSERT_EQ(stored.rules.size(), 20u);
    EXPECT_EQ(stored.rules[19].name, "rule 19");
    ASSERT_EQ(stored.setAside.size(), 6u);
    EXPECT_EQ(stored.setAside.front().name, "rule 20");
    // Names the rules whose text was shortened, so a caller can tell before a save makes the
    // shorter text permanent.
    EXPECT_EQ(stored.cut, std::vector<Uuid>{all[3].id});
    const std::string& kept = stored.rules[3].conditions[0].as<RuleCondition::TextContains>()->text;
    EXPECT_LE(kept.size(), RuleText::maximumBytes);
    // One "invoice, " is 9 bytes, so cutting at a word loses far less than 20; a larger gap would
    // mean that more than the last word was dropped.
    EXPECT_GT(kept.size(), RuleText::maximumBytes - 20);
    EXPECT_TRUE(kept.ends_with("invoice")) << "a word was split: " << kept.substr(kept.size() - 20);

    // A save of the twenty, one of them gone, leaves the six where they were.
    std::vector<CaptureRule> edited = stored.rules;
    edited.erase(edited.begin());
    std::vector<Uuid> aside;
    for (const CaptureRule& rule : stored.setAside) aside.push_back(rule.id);
    // The ids set aside must go along with the save: a readable row that is neither in the list
    // nor named here is deleted like any removed rule.
    table.repository.save(edited, aside);
    const auto again = table.repository.load();
    // 19 saved rules and six set aside make 25, so rule 20 fills the last place and five remain
    // aside.
    ASSERT_EQ(again.rules.size(), 20u) << "a rule set aside moves up into the freed place";
    EXPECT_EQ(again.rules.back().name, "rule 20");
    EXPECT_EQ(again.setAside.size(), 5u);
    EXPECT_TRUE(again.cut.empty()) << "the cut list was saved cut";
}

TEST(RuleText, BoundedKeepsWholeWordsOrWholeCharactersWithinTheBound) {
    EXPECT_EQ(RuleText::bounded("otp, code"), "otp, code");
    // No separator, and a two-byte character across the bound: it goes whole.
    const std::string straddling = std::string(RuleText::maximumBytes - 1, 'a') + "é" + "b";
    // The é takes the last byte within the bound and the first one past it; keeping half of it
    // would leave invalid UTF-8, so the result is one byte short of the bound.
    EXPECT_EQ(RuleText::bounded(straddling), std::string(RuleText::maximumBytes - 1, 'a'));
    const std::string fullWidth = std::string(RuleText::maximumBytes - 10, 'x') + "\uFF0C" + std::string(100, 'y');
    // The full-width comma is three bytes long and starts ten before the bound, so only seven
    // bytes of the y word would fit. The cut goes back to the comma and drops it as well, leaving
    // the x word alone.
    EXPECT_EQ(RuleText::bounded(fullWidth), std::string(RuleText::maximumBytes - 10, 'x'));
}
