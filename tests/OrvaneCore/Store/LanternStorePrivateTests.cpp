/*
 * Checks the private marks and the ways lanterns are let go of in bulk: the purge by date, the
 * wipe and emptying the basket. markPrivate sets a date on a lantern, purgePrivate takes those
 * marked before a cut-off, and discardPrivate takes unpinned lanterns outside the river whether or
 * not they are marked. The files are trashed first and the records forgotten after, with the store
 * answering other callers meanwhile. HeldFileSystem stops the first trash to make that stretch
 * observable, and the counters of the test repository show how the forgetting is split into saves.
 */
#include "OrvaneCore/Store/StoreFixture.h"

#include <atomic>
#include <future>

using namespace orvane;
using namespace orvane::testing;

TEST_F(StoreTest, MarkingPrivateChangesOnlyWhatDiffers) {
    auto a = hang("a.png"), out = hang("out.png");
    store->takeDown({out.id}, RemovalDisposition::basket, false);
    drain();
    store->markPrivate({a.id}, true);
    auto first = store->lantern(a.id)->privateAt;
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::updated({a.id})}));
    clock->advance(10);
    // Marking again keeps the first date; since purges go by that date, a renewed one would put
    // them off.
    store->markPrivate({a.id}, true);
    store->markPrivate({out.id}, false);
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(store->lantern(a.id)->privateAt, first);
    store->markPrivate({out.id}, true);
    EXPECT_EQ(changes(), (std::vector<StripChange>{StripChange::basketChanged()}));
    store->markPrivate({a.id, out.id}, false);
    EXPECT_FALSE(repository->row(a.id)->privateAt);
}

TEST_F(StoreTest, ThePrivatePurgeKeepsTheCutOffAndPinnedLitLanterns) {
    auto lit = hang("lit.png"), pinnedLit = hang("pinned.png"), outPinned = hang("outpinned.png"), river = hang("river.png");
    store->pin(pinnedLit.id, 20);
    store->pin(outPinned.id, 20);
    store->takeDown({outPinned.id, river.id}, RemovalDisposition::basket, false);
    store->sendToRiver({river.id});
    auto riverFile = store->lantern(river.id)->fileURL;
    const Date ten = clock->now();
    // The lit pin and outPinned are marked at ten, lit and the river one an hour later at eleven;
    // the purges below move the cut-off over these two dates.
    store->markPrivate({pinnedLit.id, outPinned.id}, true);
    clock->advance(3600);
    const Date eleven = clock->now();
    store->markPrivate({lit.id, river.id}, true);
    EXPECT_FALSE(LanternStore(repository, files, config, clock).nextPrivateDeadline(3600));
    EXPECT_EQ(store->nextPrivateDeadline(3600), ten.adding(3600)); // the basket one counts, the pinned lit one not

    // The cut-off is exclusive: outPinned, marked exactly at ten, is kept by a purge at ten and
    // goes with the one at eleven.
    EXPECT_EQ(store->purgePrivate(ten), std::vector<LanternID>{});
    EXPECT_EQ(ids(store->privateDue(eleven)), (std::vector<LanternID>{outPinned.id})) << "what the purge takes next";
    // Having been pinned does not protect a lantern that lies in the basket.
    EXPECT_EQ(store->purgePrivate(eleven), (std::vector<LanternID>{outPinned.id}));
    EXPECT_EQ(store->nextPrivateDeadline(3600), eleven.adding(3600));
    // One past eleven takes both later marks, the river's too, whose file goes to the trash.
    EXPECT_EQ(store->purgePrivate(eleven.adding(1)), (std::vector<LanternID>{lit.id, river.id}));
    EXPECT_FALSE(fs::exists(riverFile));
    EXPECT_TRUE(fs::exists(trashFolder / riverFile.filename()));
    EXPECT_TRUE(store->lantern(pinnedLit.id));
    // The lit pin is still marked but cannot be purged, so no deadline remains.
    EXPECT_FALSE(store->nextPrivateDeadline(3600));
}

