/*
 * Runs OrvaneDirectories against a throwaway tree and reads the results back from the real file
 * system. The fixture gives each test a fresh root and deletes it afterwards, so the tests share
 * no files. Two tests call create() and look at folders, permissions and the point where a failure
 * stops it; the third only compares paths.
 */
#include "OrvaneCore/Capture/OrvaneDirectories.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sys/stat.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

struct OrvaneDirectoriesTest : ::testing::Test {
    // The random number keeps concurrent runs apart. root must stay above directories, because
    // members are initialised in declaration order.
    fs::path root = fs::temp_directory_path() / ("orvane-dirs-" + std::to_string(std::random_device{}()));
    OrvaneDirectories directories{root / "data/Orvane", root / "cache/Orvane"};
    void TearDown() override { fs::remove_all(root); }
    static unsigned mode(const fs::path& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode & 07777;
    }
};

} // namespace

TEST_F(OrvaneDirectoriesTest, CreateMakesEveryFolderAndKeepsClipboardPrivate) {
    // The umask cuts the mode of new folders, so with it cleared the 0700 below has to come from
    // create() itself.
    mode_t previous = ::umask(0);
    directories.create();
    ::umask(previous);
    for (auto name : {"Captures", "Clipboard", "Pinned", "Made", "Shelf", "Archive", "Notes", "Shared"})
        EXPECT_TRUE(fs::is_directory(directories.support / name)) << name;
    EXPECT_TRUE(fs::is_directory(directories.thumbnails()));
    EXPECT_EQ(mode(directories.clipboard()), 0700u);
    EXPECT_FALSE(fs::exists(directories.database()));
    EXPECT_FALSE(fs::exists(directories.inboxBackup()));

    // 0750 differs from the mode of a new folder, so a second create() that reset permissions
    // would show.
    fs::permissions(directories.clipboard(), fs::perms(0750));
    directories.create(); // a later start changes nothing
    EXPECT_EQ(mode(directories.clipboard()), 0750u);
}

TEST_F(OrvaneDirectoriesTest, TheFirstFailureStopsTheRestInOrder) {
    fs::create_directories(directories.support);
    // A plain file sits where a folder is due, which makes create() throw at that step.
    std::ofstream(directories.pinned()) << "in the way";
    EXPECT_THROW(directories.create(), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(directories.captures()));
    EXPECT_TRUE(fs::is_directory(directories.thumbnails()));
    for (auto name : {"Made", "Shelf", "Archive", "Notes", "Shared", "Clipboard"})
        EXPECT_FALSE(fs::exists(directories.support / name)) << name;
}

TEST_F(OrvaneDirectoriesTest, LayoutNamesAndDefaultsFollowTheDataAndCacheFolders) {
    EXPECT_EQ(directories.lanternFolders(),
              (std::vector<fs::path>{directories.support / "Captures", directories.support / "Clipboard", directories.support / "Pinned",
                                     directories.support / "Made", directories.support / "Shelf", directories.support / "Shared"}));
    EXPECT_EQ(directories.inboxBackup(), directories.support / "screencapture-backup.json");
    ::setenv("XDG_DATA_HOME", "/x/data", 1);
    ::setenv("XDG_CACHE_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/ann", 1);
    // The relative cache path is ignored, so caches falls back to .cache under HOME.
    OrvaneDirectories defaults;
    EXPECT_EQ(defaults.support, fs::path("/x/data/Orvane"));
    EXPECT_EQ(defaults.caches, fs::path("/home/ann/.cache/Orvane"));
}
