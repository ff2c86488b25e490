#include "Orvane/App/AppEnvironment.h"

#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Clipboard/InMemoryClipTextRepository.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
#include "OrvaneCore/Security/AesGcmCipher.h"
#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace orvane;
namespace fs = std::filesystem;

TEST(AppEnvironment, MakesItsFoldersAndDatabaseAndTheCapturesFolderFollowsTheChosenInbox) {
    orvane::testing::ScratchFolder folder;
    OrvaneDirectories directories(folder / "support", folder / "caches");
    AppEnvironment environment(directories, PinnedPlacement::inPlace, 7);
    EXPECT_TRUE(fs::exists(directories.database()));
    EXPECT_TRUE(fs::is_directory(directories.captures()));
    EXPECT_EQ(environment.clips().limit(), 7);
    EXPECT_EQ(environment.capturesFolder(), directories.captures());

    environment.inboxFolder().setValue(folder / "Inbox");
    EXPECT_EQ(environment.capturesFolder(), folder / "Inbox");
}

TEST(AppEnvironment, ADatabaseThatCannotBeOpenedStopsTheBuild) {
    orvane::testing::ScratchFolder folder;
    OrvaneDirectories directories(folder / "support", folder / "caches");
    fs::create_directories(directories.database()); // a folder where the file should be
    EXPECT_ANY_THROW(AppEnvironment(directories, PinnedPlacement::front, 100));
}

TEST(AppEnvironment, TheClipRepositoryFollowsTheStorageChoice) {
    orvane::testing::ScratchFolder folder;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1); // no Secret Service: the key file
    ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);           // what is logged stays here
    OrvaneDirectories directories(folder / "support", folder / "caches");
    directories.create();
    auto database = OrvaneDatabase::inMemory();
    auto memory = AppEnvironment::makeClipRepository(ClipboardStorage::memory, database, directories);
    EXPECT_NE(dynamic_cast<InMemoryClipTextRepository*>(memory.get()), nullptr);
    auto sealed = AppEnvironment::makeClipRepository(ClipboardStorage::encrypted, database, directories);
    EXPECT_NE(dynamic_cast<SQLiteClipTextRepository*>(sealed.get()), nullptr);
    EXPECT_TRUE(fs::exists(directories.support / "debug-clipboard.key"));

    // A key file that cannot be read is no reason to write the history in the clear.
    fs::remove(directories.support / "debug-clipboard.key");
    fs::create_directories(directories.support / "debug-clipboard.key");
    std::vector<std::string> reasons;
    auto fallback = AppEnvironment::makeClipRepository(ClipboardStorage::encrypted, database, directories,
                                                       [&](const std::string& reason) { reasons.push_back(reason); });
    EXPECT_NE(dynamic_cast<InMemoryClipTextRepository*>(fallback.get()), nullptr);
    ASSERT_EQ(reasons.size(), 1u) << "the fallback to memory is told, with its reason";
    EXPECT_FALSE(reasons[0].empty());
}

