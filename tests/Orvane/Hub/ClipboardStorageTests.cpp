// Where the copied-text history is kept and how much of it: a new limit drops only what is past
// it, a change of storage moves the history only once its new place is at hand, and the sealed
// table is never emptied for want of its key.
#include "Orvane/Clipboard/ClipboardFeature.h"
#include "Orvane/Hub/HubFixture.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

// The sealed table as each new key makes it: a new object over the same rows.
struct TableView final : ClipTextRepository {
    explicit TableView(std::shared_ptr<InMemoryClipTextRepository> rows) : rows(std::move(rows)) {}
    std::vector<ClipText> all() override { return rows->all(); }
    void save(const std::vector<ClipText>& texts, const std::vector<Uuid>& removing) override {
        rows->save(texts, removing);
    }
    void removeAll() override { rows->removeAll(); }
    const void* storage() const override { return rows.get(); }
    std::shared_ptr<InMemoryClipTextRepository> rows;
};

struct World {
    explicit World(const std::string& ini) : h(ini) {}

    // `tellsStoredTexts`: the hub may ask whether the table holds texts, as the desktop's can.
    AppController& start(bool tellsStoredTexts = false) {
        HubServices services = h.services();
        if (tellsStoredTexts) {
            services.clipTextsStored = [this] { return tableRows() > 0; };
            services.recordCopiedText = [this](const CopiedText& text) -> std::optional<HubServices::UnsavedCopy> {
                h.clips->add(text.text, text.rich, text.sourceApp, false);
                return std::nullopt;
            };
        }
        services.makeClipRepository = [this](ClipboardStorage storage) -> std::shared_ptr<ClipTextRepository> {
            ++made;
            lastFellBack = storage == ClipboardStorage::encrypted && !key;
            if (storage == ClipboardStorage::encrypted && key) return std::make_shared<TableView>(h.sealed);
            return std::make_shared<InMemoryClipTextRepository>();
        };
        services.clipHistoryFellBack = [this] { return lastFellBack.load(); };
        h.hub = std::make_unique<AppController>(*h.settings, std::move(services));
        h.hub->start();
        EXPECT_TRUE(serveUntil([&] { return h.hub->appliedUpdates() > 0 && (tellsStoredTexts || made == 1); }));
        return *h.hub;
    }

    std::size_t tableRows() const { return h.sealed->all().size(); }
    std::vector<std::string> texts() const {
        std::vector<std::string> list;
        for (const ClipText& clip : h.clips->items()) list.push_back(clip.text);
        return list;
    }

    Hub h;
    std::atomic<bool> key{true}, lastFellBack{false};
    std::atomic<int> made{0};
};

} // namespace

TEST(ClipboardStorage, ALowerLimitDropsOnlyWhatIsPastItAndALostKeyNeverEmptiesTheTable) {
    World w("clipboardStorage=encrypted\nclipboardLimit=100\n");
    auto& hub = w.start();
    // A second apart, as copies come: the table gives texts of one moment in no particular order, so
    // "the newest" would be a matter of chance (and was, whenever the table was read back first).
    for (int i = 0; i < 5; ++i) {
        w.h.clock->advance(1);
        w.h.clips->add("pinned " + std::to_string(i), std::nullopt, std::nullopt, true);
    }
    for (int i = 0; i < 30; ++i) {
        w.h.clock->advance(1);
        w.h.clips->add("text " + std::to_string(i), std::nullopt, std::nullopt, false);
    }
    ASSERT_TRUE(serveUntil([&] { return w.tableRows() == 35; }));

    w.h.settings->setClipboardLimit(20);
    hub.clipboardFeature().applyStorage();
    // The store cuts the table, then its own list, on the keyring's worker: both, before they are read.
    ASSERT_TRUE(serveUntil([&] { return w.tableRows() == 25 && w.texts().size() == 25; }));
    EXPECT_EQ(w.made, 1) << "the same storage is not made again";
    const auto kept = w.texts();
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(std::find(kept.begin(), kept.end(), "pinned " + std::to_string(i)), kept.end());
    // The twenty newest unpinned texts stay.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(std::find(kept.begin(), kept.end(), "text " + std::to_string(i)) != kept.end(), i >= 10) << i;

    // The keyring locks meanwhile: a new limit still leaves the table as it was.
    w.key = false;
    w.h.settings->setClipboardLimit(50);
    hub.clipboardFeature().applyStorage();
    w.h.settings->setClipboardLimit(20);
    hub.clipboardFeature().applyStorage();
    w.h.clips->add("after", std::nullopt, std::nullopt, false);
    ASSERT_TRUE(serveUntil([&] { return w.tableRows() == 25 && w.texts().front() == "after"; }));
    EXPECT_FALSE(hub.clipboardFeature().historyInMemory());
    EXPECT_EQ(w.made, 1);
}

