/*
 * Exercises the SQLite layer from connection settings up to migrations and full-text tables. Work
 * reaches a database as a closure passed to read or write: a write commits when its closure
 * returns and rolls back when it throws, and a read may not change anything. Pools on a temporary
 * file cover what needs several connections, such as reads beside an open write, locks held
 * elsewhere and closing, while in-memory queues serve the rest. Tests with threads use latches to
 * fix the order of events, so a broken guarantee can show up as a hang rather than a failed check.
 */
#include "OrvaneCore/Database/DatabaseMigrator.h"
#include "OrvaneCore/Database/DatabasePool.h"
#include "OrvaneCore/Database/DatabaseQueue.h"
#include "OrvaneCore/Database/FullTextTable.h"
#include "OrvaneCore/Database/WriterPatience.h"
#include "TestSupport/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <thread>

using namespace orvane;

namespace {

// The file name is fixed because several tests open the same path again with a raw SQLite
// connection. The directory must outlive the pool, so callers declare it first.
std::shared_ptr<DatabasePool> openPool(const TemporaryDirectory& dir) { return DatabasePool::open(dir / "db.sqlite"); }

// The UNIQUE name lets tests provoke a constraint error by inserting a name twice; v has no
// declared type and takes any value.
void createItems(DatabaseWriter& writer) {
    writer.write([](Database& db) { db.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT UNIQUE, v)"); });
}

int countItems(DatabaseWriter& writer) {
    // A count query returns one row even for an empty table, so the result can be dereferenced
    // without a check.
    return writer.read([](Database& db) { return *db.fetchValue<int>("SELECT count(*) FROM item"); });
}

} // namespace

TEST(DatabaseAccess, PoolConnectionsUseWalNormalSyncAndForeignKeysWithoutBusyTimeout) {
    TemporaryDirectory dir;
    auto pool = openPool(dir);
    // Foreign keys and the busy timeout are settings of a connection, not of the file, so the same
    // closure runs through both read and write.
    auto settings = [](Database& db) {
        return std::tuple(*db.fetchValue<std::string>("PRAGMA journal_mode"), *db.fetchValue<int>("PRAGMA foreign_keys"),
                          *db.fetchValue<int>("PRAGMA busy_timeout"));
    };
    // A read right after creating the file, before any write, already finds the log.
    EXPECT_EQ(pool->read(settings), std::tuple(std::string("wal"), 1, 0));
    EXPECT_EQ(pool->write(settings), std::tuple(std::string("wal"), 1, 0));
    // The synchronous level also belongs to the connection; it is checked on the writer because
    // that is where commits happen.
    EXPECT_EQ(pool->write([](Database& db) { return *db.fetchValue<int>("PRAGMA synchronous"); }), 1); // NORMAL
}

TEST(DatabaseAccess, ValuesRoundTripThroughEveryStorageClass) {
    auto queue = DatabaseQueue::inMemory();
    const Uuid id = Uuid::random();
    auto row = queue->write([&](Database& db) {
        // Bound parameters in a plain SELECT have no column affinity, so each value comes back in
        // the storage class it was bound with, and the checks below see the binding itself rather
        // than a column's conversion.
        return *db.fetchOne("SELECT ? AS n, ? AS i, ? AS b, ? AS d, ? AS t, ? AS blob, ? AS e, ? AS date, ? AS u, ? AS o",
                            {nullptr, 42, true, 1.5, "text", Blob{0, 1, 255}, Blob{}, Date{12.25}, id,
                             std::optional<int>()});
    });
    EXPECT_TRUE(row["n"].isNull());
    EXPECT_EQ(row.get<std::int64_t>("i"), 42);
    EXPECT_EQ(row.get<bool>("b"), true);
    EXPECT_EQ(row.get<double>("d"), 1.5);
    EXPECT_EQ(row.get<double>("i"), 42.0); // integers read as reals
    EXPECT_EQ(row.get<std::string>("t"), "text");
    EXPECT_EQ(row.get<Blob>("blob"), (Blob{0, 1, 255}));
    // SQLite binds NULL when it is given a null data pointer for a blob, which an empty container
    // may well supply, so the empty case needs its own check.
    EXPECT_EQ(row.get<Blob>("e"), Blob{}); // an empty blob stays a blob
    EXPECT_EQ(row.get<Date>("date"), Date{12.25});
    // The id is stored as text, which is why the same column reads both as a string and as a Uuid.
    EXPECT_EQ(row.get<std::string>("u"), id.text());
    EXPECT_EQ(row.get<Uuid>("u"), id);
    EXPECT_EQ(row.get<std::optional<std::string>>("n"), std::nullopt);
    EXPECT_TRUE(row["o"].isNull());
}

TEST(DatabaseAccess, DecodingMismatchesThrowDecodingErrors) {
    auto queue = DatabaseQueue::inMemory();
    auto row = queue->read([](Database& db) { return *db.fetchOne("SELECT NULL AS n, 'x' AS t, 3 AS i"); });
    // Takes any callable and requires a DatabaseError of the decoding kind; returning normally
    // counts as a failure, and an exception of another type escapes and fails the test.
    auto expectDecoding = [](auto fn) {
        try {
            fn();
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.kind(), DatabaseErrorKind::decoding) << e.what();
        }
    };
    expectDecoding([&] { row.get<std::string>("n"); });
    expectDecoding([&] { row.get<double>("t"); });
    // An optional accepts NULL but not a wrong type: text read as an optional double still throws
    // instead of turning into an empty value.
    expectDecoding([&] { row.get<std::optional<double>>("t"); });
    expectDecoding([&] { row.get<std::string>("i"); });
    expectDecoding([&] { row.get<Uuid>("t"); });
    expectDecoding([&] { row.get<int>("missing"); });
    // The row has three columns, so index 7 is out of range and is reported in the same way as an
    // unknown name.
    expectDecoding([&] { row.get<int>(7); });
}