TEST_F(StoreTest, TheWipeTakesEveryUnpinnedLanternButTheRiverAndKeepsShelfFiles) {
    auto lit = hang("lit.png"), pinnedLit = hang("pinned.png"), out = hang("out.png"), snoozed = hang("s.png"),
         river = hang("river.png");
    auto dropFile = folder.write("Desktop/drop.png");
    auto shelf = *store->ingest({dropFile, LanternSource::shelf, {}, {}, {}}, 25);
    store->pin(pinnedLit.id, 20);
    store->takeDown({out.id}, RemovalDisposition::basket, true);
    store->takeDown({river.id}, RemovalDisposition::basket, false);
    store->sendToRiver({river.id});
    store->snooze(snoozed.id, WakeCondition::app("x"));
    // None of these was marked private: the list is what a wipe would take, which leaves out the
    // pin and the river.
    EXPECT_EQ(ids(store->privateLanterns()), (std::vector<LanternID>{lit.id, out.id, snoozed.id, shelf.id}));
    EXPECT_EQ(store->privateIDs(), ids(store->privateLanterns()));

    // An empty set means no lanterns, while nullopt below means every one a wipe may take.
    EXPECT_EQ(store->discardPrivate(std::unordered_set<LanternID>{}), 0);
    // The pinned one is passed over even when named, hence 1 of 2.
    EXPECT_EQ(store->discardPrivate(std::unordered_set<LanternID>{lit.id, pinnedLit.id}), 1);
    drain();
    EXPECT_EQ(store->discardPrivate(std::nullopt), 3);
    auto published = changes();
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), StripChange::basketChanged());
    // The shelf lantern only points at a file elsewhere on the disk; its record goes, the file
    // stays.
    EXPECT_TRUE(fs::exists(dropFile));
    EXPECT_FALSE(fs::exists(out.fileURL));
    EXPECT_FALSE(store->canPutBack());
    EXPECT_EQ(ids(store->allLanterns()), (std::vector<LanternID>{pinnedLit.id, river.id}));
}

namespace {

// The folder's files, but the first trash waits until the test lets it go on.
class HeldFileSystem final : public LanternFileSystem {
public:
    explicit HeldFileSystem(std::shared_ptr<FolderFileSystem> files) : files_(std::move(files)) {}
    bool fileExists(const fs::path& url) const override { return files_->fileExists(url); }
    std::optional<fs::path> trash(const fs::path& url) override {
        // The exchange lets exactly one call in, even from several threads; a second set_value on
        // the promise would throw.
        if (!entered_.exchange(true)) {
            reached.set_value();
            released.wait();
        }
        return files_->trash(url);
    }
    void move(const fs::path& url, const fs::path& destination) override { files_->move(url, destination); }
    fs::path copyInto(const fs::path& url, const fs::path& folder) override { return files_->copyInto(url, folder); }
    fs::path moveInto(const fs::path& url, const fs::path& folder) override { return files_->moveInto(url, folder); }
    void remove(const fs::path& url) override { files_->remove(url); }

    std::promise<void> reached;
    // Must be set before the store trashes anything, since waiting on a future without a state is
    // undefined.
    std::shared_future<void> released;

private:
    std::shared_ptr<FolderFileSystem> files_;
    std::atomic<bool> entered_{false};
};

} // namespace

