/*
 * Checks two ways of handing captures out: hard links placed in private folders, and a report
 * folder of numbered copies beside a Markdown text. The tests work on real files in a temporary
 * folder and compare contents, permissions and link identity. Both halves also cover failure,
 * after which no half-made folder may remain.
 */
#include "OrvaneSystem/Support/ClusterReportWriter.h"
#include "OrvaneSystem/Support/CopiedFiles.h"
#include "OrvaneCore/Support/Uuid.h"

#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace orvane;
namespace fs = std::filesystem;

TEST(CopiedFiles, EachLinkLivesAloneInAPrivateFolderAndClearingKeepsOnlyTheOneAsked) {
    orvane::testing::TemporaryFolder folder;
    const fs::path file = folder.write("captures/Shot.png", "picture");
    const CopiedFiles copied(folder / "Copied");

    copied.clear(); // an absent folder is no error
    const auto first = CopiedFiles::readableLink(file, copied.directory());
    const auto second = CopiedFiles::readableLink(file, copied.directory());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->parent_path(), second->parent_path());
    EXPECT_EQ(first->filename(), "Shot.png");
    EXPECT_TRUE(fs::equivalent(*first, file)) << "a hard link, not a copy";
    // The folder's name must parse as a UUID and come back as the same text, so it is in the form
    // Uuid writes.
    const auto holder = Uuid::parse(first->parent_path().filename().string());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->text(), first->parent_path().filename().string());
    struct stat info {};
    ASSERT_EQ(::stat(first->parent_path().c_str(), &info), 0);
    // The mask leaves only the permission bits: full access for the owner, none for group and
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    copied.clear(*second);
    EXPECT_FALSE(fs::exists(*first));
    EXPECT_TRUE(fs::exists(*second));
    // A path that matches no link keeps nothing, so the second link goes too.
    copied.clear(folder / "elsewhere" / "x.png");
    EXPECT_TRUE(fs::is_empty(copied.directory()));
    EXPECT_TRUE(fs::exists(file)) << "removing a link leaves the lantern's file";

    EXPECT_FALSE(CopiedFiles::readableLink(folder / "missing.png", copied.directory()));
    EXPECT_TRUE(fs::is_empty(copied.directory())) << "a failed link leaves no folder";
}

TEST(ClusterReportWriter, CopiesAndReportGoIntoANewFolderAndAFailureLeavesNoneBehind) {
    orvane::testing::TemporaryFolder folder;
    Lantern shot;
    shot.fileURL = folder.write("Shot.PNG", "png bytes");
    Lantern clip;
    clip.kind = LanternKind::video;
    clip.fileURL = folder.write("Clip.mov", "mov bytes");
    const std::vector<ReportEntry> entries{{shot, {}, "", {}, {}, {}}, {clip, {}, "", {}, {}, {}}};

    const fs::path report = folder / "out" / "Orvane Report 2024-05-01 14h05";
    ClusterReportWriter::write(entries, "# Captures\n\n", report);
    // Copies are numbered from 01 in the order of the entries, and the extension of Shot.PNG is
    // lowercased.
    EXPECT_EQ(orvane::testing::TemporaryFolder::read(report / "01.png"), "png bytes");
    EXPECT_EQ(orvane::testing::TemporaryFolder::read(report / "02.mov"), "mov bytes");
    EXPECT_EQ(orvane::testing::TemporaryFolder::read(report / "report.md"), "# Captures\n\n");
    EXPECT_THROW(ClusterReportWriter::write(entries, "", report), fs::filesystem_error) << "never into another's folder";
    EXPECT_TRUE(fs::exists(report / "report.md"));

    // Only the second entry's source is missing, so the write has to fail although the first could
    // be copied.
    fs::remove(clip.fileURL);
    const fs::path failed = folder / "out" / "Orvane Report 2024-05-01 14h05 2";
    EXPECT_THROW(ClusterReportWriter::write(entries, "# Captures\n\n", failed), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(failed));
}
