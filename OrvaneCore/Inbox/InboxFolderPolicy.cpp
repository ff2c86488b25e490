/*
 * Checks whether a folder can serve as the Inbox and returns the first problem found, or none.
 * Each path goes through canonicalPath before the comparison, so different spellings of one folder
 * match.
 */
#include "OrvaneCore/Inbox/InboxFolderPolicy.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

// Symbolic links resolved as far as the path exists, "." and ".." removed, no trailing "/".
std::string canonicalPath(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) absolute = path;
    fs::path resolved = fs::weakly_canonical(absolute, error);
    // If resolving fails, the path is still tidied as text, so the caller gets something to
    // compare.
    std::string text = (error ? absolute.lexically_normal() : resolved).string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

} // namespace

std::optional<InboxFolderPolicy::Problem> InboxFolderPolicy::problem(const fs::path& folder, const fs::path& home,
                                                                      const fs::path& ownRoot,
                                                                      const std::vector<std::string>& watchedFolders) {
    std::string candidate = canonicalPath(folder);
    // Only exact matches count: Desktop is refused, Desktop/Shots passes this test.
    for (const fs::path& busy : {home, home / "Desktop", home / "Downloads", home / "Documents"})
        if (candidate == canonicalPath(busy)) return Problem::busyFolder;
    std::string root = canonicalPath(ownRoot);
    // The added "/" keeps /a/bc from counting as inside /a/b; a root of "/" already ends in one.
    if (candidate == root || candidate.starts_with(root == "/" ? root : root + "/")) return Problem::insideOrvane;
    for (const auto& watched : watchedFolders)
        if (candidate == canonicalPath(watched)) return Problem::alreadyWatched;
    return std::nullopt;
}

} // namespace orvane
