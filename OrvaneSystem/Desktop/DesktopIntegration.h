#pragma once
#include <filesystem>

namespace orvane {

// Makes the desktop send "orvane:" links to this executable and know the search provider: the
// user's desktop entry "orvane.desktop" (Exec with %U, MimeType x-scheme-handler/orvane), the
// scheme's default handler in the user's mimeapps.list, and GNOME Shell's search-provider file.
// Each file is written only when its content differs, so running it at every start changes
// nothing after the first. Throws std::filesystem::filesystem_error when a file cannot be written.
class DesktopIntegration {
public:
    // The theme icon that stands for Orvane in its desktop entry and its About pane.
    static constexpr const char* iconName = "camera-photo";

    DesktopIntegration(std::filesystem::path dataHome, std::filesystem::path configHome, std::filesystem::path executable);
    // $XDG_DATA_HOME and $XDG_CONFIG_HOME (or their defaults under $HOME).
    static DesktopIntegration forCurrentUser(std::filesystem::path executable);

    void install() const;

    std::filesystem::path desktopEntry() const { return dataHome_ / "applications" / "orvane.desktop"; }
    std::filesystem::path mimeApps() const { return configHome_ / "mimeapps.list"; }
    std::filesystem::path searchProvider() const {
        return dataHome_ / "gnome-shell" / "search-providers" / "orvane-search-provider.ini";
    }

private:
    void registerDefaultHandler() const;

    std::filesystem::path dataHome_;
    std::filesystem::path configHome_;
    std::filesystem::path executable_;
};

} // namespace orvane
