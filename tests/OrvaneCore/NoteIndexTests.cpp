/*
 * Checks the note index against a database that lives in memory and is made anew for each test.
 * Notes go in through save, and are read back by id, by search and by removal, so the row and its
 * full-text entry are tested together. A creation time tells one recording from a later one under
 * the same id, and removal returns the audio file names that belonged to the deleted rows.
 */
#include "OrvaneCore/Database/SQLiteNoteIndex.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

LanternNote noteFor(LanternID id, std::string text, double createdAt) {
    return LanternNote{id, std::move(text), LanternNote::audioFileName(id), 3.25, Date{createdAt}};
}

} // namespace

TEST(NoteIndex, SavesReplacesAndUpdatesOnlyTheSameRecording) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteNoteIndex index(db);
    const auto id = LanternID::make();
    EXPECT_EQ(LanternNote::audioFileName(id), id.rawValue.text() + ".m4a");

    // The time has a fraction of a second. It must come back exactly, since a transcript is
    // matched to its recording by this value.
    const auto first = noteFor(id, "", 1'734'300'000.123456);
    index.save(first);
    auto stored = index.note(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, first);

    // The creation time read back matches, so the transcript lands.
    index.updateText("call the plumber tomorrow", id, stored->createdAt);
    EXPECT_EQ(index.search("plumb"), std::vector<LanternID>{id});

    const auto second = noteFor(id, "buy milk", 1'734'300'500);
    index.save(second);
    EXPECT_EQ(index.note(id), second);
    EXPECT_TRUE(index.search("plumber").empty());
    EXPECT_EQ(index.search("milk"), std::vector<LanternID>{id});

    // The row now holds the time 1'734'300'500, so an update carrying the first time finds no
    // match and the text stays "buy milk".
    index.updateText("late transcript of the first", id, first.createdAt);
    EXPECT_EQ(index.note(id)->text, "buy milk");
    EXPECT_TRUE(index.search("!!").empty());
}

TEST(NoteIndex, ReadsAndDeletesByLantern) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteNoteIndex index(db);
    const auto a = LanternID::make(), b = LanternID::make(), none = LanternID::make();
    index.save(noteFor(a, "alpha", 1));
    index.save(noteFor(b, "beta", 2));
    EXPECT_FALSE(index.note(none));
    auto some = index.notes({a, none});
    ASSERT_EQ(some.size(), 1u);
    EXPECT_EQ(some.at(a).text, "alpha");
    EXPECT_TRUE(index.notes({}).empty());

    EXPECT_TRUE(index.remove({}).empty());
    EXPECT_TRUE(index.remove({none}).empty());
    // Names come back in the order asked for, and b, though listed twice, gives its name once.
    EXPECT_EQ(index.remove({b, a, b}), (std::vector<std::string>{LanternNote::audioFileName(b), LanternNote::audioFileName(a)}));
    EXPECT_TRUE(index.allLanternIDs().empty());
    EXPECT_TRUE(index.search("alpha").empty());
}

TEST(NoteIndex, HandsBackOnlyBareRecordingNamesForRemoval) {
    auto db = OrvaneDatabase::inMemory();
    SQLiteNoteIndex index(db);
    // None of these is exactly an id followed by ".m4a", so their rows are deleted but their names
    // are held back.
    const std::string names[] = {"../../.ssh/id_ed25519", "/etc/passwd", "sub/" + LanternNote::audioFileName(LanternID::make()),
                                 "notes.m4a", LanternID::make().rawValue.text() + ".m4a.sh"};
    std::vector<LanternID> ids;
    for (const auto& name : names) {
        ids.push_back(LanternID::make());
        index.save(LanternNote{ids.back(), "", name, 1, Date{1}});
    }
    const auto good = LanternID::make();
    index.save(noteFor(good, "", 1));
    ids.push_back(good);
    EXPECT_EQ(index.remove(ids), std::vector<std::string>{LanternNote::audioFileName(good)});
    EXPECT_TRUE(index.allLanternIDs().empty()); // the rows themselves are gone all the same
    EXPECT_TRUE(SQLiteNoteIndex::isRecordingName("3F2504E0-4F89-11D3-9A0C-0305E82C3301.m4a"));
    EXPECT_FALSE(SQLiteNoteIndex::isRecordingName("3F2504E0-4F89-11D3-9A0C-0305E82C3301.m4a/"));
}
