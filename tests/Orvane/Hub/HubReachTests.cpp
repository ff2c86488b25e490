// Who may include the hub's header: the hub itself and the application's start. Every window,
// pane, view and feature elsewhere is handed what it uses, so a change to the hub's header
// rebuilds the hub and not the application; a new include elsewhere shows up here by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Relative to the source root: the hub itself and the application's start, which makes it.
const std::vector<std::string> mayIncludeTheHub = {"Orvane/Hub/", "Orvane/App/AppDelegate.", "Orvane/main.cpp"};
// The benchmarks that time the hub's own operations build it whole, through this header alone.
constexpr const char* wholeHubForBenchmarks = "Orvane/Hub/WholeHub.h";

bool allowed(const std::string& relative) {
    for (const std::string& prefix : mayIncludeTheHub)
        if (relative.starts_with(prefix)) return true;
    return false;
}

// The project's headers the file includes, as written between the quotes.
std::set<std::string> includes(const fs::path& file) {
    std::set<std::string> named;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("#include \"")) continue;
        const auto end = line.find('"', 10);
        if (end != std::string::npos) named.insert(line.substr(10, end - 10));
    }
    return named;
}

TEST(HubReach, NoSourceOutsideTheHubAndTheStartIncludesTheHubsHeader) {
    const fs::path root = ORVANE_SOURCE_ROOT;
    // The hub's header, and every header of the hub's folder that brings it along.
    std::set<std::string> whole = {"Orvane/Hub/AppController.h"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& entry : fs::directory_iterator(root / "Orvane/Hub")) {
            if (entry.path().extension() != ".h") continue;
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            if (whole.contains(relative)) continue;
            for (const std::string& named : includes(entry.path()))
                if (whole.contains(named) && whole.insert(relative).second) grew = true;
        }
    }

    std::vector<std::string> found;
    std::size_t read = 0;
    for (const char* folder : {"Orvane", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            ++read;
            if (allowed(relative)) continue;
            for (const std::string& named : includes(entry.path())) {
                if (!whole.contains(named)) continue;
                if (relative.starts_with("bench/") && named == wholeHubForBenchmarks) continue;
                found.push_back(relative + " (" + named + ")");
            }
        }
    }
    EXPECT_GT(read, 100u) << "the sources were not found under " << root;
    std::ostringstream names;
    for (const std::string& name : found) names << "\n  " << name;
    EXPECT_TRUE(found.empty()) << "these reach the whole hub; hand them what they use instead:" << names.str();
}

} // namespace
