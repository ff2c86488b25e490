#include "OrvaneCore/Database/OrvaneDatabase.h"

#include "OrvaneCore/Database/DatabasePool.h"
#include "OrvaneCore/Database/DatabaseQueue.h"
#include "OrvaneCore/Database/FullTextTable.h"

namespace orvane {

namespace {

// A write that meets the file held by another process waits this long before it fails as busy,
// which rides out a moment's lock (a backup, a checkpoint) without stalling the caller for long.
constexpr int writerPatienceMilliseconds = 250;

// The prefix lengths every searched full-text index keeps as terms of their own.
constexpr std::string_view searchPrefixLengths = "1 2 3";

DatabaseConfiguration configuration() {
    DatabaseConfiguration c;
    c.label = "Orvane";
    c.writerBusyTimeoutMilliseconds = writerPatienceMilliseconds;
    return c;
}

// Diacritics fold on both sides of a search, also for letters with several marks.
void createFullTextTable(Database& db, std::string name, std::string content, std::vector<std::string> columns) {
    FullTextTable{std::move(name), std::move(content), std::move(columns), "unicode61 remove_diacritics 2"}.create(db);
}

void v1(Database& db) {
    db.execute("CREATE TABLE strip (id TEXT NOT NULL PRIMARY KEY, name TEXT NOT NULL, "
               "position INTEGER NOT NULL DEFAULT 0, app_rules TEXT NOT NULL DEFAULT '[]')");
    db.execute("CREATE TABLE lantern (id TEXT NOT NULL PRIMARY KEY, file_path TEXT NOT NULL UNIQUE, "
               "kind TEXT NOT NULL, source TEXT NOT NULL, created_at DOUBLE NOT NULL, "
               "state TEXT NOT NULL DEFAULT 'lit', pinned_at DOUBLE, extinguished_at DOUBLE, "
               "strip_id TEXT NOT NULL DEFAULT 'main')");
    db.execute("CREATE INDEX lantern_on_created_at ON lantern (created_at)");
    db.execute("CREATE TABLE clip_text (id TEXT NOT NULL PRIMARY KEY, payload BLOB NOT NULL, kind TEXT NOT NULL, "
               "created_at DOUBLE NOT NULL, source_app TEXT)");
    db.execute("CREATE INDEX clip_text_on_created_at ON clip_text (created_at)");
    db.execute("CREATE TABLE analysis (rowid INTEGER PRIMARY KEY AUTOINCREMENT, "
               "lantern_id TEXT NOT NULL UNIQUE, text TEXT NOT NULL DEFAULT '', "
               "lines_json TEXT NOT NULL DEFAULT '[]', codes_json TEXT NOT NULL DEFAULT '[]', "
               "tags TEXT NOT NULL DEFAULT '', analyzed_at DOUBLE NOT NULL)");
    createFullTextTable(db, "analysis_fts", "analysis", {"text", "tags"});
}

void v2(Database& db) {
    db.execute("ALTER TABLE lantern ADD COLUMN source_app TEXT");
    db.execute("ALTER TABLE lantern ADD COLUMN wake_at DOUBLE");
    db.execute("ALTER TABLE lantern ADD COLUMN wake_app TEXT");
    db.execute("CREATE TABLE lantern_summary (rowid INTEGER PRIMARY KEY AUTOINCREMENT, "
               "lantern_id TEXT NOT NULL UNIQUE, title TEXT NOT NULL DEFAULT '', "
               "alt_text TEXT NOT NULL DEFAULT '', generated_by TEXT NOT NULL)");
    createFullTextTable(db, "lantern_summary_fts", "lantern_summary", {"title", "alt_text"});
}

void v3(Database& db) {
    db.execute("ALTER TABLE lantern ADD COLUMN expires_at DOUBLE");
    db.execute("ALTER TABLE lantern ADD COLUMN shared_by TEXT");
    db.execute("ALTER TABLE strip ADD COLUMN share_id TEXT");
    db.execute("CREATE TABLE capture_context (rowid INTEGER PRIMARY KEY AUTOINCREMENT, "
               "lantern_id TEXT NOT NULL UNIQUE, window_title TEXT NOT NULL DEFAULT '', "
               "url TEXT NOT NULL DEFAULT '', document_path TEXT NOT NULL DEFAULT '')");
    createFullTextTable(db, "capture_context_fts", "capture_context", {"window_title", "url", "document_path"});
    db.execute("CREATE TABLE lantern_note (rowid INTEGER PRIMARY KEY AUTOINCREMENT, "
               "lantern_id TEXT NOT NULL UNIQUE, text TEXT NOT NULL DEFAULT '', audio_file TEXT NOT NULL, "
               "duration DOUBLE NOT NULL DEFAULT 0, created_at DOUBLE NOT NULL)");
    createFullTextTable(db, "lantern_note_fts", "lantern_note", {"text"});
    db.execute("CREATE TABLE lantern_embedding (lantern_id TEXT NOT NULL PRIMARY KEY, model TEXT NOT NULL, "
               "vector BLOB NOT NULL)");
    db.execute("CREATE TABLE capture_rule (id TEXT NOT NULL PRIMARY KEY, position INTEGER NOT NULL DEFAULT 0, "
               "enabled BOOLEAN NOT NULL DEFAULT 1, json TEXT NOT NULL)");
}

void v4(Database& db) { db.execute("ALTER TABLE lantern ADD COLUMN private_at DOUBLE"); }

void v5(Database& db) {
    db.execute("CREATE TABLE photo_link (asset_id TEXT NOT NULL PRIMARY KEY, lantern_id TEXT NOT NULL, "
               "created_at DOUBLE NOT NULL, imported_at DOUBLE NOT NULL, removed_at DOUBLE, "
               "byte_count INTEGER NOT NULL DEFAULT 0)");
    db.execute("CREATE INDEX photo_link_on_lantern_id ON photo_link (lantern_id)");
}

void v6(Database& db) {
    db.execute("ALTER TABLE clip_text ADD COLUMN rich BLOB");
    db.execute("ALTER TABLE clip_text ADD COLUMN pinned BOOLEAN NOT NULL DEFAULT 0");
}

void v7(Database& db) {
    db.execute("ALTER TABLE photo_link ADD COLUMN origin TEXT NOT NULL DEFAULT 'screenshot'");
    db.execute("CREATE TABLE expense (lantern_id TEXT NOT NULL PRIMARY KEY, amount TEXT NOT NULL, "
               "currency TEXT NOT NULL, direction TEXT NOT NULL, counterparty TEXT, note TEXT, bank TEXT, "
               "occurred_at DOUBLE NOT NULL, excluded BOOLEAN NOT NULL DEFAULT 0, "
               "edited BOOLEAN NOT NULL DEFAULT 0)");
    db.execute("CREATE INDEX expense_on_occurred_at ON expense (occurred_at)");
}

// The strip's search turns thousands of matching rowids into lantern ids on every key typed; this
// index holds both, so that no large analysis row is read for it.
void v8(Database& db) { db.execute("CREATE INDEX analysis_on_rowid_lantern_id ON analysis (rowid, lantern_id)"); }

// The first keys of a search are one to three letters, each a prefix that begins thousands of words
// in a year of recognised text: merged term by term, one such key read every word's list. The
// indexes now keep those prefixes as terms of their own, and are read again from their rows.
void v9(Database& db) {
    const auto prefixed = [&](std::string name, std::string content, std::vector<std::string> columns) {
        FullTextTable{std::move(name), std::move(content), std::move(columns), "unicode61 remove_diacritics 2", "rowid",
                      std::string(searchPrefixLengths)}
            .recreate(db);
    };
    prefixed("analysis_fts", "analysis", {"text", "tags"});
    prefixed("lantern_summary_fts", "lantern_summary", {"title", "alt_text"});
    prefixed("capture_context_fts", "capture_context", {"window_title", "url", "document_path"});
    prefixed("lantern_note_fts", "lantern_note", {"text"});
}

} // namespace

OrvaneDatabase OrvaneDatabase::open(const std::filesystem::path& path) {
    return OrvaneDatabase(DatabasePool::open(path, configuration()));
}

OrvaneDatabase OrvaneDatabase::open(const std::filesystem::path& path, const std::function<bool()>& again) {
    for (;;) {
        try {
            return open(path);
        } catch (const DatabaseError& error) {
            if (!error.isBusy() || !again()) throw;
        }
    }
}

OrvaneDatabase OrvaneDatabase::inMemory() { return OrvaneDatabase(DatabaseQueue::inMemory()); }

OrvaneDatabase::OrvaneDatabase(std::shared_ptr<DatabaseWriter> writer) : writer_(std::move(writer)) {
    migrate(*writer_);
}

DatabaseMigrator OrvaneDatabase::migrator() {
    DatabaseMigrator m;
    m.registerMigration("v1", v1)
        .registerMigration("v2", v2)
        .registerMigration("v3", v3)
        .registerMigration("v4", v4)
        .registerMigration("v5", v5)
        .registerMigration("v6", v6)
        .registerMigration("v7", v7)
        .registerMigration("v8", v8)
        .registerMigration("v9", v9);
    return m;
}

void OrvaneDatabase::migrate(DatabaseWriter& writer) { migrator().migrate(writer); }

} // namespace orvane
