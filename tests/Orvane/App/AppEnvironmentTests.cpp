#include "Orvane/App/AppEnvironment.h"

#include "OrvaneCore/Clipboard/ClipTextStore.h"
#include "OrvaneCore/Clipboard/InMemoryClipTextRepository.h"
#include "OrvaneCore/Database/SQLiteClipTextRepository.h"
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
    auto fallback = AppEnvironment::makeClipRepository(ClipboardStorage::encrypted, database, directories);
    EXPECT_NE(dynamic_cast<InMemoryClipTextRepository*>(fallback.get()), nullptr);
}
