/*
 * Builds the SQL for external-content FTS5 tables and checks MATCH expressions. Creation validates
 * every name, makes the virtual table, attaches triggers for later changes and finishes with a
 * rebuild for the rows already there. Recreation clears the old objects first and then takes the
 * same path. Expression checks use a separate probe database.
 */
#include "OrvaneCore/Database/FullTextTable.h"

#include "OrvaneCore/Database/DatabaseConfiguration.h"

namespace orvane {

// Identifiers cannot be bound as statement parameters, so every name passes through here before it
// is joined into SQL. The result refers to the argument itself and lives only as long as it does.
static const std::string& plainIdentifier(const std::string& name) {
    bool plain = !name.empty() && !(name[0] >= '0' && name[0] <= '9');
    for (char c : name)
        plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
    if (!plain) throw DatabaseError(DatabaseErrorKind::misuse, "not a plain identifier: \"" + name + "\"");
    return name;
}

// The columns text and tags with the prefix "new." give "new.text, new.tags".
static std::string joinedColumns(const std::vector<std::string>& parts, const std::string& prefix = {}) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ", ") + prefix + plainIdentifier(part);
    return text;
}

// Doubles each single quote, so the text stays one SQL literal.
static std::string quotedText(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

void FullTextTable::create(Database& db) const {
    if (columns.empty()) throw DatabaseError(DatabaseErrorKind::misuse, "a full-text table needs columns");
    const std::string& fts = plainIdentifier(name);
    const std::string& content = plainIdentifier(contentTable);
    const std::string& rowid = plainIdentifier(contentRowID);
    // This checks the last of the names, so a bad one throws before any statement has run.
    const std::string cols = joinedColumns(columns);
    const std::string prefix = prefixes.empty() ? std::string() : ", prefix=" + quotedText(prefixes);
    db.execute("CREATE VIRTUAL TABLE " + fts + " USING fts5(" + cols + ", content=" + quotedText(content) +
               ", content_rowid=" + quotedText(rowid) + ", tokenize=" + quotedText(tokenizer) + prefix + ")");

    const std::string insertNew =
        "INSERT INTO " + fts + " (rowid, " + cols + ") VALUES (new." + rowid + ", " + joinedColumns(columns, "new.") + ");";
    // The FTS5 'delete' command must be given the old column values: the index keeps no text of
    // its own and needs them to find the entries to take out.
    const std::string deleteOld = "INSERT INTO " + fts + " (" + fts + ", rowid, " + cols + ") VALUES ('delete', old." +
                                  rowid + ", " + joinedColumns(columns, "old.") + ");";
    const std::string trigger = "CREATE TRIGGER __" + fts;
    db.execute(trigger + "_ai AFTER INSERT ON " + content + " BEGIN " + insertNew + " END");
    db.execute(trigger + "_ad AFTER DELETE ON " + content + " BEGIN " + deleteOld + " END");
    // The old entries go before the new ones are added, as both use the row's id when it is
    // unchanged.
    db.execute(trigger + "_au AFTER UPDATE ON " + content + " BEGIN " + deleteOld + " " + insertNew + " END");
    rebuildFullTextTable(db, fts);
}

void FullTextTable::recreate(Database& db) const {
    const std::string& fts = plainIdentifier(name);
    // The triggers belong to the content table, so dropping the full-text table would leave them
    // behind and creating them again would fail on their names.
    for (const char* suffix : {"_ai", "_ad", "_au"}) db.execute("DROP TRIGGER IF EXISTS __" + fts + suffix);
    db.execute("DROP TABLE IF EXISTS " + fts);
    create(db);
}

void rebuildFullTextTable(Database& db, std::string_view name) {
    // A copy, because the checked name is a temporary that ends with this statement.
    const std::string fts = plainIdentifier(std::string(name));
    db.execute("INSERT INTO " + fts + " (" + fts + ") VALUES ('rebuild')");
}

// Runs the expression against an empty FTS5 table in a private in-memory database, one per thread,
// so the check takes no lock and never touches the real file.
class FullTextQueryChecker {
public:
    FullTextQueryChecker() : db_(Database::open(":memory:", Database::Role::writer, DatabaseConfiguration{})) {
        db_->execute("CREATE VIRTUAL TABLE probe USING fts5(text)");
    }
    bool accepts(std::string_view expression) {
        try {
            // The expression is bound as a value; a DatabaseError of whatever kind counts as a
            // refusal.
            db_->execute("SELECT rowid FROM probe WHERE probe MATCH ?", {std::string(expression)});
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

private:
    std::unique_ptr<Database> db_;
};

bool isValidFullTextQuery(std::string_view expression) {
    thread_local FullTextQueryChecker checker;
    return checker.accepts(expression);
}

} // namespace orvane
