/*
 * Goes through a fixed table of tools, finds the desktop entry each is installed under, and pairs
 * it with the save folder decoded from that tool's own settings. The overload without arguments
 * takes the configuration folder from the environment and hands it to the one that does the work.
 * No result is kept between calls here, so entries and settings are looked up afresh.
 */
#include "OrvaneSystem/Capture/ScreenshotApps.h"

#include "OrvaneSystem/Desktop/DesktopEntries.h"
#include "OrvaneSystem/Inbox/ScreenshotLocation.h"
#include "OrvaneSystem/Inbox/ScreenshotToolMirror.h"

#include <algorithm>
#include <cstdlib>

namespace orvane {

namespace fs = std::filesystem;

const std::vector<ScreenshotApps::Known>& ScreenshotApps::known() {
    static const std::vector<Known> tools{
        {"flameshot", {"org.flameshot.Flameshot", "flameshot"}},
        {"spectacle", {"org.kde.spectacle"}},
        {"gnome-screenshot", {"org.gnome.Screenshot", "gnome-screenshot"}},
        {"ksnip", {"org.ksnip.ksnip", "ksnip"}},
        {"xfce4-screenshooter", {"org.xfce.screenshooter", "xfce4-screenshooter"}},
        {"shutter", {"shutter", "org.shutter-project.Shutter"}},
    };
    return tools;
}

const std::vector<std::string>& ScreenshotApps::entryIDs(const std::string& tool) {
    // Static because a reference is returned, which must outlive the call for an unknown tool too.
    static const std::vector<std::string> none;
    const auto& tools = known();
    const auto found = std::find_if(tools.begin(), tools.end(), [&](const Known& known) { return known.tool == tool; });
    return found == tools.end() ? none : found->entryIDs;
}

std::vector<ScreenshotApp> ScreenshotApps::installed(const fs::path& configHome, const std::vector<fs::path>& applicationFolders) {
    const DesktopEntries entries(applicationFolders);
    const auto settings = ScreenshotToolMirror::knownTools(configHome, applicationFolders);
    const std::string locale = DesktopEntries::messagesLocale();
    std::vector<ScreenshotApp> apps;
    for (const auto& tool : known()) {
        std::optional<DesktopEntries::Entry> entry;
        for (auto id = tool.entryIDs.begin(); !entry && id != tool.entryIDs.end(); ++id) entry = entries.entry(*id);
        if (!entry) continue;
        std::optional<fs::path> folder;
        // Matched by name: a tool's string in the table must equal its reader's name, or its
        // settings are not read.
        const auto reader = std::find_if(settings.begin(), settings.end(), [&](const auto& t) { return t->name() == tool.tool; });
        if (reader != settings.end())
            if (const auto stored = (*reader)->current())
                if (const auto saved = (*reader)->decode(*stored)) {
                    std::error_code error;
                    // A relative path would depend on this process's working directory, so it
                    // counts as no folder. The error code turns a failed check into a plain no
                    // instead of an exception.
                    if (fs::path(*saved).is_absolute() && fs::is_directory(*saved, error)) folder = fs::path(*saved).lexically_normal();
                }
        // Normalising keeps a trailing slash: /home/me/Shots/ has an empty filename, and its
        // parent path is /home/me/Shots. The root has no relative part and stays as it is.
        if (folder && folder->has_relative_path() && folder->filename().empty()) folder = folder->parent_path();
        // GNOME Screenshot saves to the pictures folder (the home folder without one) while its
        // setting names no folder that is there.
        if (!folder && tool.tool == "gnome-screenshot") {
            std::error_code error;
            const fs::path pictures = ScreenshotLocation::picturesFolder();
            const char* home = std::getenv("HOME");
            folder = fs::is_directory(pictures, error) ? pictures : fs::path(home && *home == '/' ? home : "/");
        }
        apps.push_back({entry->id, DesktopEntries::displayName(*entry, locale), entry->path, folder});
    }
    return apps;
}

std::vector<ScreenshotApp> ScreenshotApps::installed() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is ignored as if unset; HOME=/home/me then gives
    // /home/me/.config.
    const fs::path configHome = config && *config == '/' ? fs::path(config) : fs::path(home ? home : "/") / ".config";
    return installed(configHome, DesktopEntries::applicationFolders());
}

} // namespace orvane