TEST(ClipboardStorage, WithoutAKeyTheHistoryStaysInMemoryAndSaysSoUntilTheKeyComes) {
    World w("clipboardStorage=encrypted\n");
    w.h.sealed->save({ClipText::make(Uuid::random(), "from the last run", std::nullopt, Date{1}, std::nullopt, std::nullopt, false)}, {});
    w.key = false;
    auto& hub = w.start();
    ASSERT_TRUE(serveUntil([&] { return hub.clipboardFeature().historyInMemory(); }));
    w.h.clips->add("copied now", std::nullopt, std::nullopt, false);

    // Asked again: still no key, and the table keeps what it holds.
    w.h.settings->setClipboardLimit(50);
    hub.clipboardFeature().applyStorage();
    ASSERT_TRUE(serveUntil([&] { return w.made == 2; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(hub.clipboardFeature().historyInMemory());
    EXPECT_EQ(w.tableRows(), 1u);
    EXPECT_EQ(w.texts(), std::vector<std::string>{"copied now"});

    // The key is there at the next change: the history joins what the table kept.
    w.key = true;
    hub.clipboardFeature().applyStorage();
    ASSERT_TRUE(serveUntil([&] { return !hub.clipboardFeature().historyInMemory(); }));
    EXPECT_EQ(w.tableRows(), 2u);
    EXPECT_EQ(w.texts().size(), 2u);

    // "Only in memory" empties the table and keeps the texts for the run.
    w.h.settings->setClipboardStorage(ClipboardStorage::memory);
    hub.clipboardFeature().applyStorage();
    ASSERT_TRUE(serveUntil([&] { return w.tableRows() == 0; }));
    EXPECT_EQ(w.texts().size(), 2u);
    // Back to the table while the key is gone again: the texts stay in memory and the table empty.
    w.key = false;
    w.h.settings->setClipboardStorage(ClipboardStorage::encrypted);
    hub.clipboardFeature().applyStorage();
    ASSERT_TRUE(serveUntil([&] { return hub.clipboardFeature().historyInMemory(); }));
    EXPECT_EQ(w.tableRows(), 0u);
    EXPECT_EQ(w.texts().size(), 2u);
}

// A first run: the sealed table is empty, so its key (and the keyring's prompt for a new keyring)
// waits for the history's first text instead of coming over the onboarding. A table that holds
// texts needs its key at once, to show them.
TEST(ClipboardStorage, AnEmptySealedHistoryAsksForItsKeyOnlyWithItsFirstText) {
    World w("clipboardStorage=encrypted\nclipboardHistoryEnabled=true\n");
    auto& hub = w.start(true);
    w.h.settings->setClipboardLimit(50);
    hub.clipboardFeature().applyStorage();
    orvane::test::serveFor(100);
    EXPECT_EQ(w.made, 0) << "the key was asked for before anything needed it";

    w.h.clipboard->texts.publish({"the first copy", std::nullopt, std::nullopt});
    ASSERT_TRUE(serveUntil([&] { return w.made == 1 && w.tableRows() == 1; })) << "the first text is sealed in the table";
    EXPECT_EQ(w.texts(), std::vector<std::string>{"the first copy"});
    w.h.clipboard->texts.publish({"the second copy", std::nullopt, std::nullopt});
    ASSERT_TRUE(serveUntil([&] { return w.tableRows() == 2; }));
    EXPECT_EQ(w.made, 1);
    EXPECT_FALSE(hub.clipboardFeature().historyInMemory());

    World stored("clipboardStorage=encrypted\n");
    stored.h.sealed->save({ClipText::make(Uuid::random(), "from the last run", std::nullopt, Date{1}, std::nullopt, std::nullopt, false)}, {});
    stored.start(true);
    ASSERT_TRUE(serveUntil([&] { return stored.made == 1 && stored.texts().size() == 1; })) << "the stored texts are shown";
}
