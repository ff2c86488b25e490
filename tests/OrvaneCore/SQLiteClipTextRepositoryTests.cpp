/*
 * Exercises encrypted storage of copied texts in SQLite, mostly in memory and once on disk. Texts
 * go in through save, which seals them with the cipher it was given, and come back opened from
 * all. Repositories built over one OrvaneDatabase share its table, so a test can plant damaged
 * rows behind a repository's back or swap one repository for another beneath a ClipTextStore. The
 * last test reads the finished file from outside to look for readable text.
 */
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
#include "OrvaneCore/Security/AesGcmCipher.h"

#include "TestSupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace orvane;

namespace {

// Seals like the real cipher until told to fail from a given call on.
class FailingCipher final : public TextCipher {
public:
    explicit FailingCipher(int failAt) : failAt_(failAt) {}
    Bytes seal(std::span<const std::uint8_t> plain) const override {
        // The counter goes up before the comparison, so failAt counts from 1: with 3, calls 1 and
        // 2 seal and call 3 and all later ones throw.
        if (++calls_ >= failAt_) throw TextCipherError(TextCipherError::Kind::cryptoFailure, "seal failed");
        return inner_.seal(plain);
    }
    Bytes open(std::span<const std::uint8_t> blob) const override { return inner_.open(blob); }

private:
    AesGcmCipher inner_{AesGcmCipher::makeKey()};
    int failAt_;
    mutable int calls_ = 0;
};

class SystemClockAt final : public Clock {
public:
    // Each reading moves one second on, so texts added one after another never share a time. The
    // first reading is 1'700'000'001.
    Date now() const override { return Date{seconds += 1}; }
    mutable double seconds = 1'700'000'000;
};

ClipText clip(std::string text, double at, std::optional<std::vector<std::uint8_t>> rich = std::nullopt) {
    return ClipText::make(Uuid::random(), std::move(text), std::nullopt, Date{at}, "org.gnome.TextEditor",
                          std::move(rich), false);
}

// Reads both sealed columns through the sqlite3 command instead of the repository, so nothing is
// decrypted on the way. If the pipe cannot be opened the result is empty, which the caller has to
// rule out before searching it.
std::string everyPayloadAsHex(const std::filesystem::path& file) {
    const std::string command = "sqlite3 '" + file.string() + "' 'SELECT hex(payload), hex(rich) FROM clip_text'";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

std::string hex(std::string_view text) {
    std::ostringstream s;
    // Matches the upper-case output of SQLite's hex(). Writing the two halves separately keeps a
    // leading zero (10 becomes 0A), and unsigned char keeps bytes such as 0xC3 from turning
    // negative and printing extra digits.
    for (unsigned char c : text) s << std::uppercase << std::hex << (c >> 4) << (c & 0xF);
    return s.str();
}

} // namespace

TEST(SQLiteClipTextRepository, RefusesToStoreWithoutACipher) {
    EXPECT_THROW(SQLiteClipTextRepository(OrvaneDatabase::inMemory(), nullptr), std::invalid_argument);
}

TEST(SQLiteClipTextRepository, RoundTripsSealedAndDeletesBeforeWriting) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteClipTextRepository repository(db, std::make_shared<AesGcmCipher>(AesGcmCipher::makeKey()));
    EXPECT_TRUE(repository.all().empty());
    ClipText styled = clip("#33cc99", 20, std::vector<std::uint8_t>{'{', '\\', 'r', 't', 'f', '1', '}'});
    styled.isPinned = true;
    const ClipText older = clip("older", 10);
    repository.save({older, styled}, {styled.id}); // deletions run first: the text stays
    const auto all = repository.all();
    ASSERT_EQ(all.size(), 2u);
    // The text from 20 comes before the one from 10 although it was saved second. It is also the
    // pinned one, so this alone does not tell newest first from pinned first.
    EXPECT_EQ(all[0], styled);
    EXPECT_EQ(all[1], older);
    repository.save({}, {older.id});
    EXPECT_EQ(repository.all().size(), 1u);
    repository.removeAll();
    EXPECT_TRUE(repository.all().empty());
    // Rows sealed under any key go without one, as a wipe with the history in memory needs.
    repository.save({older}, {});
    // Without this check the one after deleteAll could pass on a table that was empty all along.
    ASSERT_TRUE(SQLiteClipTextRepository::holdsTexts(db));
    SQLiteClipTextRepository::deleteAll(db);
    EXPECT_FALSE(SQLiteClipTextRepository::holdsTexts(db));
}

TEST(SQLiteClipTextRepository, ASealFailureWritesNothing) {
    auto db = OrvaneDatabase::inMemory();
    auto cipher = std::make_shared<FailingCipher>(3);
    SQLiteClipTextRepository repository(db, cipher);
    const ClipText kept = clip("kept", 1);
    repository.save({kept}, {}); // seal call 1
    // One of the two texts seals as call 2 and the other throws as call 3, so the failure comes
    // halfway through. The same call asks to delete the kept text; its survival below proves that
    // deletions are not applied either.
    EXPECT_THROW(repository.save({clip("first", 2), clip("second", 3)}, {kept.id}), TextCipherError);
    ASSERT_EQ(repository.all().size(), 1u);
    EXPECT_EQ(repository.all()[0].text, "kept");
}

