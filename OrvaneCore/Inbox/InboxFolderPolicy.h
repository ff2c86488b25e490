#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Judges a folder the user picks as the Inbox folder.
struct InboxFolderPolicy {
    enum class Problem {
        busyFolder,    // the home folder, or its Desktop, Downloads or Documents
        insideOrvane,  // inside the application's own folder
        alreadyWatched // already one of the watched folders
    };

    // None when the folder is fine. Checks run in the order of the cases above.
    static std::optional<Problem> problem(const std::filesystem::path& folder, const std::filesystem::path& home,
                                          const std::filesystem::path& ownRoot,
                                          const std::vector<std::string>& watchedFolders);
};

} // namespace orvane
