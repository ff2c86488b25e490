// Who may include the hub's header: the hub itself and the application's start. Every window,
// pane, view and feature elsewhere is handed what it uses, so a change to the hub's header
// rebuilds the hub and not the application; a new include elsewhere shows up here by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Relative to the source root. The settings window's panes still take the hub while they are
// given narrower parts of their own.
const std::vector<std::string> mayIncludeTheHub = {"Orvane/Hub/", "Orvane/App/", "Orvane/main.cpp", "Orvane/Settings/"};

bool allowed(const std::string& relative) {
    for (const std::string& prefix : mayIncludeTheHub)
        if (relative.starts_with(prefix)) return true;
    return false;
}

bool includesTheHub(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("#include") && line.find("\"Orvane/Hub/AppController.h\"") != std::string::npos) return true;
    return false;
}

TEST(HubReach, NoSourceOutsideTheHubAndTheStartIncludesTheHubsHeader) {
    const fs::path root = ORVANE_SOURCE_ROOT;
    std::vector<std::string> found;
    std::size_t read = 0;
    for (const char* folder : {"Orvane", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            ++read;
            if (!allowed(relative) && includesTheHub(entry.path())) found.push_back(relative);
        }
    }
    EXPECT_GT(read, 100u) << "the sources were not found under " << root;
    std::ostringstream names;
    for (const std::string& name : found) names << "\n  " << name;
    EXPECT_TRUE(found.empty()) << "these include Orvane/Hub/AppController.h; hand them what they use instead:" << names.str();
}

} // namespace
