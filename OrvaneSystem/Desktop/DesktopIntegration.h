#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// Makes the desktop send "orvane:" links to this executable and know the search provider: the
// user's desktop entry "orvane.desktop" (Exec with %U, MimeType x-scheme-handler/orvane and the files it opens, the
// application's own icon), the icon in the user's hicolor theme, the scheme's default handler in
// the user's mimeapps.list, and GNOME Shell's search-provider file. Each file is written only when
// its content differs, so running it at every start changes nothing after the first. The files it
// opens are offered, never taken: no default is written for them, and the folder's index of types
// (mimeinfo.cache) lists Orvane after the applications the system has for each type and leaves it
// out where the system has none, so the desktop's own choice stays first. An entry that
// starts another installed copy is left alone unless this application wrote it for another
// version: a build run from elsewhere does not take an installation's place. Throws
// std::filesystem::filesystem_error when a file cannot be written.
class DesktopIntegration {
public:
    // The icon that stands for Orvane in its desktop entry.
    static constexpr const char* iconName = "orvane";
    // The sizes of the icon's pictures beside its scalable drawing.
    static constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    // The key of the entry that tells which version wrote it.
    static constexpr const char* versionKey = "X-Orvane-Version";

    // systemDataDirs: the folders of $XDG_DATA_DIRS, whose applications come before Orvane.
    DesktopIntegration(std::filesystem::path dataHome, std::filesystem::path configHome, std::filesystem::path executable,
                       std::string version = {}, std::vector<std::filesystem::path> systemDataDirs = {});
    // $XDG_DATA_HOME, $XDG_CONFIG_HOME and $XDG_DATA_DIRS (or their defaults).
    static DesktopIntegration forCurrentUser(std::filesystem::path executable, std::string version = {});

    // With the icon's SVG drawing, the icon is installed too.
    void install(const std::string& iconSVG = {}) const;
    // The icon alone: its drawing, and its pictures when the drawing changed or one is missing.
    // Drawing them takes tens of milliseconds, so the application does it on a worker.
    void installIcon(const std::string& svg) const;

    std::filesystem::path iconFile(std::optional<int> size) const;
    // The program an entry's Exec line starts: its first argument, unquoted, found on the PATH
    // when it is a bare name; none when the line cannot be read.
    static std::optional<std::filesystem::path> program(const std::string& entry);

    std::filesystem::path desktopEntry() const { return dataHome_ / "applications" / "orvane.desktop"; }
    std::filesystem::path mimeIndex() const { return dataHome_ / "applications" / "mimeinfo.cache"; }
    std::filesystem::path mimeApps() const { return configHome_ / "mimeapps.list"; }
    std::filesystem::path searchProvider() const {
        return dataHome_ / "gnome-shell" / "search-providers" / "orvane-search-provider.ini";
    }

private:
    void registerDefaultHandler() const;
    void refreshApplicationIndex() const;
    // Whether the entry there now starts another copy that this one must not replace.
    bool entryBelongsToAnotherCopy() const;

    std::filesystem::path dataHome_;
    std::filesystem::path configHome_;
    std::filesystem::path executable_;
    std::string version_;
    std::vector<std::filesystem::path> systemDataDirs_;
};

} // namespace orvane
