/*
 * Runs the lantern store against a real database file and real folders, to check what survives a
 * restart and where files end up. `OnDisk` points the environment at a temporary folder before a
 * store is opened, and its `open` can be called again on the same database to stand for a restart.
 * The tests write a file, hang it, act on it through the store, then look at both the disk and the
 * store.
 */
#include "OrvaneCore/Database/OrvaneDatabase.h"
#include "OrvaneCore/Database/SQLiteLanternRepository.h"
#include "OrvaneCore/LanternStore.h"
#include "OrvaneSystem/FileManagerLanternFileSystem.h"

#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace orvane;
using orvane::testing::TemporaryFolder;
namespace fs = std::filesystem;

namespace {

class AdvancingClock final : public Clock {
public:
    // Moves on by one at each call, so no two readings are equal and the order of events is the
    // same in each run.
    Date now() const override { return time = time.adding(1); }
    mutable Date time{1'000'000};
};

// The store as the application builds it: the lantern table in a database file, the local file
// system with the user's trash, all inside the test's own folder.
struct OnDisk {
    // The trash is found through these variables, so they have to be set before a store is used.
    // They belong to the whole process and stay set after the test.
    OnDisk() {
        ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        ::setenv("HOME", folder.path().c_str(), 1);
        // SQLite does not create missing folders, so the database's folder is made first.
        fs::create_directories(data);
    }
    // Builds a new repository and store over the same file, while the clock is shared and carries
    // on from its last time.
    std::unique_ptr<LanternStore> open() {
        auto repository = std::make_shared<SQLiteLanternRepository>(OrvaneDatabase::open(data / "orvane.sqlite"));
        auto store = std::make_unique<LanternStore>(
            repository, std::make_shared<FileManagerLanternFileSystem>(),
            LanternStore::Configuration({data / "Captures"}, data / "Pinned", PinnedPlacement::front, data / "Archive"),
            clock);
        store->load();
        return store;
    }
    // The returned lantern is a copy from the time of hanging; later state has to be looked up in
    // the store by its id.
    Lantern hang(LanternStore& store, const fs::path& file) {
        return *store.ingest({file, LanternSource::screenshotFolder, CaptureOrigin::unknown(), {}, {}}, 25);
    }

    // Has to stay declared before `data`, which is built from it.
    TemporaryFolder folder;
    fs::path data = folder / "data/Orvane";
    std::shared_ptr<AdvancingClock> clock = std::make_shared<AdvancingClock>();
};

} // namespace

TEST(LanternStoreOnDisk, LanternsSurviveARestartAndVanishedFilesAreDropped) {
    OnDisk disk;
    auto store = disk.open();
    auto a = disk.hang(*store, disk.folder.write("data/Orvane/Captures/a.png"));
    auto b = disk.hang(*store, disk.folder.write("data/Orvane/Captures/b.png"));
    store->pin(a.id, 20);
    // Deleted behind the store's back, so the missing file comes to light when the second store
    // loads.
    fs::remove(b.fileURL);
    store.reset();
    auto reopened = disk.open();
    ASSERT_EQ(reopened->allLanterns().size(), 1u);
    EXPECT_EQ(reopened->allLanterns()[0], *reopened->lantern(a.id));
    EXPECT_TRUE(reopened->lantern(a.id)->isPinned());
}

TEST(LanternStoreOnDisk, TrashingMovesTheFileToTheUsersTrashAndPutBackBringsItHome) {
    OnDisk disk;
    auto store = disk.open();
    auto shot = disk.hang(*store, disk.folder.write("data/Orvane/Captures/Shot.png", "pixels"));
    store->takeDown({shot.id}, RemovalDisposition::trash, true);
    // The desktop trash standard puts the file in `files` and a record of its origin in `info`,
    // both under XDG_DATA_HOME.
    auto inTrash = disk.folder / "data/Trash/files/Shot.png";
    EXPECT_TRUE(fs::exists(inTrash));
    EXPECT_TRUE(fs::exists(disk.folder / "data/Trash/info/Shot.png.trashinfo"));
    EXPECT_FALSE(fs::exists(shot.fileURL));

    EXPECT_EQ(store->putBack(25), (std::vector<LanternID>{shot.id}));
    EXPECT_EQ(TemporaryFolder::read(shot.fileURL), "pixels");
    EXPECT_FALSE(fs::exists(inTrash));
    // A second store reads the state from the database, which shows that it was saved and not just
    // held in memory.
    EXPECT_EQ(disk.open()->lantern(shot.id)->state, LanternState::lit);
}

TEST(LanternStoreOnDisk, SweepsTouchOnlyOwnedFilesWhileExplicitTrashTakesAnyFile) {
    OnDisk disk;
    auto store = disk.open();
    auto desktopFile = disk.folder.write("Desktop/mine.png");
    auto foreign = disk.hang(*store, desktopFile);
    auto owned = disk.hang(*store, disk.folder.write("data/Orvane/Captures/own.png"));
    // One file lies on the desktop, outside the store's configured folders, and the other in
    // Captures. Both lanterns go through the basket, so the difference after emptying comes from
    // where the files lie.
    store->takeDown({foreign.id, owned.id}, RemovalDisposition::basket, false);
    store->emptyBasket(false);
    EXPECT_TRUE(fs::exists(desktopFile));
    EXPECT_FALSE(fs::exists(owned.fileURL));
    EXPECT_TRUE(fs::exists(disk.folder / "data/Trash/files/own.png"));

    auto again = disk.hang(*store, desktopFile);
    store->pin(again.id, 20); // a file from elsewhere is copied, the original stays
    EXPECT_EQ(store->lantern(again.id)->fileURL, disk.data / "Pinned/mine.png");
    EXPECT_TRUE(fs::exists(desktopFile));

    // Also outside the store's folders, but here the trash is asked for directly instead of being
    // reached through the basket.
    auto dropped = disk.hang(*store, disk.folder.write("Desktop/other.png"));
    store->takeDown({dropped.id}, RemovalDisposition::trash, false);
    EXPECT_FALSE(fs::exists(disk.folder / "Desktop/other.png"));
    EXPECT_TRUE(fs::exists(disk.folder / "data/Trash/files/other.png"));
}
