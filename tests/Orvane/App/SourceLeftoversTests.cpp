// The sources carry nothing of a system this application does not run on: section marks of
// another platform's editor, and tests of its folders, which only read as though they did a job.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(SourceLeftovers, NoSourceHoldsAnotherPlatformsMarksOrFolders) {
    const fs::path root = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    ASSERT_TRUE(fs::is_directory(root / "OrvaneCore")) << root;
    const std::vector<std::string> leftovers{"// MARK:", "Library/Containers"};
    std::vector<std::string> found;
    for (const char* folder : {"Orvane", "OrvaneCore", "OrvaneSystem", "LayerKit", "cloud", "bench", "tests"})
        for (const auto& file : fs::recursive_directory_iterator(root / folder)) {
            const auto extension = file.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            if (file.path().filename() == fs::path(__FILE__).filename()) continue;
            std::ifstream in(file.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                for (const std::string& leftover : leftovers)
                    if (line.find(leftover) != std::string::npos)
                        found.push_back(fs::relative(file.path(), root).string() + ":" + std::to_string(number));
            }
        }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}
