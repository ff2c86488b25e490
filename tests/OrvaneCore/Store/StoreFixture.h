/*
 * Gives store tests a real LanternStore over a temporary folder, with time, database failures and
 * file failures under their control. StoreTest builds the clock, repository and file system once
 * and hands them to the store, so a test can change a switch on one of them and see how the store
 * reacts. Lanterns enter through hang(), which writes a real file and ingests it. The store's
 * updates collect in a stream that drain() and changes() empty, so tests usually drain after their
 * setup and then check what the next step published.
 */
#pragma once
#include "OrvaneCore/Database/DatabaseError.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "OrvaneCore/LanternStore.h"

#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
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
    // Public, so a test can also set the time outright; the first hang() happens at 1,000,001.
    Date time{1'000'000};
};

// The real lantern table in a database file of the test's own, with a switch that makes the next
// writes or loads fail, or find the database busy.
class TestLanternRepository final : public LanternRepository {
public:
    // The table is built on the database, which has to be declared first, as it is below.
    explicit TestLanternRepository(const fs::path& databaseFile)
        : database_(OrvaneDatabase::open(databaseFile)), table_(database_) {}

    std::vector<Lantern> loadAll() override {
        if (failLoads) throw std::runtime_error("load failed");
        return table_.loadAll();
    }
    std::vector<Lantern> load(Part part) override {
        if (failLoads) throw std::runtime_error("load failed");
        return table_.load(part);
    }
    void save(const std::vector<Lantern>& lanterns, const std::vector<LanternID>& deleting) override {
        // Both counters are updated before the failure switches, so refused saves count as well.
        ++saves;
        mostDeletedInASave = std::max(mostDeletedInASave, deleting.size());
        // As SQLite answers while another process holds the write lock.
        if (busy) throw DatabaseError(DatabaseErrorKind::sqlite, "database is locked", {}, SQLITE_BUSY);
        // As SQLite answers on a full disk.
        if (full) throw DatabaseError(DatabaseErrorKind::sqlite, "database or disk is full", {}, SQLITE_FULL);
        // Counts down over successful saves: with 2, two more are written, the third throws, and
        // -1 turns the switch off again.
        if (failSavesAfter == 0) {
            failSavesAfter = -1;
            throw std::runtime_error("disk full");
        }
        if (failSavesAfter > 0) --failSavesAfter;
        // A separate switch: this many saves in a row fail, starting with the next one that gets
        // this far.
        if (failSaves > 0) {
            --failSaves;
            throw std::runtime_error("disk full");
        }
        // Reached when no switch applied, so an injected failure writes nothing.
        table_.save(lanterns, deleting);
    }
    // Goes past failLoads, so stored rows stay visible to the test.
    std::vector<Lantern> rows() { return table_.loadAll(); }
    std::optional<Lantern> row(const LanternID& id) {
        for (auto& l : table_.loadAll())
            if (l.id == id) return l;
        return std::nullopt;
    }

    int saves = 0;
    // The most records one save deleted.
    std::size_t mostDeletedInASave = 0;
    int failSaves = 0;
    // The save after this many more fails, once.
    int failSavesAfter = -1;
    // Unlike the counted failures, busy, full and failLoads hold until the test clears them.
    bool busy = false;
    bool full = false;
    bool failLoads = false;

private:
    OrvaneDatabase database_;
    SQLiteLanternRepository table_;
};

// Real files in the test's folder; the trash is a folder beside them, and chosen files refuse it.
class FolderFileSystem final : public LanternFileSystem {
public:
    explicit FolderFileSystem(fs::path trashFolder) : trashFolder_(std::move(trashFolder)) {}

    bool fileExists(const fs::path& url) const override {
        // Called before the check, so a hook that creates or deletes the file decides the answer.
        if (onLook) onLook(url);
        return fs::exists(url);
    }
    std::optional<fs::path> trash(const fs::path& url) override {
        // Fails before moving anything, so a refused file stays where it is.
        if (refuseTrash.contains(url) || !fs::exists(url)) throw std::runtime_error("cannot trash");
        fs::create_directories(trashFolder_);
        auto place = freeName(url.filename().string(), trashFolder_);
        fs::rename(url, place);
        ++trashed;
        // Stands for a trash that takes the file but cannot say where it went.
        if (!reportTrashPlace) return std::nullopt;
        return place;
    }
    void move(const fs::path& url, const fs::path& destination) override {
        // A POSIX rename would overwrite the file already there without a word.
        if (fs::exists(destination)) throw std::runtime_error("destination taken");
        fs::create_directories(destination.parent_path());
        fs::rename(url, destination);
    }
    fs::path copyInto(const fs::path& url, const fs::path& folder) override {
        // Thrown before the folder is created, so a failed copy leaves no trace.
        if (failCopies) throw std::runtime_error("cannot copy");
        fs::create_directories(folder);
        auto target = freeName(url.filename().string(), folder);
        fs::copy_file(url, target);
        return target;
    }
    fs::path moveInto(const fs::path& url, const fs::path& folder) override {
        fs::create_directories(folder);
        auto target = freeName(url.filename().string(), folder);
        fs::rename(url, target);
        return target;
    }
    void remove(const fs::path& url) override {
        // A missing path is an error here and does not count as removed.
        if (!fs::remove(url)) throw std::runtime_error("nothing to remove");
        ++removed;
    }

