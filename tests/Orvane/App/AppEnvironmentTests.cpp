#include "Orvane/App/AppEnvironment.h"

#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Clipboard/InMemoryClipTextRepository.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
#include "OrvaneCore/Security/AesGcmCipher.h"
#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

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
