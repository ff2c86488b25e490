/*
 * Turns stored bookmark bytes into an existing absolute folder, or none with a notice; no bookmark
 * at all gives none silently.
 */
#include "Orvane/Hub/ChosenFolder.h"

#include "OrvaneCore/OwnedDirectories.h"

namespace orvane {

std::optional<std::filesystem::path> ChosenFolder::resolve(const std::optional<std::vector<std::uint8_t>>& bookmark,
                                                           const std::function<void(const std::string&)>& notice) {
    if (!bookmark) return std::nullopt;
    const std::filesystem::path folder(std::string(bookmark->begin(), bookmark->end()));
    // A relative path would depend on the process's working directory.
    if (folder.empty() || !folder.is_absolute()) {
        if (notice) notice("The chosen Inbox folder is gone; using Orvane's own");
        return std::nullopt;
    }
    // With an error code, a failed lookup yields false instead of throwing, and so reaches the
    // notice.
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return std::filesystem::path(OwnedDirectories::standardizedPath(folder));
    if (notice) notice("The chosen Inbox folder is not available; using Orvane's own");
    return std::nullopt;
}

} // namespace orvane
