/*
 * Drives the clipboard text store through recording, editing, trimming, failed writes and changes
 * of storage, comparing the store's list with what its repository holds. The fixture joins a store
 * with a limit of three to a repository that can be told to fail and a clock that moves on at each
 * reading. The store reaches its storage through the failure switches, while the tests read and
 * seed `inner` directly, which works even while writes fail. A subscription from `updates()`
 * yields the current list first, so tests that watch for later changes read it once to get that
 * out of the way.
 */
#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Clipboard/InMemoryClipTextRepository.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane;

namespace {

class FakeClock final : public Clock {
public:
    Date now() const override { return Date{seconds += 1}; } // every reading one second later
    // Mutable because `now()` is const yet moves time on. The first reading gives 1001, and no two
    // readings are equal, so later entries have strictly later dates.
    mutable double seconds = 1000;
};

// Counts writes and fails them on request, so tests see what reached the repository.
class RecordingRepository final : public ClipTextRepository {
public:
    std::vector<ClipText> all() override {
        if (failReads) throw std::runtime_error("read failed");
        return inner.all();
    }
    void save(const std::vector<ClipText>& texts, const std::vector<Uuid>& removing) override {
        if (failWrites) throw std::runtime_error("write failed");
        // Counted after the failure check, so a refused write leaves the number as it was.
        ++saves;
        inner.save(texts, removing);
    }
    void removeAll() override {
        if (failWrites) throw std::runtime_error("write failed");
        inner.removeAll();
    }
    InMemoryClipTextRepository inner;
    bool failWrites = false;
    bool failReads = false;
    int saves = 0;
};

std::vector<std::string> texts(const std::vector<ClipText>& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c.text);
    return out;
}

struct ClipTextStoreTest : ::testing::Test {
    std::shared_ptr<RecordingRepository> repository = std::make_shared<RecordingRepository>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    // Members are built in the order they are declared, so the repository and the clock must stand
    // above the store that receives them.
    ClipTextStore store{repository, 3, clock};
    using Strings = std::vector<std::string>;
};

} // namespace

TEST_F(ClipTextStoreTest, RecordingMovesRepeatsToTheTopAndKeepsTheirPinAndStyle) {
    auto updates = store.updates();
    EXPECT_EQ(updates.tryNext(), std::vector<ClipText>{}); // the current list at once, even empty
    EXPECT_FALSE(store.add(" \n\t", std::nullopt, std::nullopt, false));
    // A blank text is turned away before it changes anything, so subscribers hear nothing of it.
    EXPECT_FALSE(updates.tryNext());

    const auto first = store.add("abc", std::vector<std::uint8_t>{'{', '}'}, "org.gnome.TextEditor", true);
    ASSERT_TRUE(first);
    store.add("abc ", std::nullopt, std::nullopt, false); // equality is on the untrimmed text
    // This repeat comes unpinned and without style, so the pin and style checked below can only
    // stem from the first entry. The id, date and source app are those of the new copy.
    const auto again = store.add("abc", std::nullopt, "org.gnome.Terminal", false);
    ASSERT_TRUE(again);
    EXPECT_NE(again->id, first->id);
    EXPECT_GT(again->createdAt, first->createdAt);
    EXPECT_TRUE(again->isPinned);
    EXPECT_EQ(again->rich, first->rich);
    EXPECT_EQ(again->sourceApp, "org.gnome.Terminal");
    EXPECT_EQ(texts(store.items()), (Strings{"abc", "abc "}));
    EXPECT_EQ(texts(repository->inner.all()), (Strings{"abc", "abc "}));
    EXPECT_EQ(store.add("#fff", std::nullopt, std::nullopt, false)->kind, ClipTextKind::color);

    int published = 0;
    while (auto list = updates.tryNext()) ++published;
    // Four adds changed the list: "abc", "abc " with its trailing space, the repeat and "#fff".
    EXPECT_EQ(published, 4);
}

