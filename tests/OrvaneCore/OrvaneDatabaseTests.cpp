/*
 * Opens databases on disk and in memory and compares their schema, applied migrations and rows
 * with what is expected. One golden text describes the fully migrated schema; a new file, a memory
 * database and a file left at an earlier migration must all arrive at it. The older files are made
 * by running the migrator only up to a chosen step on a plain pool, seeding rows, and then opening
 * the same path through OrvaneDatabase, which runs the rest. Further tests cover failed and busy
 * opens, the triggers that keep the full-text tables in step, and the unique columns.
 */
#include "OrvaneCore/Database/DatabasePool.h"
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "TestSupport/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

using namespace orvane;

namespace {

// The whole schema of a fully migrated file, as sqlite_master holds it (automatic indexes have no SQL).
constexpr const char* goldenSchema = R"(index analysis_on_rowid_lantern_id ON analysis: CREATE INDEX analysis_on_rowid_lantern_id ON analysis (rowid, lantern_id)
index clip_text_on_created_at ON clip_text: CREATE INDEX clip_text_on_created_at ON clip_text (created_at)
index expense_on_occurred_at ON expense: CREATE INDEX expense_on_occurred_at ON expense (occurred_at)
index lantern_on_created_at ON lantern: CREATE INDEX lantern_on_created_at ON lantern (created_at)
index photo_link_on_lantern_id ON photo_link: CREATE INDEX photo_link_on_lantern_id ON photo_link (lantern_id)
index sqlite_autoindex_analysis_1 ON analysis: (automatic)
index sqlite_autoindex_capture_context_1 ON capture_context: (automatic)
index sqlite_autoindex_capture_rule_1 ON capture_rule: (automatic)
index sqlite_autoindex_clip_text_1 ON clip_text: (automatic)
index sqlite_autoindex_database_migration_1 ON database_migration: (automatic)
index sqlite_autoindex_expense_1 ON expense: (automatic)
index sqlite_autoindex_lantern_1 ON lantern: (automatic)
index sqlite_autoindex_lantern_2 ON lantern: (automatic)
index sqlite_autoindex_lantern_embedding_1 ON lantern_embedding: (automatic)
index sqlite_autoindex_lantern_note_1 ON lantern_note: (automatic)
index sqlite_autoindex_lantern_summary_1 ON lantern_summary: (automatic)
index sqlite_autoindex_photo_link_1 ON photo_link: (automatic)
index sqlite_autoindex_strip_1 ON strip: (automatic)
table analysis ON analysis: CREATE TABLE analysis (rowid INTEGER PRIMARY KEY AUTOINCREMENT, lantern_id TEXT NOT NULL UNIQUE, text TEXT NOT NULL DEFAULT '', lines_json TEXT NOT NULL DEFAULT '[]', codes_json TEXT NOT NULL DEFAULT '[]', tags TEXT NOT NULL DEFAULT '', analyzed_at DOUBLE NOT NULL)
table analysis_fts ON analysis_fts: CREATE VIRTUAL TABLE analysis_fts USING fts5(text, tags, content='analysis', content_rowid='rowid', tokenize='unicode61 remove_diacritics 2', prefix='1 2 3')
table analysis_fts_config ON analysis_fts_config: CREATE TABLE 'analysis_fts_config'(k PRIMARY KEY, v) WITHOUT ROWID
table analysis_fts_data ON analysis_fts_data: CREATE TABLE 'analysis_fts_data'(id INTEGER PRIMARY KEY, block BLOB)
table analysis_fts_docsize ON analysis_fts_docsize: CREATE TABLE 'analysis_fts_docsize'(id INTEGER PRIMARY KEY, sz BLOB)
table analysis_fts_idx ON analysis_fts_idx: CREATE TABLE 'analysis_fts_idx'(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID
table capture_context ON capture_context: CREATE TABLE capture_context (rowid INTEGER PRIMARY KEY AUTOINCREMENT, lantern_id TEXT NOT NULL UNIQUE, window_title TEXT NOT NULL DEFAULT '', url TEXT NOT NULL DEFAULT '', document_path TEXT NOT NULL DEFAULT '')
table capture_context_fts ON capture_context_fts: CREATE VIRTUAL TABLE capture_context_fts USING fts5(window_title, url, document_path, content='capture_context', content_rowid='rowid', tokenize='unicode61 remove_diacritics 2', prefix='1 2 3')
table capture_context_fts_config ON capture_context_fts_config: CREATE TABLE 'capture_context_fts_config'(k PRIMARY KEY, v) WITHOUT ROWID
table capture_context_fts_data ON capture_context_fts_data: CREATE TABLE 'capture_context_fts_data'(id INTEGER PRIMARY KEY, block BLOB)
table capture_context_fts_docsize ON capture_context_fts_docsize: CREATE TABLE 'capture_context_fts_docsize'(id INTEGER PRIMARY KEY, sz BLOB)
table capture_context_fts_idx ON capture_context_fts_idx: CREATE TABLE 'capture_context_fts_idx'(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID
table capture_rule ON capture_rule: CREATE TABLE capture_rule (id TEXT NOT NULL PRIMARY KEY, position INTEGER NOT NULL DEFAULT 0, enabled BOOLEAN NOT NULL DEFAULT 1, json TEXT NOT NULL)
table clip_text ON clip_text: CREATE TABLE clip_text (id TEXT NOT NULL PRIMARY KEY, payload BLOB NOT NULL, kind TEXT NOT NULL, created_at DOUBLE NOT NULL, source_app TEXT, rich BLOB, pinned BOOLEAN NOT NULL DEFAULT 0)
table database_migration ON database_migration: CREATE TABLE database_migration (identifier TEXT NOT NULL PRIMARY KEY)
table expense ON expense: CREATE TABLE expense (lantern_id TEXT NOT NULL PRIMARY KEY, amount TEXT NOT NULL, currency TEXT NOT NULL, direction TEXT NOT NULL, counterparty TEXT, note TEXT, bank TEXT, occurred_at DOUBLE NOT NULL, excluded BOOLEAN NOT NULL DEFAULT 0, edited BOOLEAN NOT NULL DEFAULT 0)
table lantern ON lantern: CREATE TABLE lantern (id TEXT NOT NULL PRIMARY KEY, file_path TEXT NOT NULL UNIQUE, kind TEXT NOT NULL, source TEXT NOT NULL, created_at DOUBLE NOT NULL, state TEXT NOT NULL DEFAULT 'lit', pinned_at DOUBLE, extinguished_at DOUBLE, strip_id TEXT NOT NULL DEFAULT 'main', source_app TEXT, wake_at DOUBLE, wake_app TEXT, expires_at DOUBLE, shared_by TEXT, private_at DOUBLE)
table lantern_embedding ON lantern_embedding: CREATE TABLE lantern_embedding (lantern_id TEXT NOT NULL PRIMARY KEY, model TEXT NOT NULL, vector BLOB NOT NULL)
table lantern_note ON lantern_note: CREATE TABLE lantern_note (rowid INTEGER PRIMARY KEY AUTOINCREMENT, lantern_id TEXT NOT NULL UNIQUE, text TEXT NOT NULL DEFAULT '', audio_file TEXT NOT NULL, duration DOUBLE NOT NULL DEFAULT 0, created_at DOUBLE NOT NULL)
table lantern_note_fts ON lantern_note_fts: CREATE VIRTUAL TABLE lantern_note_fts USING fts5(text, content='lantern_note', content_rowid='rowid', tokenize='unicode61 remove_diacritics 2', prefix='1 2 3')
table lantern_note_fts_config ON lantern_note_fts_config: CREATE TABLE 'lantern_note_fts_config'(k PRIMARY KEY, v) WITHOUT ROWID
table lantern_note_fts_data ON lantern_note_fts_data: CREATE TABLE 'lantern_note_fts_data'(id INTEGER PRIMARY KEY, block BLOB)
table lantern_note_fts_docsize ON lantern_note_fts_docsize: CREATE TABLE 'lantern_note_fts_docsize'(id INTEGER PRIMARY KEY, sz BLOB)
table lantern_note_fts_idx ON lantern_note_fts_idx: CREATE TABLE 'lantern_note_fts_idx'(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID
table lantern_summary ON lantern_summary: CREATE TABLE lantern_summary (rowid INTEGER PRIMARY KEY AUTOINCREMENT, lantern_id TEXT NOT NULL UNIQUE, title TEXT NOT NULL DEFAULT '', alt_text TEXT NOT NULL DEFAULT '', generated_by TEXT NOT NULL)
table lantern_summary_fts ON lantern_summary_fts: CREATE VIRTUAL TABLE lantern_summary_fts USING fts5(title, alt_text, content='lantern_summary', content_rowid='rowid', tokenize='unicode61 remove_diacritics 2', prefix='1 2 3')
table lantern_summary_fts_config ON lantern_summary_fts_config: CREATE TABLE 'lantern_summary_fts_config'(k PRIMARY KEY, v) WITHOUT ROWID
table lantern_summary_fts_data ON lantern_summary_fts_data: CREATE TABLE 'lantern_summary_fts_data'(id INTEGER PRIMARY KEY, block BLOB)
table lantern_summary_fts_docsize ON lantern_summary_fts_docsize: CREATE TABLE 'lantern_summary_fts_docsize'(id INTEGER PRIMARY KEY, sz BLOB)
table lantern_summary_fts_idx ON lantern_summary_fts_idx: CREATE TABLE 'lantern_summary_fts_idx'(segid, term, pgno, PRIMARY KEY(segid, term)) WITHOUT ROWID
table photo_link ON photo_link: CREATE TABLE photo_link (asset_id TEXT NOT NULL PRIMARY KEY, lantern_id TEXT NOT NULL, created_at DOUBLE NOT NULL, imported_at DOUBLE NOT NULL, removed_at DOUBLE, byte_count INTEGER NOT NULL DEFAULT 0, origin TEXT NOT NULL DEFAULT 'screenshot')
table sqlite_sequence ON sqlite_sequence: CREATE TABLE sqlite_sequence(name,seq)
table strip ON strip: CREATE TABLE strip (id TEXT NOT NULL PRIMARY KEY, name TEXT NOT NULL, position INTEGER NOT NULL DEFAULT 0, app_rules TEXT NOT NULL DEFAULT '[]', share_id TEXT)
trigger __analysis_fts_ad ON analysis: CREATE TRIGGER __analysis_fts_ad AFTER DELETE ON analysis BEGIN INSERT INTO analysis_fts (analysis_fts, rowid, text, tags) VALUES ('delete', old.rowid, old.text, old.tags); END
trigger __analysis_fts_ai ON analysis: CREATE TRIGGER __analysis_fts_ai AFTER INSERT ON analysis BEGIN INSERT INTO analysis_fts (rowid, text, tags) VALUES (new.rowid, new.text, new.tags); END
trigger __analysis_fts_au ON analysis: CREATE TRIGGER __analysis_fts_au AFTER UPDATE ON analysis BEGIN INSERT INTO analysis_fts (analysis_fts, rowid, text, tags) VALUES ('delete', old.rowid, old.text, old.tags); INSERT INTO analysis_fts (rowid, text, tags) VALUES (new.rowid, new.text, new.tags); END
trigger __capture_context_fts_ad ON capture_context: CREATE TRIGGER __capture_context_fts_ad AFTER DELETE ON capture_context BEGIN INSERT INTO capture_context_fts (capture_context_fts, rowid, window_title, url, document_path) VALUES ('delete', old.rowid, old.window_title, old.url, old.document_path); END
trigger __capture_context_fts_ai ON capture_context: CREATE TRIGGER __capture_context_fts_ai AFTER INSERT ON capture_context BEGIN INSERT INTO capture_context_fts (rowid, window_title, url, document_path) VALUES (new.rowid, new.window_title, new.url, new.document_path); END
trigger __capture_context_fts_au ON capture_context: CREATE TRIGGER __capture_context_fts_au AFTER UPDATE ON capture_context BEGIN INSERT INTO capture_context_fts (capture_context_fts, rowid, window_title, url, document_path) VALUES ('delete', old.rowid, old.window_title, old.url, old.document_path); INSERT INTO capture_context_fts (rowid, window_title, url, document_path) VALUES (new.rowid, new.window_title, new.url, new.document_path); END
trigger __lantern_note_fts_ad ON lantern_note: CREATE TRIGGER __lantern_note_fts_ad AFTER DELETE ON lantern_note BEGIN INSERT INTO lantern_note_fts (lantern_note_fts, rowid, text) VALUES ('delete', old.rowid, old.text); END
trigger __lantern_note_fts_ai ON lantern_note: CREATE TRIGGER __lantern_note_fts_ai AFTER INSERT ON lantern_note BEGIN INSERT INTO lantern_note_fts (rowid, text) VALUES (new.rowid, new.text); END
trigger __lantern_note_fts_au ON lantern_note: CREATE TRIGGER __lantern_note_fts_au AFTER UPDATE ON lantern_note BEGIN INSERT INTO lantern_note_fts (lantern_note_fts, rowid, text) VALUES ('delete', old.rowid, old.text); INSERT INTO lantern_note_fts (rowid, text) VALUES (new.rowid, new.text); END
trigger __lantern_summary_fts_ad ON lantern_summary: CREATE TRIGGER __lantern_summary_fts_ad AFTER DELETE ON lantern_summary BEGIN INSERT INTO lantern_summary_fts (lantern_summary_fts, rowid, title, alt_text) VALUES ('delete', old.rowid, old.title, old.alt_text); END
trigger __lantern_summary_fts_ai ON lantern_summary: CREATE TRIGGER __lantern_summary_fts_ai AFTER INSERT ON lantern_summary BEGIN INSERT INTO lantern_summary_fts (rowid, title, alt_text) VALUES (new.rowid, new.title, new.alt_text); END
trigger __lantern_summary_fts_au ON lantern_summary: CREATE TRIGGER __lantern_summary_fts_au AFTER UPDATE ON lantern_summary BEGIN INSERT INTO lantern_summary_fts (lantern_summary_fts, rowid, title, alt_text) VALUES ('delete', old.rowid, old.title, old.alt_text); INSERT INTO lantern_summary_fts (rowid, title, alt_text) VALUES (new.rowid, new.title, new.alt_text); END
)";

// Kept in the order the migrations run, as the tests compare whole lists and take an index in this
// one as the point where a file was left. A new migration needs its identifier at the end here,
// and any change it makes to the schema in the golden text.
const std::vector<std::string> allMigrations{"v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9"};

// Writes the schema one object to a line, in the layout of the golden text. Sorting by type and
// name puts indexes before tables and tables before triggers, and makes the result independent of
// the order in which the objects were created.
std::string schemaOf(DatabaseWriter& writer) {
    auto rows = writer.read([](Database& db) {
        return db.fetchAll("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
    });
    std::string text;
    // The fourth column is read as optional because SQLite keeps NULL as the SQL of an index it
    // made itself for a UNIQUE or PRIMARY KEY column.
    for (const Row& r : rows)
        text += r.get<std::string>(0) + " " + r.get<std::string>(1) + " ON " + r.get<std::string>(2) + ": " +
                r.get<std::optional<std::string>>(3).value_or("(automatic)") + "\n";
    return text;
}

// Reads the identifiers through the migrator itself, so the tests see the same record that decides
// which migrations are still to run.
std::vector<std::string> appliedMigrations(DatabaseWriter& writer) {
    return writer.read([](Database& db) { return DatabaseMigrator::appliedIdentifiers(db); });
}

// The ordinary tables of the schema (no full-text tables, their shadows or SQLite's own).
std::vector<std::string> contentTables(Database& db) {
    // The full-text tables fall out by their CREATE VIRTUAL text, and their shadows, such as
    // analysis_fts_data, by name. In LIKE an underscore stands for any one character, so '%_fts_%'
    // needs something after "fts" and would not catch analysis_fts itself. The migration table is
    // left out because seeding it would record migrations that never ran.
    return db.fetchValues<std::string>(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND sql NOT LIKE 'CREATE VIRTUAL%' "
        "AND name NOT LIKE 'sqlite_%' AND name NOT LIKE '%_fts_%' AND name != 'database_migration' ORDER BY name");
}

std::vector<std::string> columnsOf(Database& db, const std::string& table) {
    return db.fetchValues<std::string>("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table});
}

// Puts two rows in every table, with a value of the declared type in every column but `rowid`.
void seedEveryTable(Database& db) {
    for (const auto& table : contentTables(db)) {
        // Columns are read from the file, not listed here, so the same code seeds a table at
        // whatever stage of migration it is.
        auto info = db.fetchAll("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table});
        for (int n = 1; n <= 2; ++n) {
            std::string columns, marks;
            StatementArguments values;
            for (const Row& column : info) {
                auto name = column.get<std::string>(0), type = column.get<std::string>(1);
                // SQLite assigns the rowid, giving 1 and 2 in a table that was empty. The search
                // at the end of the migration test expects just those numbers.
                if (name == "rowid") continue;
                columns += (columns.empty() ? "" : ", ") + name;
                marks += marks.empty() ? "?" : ", ?";
                // Text such as "analysis text 1" differs between the two rows, which satisfies the
                // unique columns and text keys. It also holds the table's name as a word, which is
                // what the later search for 'analysis' finds.
                if (type == "TEXT") values.emplace_back(table + " " + name + " " + std::to_string(n));
                else if (type == "DOUBLE") values.emplace_back(n + 0.25);
                else if (type == "BLOB") values.emplace_back(Blob{std::uint8_t(n), 2, 3});
                else values.emplace_back(n); // INTEGER, BOOLEAN
            }
            // Table and column names cannot be bound as parameters, so they are joined into the
            // statement, while the values are bound. The insert fires the table's triggers, so a
            // full-text table that exists at this stage is filled as well.
            db.execute("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")", values);
        }
    }
}

// Every row of every given table, restricted to the given columns, as text.
std::map<std::string, std::vector<std::string>> dump(Database& db,
                                                      const std::map<std::string, std::vector<std::string>>& tables) {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& [table, columns] : tables) {
        std::string list;
        // For columns a and b this builds "quote(a) || '|' || quote(b", and the last bracket is
        // added in the query below. quote() writes NULL as a word, text in quotation marks and a
        // blob as hex; without it a single NULL would turn the whole joined row into NULL.
        for (const auto& c : columns) list += (list.empty() ? "quote(" : ") || '|' || quote(") + c;
        // Rowid order is the order of insertion here, so two dumps can be compared line by line.
        out[table] = db.fetchValues<std::string>("SELECT " + list + ") FROM " + table + " ORDER BY rowid");
    }
    return out;
}

} // namespace

TEST(OrvaneDatabase, ANewFileGetsTheWholeSchemaAndEveryMigration) {
    TemporaryDirectory dir;
    auto database = OrvaneDatabase::open(dir / "orvane.sqlite");
    // An exact comparison of text: even a change of spacing in a CREATE statement shows up, since
    // SQLite stores the statement much as it was written.
    EXPECT_EQ(schemaOf(*database.writer()), goldenSchema);
    EXPECT_EQ(appliedMigrations(*database.writer()), allMigrations);
    // Write-ahead logging lets readers go on while one connection writes. The mode is asked of the
    // open database because SQLite can keep another mode without raising an error.
    EXPECT_EQ(database.writer()->read([](Database& db) { return *db.fetchValue<std::string>("PRAGMA journal_mode"); }),
              "wal");
}

TEST(OrvaneDatabase, InMemoryDatabasesAreFreshAndFullyMigratedEachTime) {
    auto first = OrvaneDatabase::inMemory();
    // The row marks the first database while it is still open. If the second shared its storage,
    // the count at the end would be 1; the expected 0 also shows that the migrations put no strip
    // in by themselves.
    first.writer()->write([](Database& db) { db.execute("INSERT INTO strip (id, name) VALUES ('main', 'Main')"); });
    auto second = OrvaneDatabase::inMemory();
    EXPECT_EQ(schemaOf(*second.writer()), goldenSchema);
    EXPECT_EQ(appliedMigrations(*second.writer()), allMigrations);
    EXPECT_EQ(second.writer()->read([](Database& db) { return *db.fetchValue<int>("SELECT count(*) FROM strip"); }), 0);
}

TEST(OrvaneDatabase, AFileLeftAtAnyEarlierMigrationGainsOnlyTheRestAndKeepsItsRows) {
    // Runs from 1 to 8, so files are left at "v1" up to "v8" and at least one migration remains
    // for the open to run.
    for (std::size_t stage = 1; stage < allMigrations.size(); ++stage) {
        SCOPED_TRACE("left at " + allMigrations[stage - 1]);
        TemporaryDirectory dir;
        std::map<std::string, std::vector<std::string>> before;
        // Holds the columns each table had at the old stage. Both dumps select only these, so a
        // column added later cannot make the rows look changed.
        std::map<std::string, std::vector<std::string>> tables;
        {
            // The pool is local to this block, so it is let go before the same file is opened
            // again below.
            auto pool = DatabasePool::open(dir / "orvane.sqlite");
            // Stops after the named migration, which leaves the file as a program that knew only
            // the migrations up to there would have left it.
            OrvaneDatabase::migrator().migrate(*pool, allMigrations[stage - 1]);
            pool->write([&](Database& db) {
                seedEveryTable(db);
                // Must be recorded before the file is opened again, as the later migrations change
                // the list of columns.
                for (const auto& t : contentTables(db)) tables[t] = columnsOf(db, t);
                before = dump(db, tables);
            });
        }
        auto database = OrvaneDatabase::open(dir / "orvane.sqlite");
        auto& writer = *database.writer();
        EXPECT_EQ(appliedMigrations(writer), allMigrations);
        EXPECT_EQ(schemaOf(writer), goldenSchema);
        writer.read([&](Database& db) {
            // Compares table names, old columns and values at once. It comes before the checks
            // below, whose tables["..."] lookups may add an empty entry to the map.
            EXPECT_EQ(dump(db, tables), before);
            // Columns added later take their defaults in the old rows.
            if (tables["lantern"].size() < 15) {
                // The full lantern table has 15 columns with private_at the last. With a shorter
                // old list the seeding had no such column to fill, so both rows must read NULL.
                EXPECT_EQ(db.fetchValue<int>("SELECT count(*) FROM lantern WHERE private_at IS NULL"), 2);
            }
            if (tables["clip_text"].size() < 7) {
                // Had the seeding filled this column it would hold 1 and 2, so two zeros can only
                // come from the default.
                EXPECT_EQ(db.fetchValues<int>("SELECT pinned FROM clip_text"), (std::vector<int>{0, 0}));
            }
            // The count guards against a stage that has no photo_link table yet. Indexing the map
            // would then add an empty list, its size 0 would pass the test for fewer than 7, and
            // two rows would be expected from a table that never had any.
            if (tables.count("photo_link") && tables["photo_link"].size() < 7) {
                EXPECT_EQ(db.fetchValues<std::string>("SELECT origin FROM photo_link"),
                          (std::vector<std::string>{"screenshot", "screenshot"}));
            }
            // The old analysis rows are still found through the full-text table.
            EXPECT_EQ(db.fetchValues<int>("SELECT rowid FROM analysis_fts WHERE analysis_fts MATCH 'analysis'"),
                      (std::vector<int>{1, 2}));
        });
    }
}

// The indexes were made again with their prefixes: what a file held before is found by its first
// letters through the new terms, and what is written afterwards joins them.
TEST(OrvaneDatabase, TheFullTextIndexesOfAnOlderFileGainTheirPrefixesAndKeepEveryEntry) {
    TemporaryDirectory dir;
    {
        auto pool = DatabasePool::open(dir / "orvane.sqlite");
        // Leaves only "v9" to run, so the prefix indexes checked below must come from that
        // migration.
        OrvaneDatabase::migrator().migrate(*pool, "v8");
        pool->write([](Database& db) {
            // Each of the four tables gets one row with the word "quarterly" in a searchable
            // column, in mixed case, and its own id from A to D. The same searches can then expect
            // exactly one hit in each table.
            db.execute("INSERT INTO analysis (lantern_id, text, tags, analyzed_at) VALUES ('A', 'Quarterly invoice', 'receipt', 1)");
            db.execute("INSERT INTO lantern_summary (lantern_id, title, generated_by) VALUES ('B', 'Quarterly plan', 'x')");
            db.execute("INSERT INTO capture_context (lantern_id, window_title) VALUES ('C', 'Quarterly review')");
            db.execute("INSERT INTO lantern_note (lantern_id, text, audio_file, created_at) VALUES ('D', 'quarterly call', 'd.m4a', 1)");
        });
    }
    auto database = OrvaneDatabase::open(dir / "orvane.sqlite");
    auto& writer = *database.writer();
    const char* tables[] = {"analysis", "lantern_summary", "capture_context", "lantern_note"};
    // The full-text table knows only rowids, so the search goes back through the content table to
    // get the lantern id. This also shows that rowids still agree between the two after the index
    // was rebuilt.
    const auto found = [&](const std::string& table, const std::string& expression) {
        return writer.read([&](Database& db) {
            return db.fetchValues<std::string>("SELECT lantern_id FROM " + table + " WHERE rowid IN (SELECT rowid FROM " +
                                               table + "_fts WHERE " + table + "_fts MATCH ?) ORDER BY lantern_id",
                                               {expression});
        });
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        const std::string sql = writer.read([&](Database& db) {
            return *db.fetchValue<std::string>("SELECT sql FROM sqlite_master WHERE name = ?", {std::string(table) + "_fts"});
        });
        // The results alone would not prove the option is there, as FTS5 answers a prefix query
        // without a prefix index too, only by scanning its terms.
        EXPECT_NE(sql.find("prefix='1 2 3'"), std::string::npos) << sql;
        // The first three have one, two and three letters, the lengths indexed by '1 2 3'. "quar*"
        // is longer than any of them and must be answered from the full terms, as must the whole
        // word.
        for (const char* prefix : {"q*", "qu*", "qua*", "quar*", "quarterly"}) EXPECT_EQ(found(table, prefix).size(), 1u) << prefix;
        // The index is whole: its own check finds nothing amiss.
        writer.write([&](Database& db) {
            // An insert into the column named after the table is a command to FTS5 and adds no
            // row. An index that is inconsistent makes the statement fail with an error.
            db.execute("INSERT INTO " + std::string(table) + "_fts (" + table + "_fts) VALUES ('integrity-check')");
        });
    }
    EXPECT_EQ(found("analysis", "r*"), std::vector<std::string>{"A"}); // the tags too
    // The triggers were made again with their tables.
    writer.write([](Database& db) {
        db.execute("INSERT INTO analysis (lantern_id, text, analyzed_at) VALUES ('E', 'quarterly report', 2)");
        db.execute("UPDATE analysis SET text = 'monthly' WHERE lantern_id = 'A'");
    });
    // Row A matched "q*" until its text became 'monthly'. It drops out because the update trigger
    // takes out the old words before adding the new ones, and row E comes in through the insert
    // trigger.
    EXPECT_EQ(found("analysis", "q*"), std::vector<std::string>{"E"});
    EXPECT_EQ(found("analysis", "mo*"), std::vector<std::string>{"A"});
}

TEST(OrvaneDatabase, ReopeningAnUpToDateFileChangesNothing) {
    TemporaryDirectory dir;
    // SQLite raises schema_version whenever the schema changes, so an equal number shows that
    // nothing was created, altered or dropped, even if the final text of the schema would be the
    // same.
    auto schemaVersion = [](const OrvaneDatabase& d) {
        return d.writer()->read([](Database& db) { return *db.fetchValue<int>("PRAGMA schema_version"); });
    };
    // The database is a temporary that goes away at the end of this statement, so the next line
    // opens the file anew.
    int version = schemaVersion(OrvaneDatabase::open(dir / "orvane.sqlite"));
    auto again = OrvaneDatabase::open(dir / "orvane.sqlite");
    EXPECT_EQ(schemaVersion(again), version);
    EXPECT_EQ(appliedMigrations(*again.writer()), allMigrations);
}

TEST(OrvaneDatabase, AClashingTableFailsItsMigrationAndKeepsTheEarlierOnes) {
    TemporaryDirectory dir;
    {
        auto pool = DatabasePool::open(dir / "orvane.sqlite");
        // A plain pool runs no migrations, so the file holds nothing but this table. Its name is
        // taken when the migration that creates expense comes to run.
        pool->write([](Database& db) { db.execute("CREATE TABLE expense (x)"); });
    }
    EXPECT_THROW(OrvaneDatabase::open(dir / "orvane.sqlite"), DatabaseError);
    auto pool = DatabasePool::open(dir / "orvane.sqlite");
    // Each migration is kept or undone as a whole: the six before the clash stay recorded, and the
    // failing "v7" is not.
    EXPECT_EQ(appliedMigrations(*pool), (std::vector<std::string>{"v1", "v2", "v3", "v4", "v5", "v6"}));
    // v7 left nothing behind: photo_link has no origin column yet.
    EXPECT_EQ(pool->read([](Database& db) { return columnsOf(db, "photo_link"); }).size(), 6u);
    // The constructor migrates as well. The clashing table is still there, so a second attempt
    // fails at the same place.
    EXPECT_THROW(OrvaneDatabase(std::shared_ptr<DatabaseWriter>(pool)), DatabaseError);
}

TEST(OrvaneDatabase, AnOpenThatMeetsABusyFileTriesAgainWhileAskedTo) {
    TemporaryDirectory dir;
    const auto file = dir / "orvane.sqlite";
    DatabasePool::open(file); // a write-ahead-log file, not yet migrated
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once, without waiting for a first write. The file can still be read,
    // but the migrations cannot write to it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        // The callback is asked whether to try again after a busy failure. With false the open
        // gives up and passes the busy error on.
        OrvaneDatabase::open(file, [] { return false; });
        ADD_FAILURE() << "opened a file another connection holds";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.isBusy()) << e.what();
    }

    int asked = 0;
    auto database = OrvaneDatabase::open(file, [&] {
        ++asked;
        // Ends the other connection's transaction from within the callback, so the lock is already
        // free when true sends the open round again. One call is therefore enough, and the count
        // of 1 below also shows that a successful attempt asks nothing.
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        return true;
    });
    sqlite3_close(other);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(appliedMigrations(*database.writer()), allMigrations);
}

TEST(OrvaneDatabase, OpeningAFileThatCannotBeADatabaseThrows) {
    TemporaryDirectory dir;
    // SQLite creates a missing file but not a missing folder.
    EXPECT_THROW(OrvaneDatabase::open(dir / "no such folder" / "orvane.sqlite"), DatabaseError);
}

TEST(OrvaneDatabase, FullTextTablesFollowUpsertsAndDeletes) {
    auto database = OrvaneDatabase::inMemory();
    auto& writer = *database.writer();
    // Pairs a content table with its full-text table and a statement that writes one searchable
    // column, so that the same steps run over all four.
    struct Case {
        const char* table;
        const char* fts;
        const char* upsert; // ?1 lantern id, ?2 the searchable text
    };
    const Case cases[] = {
        {"analysis", "analysis_fts",
         "INSERT INTO analysis (lantern_id, text, analyzed_at) VALUES (?, ?, 1) "
         "ON CONFLICT (lantern_id) DO UPDATE SET text = excluded.text"},
        {"lantern_summary", "lantern_summary_fts",
         "INSERT INTO lantern_summary (lantern_id, title, generated_by) VALUES (?, ?, 'x') "
         "ON CONFLICT (lantern_id) DO UPDATE SET title = excluded.title"},
        {"capture_context", "capture_context_fts",
         "INSERT INTO capture_context (lantern_id, url) VALUES (?, ?) "
         "ON CONFLICT (lantern_id) DO UPDATE SET url = excluded.url"},
        {"lantern_note", "lantern_note_fts",
         "INSERT INTO lantern_note (lantern_id, text, audio_file, created_at) VALUES (?, ?, 'a.m4a', 1) "
         "ON CONFLICT (lantern_id) DO UPDATE SET text = excluded.text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string fts = c.fts;
        auto matches = [&](const std::string& word) {
            return writer.read([&](Database& db) {
                return db.fetchValues<int>("SELECT rowid FROM " + fts + " WHERE " + fts + " MATCH ?", {word});
            });
        };
        // Counts in the _docsize shadow table, which has a row for each indexed entry. A plain
        // count on the full-text table would be answered from the content table and would miss an
        // entry left over in the index.
        auto entries = [&] {
            return writer.read(
                [&](Database& db) { return *db.fetchValue<int>("SELECT count(*) FROM " + fts + "_docsize"); });
        };
        // The second statement meets the same lantern id and becomes an update, so both the insert
        // trigger and the update trigger run.
        writer.write([&](Database& db) {
            db.execute(c.upsert, {"A", "Phở Hà Nội"});
            db.execute(c.upsert, {"A", "bún chả"});
        });
        EXPECT_EQ(entries(), 1);
        EXPECT_TRUE(matches("pho").empty());
        // The row keeps rowid 1 because ON CONFLICT DO UPDATE changes it in place. INSERT OR
        // REPLACE would give it a new rowid, and by default SQLite does not fire delete triggers
        // for the row it replaces, so the old words would stay in the index.
        EXPECT_EQ(matches("cha"), std::vector<int>{1}); // diacritics fold on both sides
        EXPECT_EQ(matches("chả"), std::vector<int>{1});
        // SQLite skips its shortcut for emptying a whole table when the table has a delete
        // trigger, so the trigger still runs for the row.
        writer.write([&](Database& db) { db.execute("DELETE FROM " + std::string(c.table)); });
        EXPECT_EQ(entries(), 0);
        EXPECT_TRUE(matches("cha").empty());
    }
}

TEST(OrvaneDatabase, UniqueColumnsRejectASecondRow) {
    auto database = OrvaneDatabase::inMemory();
    // The lantern row gets a random id each time, so only the repeated file_path can clash. The
    // other four repeat the lantern id 'A' and leave the rowid to SQLite.
    const char* inserts[] = {
        "INSERT INTO lantern (id, file_path, kind, source, created_at) VALUES (lower(hex(randomblob(16))), "
        "'/tmp/a.png', 'image', 'screenshot', 1)",
        "INSERT INTO analysis (lantern_id, analyzed_at) VALUES ('A', 1)",
        "INSERT INTO lantern_summary (lantern_id, generated_by) VALUES ('A', 'x')",
        "INSERT INTO capture_context (lantern_id) VALUES ('A')",
        "INSERT INTO lantern_note (lantern_id, audio_file, created_at) VALUES ('A', 'a.m4a', 1)",
    };
    for (const char* sql : inserts) {
        // The first insert has to succeed. An error here, such as a missing required column, is
        // outside the try block and fails the test.
        database.writer()->write([&](Database& db) { db.execute(sql); });
        try {
            database.writer()->write([&](Database& db) { db.execute(sql); });
            ADD_FAILURE() << "no error for " << sql;
        } catch (const DatabaseError& e) {
            // Asks for the kind of error, so that a statement failing for some other reason does
            // not pass as a rejected duplicate.
            EXPECT_TRUE(e.isConstraintViolation()) << e.what();
        }
    }
}
