#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace orvane {

// The folders whose files belong to the application. The store moves, trashes or deletes a file on
// its own only when it lies inside one of them.
struct OwnedDirectories {
    // Standardised folder paths, each ending in "/".
    std::vector<std::string> prefixes;

    OwnedDirectories() = default;
    explicit OwnedDirectories(const std::vector<std::filesystem::path>& folders);

    bool contains(const std::filesystem::path& file) const;

    // "." and ".." resolved, no trailing "/" (but "/" itself stays).
    static std::string standardizedPath(const std::filesystem::path& path);

    friend bool operator==(const OwnedDirectories&, const OwnedDirectories&) = default;
};

} // namespace orvane