// A copy keeps at most its first megabyte, cut where a character ends; texts are the same text
// under canonical equivalence, and two copies equal in their first megabyte are one text.
TEST_F(ClipTextStoreTest, ACopyKeepsItsFirstMegabyteAndEqualTextsAreOneWhateverTheirForm) {
    std::string huge;
    while (huge.size() < 3 * ClipText::maximumBytes) huge += "Tiếng Việt ";
    const auto kept = store.add(huge, std::nullopt, std::nullopt, false);
    ASSERT_TRUE(kept);
    EXPECT_LE(kept->text.size(), ClipText::maximumBytes);
    // A UTF-8 character takes at most four bytes, so moving the cut back to the end of a whole
    // character gives up at most three. The kept text is therefore longer than the maximum minus
    // 4.
    EXPECT_GT(kept->text.size(), ClipText::maximumBytes - 4);
    EXPECT_TRUE(huge.starts_with(kept->text));
    EXPECT_EQ(repository->inner.all().front().text, kept->text);
    store.add(huge + "and a different end", std::nullopt, std::nullopt, false);
    EXPECT_EQ(store.items().size(), 1u);

    store.add("caf\u00E9", std::nullopt, std::nullopt, false);
    store.add("cafe\u0301", std::nullopt, std::nullopt, false); // e and a combining accent
    EXPECT_EQ(texts(store.items()), (Strings{"cafe\u0301", kept->text}));
    store.add("Caf\u00E9", std::nullopt, std::nullopt, false);
    // Canonical equivalence joins the two ways of writing an accent but not upper and lower case,
    // so the capitalised word is an entry of its own.
    EXPECT_EQ(store.items().size(), 3u);

    // An edit takes the text of another entry into itself.
    const auto edited = store.updateText(store.items().back().id, "Caf\u00E9", std::nullopt);
    ASSERT_TRUE(edited);
    // The edited entry was the oldest and stays last, while the separate entry with the same text
    // is gone from the top: three entries become two.
    EXPECT_EQ(texts(store.items()), (Strings{"cafe\u0301", "Caf\u00E9"}));
}

TEST_F(ClipTextStoreTest, TheLimitDropsTheOldestUnpinnedTextsFromTheRepositoryToo) {
    store.setLimit(2);
    store.add("one", std::nullopt, std::nullopt, false);
    store.add("two", std::nullopt, std::nullopt, false);
    store.add("three", std::nullopt, std::nullopt, false);
    EXPECT_EQ(texts(store.items()), (Strings{"three", "two"}));
    EXPECT_EQ(texts(repository->inner.all()), (Strings{"three", "two"}));

    // Pinning takes "two" out of the count against the limit, so "four" then fits beside "three"
    // and nothing is dropped.
    store.setPinned({store.items()[1].id}, true);
    store.add("four", std::nullopt, std::nullopt, false);
    EXPECT_EQ(texts(store.items()), (Strings{"four", "three", "two"})); // two pinned, two unpinned

    store.setPinned({store.items()[2].id}, false); // unpinning when full drops the oldest unpinned
    EXPECT_EQ(texts(store.items()), (Strings{"four", "three"}));
    EXPECT_EQ(texts(repository->inner.all()), (Strings{"four", "three"}));

    // Limits below one are raised to one, so the newest text survives a request for 0 or for a
    // negative number.
    for (int n : {0, -5}) {
        store.setLimit(n);
        EXPECT_EQ(store.limit(), 1);
    }
    EXPECT_EQ(texts(repository->inner.all()), (Strings{"four"}));
}

TEST_F(ClipTextStoreTest, AFailedWriteChangesNothing) {
    store.add("kept", std::nullopt, std::nullopt, false);
    auto updates = store.updates();
    updates.tryNext();
    repository->failWrites = true;
    // The repository has to accept a change before the list takes it on. In the other order these
    // failures would leave the list ahead of the storage, and subscribers would have been told of
    // something that never happened.
    EXPECT_THROW(store.add("lost", std::nullopt, std::nullopt, false), std::runtime_error);
    EXPECT_THROW(store.remove(store.items()[0].id), std::runtime_error);
    EXPECT_THROW(store.removeAll(), std::runtime_error);
    EXPECT_EQ(texts(store.items()), (Strings{"kept"}));
    EXPECT_FALSE(updates.tryNext());
}

