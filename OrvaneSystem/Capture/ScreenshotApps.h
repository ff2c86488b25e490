#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// A known screenshot app installed here, and the folder it saves captures to when that can be found.
struct ScreenshotApp {
    std::string bundleID;
    std::string name;
    std::filesystem::path appURL; // its desktop entry
    std::optional<std::filesystem::path> folder;

    friend bool operator==(const ScreenshotApp&, const ScreenshotApp&) = default;
};

// Which known screenshot apps are installed (a desktop entry named after the identifier) and where
// each saves, read from its preference file "Library/Preferences/<id>.plist" under the home folder.
struct ScreenshotApps {
    static const std::vector<std::string>& knownBundleIDs();

    // In the order of the known list. Reads files only; run it off the main thread.
    static std::vector<ScreenshotApp> installed(const std::filesystem::path& home,
                                                const std::vector<std::filesystem::path>& applicationFolders);
    static std::vector<ScreenshotApp> installed(const std::filesystem::path& home);
    // None for a sandboxed app (its container is never read) or when no folder qualifies.
    static std::optional<std::filesystem::path> saveFolder(const std::string& bundleID, const std::filesystem::path& home);
};

} // namespace orvane
