/*
 * Checks that lanterns survive the way into the lantern table and back, mostly in memory and once
 * through a file that is closed and reopened. A single save call takes both the lanterns to write
 * and the ids to delete, and loadAll builds objects from the rows again. Two helpers go around the
 * repository: one reads raw rows to show the stored form or to count what loadAll leaves out, the
 * other plants rows of the test's own making.
 */
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "TestSupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Every call makes a new id, so two lanterns with the same path are still different lanterns that
// compete for one file.
Lantern lantern(const std::string& path, double createdAt) {
    Lantern l;
    l.id = LanternID::make();
    l.fileURL = path;
    l.createdAt = Date{createdAt};
    return l;
}

std::vector<Row> tableRows(const OrvaneDatabase& database) {
    // In a freshly filled table rowid order is insertion order, which lets a test match row i with
    // the i-th lantern it saved.
    return database.writer()->read([](Database& db) { return db.fetchAll("SELECT * FROM lantern ORDER BY rowid"); });
}

void insertRaw(const OrvaneDatabase& database, const std::string& columns, const StatementArguments& values) {
    std::string marks;
    // Builds one placeholder per value, so three values give "?, ?, ?". Column names cannot be
    // bound and are joined into the statement; their number must equal that of the values.
    for (std::size_t i = 0; i < values.size(); ++i) marks += i ? ", ?" : "?";
    database.writer()->write(
        [&](Database& db) { db.execute("INSERT INTO lantern (" + columns + ") VALUES (" + marks + ")", values); });
}

} // namespace

