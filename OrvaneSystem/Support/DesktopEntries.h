#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Installed applications as the desktop knows them: desktop entries in the XDG application folders.
struct DesktopEntries {
    // $XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
    static std::vector<std::filesystem::path> applicationFolders();
    // The first "<id>.desktop" found in the folders, in their order.
    static std::optional<std::filesystem::path> find(const std::string& id, const std::vector<std::filesystem::path>& folders);
    // The entry's unlocalised Name, or its file name without ".desktop" when it has none.
    static std::string displayName(const std::filesystem::path& entry);
};

} // namespace orvane
