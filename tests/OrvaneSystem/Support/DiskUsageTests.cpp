/*
 * Checks how storage use is measured, against block counts read directly with lstat. A small tree
 * with a hidden folder, a sparse file and a symbolic link separates space taken on disk from file
 * length, and treeSize, which counts folders and links, from bytesOnDisk, which takes regular
 * files. A second test measures a database file together with its companions.
 */
#include "OrvaneSystem/Support/DiskUsage.h"

#include "Support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

std::int64_t blocksOf(const fs::path& location) {
    struct stat facts {};
    // lstat looks at a link itself, and st_blocks counts units of 512 bytes on Linux whatever the
    // file system's block size.
    return ::lstat(location.c_str(), &facts) == 0 ? std::int64_t(facts.st_blocks) * 512 : -1;
}

// A file 64 MiB long of which only the last byte was written.
fs::path writeSparse(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    EXPECT_GE(descriptor, 0);
    // Writing at offset 67,108,864 leaves a hole before the byte, which a file system with sparse
    // files gives no blocks.
    EXPECT_EQ(::pwrite(descriptor, "x", 1, 64 << 20), 1);
    ::close(descriptor);
    return file;
}

} // namespace

TEST(DiskUsage, ATreeCountsTheBlocksOfEveryEntryNotTheLengthsOfItsFiles) {
    orvane::testing::TemporaryFolder folder;
    const fs::path archive = folder / "Archive";
    const fs::path shot = folder.write("Archive/2026/.hidden/shot.png", std::string(100'000, 'p'));
    const fs::path sparse = writeSparse(archive / "sparse.mov");
    // A link to a big file elsewhere counts itself, not what it points at.
    const fs::path outside = writeSparse(folder / "outside.mov");
    fs::create_symlink(outside, archive / "link.mov");

    std::int64_t expected = 0;
    // The archive folder's own blocks are not part of the expected sum.
    for (const fs::path& entry :
         {archive / "2026", archive / "2026" / ".hidden", shot, sparse, archive / "link.mov"})
        expected += blocksOf(entry);
    EXPECT_EQ(DiskUsage::treeSize(archive), expected);
    EXPECT_GE(DiskUsage::treeSize(archive), 100'000);
    EXPECT_LT(DiskUsage::treeSize(archive), 10 << 20) << "the sparse file's 64 MiB are not on disk";
    // The report's measure of a folder takes its regular files only.
    EXPECT_EQ(DiskUsage::bytesOnDisk(archive), blocksOf(shot) + blocksOf(sparse));

    EXPECT_EQ(DiskUsage::treeSize(folder / "missing"), 0);
    EXPECT_EQ(DiskUsage::bytesOnDisk(folder / "missing"), 0);
    EXPECT_EQ(DiskUsage::treeSize(shot), 0) << "a file is no folder to walk";
}

TEST(DiskUsage, ADatabaseFileCountsWithItsWriteAheadLogAndSharedMemory) {
    orvane::testing::TemporaryFolder folder;
    const fs::path database = folder.write("orvane.sqlite", std::string(4096, 'd'));
    EXPECT_EQ(DiskUsage::bytesOnDisk(database), 4096);
    folder.write("orvane.sqlite-wal", std::string(1000, 'w'));
    folder.write("orvane.sqlite-shm", std::string(32, 's'));
    folder.write("orvane.sqlite-journal", std::string(500, 'j'));
    // File lengths are added here, not blocks: 4096 + 1000 + 32 = 5128. The 500-byte journal is
    // left out.
    EXPECT_EQ(DiskUsage::bytesOnDisk(database), 4096 + 1000 + 32);
    // Companions without their database are nothing the report has.
    fs::remove(database);
    EXPECT_EQ(DiskUsage::bytesOnDisk(database), 0);
}