TEST(SQLiteLanternRepository, EveryFieldFormRoundTripsThroughAFile) {
    TemporaryDirectory dir;
    std::vector<Lantern> saved;
    // Every case of every enumeration, each optional set and unset, and both wake forms.
    const LanternKind kinds[] = {LanternKind::image, LanternKind::video, LanternKind::file};
    const LanternSource sources[] = {LanternSource::screenshotFolder, LanternSource::watchedFolder,
                                     LanternSource::clipboard,        LanternSource::derived,
                                     LanternSource::shelf,            LanternSource::sync};
    const LanternState states[] = {LanternState::lit, LanternState::basket, LanternState::snoozed,
                                   LanternState::archived};
    for (int i = 0; i < 6; ++i) {
        // Handled as a URL this path would change: %20 would become a space, and # and ? would cut
        // it short. The .125 is exact in binary, so the stored number can be compared for
        // equality.
        Lantern l = lantern("/home/u/Pictures/Shot " + std::to_string(i) + " é%20#?.png", 1'700'000'000.125 + i);
        // Over six rounds each source comes up once and each kind twice, while the states wrap
        // round as 0, 1, 2, 3, 0, 1. Row 3 is therefore the archived one that the last check
        // expects.
        l.kind = kinds[i % 3];
        l.source = sources[i];
        l.state = states[i % 4];
        l.stripID = i % 2 ? StripID("work ✦") : StripID::main();
        // Rows 1, 3 and 5 get these optional fields and the even rows none. The values include a
        // negative time and a fraction with no exact binary form, so rounding or clamping on the
        // way would break the comparison.
        if (i % 2) {
            l.pinnedAt = Date{1.5};
            l.extinguishedAt = Date{-2.75};
            l.sourceApp = "org.gnome.Nautilus";
            l.expiresAt = Date{1'800'000'000.333};
            l.sharedBy = "Ana María";
            l.privateAt = Date{3.0};
        }
        if (i == 2) l.wake = WakeCondition::date(Date{1'700'000'100.0625});
        if (i == 3) l.wake = WakeCondition::app("firefox");
        saved.push_back(l);
    }
    {
        // The repository and its database go away with this block, so the lanterns loaded next
        // come from the file.
        SQLiteLanternRepository repository(OrvaneDatabase::open(dir / "orvane.sqlite"));
        repository.save(saved, {});
    }
    auto database = OrvaneDatabase::open(dir / "orvane.sqlite");
    // Comparing in order works because the creation times rise with i, as loadAll returns the
    // oldest first.
    EXPECT_EQ(SQLiteLanternRepository(database).loadAll(), saved);

    // The stored forms: upper-case id text, plain path, raw texts, seconds, and one wake column.
    auto stored = tableRows(database);
    ASSERT_EQ(stored.size(), 6u);
    EXPECT_EQ(stored[0].get<std::string>("id"), saved[0].id.description());
    EXPECT_EQ(stored[0].get<std::string>("file_path"), "/home/u/Pictures/Shot 0 é%20#?.png");
    // The stored word differs from the enumerator: watchedFolder is written as "folder".
    EXPECT_EQ(stored[1].get<std::string>("source"), "folder");
    EXPECT_EQ(stored[0].get<double>("created_at"), 1'700'000'000.125);
    EXPECT_TRUE(stored[0]["pinned_at"].isNull());
    EXPECT_EQ(stored[2].get<double>("wake_at"), 1'700'000'100.0625);
    EXPECT_TRUE(stored[2]["wake_app"].isNull());
    EXPECT_EQ(stored[3].get<std::string>("wake_app"), "firefox");
    EXPECT_TRUE(stored[3]["wake_at"].isNull());
    EXPECT_EQ(stored[3].get<std::string>("state"), "archived");
}

TEST(SQLiteLanternRepository, SavingAgainReplacesEveryFieldAndClearsTheOnesNowAbsent) {
    auto repository = SQLiteLanternRepository::inMemory();
    Lantern l = lantern("/a.png", 10);
    l.pinnedAt = Date{11};
    l.wake = WakeCondition::date(Date{12});
    l.sourceApp = "app";
    repository.save({l}, {});
    l.pinnedAt.reset();
    l.sourceApp.reset();
    // Changing from a date to an application must also clear the stored date. If it stayed, it
    // would win over the application on loading, and the comparison below would fail.
    l.wake = WakeCondition::app("other");
    l.fileURL = "/moved/a.png";
    l.state = LanternState::snoozed;
    repository.save({l}, {});
    EXPECT_EQ(repository.loadAll(), std::vector<Lantern>{l});
}

TEST(SQLiteLanternRepository, DeletesFirstThenSaves) {
    auto database = OrvaneDatabase::inMemory();
    SQLiteLanternRepository repository(database);
    Lantern a = lantern("/a.png", 1), b = lantern("/b.png", 2), c = lantern("/c.png", 3);
    repository.save({a, b, c}, {});
    repository.save({}, {}); // an empty save changes nothing
    EXPECT_EQ(repository.loadAll(), (std::vector<Lantern>{a, b, c}));

    repository.save({}, {b.id, LanternID::make()}); // ids without a row are ignored
    EXPECT_EQ(repository.loadAll(), (std::vector<Lantern>{a, c}));

    // A new lantern takes over the file of one deleted in the same call.
    Lantern successor = lantern("/a.png", 4);
    // Two rows cannot share a file path, so the row of a has to be gone before the successor is
    // written; the other order would be a constraint violation. Its time of 4 places it after c,
    // at 3.
    repository.save({successor}, {a.id});
    EXPECT_EQ(repository.loadAll(), (std::vector<Lantern>{c, successor}));

    // Large deletions go through whole.
    std::vector<Lantern> many;
    std::vector<LanternID> ids;
    // SQLite limits the bound values in one statement, often to 999, so 2500 ids in a single call
    // also cover deletions too large for that limit.
    for (int i = 0; i < 2500; ++i) {
        many.push_back(lantern("/many/" + std::to_string(i), 10 + i));
        ids.push_back(many.back().id);
    }
    repository.save(many, {});
    repository.save({}, ids);
    EXPECT_EQ(repository.loadAll(), (std::vector<Lantern>{c, successor}));
}

TEST(SQLiteLanternRepository, AFilePathOfAnotherKeptLanternIsRejectedAndNothingChanges) {
    auto database = OrvaneDatabase::inMemory();
    SQLiteLanternRepository repository(database);
    Lantern a = lantern("/a.png", 1), b = lantern("/b.png", 2), c = lantern("/c.png", 3);
    repository.save({a, b, c}, {});
    const auto before = tableRows(database);

    Lantern intruder = lantern("/a.png", 5);
    Lantern movedB = b;
    movedB.fileURL = "/a.png";
    Lantern twinOne = lantern("/twin.png", 6), twinTwo = lantern("/twin.png", 7);
    struct Case {
        const char* what;
        std::vector<Lantern> lanterns;
        std::vector<LanternID> deleting;
    };
    // Every case mixes the clash with something valid: a deletion of c, a new lantern on /d.png,
    // or the first twin. These must be undone as well, and each case relies on the one before
    // having left the table untouched.
    const Case cases[] = {
        {"a new lantern on a kept lantern's file", {intruder}, {c.id}},
        {"a kept lantern moved onto another's file", {lantern("/d.png", 4), movedB}, {}},
        {"two new lanterns on one file", {twinOne, twinTwo}, {}},
    };
    for (const auto& k : cases) {
        try {
            repository.save(k.lanterns, k.deleting);
            ADD_FAILURE() << "no error: " << k.what;
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.isConstraintViolation()) << k.what << ": " << e.what();
        }
        // Counting raw rows also catches a leftover row that loadAll would skip.
        EXPECT_EQ(tableRows(database).size(), before.size()) << k.what;
        EXPECT_EQ(repository.loadAll(), (std::vector<Lantern>{a, b, c})) << k.what;
    }
}

TEST(SQLiteLanternRepository, RowsThatMakeNoLanternAreSkipped) {
    auto database = OrvaneDatabase::inMemory();
    SQLiteLanternRepository repository(database);
    Lantern good = lantern("/good.png", 5);
    repository.save({good}, {});
    const std::string columns = "id, file_path, kind, source, created_at, state";
    struct Case {
        const char* id;
        const char* kind;
        const char* source;
        DatabaseValue createdAt;
        const char* state;
    };
    // Each row spoils one column: the id, the letter case of the kind, the source given as an
    // enumerator name, the letter case of the state, an unknown state, and a time that is text.
    const Case bad[] = {
        {"not a uuid", "image", "screenshot", 1.0, "lit"},
        {"6F9619FF-8B86-D011-B42D-00C04FC964F1", "Image", "screenshot", 1.0, "lit"},
        {"6F9619FF-8B86-D011-B42D-00C04FC964F2", "image", "screenshotFolder", 1.0, "lit"},
        {"6F9619FF-8B86-D011-B42D-00C04FC964F3", "image", "screenshot", 1.0, "Lit"},
        {"6F9619FF-8B86-D011-B42D-00C04FC964F4", "image", "screenshot", 1.0, "vanished"},
        {"6F9619FF-8B86-D011-B42D-00C04FC964F5", "image", "screenshot", "yesterday", "lit"},
    };
    int n = 0;
    // Numbered paths, /bad0 to /bad5, keep the rows from clashing over a file, so all six really
    // get in.
    for (const auto& c : bad)
        insertRaw(database, columns, {c.id, "/bad" + std::to_string(n++), c.kind, c.source, c.createdAt, c.state});
    EXPECT_EQ(repository.loadAll(), std::vector<Lantern>{good});
    EXPECT_EQ(tableRows(database).size(), 7u); // skipped, never deleted
}

TEST(SQLiteLanternRepository, AWakeDateWinsOverAWakeApplicationInTheSameRow) {
    auto database = OrvaneDatabase::inMemory();
    Uuid id = Uuid::random();
    insertRaw(database, "id, file_path, kind, source, created_at, state, wake_at, wake_app",
              {id, "/w.png", "image", "clipboard", 1.0, "snoozed", 99.5, "firefox"});
    auto loaded = SQLiteLanternRepository(database).loadAll();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].wake, WakeCondition::date(Date{99.5}));
    EXPECT_EQ(loaded[0].id.rawValue, id);
    EXPECT_EQ(loaded[0].source, LanternSource::clipboard);
}

TEST(SQLiteLanternRepository, LoadsOldestFirstAndEqualMomentsInFirstInsertionOrder) {
    auto repository = SQLiteLanternRepository::inMemory();
    Lantern late = lantern("/late.png", 20), first = lantern("/first.png", 10), second = lantern("/second.png", 10),
            early = lantern("/early.png", 5);
    repository.save({late, first}, {});
    repository.save({second, early}, {});
    // Both first and second have time 10, so the row's place decides. Deleting and inserting the
    // row anew would give it a later place and load it after second.
    first.sharedBy = "updated later"; // an update keeps the row's place
    repository.save({first}, {});
    EXPECT_EQ(repository.loadAll(), (std::vector<Lantern>{early, first, second, late}));
}