TEST(DatabaseAccess, WriteCommitsOnReturnAndRollsBackOnThrow) {
    TemporaryDirectory dir;
    auto pool = openPool(dir);
    createItems(*pool);
    pool->write([](Database& db) { db.execute("INSERT INTO item (name) VALUES (?)", {"a"}); });
    // The insert of b succeeds inside the closure, so only the rollback caused by the exception
    // keeps it out of the final list. The exception itself reaches the caller with its type
    // unchanged.
    EXPECT_THROW(pool->write([](Database& db) {
        db.execute("INSERT INTO item (name) VALUES (?)", {"b"});
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    // A failing statement rolls back the statements before it in the same write.
    try {
        pool->write([](Database& db) {
            db.execute("INSERT INTO item (name) VALUES (?)", {"c"});
            // The name a is already committed, so this statement breaks the UNIQUE rule after c
            // has gone in; c must vanish with it.
            db.execute("INSERT INTO item (name) VALUES (?)", {"a"});
        });
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.kind(), DatabaseErrorKind::sqlite);
        EXPECT_TRUE(e.isConstraintViolation());
        // The extended code carries the primary one in its low byte: 2067 is 8 * 256 + 19, and 19
        // is SQLITE_CONSTRAINT.
        EXPECT_EQ(e.resultCode(), SQLITE_CONSTRAINT);
        EXPECT_EQ(e.extendedResultCode(), SQLITE_CONSTRAINT_UNIQUE);
        EXPECT_NE(e.message().find("item.name"), std::string::npos) << e.message();
    }
    EXPECT_EQ(pool->read([](Database& db) { return db.fetchValues<std::string>("SELECT name FROM item"); }),
              std::vector<std::string>{"a"});
}

TEST(DatabaseAccess, ReadsAreReadOnlyAndSeeCommittedWrites) {
    TemporaryDirectory dir;
    auto pool = openPool(dir);
    auto queue = DatabaseQueue::inMemory();
    // Both kinds of writer go through the shared base type, so the same rules are held for a pool
    // on a file and a queue in memory.
    for (DatabaseWriter* writer : std::initializer_list<DatabaseWriter*>{pool.get(), queue.get()}) {
        createItems(*writer);
        writer->write([](Database& db) { db.execute("INSERT INTO item (name) VALUES ('x')"); });
        EXPECT_EQ(countItems(*writer), 1);
        EXPECT_THROW(writer->read([](Database& db) { db.execute("INSERT INTO item (name) VALUES ('y')"); }),
                     DatabaseError);
        // Writing after the refused insert shows that read-only mode ends with the read and does
        // not stick to the connection. The count of 2 also shows that y was not stored.
        writer->write([](Database& db) { db.execute("INSERT INTO item (name) VALUES ('z')"); });
        EXPECT_EQ(countItems(*writer), 2);
    }
}

TEST(DatabaseAccess, ReadsRunWhileAWriteIsOpenAndSeeTheStateBeforeIt) {
    TemporaryDirectory dir;
    auto pool = openPool(dir);
    createItems(*pool);
    // The first latch tells the main thread that the insert has run inside the open transaction;
    // the second keeps that transaction open until the count has been taken.
    std::latch inserted(1), read(1);
    std::thread writer([&] {
        pool->write([&](Database& db) {
            db.execute("INSERT INTO item (name) VALUES ('pending')");
            inserted.count_down();
            read.wait();
        });
    });
    inserted.wait();
    // The write-ahead log gives the reader the last committed state, so the pending row is not
    // counted. If reads waited for the writer, this line would block for good, as the writer is
    // waiting for the latch released below.
    EXPECT_EQ(countItems(*pool), 0);
    read.count_down();
    writer.join();
    EXPECT_EQ(countItems(*pool), 1);
}

TEST(DatabaseAccess, FiveReadsRunAtOnce) {
    TemporaryDirectory dir;
    auto pool = openPool(dir);
    createItems(*pool);
    // Each read waits inside its closure until all five are inside theirs.
    std::latch allInside(5);
    std::vector<std::thread> threads;
    for (int i = 0; i < 5; ++i)
        threads.emplace_back([&] {
            pool->read([&](Database& db) {
                db.fetchAll("SELECT * FROM item");
                allInside.arrive_and_wait();
            });
        });
    for (auto& t : threads) t.join();
    SUCCEED();
}

TEST(DatabaseAccess, NestedAccessOnTheSameWriterThrowsInsteadOfDeadlocking) {
    auto queue = DatabaseQueue::inMemory();
    try {
        // The inner read asks for the queue that the outer write already occupies on this thread.
        // Waiting for it could never end, so it throws, and the error passes out through the outer
        // write.
        queue->write([&](Database&) { queue->read([](Database&) {}); });
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.kind(), DatabaseErrorKind::misuse);
    }
    EXPECT_NO_THROW(queue->write([](Database&) {})); // the failed attempt leaves the queue usable
}

TEST(DatabaseAccess, StatementMisuseIsReported) {
    auto queue = DatabaseQueue::inMemory();
    createItems(*queue);
    struct Case {
        const char* sql;
        StatementArguments arguments;
        DatabaseErrorKind kind;
    };
    // In order: too few arguments, too many, two statements where execute takes one, and SQL that
    // SQLite itself rejects. The first three are the caller's misuse and carry that kind rather
    // than an SQLite error.
    const Case cases[] = {
        {"INSERT INTO item (name) VALUES (?)", {}, DatabaseErrorKind::misuse},
        {"INSERT INTO item (name) VALUES (?)", {"a", "b"}, DatabaseErrorKind::misuse},
        {"SELECT 1; SELECT 2", {}, DatabaseErrorKind::misuse},
        {"SELECT nothing FROM nowhere", {}, DatabaseErrorKind::sqlite},
    };
    for (const auto& c : cases) {
        try {
            queue->write([&](Database& db) { db.execute(c.sql, c.arguments); });
            ADD_FAILURE() << c.sql;
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.sql << ": " << e.what();
            EXPECT_EQ(e.sql(), c.sql);
        }
    }
    // The refused cases left the table empty, so the script takes row ids 1 and 2, the next insert
    // gets 3, and the UPDATE without a WHERE changes three rows.
    queue->write([](Database& db) {
        db.executeScript("INSERT INTO item (name) VALUES ('a'); INSERT INTO item (name) VALUES ('b');");
        db.execute("INSERT INTO item (name) VALUES (?)", {"c"});
        EXPECT_EQ(db.lastInsertedRowID(), 3);
        db.execute("UPDATE item SET v = 1");
        EXPECT_EQ(db.changesCount(), 3);
    });
}

TEST(DatabaseAccess, OpeningFailsWithTheSqliteErrorForMissingFoldersAndForeignFiles) {
    TemporaryDirectory dir;
    try {
        // SQLite creates a missing database file but not a missing folder, so this cannot be
        // opened.
        DatabasePool::open(dir / "missing/db.sqlite");
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.resultCode(), SQLITE_CANTOPEN);
    }
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the pool opens it.
    std::ofstream(dir / "text.sqlite") << "This is not a database, only some text that is long enough to look.";
    try {
        // SQLite notices a foreign file when it first reads the header, so the error arriving here
        // means that opening already touches the content.
        DatabasePool::open(dir / "text.sqlite");
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.resultCode(), SQLITE_NOTADB);
    }
}