// Thousands of files take seconds to trash: while a wipe, an emptied basket or the private
// captures' burn moves them, the store answers its other callers, and only then are the lanterns gone.
TEST_F(StoreTest, LettingGoOfManyLanternsAnswersOtherCallersWhileTheFilesMove) {
    using Going = std::unordered_set<LanternID>;
    const std::vector<std::pair<std::string, std::function<void(LanternStore&, const Going&, Date)>>> operations{
        {"the wipe", [](LanternStore& s, const Going& going, Date) { s.discardPrivate(going); }},
        {"emptying the basket", [](LanternStore& s, const Going&, Date) { s.emptyBasket(false); }},
        {"the burn", [](LanternStore& s, const Going&, Date cutoff) { s.purgePrivate(cutoff); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        auto held = std::make_shared<HeldFileSystem>(files);
        std::promise<void> release;
        held->released = release.get_future().share();
        LanternStore other(std::make_shared<TestLanternRepository>(folder / (name + ".sqlite")), held, config, clock);
        other.load();
        // Stays lit, unmarked and outside the set, so none of the three operations may take it.
        const Lantern shown = *other.ingest({file(name + " shown.png"), LanternSource::screenshotFolder, {}, {}, {}}, 100);
        std::vector<LanternID> going;
        for (int i = 0; i < 3; ++i) {
            clock->advance(1);
            going.push_back(other.ingest({file(name + std::to_string(i) + ".png"), LanternSource::screenshotFolder, {}, {}, {}}, 100)->id);
        }
        // Marked and in the basket, the same three lanterns qualify for the burn as well as for
        // emptying the basket.
        other.markPrivate(going, true);
        other.takeDown(going, RemovalDisposition::basket, false);
        // The marks must lie before the cut-off, which is exclusive, or the burn could miss the
        // last of them.
        clock->advance(10);
        const Date cutoff = clock->now();

        auto letting = std::async(std::launch::async, [&, op = operation] { op(other, {going.begin(), going.end()}, cutoff); });
        ASSERT_EQ(held->reached.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
        auto asked = std::async(std::launch::async, [&] { return other.basket().size(); });
        const bool answered = asked.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
        // Released before anything is asserted or waited for: a store that was held would
        // otherwise never answer asked.get(), and the test would hang.
        release.set_value();
        EXPECT_TRUE(answered) << "the store was held while a file went to the trash";
        EXPECT_EQ(asked.get(), 3u) << "the lanterns stay until their files are gone";
        letting.get();
        EXPECT_TRUE(other.basket().empty());
        EXPECT_EQ(ids(other.lanterns()), std::vector<LanternID>{shown.id});
    }
}

// A wipe of thousands forgets them a few hundred a save, so that no one save holds the store from
// its other callers for the whole of it; each is published gone once, and a save that fails leaves
// held, with their files back, those not yet forgotten.
TEST_F(StoreTest, AWipeOfThousandsForgetsThemInSavesOfAFewHundred) {
    const auto hangMany = [&](LanternStore& into, const std::string& prefix, int count) {
        std::vector<LanternStore::Arrival> arrivals;
        for (int i = 0; i < count; ++i)
            arrivals.push_back({{file(prefix + std::to_string(i) + ".png"), LanternSource::screenshotFolder, {}, {}, {}}, 5000});
        std::vector<LanternID> hung;
        // Each arrival must have been accepted, since l is dereferenced unchecked; the prefix and
        // number give every file its own path.
        for (const auto& l : into.ingest(arrivals)) hung.push_back(l->id);
        return hung;
    };
    const auto hung = hangMany(*store, "wiped ", 1200);
    drain();
    const int savesBefore = repository->saves;
    EXPECT_EQ(store->discardPrivate(std::nullopt), 1200);
    // At no more than 250 a save, 1200 lanterns need at least 1200 / 250 = 4.8, so 5 saves.
    EXPECT_GE(repository->saves - savesBefore, 5);
    EXPECT_LE(repository->mostDeletedInASave, 250u);
    EXPECT_TRUE(store->lanterns().empty());
    EXPECT_TRUE(repository->rows().empty());
    std::size_t toldGone = 0;
    for (const auto& change : changes())
        if (const auto* gone = std::get_if<StripChange::Extinguished>(&change.value)) toldGone += gone->ids.size();
    // A lantern told gone twice would push the sum past 1200.
    EXPECT_EQ(toldGone, hung.size());

    // The second save fails: the first run is gone, the rest stay with their files where they were.
    const auto again = hangMany(*store, "kept ", 600);
    drain();
    // One save goes through and the next fails: 600 - 250 = 350 lanterns are left.
    repository->failSavesAfter = 1;
    EXPECT_ANY_THROW(store->discardPrivate(std::nullopt));
    const auto left = store->lanterns();
    EXPECT_EQ(left.size(), 350u);
    EXPECT_EQ(repository->rows().size(), 350u);
    for (const auto& l : left) EXPECT_TRUE(fs::exists(l.fileURL)) << l.fileURL;
}

// Lanterns let go of from everywhere in the store's order: each one kept is still found by its id
// as itself, none gone is, and one hung afterwards is found too; the index is kept, not made again.
TEST_F(StoreTest, AfterManyLanternsGoEveryOneKeptIsFoundByItsIdAsItself) {
    std::vector<Lantern> hung;
    for (int i = 0; i < 120; ++i) {
        clock->advance(1);
        hung.push_back(*store->ingest({file("many " + std::to_string(i) + ".png"), LanternSource::screenshotFolder, {}, {}, {}}, 200));
    }
    ASSERT_TRUE(store->lantern(hung.front().id)); // the index is known before the removal
    std::unordered_set<LanternID> going;
    // Every third index gives 40, and 41 to 69 add 19 that are not multiples of 3: 59 go, both as
    // single gaps and as one long run.
    for (std::size_t i = 0; i < hung.size(); ++i)
        if (i % 3 == 0 || (i > 40 && i < 70)) going.insert(hung[i].id);
    std::vector<LanternID> out(going.begin(), going.end());
    store->markPrivate(out, true);
    store->takeDown(out, RemovalDisposition::basket, false);
    EXPECT_EQ(store->discardPrivate(going), static_cast<int>(going.size()));
    for (const auto& l : hung) {
        const auto found = store->lantern(l.id);
        if (going.contains(l.id)) {
            EXPECT_FALSE(found) << l.fileURL;
        } else {
            ASSERT_TRUE(found) << l.fileURL;
            // Finding something is not enough: an index not moved up after a removal would return
            // a neighbour, whose path differs.
            EXPECT_EQ(found->fileURL, l.fileURL);
        }
    }
    // This arrival goes in after the gaps have closed, so its index entry has to match the
    // shortened store.
    const Lantern later = *store->ingest({file("after.png"), LanternSource::screenshotFolder, {}, {}, {}}, 200);
    ASSERT_TRUE(store->lantern(later.id));
    EXPECT_EQ(store->lantern(later.id)->fileURL, later.fileURL);
}
