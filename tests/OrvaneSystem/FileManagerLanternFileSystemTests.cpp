#include "OrvaneSystem/FileManagerLanternFileSystem.h"
#include "OrvaneSystem/UniqueFileName.h"

#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace orvane;
using orvane::testing::TemporaryFolder;
namespace fs = std::filesystem;

TEST(UniqueFileName, CountsUpFromTwoBeforeTheLastExtension) {
    struct Case {
        std::string wanted;
        std::string first, second, third;
    };
    const Case cases[] = {{"Shot.png", "Shot.png", "Shot 2.png", "Shot 3.png"},
                          {"notes", "notes", "notes 2", "notes 3"},
                          {"a.tar.gz", "a.tar.gz", "a.tar 2.gz", "a.tar 3.gz"},
                          {"Shot 2.png", "Shot 2.png", "Shot 2 2.png", "Shot 2 3.png"}};
    for (const auto& c : cases) {
        TemporaryFolder folder;
        for (const auto& expected : {c.first, c.second, c.third}) {
            auto url = UniqueFileName::url(c.wanted, folder.path());
            EXPECT_EQ(url, folder / expected) << c.wanted;
            folder.write(url.filename().string());
        }
    }
}

TEST(UniqueFileName, ADanglingLinkStillTakesTheName) {
    TemporaryFolder folder;
    fs::create_symlink(folder / "nowhere", folder / "a.png");
    EXPECT_EQ(UniqueFileName::url("a.png", folder.path()), folder / "a 2.png");
}

TEST(FileManagerLanternFileSystem, CopiesIntoAFolderUnderFreeNamesAndKeepsTheSource) {
    TemporaryFolder folder;
    FileManagerLanternFileSystem files;
    auto source = folder.write("Desktop/Shot.png", "one");
    auto pinned = folder / "Data/Pinned"; // does not exist yet
    auto first = files.copyInto(source, pinned);
    auto second = files.copyInto(source, pinned);
    auto third = files.copyInto(source, pinned);
    EXPECT_EQ(first, pinned / "Shot.png");
    EXPECT_EQ(second, pinned / "Shot 2.png");
    EXPECT_EQ(third, pinned / "Shot 3.png");
    EXPECT_EQ(TemporaryFolder::read(first), "one");
    EXPECT_EQ(TemporaryFolder::read(third), "one");
    EXPECT_TRUE(files.fileExists(source));
    EXPECT_THROW(files.copyInto(folder / "gone.png", pinned), fs::filesystem_error);
}

TEST(FileManagerLanternFileSystem, MovesIntoAFolderWithoutOverwriting) {
    TemporaryFolder folder;
    FileManagerLanternFileSystem files;
    auto archive = folder / "Archive";
    folder.write("Archive/a.png", "old");
    auto moved = files.moveInto(folder.write("Captures/a.png", "new"), archive);
    EXPECT_EQ(moved, archive / "a 2.png");
    EXPECT_EQ(TemporaryFolder::read(archive / "a.png"), "old");
    EXPECT_EQ(TemporaryFolder::read(moved), "new");
    EXPECT_FALSE(files.fileExists(folder / "Captures/a.png"));
}

TEST(FileManagerLanternFileSystem, MovesToAnExactPathMakingFoldersButNeverOntoAnItem) {
    TemporaryFolder folder;
    FileManagerLanternFileSystem files;
    auto source = folder.write("a.png", "a");
    auto destination = folder / "deep/er/b.png";
    files.move(source, destination);
    EXPECT_EQ(TemporaryFolder::read(destination), "a");
    EXPECT_FALSE(files.fileExists(source));

    auto other = folder.write("c.png", "c");
    EXPECT_THROW(files.move(other, destination), fs::filesystem_error);
    EXPECT_EQ(TemporaryFolder::read(destination), "a");
    EXPECT_TRUE(files.fileExists(other));
}

TEST(FileManagerLanternFileSystem, RemovesForGoodAndFailsOnAMissingItem) {
    TemporaryFolder folder;
    FileManagerLanternFileSystem files;
    auto file = folder.write("a.png");
    files.remove(file);
    EXPECT_FALSE(files.fileExists(file));
    EXPECT_THROW(files.remove(file), fs::filesystem_error);
}

TEST(FileManagerLanternFileSystem, TrashesIntoTheUsersTrashAndAnswersThePlace) {
    TemporaryFolder folder;
    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    ::setenv("HOME", folder.path().c_str(), 1);
    fs::create_directories(folder / "data");
    FileManagerLanternFileSystem files;
    auto file = folder.write("Captures/Shot.png", "pixels");

    auto place = files.trash(file);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->parent_path(), folder / "data/Trash/files");
    EXPECT_EQ(TemporaryFolder::read(*place), "pixels");
    EXPECT_TRUE(fs::exists(folder / "data/Trash/info" / (place->filename().string() + ".trashinfo")));
    EXPECT_FALSE(files.fileExists(file));

    // A file that is already gone cannot be trashed, and is reported as gone.
    EXPECT_THROW(files.trash(file), fs::filesystem_error);
    EXPECT_FALSE(files.fileExists(file));

    // The way back: the trashed file moves to its old place.
    files.move(*place, file);
    EXPECT_EQ(TemporaryFolder::read(file), "pixels");
}