TEST(DatabaseAccess, ALockHeldByAnotherConnectionFailsAtOnce) {
    TemporaryDirectory dir;
    auto pool = openPool(dir);
    createItems(*pool);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "db.sqlite").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock straight away, without changing a row, so the pool
    // meets a lock held by a connection it does not own.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        pool->write([](Database& db) { db.execute("INSERT INTO item (name) VALUES ('x')"); });
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.isBusy()) << e.what();
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the lock is released the same pool can write, so a busy error does not leave it
    // unusable.
    EXPECT_NO_THROW(pool->write([](Database& db) { db.execute("INSERT INTO item (name) VALUES ('x')"); }));
}

TEST(DatabaseAccess, AWriterGivenPatienceWaitsForAnotherConnectionsLockAndReadersNever) {
    TemporaryDirectory dir;
    DatabaseConfiguration patient;
    // A minute is far longer than the lock is held, so running out of patience cannot be mistaken
    // for success.
    patient.writerBusyTimeoutMilliseconds = 60000;
    auto pool = DatabasePool::open(dir / "db.sqlite", patient);
    createItems(*pool);
    // The writer's patience is its own busy handler (SQLite's timeout cannot tell one thread from
    // another); the readers have none.
    auto timeout = [](Database& db) { return *db.fetchValue<int>("PRAGMA busy_timeout"); };
    EXPECT_EQ(pool->read(timeout), 0);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "db.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::latch writing(1);
    // The raw connection is handed to this thread for the commit; the main thread leaves it alone
    // until after the join.
    std::thread holder([&] {
        writing.wait();
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(countItems(*pool), 0); // reads go on beside the lock
    // The commit may land before the write starts or while it waits, and the write has to succeed
    // either way.
    writing.count_down();
    EXPECT_NO_THROW(pool->write([](Database& db) { db.execute("INSERT INTO item (name) VALUES ('x')"); }));
    holder.join();
    sqlite3_close(other);
    EXPECT_EQ(countItems(*pool), 1);
}

// A thread whose writes never wait (the application's main thread) finds another connection's
// lock busy after a moment, and finds it busy too while a patient write of its own pool waits for that
// lock, instead of waiting behind it; once the lock is let go its writes go through.
TEST(DatabaseAccess, AThreadThatNeverWaitsIsRefusedAtOnceWhileAnotherConnectionHoldsTheLock) {
    TemporaryDirectory dir;
    DatabaseConfiguration patient;
    patient.writerBusyTimeoutMilliseconds = 60000;
    auto pool = DatabasePool::open(dir / "db.sqlite", patient);
    createItems(*pool);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "db.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Several threads call insert, so the counter is atomic. Each attempt uses up a number, even a
    // refused one, which keeps names distinct under the UNIQUE rule and a retry from failing for
    // the wrong reason.
    std::atomic<int> named = 0;
    const auto insert = [&] {
        const std::string name = "item " + std::to_string(++named);
        pool->write([&](Database& db) { db.execute("INSERT INTO item (name) VALUES (?)", {name}); });
    };
    // True only for a busy error; a successful insert or another database error gives false, so
    // the checks below cannot pass on an unrelated failure.
    const auto refusedAsBusy = [&] {
        try {
            insert();
        } catch (const DatabaseError& e) {
            return e.isBusy();
        }
        return false;
    };
    {
        // The mark lasts for this block and covers only the current thread; the check after the
        // block confirms that waiting is allowed again.
        WriterPatience::NoWait scope;
        EXPECT_FALSE(WriterPatience::waits());
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_TRUE(refusedAsBusy()) << "a held lock, at once, with a minute's patience configured";
        // Not quite at once: the moment another process's reader takes to open or close the file
        // is ridden out, so a pin made while a script reads the database goes through.
        EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(WriterPatience::impatientMilliseconds));
    }
    EXPECT_TRUE(WriterPatience::waits());

    // A patient write of the pool waits for the lock on a worker; a thread that never waits is
    // refused beside it rather than queued behind it for as long as the lock is held.
    std::atomic<bool> patientDone = false;
    std::thread worker([&] {
        insert();
        patientDone = true;
    });
    bool refusedBeside = false;
    std::thread impatient([&] {
        WriterPatience::neverWaitOnThisThread();
        // Stops at the first refusal, or when the patient write finishes; the bound of 2000 tries
        // keeps the test from looping without end.
        for (int i = 0; i < 2000 && !refusedBeside && !patientDone; ++i) {
            refusedBeside = refusedAsBusy();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // Joining before refusedBeside is read makes the plain bool safe to share, since the thread
    // that wrote it has ended.
    impatient.join();
    EXPECT_TRUE(refusedBeside);
    EXPECT_FALSE(patientDone) << "the patient write still waits for the other connection";
    // Has to come before the worker is joined: its insert is waiting for this lock and would
    // otherwise hold up the join until its patience ran out.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    worker.join();
    sqlite3_close(other);
    EXPECT_TRUE(patientDone);
    std::thread after([&] {
        WriterPatience::neverWaitOnThisThread();
        EXPECT_NO_THROW(insert());
    });
    after.join();
    // The two rows are the worker's and the last thread's; the refused attempts stored nothing.
    EXPECT_EQ(countItems(*pool), 2);
}

TEST(DatabaseAccess, ClosingWaitsForReadsFoldsTheLogIntoTheFileAndRefusesLaterUse) {
    TemporaryDirectory dir;
    auto pool = openPool(dir);
    createItems(*pool);
    pool->write([](Database& db) { db.execute("INSERT INTO item (name) VALUES ('kept')"); });
    std::latch reading(1), release(1);
    // Stays at -1 unless the read returns a count, so a read cut off by the close would show.
    int readCount = -1;
    std::thread reader([&] {
        readCount = pool->read([&](Database& db) {
            reading.count_down();
            release.wait();
            return *db.fetchValue<int>("SELECT count(*) FROM item");
        });
    });
    // The read is certainly inside its closure before close is called, so the close has a running
    // read to wait for. The query itself comes after the release and must still work.
    reading.wait();
    std::thread closer([&] { pool->close(); });
    release.count_down();
    reader.join();
    closer.join();
    EXPECT_EQ(readCount, 1);

    const auto wal = dir / "db.sqlite-wal";
    // Whether SQLite deletes the log or leaves it empty does not matter, as long as nothing is
    // left in it.
    EXPECT_TRUE(!std::filesystem::exists(wal) || std::filesystem::file_size(wal) == 0);
    // The file alone holds the row.
    std::filesystem::copy_file(dir / "db.sqlite", dir / "copy.sqlite");
    auto copy = DatabasePool::open(dir / "copy.sqlite");
    EXPECT_EQ(countItems(*copy), 1);

    // The two lambdas have different types, so each is wrapped in std::function to fit in one
    // list.
    for (auto use : {std::function<void()>([&] { countItems(*pool); }),
                     std::function<void()>([&] { pool->write([](Database& db) { db.execute("DELETE FROM item"); }); })}) {
        try {
            use();
            ADD_FAILURE() << "a closed database was used";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.kind(), DatabaseErrorKind::misuse) << e.what();
        }
    }
    // Closing again is allowed and does nothing harmful, unlike a read or write after the close.
    EXPECT_NO_THROW(pool->close());
}

TEST(DatabaseMigrator, AppliesPendingMigrationsInOrderOnceEach) {
    auto queue = DatabaseQueue::inMemory();
    std::vector<std::string> ran;
    DatabaseMigrator migrator;
    for (std::string id : {"a", "b", "c"})
        migrator.registerMigration(id, [&ran, id](Database& db) {
            ran.push_back(id);
            db.execute("CREATE TABLE t_" + id + " (x)");
        });
    // The target is included, so a and b run and c stays pending for the next call. The third call
    // finds nothing pending and adds nothing to ran.
    migrator.migrate(*queue, "b");
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    migrator.migrate(*queue);
    migrator.migrate(*queue);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    // The identifiers are read from the database, not from the migrator, so another run can tell
    // what has been applied.
    EXPECT_EQ(queue->read([](Database& db) { return DatabaseMigrator::appliedIdentifiers(db); }),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_THROW(migrator.registerMigration("a", [](Database&) {}), DatabaseError);
    EXPECT_THROW(migrator.migrate(*queue, "unknown"), DatabaseError);
}

TEST(DatabaseMigrator, AFailingMigrationIsRolledBackAndStopsTheRest) {
    auto queue = DatabaseQueue::inMemory();
    bool thirdRan = false;
    DatabaseMigrator migrator;
    migrator.registerMigration("one", [](Database& db) { db.execute("CREATE TABLE one (x)"); })
        .registerMigration("two",
                           [](Database& db) {
                               db.execute("CREATE TABLE two (x)");
                               // The first migration has already made this table. The error undoes
                               // the table two created just before, and three is not started.
                               db.execute("CREATE TABLE one (x)"); // clashes
                           })
        .registerMigration("three", [&](Database&) { thirdRan = true; });
    EXPECT_THROW(migrator.migrate(*queue), DatabaseError);
    EXPECT_FALSE(thirdRan);
    auto tables = queue->read([](Database& db) {
        return db.fetchValues<std::string>("SELECT name FROM sqlite_master WHERE name IN ('one', 'two') ORDER BY name");
    });
    // Each migration commits on its own, so one survives the failure of two, and the list of
    // applied identifiers agrees with the tables.
    EXPECT_EQ(tables, std::vector<std::string>{"one"});
    EXPECT_EQ(queue->read([](Database& db) { return DatabaseMigrator::appliedIdentifiers(db); }),
              std::vector<std::string>{"one"});
}

TEST(FullTextTable, TriggersFollowTheContentTableAndRebuildIndexesOlderRows) {
    auto queue = DatabaseQueue::inMemory();
    auto search = [&](const std::string& query) {
        return queue->read([&](Database& db) {
            return db.fetchValues<std::int64_t>("SELECT rowid FROM doc_fts WHERE doc_fts MATCH ? ORDER BY rowid",
                                                {query});
        });
    };
    queue->write([](Database& db) {
        db.execute("CREATE TABLE doc (rowid INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT, body TEXT)");
        // Inserted before the full-text table exists, so no trigger sees it; finding it later
        // proves that create indexes the rows already there.
        db.execute("INSERT INTO doc (title, body) VALUES ('Crème brûlée', 'old row')");
        FullTextTable{"doc_fts", "doc", {"title", "body"}, "unicode61 remove_diacritics 2"}.create(db);
        db.execute("INSERT INTO doc (title, body) VALUES ('second', 'new row')");
    });
    // The tokenizer strips accents and folds case, so creme finds the stored Crème in row 1.
    EXPECT_EQ(search("creme"), std::vector<std::int64_t>{1});
    EXPECT_EQ(search("row"), (std::vector<std::int64_t>{1, 2}));
    // The old words must leave the index along with the new one entering: row no longer finds the
    // second document, and changed does.
    queue->write([](Database& db) { db.execute("UPDATE doc SET body = 'changed' WHERE rowid = 2"); });
    EXPECT_EQ(search("row"), std::vector<std::int64_t>{1});
    EXPECT_EQ(search("changed"), std::vector<std::int64_t>{2});
    queue->write([](Database& db) { db.execute("DELETE FROM doc WHERE rowid = 1"); });
    EXPECT_TRUE(search("creme").empty());
    // The index agrees with its content table after all of it.
    EXPECT_NO_THROW(queue->write(
        [](Database& db) { db.execute("INSERT INTO doc_fts (doc_fts, rank) VALUES ('integrity-check', 1)"); }));
    // A name with a space is refused with an error rather than passed on as a table name.
    EXPECT_THROW(queue->write([](Database& db) { FullTextTable{"bad name", "doc", {"title"}}.create(db); }),
                 DatabaseError);
}

TEST(FullTextTable, QueryCheckFollowsTheFts5Parser) {
    // Operators are recognised in capitals, and NOT takes a term on both sides. Below, an operator
    // without its operands, an open quote or bracket, a lone star and an empty text all fail to
    // parse.
    for (const char* valid : {"hello", "\"hello\"* AND \"world\"*", "(\"a\"* OR \"b\"*) AND \"c\"", "a NOT b"})
        EXPECT_TRUE(isValidFullTextQuery(valid)) << valid;
    for (const char* invalid : {"", "AND", "\"unclosed", "a AND", "(a", "*"})
        EXPECT_FALSE(isValidFullTextQuery(invalid)) << invalid;
}
