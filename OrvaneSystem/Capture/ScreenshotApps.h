#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// A known screenshot tool installed here, and the folder it saves captures to when its settings say.
struct ScreenshotApp {
    std::string bundleID; // its desktop-entry id, this system's name for an application
    std::string name;
    std::filesystem::path appURL; // its desktop entry
    std::optional<std::filesystem::path> folder;

    friend bool operator==(const ScreenshotApp&, const ScreenshotApp&) = default;
};

// Which of the usual screenshot tools are installed (one of their desktop entries is found) and
// where each saves. The folder is read from the tool's own settings, in the form
// ScreenshotToolMirror reads and writes them (Flameshot, Spectacle, GNOME Screenshot); a tool whose
// settings name no existing folder, or whose settings Orvane does not read, has none, but for GNOME
// Screenshot, which then saves to the pictures folder.
struct ScreenshotApps {
    struct Known {
        std::string tool;                  // ScreenshotToolMirror's name for it
        std::vector<std::string> entryIDs; // the desktop entries it is installed as, best first
    };
    static const std::vector<Known>& known();
    static const std::vector<std::string>& entryIDs(const std::string& tool);

    // In the order of the known list. Reads files and asks gsettings; run it off the main thread.
    static std::vector<ScreenshotApp> installed(const std::filesystem::path& configHome,
                                                const std::vector<std::filesystem::path>& applicationFolders);
    // The current user's ($XDG_CONFIG_HOME or ~/.config) and the desktop's application folders.
    static std::vector<ScreenshotApp> installed();
};

} // namespace orvane
