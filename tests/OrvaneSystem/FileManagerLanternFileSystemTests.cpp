/*
 * Checks on real files how items are copied, moved, removed and trashed, and how a free name is
 * found when the wanted one is taken. The tests work in temporary folders; one takes a second
 * folder in /dev/shm, so that a move has to cross file systems. mark() gives an item an attribute
 * and a fixed time, and expectMarked() checks that both arrived with the copy.
 */
#include "OrvaneSystem/FileManagerLanternFileSystem.h"
#include "OrvaneSystem/UniqueFileName.h"

#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace orvane;
using orvane::testing::TemporaryFolder;
namespace fs = std::filesystem;

namespace {

// Linux lets ordinary programs set attributes of their own only under the "user." prefix.
constexpr const char* captureMark = "user.com.apple.metadata:kMDItemIsScreenCapture";

void mark(const fs::path& item) {
    ASSERT_EQ(::setxattr(item.c_str(), captureMark, "1", 1, 0), 0) << "no user attributes here";
    // The first entry is the access time and the second the modification time. The odd 500
    // nanoseconds show up a copy that keeps only whole seconds.
    const timespec times[2] = {{1'600'000'000, 0}, {1'600'000'000, 500}};
    ASSERT_EQ(::utimensat(AT_FDCWD, item.c_str(), times, 0), 0);
}

// The capture mark and the modification time came along.
void expectMarked(const fs::path& item) {
    char value[8] = {};
    // getxattr returns the length of the value, here 1, and adds no terminator; the zeroed buffer
    // provides it for the comparison below.
    EXPECT_EQ(::getxattr(item.c_str(), captureMark, value, sizeof value), 1) << item;
    EXPECT_EQ(std::string(value), "1");
    struct stat info {};
    ASSERT_EQ(::stat(item.c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, 1'600'000'000) << item;
    EXPECT_EQ(info.st_mtim.tv_nsec, 500) << item;
}

// A file the system will not let anyone remove: its folder is read-only, or (for root, whom
// permissions do not stop) the file is immutable. False when neither can be arranged here.
bool makeUnremovable(const fs::path& file, bool unremovable) {
    // Removing a file needs write permission on its folder, not on the file, so the folder is what
    // gets locked.
    if (::geteuid() != 0) {
        fs::permissions(file.parent_path(), unremovable ? fs::perms(0555) : fs::perms(0755));
        return true;
    }
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The present flags are read first, so that only the immutable bit changes and the others are
    // written back as they were.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = unremovable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

// Compares device numbers. When either path cannot be examined the answer is false, and the test
// that asks is skipped.
bool onAnotherFileSystem(const fs::path& a, const fs::path& b) {
    struct stat x {}, y {};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev != y.st_dev;
}

} // namespace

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
        // Each round writes a file under the name it was given, so the next call finds that name
        // taken and has to count on. A number already in the name is not continued: "Shot 2.png"
        // leads to "Shot 2 2.png".
        for (const auto& expected : {c.first, c.second, c.third}) {
            auto url = UniqueFileName::url(c.wanted, folder.path());
            EXPECT_EQ(url, folder / expected) << c.wanted;
            folder.write(url.filename().string());
        }
    }
}

TEST(UniqueFileName, ADanglingLinkStillTakesTheName) {
    TemporaryFolder folder;
    // A plain existence check follows the link, finds nothing and would call the name free.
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
    // A missing source is reported by an exception, not by an empty path.
    EXPECT_THROW(files.copyInto(folder / "gone.png", pinned), fs::filesystem_error);
}

TEST(FileManagerLanternFileSystem, CopiesKeepTheCaptureMarksAndTimes) {
    TemporaryFolder folder;
    FileManagerLanternFileSystem files;
    auto file = folder.write("Desktop/Shot.png", "one");
    mark(file);
    folder.write("Desktop/Bundle/inner.txt", "two");
    mark(folder / "Desktop/Bundle/inner.txt");
    // The folder is marked only after inner.txt was written into it, since adding a file changes
    // the folder's modification time.
    mark(folder / "Desktop/Bundle");
    auto copy = files.copyInto(file, folder / "Pinned");
    auto bundle = files.copyInto(folder / "Desktop/Bundle", folder / "Pinned");
    expectMarked(copy);
    expectMarked(bundle / "inner.txt");
    expectMarked(bundle);
    EXPECT_EQ(TemporaryFolder::read(bundle / "inner.txt"), "two");
}

TEST(FileManagerLanternFileSystem, AMoveAcrossFileSystemsKeepsMarksAndNeverLeavesTheItemTwice) {
    TemporaryFolder folder;
    TemporaryFolder other("/dev/shm");
    // Within one file system a plain rename would do, and the test would say nothing about copying
    // and then removing.
    if (!onAnotherFileSystem(folder.path(), other.path())) GTEST_SKIP() << "/dev/shm is on the same file system";
    FileManagerLanternFileSystem files;
    auto file = folder.write("Captures/Shot.png", "pixels");
    mark(file);
    auto moved = files.moveInto(file, other / "Archive");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(TemporaryFolder::read(moved), "pixels");
    expectMarked(moved);

    // A source that cannot be removed: the move fails and the copy goes again.
    auto kept = folder.write("Locked/Kept.png", "kept");
    if (!makeUnremovable(kept, true)) GTEST_SKIP() << "no way to make a file unremovable here";
    // Both ways of moving are tried, into a folder and to an exact path. The original cannot be
    // removed, so each has to throw and take back its copy.
    EXPECT_THROW(files.moveInto(kept, other / "Archive"), fs::filesystem_error);
    EXPECT_THROW(files.move(kept, other / "Exact/Kept.png"), fs::filesystem_error);
    // Undone before the temporary folder goes away, since its cleanup could not remove the file
    // either.
    makeUnremovable(kept, false);
    EXPECT_EQ(TemporaryFolder::read(kept), "kept");
    EXPECT_FALSE(fs::exists(other / "Archive/Kept.png"));
    EXPECT_FALSE(fs::exists(other / "Exact/Kept.png"));
}

TEST(FileManagerLanternFileSystem, MovesIntoAFolderWithoutOverwriting) {
    TemporaryFolder folder;
    FileManagerLanternFileSystem files;
    auto archive = folder / "Archive";
    folder.write("Archive/a.png", "old");
    // The name is taken in the archive, so the moved file gets the next free one and the old file
    // keeps its content.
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
    // An exact destination is not renamed when it is taken: the move throws, and both files stay
    // as they were.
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
    // Removing the same item again throws, so a caller can tell a missing item from a removed one.
    EXPECT_THROW(files.remove(file), fs::filesystem_error);
}

TEST(FileManagerLanternFileSystem, TrashesIntoTheUsersTrashAndAnswersThePlace) {
    TemporaryFolder folder;
    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    ::setenv("HOME", folder.path().c_str(), 1);
    // The variables above are set before the file system object is made, so the trash lands in
    // this folder and not in the user's own.
    fs::create_directories(folder / "data");
    FileManagerLanternFileSystem files;
    auto file = folder.write("Captures/Shot.png", "pixels");

    auto place = files.trash(file);
    ASSERT_TRUE(place);
    // The trash keeps two folders side by side: the item goes into "files", and "info" holds a
    // record under the same name with ".trashinfo" added after the extension.
    EXPECT_EQ(place->parent_path(), folder / "data/Trash/files");
    EXPECT_EQ(TemporaryFolder::read(*place), "pixels");
    EXPECT_TRUE(fs::exists(folder / "data/Trash/info" / (place->filename().string() + ".trashinfo")));
    EXPECT_FALSE(files.fileExists(file));

    // A file that is already gone cannot be trashed, and is reported as gone.
    EXPECT_THROW(files.trash(file), fs::filesystem_error);
    EXPECT_FALSE(files.fileExists(file));

    // The way back: the trashed file moves to its old place, and the trash forgets it.
    files.move(*place, file);
    EXPECT_EQ(TemporaryFolder::read(file), "pixels");
    EXPECT_FALSE(fs::exists(folder / "data/Trash/info" / (place->filename().string() + ".trashinfo")));
}