TEST(SQLiteClipTextRepository, SkipsRowsItCannotOpenAndReadsUnknownKindsAsText) {
    auto db = OrvaneDatabase::inMemory();
    auto cipher = std::make_shared<AesGcmCipher>(AesGcmCipher::makeKey());
    SQLiteClipTextRepository repository(db, cipher);
    const ClipText good = clip("good", 5, std::vector<std::uint8_t>{'r'});
    repository.save({good}, {});
    const std::string id = good.id.text();
    AesGcmCipher otherKey(AesGcmCipher::makeKey());
    // Raw SQL gets past the sealing in save. Each of the three new rows has one fault: a payload
    // that was never sealed, an id that is no UUID beside a payload that does open, and a payload
    // sealed under another key.
    db.writer()->write([&](Database& d) {
        d.execute("INSERT INTO clip_text (id, payload, kind, created_at) VALUES (?, ?, 'text', 1)",
                  {Uuid::random(), Blob{'p', 'l', 'a', 'i', 'n'}}); // written unsealed
        d.execute("INSERT INTO clip_text (id, payload, kind, created_at) VALUES ('not-a-uuid', ?, 'text', 2)",
                  {cipher->sealText("x")});
        d.execute("INSERT INTO clip_text (id, payload, kind, created_at) VALUES (?, ?, 'text', 3)",
                  {Uuid::random(), otherKey.sealText("other key")});
        // Damages the good row in two ways that must not cost its text: an unknown kind reads as
        // text, and rich content that cannot be opened reads as absent.
        d.execute("UPDATE clip_text SET kind = 'poem', rich = ? WHERE id = ?", {otherKey.sealText("rich"), id});
    });
    const auto all = repository.all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].text, "good");
    EXPECT_EQ(all[0].kind, ClipTextKind::text);
    EXPECT_FALSE(all[0].rich);
    // One saved row and three planted ones: unreadable rows are passed over on reading but stay in
    // the table.
    EXPECT_EQ(db.writer()->read([](Database& d) { return d.fetchValue<int>("SELECT count(*) FROM clip_text"); }), 4);
}

TEST(SQLiteClipTextRepository, SwitchingToAnotherRepositoryOverTheSameTableKeepsTheHistory) {
    // What changing "Items to keep" does: a new repository object over the one database.
    auto db = OrvaneDatabase::inMemory();
    auto cipher = std::make_shared<AesGcmCipher>(AesGcmCipher::makeKey());
    ClipTextStore store(std::make_shared<SQLiteClipTextRepository>(db, cipher), ClipTextStore::defaultLimit,
                        std::make_shared<SystemClockAt>());
    store.add("kept", std::nullopt, std::nullopt, false);
    store.add("also kept", std::nullopt, std::nullopt, true);
    auto again = std::make_shared<SQLiteClipTextRepository>(db, cipher);
    // Old and new repository share one table here, so emptying the old one after the move would
    // wipe the history just carried over.
    store.moveToRepository(again);
    EXPECT_EQ(again->all().size(), 2u);
    store.add("after the switch", std::nullopt, std::nullopt, false);
    EXPECT_EQ(SQLiteClipTextRepository(db, cipher).all().size(), 3u);

    // Another database is other storage: the table left behind is emptied.
    auto elsewhere = std::make_shared<SQLiteClipTextRepository>(OrvaneDatabase::inMemory(), cipher);
    store.moveToRepository(elsewhere);
    EXPECT_EQ(elsewhere->all().size(), 3u);
    EXPECT_TRUE(again->all().empty());
}

TEST(SQLiteClipTextRepository, TheFileHoldsNoPlainTextOfAnyCopy) {
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "sqlite3 is not installed";
    TemporaryDirectory folder;
    const auto file = folder / "orvane.sqlite";
    const std::vector<std::string> copied{"correct horse battery staple", "https://example.com/secret-path",
                                          "caf\xC3\xA9 r\xC3\xA9sum\xC3\xA9"};
    {
        // The block ends before the file is examined, so the store, the repository and this
        // database handle are gone by then.
        auto db = OrvaneDatabase::open(file);
        auto repository = std::make_shared<SQLiteClipTextRepository>(db, std::make_shared<AesGcmCipher>(AesGcmCipher::makeKey()));
        ClipTextStore store(repository, ClipTextStore::defaultLimit, std::make_shared<SystemClockAt>());
        // The same bytes also go in as rich content, so an unsealed value in either column would
        // be found.
        for (const auto& text : copied) store.add(text, std::vector<std::uint8_t>(text.begin(), text.end()), std::nullopt, false);
        ASSERT_EQ(repository->all().size(), copied.size());
    }
    const std::string dump = everyPayloadAsHex(file);
    ASSERT_FALSE(dump.empty());
    for (const auto& text : copied) EXPECT_EQ(dump.find(hex(text)), std::string::npos) << text;
    // The dump covers two columns only; searching the raw file also covers other tables, indexes
    // and leftover pages.
    std::ifstream raw(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(raw)), {});
    for (const auto& text : copied) EXPECT_EQ(bytes.find(text), std::string::npos) << text;
}