    // Called with each file the store looks at, on the thread that looks.
    std::function<void(const fs::path&)> onLook;
    // Holds full paths, compared as written, so tests insert a lantern's own fileURL.
    std::set<fs::path> refuseTrash;
    bool reportTrashPlace = true;
    bool failCopies = false;
    int trashed = 0;
    int removed = 0;

private:
    static fs::path freeName(const std::string& name, const fs::path& folder) {
        fs::path candidate = folder / name;
        // Tries "a.png", then "a 2.png", "a 3.png" and so on until a name is free.
        for (int n = 2; fs::exists(candidate); ++n)
            candidate = folder / (fs::path(name).stem().string() + " " + std::to_string(n) + fs::path(name).extension().string());
        return candidate;
    }
    fs::path trashFolder_;
};

// A store over the memory repository and real files in a fresh folder, with a subscriber that
// records every update.
class StoreTest : public ::testing::Test {
protected:
    // The member initializers below have run by now, so the folder, clock, repository and files
    // are ready.
    StoreTest() { makeStore(); }

    // May be called again in a test to change the configuration. The repository, files and clock
    // are kept, so the new store works on the same data.
    void makeStore(PinnedPlacement placement = PinnedPlacement::front, bool withArchive = true) {
        config = LanternStore::Configuration({captures}, pinned, placement,
                                             withArchive ? std::optional<fs::path>(archive) : std::nullopt);
        store = std::make_unique<LanternStore>(repository, files, config, clock);
        // Subscribes to the new store; assigning drops the stream of a previous one.
        stream = store->updates();
        // Anything published while starting up is discarded, so tests begin with an empty stream.
        drain();
    }

    // A capture file in the owned captures folder (or anywhere under the test folder).
    fs::path file(const std::string& name, const std::string& folderName = "Captures") {
        return folder.write(folderName + "/" + name);
    }

    Lantern hang(const std::string& name, std::int64_t capacity = 100, std::optional<StripID> strip = std::nullopt,
                 LanternSource source = LanternSource::screenshotFolder) {
        // Moves time by a second so that lanterns hung one after another never share a time.
        clock->advance(1);
        auto l = store->ingest(CaptureEvent{file(name), source, CaptureOrigin::unknown(), std::nullopt, std::nullopt},
                               capacity, strip, false);
        // Throwing beats reading an empty optional and names the file that was not taken.
        if (!l) throw std::runtime_error("not hung: " + name);
        return *l;
    }

    // Every update published since the last call.
    std::vector<StripUpdate> drain() {
        // Takes what is already there without waiting, so an empty result means nothing was
        // published.
        std::vector<StripUpdate> out;
        while (auto u = stream.tryNext()) out.push_back(std::move(*u));
        return out;
    }
    std::vector<StripChange> changes() {
        std::vector<StripChange> out;
        // Consumes the updates just as drain() does; a second call straight after gives an empty
        // list.
        for (auto& u : drain()) out.push_back(u.change);
        return out;
    }

    // Accepts any range whose elements have an id and keeps its order, so tests can check display
    // order.
    template <class Lanterns> static std::vector<LanternID> ids(const Lanterns& lanterns) {
        std::vector<LanternID> out;
        for (const auto& l : lanterns) out.push_back(l.id);
        return out;
    }
    // Just LanternStoreError is caught; any other exception reaches the test.
    std::optional<LanternStoreError::Kind> errorKind(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const LanternStoreError& e) {
            return e.kind();
        }
        return std::nullopt;
    }

    // Declared first, so it is there for the paths and the database file below, and is destroyed
    // last, after the members that use it.
    TemporaryFolder folder;
    fs::path captures = folder / "Captures";
    fs::path pinned = folder / "Pinned";
    fs::path archive = folder / "Archive";
    fs::path trashFolder = folder / "Trash";
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<TestLanternRepository> repository = std::make_shared<TestLanternRepository>(folder / "orvane.sqlite");
    // Built from trashFolder, which must therefore stay declared above it.
    std::shared_ptr<FolderFileSystem> files = std::make_shared<FolderFileSystem>(trashFolder);
    LanternStore::Configuration config;
    std::unique_ptr<LanternStore> store;
    AsyncStream<StripUpdate> stream;
};

} // namespace orvane::testing
