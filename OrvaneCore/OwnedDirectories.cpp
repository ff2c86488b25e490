/*
 * Decides from path text alone, without touching the disk, whether a file lies inside one of the
 * given folders. Folders and files go through the same normalisation, so the prefix test compares
 * like with like.
 */
#include "OrvaneCore/OwnedDirectories.h"

namespace orvane {

std::string OwnedDirectories::standardizedPath(const std::filesystem::path& path) {
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

OwnedDirectories::OwnedDirectories(const std::vector<std::filesystem::path>& folders) {
    // The closing "/" keeps the folder "/a/b" from claiming "/a/bc/x".
    for (const auto& folder : folders) prefixes.push_back(standardizedPath(folder) + "/");
}

bool OwnedDirectories::contains(const std::filesystem::path& file) const {
    std::string path = standardizedPath(file);
    for (const auto& prefix : prefixes)
        if (path.starts_with(prefix)) return true;
    return false;
}

} // namespace orvane
