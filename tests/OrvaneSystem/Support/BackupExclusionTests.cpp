/*
 * Checks through the extended attribute itself that existing files and folders are marked and
 * unmarked, and that a missing location is passed over without being created.
 */
#include "OrvaneSystem/Support/BackupExclusion.h"

#include "Support/ScratchFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/xattr.h>

using namespace orvane;

namespace {

std::optional<std::string> backupMark(const std::filesystem::path& location) {
    char value[16];
    // The value has no terminating zero, so its length comes from the return value; a missing
    // attribute or file, or a value over 16 bytes, gives -1 and so no mark.
    const ssize_t size = ::getxattr(location.c_str(), BackupExclusion::attribute, value, sizeof value);
    if (size < 0) return std::nullopt;
    return std::string(value, std::size_t(size));
}

} // namespace

TEST(BackupExclusion, ExistingLocationsAreMarkedAndUnmarkedAndMissingOnesSkipped) {
    orvane::testing::ScratchFolder folder;
    std::filesystem::create_directories(folder / "Captures");
    std::ofstream(folder / "orvane.sqlite") << "db";
    // The missing folder stands between the two others, so skipping it must not keep the file
    // after it from being marked.
    const std::vector<std::filesystem::path> locations{folder / "Captures", folder / "Notes", folder / "orvane.sqlite"};
    BackupExclusion::apply(locations, true);
    EXPECT_EQ(backupMark(folder / "Captures"), "false");
    EXPECT_EQ(backupMark(folder / "orvane.sqlite"), "false");
    EXPECT_FALSE(std::filesystem::exists(folder / "Notes")) << "a missing location is not made";

    BackupExclusion::apply(locations, false);
    EXPECT_FALSE(backupMark(folder / "Captures"));
    EXPECT_FALSE(backupMark(folder / "orvane.sqlite"));
    BackupExclusion::apply(locations, false); // nothing left to remove is no failure
}
