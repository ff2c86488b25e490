#pragma once
#include <filesystem>

namespace orvane {

// Whether the application opens at login: an XDG autostart entry "orvane.desktop" in
// the user's autostart folder, which every freedesktop session reads.
class LoginItem {
public:
    LoginItem(std::filesystem::path autostartFolder, std::filesystem::path executable);
    // $XDG_CONFIG_HOME/autostart (or ~/.config/autostart), starting this executable.
    static LoginItem forCurrentUser(std::filesystem::path executable);

    bool isEnabled() const;
    // Freedesktop sessions start autostart entries without asking anyone.
    bool needsApproval() const { return false; }
    // Writes or removes the entry; throws std::filesystem::filesystem_error when the
    // folder cannot be written, and std::invalid_argument for an executable path that
    // cannot stand in an entry.
    void setEnabled(bool enabled) const;
    // Shows the autostart folder, where the desktop keeps what opens at login.
    void openSettings() const;

    const std::filesystem::path& entryPath() const { return entry_; }

    // Installed, rather than run from a download or build folder: under /usr/, /opt/,
    // or the user's ~/.local/ or ~/Applications/.
    static bool isInApplicationsFolder(const std::filesystem::path& executable, const std::filesystem::path& home);
    // The Exec value that starts exactly this file, whatever characters its path holds.
    static std::string execValue(const std::filesystem::path& executable);

private:
    std::filesystem::path folder_;
    std::filesystem::path entry_;
    std::filesystem::path executable_;
};

} // namespace orvane