TEST(AppEnvironment, StoredTextsWhoseKeyStoreIsAwayKeepThisRunsHistoryInMemory) {
    orvane::testing::ScratchFolder folder;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    OrvaneDirectories directories(folder / "support", folder / "caches");
    directories.create();
    auto database = OrvaneDatabase::inMemory();
    // Sealed in an earlier run, with the key the Secret Service keeps.
    SQLiteClipTextRepository(database, std::make_shared<AesGcmCipher>(AesGcmCipher::makeKey()))
        .save({ClipText::make(Uuid::random(), "earlier", std::nullopt, Date{1}, std::nullopt, std::nullopt, false)}, {});

    // Each ask falls back to memory and says why; the hub's services tell the log once a cause.
    // Asked in a process of its own, since the bus address above must not reach other tests.
    const auto askTwice = [&] {
        std::vector<bool> inMemory;
        int told = 0;
        for (int ask = 0; ask < 2; ++ask)
            inMemory.push_back(dynamic_cast<InMemoryClipTextRepository*>(
                                   AppEnvironment::makeClipRepository(ClipboardStorage::encrypted, database, directories,
                                                                      [&](const std::string& reason) { told += !reason.empty(); })
                                       .get()) != nullptr);
        std::exit(inMemory == std::vector<bool>{true, true} && told == 2 ? 0 : 1);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(askTwice(), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(fs::exists(directories.support / "debug-clipboard.key"));
    EXPECT_TRUE(SQLiteClipTextRepository::holdsTexts(database));
}

namespace {

// The permission bits of the entry itself, never of what a link points to.
unsigned modeOf(const fs::path& entry) {
    struct stat info {};
    ::lstat(entry.c_str(), &info);
    return info.st_mode & 07777;
}

void writeWithMode(const fs::path& file, unsigned mode) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
    ::chmod(file.c_str(), mode);
}

} // namespace

TEST(AppEnvironment, EveryFolderAndFileItKeepsIsItsOwnersAloneFromTheStartAndInEarlierInstallations) {
    orvane::testing::ScratchFolder folder;
    ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    {
        // A fresh installation.
        OrvaneDirectories fresh(folder / "fresh" / "support", folder / "fresh" / "caches");
        AppEnvironment environment(fresh, PinnedPlacement::front, 10);
        EXPECT_EQ(modeOf(fresh.support), 0700u);
        EXPECT_EQ(modeOf(fresh.caches), 0700u);
        EXPECT_EQ(modeOf(fresh.captures()), 0700u);
        EXPECT_EQ(modeOf(AppEnvironment::spotlightFolder(fresh)), 0700u);
        EXPECT_EQ(modeOf(fresh.database()), 0600u);
        EXPECT_EQ(modeOf(folder / "state" / "Orvane"), 0700u);
    }

    // One an earlier version made for everyone to read, with a link the user put there.
    OrvaneDirectories earlier(folder / "support", folder / "caches");
    for (const fs::path& made : {earlier.support, earlier.captures(), earlier.caches / "Thumbnails", folder / "state" / "Orvane"}) {
        fs::create_directories(made);
        ::chmod(made.c_str(), 0755);
    }
    writeWithMode(earlier.database(), 0644);
    writeWithMode(earlier.captures() / "Screenshot.png", 0644);
    writeWithMode(earlier.caches / "Thumbnails" / "Screenshot.png", 0664);
    writeWithMode(earlier.support / "Shortcuts" / "rename", 0755);
    writeWithMode(folder / "state" / "Orvane" / "Orvane.log", 0644);
    writeWithMode(folder / "elsewhere.txt", 0644);
    fs::create_symlink(folder / "elsewhere.txt", earlier.support / "link");
    {
        AppEnvironment environment(earlier, PinnedPlacement::front, 10);
        // At once the folders, which keep everyone else out, and the database before it opens.
        for (const fs::path& made : {earlier.support, earlier.caches, folder / "state" / "Orvane"})
            EXPECT_EQ(modeOf(made), 0700u) << made;
        EXPECT_EQ(modeOf(earlier.database()), 0600u);
        // What lies inside, once asked: the application asks after its start.
        environment.keepToOwner();
    }
    const std::vector<std::pair<fs::path, unsigned>> expected{
        {earlier.support, 0700},
        {earlier.captures(), 0700},
        {earlier.caches, 0700},
        {earlier.caches / "Thumbnails", 0700},
        {folder / "state" / "Orvane", 0700},
        {earlier.database(), 0600},
        {earlier.captures() / "Screenshot.png", 0600},
        {earlier.caches / "Thumbnails" / "Screenshot.png", 0600},
        {folder / "state" / "Orvane" / "Orvane.log", 0600},
        // The user's shortcut still runs; what a link points to is not the application's.
        {earlier.support / "Shortcuts" / "rename", 0700},
        {folder / "elsewhere.txt", 0644},
    };
    for (const auto& [entry, mode] : expected) EXPECT_EQ(modeOf(entry), mode) << entry;
}