TEST_F(ClipTextStoreTest, ACopyTheRepositoryRefusesCanStillBeKeptInTheListAlone) {
    store.add("saved", std::nullopt, std::nullopt, false);
    auto updates = store.updates();
    updates.tryNext();
    repository->failWrites = true;
    const auto kept = store.addUnsaved("unsaved", std::nullopt, "org.gnome.Terminal", false);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->sourceApp, "org.gnome.Terminal");
    EXPECT_EQ(texts(store.items()), (Strings{"unsaved", "saved"}));
    // The empty fallback makes a missing update fail the size check instead of reading an optional
    // that holds nothing.
    EXPECT_EQ(updates.tryNext().value_or(std::vector<ClipText>{}).size(), 2u);
    EXPECT_EQ(texts(repository->inner.all()), (Strings{"saved"}));

    // Later copies that can be saved join it; the limit counts it like any other.
    repository->failWrites = false;
    store.add("a", std::nullopt, std::nullopt, false);
    store.add("b", std::nullopt, std::nullopt, false);
    // With a limit of 3, "saved" is the oldest of four and leaves both the list and the
    // repository. "unsaved" keeps its place in the list, but an ordinary add does not write it
    // along; that takes a call to `saveUnsaved()`.
    EXPECT_EQ(texts(store.items()), (Strings{"b", "a", "unsaved"}));
    EXPECT_EQ(texts(repository->inner.all()), (Strings{"b", "a"}));
}

// Texts copied while the disk was full are written once it takes writes again, in their place,
// and what they pushed out of the list goes from the repository with them; a failed try keeps
// them waiting, and a text deleted meanwhile is not written at all.
TEST_F(ClipTextStoreTest, TextsKeptInTheListAloneAreWrittenWhenTheRepositoryTakesWritesAgain) {
    store.add("old", std::nullopt, std::nullopt, false);
    store.add("repeated", std::nullopt, std::nullopt, false);
    repository->failWrites = true;
    EXPECT_FALSE(store.hasUnsaved());
    // The limit is 3: "old" and the first of these are pushed out, and the stored "repeated" gives
    // way to its repeat.
    store.addUnsaved("first while full", std::nullopt, std::nullopt, false);
    // After this call the list reads "repeated", "first while full", "old". The next call pushes
    // out "old", and the one after it "first while full".
    store.addUnsaved("repeated", std::nullopt, "org.gnome.Terminal", false);
    store.addUnsaved("deleted meanwhile", std::nullopt, std::nullopt, false);
    store.addUnsaved("last while full", std::nullopt, std::nullopt, false);
    EXPECT_TRUE(store.hasUnsaved());
    EXPECT_THROW(store.saveUnsaved(), std::runtime_error);
    EXPECT_TRUE(store.hasUnsaved());
    repository->failWrites = false;
    // The list now reads "last while full", "deleted meanwhile", "repeated". The check guards the
    // index used in the next line, since removing the wrong entry would make the rest of the test
    // meaningless.
    ASSERT_EQ(store.items()[1].text, "deleted meanwhile");
    // Writes work again, but nothing waiting has been saved yet, so this removes a text the
    // repository has never held.
    store.remove(store.items()[1].id);

    auto updates = store.updates();
    updates.tryNext();
    store.saveUnsaved();
    EXPECT_FALSE(store.hasUnsaved());
    // Saving brings the repository level with the list and leaves the list itself alone, so there
    // is nothing to publish.
    EXPECT_FALSE(updates.tryNext());
    EXPECT_EQ(texts(store.items()), (Strings{"last while full", "repeated"}));
    // Whole entries are compared here, not just their texts: ids and dates must be stored as they
    // stand in the list, and in the same order.
    EXPECT_EQ(repository->inner.all(), store.items());
    EXPECT_EQ(repository->inner.all().back().sourceApp, "org.gnome.Terminal");
    // With nothing waiting, a further call must not reach the repository at all, which the write
    // counter shows.
    const int saves = repository->saves;
    store.saveUnsaved();
    EXPECT_EQ(repository->saves, saves);
}

TEST_F(ClipTextStoreTest, EditingKeepsThePlaceAndAbsorbsAnEqualText) {
    const auto a = store.add("a", std::nullopt, std::nullopt, true);
    const auto b = store.add("b", std::nullopt, std::nullopt, false);
    auto updates = store.updates();
    updates.tryNext();
    // An unknown id and a blank text are both refused with an empty result, and neither publishes
    // an update.
    EXPECT_FALSE(store.updateText(Uuid::random(), "x", std::nullopt));
    EXPECT_FALSE(store.updateText(b->id, "  ", std::nullopt));
    EXPECT_FALSE(updates.tryNext());

    // "b" was added unpinned and "a" pinned. The edited entry keeps its own id and date but takes
    // over the pin of the entry it absorbs, so a pinned text does not lose its protection through
    // an edit.
    const auto edited = store.updateText(b->id, "a", std::nullopt);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->id, b->id);
    EXPECT_EQ(edited->createdAt, b->createdAt);
    EXPECT_TRUE(edited->isPinned);
    ASSERT_EQ(store.items().size(), 1u);
    EXPECT_EQ(store.items()[0].id, b->id);
    EXPECT_EQ(repository->inner.all().size(), 1u);
    // The kind is worked out again from the new text, so an entry that was plain text becomes a
    // link.
    EXPECT_EQ(store.updateText(b->id, "https://example.com", std::nullopt)->kind, ClipTextKind::link);
    (void)a;
}

