// Removing recordings named by the database: only bare upper-case "<UUID>.m4a" names that resolve
// inside the Notes folder go.
#include "OrvaneSystem/Media/NoteFiles.h"
#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace orvane;
using orvane::testing::ScratchFolder;
namespace fs = std::filesystem;

// Each refused file differs from the accepted one in a single respect: letter case, extension,
// folder, or being a link. The names are first judged by form alone, then passed to remove
// together, so the disk shows what was really deleted.
TEST(NoteFiles, OnlyBareUpperCaseRecordingNamesInsideTheNotesFolderAreRemoved) {
    ScratchFolder root;
    const fs::path notes = root.path() / "Notes";
    fs::create_directories(notes);
    const std::string kept = "3F2504E0-4F89-11D3-9A0C-0305E82C3301.m4a";
    const auto write = [](const fs::path& file) { std::ofstream(file) << "sound"; };
    write(notes / kept);
    write(notes / "3f2504e0-4f89-11d3-9a0c-0305e82c3302.m4a");
    write(notes / "3F2504E0-4F89-11D3-9A0C-0305E82C3303.wav");
    write(root.path() / "3F2504E0-4F89-11D3-9A0C-0305E82C3304.m4a");
    write(root.path() / "outside.txt");
    // A link planted under a recording's name points out of the folder.
    fs::create_symlink(root.path() / "outside.txt", notes / "3F2504E0-4F89-11D3-9A0C-0305E82C3305.m4a");

    struct Case {
        std::string name;
        bool isRecording;
    } cases[] = {
        {kept, true},
        {"3f2504e0-4f89-11d3-9a0c-0305e82c3302.m4a", false},
        {"3F2504E0-4F89-11D3-9A0C-0305E82C3303.wav", false},
        {"../3F2504E0-4F89-11D3-9A0C-0305E82C3304.m4a", false},
        {"recording-3F2504E0-4F89-11D3-9A0C-0305E82C3301.m4a", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NoteFiles::isRecordingName(c.name), c.isRecording) << c.name;

    std::vector<std::string> names;
    // Refused names go into the same list. Joined to the folder, the "../" name would reach the
    // file beside Notes, and the empty one would give the folder itself.
    for (const auto& c : cases) names.push_back(c.name);
    names.push_back("3F2504E0-4F89-11D3-9A0C-0305E82C3305.m4a");
    // No such file was written, so remove has to pass over it without throwing.
    names.push_back("3F2504E0-4F89-11D3-9A0C-0305E82C3399.m4a"); // already gone
    NoteFiles::remove(notes, names);
    EXPECT_FALSE(fs::exists(notes / kept));
    EXPECT_TRUE(fs::exists(notes / "3f2504e0-4f89-11d3-9a0c-0305e82c3302.m4a"));
    EXPECT_TRUE(fs::exists(notes / "3F2504E0-4F89-11D3-9A0C-0305E82C3303.wav"));
    EXPECT_TRUE(fs::exists(root.path() / "3F2504E0-4F89-11D3-9A0C-0305E82C3304.m4a"));
    EXPECT_TRUE(fs::exists(root.path() / "outside.txt"));
    // This name has the accepted form, so what protects the link is where it leads. is_symlink
    // looks at the link itself, while exists would follow it to outside.txt.
    EXPECT_TRUE(fs::is_symlink(notes / "3F2504E0-4F89-11D3-9A0C-0305E82C3305.m4a"));
}
