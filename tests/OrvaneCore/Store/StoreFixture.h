#pragma once
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "OrvaneCore/LanternStore.h"

#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace orvane::testing {

namespace fs = std::filesystem;

// Time moves only when a test moves it.
class ManualClock final : public Clock {
public:
    Date now() const override { return time; }
    void advance(double seconds) { time = time.adding(seconds); }
    Date time{1'000'000};
};

// The real lantern table in a database file of the test's own, with a switch that makes the next
// writes or loads fail.
class TestLanternRepository final : public LanternRepository {
public:
    explicit TestLanternRepository(const fs::path& databaseFile);

    std::vector<Lantern> loadAll() override;
    void save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) override;
    std::vector<Lantern> rows();
    std::optional<Lantern> row(const LanternID& id);

    int saves = 0;
    int failSaves = 0;
    bool failLoads = false;

private:
    OrvaneDatabase database_;
    SQLiteLanternRepository table_;
};

// Real files in the test's folder; the trash is a folder beside them, and chosen files refuse it.
class FolderFileSystem final : public LanternFileSystem {
public:
    explicit FolderFileSystem(fs::path trashFolder) : trashFolder_(std::move(trashFolder)) {}

    bool fileExists(const fs::path& url) const override;
    std::optional<fs::path> trash(const fs::path& url) override;
    void move(const fs::path& url, const fs::path& destination) override;
    fs::path copyInto(const fs::path& url, const fs::path& folder) override;
    fs::path moveInto(const fs::path& url, const fs::path& folder) override;
    void remove(const fs::path& url) override;

    std::set<fs::path> refuseTrash;
    bool reportTrashPlace = true;
    bool failCopies = false;
    int trashed = 0;
    int removed = 0;

private:
    static fs::path freeName(const std::string& name, const fs::path& folder);
    fs::path trashFolder_;
};

// A store over the memory repository and real files in a fresh folder, with a subscriber that
// records every update.
class StoreTest : public ::testing::Test {
protected:
    StoreTest();

    void makeStore(PinnedPlacement placement = PinnedPlacement::front, bool withArchive = true);

    // A capture file in the owned captures folder (or anywhere under the test folder).
    fs::path file(const std::string& name, const std::string& folderName = "Captures");

    Lantern hang(const std::string& name, std::int64_t capacity = 100, std::optional<StripID> strip = std::nullopt,
                 LanternSource source = LanternSource::screenshotFolder);

    // Every update published since the last call.
    std::vector<StripUpdate> drain();
    std::vector<StripChange> changes();

    template <class Lanterns> static std::vector<LanternID> ids(const Lanterns& lanterns) {
        std::vector<LanternID> out;
        for (const auto& l : lanterns) out.push_back(l.id);
        return out;
    }
    std::optional<LanternStoreError::Kind> errorKind(const std::function<void()>& operation);

    TemporaryFolder folder;
    fs::path captures = folder / "Captures";
    fs::path pinned = folder / "Pinned";
    fs::path archive = folder / "Archive";
    fs::path trashFolder = folder / "Trash";
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<TestLanternRepository> repository = std::make_shared<TestLanternRepository>(folder / "orvane.sqlite");
    std::shared_ptr<FolderFileSystem> files = std::make_shared<FolderFileSystem>(trashFolder);
    LanternStore::Configuration config;
    std::unique_ptr<LanternStore> store;
    AsyncStream<StripUpdate> stream;
};

} // namespace orvane::testing
