// Folders made after the start are born their owner's alone; folders already there are not changed.
#include "OrvaneCore/Support/OwnerOnly.h"

#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

unsigned modeOf(const fs::path& entry) {
    struct stat info {};
    ::lstat(entry.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(OwnerOnly, FoldersMadeLaterAreTheOwnersAloneAndThoseThereKeepTheirModes) {
    orvane::testing::ScratchFolder folder;
    const fs::path shared = folder / "Shared";
    fs::create_directories(shared);
    ::chmod(shared.c_str(), 0755);
    ASSERT_TRUE(OwnerOnly::makeFolders(shared / "Drops" / "ABC-png-0"));
    EXPECT_EQ(modeOf(shared), 0755u) << "not made here";
    EXPECT_EQ(modeOf(shared / "Drops"), 0700u);
    EXPECT_EQ(modeOf(shared / "Drops" / "ABC-png-0"), 0700u);
    EXPECT_TRUE(OwnerOnly::makeFolders(shared / "Drops")) << "already there";

    // A file in the way: no folder, and nothing made past it.
    const fs::path file = folder / "file";
    { std::ofstream(file.string()) << "x"; }
    EXPECT_FALSE(OwnerOnly::makeFolders(file / "inside"));
}