TEST_F(ClipTextStoreTest, SwitchingStorageWritesTheNewRepositoryFirst) {
    store.add("one", std::nullopt, std::nullopt, false);
    store.add("two", std::nullopt, std::nullopt, false);
    auto updates = store.updates();
    updates.tryNext();

    auto failing = std::make_shared<RecordingRepository>();
    failing->failWrites = true;
    // The new storage is written before the old one is emptied. The other way round, a failure at
    // this point would lose the stored history.
    EXPECT_THROW(store.moveToRepository(failing), std::runtime_error);
    EXPECT_EQ(repository->inner.all().size(), 2u); // the old storage still holds the history

    auto next = std::make_shared<RecordingRepository>();
    store.moveToRepository(next);
    // That the first repository is emptied now shows two things: the move cleans up behind itself,
    // and the store had stayed with its old storage after the failed attempt.
    EXPECT_TRUE(repository->inner.all().empty());
    EXPECT_EQ(texts(next->inner.all()), (Strings{"two", "one"}));
    store.moveToRepository(next); // onto itself: nothing is emptied
    EXPECT_EQ(next->inner.all().size(), 2u);
    // A move changes where the texts are kept, not which ones there are, so no list is published.
    EXPECT_FALSE(updates.tryNext());
}

TEST_F(ClipTextStoreTest, AdoptingAStoredHistoryTrimsItInTheRepositoryToo) {
    auto stored = std::make_shared<RecordingRepository>();
    // The dates 0 to 4 lie far before the fake clock's first reading of 1001, which makes the text
    // added below the newest of all.
    for (int i = 0; i < 5; ++i)
        stored->inner.save({ClipText::make(Uuid::random(), "old " + std::to_string(i), std::nullopt, Date{double(i)},
                                           std::nullopt, std::nullopt, false)},
                           {});
    store.add("while starting", std::nullopt, std::nullopt, false);
    store.adoptRepository(stored);
    // Five stored texts and the one added at the start make six. The limit of 3 keeps the newest
    // three, so "old 2", "old 1" and "old 0" go.
    EXPECT_EQ(texts(store.items()), (Strings{"while starting", "old 4", "old 3"}));
    EXPECT_EQ(texts(stored->inner.all()), (Strings{"while starting", "old 4", "old 3"}));

    auto memory = std::make_shared<RecordingRepository>();
    // The replacement starts out empty and receives the store's current list, as the next check
    // shows.
    store.replaceRepository(memory);
    EXPECT_EQ(texts(memory->inner.all()), (Strings{"while starting", "old 4", "old 3"}));
    // Written past the store, which learns of it through `reload()`.
    memory->inner.save({ClipText::make(Uuid::random(), "elsewhere", std::nullopt, Date{1}, std::nullopt, std::nullopt, false)}, {});
    store.reload();
    EXPECT_EQ(store.items().size(), 4u); // reloading does not trim
}

TEST(ClipTextSearch, MatchesEveryWordFoldingCaseAndAccents) {
    auto make = [](std::string text) {
        return ClipText::make(Uuid::random(), std::move(text), std::nullopt, Date{}, std::nullopt, std::nullopt, false);
    };
    const std::vector<ClipText> all{make("RESUME cafe"), make("cafe only"), make("Đà Nẵng trip")};
    using Strings = std::vector<std::string>;
    // Every word of the query must occur, in whatever order: "cafe only" lacks the second word and
    // drops out. Case and accents are folded on both sides before comparing.
    EXPECT_EQ(texts(clipTextsMatching(all, "caf\xC3\xA9 r\xC3\xA9sum\xC3\xA9")), (Strings{"RESUME cafe"}));
    EXPECT_EQ(texts(clipTextsMatching(all, "  \n")), texts(all));
    // The letter đ has no canonical decomposition, so dropping combining marks would not turn it
    // into d; the folding must cover it separately for this query to match.
    EXPECT_EQ(texts(clipTextsMatching(all, "da nang")), (Strings{"Đà Nẵng trip"}));
    EXPECT_TRUE(clipTextsMatching(all, "absent").empty());
    EXPECT_TRUE(clipTextsMatching({}, "cafe").empty());
}
